// What destroyed enemies drop (item.bmp): the power-up, large and small meat, each with
// eight frames in play and eight collected frames (a burst that fades); and the skulls of
// the bonus levels 0..7 (bonus.bmp), each level more menacing than the last.
#include <cmath>

#include "art/art_paint.h"
#include "art/item_shapes.h"

namespace {

using namespace art;

// The collected frames: a ring that widens and thins, with sparks flying off it, from
// white-hot to the item's colour. Items are drawn opaque, so the burst shrinks to fine
// lines instead of fading.
void PaintBurst(PixelImage* sheet, CellRect c, float t, Rgb inner, Rgb outer, int rays) {
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  const float size = static_cast<float>(c.w) / 64.0f;
  const float radius = (8.0f + 18.0f * t) * size;
  const float width = std::max(1.3f, (3.5f - 2.4f * t) * size);
  const float spark = std::max(1.4f, (4.5f - 3.0f * t) * size);
  const Rgb col = Mix(inner, outer, Clamp01(t * 1.3f));
  ShadeSolid(sheet, c, [&](float x, float y) {
    float dx = x - cx, dy = y - cy;
    float d = std::sqrt(dx * dx + dy * dy);
    float ring = 1.0f - Smooth(width * 0.5f - 0.5f, width * 0.5f + 0.5f, std::fabs(d - radius));
    float best = 0.0f;
    for (int i = 0; i < rays; ++i) {
      float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(rays);
      float sx = cx + std::cos(a) * radius * 1.25f, sy = cy + std::sin(a) * radius * 1.25f;
      float m = std::fabs(x - sx) + std::fabs(y - sy);  // a small diamond
      best = std::max(best, 1.0f - Smooth(spark - 0.5f, spark + 0.5f, m));
    }
    float core = t < 0.3f ? 1.0f - Smooth((7.0f - 20.0f * t) * size, (8.0f - 20.0f * t) * size, d) : 0.0f;
    float a = std::max({ring, best, core});
    return Rgba{core > 0.5f ? inner : col, a};
  }, true);
}

}  // namespace

// ---- The items --------------------------------------------------------------------------

namespace art {

namespace {

float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

// A letter in white with a dark edge, so it reads on the glowing core at a glance.
void PaintLetter(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                 float scale, Rgb colour) {
  Mask m = TextStrokes(font, c.w, c.h, text, static_cast<float>(c.w) * 0.5f,
                       static_cast<float>(c.h) * 0.5f + 1.0f, scale, scale, scale * 0.55f, 1.0f);
  Mask edge = MaskGrow(m, 1.5f, 0.4f);
  PaintMask(sheet, edge, c.x, c.y, Rgb{70, 20, 0}, 1.0f);
  PaintMask(sheet, m, c.x, c.y, colour, 1.0f);
}

}  // namespace

void PaintPowerUp(PixelImage* sheet, CellRect c, int f, const UnifontSet& font) {
  const float pulse = 0.5f + 0.5f * std::cos(Phase(f, 8));
  // A brass cage around a glowing orange core; the core breathes, a glint runs round.
  Relief r = NewRelief(c.w, c.h);
  for (int i = 0; i < 4; ++i) {
    float a = Phase(i, 4) + kPi / 4.0f;
    Limb(&r, 32 + 21 * std::cos(a), 32 + 21 * std::sin(a), 4.5f, 32 + 13 * std::cos(a),
         32 + 13 * std::sin(a), 2.5f, 4.0f, kBrass, 6.0f);
  }
  Dome(&r, 32, 32, 22.0f, 22.0f, 6.0f, kGunmetal);
  Dome(&r, 32, 32, 17.0f, 17.0f, 10.0f, kFlesh, 2.0f);
  Glow(&r, 32, 32, 17.0f, kOrange, 0.5f + 0.5f * pulse);
  Glow(&r, 32, 32, 10.0f, Rgb{255, 200, 80}, 0.4f + 0.5f * pulse);
  float ga = Phase(f, 8) - kPi * 0.75f;
  Dome(&r, 32 + 19.5f * std::cos(ga), 32 + 19.5f * std::sin(ga), 3.0f, 3.0f, 2.0f, kTeal, 7.0f);
  Glow(&r, 32 + 19.5f * std::cos(ga), 32 + 19.5f * std::sin(ga), 3.5f, kTealGlow, 1.2f);
  RenderRelief(r, sheet, c.x, c.y);
  PaintLetter(sheet, c, font, "P", 2.2f, Rgb{255, 255, 235});
}

void BuildMeat(Relief* r, float cx, float cy, float s, float sheen) {
  // Manga meat: a bone through a glossy chunk of flesh.
  Limb(r, cx - 24 * s, cy + 14 * s, 3.2f * s, cx + 24 * s, cy - 14 * s, 3.2f * s, 4.0f * s, kIvory);
  for (float e : {-1.0f, 1.0f}) {
    Dome(r, cx + e * 25 * s - 2.5f * s, cy - e * 14 * s - 2.5f * s, 4.0f * s, 4.0f * s, 3.5f * s, kIvory, 0.0f, 1.0f);
    Dome(r, cx + e * 25 * s + 2.5f * s, cy - e * 14 * s + 2.5f * s, 4.0f * s, 4.0f * s, 3.5f * s, kIvory, 0.0f, 1.0f);
  }
  Dome(r, cx, cy, 17.0f * s, 14.0f * s, 11.0f * s, kFlesh, 2.0f * s, 3.0f * s);
  Bumps(r, kFlesh, 1.4f * s, 3.5f * s, 91);
  Glow(r, cx - 6 * s, cy - 5 * s, 6.0f * s, Rgb{255, 200, 170}, 0.25f + 0.45f * sheen);
}

// ---- bonus.bmp ---------------------------------------------------------------------------

namespace {

struct SkullLook {
  Rgb eye;
  int material;     // the cranium
  bool horns, bigHorns, cracks, flames, crown;
};

const SkullLook kSkulls[8] = {
    {{90, 255, 225}, kIvory, false, false, false, false, false},
    {{140, 255, 120}, kIvory, false, false, true, false, false},
    {{255, 225, 60}, kBone, true, false, false, false, false},
    {{255, 140, 30}, kBone, true, false, true, false, false},
    {{255, 50, 40}, kBone, true, true, true, false, false},
    {{255, 40, 120}, kBone, true, true, true, true, false},
    {{255, 50, 220}, kBone, true, true, true, true, true},
    {{255, 255, 255}, kChitin, true, true, true, true, true},
};

}  // namespace

void PaintSkull(PixelImage* sheet, CellRect c, int level, int f) {
  const SkullLook& look = kSkulls[level];
  const float ph = Phase(f, 8);
  const float flicker = 0.6f + 0.4f * std::cos(ph * 2.0f);
  if (look.flames) {
    // A halo of flames around the skull, licking upward, hotter at higher levels.
    ShadeSolid(sheet, c, [&](float x, float y) {
      float dx = x - 32.0f, dy = y - 30.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float up = Clamp01(-dy / 30.0f);
      float n = FractalNoise(x / 6.0f, (y + static_cast<float>(f) * 5.0f) / 6.0f, 3, 131);
      float reach = 24.0f + 7.0f * up + 10.0f * (n - 0.5f) + 4.0f * up * (n - 0.3f);
      float shape = (reach - d) / 8.0f;
      float a = Smooth(0.0f, 0.2f, shape);
      Rgb col = level >= 7 ? Mix(Rgb{110, 40, 255}, Rgb{255, 210, 255}, Clamp01(shape))
                           : Mix(Rgb{210, 20, 70}, Rgb{255, 210, 70}, Clamp01(shape));
      return Rgba{col, a};
    }, true);
  }
  Relief r = NewRelief(c.w, c.h);
  if (look.horns) {
    float len = look.bigHorns ? 1.0f : 0.6f;
    for (float s : {-1.0f, 1.0f}) {
      Limb(&r, 32 + s * 14, 20, 5.0f, 32 + s * (20 + 8 * len), 20 - 12 * len, 3.0f, 5.0f, kChitin, 4.0f);
      Limb(&r, 32 + s * (20 + 8 * len), 20 - 12 * len, 3.0f, 32 + s * (18 + 12 * len), 4 - 2 * len, 0.8f, 4.0f, kChitin, 4.0f);
    }
  }
  if (look.crown) {
    for (int i = -2; i <= 2; ++i) {
      float x = 32.0f + static_cast<float>(i) * 6.0f;
      Limb(&r, x, 16, 2.6f, x + static_cast<float>(i) * 1.5f, 4 + std::fabs(static_cast<float>(i)) * 2.0f, 0.7f, 3.0f, kBrass, 10.0f);
    }
  }
  // Cranium, cheeks, and a jaw that chatters over the loop.
  const float jaw = 1.5f + 1.5f * std::sin(ph);
  Limb(&r, 24, 44 + jaw, 6.0f, 40, 44 + jaw, 6.0f, 6.0f, look.material);
  for (int i = 0; i < 5; ++i)
    Dome(&r, 24.0f + 4.0f * static_cast<float>(i), 41.0f + jaw, 2.0f, 2.8f, 2.0f, kIvory, 5.0f);
  Dome(&r, 32, 26, 20.0f, 18.0f, 14.0f, look.material, 0.0f, 2.0f);
  for (float s : {-1.0f, 1.0f}) Dome(&r, 32 + s * 11, 35, 8.0f, 7.0f, 8.0f, look.material, 0.0f, 3.0f);
  Bumps(&r, look.material, 0.8f, 4.0f, 100 + static_cast<uint32_t>(level));
  for (float s : {-1.0f, 1.0f}) {
    Tint(&r, 32 + s * 8.5f, 30, 5.5f, 5.0f, kVoid);
    Groove(&r, 32 + s * 8.5f, 30, 32 + s * 8.5f, 30, 6.0f, 7.0f);
  }
  Tint(&r, 32, 38.5f, 2.0f, 2.8f, kVoid);
  Groove(&r, 32, 37, 32, 40, 2.0f, 4.0f);
  if (look.cracks) {
    Groove(&r, 30, 9, 27, 17, 0.8f, 2.0f);
    Groove(&r, 27, 17, 29, 22, 0.8f, 2.0f);
    Groove(&r, 40, 12, 44, 19, 0.8f, 2.0f);
  }
  for (float s : {-1.0f, 1.0f}) {
    Glow(&r, 32 + s * 8.5f, 30.5f, 4.0f + 0.2f * static_cast<float>(level), look.eye,
         1.2f * flicker + 0.15f * static_cast<float>(level));
    Glow(&r, 32 + s * 8.5f, 30.5f, 1.8f, kWhite, 0.7f * flicker);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art

namespace {

bool GenerateItems(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\item.bmp");
  PixelImage sheet = NewSheet(*layout);
  const UnifontSet& font = Font(ctx);
  PaintFrames(kItemSeqs, 0, [&](CellRect c, int f, int) {
    if (f >= 8) PaintBurst(&sheet, c, static_cast<float>(f - 8) / 7.0f, Rgb{255, 250, 220}, kOrange, 8);
    else PaintPowerUp(&sheet, c, f, font);
  });
  PaintFrames(kItemSeqs, 1, [&](CellRect c, int f, int) {
    if (f >= 8) {
      PaintBurst(&sheet, c, static_cast<float>(f - 8) / 7.0f, Rgb{255, 230, 220}, Rgb{240, 80, 90}, 6);
      return;
    }
    Relief r = NewRelief(c.w, c.h);
    BuildMeat(&r, 32, 32, 1.0f, 0.5f + 0.5f * std::cos(Phase(f, 8)));
    RenderRelief(r, &sheet, c.x, c.y);
  });
  PaintFrames(kItemSeqs, 2, [&](CellRect c, int f, int) {
    if (f >= 8) {
      PaintBurst(&sheet, c, static_cast<float>(f - 8) / 7.0f, Rgb{255, 230, 220}, Rgb{240, 80, 90}, 6);
      return;
    }
    Relief r = NewRelief(c.w, c.h);
    BuildMeat(&r, 16, 16, 0.55f, 0.5f + 0.5f * std::cos(Phase(f, 8)));
    RenderRelief(r, &sheet, c.x, c.y);
  });
  return WriteGamePicture(ctx, layout->path, sheet);
}

bool GenerateBonus(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\bonus.bmp");
  PixelImage sheet = NewSheet(*layout);
  for (int level = 0; level < 8; ++level)
    PaintFrames(kItemSeqs, 8 + level, [&](CellRect c, int f, int) { PaintSkull(&sheet, c, level, f); });
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_items", GenerateItems);
K2_GENERATOR("art_items_bonus", GenerateBonus);
