#include "play/results.h"

#include <cstdio>

#include "objects/pools.h"
#include "persist/config.h"
#include "platform/kit.h"
#include "play/game_flow.h"
#include "play/stage_state.h"
#include "shell/bitmap_text.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"

namespace {

constexpr int kPadWithKeyboard = 1;
constexpr int kTuneClear = 13;
constexpr int kTuneGameOver = 14;
// Buttons 1 to 4 close a result screen.
constexpr int kCloseButtons = 0xF0;
// A button still held from the play must not skip the screen unread.
constexpr int kDeafFrames = 9;

GameObject& Ship() {
  // playerSlot is always the ship's slot 0; a stray value must not reach past the pool.
  const int slot = playerSlot >= 0 && playerSlot < kPoolSlots ? playerSlot : 0;
  return friendPool.slot[slot];
}

// One frame's input for a result screen: nothing in the first nine frames, then the live
// pad (also in playback). 1 when the screen should close.
int ResultInput(int frame) {
  if (frame <= kDeafFrames) return 0;
  padState = ReadPadState(kPadWithKeyboard);
  return (padState & kCloseButtons) != 0;
}

}  // namespace

int StageClearBonus() {
  const int shields = Ship().hp;
  const int meat = stageStats[stageIndex][kMeatCount];
  return shields * 10000 + meat * 100;
}

void PayClearBonus(int bonus) {
  // Like every other score, the bonus is lost while the ship is invulnerable after a miss.
  if (invincibleTimer > 0) return;
  score += bonus;
  stageStats[stageIndex][kStageScore] += bonus;
  stageStats[stageIndex][kClearPoints] += bonus;
  extendPoints += bonus;
}

void GrantExtraShips() {
  while (extendPoints > extendEvery) {
    extendPoints -= extendEvery;
    Ship().hp += 1;
    shipsLeft += 1;
    PlaySoundOnce(effectHandles[kSoundExtend]);
  }
}

void AdvanceStage() {
  stageIndex += 1;
  stageArea = 1;
  stageId = stageSequence[stageIndex];
  if (stageId == 99) gameState = kAllCleared;
}

void StageResultLines(char lines[kStageResultLines][kStageResultLineSize]) {
  const int shields = Ship().hp;
  const int* row = stageStats[stageIndex];
  const int meat = row[kMeatCount];
  const int bonus = StageClearBonus();
  constexpr int n = kStageResultLineSize;
  std::snprintf(lines[0], n, "SHIELD %4d x 10000 = %9d", shields, shields * 10000);
  std::snprintf(lines[1], n, "MEAT   %4d x   100 = %9d", meat, meat * 100);
  std::snprintf(lines[2], n, "TOTAL BONUS         = %9d", bonus);
  std::snprintf(lines[3], n, "SCORE               = %9d", score + bonus);
  std::snprintf(lines[4], n, "ENEMY                 %9d", row[kEnemyPoints]);
  std::snprintf(lines[5], n, "HIT                   %9d", row[kHitPoints]);
  std::snprintf(lines[6], n, "MEAT                  %9d", row[kItemPoints]);
  std::snprintf(lines[7], n, "CLEAR                 %9d", bonus);
  std::snprintf(lines[8], n, "MISS                  %9d", row[kMissCount]);
}

void ShowStageResult() {
  PlayMusic(kTuneClear);

  const int bonus = StageClearBonus();
  char lines[kStageResultLines][kStageResultLineSize];
  StageResultLines(lines);

  const int frames = replayMode == 1 ? 60 : 1800;
  for (int frame = 1; frame <= frames; ++frame) {
    DrawTextScaled(0, 32, 64, "CLEAR BONUS", 255, 255);
    for (int i = 0; i < 4; ++i) DrawTextScaled(0, 32, 80 + 16 * i, lines[i], 255, 255);
    DrawTextScaled(0, 32, 160, "STAGE SCORE", 255, 255);
    for (int i = 4; i < 9; ++i) DrawTextScaled(0, 32, 176 + 16 * (i - 4), lines[i], 255, 255);
    const int close = ResultInput(frame);
    EndFrame();
    if (close) break;
  }

  PayClearBonus(bonus);
  GrantExtraShips();
  AdvanceStage();
}

void DrawStageTable(const int stats[][kStageStatColumns]) {
  DrawText(3, 32, 32,
           "Stage        HIT       ITEM      ENEMY      SKULL      CLEAR MISS      POINT      "
           "SCORE");
  // Totals are summed wide: a ranking file may hold any values.
  long long total[kStageStatColumns] = {};
  int rows = 0;
  char line[128];
  for (int i = 0; i < 16 && stageSequence[i] != 99; ++i, ++rows) {
    const int* r = stats[i];
    std::snprintf(line, sizeof line, "  %3d %10d %10d %10d %10d %10d %4d %10d %10d", i,
                  r[kHitPoints], r[kItemPoints], r[kEnemyPoints], r[kSkullPoints],
                  r[kClearPoints], r[kMissCount], r[kMeatCount], r[kStageScore]);
    DrawText(3, 32, 48 + 8 * i, line);
    for (int c = 0; c < kStageStatColumns; ++c) total[c] += r[c];
  }
  std::snprintf(line, sizeof line, "TOTAL %10lld %10lld %10lld %10lld %10lld %4lld %10lld %10lld",
                total[kHitPoints], total[kItemPoints], total[kEnemyPoints], total[kSkullPoints],
                total[kClearPoints], total[kMissCount], total[kMeatCount], total[kStageScore]);
  DrawText(3, 32, 56 + 8 * rows, line);
}

void ShowTotalResult() {
  PlayMusic(kTuneGameOver);

  // The start values of 60 frames and 1000 ms keep the divisor at 1 or more.
  averageFps = frameCount / (playMilliseconds / 1000);

  const int wall = LoadImageFile("data\\wall.bmp");
  if (wall == -1) FatalFileError("data\\wall.bmp");

  char points[64], totalPoints[64], fps[32];
  // "ｷｮｳｶPOINT": strengthen points, in the fonts' half-width katakana.
  std::snprintf(points, sizeof points, "     \xB7\xAE\xB3\xB6" "POINT   +%9d", meatTotal);
  std::snprintf(totalPoints, sizeof totalPoints, "TOTAL\xB7\xAE\xB3\xB6" "POINT    %9d",
                strengthenPoints + meatTotal);
  std::snprintf(fps, sizeof fps, "FPS %3d", averageFps);

  for (int frame = 1; frame <= 3600; ++frame) {
    SetBlendMode(kBlendAlpha, 255);
    DrawImageRotated(320, 240, 1.0, 0.0, wall, 1, 0);
    DrawStageTable(stageStats);
    DrawText(3, 32, 144, points);
    DrawText(3, 32, 152, totalPoints);
    DrawText(3, 32, 168, fps);
    const int close = ResultInput(frame);
    EndFrame();
    if (close) break;
  }

  playCount += 1;
  strengthenPoints += meatTotal;
  SaveConfig();
  DeleteImage(wall);
}
