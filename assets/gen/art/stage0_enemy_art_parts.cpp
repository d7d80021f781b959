// The parts stage 0's enemies carry: the star's arms and guns, the carriers' pods, arms and
// sterns, the snake's tail, the crawler's hatches and tentacles, and the bone tower.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/stage0_enemy_motif.h"

namespace art::stage0 {

// ---- The star's arms 151, segments 152 and tip guns 153 -----------------------------------

void PaintStarArm(PixelImage* sheet, CellRect c, int f) {
  // A ball joint in a gunmetal collar, bound by bands of sinew that tighten in turn; its
  // socket faces outward (up), where the segments slide out.
  // Designed on 96 pixels, painted at the cell's size.
  const float cx = 48.0f, cy = 52.0f;
  Relief r = NewRelief(c.w, c.h);
  r.unit = static_cast<float>(c.w) / 96.0f;
  Dome(&r, cx, cy, 34.0f, 30.0f, 10.0f, kGunmetal, 0.0f, 2.0f);
  for (int i = 0; i < 10; ++i) {
    const float a = Phase(i, 10);
    Rivet(&r, cx + 30.0f * std::cos(a), cy + 26.0f * std::sin(a), 2.2f, 5.0f);
  }
  Dome(&r, cx, cy, 24.0f, 24.0f, 16.0f, kBone, 4.0f, 2.0f);
  Bumps(&r, kBone, 0.9f, 3.0f, 1511);
  // Tendons from the collar over the ball to the socket, pulling in turn.
  const float roots[4] = {2.2f, 2.75f, 0.95f, 0.39f};
  for (int i = 0; i < 4; ++i) {
    const float a = roots[i];
    const float side = std::cos(a) < 0.0f ? -1.0f : 1.0f;
    const float tight = Wave(f, 1.0f, Phase(i, 4));
    const float x0 = cx + 27.0f * std::cos(a), y0 = cy + 24.0f * std::sin(a);
    const float x3 = cx + side * 7.0f, y3 = 26.0f;
    std::vector<float> p = BezierPoints(x0, y0, x0 + side * 6.0f, y0 - 16.0f, x3 + side * 14.0f, y3 + 4.0f, x3, y3, 5);
    for (size_t k = 0; k + 3 < p.size(); k += 2) {
      const float t = static_cast<float>(k / 2) / 5.0f;
      const float rad = (3.2f + 1.6f * tight) * (1.0f - 0.35f * t);
      Sinew(&r, p[k], p[k + 1], rad, p[k + 2], p[k + 3], rad * 0.93f, 4.0f, 14.0f, 1.0f);
    }
  }
  Dome(&r, cx, 18, 14.0f, 9.0f, 7.0f, kBrass, 14.0f);
  Dome(&r, cx, 17, 9.0f, 5.5f, 2.0f, kVoid, 19.0f);
  Glow(&r, cx, 17, 8.0f, kMarrow, 0.4f + 0.9f * Wave(f));
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintStarSegment(PixelImage* sheet, CellRect c, int f) {
  // A telescoping sleeve: a gunmetal tube in bone rings; light runs along its slit.
  Relief r = NewRelief(c.w, c.h);
  Limb(&r, 32, 16, 11.0f, 32, 48, 12.0f, 9.0f, kGunmetal, 0.0f);
  for (float y : {14.0f, 32.0f, 50.0f}) {
    Dome(&r, 32, y, 16.0f, 6.0f, 6.0f, kBone, 6.0f, 1.0f);
    Groove(&r, 18, y, 46, y, 0.8f, 1.2f);
  }
  Bumps(&r, kBone, 0.7f, 2.5f, 1521);
  for (float s : {-1.0f, 1.0f}) Sinew(&r, 32 + s * 12, 18, 2.5f, 32 + s * 12, 46, 2.5f, 3.0f, 8.0f);
  Limb(&r, 32, 8, 2.0f, 32, 56, 2.0f, 1.0f, kVoid, 11.0f);
  const float head = 8.0f + 48.0f * static_cast<float>(f) / 8.0f;
  Glow(&r, 32, head, 10.0f, kMarrow, 1.4f);
  Glow(&r, 32, 32, 24.0f, kMarrow, 0.25f);
  Dome(&r, 32, 7, 9.0f, 3.5f, 4.0f, kBrass, 8.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintStarTipGun(PixelImage* sheet, CellRect c, int f) {
  // A crown of eight ports around an eye; the lit port walks round, as the gun turns.
  const float cx = 32.0f, cy = 32.0f;
  Relief r = NewRelief(c.w, c.h);
  for (int i = 0; i < 4; ++i) {
    const float a = Phase(i, 4) + kPi / 4.0f;
    Bone(&r, cx + 16 * std::cos(a), cy + 16 * std::sin(a), 3.0f, cx + 27 * std::cos(a + 0.3f),
         cy + 27 * std::sin(a + 0.3f), 1.2f, 3.0f, 2.0f, kIvory);
  }
  Dome(&r, cx, cy, 21.0f, 21.0f, 10.0f, kGunmetal, 2.0f, 1.5f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8) - kPi / 2.0f;
    const float px = cx + 16.0f * std::cos(a), py = cy + 16.0f * std::sin(a);
    Dome(&r, px, py, 3.6f, 3.6f, 2.5f, kBrass, 9.0f);
    Dome(&r, px, py, 1.8f, 1.8f, 0.8f, kVoid, 11.0f);
    const float lit = (i == f) ? 1.0f : ((i + 1) % 8 == f ? 0.45f : 0.0f);
    if (lit > 0.0f) Glow(&r, px, py, 5.0f, kLamp, 1.5f * lit);
  }
  Eye(&r, cx, cy, 7.0f, 0.7f + 0.3f * Wave(f, 2.0f), 12.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The rising carrier's pods 156 with joint 157 and gun 158, and its stern 159 ----------

void PaintMissilePod(PixelImage* sheet, CellRect c, int f) {
  // A bone pod with three brass launch tubes; the warheads in them glow one after another.
  const float cx = 32.0f;
  Relief r = NewRelief(c.w, c.h);
  Sinew(&r, cx, 40, 13.0f + 1.2f * Wave(f), cx, 54, 7.0f, 8.0f, 0.0f);
  Dome(&r, cx, 36, 21.0f, 22.0f, 12.0f, kBone, 2.0f, 2.0f);
  Bumps(&r, kBone, 0.8f, 2.5f, 1561);
  for (int i = 0; i < 3; ++i) {
    const float x = cx + (static_cast<float>(i) - 1.0f) * 11.5f;
    const float top = i == 1 ? 6.0f : 11.0f;
    Limb(&r, x, 38, 4.6f, x, top + 2.0f, 4.6f, 5.0f, kGunmetal, 10.0f);
    for (float y : {top + 2.0f, top + 12.0f})
      Limb(&r, x - 4.8f, y, 1.6f, x + 4.8f, y, 1.6f, 1.8f, kBrass, 14.0f);
    Dome(&r, x, top + 2.0f, 3.2f, 2.4f, 1.0f, kVoid, 16.0f);
    const float lit = Wave(f, 1.0f, -Phase(i, 3));
    Dome(&r, x, top + 2.0f, 2.3f, 1.8f, 1.2f, kFlesh, 16.5f);
    Glow(&r, x, top + 2.0f, 4.0f, kMarrow, 0.4f + 1.4f * lit * lit);
  }
  Limb(&r, cx - 16, 30, 2.0f, cx + 16, 30, 2.0f, 2.0f, kGunmetal, 14.0f);
  for (float s : {-1.0f, 0.0f, 1.0f}) Rivet(&r, cx + s * 16, 30, 2.0f, 15.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintPodJoint(PixelImage* sheet, CellRect c, int f) {
  // A knot of sinew beating inside a riveted gunmetal ring, bone spurs bracing it.
  const float beat = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  for (int i = 0; i < 4; ++i) {
    const float a = Phase(i, 4) + kPi / 4.0f;
    Bone(&r, 24 + 12 * std::cos(a), 24 + 12 * std::sin(a), 3.0f, 24 + 19 * std::cos(a), 24 + 19 * std::sin(a), 1.3f,
         3.0f, 0.0f, kIvory);
  }
  Dome(&r, 24, 24, 16.0f, 16.0f, 6.0f, kGunmetal, 1.0f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6);
    Rivet(&r, 24 + 13.5f * std::cos(a), 24 + 13.5f * std::sin(a), 1.8f, 6.0f);
  }
  Dome(&r, 24, 24, 10.5f + 1.5f * beat, 10.5f + 1.5f * beat, 9.0f, kSinew, 4.0f, 1.5f);
  Bumps(&r, kSinew, 1.2f, 2.0f, 1571);
  for (int i = 0; i < 3; ++i) {
    const float a = Phase(i, 3) + 0.4f;
    Groove(&r, 24 + 2 * std::cos(a), 24 + 2 * std::sin(a), 24 + 10 * std::cos(a + 0.5f), 24 + 10 * std::sin(a + 0.5f), 0.8f, 1.8f);
  }
  Glow(&r, 24, 24, 8.0f, kMarrow, 0.3f + 0.9f * beat);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintPodGun(PixelImage* sheet, CellRect c, int f) {
  // A small rotary gun on a gunmetal mount.
  Relief r = NewRelief(c.w, c.h);
  Dome(&r, 24, 30, 15.0f, 14.0f, 8.0f, kGunmetal, 0.0f, 1.5f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6);
    Rivet(&r, 24 + 12.5f * std::cos(a), 30 + 11.5f * std::sin(a), 1.5f, 5.0f);
  }
  Gatling(&r, 24, 30, 4, 3.6f, 2.0f, 3, Phase(f) / 3.0f, 8.0f);
  Dome(&r, 24, 34, 5.0f, 4.0f, 3.0f, kBrass, 12.0f);
  Glow(&r, 24, 6, 4.0f, kLamp, 0.3f * Wave(f, 2.0f));
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintCarrierStern(PixelImage* sheet, CellRect c, int f) {
  // A bone fluke around a brass jet; the flame flickers.
  const float cx = 32.0f;
  Flame(sheet, c, cx, 56.0f, 14.0f + 6.0f * Wave(f, 3.0f), 7.0f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {cx + s * 8, 14, cx + s * 30, 40, cx + s * 28, 58, cx + s * 10, 46}, 4.0f, 3.0f, kBone, 1.0f);
    Groove(&r, cx + s * 12, 24, cx + s * 26, 46, 0.8f, 1.5f);
  }
  Bumps(&r, kBone, 0.7f, 2.5f, 1591);
  Sinew(&r, cx, 13, 9.0f, cx, 40, 11.0f, 8.0f, 2.0f);
  Dome(&r, cx, 42, 13.0f, 14.0f, 9.0f, kGunmetal, 4.0f);
  Limb(&r, cx, 50, 7.5f, cx, 55, 9.0f, 6.0f, kBrass, 6.0f);
  Dome(&r, cx, 57, 6.5f, 2.6f, 1.0f, kVoid, 10.0f);
  Glow(&r, cx, 56, 8.0f, kLamp, 0.9f + 0.6f * Wave(f, 3.0f));
  for (float s : {-1.0f, 1.0f}) Rivet(&r, cx + s * 9, 40, 2.0f, 12.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The crawler's hatches 166 and tentacles 167 ------------------------------------------

void PaintHatch(PixelImage* sheet, CellRect c, int f) {
  // An iris of gunmetal leaves in a brass rim; the seam between them glows as something
  // pushes from inside, and the leaves strain a little turn.
  const float cx = 24.0f, cy = 24.0f;
  const float strain = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  Dome(&r, cx, cy, 21.0f, 21.0f, 7.0f, kBrass, 0.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8);
    Dome(&r, cx + 18.5f * std::cos(a), cy + 18.5f * std::sin(a), 2.5f, 2.5f, 2.0f, kBone, 6.0f);
  }
  const float twist = 0.08f * strain;
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6) + twist;
    Plate(&r, {cx, cy, cx + 18 * std::cos(a), cy + 18 * std::sin(a), cx + 18 * std::cos(a + 1.05f),
               cy + 18 * std::sin(a + 1.05f)},
          3.5f + 0.5f * static_cast<float>(i % 2), 1.2f, kGunmetal, 5.0f);
  }
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6) + twist;
    Groove(&r, cx + 2 * std::cos(a), cy + 2 * std::sin(a), cx + 17 * std::cos(a), cy + 17 * std::sin(a), 0.8f, 2.0f);
  }
  Glow(&r, cx, cy, 12.0f, kMarrow, 0.3f + 1.0f * strain);
  Dome(&r, cx, cy, 3.0f, 3.0f, 2.0f, kBrass, 9.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTentacleLink(PixelImage* sheet, CellRect c, int f) {
  // A segment of a worm of sinew, wider than long, with a bone collar along its front edge
  // (up, toward the head) and a hook to either side; a wave of swelling runs along the
  // tentacle as the frames go.
  const float swell = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Bone(&r, 24 + s * 12, 26, 2.4f, 24 + s * 19, 32, 1.4f, 2.5f, 2.0f, kIvory);
    Limb(&r, 24 + s * 19, 32, 1.4f, 24 + s * 17, 38, 0.6f, 2.0f, kIvory, 2.0f);
  }
  Dome(&r, 24, 26, 15.0f + 1.5f * swell, 12.0f + 1.0f * swell, 10.0f, kSinew, 1.0f, 2.0f);
  Bumps(&r, kSinew, 1.0f, 2.0f, 1671);
  for (int k = -2; k <= 2; ++k) {
    const float x = 24.0f + 4.5f * static_cast<float>(k);
    Groove(&r, x, 22, x * 0.9f + 2.4f, 34, 0.7f, 1.2f);
  }
  std::vector<float> collar;
  for (int k = 0; k <= 8; ++k) {
    const float a = kPi * (1.12f + 0.76f * static_cast<float>(k) / 8.0f);
    collar.push_back(24.0f + 13.5f * std::cos(a));
    collar.push_back(27.0f + 12.0f * std::sin(a));
  }
  for (size_t k = 0; k + 3 < collar.size(); k += 2)
    Limb(&r, collar[k], collar[k + 1], 2.6f, collar[k + 2], collar[k + 3], 2.6f, 3.0f, kBone, 9.0f, 1.0f);
  Glow(&r, 24, 28, 9.0f, kMarrow, 0.15f + 0.6f * swell);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTentacleHead(PixelImage* sheet, CellRect c, int f) {
  // The same skull at eight pitches: frame 0 looks straight ahead (up the cell), frame 7
  // almost straight down, away from the eye, so the snout shortens into the skull and the
  // glowing mouth turns away.
  const float pitch = static_cast<float>(f) / 7.0f * 1.35f;
  const float fore = std::cos(pitch);
  const float cx = 32.0f, cy = 40.0f;
  auto ahead = [&](float d) { return cy - d * fore; };
  Relief r = NewRelief(c.w, c.h);
  Sinew(&r, cx, cy + 4, 10.0f, cx, 56, 6.0f, 8.0f, 0.0f);
  // Cranium: seen more and more from behind as it pitches down.
  Dome(&r, cx, cy + 2.0f * std::sin(pitch), 15.0f, 13.0f + 3.0f * std::sin(pitch), 12.0f, kBone, 3.0f, 2.0f);
  for (float s : {-1.0f, 1.0f}) {
    // Jaws, foreshortened.
    Bone(&r, cx + s * 7, ahead(6), 4.5f, cx + s * 6, ahead(30), 1.6f, 5.0f, 6.0f, kBone);
    Limb(&r, cx + s * 5, ahead(26), 1.0f, cx + s * 1.5f, ahead(30), 0.6f, 1.5f, kIvory, 10.0f);
    // Horns sweeping back over the skull.
    Bone(&r, cx + s * 10, cy - 2, 2.5f, cx + s * 18, cy + 14, 1.0f, 3.0f, 8.0f, kIvory);
  }
  const float mouth = fore * fore;
  if (mouth > 0.05f) {
    Dome(&r, cx, ahead(18), 4.0f, 11.0f * fore + 1.0f, 1.5f, kVoid, 5.0f);
    Glow(&r, cx, ahead(18), 8.0f, kMarrow, 1.6f * mouth);
  }
  Bumps(&r, kBone, 0.8f, 2.5f, 1672);
  for (float s : {-1.0f, 1.0f}) Eye(&r, cx + s * 8, ahead(8) + 2.0f * std::sin(pitch), 3.2f, 0.4f + 0.6f * fore, 12.0f);
  Groove(&r, cx, cy - 2, cx, cy + 12, 0.8f, 1.5f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The tower: storeys 170, 171 and the turret 172 ---------------------------------------

void PaintTowerStorey(PixelImage* sheet, CellRect c, int f) {
  // One vertebra of the tower, seen from above: a disc with three processes, so the turn of
  // each storey against the one below shows; a cord of sinew pulses in its canal.
  const float cx = 32.0f, cy = 32.0f;
  const float pulse = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  const float arms[3][3] = {{0.0f, 27.0f, 4.5f}, {2.25f, 25.0f, 4.0f}, {4.05f, 22.0f, 3.5f}};
  for (const auto& a : arms)
    Bone(&r, cx + 12 * std::cos(a[0]), cy + 12 * std::sin(a[0]), a[2], cx + a[1] * std::cos(a[0] + 0.2f),
         cy + a[1] * std::sin(a[0] + 0.2f), a[2] * 0.4f, 4.0f, 2.0f, kBone);
  Dome(&r, cx, cy, 19.0f, 19.0f, 9.0f, kBone, 2.0f, 2.0f);
  Bumps(&r, kBone, 1.0f, 2.5f, 1701);
  Limb(&r, cx, cy, 19.5f, cx, cy, 19.5f, 0.0f, kBone, 0.0f);
  for (int i = 0; i < 10; ++i) {
    const float a = Phase(i, 10);
    Dome(&r, cx + 16.0f * std::cos(a), cy + 16.0f * std::sin(a), 2.2f, 2.2f, 1.6f, kBrass, 9.0f);
  }
  Dome(&r, cx, cy, 10.0f, 10.0f, 2.0f, kVoid, 8.0f);
  Dome(&r, cx, cy, 6.5f + 1.5f * pulse, 6.5f + 1.5f * pulse, 4.0f, kSinew, 8.0f);
  Glow(&r, cx, cy, 9.0f, kMarrow, 0.3f + 1.0f * pulse);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTowerTurret(PixelImage* sheet, CellRect c, int f) {
  // The crown of the tower: eight short barrels all round for its ring volleys; their heat
  // circles as it turns, and the eye on top blinks.
  const float cx = 32.0f, cy = 32.0f;
  Relief r = NewRelief(c.w, c.h);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8) - kPi / 2.0f;
    const float heat = std::pow(Wave(f, 1.0f, -Phase(i, 8)), 3.0f);
    Barrel(&r, cx + 14 * std::cos(a), cy + 14 * std::sin(a), cx + 26 * std::cos(a), cy + 26 * std::sin(a),
           2.6f, 2.0f, heat);
  }
  Dome(&r, cx, cy, 19.0f, 19.0f, 10.0f, kGunmetal, 3.0f, 1.5f);
  Dome(&r, cx, cy, 13.0f, 13.0f, 4.0f, kBrass, 10.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8);
    Rivet(&r, cx + 16.5f * std::cos(a), cy + 16.5f * std::sin(a), 1.5f, 10.0f);
  }
  const float open = f == 5 ? 0.05f : (f == 4 || f == 6 ? 0.5f : 1.0f);
  Eye(&r, cx, cy, 7.0f, open, 13.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The snake's tail: root link 174, links, tip, side pods 176 and guns 175 --------------

namespace {

// A vertebra of the tail: centrum, a spine forward to the link's head and processes to the
// sides; its sinew pulses along the tail.
void BuildVertebra(Relief* r, float cx, float cy, float rx, float ry, float headY, float reach,
                   float pulse) {
  for (float s : {-1.0f, 1.0f}) {
    Sinew(r, cx + s * rx * 0.55f, headY + 4.0f, 3.0f + 1.0f * pulse, cx + s * rx * 0.8f, cy + ry * 0.9f,
          3.5f + 1.0f * pulse, 4.0f, 1.0f);
    Bone(r, cx + s * rx * 0.6f, cy, 3.5f, cx + s * reach, cy + 4.0f, 1.4f, 4.0f, 2.0f, kIvory);
  }
  Dome(r, cx, cy, rx, ry, ry * 0.6f, kBone, 2.0f, 2.0f);
  Bone(r, cx, cy - ry * 0.5f, 3.0f, cx, headY, 2.0f, 4.0f, 6.0f, kBone);
  Bumps(r, kBone, 0.7f, 2.5f, 1741);
  for (int i = -1; i <= 1; ++i) {
    const float y = cy + static_cast<float>(i) * ry * 0.4f;
    Groove(r, cx - rx * 0.75f, y, cx + rx * 0.75f, y + 1.0f, 0.9f, 1.6f);
  }
}

}  // namespace

void PaintTailRoot(PixelImage* sheet, CellRect c, int f) {
  Relief r = NewRelief(c.w, c.h);
  const float pulse = Wave(f);
  BuildVertebra(&r, 32, 54, 17.0f, 22.0f, 8.0f, 25.0f, pulse);
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, 32 + s * 25, 58, 4.5f, 4.5f, 4.0f, kBrass, 3.0f);
    Dome(&r, 32 + s * 25, 58, 2.2f, 2.2f, 1.0f, kVoid, 6.0f);
  }
  Dome(&r, 32, 70, 7.0f, 5.0f, 3.0f, kGunmetal, 12.0f);
  Glow(&r, 32, 70, 7.0f, kMarrow, 0.3f + 1.0f * pulse);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTailLink(PixelImage* sheet, CellRect c, int f) {
  Relief r = NewRelief(c.w, c.h);
  const float pulse = Wave(f);
  BuildVertebra(&r, 32, 36, 14.0f, 17.0f, 10.0f, 24.0f, pulse);
  Dome(&r, 32, 38, 7.0f, 7.0f, 4.0f, kBrass, 10.0f);
  Dome(&r, 32, 38, 4.0f, 4.0f, 1.5f, kVoid, 13.0f);
  Glow(&r, 32, 38, 6.0f, kMarrow, 0.3f + 0.9f * pulse);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTailTip(PixelImage* sheet, CellRect c, int f) {
  // The end of the tail: a rattle of shrinking bone rings around a lantern of flesh that
  // throbs with light, sinew fins to either side and a spike at the very end.
  const float throb = Wave(f, 2.0f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {32 + s * 5, 14, 32 + s * (21 + 2 * throb), 26, 32 + s * 17, 42, 32 + s * 5, 38}, 2.5f, 2.0f,
          kSinew, 1.0f);
    Bone(&r, 32 + s * 6, 16, 1.8f, 32 + s * (21 + 2 * throb), 27, 0.8f, 2.0f, 3.0f, kIvory);
  }
  Bumps(&r, kSinew, 0.8f, 2.0f, 1742);
  Limb(&r, 32, 40, 3.0f, 32, 59, 0.8f, 4.0f, kIvory, 2.0f);
  Dome(&r, 32, 31, 7.0f + throb, 10.0f + throb, 5.0f, kFlesh, 4.0f);
  Glow(&r, 32, 31, 9.0f, kMarrow, 0.4f + 1.3f * throb);
  // The cage: bowed staves and ribs curving round the lantern.
  auto curve = [&](const std::vector<float>& p, float rad) {
    for (size_t k = 0; k + 3 < p.size(); k += 2)
      Limb(&r, p[k], p[k + 1], rad, p[k + 2], p[k + 3], rad, 2.5f, kBone, 9.0f, 1.0f);
  };
  for (float s : {-1.0f, 1.0f}) curve(BezierPoints(32 + s * 8, 14, 32 + s * 14, 24, 32 + s * 12, 38, 32 + s * 4, 46, 6), 1.7f);
  const float ribs[4][2] = {{15.0f, 8.5f}, {25.0f, 11.5f}, {36.0f, 10.5f}, {44.0f, 5.5f}};
  for (const auto& rib : ribs)
    curve(BezierPoints(32 - rib[1], rib[0], 32 - rib[1] * 0.5f, rib[0] + 3.5f, 32 + rib[1] * 0.5f, rib[0] + 3.5f,
                       32 + rib[1], rib[0], 5),
          1.9f);
  Dome(&r, 32, 13, 4.0f, 3.0f, 3.0f, kBone, 9.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTailPod(PixelImage* sheet, CellRect c, int f) {
  // Bladders that pump every frame: even frames swollen and bright, odd ones squeezed; over
  // the eight frames the pump drifts around them.
  const bool full = f % 2 == 0;
  const float drift = 0.6f * std::sin(Phase(f));
  Relief r = NewRelief(c.w, c.h);
  r.unit = static_cast<float>(c.w) / 48.0f;  // designed on 48 pixels
  const float rad = full ? 16.0f : 12.5f;
  for (int i = 0; i < 3; ++i) {
    const float a = Phase(i, 3) + drift - kPi / 2.0f;
    Bone(&r, 24 + 8 * std::cos(a), 24 + 8 * std::sin(a), 2.0f, 24 + 19 * std::cos(a), 24 + 19 * std::sin(a),
         1.0f, 2.5f, 1.0f, kIvory);
  }
  Dome(&r, 24, 24, rad, rad * 1.05f, full ? 11.0f : 8.0f, kFlesh, 1.0f, 1.5f);
  for (int i = 0; i < 3; ++i) {
    const float a = Phase(i, 3) + drift;
    Groove(&r, 24 + 3 * std::cos(a), 24 + 3 * std::sin(a), 24 + rad * std::cos(a), 24 + rad * std::sin(a),
           0.9f, 2.0f);
  }
  Bumps(&r, kFlesh, 0.8f, 2.0f, 1761 + static_cast<uint32_t>(f));
  Glow(&r, 24, 24, rad, kMarrow, full ? 1.3f : 0.35f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTailGun(PixelImage* sheet, CellRect c, int f) {
  // A crossbar with a gun to each side; its drum turns and the barrels glow in turn.
  const float cy = 32.0f;
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Sinew(&r, 48 + s * 8, cy + 8, 4.0f, 48 + s * 30, cy + 4, 3.0f, 4.0f, 0.0f);
    Barrel(&r, 48 + s * 14, cy, 48 + s * 40, cy, 4.0f, 4.0f, 0.2f + 0.9f * Wave(f, 1.0f, s > 0 ? kPi : 0.0f));
    Dome(&r, 48 + s * 22, cy, 6.0f, 7.5f, 5.0f, kGunmetal, 4.0f);
  }
  Dome(&r, 48, cy, 14.0f, 14.0f, 9.0f, kGunmetal, 2.0f, 1.5f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6) + Phase(f) / 6.0f;
    Rivet(&r, 48 + 10.0f * std::cos(a), cy + 10.0f * std::sin(a), 1.8f, 9.0f);
  }
  Dome(&r, 48, cy, 6.0f, 6.0f, 3.0f, kBone, 10.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The arm carrier's arm segments 178 and stern 179 -------------------------------------

namespace {

// One segment of a jointed arm, facing up: the joint at the bottom, a bone limb bound by
// muscle, and its gun with the muzzle `muzzle` px ahead of the cell's middle. `hand` adds
// the claws of the last segment.
void PaintArmSegment(PixelImage* sheet, CellRect c, int f, float muzzle, float thick, bool hand) {
  const float cx = 32.0f, mid = static_cast<float>(c.h) / 2.0f;
  // The muzzle lies where the bullets start, but never so close to the edge that the cell
  // would cut the barrel.
  const float top = std::max(mid - muzzle, 6.0f);
  const float joint = static_cast<float>(c.h) - 16.0f;
  const float flex = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  Dome(&r, cx, joint, 13.0f, 11.0f, 8.0f, kBrass, 0.0f);
  Dome(&r, cx, joint, 8.0f, 8.0f, 6.0f, kBone, 6.0f);
  if (hand)
    for (float s : {-1.0f, 1.0f}) {
      Bone(&r, cx + s * 10, top + 44, 3.0f, cx + s * 20, top + 18, 1.5f, 4.0f, 2.0f, kIvory);
      Bone(&r, cx + s * 20, top + 18, 1.5f, cx + s * 13, top + 4, 0.8f, 3.0f, 2.0f, kIvory);
    }
  // Two muscles bulging as they flex, along a knobbed bone.
  const float belly = (joint + top + 40.0f) * 0.5f;
  for (float s : {-1.0f, 1.0f}) {
    const float bx = cx + s * (thick * 0.5f + 1.5f * flex);
    Sinew(&r, cx + s * thick * 0.3f, joint - 8, 3.0f, bx, belly, thick * 0.32f + 1.5f * flex, 6.0f, 2.0f);
    Sinew(&r, bx, belly, thick * 0.32f + 1.5f * flex, cx + s * thick * 0.25f, top + 44, 2.5f, 6.0f, 2.0f);
  }
  Bone(&r, cx, joint - 4, thick * 0.4f, cx, top + 40, thick * 0.32f, 8.0f, 4.0f, kBone);
  for (float t : {0.3f, 0.65f}) {
    const float y = joint - 4 + (top + 40 - joint + 4) * t;
    Groove(&r, cx - thick * 0.35f, y, cx + thick * 0.35f, y + 2, 0.9f, 1.6f);
  }
  Bumps(&r, kBone, 0.8f, 2.5f, 1781);
  // The gun housing, strapped on with brass and fed by a cord of sinew.
  Sinew(&r, cx + 8, top + 50, 2.5f, cx + 11, top + 64, 2.0f, 3.0f, 8.0f);
  Plate(&r, {cx - 9, top + 24, cx + 9, top + 24, cx + 13, top + 34, cx + 12, top + 54, cx - 12, top + 54, cx - 13, top + 34},
        6.0f, 3.0f, kGunmetal, 8.0f);
  Limb(&r, cx - 13, top + 44, 2.0f, cx + 13, top + 44, 2.0f, 2.0f, kBrass, 14.0f);
  Groove(&r, cx - 5, top + 29, cx - 5, top + 40, 0.8f, 1.4f);
  Groove(&r, cx + 5, top + 29, cx + 5, top + 40, 0.8f, 1.4f);
  Rivet(&r, cx - 8, top + 50, 1.8f, 14.0f);
  Rivet(&r, cx + 8, top + 50, 1.8f, 14.0f);
  Barrel(&r, cx, top + 32, cx, top + 2, 4.0f, 12.0f, 0.15f + 0.5f * Wave(f, 1.0f, 1.0f));
  Glow(&r, cx, joint, 5.0f, kMarrow, 0.3f + 0.8f * flex);
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace

void PaintArmRoot(PixelImage* sheet, CellRect c, int f) { PaintArmSegment(sheet, c, f, 81.0f, 22.0f, false); }
void PaintArmMiddle(PixelImage* sheet, CellRect c, int f) { PaintArmSegment(sheet, c, f, 62.0f, 19.0f, false); }
void PaintArmHand(PixelImage* sheet, CellRect c, int f) { PaintArmSegment(sheet, c, f, 68.0f, 16.0f, true); }

void PaintArmStern(PixelImage* sheet, CellRect c, int f) {
  // The engine cluster behind the arm carrier: three gunmetal drives banded in brass, each
  // flaring down through its nozzle, held in a mass of sinew between two bone fins; a
  // knobbed bone strut runs forward to the carrier.
  const float cx = 64.0f;
  const float xs[3] = {cx - 24.0f, cx, cx + 24.0f};
  for (int i = 0; i < 3; ++i)
    Flame(sheet, c, xs[i], 73.0f, 13.0f + 6.0f * Wave(f, 2.0f, static_cast<float>(i) * 2.1f), i == 1 ? 7.0f : 6.0f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {cx + s * 30, 14, cx + s * 50, 20, cx + s * 61, 44, cx + s * 58, 80, cx + s * 44, 68, cx + s * 34, 50},
          5.0f, 3.0f, kBone, 1.0f);
    for (float k : {0.0f, 1.0f}) Groove(&r, cx + s * (38 + 6 * k), 26 + 4 * k, cx + s * (52 + 4 * k), 66 - 2 * k, 0.9f, 1.8f);
  }
  Bumps(&r, kBone, 0.8f, 3.0f, 1791);
  Dome(&r, cx, 44, 40.0f + 1.5f * Wave(f), 28.0f, 10.0f, kSinew, 0.0f, 2.0f);
  Bumps(&r, kSinew, 1.2f, 2.5f, 1792);
  Bone(&r, cx, 8, 4.0f, cx, 30, 3.0f, 6.0f, 8.0f, kBone);
  for (int i = 0; i < 3; ++i) {
    const float x = xs[i];
    const float top = i == 1 ? 24.0f : 30.0f;
    Limb(&r, x, top, 9.0f, x, 60, 9.5f, 9.0f, kGunmetal, 6.0f);
    for (float y : {top + 6.0f, 52.0f}) Limb(&r, x - 9.5f, y, 2.0f, x + 9.5f, y, 2.0f, 2.5f, kBrass, 13.0f);
    Groove(&r, x, top + 12, x, 50, 0.9f, 1.6f);
    Limb(&r, x, 64, 7.5f, x, 70, 9.0f, 6.0f, kBrass, 8.0f);
    Dome(&r, x, 72, 6.5f, 2.6f, 1.0f, kVoid, 13.0f);
    Glow(&r, x, 71, 9.0f, kLamp, 0.8f + 0.6f * Wave(f, 2.0f, static_cast<float>(i) * 2.1f));
    Rivet(&r, x, top + 2.0f, 2.4f, 14.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::stage0
