#include "play/stage_banner.h"

#include <cstring>
#include <initializer_list>

#include "platform/kit.h"
#include "play/stage_state.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"
#include "stages/sheet_layout.h"
#include "shell/sound_effects.h"

namespace {

constexpr const char* kBannerPath = "data\\stage_name.bmp";

// The cut of the banner picture with this name (sheet_layout.cpp lists them); -1 if none.
int CutNamed(const PictureLayout& layout, int sheet, const char* name) {
  for (int i = 0; i < layout.cellCount; ++i) {
    if (std::strcmp(layout.cells[i].name, name) != 0) continue;
    const CellRect& r = layout.cells[i].rect;
    return DeriveSubImage(r.x, r.y, r.w, r.h, sheet);
  }
  return -1;
}

struct BannerImages {
  int sheet;
  int stage, extraStage, area;
  int digits[10];
  int names[2];  // the stage names of stage ids 0 and 1; the others have no artwork
};

BannerImages LoadBanner() {
  BannerImages b{};
  b.sheet = LoadImageFile(kBannerPath);
  if (b.sheet == -1) FatalFileError(kBannerPath);
  const PictureLayout* layout = FindPicture(kBannerPath);
  b.stage = CutNamed(*layout, b.sheet, "stage");
  b.extraStage = CutNamed(*layout, b.sheet, "extra stage");
  b.area = CutNamed(*layout, b.sheet, "area");
  char name[16] = "digit 0";
  for (int k = 0; k < 10; ++k) {
    name[6] = char('0' + k);
    b.digits[k] = CutNamed(*layout, b.sheet, name);
  }
  b.names[0] = CutNamed(*layout, b.sheet, "name 0");
  b.names[1] = CutNamed(*layout, b.sheet, "name 1");
  return b;
}

void FreeBanner(const BannerImages& b) {
  for (int image : {b.stage, b.extraStage, b.area, b.names[0], b.names[1]}) DeleteImage(image);
  for (int image : b.digits) DeleteImage(image);
  DeleteImage(b.sheet);
}

// Numbers without artwork (stages 10 to 15, areas 10 to 15) leave their place empty.
void DrawDigit(const BannerImages& b, int n, double x, double y) {
  if (n >= 0 && n <= 9) DrawImageRotated(x, y, 1.0, 0.0, b.digits[n], 1, 0);
}

}  // namespace

void ShowStageBanner() {
  const BannerImages b = LoadBanner();

  const bool extra = stageId >= 16;
  const int label = extra ? b.extraStage : b.stage;
  const int n = extra ? stageId - 15 : stageId;  // extra stages 16 and 17 read 1 and 2
  const int x = extra ? 128 : 64;                // the longer label starts further right
  const int nameImage = !extra && stageId >= 0 && stageId <= 1 ? b.names[stageId] : -1;

  int alpha = 0;
  for (int t = 1; t <= 180; ++t) {
    FadeMusic(16);  // the tune before the stage (the title's, or the clear tune) fades out
    if (t % 48 == 0) PlaySoundOnce(effectHandles[kSoundHeartbeat]);
    alpha = alpha + 1 < 255 ? alpha + 1 : 255;
    SetBlendMode(kBlendAlpha, alpha);
    DrawImageRotated(x + 32, 64, 1.0, 0.0, label, 1, 0);
    DrawDigit(b, n, 2 * (x + 32), 64);
    DrawImageRotated(96, 128, 1.0, 0.0, b.area, 1, 0);
    DrawDigit(b, stageArea, 192, 128);
    if (nameImage != -1) DrawImageRotated(320, 256, 1.0, 0.0, nameImage, 1, 0);
    EndFrame();
  }
  SetBlendMode(kBlendNone, 0);

  FreeBanner(b);
}
