// The parts the citadel's carriers hold: the rising carrier's pods, joints, guns and stern,
// and the arm carrier's jointed arms and drives.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/stage1_enemy_motif.h"

namespace art::stage1 {

// ---- The rising carrier's pods 156 with joint 157 and gun 158, and its stern 159 ----------

void PaintMissilePod(PixelImage* sheet, CellRect c, int f) {
  // A membrane sac with three brass launch tubes; the seeds in them ripen one after another.
  const float cx = 32.0f;
  Relief r = NewRelief(c.w, c.h);
  Vessel(&r, cx - 5, 44, 4.0f, cx - 7, 58, 2.5f, 4.0f, 0.0f);
  Vessel(&r, cx + 5, 44, 4.0f, cx + 7, 58, 2.5f, 4.0f, 0.0f);
  Dome(&r, cx, 46, 12.0f + 1.2f * Wave(f), 9.0f, 7.0f, kOrgan, 0.0f, 1.5f);
  Sac(&r, cx, 36, 21.0f, 21.0f + 0.8f * Wave(f), 12.0f, 2.0f, 1561, 2.0f);
  for (int i = 0; i < 3; ++i) {
    const float x = cx + (static_cast<float>(i) - 1.0f) * 11.5f;
    const float top = i == 1 ? 9.0f : 13.0f;
    Limb(&r, x, 38, 4.6f, x, top + 2.0f, 4.4f, 5.0f, kGoldBrass, 10.0f);
    Limb(&r, x - 4.8f, top + 10.0f, 1.4f, x + 4.8f, top + 10.0f, 1.4f, 1.8f, kVein, 14.5f);
    Limb(&r, x, top + 3.0f, 5.6f, x, top + 1.0f, 5.6f, 2.0f, kGoldBrass, 13.0f);
    Dome(&r, x, top + 2.0f, 3.4f, 2.6f, 1.0f, kVoid, 16.0f);
    const float lit = Wave(f, 1.0f, -Phase(i, 3));
    Dome(&r, x, top + 2.0f, 2.2f + 0.4f * lit, 1.7f + 0.3f * lit, 1.2f, kMembrane, 16.5f);
    Glow(&r, x, top + 2.0f, 4.5f, kGland, 0.3f + 1.5f * lit * lit);
  }
  Hoop(&r, cx - 18, 33, cx, 27, cx + 18, 33, 1.8f, 2.0f, 14.0f);
  for (float s : {-1.0f, 0.0f, 1.0f}) Dome(&r, cx + s * 16, 31.0f - (s == 0.0f ? 3.0f : 0.0f), 1.8f, 1.8f, 1.5f, kGoldBrass, 15.5f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintPodJoint(PixelImage* sheet, CellRect c, int f) {
  // A heart of organ beating inside a studded gold brass ring, veins bracing it.
  const float beat = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  for (int i = 0; i < 4; ++i) {
    const float a = Phase(i, 4) + kPi / 4.0f;
    Vessel(&r, 24 + 12 * std::cos(a), 24 + 12 * std::sin(a), 2.6f, 24 + 21 * std::cos(a), 24 + 21 * std::sin(a),
           1.2f, 3.0f, 0.0f);
  }
  BrassRing(&r, 24, 24, 13.5f, 13.5f, 2.8f, 4.0f, 1.0f, 6);
  Dome(&r, 24, 24, 11.0f, 11.0f, 3.0f, kVoid, 1.0f);
  Dome(&r, 24, 24, 8.5f + 2.0f * beat, 8.5f + 2.0f * beat, 8.0f, kOrgan, 3.0f, 1.5f);
  Bumps(&r, kOrgan, 1.0f, 2.0f, 1571);
  VeinWeb(&r, 20, 20, 0.8f, 12.0f, 1.0f, 1, 1572);
  Glow(&r, 24, 24, 9.0f, kGland, 0.2f + 0.9f * beat);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintPodGun(PixelImage* sheet, CellRect c, int f) {
  // A small rotary gun: three brass barrels turning round an axis on a membrane mount.
  Relief r = NewRelief(c.w, c.h);
  Sac(&r, 24, 32, 15.0f, 13.0f, 8.0f, 0.0f, 1581, 1.5f);
  BrassRing(&r, 24, 32, 11.0f, 10.0f, 1.8f, 2.0f, 6.0f, 6);
  struct B {
    float x, depth;
  };
  std::vector<B> bs;
  const float turn = Phase(f) / 3.0f;
  for (int i = 0; i < 3; ++i) {
    const float a = turn + Phase(i, 3);
    bs.push_back({24.0f + 4.0f * std::sin(a), std::cos(a)});
  }
  std::sort(bs.begin(), bs.end(), [](const B& a, const B& b) { return a.depth < b.depth; });
  for (const B& b : bs) {
    const float lift = 8.0f + 2.5f * (b.depth + 1.0f);
    Limb(&r, b.x, 30, 2.1f, b.x, 5, 1.9f, 2.2f, kGoldBrass, lift);
    Dome(&r, b.x, 5.5f, 1.2f, 1.2f, 0.6f, kVoid, lift + 1.8f);
  }
  Limb(&r, 17, 12, 1.2f, 31, 12, 1.2f, 1.5f, kVein, 14.0f);
  Dome(&r, 24, 33, 5.0f, 4.5f, 3.0f, kGoldBrass, 12.0f);
  Gland(&r, 24, 33, 2.2f, Wave(f, 2.0f), 14.0f);
  Glow(&r, 24, 6, 4.0f, kGland, 0.4f * Wave(f, 2.0f));
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintCarrierStern(PixelImage* sheet, CellRect c, int f) {
  // Membrane flukes on vein ribs round a brass drive; the bile flame flickers.
  const float cx = 32.0f;
  Flame(sheet, c, cx, 56.0f, 12.0f + 6.0f * Wave(f, 3.0f), 7.0f);
  Relief r = NewRelief(c.w, c.h);
  const float flex = 1.5f * std::sin(Phase(f));
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {cx + s * 8, 14, cx + s * (27 + flex), 40, cx + s * (25 + flex), 58, cx + s * 10, 46}, 4.0f, 3.0f,
          kMembrane, 1.0f);
    for (float k : {0.0f, 1.0f})
      Streak(&r, cx + s * 10, 22 + 8 * k, cx + s * (24 + flex), 42 + 11 * k, 1.0f, kVein, 0.8f);
  }
  Dome(&r, cx, 27, 9.0f, 15.0f, 8.0f, kOrgan, 2.0f, 2.0f);
  Bumps(&r, kOrgan, 0.8f, 2.0f, 1591);
  Hoop(&r, cx - 9, 24, cx, 20, cx + 9, 24, 1.4f, 1.5f, 9.0f);
  Dome(&r, cx, 42, 12.0f, 13.0f, 9.0f, kGoldBrass, 4.0f);
  Limb(&r, cx, 50, 7.5f, cx, 55, 9.0f, 6.0f, kGoldBrass, 6.0f);
  Limb(&r, cx - 9, 50, 1.3f, cx + 9, 50, 1.3f, 1.5f, kVein, 12.0f);
  Dome(&r, cx, 57, 6.5f, 2.6f, 1.0f, kVoid, 10.0f);
  Glow(&r, cx, 56, 8.0f, kGland, 0.9f + 0.6f * Wave(f, 3.0f));
  for (float s : {-1.0f, 1.0f}) Gland(&r, cx + s * 7, 40, 2.2f, Wave(f, 1.0f, s), 12.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The arm carrier's arm segments 178 and stern 179 -------------------------------------

namespace {

// One segment of a jointed arm, facing up: the joint at the bottom, an organ limb in brass
// bands, membrane swelling along it, and its gun with the muzzle `muzzle` px ahead of the
// cell's middle. `hand` adds the claws of the last segment.
void PaintArmSegment(PixelImage* sheet, CellRect c, int f, float muzzle, float thick, bool hand,
                     uint32_t seed) {
  const float cx = 32.0f, mid = static_cast<float>(c.h) / 2.0f;
  // The muzzle lies where the bullets start, but never so close to the edge that the cell
  // would cut the barrel.
  const float top = std::max(mid - muzzle, 6.0f);
  const float joint = static_cast<float>(c.h) - 16.0f;
  const float flex = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  Dome(&r, cx, joint, 13.0f, 11.0f, 8.0f, kGoldBrass, 0.0f);
  Dome(&r, cx, joint, 8.0f, 8.0f, 6.0f, kOrgan, 6.0f);
  Gland(&r, cx, joint, 4.0f, flex, 8.0f);
  if (hand)
    for (float s : {-1.0f, 1.0f}) {
      // Brass claws on hinges.
      Limb(&r, cx + s * 10, top + 44, 2.8f, cx + s * 20, top + 18, 1.8f, 4.0f, kGoldBrass, 2.0f);
      Limb(&r, cx + s * 20, top + 18, 1.8f, cx + s * 13, top + 4, 0.6f, 3.0f, kGoldBrass, 2.0f);
      Dome(&r, cx + s * 20, top + 18, 2.6f, 2.6f, 2.0f, kVein, 3.0f);
    }
  // The limb: a membrane sleeve over a dark organ core that bulges as it flexes.
  const float belly = (joint + top + 40.0f) * 0.5f;
  const float len = joint - 4.0f - (top + 40.0f);
  Sac(&r, cx, belly, thick * 0.55f + 1.5f * flex, len * 0.55f, 7.0f, 2.0f, seed, 2.0f);
  for (float s : {-1.0f, 1.0f})
    Vessel(&r, cx + s * thick * 0.3f, joint - 8, 2.2f, cx + s * thick * 0.25f, top + 44, 1.8f, 3.0f, 7.0f);
  for (float t : {0.2f, 0.5f, 0.8f}) {
    const float y = joint - 4 + (top + 40 - joint + 4) * t;
    const float w = thick * 0.55f + 1.5f * flex;
    Hoop(&r, cx - w, y + 2, cx, y - 2, cx + w, y + 2, 1.6f, 2.0f, 7.5f);
  }
  // The gun housing, strapped on with brass bands.
  Plate(&r, {cx - 9, top + 24, cx + 9, top + 24, cx + 13, top + 34, cx + 12, top + 54, cx - 12, top + 54, cx - 13, top + 34},
        6.0f, 3.0f, kOrgan, 8.0f);
  Bumps(&r, kOrgan, 0.8f, 2.0f, seed + 1);
  Limb(&r, cx - 13, top + 44, 2.0f, cx + 13, top + 44, 2.0f, 2.0f, kGoldBrass, 14.0f);
  Limb(&r, cx - 12, top + 30, 1.6f, cx + 12, top + 30, 1.6f, 2.0f, kGoldBrass, 14.0f);
  for (float s : {-1.0f, 1.0f}) Gland(&r, cx + s * 7, top + 50, 2.0f, Wave(f, 1.0f, s), 13.0f);
  Barrel(&r, cx, top + 34, cx, top + 2, 4.0f, 12.0f, 0.15f + 0.5f * Wave(f, 1.0f, 1.0f));
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace

void PaintArmRoot(PixelImage* sheet, CellRect c, int f) { PaintArmSegment(sheet, c, f, 81.0f, 22.0f, false, 1781); }
void PaintArmMiddle(PixelImage* sheet, CellRect c, int f) { PaintArmSegment(sheet, c, f, 62.0f, 19.0f, false, 1782); }
void PaintArmHand(PixelImage* sheet, CellRect c, int f) { PaintArmSegment(sheet, c, f, 68.0f, 16.0f, true, 1783); }

void PaintArmStern(PixelImage* sheet, CellRect c, int f) {
  // The drives behind the arm carrier: three brass nozzles banded in indigo, each flaring
  // down with bile fire, held in a mass of organ between two membrane fins; a brass strut
  // runs forward to the carrier.
  const float cx = 64.0f;
  const float xs[3] = {cx - 24.0f, cx, cx + 24.0f};
  for (int i = 0; i < 3; ++i)
    Flame(sheet, c, xs[i], 73.0f, 13.0f + 6.0f * Wave(f, 2.0f, static_cast<float>(i) * 2.1f), i == 1 ? 7.0f : 6.0f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {cx + s * 30, 14, cx + s * 50, 20, cx + s * 61, 44, cx + s * 58, 80, cx + s * 44, 68, cx + s * 34, 50},
          5.0f, 3.0f, kMembrane, 1.0f);
    for (float k : {0.0f, 1.0f, 2.0f})
      Streak(&r, cx + s * (34 + 2 * k), 22 + 6 * k, cx + s * (52 + 3 * k), 62 + 4 * k, 1.0f, kVein, 0.8f);
    Limb(&r, cx + s * 31, 15, 1.6f, cx + s * 60, 46, 1.4f, 2.0f, kGoldBrass, 5.0f);
  }
  Dome(&r, cx, 44, 40.0f + 1.5f * Wave(f), 28.0f, 10.0f, kOrgan, 0.0f, 2.0f);
  Bumps(&r, kOrgan, 1.2f, 2.5f, 1792);
  VeinWeb(&r, cx - 36, 40, 0.1f, 30.0f, 1.2f, 2, 1793);
  VeinWeb(&r, cx + 36, 40, kPi - 0.1f, 30.0f, 1.2f, 2, 1794);
  Limb(&r, cx, 6, 3.5f, cx, 30, 3.0f, 6.0f, kGoldBrass, 8.0f);
  Dome(&r, cx, 8, 4.5f, 4.5f, 3.0f, kGoldBrass, 12.0f);
  for (int i = 0; i < 3; ++i) {
    const float x = xs[i];
    const float top = i == 1 ? 24.0f : 30.0f;
    Limb(&r, x, top, 8.5f, x, 60, 9.5f, 9.0f, kGoldBrass, 6.0f);
    for (float y : {top + 7.0f, 50.0f}) Limb(&r, x - 9.5f, y, 1.8f, x + 9.5f, y, 1.8f, 2.5f, kVein, 13.0f);
    Limb(&r, x, 64, 7.5f, x, 70, 9.5f, 6.0f, kGoldBrass, 8.0f);
    Dome(&r, x, 72, 6.5f, 2.6f, 1.0f, kVoid, 13.0f);
    Glow(&r, x, 71, 9.0f, kGland, 0.8f + 0.6f * Wave(f, 2.0f, static_cast<float>(i) * 2.1f));
    Gland(&r, x, top + 1.0f, 2.6f, Wave(f, 1.0f, static_cast<float>(i)), 14.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::stage1
