// The parts of the citadel's two great insects: herakregaaru's pendant, stalk, guns, arms and
// eyed fingers (teki_stage_01_boss03_01) and the last boss's legs, tail, spines, feelers,
// head, guns and the fliers it looses (teki_stage_01_boss03_02).
#include <cmath>

#include "art/stage1_boss_art.h"
#include "stages/stage1_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss1;

// ---- 97: the pendant -------------------------------------------------------------------------

void BuildPendant(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  // A brood sac of organ hanging in a gold-brass cage, fed from above; six ports where its
  // guns slide out and a sphincter below for the stalk.
  boss0::Vessel(r, 0, -150, 6, -130, -6, -116, 0, -100, 12.0f, 10.0f, kVein, 0.0f);
  Dome(r, 0, -112, 22.0f, 14.0f, 10.0f, kGoldBrass, 6.0f);
  Dome(r, 0, 4, 116.0f + 2.0f * breath, 120.0f + 2.0f * breath, 34.0f, kOrgan, 0.0f, 5.0f);
  Bumps(r, kOrgan, 1.8f, 5.0f, 700);
  for (float s : {-1.0f, 1.0f}) Dome(r, s * 40, -20, 46.0f, 60.0f, 12.0f, kMembrane, 24.0f, 5.0f);
  Veins(r, 0, 0, 110, 110, 14, 2.4f, 30.0f, 701);
  for (float x : {-80.0f, -40.0f, 0.0f, 40.0f, 80.0f})
    Fold(r, x * 0.4f, -104, x * 0.5f, 118, x * 0.45f, 3.4f, kGoldBrass, 36.0f);
  Fold(r, -104, 70, 104, 70, 24.0f, 3.6f, kGoldBrass, 34.0f);
  const float ports[] = {-92, -68, 92, -68, -84, -12, 84, -12, -54, 32, 54, 32};
  for (int i = 0; i < 6; ++i) {
    const float x = ports[2 * i], y = ports[2 * i + 1];
    Dome(r, x, y, 16.0f, 14.0f, 8.0f, kGoldBrass, 30.0f);
    Dome(r, x, y, 9.0f, 8.0f, 4.0f, kVoid, 36.0f);
    Glow(r, x, y, 10.0f, kGland, 0.2f + 0.2f * std::sin(ph + static_cast<float>(i)));
  }
  Gland(r, 0, -30, 16.0f, 0.55f + 0.35f * breath, 40.0f);
  Maw(r, 0, 112, 22.0f, 14.0f, 0.5f, 0.4f, 28.0f);
}

// ---- 98: the stalk (hanging down, the beam from its tip 138 px below the middle) --------------

void BuildStalk(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  // A tapering tube of organ ringed in gold brass; a swelling runs down it over the loop and
  // the emitter at the tip glows.
  const float top = -190.0f, tip = 128.0f;
  Limb(r, 0, top, 24.0f, 0, tip, 12.0f, 20.0f, kOrgan, 0.0f, 2.0f);
  Bumps(r, kOrgan, 1.2f, 4.0f, 710);
  const float bulgeY = top + (tip - top) * (static_cast<float>(f) / static_cast<float>(frames));
  Dome(r, 0, bulgeY, 26.0f - 0.03f * (bulgeY - top), 22.0f, 22.0f, kMembrane, 0.0f, 6.0f);
  for (int i = 0; i < 10; ++i) {
    const float y = top + 20.0f + 30.0f * static_cast<float>(i);
    const float w = 24.0f - 1.2f * static_cast<float>(i);
    Fold(r, -w, y, w, y, 4.0f, 3.2f, kGoldBrass, 14.0f);
  }
  Veins(r, 0, -30, 20, 150, 6, 1.6f, 18.0f, 711);
  for (float s : {-1.0f, 1.0f}) Fang(r, s * 10, tip - 6, s * 16, tip + 18, -s * 3.0f, 5.0f, kGoldBrass, 6.0f);
  Gland(r, 0, tip + 6, 8.0f, 0.6f + 0.4f * std::cos(ph), 12.0f);
}

// ---- 99: the upper gun (a horn on the crown; muzzle 92 px below the middle) -------------------

void BuildUpperGun(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  // The crest rises behind (up); the horn curls down over the shell to its mouth; two nozzles
  // to either side throw the sweeping streams.
  Fang(r, 0, -40, 0, -92, 0.0f, 22.0f, kGoldBrass, 0.0f);
  Dome(r, 0, -20, 44.0f, 46.0f, 24.0f, kOrgan, 0.0f, 4.0f);
  Bumps(r, kOrgan, 1.4f, 4.0f, 720);
  Limb(r, 0, -10, 24.0f, 0, 76, 15.0f, 24.0f, kOrgan, 0.0f, 3.0f);
  for (int i = 0; i < 5; ++i) {
    const float y = -6.0f + 18.0f * static_cast<float>(i);
    const float w = 22.0f - 1.8f * static_cast<float>(i);
    Fold(r, -w, y, w, y, 4.0f, 3.2f, kGoldBrass, 20.0f);
  }
  Dome(r, 0, -26, 20.0f, 16.0f, 8.0f, kMembrane, 22.0f, 3.0f);
  for (float s : {-1.0f, 1.0f}) {
    Limb(r, s * 18, 30, 7.0f, s * 28, 52, 6.0f, 6.0f, kGoldBrass, 16.0f);
    Dome(r, s * 28, 53, 4.0f, 4.0f, 2.0f, kVoid, 22.0f);
    Glow(r, s * 28, 53, 7.0f, kGland, 0.3f + 0.3f * flare);
    Eye(r, s * 24, -32, 7.0f, 0.6f, 0.0f, 0.4f, 0.8f, 22.0f);
  }
  Maw(r, 0, 80, 14.0f, 12.0f, 0.5f + 0.4f * flare, 0.4f + 0.7f * flare, 20.0f);
}

// ---- 100: a cannon (the left one; its muzzle 96 px out to the left, 24 px down) --------------

void BuildCannon(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  Dome(r, 28, -6, 50.0f, 46.0f, 24.0f, kOrgan, 0.0f, 4.0f);
  Bumps(r, kOrgan, 1.5f, 4.0f, 730);
  Veins(r, 28, -6, 46, 42, 5, 2.0f, 20.0f, 731);
  Dome(r, 44, -20, 20.0f, 16.0f, 8.0f, kMembrane, 20.0f, 3.0f);
  // The barrel: gold-brass, banded, with a flared mouth.
  Limb(r, 20, 16, 20.0f, -70, 24, 15.0f, 18.0f, kGoldBrass, 8.0f);
  for (int i = 0; i < 3; ++i) {
    const float x = 4.0f - 24.0f * static_cast<float>(i);
    Limb(r, x, 2, 3.0f, x, 40, 3.0f, 3.0f, kBrass, 24.0f);
  }
  Dome(r, -74, 24, 14.0f, 20.0f, 14.0f, kGoldBrass, 10.0f);
  Dome(r, -80, 24, 7.0f, 12.0f, 5.0f, kVoid, 20.0f);
  Glow(r, -80, 24, 14.0f, kGland, 0.2f + 0.6f * flare);
  Gland(r, 44, 22, 7.0f, 0.4f + 0.4f * flare, 22.0f);
  GoldRivets(r, {8, -40, 56, -44, 70, 20}, 3.0f, 22.0f);
}

// ---- 101: an arm (the left one, hanging from its elbow at the top; fingers on its right) -----

void BuildArm(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float tense = std::sin(ph);
  // A mantis forearm: a gold-brass elbow, a long organ limb armoured in plates, and four
  // knuckles along its inner edge where the eyed fingers sit.
  Dome(r, 0, -186, 26.0f, 22.0f, 18.0f, kGoldBrass, 0.0f, 2.0f);
  Dome(r, 0, -186, 12.0f, 10.0f, 8.0f, kOrgan, 16.0f);
  Limb(r, 0, -170, 26.0f + tense, 10, 10, 30.0f, 26.0f, kOrgan, 0.0f, 3.0f);
  Limb(r, 10, 10, 30.0f, 4, 150, 18.0f, 24.0f, kOrgan, 0.0f, 3.0f);
  Fang(r, 4, 140, -10, 200, -6.0f, 14.0f, kGoldBrass, 4.0f);
  Bumps(r, kOrgan, 1.4f, 4.0f, 740);
  for (int i = 0; i < 6; ++i) {
    const float y = -150.0f + 50.0f * static_cast<float>(i);
    Dome(r, -8, y, 22.0f, 26.0f, 10.0f, i % 2 ? kMembrane : kOrgan, 18.0f, 3.0f);
    Fold(r, -26, y + 20, 22, y + 22, 4.0f, 3.0f, kGoldBrass, 24.0f);
  }
  Veins(r, 0, 0, 30, 190, 8, 1.8f, 28.0f, 741);
  // Knuckles toward the fingers (+x side), at the heights they are placed.
  const float knuckles[] = {116, 41, -29, -100};
  for (float y : knuckles) {
    Limb(r, 16, y, 10.0f, 50, y, 8.0f, 10.0f, kOrgan, 10.0f, 2.0f);
    Dome(r, 50, y, 10.0f, 10.0f, 8.0f, kGoldBrass, 14.0f);
  }
  for (int i = 0; i < 4; ++i)
    Gland(r, -20, -120.0f + 80.0f * static_cast<float>(i), 5.0f, 0.4f + 0.3f * std::sin(ph + i), 30.0f);
}

// ---- 104: a gun on the pendant (pointing right) ------------------------------------------------

void BuildPendantGun(Relief* r, int f, int frames) {
  const float flare = 0.5f + 0.5f * std::cos(Phase(f, frames));
  Dome(r, -14, 0, 20.0f, 16.0f, 12.0f, kOrgan, 0.0f, 2.0f);
  Limb(r, -8, 0, 9.0f, 30, 0, 6.5f, 9.0f, kGoldBrass, 6.0f);
  for (float x : {2.0f, 16.0f}) Limb(r, x, -9, 2.0f, x, 9, 2.0f, 2.0f, kBrass, 14.0f);
  Dome(r, 31, 0, 4.0f, 5.0f, 2.0f, kVoid, 14.0f);
  Glow(r, 31, 0, 8.0f, kGland, 0.2f + 0.6f * flare);
  Gland(r, -18, -2, 5.0f, 0.5f, 12.0f);
}

// ---- 105: a finger (tip up; an eye that opens, frames 0 shut .. 3 wide) -----------------------

void BuildFinger(Relief* r, int f, int frames) {
  const float open = static_cast<float>(f) / static_cast<float>(frames - 1);
  Limb(r, 0, 36, 13.0f, 0, -10, 16.0f, 14.0f, kOrgan, 0.0f, 2.0f);
  Fang(r, 0, -16, 4, -44, 4.0f, 11.0f, kGoldBrass, 2.0f);
  Fold(r, -14, 24, 14, 24, 3.0f, 3.0f, kGoldBrass, 14.0f);
  Bumps(r, kOrgan, 1.0f, 3.0f, 750);
  Eye(r, 0, 4, 12.0f, open, 0.0f, 0.0f, 0.3f + 0.9f * open, 12.0f);
}

bool GenerateHerakregaaruParts(const GenContext& ctx) {
  const SheetLayout& layout = kHerakregaaruPartsSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  PaintCitadelPart(&sheet, layout, 97, BuildPendant, 0.3f, 0.25f, 1700);
  PaintCitadelPart(&sheet, layout, 98, BuildStalk, 0.25f, 0.2f, 1701);
  PaintCitadelPart(&sheet, layout, 99, BuildUpperGun, 0.25f, 0.1f, 1702);
  PaintCitadelPart(&sheet, layout, 100, BuildCannon, 0.25f, 0.1f, 1703);
  PaintCitadelPart(&sheet, layout, 101, BuildArm, 0.25f, 0.2f, 1704);
  PaintCitadelPart(&sheet, layout, 104, BuildPendantGun, 0.2f, 0.0f, 1705);
  PaintCitadelPart(&sheet, layout, 105, BuildFinger, 0.2f, 0.0f, 1706);
  return WriteGamePicture(ctx, layout.path, sheet);
}

// ---- 109: a leg (hinge left, foot right; knee up) ---------------------------------------------

void BuildLeg(Relief* r, int f, int frames) {
  const float flex = std::sin(Phase(f, frames));
  const float kx = -8.0f, ky = -14.0f - 3.0f * flex;
  Dome(r, -100, 0, 12.0f, 12.0f, 10.0f, kGoldBrass, 0.0f);
  Limb(r, -98, 0, 11.0f, kx, ky, 13.0f, 14.0f, kOrgan, 0.0f, 2.0f);
  Limb(r, kx, ky, 10.0f, 96, 6 + 2 * flex, 5.0f, 10.0f, kOrgan, 0.0f, 2.0f);
  Bumps(r, kOrgan, 1.0f, 3.0f, 800);
  for (float t : {0.3f, 0.6f}) {
    const float x = -98.0f + (kx + 98.0f) * t, y = ky * t;
    Fold(r, x, y - 12, x + 2, y + 12, 2.0f, 3.0f, kGoldBrass, 10.0f);
  }
  Dome(r, kx, ky, 11.0f, 10.0f, 8.0f, kMembrane, 10.0f, 2.0f);
  for (int i = 0; i < 3; ++i) {
    const float t = 0.25f + 0.25f * static_cast<float>(i);
    const float x = kx + (96.0f - kx) * t, y = ky + (6.0f - ky) * t;
    Fang(r, x, y - 4, x + 8, y - 14, 0.0f, 3.0f, kGoldBrass, 6.0f);
  }
  Fang(r, 92, 6, 108, 18, 4.0f, 5.0f, kGoldBrass, 4.0f);
  Gland(r, kx, ky, 4.0f, 0.4f + 0.2f * flex, 14.0f);
}

// ---- 116: a feeler (root up) ------------------------------------------------------------------

void BuildFeeler(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  float px = 0.0f, py = -74.0f;
  for (int i = 0; i < 10; ++i) {
    const float t = static_cast<float>(i + 1) / 10.0f;
    const float x = 6.0f * std::sin(ph + t * 4.0f) * t, y = -74.0f + 142.0f * t;
    const float rad = 9.0f - 6.0f * t;
    Limb(r, px, py, rad + 1.0f, x, y, rad, rad, i % 2 ? kMembrane : kOrgan, 0.0f, 1.0f);
    Fold(r, x - rad, y - 2, x + rad, y - 2, 1.0f, 1.4f, kGoldBrass, rad * 0.8f);
    px = x, py = y;
  }
  Dome(r, 0, -74, 12.0f, 10.0f, 8.0f, kGoldBrass, 0.0f);
  Gland(r, px, py + 2, 4.0f, 0.5f + 0.3f * std::cos(ph), 4.0f);
}

// ---- 111: a spine at the tail's tip (root up, point down) --------------------------------------

void BuildSpine(Relief* r, int f, int frames) {
  const float glow = 0.5f + 0.5f * std::cos(Phase(f, frames));
  Dome(r, 0, -52, 14.0f, 10.0f, 8.0f, kGoldBrass, 0.0f);
  Fang(r, 0, -48, 0, 58, 0.0f, 11.0f, kOrgan, 0.0f);
  Fang(r, 0, -20, 0, 60, 0.0f, 6.0f, kGoldBrass, 8.0f);
  for (int i = 0; i < 3; ++i) Fold(r, -8, -36.0f + 18.0f * i, 8, -36.0f + 18.0f * i, 2.0f, 2.0f, kGoldBrass, 10.0f);
  Glow(r, 0, -30, 12.0f, kGland, 0.2f + 0.2f * glow);
}

// ---- 114: the beam gun (muzzle up, 38 px ahead) ------------------------------------------------

void BuildBeamGun(Relief* r, int f, int frames) {
  const float flare = 0.5f + 0.5f * std::cos(Phase(f, frames));
  Dome(r, 0, 30, 22.0f, 30.0f, 18.0f, kOrgan, 0.0f, 3.0f);
  Bumps(r, kOrgan, 1.2f, 3.0f, 810);
  Limb(r, 0, 20, 13.0f, 0, -32, 9.0f, 14.0f, kGoldBrass, 6.0f);
  for (int i = 0; i < 3; ++i) Fold(r, -13, 8.0f - 14.0f * i, 13, 8.0f - 14.0f * i, 2.0f, 2.4f, kBrass, 18.0f);
  for (float s : {-1.0f, 1.0f}) Fang(r, s * 8, -30, s * 12, -50, s * 2.0f, 4.0f, kGoldBrass, 8.0f);
  Dome(r, 0, -36, 6.0f, 4.0f, 2.0f, kVoid, 20.0f);
  Glow(r, 0, -36, 10.0f, kGland, 0.3f + 0.6f * flare);
  Gland(r, 0, 34, 8.0f, 0.5f + 0.4f * flare, 16.0f);
}

// ---- 113: the rear body's head (jaws up, the muzzle 32 px ahead) --------------------------------

void BuildHead(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float jaw = 0.5f + 0.5f * std::cos(ph);
  for (float s : {-1.0f, 1.0f})
    Fang(r, s * 22, -16, s * (8 + 8 * jaw), -54, -s * 12.0f, 9.0f, kGoldBrass, 4.0f);
  Dome(r, 0, 6, 38.0f, 40.0f, 24.0f, kOrgan, 0.0f, 4.0f);
  Bumps(r, kOrgan, 1.4f, 4.0f, 820);
  for (int i = 0; i < 4; ++i) {
    const float y = -14.0f + 14.0f * static_cast<float>(i);
    Dome(r, 0, y, 7.0f + 2.0f * i, 8.0f, 6.0f, kGoldBrass, 22.0f, 1.0f);
  }
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 24, -4, 13.0f, 12.0f, 6.0f, kVoid, 18.0f, 1.0f);
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * 2.4f, d = 2.0f + 4.5f * std::sqrt(static_cast<float>(i));
      Dome(r, s * 24 + std::cos(a) * d, -4 + std::sin(a) * d, 4.5f, 4.5f, 3.0f, kVoid, 22.0f, 0.5f);
      Glow(r, s * 24 + std::cos(a) * d - 1, -5 + std::sin(a) * d, 3.5f, kGland, 0.25f);
    }
    Fold(r, s * 12, 30, s * 36, 20, 3.0f, 3.0f, kGoldBrass, 20.0f);
  }
  Maw(r, 0, -24, 10.0f, 8.0f, 0.4f + 0.5f * jaw, 0.5f + 0.6f * jaw, 16.0f);
}

// ---- 110: a tail segment (toward the body up; side vents either way) -------------------------

void BuildTail(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float swell = std::sin(ph);
  Dome(r, 0, 0, 30.0f + 1.5f * swell, 24.0f, 18.0f, kOrgan, 0.0f, 3.0f);
  Bumps(r, kOrgan, 1.2f, 3.0f, 830);
  Fold(r, -26, -12, 26, -12, -4.0f, 5.0f, kMembrane, 8.0f);
  Veins(r, 0, 0, 28, 20, 3, 1.4f, 14.0f, 831);
  Fold(r, -28, 8, 28, 8, 5.0f, 3.4f, kGoldBrass, 16.0f);
  GoldRivets(r, {-16, 12, 0, 14, 16, 12}, 2.2f, 20.0f);
  for (float s : {-1.0f, 1.0f}) {
    Limb(r, s * 24, 4, 5.0f, s * 33, 10, 4.5f, 5.0f, kGoldBrass, 8.0f);
    Dome(r, s * 34, 11, 3.0f, 3.0f, 1.5f, kVoid, 13.0f);
    Glow(r, s * 34, 11, 6.0f, kGland, 0.25f + 0.25f * swell);
  }
}

// ---- 112: a rear gun (muzzle down, 32 px behind) --------------------------------------------

void BuildRearGun(Relief* r, int f, int frames) {
  const float flare = 0.5f + 0.5f * std::cos(Phase(f, frames));
  Dome(r, 0, -10, 28.0f, 26.0f, 18.0f, kOrgan, 0.0f, 3.0f);
  Bumps(r, kOrgan, 1.2f, 3.0f, 840);
  Dome(r, -6, -18, 14.0f, 10.0f, 6.0f, kMembrane, 14.0f, 2.0f);
  for (int k = -2; k <= 2; ++k) {
    const float a = kPi * 0.5f + static_cast<float>(k) * 0.35f;
    Limb(r, std::cos(a) * 6.0f, 6, 5.0f, std::cos(a) * 26.0f, 6 + std::sin(a) * 24.0f, 4.0f, 5.0f, kGoldBrass, 10.0f);
    Dome(r, std::cos(a) * 27.0f, 6 + std::sin(a) * 25.0f, 2.6f, 2.6f, 1.2f, kVoid, 15.0f);
  }
  Glow(r, 0, 28, 14.0f, kGland, 0.2f + 0.5f * flare);
  Fold(r, -24, -2, 24, -2, 4.0f, 3.0f, kGoldBrass, 16.0f);
}

// ---- 115: a flier (head up; frames 0 and 1 beat the wings) ------------------------------------

void BuildFlier(Relief* r, int f, int) {
  const bool up = f % 2 == 0;
  for (float s : {-1.0f, 1.0f}) {
    const float tx = s * (up ? 40.0f : 34.0f), ty = up ? -24.0f : 14.0f;
    Plate(r, {s * 6, -12, tx, ty - 6, tx + s * 2, ty + 8, s * 8, 6}, 3.0f, 3.0f, kMembrane, 2.0f);
    Fold(r, s * 6, -8, tx, ty - 2, 0.0f, 1.6f, kGoldBrass, 5.0f);
  }
  Dome(r, 0, 10, 10.0f, 20.0f, 10.0f, kOrgan, 0.0f, 2.0f);
  for (int i = 0; i < 3; ++i) Fold(r, -9, 6.0f + 8.0f * i, 9, 6.0f + 8.0f * i, 1.0f, 1.4f, kGoldBrass, 9.0f);
  Dome(r, 0, -14, 9.0f, 8.0f, 8.0f, kOrgan, 0.0f, 1.0f);
  for (float s : {-1.0f, 1.0f}) Dome(r, s * 5, -17, 3.5f, 3.5f, 2.5f, kVein, 8.0f);
  Glow(r, 0, -16, 8.0f, kGland, 0.35f);
  Fang(r, 0, 26, 0, 36, 0.0f, 3.0f, kGoldBrass, 2.0f);
}

bool GenerateDagockaiParts(const GenContext& ctx) {
  const SheetLayout& layout = kDagockaiPartsSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  PaintCitadelPart(&sheet, layout, 109, BuildLeg, 0.2f, 0.0f, 1800);
  PaintCitadelPart(&sheet, layout, 116, BuildFeeler, 0.2f, 0.0f, 1801);
  PaintCitadelPart(&sheet, layout, 111, BuildSpine, 0.2f, 0.0f, 1802);
  PaintCitadelPart(&sheet, layout, 114, BuildBeamGun, 0.2f, 0.0f, 1803);
  PaintCitadelPart(&sheet, layout, 113, BuildHead, 0.2f, 0.0f, 1804);
  PaintCitadelPart(&sheet, layout, 110, BuildTail, 0.2f, 0.0f, 1805);
  PaintCitadelPart(&sheet, layout, 112, BuildRearGun, 0.2f, 0.0f, 1806);
  PaintCitadelPart(&sheet, layout, 115, BuildFlier, 0.2f, 0.0f, 1807);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

K2_GENERATOR("art_stage1_boss_herakregaaru_parts", GenerateHerakregaaruParts);
K2_GENERATOR("art_stage1_boss_dagockai_parts", GenerateDagockaiParts);
