// What destroyed enemies drop (item.bmp): the power-up, large and small meat, each with
// eight frames in play and eight collected frames (a burst that fades); and the skulls of
// the bonus levels 0..7 (bonus.bmp), each level more menacing than the last.
#include <cmath>

#include "art/anim_channels.h"
#include "art/art_paint.h"
#include "art/item_shapes.h"

namespace {

using namespace art;

// Light painted for an opaque sprite: fn gives light (colour times strength) per point,
// averaged over ss x ss samples; the light is laid on black, and where it is fainter than
// `floor` on its brightest channel the pixel stays the colour key. So the glow falls off
// over the dark field as it would drawn additively, and ends before it could show as a
// dark smudge.
void ShadeLightKeyed(PixelImage* img, CellRect cell, const GlowFn& fn, float floor, int ss = 4) {
  const float inv = 1.0f / static_cast<float>(ss);
  const float norm = 1.0f / static_cast<float>(ss * ss);
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      Rgb sum{};
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i)
          sum = Added(sum, fn(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * inv,
                              static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * inv));
      sum = Scaled(sum, norm);
      if (std::max({sum.r, sum.g, sum.b}) < floor) continue;
      SetPixel(img, cell.x + x, cell.y + y, Opaque(sum));
    }
}

float Gauss(float d, float sigma) { return std::exp(-0.5f * (d * d) / (sigma * sigma)); }

// The collected frames, t 0..1 over them: a flash that opens into a ring of light. The ring
// widens quickly and slows, its bright core line thins and cools from white-hot to the
// item's colour, a soft glow falls off either side of it, and short sparks fly ahead of it.
// Items are drawn opaque, so the light is laid on black and dims instead of fading.
void PaintBurst(PixelImage* sheet, CellRect c, float t, Rgb inner, Rgb outer, int rays) {
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  const float size = static_cast<float>(c.w) / 64.0f;
  const float ease = 1.0f - (1.0f - t) * (1.0f - t);
  const float radius = (7.0f + 19.0f * ease) * size;
  const float coreSigma = std::max(0.45f, (0.9f - 0.35f * t) * size);
  const float glowSigma = std::max(0.9f, (2.2f + 1.2f * t) * size);
  const float fade = 1.0f - 0.6f * std::pow(t, 1.4f);
  const Rgb coreCol = Mix(Rgb{255, 255, 250}, Mix(inner, outer, 0.35f), Clamp01(t * 1.2f));
  const Rgb glowCol = Mix(outer, Scaled(outer, 0.7f), t);
  const float flash = Clamp01(1.0f - t * 4.0f), flashR = (6.0f - 8.0f * t) * size;
  const float sparkIn = radius + 1.5f * size, sparkLen = (3.0f + 5.0f * (1.0f - t)) * size;
  ShadeLightKeyed(sheet, c, [&](float x, float y) {
    const float dx = x - cx, dy = y - cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float off = d - radius;
    float core = Gauss(off, coreSigma), glow = 0.6f * Gauss(off, glowSigma);
    // The flash of the pickup, gone after the first frames.
    if (flash > 0.0f) {
      core = std::max(core, flash * Gauss(d, flashR * 0.45f));
      glow += 0.5f * flash * Gauss(d, flashR);
    }
    // Sparks: short radial streaks just outside the ring, thinning toward their tips.
    float spark = 0.0f;
    const float a = std::atan2(dy, dx);
    for (int i = 0; i < rays; ++i) {
      const float ra = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(rays);
      const float across = d * std::sin(a - ra), along = d * std::cos(a - ra) - sparkIn;
      if (along < -1.0f || along > sparkLen + 1.0f) continue;
      const float k = Clamp01(1.0f - along / sparkLen);
      spark = std::max(spark, k * Gauss(across, std::max(0.45f, 0.8f * size * k)) * Smooth(-1.0f, 0.5f, along));
    }
    spark *= 1.0f - t;
    Rgb light = Added(Scaled(coreCol, core), Scaled(glowCol, glow));
    light = Added(light, Scaled(Mix(coreCol, glowCol, 0.4f), spark));
    return Scaled(light, fade);
  }, 14.0f);
}

}  // namespace

// ---- The items --------------------------------------------------------------------------

namespace art {

namespace {

float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

// Bilinear read of a mask at a point in its pixel units (pixel centres at .5).
float MaskAtPoint(const Mask& m, float x, float y) {
  x -= 0.5f;
  y -= 0.5f;
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  return Lerp(Lerp(m.At(ix, iy), m.At(ix + 1, iy), fx), Lerp(m.At(ix, iy + 1), m.At(ix + 1, iy + 1), fx), fy);
}

}  // namespace

void PaintPowerUp(PixelImage* sheet, CellRect c, int f, const UnifontSet& font) {
  // A lacquered capsule lying across the cell, brass-capped, that rolls about its long axis
  // while it falls: the letter P on either face comes over the top, rolls down the front
  // and under, the cream straps between the letters follow, and the rivets of the brass
  // bands and the raised straps catch the light as they pass under it. The design repeats
  // after half a turn, so the eight frames make half a turn in even steps; frame 0 shows a
  // letter square on (the manual page uses it).
  constexpr int kFrames = 8;
  // The round body's radius, half its straight part, and how far the rounded caps reach.
  constexpr float kRadius = 15.0f, kHalf = 16.0f, kCap = 10.0f;
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  const float turn = anim::Turn(f, kFrames, 0.5f);
  // The letter, laid flat: u along the axis, s round the body (arc length).
  constexpr int kLetterCell = 40;
  const float half = static_cast<float>(kLetterCell) * 0.5f;
  const Mask letter = TextStrokes(font, kLetterCell, kLetterCell, "P", half, half + 1.0f, 2.0f, 2.1f, 1.3f, 1.0f);
  const Mask letterEdge = MaskGrow(letter, 1.4f, 0.4f);
  const float lx = -0.3f, ly = -0.75f, lz = 0.5f;  // light from above, a little to the left
  const float ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  const Material& brass = MaterialOf(kBrass);
  const Rgb lacquerDark{70, 8, 10}, lacquer{210, 40, 28}, lacquerLight{255, 120, 80};
  const Rgb cream{255, 244, 214}, edge{60, 14, 6};
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - cx, dy = y - cy;
    // Which part of the capsule the ray meets, and its normal there.
    const float ex = dx > kHalf ? dx - kHalf : dx < -kHalf ? dx + kHalf : 0.0f;
    const float t = (ex * ex) / (kCap * kCap) + (dy * dy) / (kRadius * kRadius);
    if (t > 1.0f) return Rgba{kOutline, 0.0f};
    const float nz = kRadius * std::sqrt(1.0f - t);
    float nx = ex * kRadius / (kCap * kCap), ny = dy / kRadius, nzn = nz / kRadius;
    // Where on the turning skin: theta round the axis (0 faces us when turn is 0).
    const float theta = std::atan2(dy, nz) - turn;
    const float wrapped = std::remainder(theta, kPi);  // the two faces look alike
    const float acrossStrap = std::fabs(std::remainder(theta + kPi * 0.5f, kPi));
    Rgb dark = lacquerDark, mid = lacquer, light = lacquerLight;
    float shine = 0.85f, sharp = 14.0f;
    const float band = std::fabs(dx);
    if (band > kHalf + 1.0f) {
      // The brass caps.
      dark = brass.dark, mid = brass.mid, light = brass.light;
      shine = 0.9f, sharp = 18.0f;
    } else if (band > kHalf - 3.0f) {
      // A gunmetal band at each seam, with rivets that go round with the body.
      const Material& gun = MaterialOf(kGunmetal);
      dark = gun.dark, mid = gun.mid, light = gun.light;
      shine = 0.6f, sharp = 24.0f;
      const float rivetS = std::remainder(theta, kPi / 3.0f) * kRadius;
      const float rivetU = band - (kHalf - 1.5f);
      const float d2 = rivetS * rivetS + rivetU * rivetU;
      if (d2 < 1.6f * 1.6f) {
        // A small dome: its own normal, tilted toward its centre's offsets.
        dark = brass.dark, mid = brass.mid, light = brass.light;
        shine = 1.0f, sharp = 14.0f;
        nx += 0.45f * rivetU / 1.6f * (dx > 0 ? 1.0f : -1.0f);
        ny += 0.45f * rivetS / 1.6f * nzn;
      }
    } else if (acrossStrap * kRadius < 2.2f) {
      // The raised cream straps between the letters: rounded across, so they glint.
      dark = Rgb{120, 96, 70}, mid = Rgb{232, 214, 178}, light = cream;
      shine = 0.8f, sharp = 20.0f;
      const float k = std::remainder(theta + kPi * 0.5f, kPi) * kRadius / 2.2f;
      ny += 0.5f * k * nzn;
      nzn -= 0.5f * k * ny / kRadius;
    }
    const float nn = std::sqrt(nx * nx + ny * ny + nzn * nzn);
    nx /= nn, ny /= nn, nzn /= nn;
    const float diffuse = Clamp01((nx * lx + ny * ly + nzn * lz) / ln);
    // Blinn highlight toward a viewer straight in front.
    const float hx = lx / ln, hy = ly / ln, hz = lz / ln + 1.0f;
    const float hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    const float specular = std::pow(Clamp01((nx * hx + ny * hy + nzn * hz) / hn), sharp) * shine;
    Rgb col = diffuse < 0.5f ? Mix(dark, mid, diffuse * 2.0f) : Mix(mid, light, (diffuse - 0.5f) * 2.0f);
    if (band <= kHalf - 3.0f) {
      // The letter on the lacquer, matt enamel: less of the highlight on it.
      const float su = dx + half, ss = wrapped * kRadius + half;
      const float ink = MaskAtPoint(letter, su, ss), rim = MaskAtPoint(letterEdge, su, ss);
      // The letter is enamel raised on the lacquer: its bevels take the light from their
      // own side, so the strokes flash as they roll through the highlight.
      const float gu = MaskAtPoint(letter, su + 0.7f, ss) - MaskAtPoint(letter, su - 0.7f, ss);
      const float gs = MaskAtPoint(letter, su, ss + 0.7f) - MaskAtPoint(letter, su, ss - 0.7f);
      const float bevel = Clamp01((-gu * lx - gs * (ly * nzn - lz * ny)) / ln);
      const float lit = 0.72f + 0.28f * diffuse + 0.35f * bevel;
      col = Mix(col, Scaled(edge, lit), Clamp01(rim));
      col = Mix(col, Scaled(cream, lit), Clamp01(ink));
    }
    // Toward the limb the body turns away and darkens.
    col = Scaled(col, 0.55f + 0.45f * Smooth(0.0f, 0.6f, nz / kRadius));
    col = Added(col, Scaled(Rgb{255, 245, 225}, specular));
    return Rgba{col, 1.0f};
  }, true);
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
