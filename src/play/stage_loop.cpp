#include "play/stage_loop.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/items.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "objects/shots.h"
#include "persist/config.h"
#include "persist/save_path.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "play/renderer.h"
#include "play/stage_state.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"


namespace {

// The first pad merged with the keyboard.
constexpr int kPadWithKeyboard = 1;

// DirectInput key codes the loop answers to.
constexpr int kKeyQ = 16;
constexpr int kKeyO = 24;
constexpr int kKeyEnter = 28;
constexpr int kKeyC = 46;
constexpr int kKeySpace = 57;
constexpr int kKey1 = 2;  // number keys 1..6 are codes 2..7

constexpr int kFramesPerHour = 216000;

LiveInputSource liveSource = nullptr;

int LiveWord() { return liveSource ? liveSource() : ReadPadState(kPadWithKeyboard); }

// One byte per frame: the word's remainder by 4095 (not a mask: Esc, bit 12, is kept as 1
// and Space, bit 13, as 2), of which only the low 8 bits survive.
signed char RecordedByte(int word) {
  return static_cast<signed char>(static_cast<unsigned char>((word % 4095) & 0xFF));
}

bool InRecord(int position) { return position >= 0 && position < kInputRecordSize; }

GameObject& Ship() { return friendPool.slot[0]; }

void HandlePause(StageControl& c) {
  const bool enter = IsKeyDown(kKeyEnter) != 0;
  if (!c.paused && enter && c.pauseLatch == 0) {
    c.pauseLatch = 30;
    c.paused = 1;
  } else if (c.paused && enter && c.pauseLatch == 0) {
    c.pauseLatch = 30;
    c.paused = 0;
  }
  // Also in the frame that set it: holding Enter toggles the pause every 30 frames.
  if (c.pauseLatch > 0) c.pauseLatch -= 1;
}

void DrawPauseOverlay() {
  const uint32_t shade = MakeColor(4, 4, 4);
  for (int y = 0; y < 480; y += 2) DrawLineSegment(0, y, 480, y, shade, 1);
  DrawText(2, 190, 240, "PAUSE");
}

}  // namespace

void SetLiveInputSource(LiveInputSource source) { liveSource = source; }

void ReadFrameInput() {
  int w = 0;
  if (replayMode == 1) {
    if (InRecord(inputPosition)) {
      // Widened with its sign: a byte with bit 7 set plays back with bits 8..31 set too.
      w = inputRecord[inputPosition];
    } else {
      // An hour's record is all a replay can hold; past its end the playback is over, as if
      // the viewer had stopped it.
      gameState = kAbort;
    }
  } else {
    w = LiveWord();
    // Past the end of the record the game goes on unrecorded; a replay of it stops there.
    if (InRecord(inputPosition)) inputRecord[inputPosition] = RecordedByte(w);
  }
  padState = w;
  UpdateFireRequest();
}

void UpdateCamera() {
  const int a = mapWide;
  // A map width of 0 would divide by zero; no stage sets one, but the camera simply stays.
  if (a != 0) {
    int s = Ship().x / 1024;
    if (s < 128 - a / 2) s = 128 - a / 2;
    if (s > a / 2 - 128) s = a / 2 - 128;
    cmx = -(int)((long long)(a - viewWidth / 2) * s / a);
  }

  if (shakeTimer > 0) {
    shakeVX += 64 * Sign(-shakeX);
    shakeVY += 64 * Sign(-shakeY);
    shakeX += shakeVX;
    shakeY += shakeVY;
    const double dx = shakeX / 1024, dy = shakeY / 1024;
    const double d = std::sqrt(dy * dy + dx * dx);
    if (d > shakeTimer / 16 + 1) {
      shakeVX = -shakeVX;
      shakeVY = -shakeVY;
    }
    shakeTimer -= 1;
    if (shakeTimer == 0) shakeX = shakeY = 0;
  }

  blinkTick += 1;
  if (blinkTick > 2) {
    blinkTick = 0;
    blinkPhase = (blinkPhase + 1) % 16;
  }
}

void DebugKeys() {
  const int w = ReadPadState(kPadWithKeyboard);
  if (debugKeyLatch > 0) {
    debugKeyLatch -= 1;
    if (debugKeyLatch != 0) return;
  }
  for (int k = 0; k < 6; ++k) {
    if (!IsKeyDown(kKey1 + k)) continue;
    const int flipped = debugViews[k] ? 0 : 1;
    for (int& v : debugViews) v = 0;
    debugViews[k] = flipped;
    debugKeyLatch = 12;
  }
  for (int k = 0; k < 4; ++k)
    if (IsKeyDown(kKeyQ + k)) weaponMode = k;  // Q, W, E, R
  if (IsKeyDown(kKeyC)) gameState = kStageCleared;
  if (IsKeyDown(kKeyO)) gameState = kGameOver;
  if ((w & 0x80) && (w & 0x100)) {
    Ship().hp += 1;
    shipsLeft += 1;
    debugKeyLatch = 4;
  }
  if ((w & 0x80) && (w & 0x200)) {
    powerLevel = powerLevel + 1 < 8 ? powerLevel + 1 : 8;
    debugKeyLatch = 4;
  }
  if ((w & 0x20) && (w & 0x200)) ShieldUp(60);
  if (w & 0x400) WaitVerticalBlank(6);
}

void ScreenshotPath(const LocalDateTime& t, char* out, int size) {
  std::snprintf(out, size_t(size), "save\\%04d%02d%02d%02d%02d%02d.bmp", t.year, t.month,
                t.day, t.hour, t.minute, t.second);
}

void TakeScreenshot(StageControl& control) {
  LocalDateTime t{};
  GetLocalDateTime(&t);
  char path[64];
  ScreenshotPath(t, path, sizeof path);
  // Pictures go where the other save files go (the player's own folder when the program
  // folder is read-only). One that cannot be written is let go; the notice shows all the same.
  const std::string real = SaveFolderPath(path);
  SaveDrawScreenToFile(0, 0, 480, 480, real.c_str(), 0);
  control.screenshotLatch = 1;
}

void StepGame() {
  inputPosition += 1;
  ReadFrameInput();
  UpdateFriends();
  UpdateEnemies();
  UpdatePlayerShots();
  UpdateEnemyBullets();
  UpdateParticles();
  UpdateItems();
  UpdateCamera();
}

void CountStageEnd() {
  if (gameOverTimer > 0) {
    gameOverTimer += 1;
    if (gameOverTimer > 300) gameState = kGameOver;
  }
  if (stagePhase == 255) {
    stageClearTimer += 1;
    if (stageClearTimer > 60) gameState = kStageCleared;
  }
}

void StageIteration(StageControl& c) {
  const int live = ReadPadState(kPadWithKeyboard);
  if (replayMode == 1 && ((live & 0x20) || IsKeyDown(kKeyQ))) {
    c.fastForward = 1;
  } else {
    c.fastForward = 0;
    c.fastForwardPhase = 0;
  }
  if (IsKeyDown(kKeySpace)) gameState = kAbort;
  if (replayMode == 1 && (live & 0x1F)) gameState = kAbort;
  HandlePause(c);
  if (debugMode == 1) DebugKeys();
  if (IsKeyDown(kKeyO)) gameState = kGameOver;  // give up, in every mode
  frameCount += 1;

  if (!c.paused) StepGame();

  // These run while paused too, so a running game-over or stage-clear count ends the stage.
  CountStageEnd();

  if (c.fastForward == 1) c.fastForwardPhase = (c.fastForwardPhase + 1) % 64;
  if (c.fastForwardPhase != 0) return;  // fast-forward: no picture, no pacing

  DrawFrame();
  if (c.paused) DrawPauseOverlay();
  if (replayMode == 0) {
    playFrames += 1;
    if (playFrames > kFramesPerHour) {
      playHours += 1;
      playFrames = 0;
    }
  }
  if ((ReadPadState(kPadWithKeyboard) & 0x800) && c.screenshotLatch == 0) {
    TakeScreenshot(c);
    c.screenshotMessage = 40;
  }
  if (!(ReadPadState(kPadWithKeyboard) & 0x800)) c.screenshotLatch = 0;
  if (c.screenshotMessage > 0) {
    c.screenshotMessage -= 1;
    DrawText(1, 8, 8, "ScreenShot");
  }
  EndFrame();
}

void RunStage() {
  gameState = kRunning;
  StageControl control{};
  while (gameState == kRunning) StageIteration(control);
}
