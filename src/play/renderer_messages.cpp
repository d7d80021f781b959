// drawKind 4: the parts of the caution and boss-name screens (message particles of types
// 240..246), each drawn by its type at its flat position without the camera offset.
#include <cstdio>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/kit.h"
#include "play/renderer.h"
#include "play/renderer_forms.h"
#include "shell/bitmap_text.h"

namespace {

constexpr double kAngleStep = 0.006135;

int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void Sprite(const GameObject& o, double x, double y, double angle) {
  DrawImageRotated(x, y, o.scale / 65536.0, angle, o.handle, 1, o.flip);
}

// Type 243: the image arrives as three pairs of copies converging from opposite sides.
void DrawConvergingGlow(const GameObject& o, int x, int y) {
  if (o.paramA > 254) {
    render::SetMode(kBlendAlpha, o.alpha);
    Sprite(o, x, y, o.drawAngle * kAngleStep);
    return;
  }
  const int g = 255 - o.paramA;
  const double rot = o.drawAngle * 2.0 * pi / 1024.0;
  for (int i = 1; i <= 3; ++i) {
    const int h = WrapAngle(4 * o.paramA + 16 * i);
    const int h2 = WrapAngle(h + 512);
    render::SetMode(kBlendAdd, o.alpha);
    Sprite(o, x + g * cosTable[h] * 4 * i / 1024, y + g * sinTable[h] * 4 * i / 1024, rot);
    Sprite(o, x + g * cosTable[h2] * 4 * i / 1024, y + g * sinTable[h2] * 4 * i / 1024, rot);
  }
}

// Type 246: a band of the field under the image, inverted.
void DrawInvertingBand(const GameObject& o, int x, int y) {
  const int band = CreateImage(480, 64);
  if (band == -1) return;
  render::SetMode(kBlendAlpha, o.alpha);
  const int l = 32 * o.paramA / 255;
  DrawImageStretched(x - 240, y - l, x + 240, y + l, o.handle, 1);
  CaptureScreenToImage(x - 240, y - 32, x + 240, y + 32, band);
  render::SetMode(kBlendInvAlpha, 255);
  DrawImageStretched(x - 240, y - l, x + 240, y + l, band, 0);
  DeleteImage(band);
}

// Type 240: green at full health through orange to red; or a number in the digit font.
void DrawHealthPart(const GameObject& o, int x, int y) {
  // A part without a maximum shows as healthy instead of dividing by zero.
  const int g = o.hpMax != 0 ? int(int64_t(o.hp) * 256 / o.hpMax) : 256;
  SetDrawTint(Clamp255(4 * (255 - g)), Clamp255(2 * g - 128), 0);
  if (o.ff3 == 0) {
    Sprite(o, x, y, o.drawAngle * kAngleStep);
  } else if (o.ff3 == 1) {
    const char* format = o.paramB == 0 ? " %3d" : o.paramB == 1 ? "+%3d"
                                                : o.paramB == 2 ? "X%3d" : "%3d";
    char text[24];
    std::snprintf(text, sizeof text, format, o.paramA);
    DrawDigitText(x, y, text, o.scale / 255);
  }
}

}  // namespace

void DrawSpecialObject(const ObjectPool& pool, int slot) {
  if (slot < 0 || slot >= kPoolSlots) return;
  const GameObject& o = pool.slot[slot];
  render::SetFlatBlend(o.blend, o.alpha);
  const int x = o.x / 1024 + shakeX / 1024 + 240;
  const int y = o.y / 1024 + shakeY / 1024;
  switch (o.type) {
    case 241: case 242: case 244: case 245:
      Sprite(o, x, y, o.drawAngle * kAngleStep);
      break;
    case 243: DrawConvergingGlow(o, x, y); break;
    case 246: DrawInvertingBand(o, x, y); break;
    case 240: DrawHealthPart(o, x, y); break;
    default: break;
  }
  render::SetMode(kBlendNone, 255);
  SetDrawTint(255, 255, 255);
}
