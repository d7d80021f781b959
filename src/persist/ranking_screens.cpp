// The ranking screens: the title's ranking menu, the list of all places, and the per-stage
// detail of one place.
#include <algorithm>
#include <memory>

#include "persist/keys.h"
#include "persist/menu.h"
#include "persist/net_ranking.h"
#include "persist/player.h"
#include "persist/ranking.h"
#include "platform/kit.h"
#include "play/results.h"
#include "shell/bitmap_text.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"

namespace {

int LoadWall() {
  int wall = LoadImageFile("data\\wall.bmp");
  if (wall == -1) FatalFileError("data\\wall.bmp");
  return wall;
}

// Another screen takes over in the middle of this one's frame: it starts on a clean picture.
void HandOver() {
  ClearScreen();
  SetBlendMode(kBlendAlpha, 255);
}

void DrawWall(int wall) {
  SetBlendMode(kBlendAlpha, 255);
  DrawImageRotated(320, 240, 1.0, 0.0, wall, 1, 0);
}

}  // namespace

void RankingMenu() {
  static const char* const kItems[] = {"LOCAL RANKING", "RANKING RESET", "NET RANKING",
                                       "HI-SCORE UPLOAD", "BACK"};
  constexpr int kCount = 5;
  int wall = LoadWall();
  int glow[kCount], target[kCount];
  std::fill(glow, glow + kCount, 64);
  int cursor = 0;
  int latch = 1;
  for (bool leave = false; !leave;) {
    for (int k = 0; k < kCount; ++k) {
      target[k] = k == cursor ? 255 : 64;
      if (glow[k] < target[k]) glow[k] += 8;
      else if (glow[k] > target[k]) glow[k] -= 8;
      glow[k] = std::clamp(glow[k], 64, 255);
    }
    DrawWall(wall);
    DrawText(2, 16, 16, playerName);
    for (int k = 0; k < kCount; ++k) DrawTextScaled(2, 26, 288 + 32 * k, kItems[k], 255, glow[k]);

    const int word = ReadMenuWord();
    if (MenuLatchOpen(word, &latch)) {
      if (word & 0x1) {
        cursor = (cursor + 1) % kCount;
        PlayCursorSound();
        latch = 1;
      }
      if (word & 0x8) {
        cursor = (cursor + kCount - 1) % kCount;
        PlayCursorSound();
        latch = 1;
      }
      if (word & shotMask) {
        PlayDecideSound();
        switch (cursor) {
          case 0:
            HandOver();
            ViewLocalRanking();
            break;
          case 1: ResetRanking(); break;
          case 2:
            HandOver();
            ViewNetRanking();
            break;
          case 3:
            HandOver();
            UploadHiScore();
            break;
          default: leave = true; break;
        }
        latch = 1;
      }
      // Not an else: with SHOT and HOLD on one button, the press carries out the item and
      // leaves the menu as well.
      if (word & holdMask) {
        PlayDecideSound();
        leave = true;
      }
    }
    EndFrame();
  }
  DeleteImage(wall);
}

void ViewLocalRanking() {
  auto table = std::make_unique<RankingTable>();
  LoadRanking(*table);
  ShowRanking(*table, 0);
}

int RankingListFirst(int cursor) {
  int first = 0;
  if (cursor > 12) first = cursor - 12;
  if (cursor > 242) first = 231;
  return first;
}

int RankingListInput(RankingListState& list, int word, int mode) {
  list.pass = (list.pass + 1) % 1024;
  list.moved = 0;
  int action = kRankingListStay;
  if (!list.latch) {
    if ((word & 0x1) && list.cursor < kRankingPlaces - 1) {
      ++list.cursor;
      PlayCursorSound();
      list.latch = 1;
      ++list.moveCount;
      list.moved = 1;
    } else if ((word & 0x8) && list.cursor > 0) {
      --list.cursor;
      PlayCursorSound();
      list.latch = 1;
      ++list.moveCount;
      list.moved = 1;
    } else if ((word & shotMask) && mode == 1) {
      PlayDecideSound();
      return kRankingListLeave;
    } else if (word & holdMask) {
      PlayDecideSound();
      return kRankingListLeave;
    } else if (word & shotMask) {
      // The detail is shown before this pass goes on; the list comes back latched.
      PlayDecideSound();
      action = kRankingListDetail;
      list.latch = 1;
      list.holdCount = list.moveCount = 0;
    }
  }
  if ((word & 0xFFF) == 0) {
    list.latch = list.holdCount = list.moveCount = 0;
  } else if (++list.holdCount > 30) {
    list.latch = 0;  // a held direction repeats on every pass
  }
  return action;
}

// A long hold scrolls faster by showing fewer of the passes: every one up to the 60th move,
// then every eighth. Only passes that move are skipped: once the cursor stands at the top or
// the bottom, a held direction moves nothing, and a pass without a frame would never read
// the input again.
int RankingListShowsPass(const RankingListState& list) {
  if (!list.moved) return 1;
  return list.moveCount < 60 || (list.moveCount > 60 && list.pass % 8 == 0);
}

void ShowRanking(const RankingTable& table, int mode) {
  int wall = LoadWall();
  RankingListState list{};
  list.latch = 1;
  for (;;) {
    DrawWall(wall);
    // "HI-SCORE RANKINGﾞ": the stray voicing mark at the end has always been there.
    DrawText(1, 12, 0, "HI-SCORE RANKING\xDE");
    DrawText(1, 292, 0, "STORY MODE");
    DrawText(1, 12, 32, " No NAME          SCORE           FPS     DATE");
    const int first = RankingListFirst(list.cursor);
    DrawText(1, -4, (list.cursor - first + 4) * 16, ">");
    for (int k = 0; k < 25; ++k) {
      const int place = first + k;
      const RankingRow& row = table.rows[place];
      const int y = 64 + 16 * k;
      DrawNumber(place + 1, 12, y, 2, 1);
      if (row.score[0] >= 1) {
        DrawText(1, 60, y, row.name[0]);
        DrawNumber(row.score[0], 168, y, 9, 1);
        DrawNumber(row.fps[0], 420, y, 2, 1);
        DrawText(1, 468, y, row.date[0]);
      }
    }

    const int action = RankingListInput(list, ReadMenuWord(), mode);
    if (action == kRankingListLeave) break;
    if (action == kRankingListDetail) {
      HandOver();
      ShowRankingDetail(list.cursor, table);
    }
    if (RankingListShowsPass(list)) EndFrame();
  }
  DeleteImage(wall);
}

void ShowRankingDetail(int place, const RankingTable& table) {
  if (place < 0 || place >= kRankingPlaces) return;
  int wall = LoadWall();
  for (int frame = 0; frame < 3600; ++frame) {
    DrawWall(wall);
    DrawStageTable(table.rows[place].stats[0]);
    // The button that opened the detail is most likely still held: the first 19 frames
    // read nothing.
    const int word = frame < 19 ? 0 : ReadMenuWord();
    if (word & (shotMask | holdMask)) {
      PlayDecideSound();
      EndFrame();
      break;
    }
    EndFrame();
  }
  DeleteImage(wall);
}
