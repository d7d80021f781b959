// Stage 0's own enemies (teki_stage_00_d.bmp): the crawlers, carriers, fliers and snakes of
// the bone shaft, painted where stage0_enemy_sheet.h cuts them. This file holds the step and
// the whole bodies; stage0_enemy_art_parts.cpp the limbs, pods, tails and towers they carry.
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/stage0_enemy_motif.h"
#include "stages/stage0_enemy_sheet.h"
#include "stages/stage_data.h"

namespace art::stage0 {

// ---- The spinning star 150 -----------------------------------------------------------------

void PaintStar(PixelImage* sheet, CellRect c, int f) {
  // Six curved bone blades around a gunmetal hub; the eye in the middle blinks once a loop
  // and the sinew under the blades breathes.
  Relief r = NewRelief(c.w, c.h);
  const float cx = 64.0f, cy = 64.0f;
  const float breath = Wave(f);
  const float flex = 0.06f * std::sin(Phase(f));
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6) + flex;
    const float ca = std::cos(a), sa = std::sin(a);
    // A blade: from the hub outward, sweeping back (clockwise) toward its tip.
    std::vector<float> pts;
    for (int k = 0; k <= 6; ++k) {
      float t = static_cast<float>(k) / 6.0f;
      float rad = 24.0f + 36.0f * t;
      float sweep = 0.55f * t * t;
      pts.push_back(cx + rad * std::cos(a + sweep));
      pts.push_back(cy + rad * std::sin(a + sweep));
    }
    for (size_t k = 0; k + 3 < pts.size(); k += 2) {
      float t = static_cast<float>(k / 2) / 6.0f;
      Limb(&r, pts[k], pts[k + 1], 9.0f - 6.5f * t, pts[k + 2], pts[k + 3], 9.0f - 7.5f * (t + 1.0f / 6.0f),
           6.0f, kBone, 2.0f, 1.5f);
    }
    Sinew(&r, cx + 14 * ca, cy + 14 * sa, 7.0f + 1.5f * breath, cx + 34 * std::cos(a + 0.2f),
          cy + 34 * std::sin(a + 0.2f), 3.0f, 5.0f, 0.0f);
    Groove(&r, cx + 30 * std::cos(a + 0.05f), cy + 30 * std::sin(a + 0.05f),
           cx + 50 * std::cos(a + 0.25f), cy + 50 * std::sin(a + 0.25f), 1.0f, 2.0f);
  }
  Bumps(&r, kBone, 0.8f, 3.0f, 1501);
  Dome(&r, cx, cy, 27.0f, 27.0f, 11.0f, kGunmetal, 3.0f, 2.0f);
  Limb(&r, cx - 26, cy, 2.5f, cx + 26, cy, 2.5f, 1.0f, kGunmetal, 9.0f);
  for (int i = 0; i < 12; ++i) {
    const float a = Phase(i, 12) + kPi / 12.0f;
    Rivet(&r, cx + 22.5f * std::cos(a), cy + 22.5f * std::sin(a), 1.8f, 9.0f);
  }
  Dome(&r, cx, cy, 16.0f, 16.0f, 6.0f, kBrass, 10.0f);
  // Blink: open, narrowing, shut in frame 4, opening again.
  const float open = Clamp01(std::fabs(static_cast<float>(f) - 4.0f) / 2.0f);
  Eye(&r, cx, cy, 10.0f, open, 14.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The rising carrier 155 ----------------------------------------------------------------

void PaintRisingCarrier(PixelImage* sheet, CellRect c, int f) {
  // A ribcage whale on a gunmetal keel. Pylons reach out to its gun pods; between its ribs
  // sinew swells and falls with its breath.
  const float cx = 64.0f;
  const float breath = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  // Pylons to the pods, under everything.
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 20, 84, 7.0f, cx + s * 55, 74, 5.0f, 6.0f, kGunmetal, 2.0f);
    Limb(&r, cx + s * 20, 100, 4.0f, cx + s * 55, 80, 3.0f, 4.0f, kBrass, 2.0f);
    Rivet(&r, cx + s * 54, 75, 3.5f, 7.0f);
  }
  // The body of sinew, breathing.
  Dome(&r, cx, 98, 34.0f + 2.0f * breath, 82.0f, 14.0f, kSinew, 0.0f, 3.0f);
  Bumps(&r, kSinew, 1.6f, 3.0f, 1551);
  // Ribs: curved bones from the keel, seven pairs.
  for (int i = 0; i < 7; ++i) {
    const float y = 44.0f + 17.0f * static_cast<float>(i);
    const float reach = 33.0f - std::fabs(static_cast<float>(i) - 2.5f) * 2.5f + 1.5f * breath;
    for (float s : {-1.0f, 1.0f}) {
      std::vector<float> p = BezierPoints(cx + s * 5, y - 4, cx + s * reach * 0.7f, y - 6,
                                          cx + s * reach, y + 2, cx + s * (reach - 3), y + 12, 5);
      for (size_t k = 0; k + 3 < p.size(); k += 2)
        Limb(&r, p[k], p[k + 1], 4.2f - 0.45f * static_cast<float>(k / 2), p[k + 2], p[k + 3],
             3.8f - 0.45f * static_cast<float>(k / 2), 5.0f, kBone, 9.0f, 1.0f);
    }
  }
  // The keel: a gunmetal spine plated with brass, then the skull at the prow.
  Limb(&r, cx, 30, 8.0f, cx, 176, 5.0f, 8.0f, kGunmetal, 12.0f);
  for (int i = 0; i < 8; ++i) Rivet(&r, cx, 52.0f + 16.0f * static_cast<float>(i), 2.6f, 18.0f);
  Limb(&r, cx, 172, 6.0f, cx, 184, 2.0f, 6.0f, kBone, 8.0f);
  Dome(&r, cx, 30, 24.0f, 26.0f, 14.0f, kBone, 6.0f, 3.0f);
  Bumps(&r, kBone, 0.9f, 3.0f, 1552);
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 10, 11, 4.0f, cx + s * 16, 5, 1.5f, 4.0f, kIvory, 14.0f);  // tusks
    Eye(&r, cx + s * 11, 30, 5.0f, 0.55f + 0.45f * Wave(f, 1.0f, s), 18.0f);
  }
  Plate(&r, {cx - 9, 38, cx + 9, 38, cx + 6, 52, cx - 6, 52}, 3.0f, 2.0f, kGunmetal, 19.0f);
  Glow(&r, cx, 46, 5.0f, kLamp, 0.4f + 0.8f * breath);
  // Vents between the ribs breathe light.
  for (int i = 0; i < 3; ++i) {
    const float y = 86.0f + 30.0f * static_cast<float>(i);
    for (float s : {-1.0f, 1.0f})
      Glow(&r, cx + s * 20, y, 7.0f, kMarrow, 0.25f + 0.5f * Wave(f, 1.0f, static_cast<float>(i)));
  }
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The arm carrier 177 -------------------------------------------------------------------

void PaintArmCarrier(PixelImage* sheet, CellRect c, int f) {
  // A body of sinew under four gunmetal armour plates, bone ribs showing between them, a
  // horned bone prow and a tail of vertebrae toward its stern. Cables of muscle run to the
  // shoulder sockets on both flanks, where the arms hang; in the middle sits the turret
  // that fans its spreads, its lamps running round.
  const float cx = 48.0f;
  const float pump = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Sinew(&r, cx + s * 12, 66, 5.0f, cx + s * 34, 98, 5.5f + 1.2f * pump, 6.0f, 2.0f);
    Sinew(&r, cx + s * 12, 136, 5.0f, cx + s * 34, 108, 4.5f + 1.0f * pump, 5.0f, 2.0f);
  }
  Dome(&r, cx, 104, 28.0f + 1.5f * pump, 84.0f, 12.0f, kSinew, 0.0f, 3.0f);
  Bumps(&r, kSinew, 1.4f, 2.5f, 1772);
  // Ribs between the plates.
  for (float y : {58.0f, 96.0f, 116.0f, 150.0f})
    for (float s : {-1.0f, 1.0f}) {
      std::vector<float> p = BezierPoints(cx + s * 8, y - 3, cx + s * 22, y - 6, cx + s * 31, y, cx + s * 29, y + 8, 4);
      for (size_t k = 0; k + 3 < p.size(); k += 2)
        Limb(&r, p[k], p[k + 1], 3.2f - 0.5f * static_cast<float>(k / 2), p[k + 2], p[k + 3],
             2.8f - 0.5f * static_cast<float>(k / 2), 4.0f, kBone, 9.0f, 1.0f);
    }
  // Tail vertebrae.
  for (int i = 0; i < 3; ++i)
    Dome(&r, cx, 166.0f + 8.0f * static_cast<float>(i), 8.0f - 1.5f * static_cast<float>(i), 5.0f, 5.0f, kBone, 4.0f, 1.0f);
  // Armour plates, each with its rivets.
  const float plates[4][3] = {{30, 52, 22}, {64, 88, 27}, {124, 144, 26}, {156, 168, 18}};
  for (const auto& p : plates) {
    Plate(&r, {cx - p[2], p[0] + 3, cx - p[2] + 4, p[0], cx + p[2] - 4, p[0], cx + p[2], p[0] + 3,
               cx + p[2] - 3, p[1], cx - p[2] + 3, p[1]},
          5.0f, 3.0f, kGunmetal, 10.0f);
    for (float s : {-1.0f, 1.0f}) Rivet(&r, cx + s * (p[2] - 5), p[0] + 4, 1.8f, 15.0f);
    Groove(&r, cx - p[2] + 6, p[1] - 3, cx + p[2] - 6, p[1] - 3, 0.8f, 1.5f);
    // A raised keel down the plate, and vent slits either side of it on the larger ones.
    Limb(&r, cx, p[0] + 3, 2.2f, cx, p[1] - 5, 2.2f, 2.0f, kGunmetal, 14.0f);
    if (p[1] - p[0] > 18.0f)
      for (float sd : {-1.0f, 1.0f})
        for (float k : {0.0f, 1.0f}) {
          const float x = cx + sd * (7.0f + 5.0f * k);
          Groove(&r, x, p[0] + 7, x, p[1] - 8, 0.9f, 2.0f);
        }
  }
  Bumps(&r, kBone, 0.7f, 2.5f, 1771);
  // The prow: a horned bone skull with lamp eyes.
  Dome(&r, cx, 22, 17.0f, 18.0f, 12.0f, kBone, 6.0f, 2.0f);
  for (float s : {-1.0f, 1.0f}) {
    Bone(&r, cx + s * 12, 15, 3.5f, cx + s * 21, 5, 1.2f, 4.0f, 10.0f, kIvory);
    Dome(&r, cx + s * 7, 20, 3.2f, 3.2f, 2.0f, kBrass, 15.0f);
    Glow(&r, cx + s * 7, 20, 4.5f, kLamp, 0.3f + 0.9f * Wave(f, 1.0f, s * 1.5f));
  }
  Groove(&r, cx, 28, cx, 38, 1.0f, 2.0f);
  // Shoulder sockets: brass rings with a dark, glowing hole.
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, cx + s * 34, 103, 10.0f, 12.0f, 9.0f, kBrass, 4.0f);
    Dome(&r, cx + s * 34, 103, 5.5f, 6.5f, 2.0f, kVoid, 11.0f);
    Glow(&r, cx + s * 34, 103, 6.0f, kMarrow, 0.5f + 0.7f * pump);
  }
  // The turret: a dome ringed with nine ports, a lamp running round them.
  Dome(&r, cx, 106, 17.0f, 17.0f, 10.0f, kGunmetal, 15.0f);
  for (int i = 0; i < 9; ++i) {
    const float a = Phase(i, 9) - kPi / 2.0f;
    const float px = cx + 12.5f * std::cos(a), py = 106.0f + 12.5f * std::sin(a);
    Dome(&r, px, py, 2.4f, 2.4f, 1.5f, kBrass, 21.0f);
    const float lit = std::pow(0.5f + 0.5f * std::cos(a + kPi / 2.0f - Phase(f)), 6.0f);
    Glow(&r, px, py, 4.0f, kLamp, 1.8f * lit);
  }
  Eye(&r, cx, 106, 6.0f, 0.6f + 0.4f * Wave(f, 2.0f), 23.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The gunship 164 -----------------------------------------------------------------------

void PaintGunship(PixelImage* sheet, CellRect c, int f) {
  // A hovering hull with bone shells for wings and a rotary cannon that fires from 32 px
  // ahead of its middle; the barrels turn one step a frame.
  const float cx = 48.0f, cy = 52.0f;
  Relief r = NewRelief(c.w, c.h);
  const float hover = Wave(f, 2.0f);
  for (float s : {-1.0f, 1.0f}) {
    // Hover pods, glowing underneath.
    Dome(&r, cx + s * 32, cy + 16, 10.0f, 11.0f, 7.0f, kGunmetal);
    Dome(&r, cx + s * 32, cy + 18, 6.0f, 6.0f, 2.0f, kVoid, 6.0f);
    Glow(&r, cx + s * 32, cy + 18, 7.0f, kLamp, 0.6f + 0.8f * hover);
    Sinew(&r, cx + s * 12, cy + 6, 6.0f, cx + s * 28, cy + 14, 5.0f, 6.0f, 3.0f);
    // The shells, like beetle wing cases.
    Plate(&r, {cx + s * 8, cy - 24, cx + s * 26, cy - 20, cx + s * 40, cy - 2, cx + s * 36, cy + 8,
               cx + s * 14, cy + 14},
          7.0f, 4.0f, kBone, 4.0f);
    Groove(&r, cx + s * 14, cy - 16, cx + s * 32, cy + 2, 1.0f, 2.0f);
    Rivet(&r, cx + s * 12, cy - 19, 2.2f, 11.0f);
  }
  Bumps(&r, kBone, 0.35f, 3.0f, 1641);
  Dome(&r, cx, cy + 6, 18.0f, 26.0f, 13.0f, kGunmetal, 3.0f, 2.0f);
  for (int i = 0; i < 3; ++i) Groove(&r, cx - 14, cy + 10 + 7.0f * i, cx + 14, cy + 10 + 7.0f * i, 1.0f, 1.5f);
  Gatling(&r, cx, cy - 12, 12.0f, 4.5f, 2.4f, 4, Phase(f) / 4.0f, 14.0f);
  Eye(&r, cx, cy + 26, 4.5f, 0.7f + 0.3f * Wave(f), 16.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The jet 180 ---------------------------------------------------------------------------

void PaintJet(PixelImage* sheet, CellRect c, int f) {
  // Swept gunmetal wings on a bone fuselage; its two cannons sit on the wings' leading edge,
  // 35 px to either side, and fire from 48 px ahead; the engine flame flickers behind.
  const float cx = 48.0f;
  Flame(sheet, c, cx, 78.0f, 9.0f + 4.0f * Wave(f, 3.0f), 5.0f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    // Tail fins of sinew on bone struts.
    Plate(&r, {cx + s * 8, 64, cx + s * 24, 78, cx + s * 22, 88, cx + s * 8, 80}, 2.5f, 2.0f, kSinew, 1.0f);
    Bone(&r, cx + s * 8, 66, 1.6f, cx + s * 23, 84, 0.8f, 2.0f, 2.0f, kIvory);
    Plate(&r, {cx + s * 8, 30, cx + s * 30, 40, cx + s * 45, 62, cx + s * 43, 72, cx + s * 10, 66}, 4.0f, 2.5f,
          kGunmetal, 1.0f);
    Groove(&r, cx + s * 14, 44, cx + s * 40, 66, 0.8f, 1.2f);
    Sinew(&r, cx + s * 6, 38, 3.5f, cx + s * 28, 52, 2.5f, 3.0f, 3.0f);
    Barrel(&r, cx + s * 35, 44, cx + s * 35, 7, 3.0f, 5.0f, 0.3f + 0.5f * Wave(f, 1.0f, s));
    Dome(&r, cx + s * 35, 50, 6.5f, 10.0f, 6.0f, kGunmetal, 3.0f);
    Dome(&r, cx + s * 35, 53, 3.0f, 3.0f, 2.0f, kBrass, 8.0f);
  }
  Limb(&r, cx, 10, 4.0f, cx, 44, 9.0f, 10.0f, kIvory, 2.0f, 2.0f);
  Dome(&r, cx, 56, 10.0f, 24.0f, 12.0f, kBone, 2.0f, 2.0f);
  Bumps(&r, kBone, 0.6f, 2.5f, 1801);
  for (float y : {50.0f, 58.0f, 66.0f}) Groove(&r, cx - 8, y, cx + 8, y + 2, 0.8f, 1.5f);
  Dome(&r, cx, 77, 5.5f, 3.0f, 3.0f, kBrass, 4.0f);
  Eye(&r, cx, 24, 3.5f, 0.75f + 0.25f * Wave(f, 2.0f), 10.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The fliers 161, 169 and the stream beads 163 -----------------------------------------

void PaintFlier(PixelImage* sheet, CellRect c, int f) {
  // A bone dart on two sinew wings that beat once over the loop.
  const float cx = 32.0f;
  const float beat = std::sin(Phase(f));  // -1 .. 1: wings forward .. back
  const float span = 24.0f + 5.0f * std::cos(Phase(f));
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    const float tipX = cx + s * span, tipY = 30.0f + 8.0f * beat;
    Plate(&r, {cx + s * 4, 20, tipX, tipY - 6, tipX - s * 4, tipY + 6, cx + s * 14, 44, cx + s * 4, 40},
          2.5f, 2.0f, kSinew, 1.0f);
    Bone(&r, cx + s * 4, 22, 2.2f, tipX, tipY - 5, 1.0f, 2.5f, 3.0f, kIvory);
    Bone(&r, cx + s * 10, 26, 1.5f, tipX - s * 5, tipY + 4, 0.8f, 2.0f, 3.0f, kIvory);
  }
  Bumps(&r, kSinew, 0.8f, 2.0f, 1611);
  Limb(&r, cx, 8, 2.5f, cx, 28, 6.5f, 7.0f, kBone, 2.0f);
  Dome(&r, cx, 36, 7.0f, 14.0f, 7.0f, kBone, 2.0f, 1.5f);
  Limb(&r, cx, 46, 3.0f, cx, 60, 1.0f, 3.0f, kBone, 2.0f);
  for (float y : {32.0f, 38.0f, 44.0f}) Groove(&r, cx - 5, y, cx + 5, y + 1.5f, 0.7f, 1.2f);
  Eye(&r, cx, 22, 3.0f, 0.65f + 0.35f * Wave(f, 2.0f), 8.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintBead(PixelImage* sheet, CellRect c, int f) {
  // A bone bead with a sinew collar that follows the stream flier like a tail.
  const float pulse = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  Sinew(&r, 16, 20, 6.5f + 1.0f * pulse, 16, 27, 2.0f, 4.0f, 0.0f);
  Dome(&r, 16, 15, 9.0f + 0.6f * pulse, 9.0f + 0.6f * pulse, 7.0f, kBone, 1.0f);
  Groove(&r, 8, 15, 24, 15, 0.8f, 1.5f);
  Dome(&r, 16, 12, 3.5f, 3.5f, 2.0f, kFlesh, 6.0f);
  Glow(&r, 16, 12, 4.0f, kMarrow, 0.5f + 1.0f * pulse);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The crawler 165 -----------------------------------------------------------------------

namespace {

// The crawler standing at one step of its gait (0..1 around the loop); a wreck burns.
void BuildCrawler(Relief* r, float gait, bool wreck) {
  const float cx = 64.0f;
  // A wreck is the same body burnt to a husk: charred shell, legs snapped off.
  const int shell = wreck ? kVoid : kBone;
  // Seven pairs of legs: gunmetal pistons and bone claws, stepping in waves.
  for (int i = 0; i < 7; ++i) {
    const float y = 56.0f + 25.0f * static_cast<float>(i);
    for (float s : {-1.0f, 1.0f}) {
      const float step = std::sin(2.0f * kPi * gait + static_cast<float>(i) * 0.9f + (s > 0 ? kPi : 0.0f));
      const float kneeX = cx + s * 52, kneeY = y - 2 + 6.0f * step;
      const float footX = cx + s * 60.0f, footY = y + 12 + 9.0f * step;
      Limb(r, cx + s * 30, y, 5.0f, kneeX, kneeY, 3.5f, 5.0f, kGunmetal, 0.0f);
      Dome(r, kneeX, kneeY, 4.5f, 4.5f, 4.0f, kBrass, 1.0f);
      if (!(wreck && (i + (s > 0 ? 1 : 0)) % 3 == 1))
        Bone(r, kneeX, kneeY, 2.8f, footX, footY, 1.0f, 3.0f, 1.0f, wreck ? kVoid : kIvory);
    }
  }
  // Sinew along the flanks, under the armour.
  for (float s : {-1.0f, 1.0f}) Sinew(r, cx + s * 30, 40, 7.0f, cx + s * 26, 220, 5.0f, 7.0f, 2.0f);
  if (wreck) Tint(r, cx, 130, 40.0f, 100.0f, kVoid);
  // Armour: overlapping bone plates, a head shield at the front and a tail spike.
  for (int i = 0; i < 8; ++i) {
    const float y = 60.0f + 21.0f * static_cast<float>(i);
    const float half = 40.0f - std::max(0.0f, static_cast<float>(i) - 4.0f) * 5.0f;
    // Each plate ends in a spur on either flank.
    for (float sd : {-1.0f, 1.0f})
      Limb(r, cx + sd * (half - 6.0f), y + 2, 3.0f, cx + sd * (half + 3.0f), y + 8, 0.8f, 3.0f, shell, 3.0f);
    Dome(r, cx, y, half, 14.0f, 10.0f, shell, 4.0f);
    Groove(r, cx - half * 0.8f, y - 5, cx + half * 0.8f, y - 5, 1.0f, 1.5f);
  }
  Limb(r, cx, 222, 10.0f, cx, wreck ? 236.0f : 250.0f, 2.0f, 8.0f, shell, 4.0f);
  Dome(r, cx, 36, 46.0f, 26.0f, 13.0f, shell, 4.0f, 2.0f);
  Bumps(r, shell, wreck ? 2.0f : 1.0f, 3.0f, 1651);
  // The gunmetal spine with brass rivets, and the hatch sockets on the flanks.
  Plate(r, {cx - 7, 52, cx + 7, 52, cx + 5, 214, cx - 5, 214}, 3.0f, 2.0f, kGunmetal, 13.0f);
  for (int i = 0; i < 8; ++i) Rivet(r, cx, 62.0f + 21.0f * static_cast<float>(i), 2.2f, 15.0f);
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, cx + s * 34, 135, 16.0f, 16.0f, 9.0f, kBrass, 8.0f);
    Dome(r, cx + s * 34, 135, 11.0f, 11.0f, 3.0f, kVoid, 14.0f);
  }
  // Mandibles and eyes.
  for (float s : {-1.0f, 1.0f}) {
    // Mandibles working as it walks.
    const float bite = wreck ? 0.0f : 3.0f * std::sin(2.0f * kPi * gait * 2.0f + (s > 0 ? kPi : 0.0f));
    Bone(r, cx + s * 18, 22, 4.0f, cx + s * (10 + bite), wreck && s > 0 ? 14.0f : 4.0f, 1.2f, 4.0f, 6.0f,
         wreck ? kVoid : kIvory);
    Eye(r, cx + s * 20, 32, 5.0f, wreck ? 0.0f : 0.85f, 14.0f);
  }
  Groove(r, cx - 30, 48, cx + 30, 48, 1.2f, 2.0f);
}

}  // namespace

void PaintCrawler(PixelImage* sheet, CellRect c, int f) {
  // Frame 1 is the wreck; the others are seven steps of its crawl.
  Relief r = NewRelief(c.w, c.h);
  const bool wreck = f == 1;
  const int step = f == 0 ? 0 : f - 1;
  BuildCrawler(&r, static_cast<float>(step) / 7.0f, wreck);
  if (wreck) {
    Wreck(&r, 64, 120, 44, 100, 1652);
    for (float s : {-1.0f, 1.0f}) Glow(&r, 64 + s * 34, 135, 12.0f, kLamp, 1.2f);
  } else {
    for (float s : {-1.0f, 1.0f})
      Glow(&r, 64 + s * 34, 135, 11.0f, kMarrow, 0.3f + 0.6f * Wave(step, 1.0f, 0.0f, 7));
  }
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The snake 173 -------------------------------------------------------------------------

void PaintSnakeHead(PixelImage* sheet, CellRect c, int f) {
  // A long skull with a hood of sinew on bone spines; the jaws part and close over the loop
  // and the hood flares as they open.
  const float cx = 48.0f;
  const float open = Wave(f, 1.0f, kPi);  // shut in frame 0, widest in frame 4
  Relief r = NewRelief(c.w, c.h);
  // The hood: spines fanning back, webbed with sinew.
  for (int i = 0; i < 4; ++i) {
    const float t = static_cast<float>(i) / 3.0f;
    for (float s : {-1.0f, 1.0f}) {
      const float a = (0.35f + 0.75f * t + 0.12f * open) * s;
      const float len = 30.0f - 5.0f * t;
      const float bx = cx + s * 12, by = 60.0f + 10.0f * t;
      const float tx = bx + len * std::sin(a), ty = by + len * std::cos(a) * 0.6f + 8.0f;
      Limb(&r, bx, by, 6.0f, tx, ty, 3.0f, 3.0f, kSinew, 0.0f, 2.0f);
      Bone(&r, bx, by, 2.2f, tx, ty, 1.0f, 3.0f, 2.0f, kIvory);
    }
  }
  Bumps(&r, kSinew, 1.0f, 2.5f, 1731);
  // Neck and skull.
  Sinew(&r, cx, 72, 13.0f, cx, 96, 10.0f, 9.0f, 2.0f);
  Dome(&r, cx, 54, 20.0f, 30.0f, 14.0f, kBone, 4.0f, 2.0f);
  // Jaws: two bone mandibles parting.
  for (float s : {-1.0f, 1.0f}) {
    const float spread = 3.0f + 9.0f * open;
    Bone(&r, cx + s * 9, 40, 6.0f, cx + s * spread, 6, 2.0f, 6.0f, 6.0f, kBone);
    for (int k = 0; k < 3; ++k)
      Limb(&r, cx + s * (spread + 2.0f - k * 0.8f), 12.0f + 7.0f * k, 1.4f, cx + s * (spread - 2.0f - k), 14.0f + 7.0f * k,
           0.5f, 1.5f, kIvory, 10.0f);
  }
  // The maw between the jaws: a throat of flesh glowing from inside as they part.
  Dome(&r, cx, 26, 2.0f + 5.0f * open, 15.0f, 3.0f, kFlesh, 3.0f);
  Glow(&r, cx, 24, 9.0f, kMarrow, 0.3f + 1.1f * open);
  Bumps(&r, kBone, 0.9f, 3.0f, 1732);
  for (float y : {58.0f, 66.0f, 74.0f}) Groove(&r, cx - 14, y, cx + 14, y + 2, 1.0f, 1.8f);
  // Brass plates on the brow, and the eyes.
  Plate(&r, {cx - 6, 38, cx + 6, 38, cx + 8, 52, cx - 8, 52}, 3.0f, 1.5f, kGunmetal, 16.0f);
  Rivet(&r, cx, 45, 2.2f, 19.0f);
  const float blink = f == 6 ? 0.1f : (f == 5 || f == 7 ? 0.55f : 1.0f);
  for (float s : {-1.0f, 1.0f}) Eye(&r, cx + s * 13, 46, 4.5f, blink, 14.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::stage0

namespace {

using namespace art;
using namespace art::stage0;

struct SequencePainter {
  int sequence;
  Painter paint;
};

constexpr SequencePainter kPainters[] = {
    {64, PaintStar},          {65, PaintStarArm},      {66, PaintStarSegment},
    {67, PaintStarTipGun},    {68, PaintRisingCarrier}, {69, PaintMissilePod},
    {70, PaintPodJoint},      {71, PaintPodGun},       {72, PaintCarrierStern},
    {73, PaintFlier},         {74, PaintBead},         {75, PaintGunship},
    {76, PaintCrawler},       {79, PaintHatch},        {80, PaintTentacleLink},
    {81, PaintTentacleHead},  {82, PaintTowerStorey},  {83, PaintJet},
    {84, PaintTowerTurret},   {85, PaintSnakeHead},    {86, PaintTailRoot},
    {87, PaintTailLink},      {88, PaintTailTip},      {89, PaintTailPod},
    {90, PaintTailGun},       {91, PaintArmCarrier},   {92, PaintArmRoot},
    {93, PaintArmMiddle},     {94, PaintArmHand},      {95, PaintArmStern},
};

bool GenerateStage0Enemies(const GenContext& ctx) {
  const SheetLayout* layout = nullptr;
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kStage0EnemyRuns) layout = &s.layout;
  if (!layout) return false;
  PixelImage sheet = NewSheet(*layout);
  bool ok = true;
  for (const CellRun& run : kStage0EnemyRuns) {
    Painter paint = nullptr;
    for (const SequencePainter& p : kPainters)
      if (p.sequence == run.sequence) paint = p.paint;
    if (!paint) {
      std::fprintf(stderr, "k2assetgen: no painter for stage 0 enemy sequence %d\n", run.sequence);
      ok = false;
      continue;
    }
    for (int f = 0; f < run.frames; ++f) paint(&sheet, FrameRect(run, f), f);
  }
  return WriteGamePicture(ctx, layout->path, sheet) && ok;
}

}  // namespace

K2_GENERATOR("art_stage0_enemies", GenerateStage0Enemies);
