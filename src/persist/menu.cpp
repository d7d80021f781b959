/*
 * Every text menu uses this code the same way: ResetMenuGlow when it opens, then each frame it
 * draws (through DrawMenuList or StepMenuGlow directly) before MenuInput reads the pad. The arrays
 * of menuGlow are the only state kept between frames and between menus, so a menu that skips the
 * reset starts with the previous menu's highlight. Each caller owns its cursor and latch and
 * passes them by pointer.
 */
#include "persist/menu.h"

#include "persist/keys.h"
#include "platform/kit.h"
#include "shell/bitmap_text.h"
#include "shell/sound.h"

MenuGlow menuGlow;

namespace {

constexpr int kGlowPositions = 256;
constexpr int kPadWithKeyboard = 0x1001;
constexpr int kDown = 0x1, kUp = 0x8;
constexpr int kButtons = 0xFF0;     // buttons 1..8
constexpr int kAnyInput = 0xFFF;    // directions and buttons 1..8

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

void ResetMenuGlow() {
  menuGlow.high = 255;
  menuGlow.low = 128;
  for (int i = 0; i < kGlowPositions; ++i) menuGlow.target[i] = menuGlow.current[i] = 128;
}

void StepMenuGlow(int count, int selected, int step, int animated) {
  // Counts outside 0..256 are clamped so the loops stay inside the arrays; a selected index
  // outside them highlights nothing.
  count = Clamp(count, 0, kGlowPositions);
  animated = Clamp(animated, 0, kGlowPositions);
  for (int i = 0; i < count; ++i) menuGlow.target[i] = menuGlow.low;
  if (selected >= 0 && selected < kGlowPositions) menuGlow.target[selected] = menuGlow.high;
  for (int i = 0; i < animated; ++i) {
    int& g = menuGlow.current[i];
    if (g < menuGlow.target[i]) g += step;
    else if (g > menuGlow.target[i]) g -= step;
    // With step 8 a position rises from 128 to 255 in 16 frames: the sixteenth step gives 256,
    // which is clamped to 255.
    g = Clamp(g, menuGlow.low, menuGlow.high);
  }
}

void DrawMenuList(int x, int count, int selected, const char* const* labels) {
  // All sixteen animated positions move, so an item a shorter list no longer shows still
  // fades out instead of keeping its glow for the next menu.
  StepMenuGlow(count, selected, 8, 16);
  for (int i = 0; i < count; ++i) {
    // The list is bottom-aligned: for i = count - 1 the y is 13 * 32 = 416, whatever the count.
    const int y = (14 - count) * 32 + 32 * i;
    if (i == selected) {
      // The selected label's copies start spread wide and close in as its glow rises.
      const int g = menuGlow.current[i];
      // The spread is 15 pixels at glow 128 and 0 at glow 255, while the copies' alpha goes from
      // 16 to 47 over the same range.
      const int spread = (255 - g) / 8;
      for (int j = 0; j < 16; ++j) {
        DrawTextScaled(2, x + j * spread, y, labels[i], 255, (g - 64) / 4);
        DrawTextScaled(2, x - j * spread, y, labels[i], 255, (g - 64) / 4);
      }
    }
    // Every label, the selected one included, is also drawn once in place at the low glow.
    DrawTextScaled(2, x, y, labels[i], 255, menuGlow.low);
  }
}

int ReadMenuWord() { return ReadPadState(kPadWithKeyboard); }

int MenuLatchOpen(int word, int* latch) {
  // The latch clears only on a pass where no direction and no button 1..8 is held.
  if ((word & kAnyInput) == 0) *latch = 0;
  return *latch ? 0 : 1;
}

int MenuInput(int* cursor, int* latch, int count, int rules, int* word) {
  const int w = ReadMenuWord();
  if (word) *word = w;
  if (!MenuLatchOpen(w, latch)) return kMenuLatched;

  int result = kMenuLive;
  if (count > 0 && (w & kDown)) {
    *cursor = (*cursor + 1) % count;
    PlayCursorSound();
    *latch = 1;
  }
  if (count > 0 && (w & kUp)) {
    *cursor = (*cursor + count - 1) % count;
    PlayCursorSound();
    *latch = 1;
  }
  const int buttons = w & kButtons;
  // Under the SHOT rule the held buttons must equal the mask exactly, so SHOT pressed together
  // with any other button does not decide.
  const bool decide = (rules & kMenuAnyButton) ? buttons != 0 : buttons == shotMask;
  if (decide) {
    PlayDecideSound();
    *latch = 1;
    result |= kMenuDecide;
  }
  if ((rules & kMenuHasBack) && buttons == holdMask) {
    PlayDecideSound();
    *latch = 1;
    result |= kMenuBack;
  }
  return result;
}

void PlayCursorSound() { PlaySoundOnce(effectHandles[0]); }
void PlayDecideSound() { PlaySoundOnce(effectHandles[2]); }
