#include "persist/title.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/config.h"
#include "persist/keys.h"
#include "persist/menu.h"
#include "persist/ranking.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "shell/bitmap_text.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"
#include "stages/sheet_layout.h"

// T, R, K, 7, 9, 1: the maker's initials and the version, keys no pad button uses, so
// typing them never moves the menu.
const int kDebugSequenceKeys[6] = {0x14, 0x13, 0x25, 0x08, 0x0A, 0x02};

namespace {

constexpr int kTitleItems = 7;

struct TitleImages {
  int background;
  int sheet;
  int itemBase[kTitleItems];
  int itemGlow[kTitleItems];
  int halfBase[kTitleItems];  // the items at half size, filtered down in the sheet
  int halfGlow[kTitleItems];
  int logoBase;
  int logoGlow;
};

int LoadRequiredImage(const char* path) {
  int image = LoadImageFile(path);
  if (image == -1) FatalFileError(path);
  return image;
}

// A cell of the title sheet, cut where the artwork put it.
int CutCell(const PictureLayout& layout, int sheet, const char* name) {
  for (int i = 0; i < layout.cellCount; ++i) {
    if (std::strcmp(layout.cells[i].name, name) != 0) continue;
    const CellRect& r = layout.cells[i].rect;
    return DeriveSubImage(r.x, r.y, r.w, r.h, sheet);
  }
  return -1;
}

void LoadTitleImages(TitleImages* images) {
  images->background = LoadRequiredImage("data\\title.bmp");
  images->sheet = LoadRequiredImage("data\\menu_title.bmp");
  const PictureLayout& layout = *FindPicture("data\\menu_title.bmp");
  char name[16];
  for (int k = 0; k < kTitleItems; ++k) {
    std::snprintf(name, sizeof name, "base %d", k);
    images->itemBase[k] = CutCell(layout, images->sheet, name);
    std::snprintf(name, sizeof name, "glow %d", k);
    images->itemGlow[k] = CutCell(layout, images->sheet, name);
    std::snprintf(name, sizeof name, "half base %d", k);
    images->halfBase[k] = CutCell(layout, images->sheet, name);
    std::snprintf(name, sizeof name, "half glow %d", k);
    images->halfGlow[k] = CutCell(layout, images->sheet, name);
  }
  images->logoBase = CutCell(layout, images->sheet, "logo base");
  images->logoGlow = CutCell(layout, images->sheet, "logo glow");
}

void DeleteTitleImages(const TitleImages& images) {
  for (int k = 0; k < kTitleItems; ++k) {
    DeleteImage(images.itemBase[k]);
    DeleteImage(images.itemGlow[k]);
    DeleteImage(images.halfBase[k]);
    DeleteImage(images.halfGlow[k]);
  }
  DeleteImage(images.logoBase);
  DeleteImage(images.logoGlow);
  DeleteImage(images.sheet);
  DeleteImage(images.background);
}

// A picture made of an added glow under a multiplied base: the base darkens the glow and
// the background into the item's lettering.
void DrawGlowAndBase(int glow, int base, double x, double y, double scale, int glowAlpha) {
  SetBlendMode(kBlendAdd, glowAlpha);
  DrawImageRotated(x, y, scale, 0.0, glow, 1, 0);
  SetBlendMode(kBlendMul, 255);
  DrawImageRotated(x, y, scale, 0.0, base, 1, 0);
}

// The cursor's item pulses from 255 down to 240 and back to 255 every 16 frames; the logo
// follows the same pulse a frame later.
struct TitlePulse {
  int phase;     // 0..15
  int strength;  // 255 - phase
};

void DrawTitle(const TitleImages& images, int cursor, TitlePulse* pulse) {
  SetBlendMode(kBlendAlpha, 255);
  DrawImageRotated(320, 240, 1.0, 0.0, images.background, 1, 0);
  DrawGlowAndBase(images.logoGlow, images.logoBase, 160, 96, 1.0, pulse->strength);
  for (int k = 0; k < kTitleItems; ++k) {
    if (k == cursor) continue;
    // At half size, from the cells made for it: the full cells squeezed by the draw would
    // show only every other row and column of the lettering.
    DrawGlowAndBase(images.halfGlow[k], images.halfBase[k], 128, 256 + 32 * k, 1.0, 128);
  }
  pulse->phase = (pulse->phase + 1) % 16;
  pulse->strength = 255 - pulse->phase;
  DrawGlowAndBase(images.itemGlow[cursor], images.itemBase[cursor], 128, 256 + 32 * cursor,
                  1.0, pulse->strength);
  if (debugMode == 1) DrawText(0, 480, 8, "DEBUG MODE");
}

// Another screen takes over in the middle of a title frame: it starts on a clean picture
// and in the plain alpha mode, not in the multiply mode the title's last draw left behind.
void HandOverFrame() {
  ClearScreen();
  SetBlendMode(kBlendAlpha, 255);
}

}  // namespace

void StepDebugSequence(DebugSequence* s) {
  if (IsKeyDown(kDebugSequenceKeys[0])) {
    s->state = 1;
    s->timer = 300;
  }
  if (s->timer > 0) {
    if (s->state == 1 && IsKeyDown(kDebugSequenceKeys[1])) s->state = 2;
    if (s->state == 2 && IsKeyDown(kDebugSequenceKeys[2])) s->state = 3;
    if (s->state == 3 && IsKeyDown(kDebugSequenceKeys[3])) s->state = 4;
    if (s->state == 4 && IsKeyDown(kDebugSequenceKeys[4])) s->state = 5;
    if (s->state == 5 && IsKeyDown(kDebugSequenceKeys[5])) debugMode = 1 - debugMode;
  }
  if (s->timer > 0) s->timer -= 1;
  else s->state = 0;
}

int TitleScreen() {
  TitleImages images;
  LoadTitleImages(&images);
  PlayMusic(12);
  int cursor = 0, latch = 1, result = 0;
  TitlePulse pulse{0, 255};
  DebugSequence sequence{0, 0};

  while (result == 0) {
    DrawTitle(images, cursor, &pulse);
    StepDebugSequence(&sequence);
    if (MenuInput(&cursor, &latch, kTitleItems, kMenuShotDecides, nullptr) & kMenuDecide) {
      switch (cursor) {
        case 0: result = 1; break;  // a new game
        case 1: result = 2; break;  // a replay
        case 2: break;              // an item without a screen yet: the sound only
        case 3:
          HandOverFrame();
          RankingMenu();
          break;
        case 4:
          // The configuration menu may change the screen mode, which loses every image.
          DeleteTitleImages(images);
          HandOverFrame();
          ConfigMenu();
          LoadTitleImages(&images);
          break;
        case 5:
          HandOverFrame();
          ManualScreen();
          break;
        default:
          EndKit();
          std::exit(0);
      }
      latch = 1;
    }
    EndFrame();
  }
  DeleteTitleImages(images);
  return result;
}

void ManualScreen() {
  const int page = LoadRequiredImage("data\\manual.bmp");
  int latch = 1, leave = 0;
  while (!leave) {
    SetBlendMode(kBlendAlpha, 255);
    DrawImageRotated(320, 240, 1.0, 0.0, page, 1, 0);
    const int word = ReadMenuWord();
    if (MenuLatchOpen(word, &latch) && (word & 0xFF0) == shotMask) {
      PlayDecideSound();
      latch = 1;
      leave = 1;
    }
    EndFrame();
  }
  DeleteImage(page);
}
