// The creatures and fittings of the citadel's gate (teki_stage_01_001.bmp): the risers that
// climb out of the depth with their beating wings, the brass eye-mount that turns to aim,
// the gantry arm and the breathing drape of veins.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/stage1_enemy_motif.h"

namespace art::stage1 {

// ---- The risers 210, 212 and their wings 211 ----------------------------------------------

void PaintRiser(PixelImage* sheet, CellRect c, int f) {
  // A bell of membrane-blistered organ in gold brass hoops, a brass cannon for a snout whose
  // muzzle lies 48 px ahead of the middle (where its fans start) and membrane fins at its
  // tail. The game turns it toward the ship, so it is painted facing up; its wings hang on
  // the brass shoulders a little ahead of the middle. The bell breathes and the glands
  // along it light in turn.
  const float cx = 64.0f, cy = 64.0f;
  const float breath = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  // Tail fins and trailing tendrils.
  for (float s : {-1.0f, 1.0f}) {
    const float sway = 2.5f * std::sin(Phase(f) + s);
    Plate(&r, {cx + s * 10, 96, cx + s * 30, 104, cx + s * (27 + sway), 122, cx + s * 8, 112}, 3.0f, 2.0f,
          kMembrane, 1.0f);
    Streak(&r, cx + s * 12, 100, cx + s * (24 + sway), 117, 0.9f, kVein, 0.6f);
    Limb(&r, cx + s * 10, 97, 1.5f, cx + s * 30, 104, 1.3f, 2.0f, kGoldBrass, 3.0f);
    Vessel(&r, cx + s * 4, 104, 2.4f, cx + s * (6 + sway), 125, 1.0f, 3.0f, 1.0f);
  }
  // The bell: an organ hull blistered with membrane between brass hoops.
  Dome(&r, cx, cy + 6, 33.0f + 2.0f * breath, 42.0f + 1.0f * breath, 14.0f, kOrgan, 0.0f, 3.0f);
  Bumps(&r, kOrgan, 1.3f, 2.2f, 2102);
  for (int i = 0; i < 4; ++i) {
    const float y = 56.0f + 13.0f * static_cast<float>(i);
    const float reach = 27.0f - std::fabs(static_cast<float>(i) - 1.2f) * 3.5f;
    const float swell = Wave(f, 1.0f, static_cast<float>(i) * 0.9f);
    for (float s : {-1.0f, 1.0f})
      Sac(&r, cx + s * reach * 0.55f, y, reach * 0.42f + 1.2f * swell, 5.5f + swell, 4.5f + swell, 9.0f,
          2104 + static_cast<uint32_t>(i) * 2 + (s > 0 ? 1 : 0), 1.5f);
  }
  for (int i = 0; i < 4; ++i) {
    const float y = 56.0f + 13.0f * static_cast<float>(i);
    const float reach = 32.0f - std::fabs(static_cast<float>(i) - 1.0f) * 3.2f + 1.5f * breath;
    Hoop(&r, cx - reach, y + 6, cx, y - 3, cx + reach, y + 6, 1.9f, 2.5f, 13.0f);
  }
  Limb(&r, cx, 40, 3.0f, cx, 104, 2.0f, 3.0f, kGoldBrass, 16.0f);
  for (int i = 0; i < 3; ++i)
    Gland(&r, cx, 62.0f + 14.0f * static_cast<float>(i), 3.0f, Wave(f, 1.0f, static_cast<float>(i) * 1.3f), 18.0f);
  // The shoulders where the wings join.
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, cx + s * 30, 50, 8.0f, 9.0f, 8.0f, kGoldBrass, 4.0f);
    BrassRing(&r, cx + s * 30, 50, 5.0f, 5.5f, 1.2f, 1.5f, 11.0f, 4);
    Gland(&r, cx + s * 30, 50, 2.4f, Wave(f, 2.0f, s), 12.0f);
  }
  // The snout: a brass cannon out of a membrane head, two eyes either side of it.
  Sac(&r, cx, 36, 19.0f, 15.0f, 10.0f, 8.0f, 2103);
  Hoop(&r, cx - 17, 44, cx, 50, cx + 17, 44, 1.6f, 2.0f, 15.0f);
  Barrel(&r, cx, 34, cx, 14, 4.5f, 14.0f, 0.2f + 0.6f * Wave(f, 1.0f, 2.0f));
  for (float s : {-1.0f, 1.0f}) Eye(&r, cx + s * 12, 36, 4.2f, 0.6f + 0.4f * Wave(f, 2.0f, s), 16.0f, 0.3f * s);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintRiserWing(PixelImage* sheet, CellRect c, int f) {
  // The left wing, a bat's wing of membrane on vein fingers from a brass knuckle. The game
  // hangs it 69 px to the left of the body's middle and 19 px ahead of it, so the knuckle
  // sits on the body's shoulder at (103, 69) of this cell and the wing reaches out from
  // there to the cell's left edge. The wing beats on two frames, spread (even frames) and raised toward the
  // viewer (odd frames), so it is foreshortened; the other frames vary the two poses so a
  // slower beat ripples.
  static const float kSpan[8] = {1.0f, 0.67f, 0.93f, 0.72f, 0.97f, 0.65f, 0.9f, 0.7f};
  const float span = kSpan[f % 8];
  const float lift = 1.0f - span;  // raised: the tips come forward, nearer the viewer
  const float ripple = 1.5f * std::sin(Phase(f) * 1.5f);
  const float rootX = 103.0f, rootY = 69.0f;
  Relief r = NewRelief(c.w, c.h);
  // Fingers: from the knuckle out to the left, fanned from ahead to behind.
  const float angles[4] = {-0.55f, -0.15f, 0.22f, 0.6f};
  const float lens[4] = {92.0f, 95.0f, 84.0f, 66.0f};
  float tipX[4], tipY[4];
  for (int i = 0; i < 4; ++i) {
    const float a = kPi + angles[i] * (0.8f + 0.2f * span) - lift * 0.5f;
    tipX[i] = rootX + lens[i] * span * std::cos(a);
    tipY[i] = rootY + lens[i] * (0.75f + 0.25f * span) * std::sin(a) + (i == 0 ? 0.0f : ripple);
    tipX[i] = std::max(tipX[i], 7.0f);
  }
  // The membrane between the fingers, scalloped between the tips.
  // From the knuckle's lower side round the tips (first the one behind, lowest) back to its
  // upper side, so the outline never crosses itself.
  std::vector<float> poly = {rootX - 2, rootY + 12};
  for (int i = 0; i < 4; ++i) {
    poly.push_back(tipX[i]);
    poly.push_back(tipY[i]);
    if (i < 3) {
      // The scallop: the trailing edge sags toward the knuckle between two tips.
      poly.push_back(Lerp(tipX[i], tipX[i + 1], 0.5f) + (rootX - Lerp(tipX[i], tipX[i + 1], 0.5f)) * 0.14f);
      poly.push_back(Lerp(tipY[i], tipY[i + 1], 0.5f) + (rootY - Lerp(tipY[i], tipY[i + 1], 0.5f)) * 0.14f);
    }
  }
  poly.push_back(rootX);
  poly.push_back(rootY - 10);
  Plate(&r, poly, 3.0f + 2.0f * lift, 5.0f, kMembrane, 1.0f);
  for (int i = 0; i < 3; ++i)
    VeinWeb(&r, Lerp(rootX, tipX[i], 0.35f), Lerp(rootY, tipY[i], 0.35f) + 4.0f,
            std::atan2(tipY[i + 1] - rootY, tipX[i + 1] - rootX) - 0.15f, 42.0f * span, 1.1f, 2,
            2111 + static_cast<uint32_t>(i));
  for (int i = 0; i < 4; ++i) {
    Limb(&r, rootX, rootY, 2.6f - 0.3f * i, tipX[i], tipY[i], 0.8f, 3.0f, kVein, 4.0f + 2.0f * lift, 1.0f);
    Dome(&r, Lerp(rootX, tipX[i], 0.5f), Lerp(rootY, tipY[i], 0.5f), 2.0f, 2.0f, 2.5f, kGoldBrass, 5.0f + 2.0f * lift);
    Limb(&r, tipX[i], tipY[i], 1.2f, tipX[i] - 4.0f, tipY[i] - 2.0f + static_cast<float>(i), 0.4f, 2.0f, kGoldBrass,
         4.0f);
  }
  // The knuckle that meets the shoulder.
  Dome(&r, rootX, rootY, 8.0f, 9.0f, 7.0f, kGoldBrass, 4.0f);
  Gland(&r, rootX, rootY, 3.2f, 0.3f + 0.7f * lift, 10.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The props of the gate: the eye-mount 2054, the gantry arm 2055, the drape 2056 -------

void PaintEyeMount(PixelImage* sheet, CellRect c, int f) {
  // A great eye in a gimbal of gold brass: a studded outer ring on four struts, an inner
  // ring, the lidded ball with its pupil a gun's bore. Over its four frames the iris
  // tightens and the glands on the struts pulse, as it takes aim.
  const float cx = 128.0f, cy = 128.0f;
  const float aim = static_cast<float>(f) / 3.0f;  // 0 at rest .. 1 fully drawn in
  Relief r = NewRelief(c.w, c.h);
  // Veins spreading behind the mount, clutching at it.
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6) + 0.3f;
    Vessel(&r, cx + 70 * std::cos(a), cy + 70 * std::sin(a), 6.0f, cx + 122 * std::cos(a + 0.15f),
           cy + 122 * std::sin(a + 0.15f), 2.0f, 5.0f, 0.0f);
  }
  // Four brass struts to the outer ring, each with a gland.
  for (int i = 0; i < 4; ++i) {
    const float a = Phase(i, 4) + kPi / 4.0f;
    Limb(&r, cx + 60 * std::cos(a), cy + 60 * std::sin(a), 9.0f, cx + 112 * std::cos(a), cy + 112 * std::sin(a),
         6.0f, 8.0f, kGoldBrass, 2.0f);
    Limb(&r, cx + 70 * std::cos(a), cy + 70 * std::sin(a), 2.0f, cx + 104 * std::cos(a), cy + 104 * std::sin(a),
         2.0f, 1.5f, kVein, 9.5f);
    Dome(&r, cx + 113 * std::cos(a), cy + 113 * std::sin(a), 9.0f, 9.0f, 7.0f, kGoldBrass, 3.0f);
    Gland(&r, cx + 113 * std::cos(a), cy + 113 * std::sin(a), 4.5f, Wave(f, 1.0f, static_cast<float>(i), 4), 9.0f);
  }
  // The outer ring and its membrane.
  Sac(&r, cx, cy, 84.0f, 84.0f, 10.0f, 4.0f, 3001, 2.0f);
  BrassRing(&r, cx, cy, 80.0f, 80.0f, 6.0f, 7.0f, 10.0f, 16);
  // The inner gimbal: a second ring tilted across the first.
  BrassRing(&r, cx, cy, 60.0f, 54.0f, 4.5f, 6.0f, 14.0f, 8);
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, cx + s * 61, cy, 8.0f, 10.0f, 7.0f, kGoldBrass, 16.0f);
    Dome(&r, cx + s * 61, cy, 3.5f, 3.5f, 1.5f, kVoid, 22.0f);
  }
  // The ball, its lids drawing back as it takes aim.
  Dome(&r, cx, cy, 50.0f, 46.0f, 6.0f, kVoid, 14.0f);
  Dome(&r, cx, cy, 46.0f, 42.0f, 24.0f, kMembrane, 14.0f);
  VeinWeb(&r, cx - 40, cy - 10, 0.2f, 30.0f, 1.4f, 2, 3002);
  VeinWeb(&r, cx + 40, cy + 12, kPi + 0.2f, 30.0f, 1.4f, 2, 3003);
  VeinWeb(&r, cx + 10, cy + 40, -kPi / 2.0f - 0.3f, 22.0f, 1.2f, 1, 3004);
  const float iris = 24.0f - 4.0f * aim;
  Tint(&r, cx, cy, iris, iris, kOrgan);
  for (int i = 0; i < 16; ++i) {
    const float a = Phase(i, 16) + 0.1f * aim;
    Streak(&r, cx + iris * 0.45f * std::cos(a), cy + iris * 0.45f * std::sin(a), cx + iris * 0.95f * std::cos(a),
           cy + iris * 0.95f * std::sin(a), 1.2f, kGoldBrass, 0.4f);
  }
  Glow(&r, cx, cy, iris * 1.25f, kGland, 0.7f + 0.8f * aim);
  // The pupil: a brass-rimmed bore.
  BrassRing(&r, cx, cy, 10.0f - 2.0f * aim, 10.0f - 2.0f * aim, 2.4f, 3.0f, 37.0f);
  Dome(&r, cx, cy, 8.5f - 2.0f * aim, 8.5f - 2.0f * aim, 1.0f, kVoid, 38.0f);
  Glow(&r, cx - 12, cy - 14, 9.0f, kPupilGlow, 0.6f);
  for (float s : {-1.0f, 1.0f}) {
    const float open = 0.82f + 0.18f * aim;
    std::vector<float> p = BezierPoints(cx - 52, cy, cx - 30, cy + s * 50 * open, cx + 30, cy + s * 50 * open, cx + 52, cy, 10);
    for (size_t k = 0; k + 3 < p.size(); k += 2)
      Limb(&r, p[k], p[k + 1], 6.5f, p[k + 2], p[k + 3], 6.5f, 8.0f, kOrgan, 30.0f);
  }
  Bumps(&r, kOrgan, 1.0f, 3.0f, 3005);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintGantryArm(PixelImage* sheet, CellRect c, int) {
  // A gantry arm of gold brass lattice: the hinge drum at the left, a truss to a clamp at the
  // right that holds what it carries; membrane webbing stretched in the bays, veins along it.
  Relief r = NewRelief(c.w, c.h);
  const float cy = 64.0f;
  const float x0 = 44.0f, x1 = 214.0f;
  // Membrane in the bays.
  Plate(&r, {x0, cy - 22, x1, cy - 14, x1, cy + 14, x0, cy + 22}, 3.0f, 3.0f, kMembrane, 0.0f);
  VeinWeb(&r, x0 + 6, cy, 0.0f, 160.0f, 1.6f, 2, 3011);
  // The chords and the zigzag braces of the truss.
  for (float s : {-1.0f, 1.0f}) Limb(&r, x0, cy + s * 22, 4.0f, x1, cy + s * 14, 3.5f, 6.0f, kGoldBrass, 4.0f);
  const int bays = 7;
  for (int i = 0; i < bays; ++i) {
    const float a = x0 + (x1 - x0) * static_cast<float>(i) / bays;
    const float b = x0 + (x1 - x0) * static_cast<float>(i + 1) / bays;
    const float ha = 22.0f - 8.0f * (a - x0) / (x1 - x0), hb = 22.0f - 8.0f * (b - x0) / (x1 - x0);
    const float sa = i % 2 == 0 ? -1.0f : 1.0f;
    Limb(&r, a, cy + sa * ha, 2.2f, b, cy - sa * hb, 2.2f, 3.0f, kGoldBrass, 4.0f);
    Dome(&r, b, cy - sa * hb, 3.4f, 3.4f, 3.0f, kGoldBrass, 8.0f);
  }
  Vessel(&r, x0 + 10, cy + 3, 3.0f, x1 - 10, cy + 2, 2.2f, 3.5f, 5.0f);
  // The hinge drum with its organ bearing.
  Dome(&r, 30, cy, 28.0f, 28.0f, 10.0f, kGoldBrass, 2.0f);
  BrassRing(&r, 30, cy, 22.0f, 22.0f, 2.5f, 2.0f, 11.0f, 10);
  Dome(&r, 30, cy, 15.0f, 15.0f, 8.0f, kOrgan, 11.0f);
  Bumps(&r, kOrgan, 1.2f, 3.0f, 3012);
  Gland(&r, 30, cy, 6.0f, 0.7f, 17.0f);
  // The clamp: two brass jaws round a socket.
  Dome(&r, 226, cy, 20.0f, 22.0f, 9.0f, kGoldBrass, 3.0f);
  for (float s : {-1.0f, 1.0f})
    Limb(&r, 222, cy + s * 18, 5.0f, 250, cy + s * 10, 3.0f, 6.0f, kGoldBrass, 8.0f);
  Dome(&r, 228, cy, 10.0f, 10.0f, 3.0f, kVoid, 11.0f);
  Glow(&r, 228, cy, 10.0f, kGland, 0.6f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintVeinDrape(PixelImage* sheet, CellRect c, int f) {
  // A curtain of membrane hanging from a gold brass rail, its veins swelling and its folds
  // swaying as it breathes; glands along the veins light with each breath and its ragged
  // hem drifts.
  const float breath = Wave(f, 1.0f, 0.0f, 4);
  const float sway = std::sin(Phase(f, 4));
  Relief r = NewRelief(c.w, c.h);
  // The membrane: a polygon with a ragged hem.
  std::vector<float> poly = {8, 14, 120, 14};
  for (int i = 0; i <= 8; ++i) {
    const float x = 120.0f - 112.0f * static_cast<float>(i) / 8.0f;
    const float hem = 204.0f + 22.0f * std::sin(static_cast<float>(i) * 1.9f) + 8.0f * sway * std::sin(static_cast<float>(i) * 0.8f + 1.0f) +
                      (i % 2 == 0 ? 10.0f : -4.0f);
    poly.push_back(x + 3.0f * sway * (hem - 14.0f) / 220.0f);
    poly.push_back(hem);
  }
  // Wine-dark flesh shows through between the folds of membrane.
  Plate(&r, poly, 6.0f, 6.0f, kOrgan, 0.0f);
  Bumps(&r, kOrgan, 1.2f, 3.0f, 3020);
  // Folds: ridges of membrane running down, swaying, thinning toward the hem.
  for (int i = 0; i < 6; ++i) {
    const float x = 14.0f + 20.0f * static_cast<float>(i);
    const float dx = 5.0f * sway * (i % 2 == 0 ? 1.0f : -0.6f);
    Limb(&r, x, 20, 7.5f + 1.0f * breath, x + dx, 200, 5.0f + 1.5f * breath, 5.0f, kMembrane, 3.0f, 3.0f);
  }
  // Veins: three trunks winding down with branches, swelling with the breath.
  const float trunks[3] = {30.0f, 64.0f, 98.0f};
  for (int i = 0; i < 3; ++i) {
    const float x = trunks[i];
    const float w = 3.6f + 1.2f * breath;
    const float bend = i == 1 ? -1.0f : 1.0f;
    std::vector<float> p = BezierPoints(x, 18, x + bend * (14 + 6 * sway), 70, x - bend * (14 + 4 * sway), 150,
                                        x + 6 * sway, 214, 8);
    for (size_t k = 0; k + 3 < p.size(); k += 2) {
      const float t = static_cast<float>(k / 2) / 8.0f;
      Limb(&r, p[k], p[k + 1], w * (1.0f - 0.6f * t), p[k + 2], p[k + 3], w * (1.0f - 0.6f * (t + 0.125f)), 4.0f,
           kVein, 8.0f, 1.5f);
    }
    for (int b = 0; b < 3; ++b) {
      const size_t k = static_cast<size_t>(4 + 4 * b);
      const float side = (b + i) % 2 == 0 ? 1.0f : -1.0f;
      VeinWeb(&r, p[k], p[k + 1], kPi * 0.5f - side * 0.9f, 40.0f - 6.0f * b, 1.7f + 0.4f * breath, 3,
              3021 + static_cast<uint32_t>(3 * i + b));
    }
    for (int g = 0; g < 2; ++g) {
      const size_t k = static_cast<size_t>(g == 0 ? 6 : 12);
      Gland(&r, p[k], p[k + 1], 3.8f + 0.8f * breath, Wave(f, 1.0f, static_cast<float>(i + g), 4), 11.0f);
    }
  }
  // The rail with its brass rings.
  Limb(&r, 8, 12, 5.0f, 120, 12, 5.0f, 6.0f, kGoldBrass, 6.0f);
  for (int i = 0; i < 6; ++i) {
    const float x = 12.0f + 20.8f * static_cast<float>(i);
    BrassRing(&r, x, 17, 4.0f, 5.0f, 1.6f, 2.0f, 9.0f);
  }
  for (float x : {8.0f, 120.0f}) Dome(&r, x, 12, 5.0f, 6.0f, 5.0f, kGoldBrass, 8.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::stage1
