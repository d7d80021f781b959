/*
 * Runs the stage select and the continue offer, each a loop of one frame per pass that draws,
 * reads the first pad and ends with EndFrame. Both use a latch. Every accepted move or press sets
 * it, and only a frame with no direction or button held clears it, so a held key acts once. The
 * latch starts at 1, so input still held on entry is ignored. AreaSelectable, which reads
 * areaReached through stageSequence, decides both what DrawRows shows and where the cursor may go.
 */
#include "play/stage_select.h"

#include <cstdio>

#include "objects/play_state.h"
#include "persist/config.h"
#include "persist/keys.h"
#include "persist/menu.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "play/stage_state.h"
#include "play/test_range.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"

namespace {

constexpr int kPadWithKeyboard = 1;
constexpr int kKeyT = 20;        // debug mode: the test range

constexpr int kRows = 4;     // stage ids 0, 1, 16, 17
constexpr int kLastArea = 15;

// Directions and buttons 1 to 8; the latch waits until none of them is held.
constexpr int kAnyInput = 0xFFF;
constexpr int kButtons = 0xFF0;
constexpr int kDown = 0x1, kLeft = 0x2, kRight = 0x4, kUp = 0x8;

// A row's label appears only once its area 1 is reached; the chosen area of the chosen row is
// drawn at alpha 255, everything else at 128.
void DrawRows(int row, int area) {
  char text[32];
  for (int i = 0; i < kRows; ++i) {
    const int y = 96 + 32 * i;
    if (AreaSelectable(i, 1)) {
      std::snprintf(text, sizeof text, "Stage%2d  Area", i);
      DrawTextScaled(2, 32, y, text, 255, i == row ? 255 : 128);
    }
    for (int a = 1; a <= kLastArea; ++a) {
      if (!AreaSelectable(i, a)) continue;
      std::snprintf(text, sizeof text, "%2d", a);
      DrawTextScaled(2, 352 + 32 * (a - 1), y, text, 255, a == area && i == row ? 255 : 128);
    }
  }
}

}  // namespace

int AreaSelectable(int row, int area) {
  // Only the four rows and areas 1 to 15 exist on this screen; the flags of anything past
  // them (a row whose stage id is the end marker 99, an area 16 that would be the next
  // stage's entry 0) must never be read as "reached".
  if (row < 0 || row >= kRows || area < 1 || area > kLastArea) return 0;
  // Rows map to stage ids through stageSequence, so row 2 reads the flags of stage id 16.
  return areaReached[stageSequence[row]][area] == 1;
}

void SelectStage() {
  int row = 0, area = 1, latch = 1, done = 0, timer = 0;
  int testRange = 0;
  while (!done) {
    timer += 1;
    DrawText(2, 32, 32, "STAGE SELECT");
    DrawRows(row, area);
    if (debugMode == 1) DrawText(0, 32, 448, "DEBUG: T TEST RANGE");

    const int w = ReadPadState(kPadWithKeyboard);
    if (!(w & kAnyInput)) latch = 0;
    if (!((w & kAnyInput) && latch == 1)) {
      // Up beats Down and Right beats Left when both are held.
      const int dy = (w & kUp) ? -1 : (w & kDown) ? 1 : 0;
      const int dx = (w & kRight) ? 1 : (w & kLeft) ? -1 : 0;
      if (w & (kUp | kDown | kLeft | kRight)) {
        // Only the low ends are clamped; a step past row 3 or area 15 fails AreaSelectable and is
        // refused. A diagonal changes both at once, so from row 0 area 3 it needs area 4 of row 1
        // reached, or nothing moves.
        int newRow = row + dy, newArea = area + dx;
        if (newRow < 0) newRow = 0;
        if (newArea < 1) newArea = 1;
        if (AreaSelectable(newRow, newArea)) {
          row = newRow;
          area = newArea;
          PlaySoundOnce(effectHandles[kSoundHit]);
          latch = 1;
        }
      }
      // The shot must be the only button held; the shot together with any other button confirms
      // nothing.
      if ((w & kButtons) == shotMask) {
        PlaySoundOnce(effectHandles[kSoundGet]);
        latch = 1;
        done = 1;
      }
    }
    // Checked outside the latch, so T works even while another input is still held.
    if (debugMode == 1 && IsKeyDown(kKeyT)) {
      PlaySoundOnce(effectHandles[kSoundGet]);
      testRange = 1;
      done = 1;
    }
    if (timer > 1800) done = 1;
    EndFrame();
  }
  // Rows are the first four positions of the stage order, so the row is the index itself.
  stageIndex = testRange ? kTestRangeStageIndex : row;
  stageArea = testRange ? 1 : area;
}

int ShowContinue() {
  static const char* const kItems[2] = {"Yes", "No"};
  ResetMenuGlow();
  int cursor = 0, latch = 1, timer = 0, result = 0;
  char credit[32];
  // Formatted once, so the screen shows the credits as they stood on entry.
  std::snprintf(credit, sizeof credit, "Credit %3d", credits);
  while (result == 0) {
    DrawText(2, 96, 384, "Continue?");
    DrawText(2, 96, 416, credit);
    DrawMenuList(480, 2, cursor, kItems);

    const int w = ReadPadState(kPadWithKeyboard);
    if (!(w & kAnyInput)) latch = 0;
    if (latch == 0) {
      if (w & (kDown | kUp)) {
        // With two items, either Up or Down flips the cursor between 0 and 1.
        cursor = 1 - cursor;
        PlaySoundOnce(effectHandles[kSoundHit]);
        latch = 1;
      }
      if ((w & kButtons) == shotMask) {
        PlaySoundOnce(effectHandles[kSoundGet]);
        latch = 1;
        result = cursor == 0 ? 1 : 2;
      }
    }
    timer += 1;
    if (timer > 840 && result == 0) result = 2;
    EndFrame();
  }
  return result;
}
