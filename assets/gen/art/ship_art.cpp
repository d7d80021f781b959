// The player's craft: the bone-white ship with teal joints and orange thrusters, its tail,
// arms, gun hands and claws (jiki.bmp), the side guns (option.bmp) and the two protective
// bubbles (baria.bmp). Everything faces up; the ship and its limbs are drawn at half
// size, so they are painted at twice the detail they show.
#include <cmath>
#include <functional>

#include "art/art_paint.h"
#include "art/ship_shapes.h"

namespace {

using namespace art;

// ---- jiki.bmp ----------------------------------------------------------------------------

// One relief image per cell of the sequence.
void PaintPart(PixelImage* sheet, int sequence, const std::function<void(Relief*)>& build) {
  PaintFrames(kFriendSeqs, sequence, [&](CellRect c, int, int) {
    Relief r = NewRelief(c.w, c.h);
    build(&r);
    RenderRelief(r, sheet, c.x, c.y);
  });
}

bool GenerateJiki(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\jiki.bmp");
  PixelImage sheet = NewSheet(*layout);
  PaintPart(&sheet, 0, BuildShip);
  // The tail links, from the one on the ship (sequence 1) to the fan at the tip (5).
  for (int link = 1; link <= 4; ++link)
    PaintPart(&sheet, link, [link](Relief* r) { BuildTailLink(r, link); });
  PaintPart(&sheet, 5, BuildTailFan);
  PaintPart(&sheet, 6, BuildGunHand);
  PaintPart(&sheet, 7, BuildClaw);
  PaintPart(&sheet, 8, BuildArm);
  return WriteGamePicture(ctx, layout->path, sheet);
}

// ---- option.bmp --------------------------------------------------------------------------

bool GenerateOption(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\option.bmp");
  PixelImage sheet = NewSheet(*layout);
  PaintFrames(kFriendSeqs, 24, [&](CellRect c, int f, int frames) {
    Relief r = NewRelief(c.w, c.h);
    const float cx = 16.0f, cy = 18.0f;
    // Three fins turning a third of a turn over the four frames: the loop has no seam.
    const float turn = 2.0f * kPi / 3.0f * static_cast<float>(f) / static_cast<float>(frames);
    for (int i = 0; i < 3; ++i) {
      float a = turn + static_cast<float>(i) * 2.0f * kPi / 3.0f + kPi / 2.0f;
      Limb(&r, cx, cy, 4.0f, cx + 13.0f * std::cos(a), cy + 12.0f * std::sin(a), 1.2f, 3.0f,
           kIvory);
    }
    Dome(&r, cx, cy, 9.0f, 10.0f, 7.0f, kBrass, 0.0f, 1.0f);
    Limb(&r, cx, 2, 2.4f, cx, 13, 3.0f, 3.0f, kGunmetal, 6.0f);
    float pulse = 0.5f + 0.5f * std::cos(2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames));
    Dome(&r, cx, cy + 2, 4.0f, 4.0f, 2.0f, kTeal, 6.0f);
    Glow(&r, cx, cy + 2, 4.5f, kTealGlow, 0.6f + 0.8f * pulse);
    RenderRelief(r, &sheet, c.x, c.y);
  });
  return WriteGamePicture(ctx, layout->path, sheet);
}

// ---- baria.bmp ---------------------------------------------------------------------------

// Both bubbles are drawn additively and scaled to their radius (64 pixels of the cell is
// the hit radius), so the rim sits just inside the cell edge. Frames loop without a seam.
bool GenerateBaria(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\baria.bmp");
  PixelImage sheet = NewSheet(*layout);
  PaintFrames(kFriendSeqs, 16, [&](CellRect c, int f, int frames) {
    const float ph = 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames);
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float dx = x - 64.0f, dy = y - 64.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      float rim = 57.5f + 1.1f * std::sin(5.0f * th + ph) + 0.8f * std::sin(7.0f * th - 2.0f * ph);
      float edge = std::exp(-((d - rim) * (d - rim)) / 5.0f);
      float inner = d < rim ? Smooth(rim - 34.0f, rim, d) * 0.22f : 0.0f;
      // A cell membrane drifting around a circle, so frame 8 would be frame 0 again.
      float n = FractalNoise(x / 14.0f + 1.6f * std::cos(ph), y / 14.0f + 1.6f * std::sin(ph), 2, 71);
      float vein = std::pow(1.0f - std::fabs(2.0f * n - 1.0f), 10.0f) * (d < rim ? 0.55f : 0.0f);
      float sheen = std::exp(-((d - (rim - 9.0f)) * (d - (rim - 9.0f))) / 18.0f) *
                    std::pow(Clamp01(std::cos(th + 2.3f)), 6.0f);
      Rgb col = Scaled(Rgb{70, 220, 255}, edge * 1.1f + inner + vein * Smooth(0, rim, d));
      col = Added(col, Scaled(Rgb{200, 255, 250}, edge * 0.35f + sheen * 0.9f));
      return col;
    });
  });
  PaintFrames(kFriendSeqs, 17, [&](CellRect c, int f, int frames) {
    const float ph = 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames);
    ShadeAdd(&sheet, c, [&](float x, float y) {
      float dx = x - 64.0f, dy = y - 64.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float th = std::atan2(dy, dx);
      // Twelve spokes turning one spoke's width per loop, a double rim and a bright core.
      float spokes = std::pow(0.5f + 0.5f * std::cos(12.0f * th - ph), 8.0f) *
                     Smooth(20.0f, 52.0f, d) * (1.0f - Smooth(52.0f, 60.0f, d));
      float rim1 = std::exp(-((d - 58.0f) * (d - 58.0f)) / 3.0f);
      float rim2 = std::exp(-((d - 50.0f) * (d - 50.0f)) / 1.5f) *
                   (0.6f + 0.4f * std::cos(6.0f * th + ph));
      float core = std::exp(-(d * d) / 900.0f) * 0.25f;
      Rgb col = Scaled(Rgb{255, 170, 60}, spokes * 0.7f + rim2 * 0.8f + core);
      col = Added(col, Scaled(Rgb{255, 245, 210}, rim1 * 1.1f));
      return col;
    });
  });
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_ship", GenerateJiki);
K2_GENERATOR("art_ship_option", GenerateOption);
K2_GENERATOR("art_ship_shield", GenerateBaria);
