// Boss 1090, "moffariris" (teki_stage_01_boss02.bmp): the citadel's brood-mother, a floating
// sac of organs in a gold-brass cage. A ribbed brood shell on top holds her larvae behind
// membrane panes (it breaks to let them out), a spewing maw hangs below between two eyes on
// stalks, and her spores drift out into the field trailing a soft chartreuse haze.
#include <cmath>

#include "art/stage1_boss_art.h"
#include "stages/stage1_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss1;

// ---- 80: the body (the core between shell and maw) ------------------------------------------

void BuildBody(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  // Gill fans of membrane either side, ribbed with brass, opening and closing as she breathes.
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 4; ++i) {
      const float a = -0.7f + 0.45f * static_cast<float>(i) + 0.06f * breath * static_cast<float>(i);
      const float len = 66.0f + 6.0f * breath;
      const float x0 = s * 62.0f, y0 = 10.0f + 6.0f * static_cast<float>(i);
      Fold(r, x0, y0, x0 + s * std::cos(a) * len, y0 + std::sin(a) * len, s * 6.0f, 11.0f, kMembrane, 0.0f);
      Groove(r, x0 + s * 8.0f, y0, x0 + s * std::cos(a) * len * 0.9f, y0 + std::sin(a) * len * 0.9f, 1.0f, 1.6f);
    }
    Fold(r, s * 60, -10, s * 120, 30 + 4 * breath, s * 10.0f, 3.0f, kGoldBrass, 10.0f);
  }
  // The organ sac, swelling, caged by gold-brass hoops.
  Dome(r, 0, 6, 92.0f + 3.0f * breath, 100.0f + 2.0f * breath, 34.0f, kOrgan, 0.0f, 6.0f);
  Bumps(r, kOrgan, 1.6f, 5.0f, 500);
  for (float s : {-1.0f, 1.0f}) Dome(r, s * 34, 40, 34.0f, 40.0f, 10.0f, kMembrane, 26.0f, 6.0f);
  Veins(r, 0, 6, 88, 96, 14, 2.4f, 24.0f, 501);
  for (float x : {-64.0f, -22.0f, 22.0f, 64.0f})
    Fold(r, x * 0.7f, -92, x, 96, x * 0.25f, 3.4f, kGoldBrass, 30.0f);
  Fold(r, -86, 14, 86, 14, 14.0f, 3.6f, kGoldBrass, 32.0f);
  GoldRivets(r, {-64, 26, -22, 30, 22, 30, 64, 26}, 3.0f, 36.0f);
  // Sockets for the eyes on their stalks, and glands down the middle.
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 65, 60, 24.0f, 20.0f, 8.0f, kVoid, 24.0f, 3.0f);
    Glow(r, s * 65, 62, 20.0f, kGland, 0.2f);
  }
  for (int i = 0; i < 3; ++i)
    Gland(r, 0, -40.0f + 38.0f * static_cast<float>(i), 7.0f, 0.45f + 0.35f * std::sin(ph + static_cast<float>(i)), 34.0f);
}

// ---- 82: the brood shell ------------------------------------------------------------------

void BuildShell(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  // A dome of membrane panes between gold-brass ribs, each pane with a curled larva showing
  // through; the panes bulge in turn as the brood stirs.
  Dome(r, 0, 18, 176.0f, 86.0f, 30.0f, kOrgan, 0.0f, 4.0f);
  const int panes = 7;
  for (int i = 0; i < panes; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / panes;
    const float a = kPi * (1.0f + t);
    const float stir = 0.5f + 0.5f * std::sin(ph + static_cast<float>(i) * 1.7f);
    const float cx = std::cos(a) * 112.0f, cy = 24.0f + std::sin(a) * 52.0f;
    Dome(r, cx, cy, 24.0f + 2.0f * stir, 28.0f + 2.0f * stir, 16.0f, kMembrane, 18.0f, 3.0f);
    // The larva inside: a dark curl with a glowing spot.
    const float lx = cx + 4.0f * std::cos(ph + i), ly = cy + 2.0f;
    Tint(r, lx, ly, 11.0f, 14.0f, kOrgan);
    Groove(r, lx - 6, ly - 8, lx + 6, ly + 8, 3.0f, 1.4f);
    Glow(r, lx, ly - 4, 12.0f, kGland, 0.2f + 0.3f * stir);
  }
  for (int i = 0; i <= panes; ++i) {
    const float a = kPi * (1.0f + static_cast<float>(i) / panes);
    Fold(r, std::cos(a) * 40.0f, 30.0f + std::sin(a) * 14.0f, std::cos(a) * 172.0f, 22.0f + std::sin(a) * 84.0f,
         0.0f, 4.6f, kGoldBrass, 28.0f);
  }
  // The crown: a brass boss at the top and a hinge seam down the middle where it splits.
  Dome(r, 0, -50, 34.0f, 24.0f, 12.0f, kGoldBrass, 30.0f, 2.0f);
  Groove(r, 0, -72, 0, 40, 1.4f, 3.0f);
  Gland(r, 0, -50, 10.0f, 0.6f + 0.4f * breath, 40.0f);
  GoldRivets(r, {-24, -56, 24, -56, -28, -40, 28, -40}, 2.8f, 40.0f);
  // The rim, where the shell meets the body: a lip of membrane with short brass hooks.
  Fold(r, -170, 34, 170, 34, 16.0f, 6.0f, kMembrane, 10.0f);
  for (int i = -4; i <= 4; ++i) {
    const float x = 38.0f * static_cast<float>(i);
    Fang(r, x, 44.0f + 0.02f * x * x * 0.1f, x * 0.96f, 62.0f, 0.0f, 4.0f, kGoldBrass, 8.0f);
  }
  Bumps(r, kOrgan, 1.2f, 4.0f, 510);
  Veins(r, 0, 18, 170, 80, 10, 2.0f, 20.0f, 511);
}

// ---- 81: the lower body, with the maw ------------------------------------------------------

void BuildLower(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float gape = 0.5f + 0.5f * std::cos(ph);  // widest on frame 0
  const float sway = std::sin(ph);
  // Frills of membrane trailing either side, a brass-jawed bowl of organ and the maw at its
  // foot, 44 px below the middle, where the spores come out.
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i) {
      const float x0 = s * (70.0f + 22.0f * static_cast<float>(i));
      const float len = 70.0f - 10.0f * static_cast<float>(i);
      Fold(r, x0 * 0.9f, -10.0f + 6.0f * static_cast<float>(i), x0 + s * (10.0f + 4.0f * i) + sway * 6.0f, -6.0f + len,
           s * 8.0f, 9.0f - static_cast<float>(i), kMembrane, 0.0f);
    }
  Dome(r, 0, 4, 124.0f, 70.0f, 30.0f, kOrgan, 0.0f, 5.0f);
  Bumps(r, kOrgan, 1.5f, 4.0f, 520);
  Veins(r, 0, 4, 118, 64, 10, 2.2f, 22.0f, 521);
  for (float s : {-1.0f, 1.0f}) {
    // Gold-brass mandibles curling round the maw, ribbed, and a gill slit above each.
    Fang(r, s * 96, -36, s * 30, 50, -s * 22.0f, 15.0f, kGoldBrass, 18.0f);
    for (int i = 0; i < 4; ++i) {
      const float t = 0.15f + 0.2f * static_cast<float>(i);
      const float x = s * (96.0f - 66.0f * t) - s * 22.0f * 4.0f * t * (1.0f - t) * 0.7f, y = -36.0f + 86.0f * t;
      Groove(r, x - 8.0f, y - 3.0f, x + 8.0f, y + 3.0f, 1.0f, 2.0f);
    }
    for (int i = 0; i < 3; ++i)
      Groove(r, s * (40 + 16 * i), -46 + 3 * i, s * (52 + 16 * i), -30 + 3 * i, 2.2f, 3.0f);
    Gland(r, s * 100, 10, 6.0f, 0.4f + 0.4f * gape, 26.0f);
    Fang(r, s * 34, 40, s * 14, 62, s * 4.0f, 6.0f, kGoldBrass, 16.0f);
  }
  Maw(r, 0, 38, 30.0f, 20.0f, 0.3f + 0.7f * gape, 0.5f + 0.8f * gape, 18.0f);
}

// ---- 88: an eye on its stalk ---------------------------------------------------------------

void BuildEye(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  Dome(r, 0, 10, 16.0f, 14.0f, 8.0f, kOrgan, 0.0f, 3.0f);
  Eye(r, 0, 0, 17.0f, 0.72f + 0.22f * std::cos(ph), 0.0f, 0.35f, 0.75f + 0.3f * std::cos(ph), 4.0f);
}

// ---- 87: a larva (two frames of wriggling) --------------------------------------------------

void BuildLarva(Relief* r, int f, int) {
  const float s = f == 0 ? 1.0f : -1.0f;
  float px = 0.0f, py = -12.0f;
  for (int i = 0; i < 5; ++i) {
    const float t = static_cast<float>(i) / 4.0f;
    const float x = s * 5.0f * std::sin(t * kPi * 1.6f), y = -12.0f + 24.0f * t;
    const float rad = 7.0f - 3.0f * t;
    if (i > 0) Limb(r, px, py, rad + 0.8f, x, y, rad, rad, kMembrane, 0.0f, 1.0f);
    Dome(r, x, y, rad, rad * 0.8f, rad * 0.9f, i == 0 ? kOrgan : kMembrane, 0.0f, 1.0f);
    px = x, py = y;
  }
  for (int i = 1; i < 4; ++i) Groove(r, -6, -12.0f + 6.0f * i, 6, -12.0f + 6.0f * i, 0.7f, 0.8f);
  Gland(r, 0, -12, 3.0f, 0.9f, 4.0f);
}

// ---- 89: a spore (drawn turning and growing) ------------------------------------------------

void BuildSpore(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float puff = 0.5f + 0.5f * std::sin(ph);
  for (int i = 0; i < 9; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f + ph / 9.0f;
    const float len = 40.0f + 3.0f * puff;
    Fang(r, std::cos(a) * 18.0f, std::sin(a) * 18.0f, std::cos(a) * len, std::sin(a) * len, 5.0f, 6.0f,
         i % 3 == 0 ? kGoldBrass : kMembrane, 0.0f);
  }
  Dome(r, 0, 0, 26.0f + 1.5f * puff, 26.0f + 1.5f * puff, 20.0f, kOrgan, 0.0f, 3.0f);
  Bumps(r, kOrgan, 1.6f, 3.0f, 540);
  for (int i = 0; i < 5; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f;
    Dome(r, std::cos(a) * 13.0f, std::sin(a) * 13.0f, 7.0f, 7.0f, 5.0f, kMembrane, 14.0f, 2.0f);
  }
  Gland(r, 0, 0, 8.0f, 0.6f + 0.5f * puff, 16.0f);
}

// ---- 90: the glow puff, drawn added ---------------------------------------------------------

void PaintPuff(PixelImage* sheet) {
  boss0::ForFrames(kMoffaririsSheet, kEnemySeqs, 90, [&](CellRect c, int, int) {
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    const float rad = std::min(cx, cy) - 1.0f;
    // Soft to nothing at the rim (the game draws it up to sixteen times its size); a modest
    // peak, so the haze never outshines the bullets that fly through it.
    ShadeAdd(sheet, c, [&](float x, float y) {
      const float d = std::hypot(x - cx, y - cy) / rad;
      if (d >= 1.0f) return Rgb{};
      const float fall = (1.0f - d * d) * (1.0f - d * d);
      const float wisp = 0.85f + 0.3f * (FractalNoise(x / 9.0f, y / 9.0f, 2, 550) - 0.5f);
      return Scaled(Mix(Rgb{150, 70, 110}, kGland, 0.2f + 0.6f * fall), 0.42f * fall * wisp);
    });
  });
}

bool GenerateMoffariris(const GenContext& ctx) {
  const SheetLayout& layout = kMoffaririsSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  PaintCitadelPart(&sheet, layout, 80, BuildBody, 0.3f, 0.2f, 1500);
  PaintCitadelPart(&sheet, layout, 81, BuildLower, 0.3f, 0.1f, 1501);
  PaintCitadelPart(&sheet, layout, 82, BuildShell, 0.3f, 0.25f, 1502);
  PaintCitadelPart(&sheet, layout, 88, BuildEye, 0.15f, 0.0f, 1503);
  PaintCitadelPart(&sheet, layout, 87, BuildLarva, 0.15f, 0.0f, 1504);
  PaintCitadelPart(&sheet, layout, 89, BuildSpore, 0.2f, 0.0f, 1505);
  PaintPuff(&sheet);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

K2_GENERATOR("art_stage1_boss_moffariris", GenerateMoffariris);
