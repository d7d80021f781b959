// The shaft's regular enemies as the citadel breeds them (teki_stage_01_002.bmp): the
// rising carrier, the arm carrier, the jet and the fliers, each with the silhouette, poses
// and frame meanings of its shaft counterpart so the same behaviours drive it, but grown of
// membrane, organ, vein and gold brass. This file holds the step and the whole bodies;
// stage1_enemy_art_parts.cpp the pods, arms and sterns they carry.
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/stage1_enemy_motif.h"
#include "stages/stage1_enemy_sheet.h"
#include "stages/stage_data.h"

namespace art::stage1 {

// ---- The rising carrier 155 ----------------------------------------------------------------

void PaintRisingCarrier(PixelImage* sheet, CellRect c, int f) {
  // A bladder of membrane slung in gold brass hoops, its organs dark inside; brass pylons
  // reach out to the gun pods and glands along its belly pulse with its breath. At the prow
  // a brass-crowned head with two chartreuse eyes.
  const float cx = 64.0f;
  const float breath = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 20, 84, 6.0f, cx + s * 55, 74, 4.5f, 6.0f, kGoldBrass, 2.0f);
    Vessel(&r, cx + s * 20, 100, 3.5f, cx + s * 55, 80, 2.5f, 4.0f, 2.0f);
    BrassRing(&r, cx + s * 54, 75, 4.0f, 4.0f, 1.6f, 2.0f, 6.0f);
  }
  // The body: a dark organ hull, breathing, with membrane blisters swelling between the
  // brass hoops, the organs showing through them.
  Dome(&r, cx, 100, 34.0f + 2.5f * breath, 80.0f, 14.0f, kOrgan, 0.0f, 3.0f);
  Bumps(&r, kOrgan, 1.4f, 2.5f, 1552);
  for (int i = 0; i < 6; ++i) {
    const float y = 53.0f + 18.0f * static_cast<float>(i);
    const float reach = 26.0f - std::fabs(static_cast<float>(i) - 2.5f) * 2.6f;
    const float swell = Wave(f, 1.0f, static_cast<float>(i) * 0.8f);
    for (float s : {-1.0f, 1.0f})
      Sac(&r, cx + s * reach * 0.55f, y, reach * 0.42f + 1.2f * swell, 7.0f + 1.0f * swell, 5.0f + swell, 8.0f,
          1560 + static_cast<uint32_t>(i) * 2 + (s > 0 ? 1 : 0), 1.5f);
  }
  // Brass hoops across the body, seven of them, riding with the breath.
  for (int i = 0; i < 7; ++i) {
    const float y = 44.0f + 18.0f * static_cast<float>(i);
    const float reach = 32.0f - std::fabs(static_cast<float>(i) - 3.0f) * 2.2f + 2.0f * breath;
    Hoop(&r, cx - reach, y + 8, cx, y - 3, cx + reach, y + 8, 2.2f, 3.0f, 12.0f);
  }
  // The keel: a brass spine down the back, with glands beside it.
  Limb(&r, cx, 40, 4.0f, cx, 176, 2.5f, 4.0f, kGoldBrass, 15.0f);
  Streak(&r, cx, 44, cx, 172, 1.2f, kVein, 0.3f);
  for (int i = 0; i < 4; ++i) {
    const float y = 80.0f + 26.0f * static_cast<float>(i);
    for (float s : {-1.0f, 1.0f})
      Gland(&r, cx + s * 8, y, 3.2f, Wave(f, 1.0f, static_cast<float>(i) * 0.9f), 14.0f);
  }
  // The tail: a tapering fin of membrane on a brass spar.
  Limb(&r, cx, 170, 6.0f, cx, 188, 1.5f, 6.0f, kMembrane, 6.0f);
  Limb(&r, cx, 168, 2.0f, cx, 186, 1.0f, 2.0f, kGoldBrass, 10.0f);
  // The head: a dome of membrane under a brass crown.
  Sac(&r, cx, 30, 23.0f, 24.0f, 14.0f, 6.0f, 1553);
  Hoop(&r, cx - 17, 24, cx, 12, cx + 17, 24, 2.4f, 3.0f, 15.0f);
  for (float s : {-1.0f, 0.0f, 1.0f}) {
    const float x = cx + s * 9, y = 14.0f + std::fabs(s) * 3.0f;
    Limb(&r, x, y, 2.4f, x + s * 3, y - 9.0f + std::fabs(s) * 2.0f, 0.8f, 3.0f, kGoldBrass, 15.0f);
  }
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 18, 38, 3.5f, cx + s * 23, 52, 1.2f, 4.0f, kOrgan, 8.0f);  // barbels
    Eye(&r, cx + s * 10, 33, 5.2f, 0.55f + 0.45f * Wave(f, 1.0f, s), 17.0f, 0.4f * s);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The arm carrier 177 -------------------------------------------------------------------

void PaintArmCarrier(PixelImage* sheet, CellRect c, int f) {
  // A dark organ body under four plates of gold brass, membrane bulging between them; veins
  // run to the brass shoulder sockets on both flanks, where the arms hang. In the middle a
  // turret of nine ports, a light running round them, with an eye that watches.
  const float cx = 48.0f;
  const float pump = Wave(f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Vessel(&r, cx + s * 12, 66, 4.5f, cx + s * 34, 98, 4.5f + 1.0f * pump, 6.0f, 2.0f);
    Vessel(&r, cx + s * 12, 136, 4.5f, cx + s * 34, 108, 4.0f + 0.8f * pump, 5.0f, 2.0f);
  }
  Dome(&r, cx, 104, 28.0f + 1.5f * pump, 84.0f, 12.0f, kOrgan, 0.0f, 3.0f);
  Bumps(&r, kOrgan, 1.4f, 2.5f, 1772);
  // Membrane swelling between the plates, breathing.
  for (float y : {58.0f, 96.0f, 118.0f, 150.0f})
    for (float s : {-1.0f, 1.0f})
      Sac(&r, cx + s * 17, y, 11.0f + 1.5f * pump, 7.0f + pump, 5.0f, 8.0f, 1773 + static_cast<uint32_t>(y), 1.5f);
  // Tail: three brass-ringed knots of organ.
  for (int i = 0; i < 3; ++i) {
    const float y = 166.0f + 8.0f * static_cast<float>(i);
    Dome(&r, cx, y, 8.0f - 1.5f * static_cast<float>(i), 5.0f, 5.0f, kOrgan, 4.0f, 1.0f);
    Limb(&r, cx - 7.0f + 1.5f * i, y + 3, 1.2f, cx + 7.0f - 1.5f * i, y + 3, 1.2f, 1.5f, kGoldBrass, 8.0f);
  }
  // Brass plates, each scalloped at its rear edge and studded.
  const float plates[4][3] = {{30, 52, 22}, {64, 88, 27}, {124, 144, 26}, {156, 168, 18}};
  for (const auto& p : plates) {
    Plate(&r, {cx - p[2], p[0] + 3, cx - p[2] + 4, p[0], cx + p[2] - 4, p[0], cx + p[2], p[0] + 3,
               cx + p[2] - 3, p[1], cx + p[2] * 0.5f, p[1] - 3, cx, p[1], cx - p[2] * 0.5f, p[1] - 3, cx - p[2] + 3, p[1]},
          4.5f, 2.5f, kGoldBrass, 10.0f);
    for (float s : {-1.0f, 1.0f}) Dome(&r, cx + s * (p[2] - 5), p[0] + 4, 1.8f, 1.8f, 1.5f, kGoldBrass, 14.5f);
    Groove(&r, cx - p[2] + 5, p[0] + 6, cx + p[2] - 5, p[0] + 6, 0.7f, 1.2f);
    // An indigo seam down the plate, with a gland set in the larger ones.
    Streak(&r, cx, p[0] + 3, cx, p[1] - 4, 1.6f, kVein, 0.5f);
    if (p[1] - p[0] > 18.0f)
      for (float sd : {-1.0f, 1.0f}) Gland(&r, cx + sd * 10, (p[0] + p[1]) * 0.5f + 2, 2.6f, Wave(f, 1.0f, sd), 14.0f);
  }
  // The prow: a membrane head under a brass crest, horns of organ, two eyes.
  Sac(&r, cx, 22, 17.0f, 18.0f, 12.0f, 6.0f, 1774);
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 12, 15, 3.2f, cx + s * 20, 4, 1.0f, 4.0f, kOrgan, 10.0f);
    Dome(&r, cx + s * 20, 4, 1.8f, 1.8f, 1.5f, kGoldBrass, 13.0f);
    Eye(&r, cx + s * 7, 21, 3.6f, 0.5f + 0.5f * Wave(f, 1.0f, s * 1.5f), 15.0f, 0.3f * s);
  }
  Limb(&r, cx, 10, 2.4f, cx, 34, 2.0f, 3.0f, kGoldBrass, 15.0f);
  // Shoulder sockets: brass rings round a dark hole with a glow at its bottom.
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, cx + s * 34, 103, 10.0f, 12.0f, 9.0f, kGoldBrass, 4.0f);
    Dome(&r, cx + s * 34, 103, 5.5f, 6.5f, 2.0f, kVoid, 11.0f);
    Glow(&r, cx + s * 34, 103, 6.0f, kGland, 0.5f + 0.7f * pump);
  }
  // The turret: a brass dome ringed with nine ports, a light running round them.
  Dome(&r, cx, 106, 17.0f, 17.0f, 10.0f, kGoldBrass, 15.0f);
  Dome(&r, cx, 106, 14.5f, 14.5f, 3.0f, kVein, 22.0f);
  for (int i = 0; i < 9; ++i) {
    const float a = Phase(i, 9) - kPi / 2.0f;
    const float px = cx + 12.5f * std::cos(a), py = 106.0f + 12.5f * std::sin(a);
    Dome(&r, px, py, 2.4f, 2.4f, 1.5f, kGoldBrass, 24.0f);
    Dome(&r, px, py, 1.2f, 1.2f, 0.5f, kVoid, 25.3f);
    const float lit = std::pow(0.5f + 0.5f * std::cos(a + kPi / 2.0f - Phase(f)), 6.0f);
    Glow(&r, px, py, 4.0f, kGland, 1.8f * lit);
  }
  Eye(&r, cx, 106, 6.0f, 0.6f + 0.4f * Wave(f, 2.0f), 25.0f, 0.6f * std::sin(Phase(f)));
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The jet 180 ---------------------------------------------------------------------------

void PaintJet(PixelImage* sheet, CellRect c, int f) {
  // Swept wings of membrane on brass spars; its two cannons sit on the wings' leading edge,
  // 35 px to either side, and fire from 48 px ahead; the drive flame flickers behind.
  const float cx = 48.0f;
  Flame(sheet, c, cx, 78.0f, 9.0f + 4.0f * Wave(f, 3.0f), 5.0f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    // Tail fins.
    Plate(&r, {cx + s * 8, 64, cx + s * 24, 78, cx + s * 22, 88, cx + s * 8, 80}, 2.5f, 2.0f, kMembrane, 1.0f);
    Streak(&r, cx + s * 9, 67, cx + s * 22, 84, 0.9f, kVein, 0.5f);
    Plate(&r, {cx + s * 8, 30, cx + s * 30, 40, cx + s * 45, 62, cx + s * 43, 72, cx + s * 10, 66}, 4.0f, 2.5f,
          kMembrane, 1.0f);
    VeinWeb(&r, cx + s * 10, 50, s > 0 ? 0.35f : kPi - 0.35f, 30.0f, 1.0f, 2, 1802 + (s > 0 ? 1 : 0));
    Limb(&r, cx + s * 8, 31, 1.8f, cx + s * 44, 64, 1.5f, 2.5f, kGoldBrass, 4.0f);  // the spar
    Vessel(&r, cx + s * 6, 38, 2.8f, cx + s * 28, 52, 2.0f, 3.0f, 3.0f);
    Barrel(&r, cx + s * 35, 44, cx + s * 35, 7, 3.0f, 5.0f, 0.3f + 0.5f * Wave(f, 1.0f, s));
    Dome(&r, cx + s * 35, 50, 6.5f, 10.0f, 6.0f, kOrgan, 3.0f);
    Gland(&r, cx + s * 35, 53, 2.6f, Wave(f, 1.0f, s), 8.0f);
  }
  Limb(&r, cx, 10, 4.0f, cx, 44, 9.0f, 10.0f, kOrgan, 2.0f, 2.0f);
  Sac(&r, cx, 56, 10.0f, 24.0f, 12.0f, 2.0f, 1801);
  for (float y : {48.0f, 58.0f, 68.0f}) Hoop(&r, cx - 9, y + 2, cx, y - 2, cx + 9, y + 2, 1.2f, 1.5f, 13.0f);
  Limb(&r, cx, 72, 5.5f, cx, 78, 6.0f, 4.0f, kGoldBrass, 4.0f);
  Dome(&r, cx, 79, 4.5f, 2.0f, 1.0f, kVoid, 7.0f);
  Eye(&r, cx, 24, 3.5f, 0.75f + 0.25f * Wave(f, 2.0f), 11.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The fliers 161 ------------------------------------------------------------------------

void PaintFlier(PixelImage* sheet, CellRect c, int f) {
  // A dart of organ on two membrane wings held by vein struts, beating once over the loop;
  // a gold brass beak and a chartreuse eye.
  const float cx = 32.0f;
  const float beat = std::sin(Phase(f));  // -1 .. 1: wings forward .. back
  const float span = 22.0f + 4.0f * std::cos(Phase(f));
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    const float tipX = cx + s * span, tipY = 30.0f + 8.0f * beat;
    Plate(&r, {cx + s * 4, 20, tipX, tipY - 6, tipX - s * 4, tipY + 6, cx + s * 14, 44, cx + s * 4, 40},
          2.5f, 2.0f, kMembrane, 1.0f);
    Limb(&r, cx + s * 4, 22, 1.8f, tipX, tipY - 5, 0.8f, 2.5f, kVein, 3.0f);
    Limb(&r, cx + s * 10, 26, 1.3f, tipX - s * 5, tipY + 4, 0.7f, 2.0f, kVein, 3.0f);
    Dome(&r, tipX, tipY - 5, 1.6f, 1.6f, 1.5f, kGoldBrass, 4.0f);
  }
  Limb(&r, cx, 6, 1.5f, cx, 20, 4.0f, 5.0f, kGoldBrass, 2.0f);
  Limb(&r, cx, 14, 3.5f, cx, 28, 6.0f, 7.0f, kOrgan, 2.0f);
  Sac(&r, cx, 36, 7.0f, 14.0f, 7.0f, 2.0f, 1611, 1.5f);
  Limb(&r, cx, 46, 3.0f, cx, 60, 1.0f, 3.0f, kOrgan, 2.0f);
  for (float y : {32.0f, 40.0f}) Hoop(&r, cx - 6, y + 1.5f, cx, y - 1.0f, cx + 6, y + 1.5f, 0.8f, 1.0f, 8.5f);
  Gland(&r, cx, 44, 2.0f, Wave(f, 2.0f), 7.0f);
  Eye(&r, cx, 22, 3.0f, 0.65f + 0.35f * Wave(f, 2.0f), 8.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::stage1

namespace {

using namespace art;
using namespace art::stage1;

struct SequencePainter {
  int sequence;
  Painter paint;
};

constexpr SequencePainter kPainters[] = {
    {68, PaintRisingCarrier}, {69, PaintMissilePod},  {70, PaintPodJoint},
    {71, PaintPodGun},        {72, PaintCarrierStern}, {73, PaintFlier},
    {83, PaintJet},           {91, PaintArmCarrier},   {92, PaintArmRoot},
    {93, PaintArmMiddle},     {94, PaintArmHand},      {95, PaintArmStern},
};

constexpr SequencePainter kArea1Painters[] = {
    {kSeqRiser, PaintRiser},         {kSeqRiserWing, PaintRiserWing},
    {kSeqGunEyeMount, PaintEyeMount}, {kSeqGantryArm, PaintGantryArm},
    {kSeqVeinDrape, PaintVeinDrape},
};

template <int N>
bool PaintSheet(const GenContext& ctx, const SheetLayout& layout, const SequencePainter (&painters)[N]) {
  PixelImage sheet = NewSheet(layout);
  bool ok = true;
  for (int i = 0; i < layout.runCount; ++i) {
    const CellRun& run = layout.runs[i];
    Painter paint = nullptr;
    for (const SequencePainter& p : painters)
      if (p.sequence == run.sequence) paint = p.paint;
    if (!paint) {
      std::fprintf(stderr, "k2assetgen: no painter for sequence %d of %s\n", run.sequence, layout.path);
      ok = false;
      continue;
    }
    for (int f = 0; f < run.frames; ++f) {
      paint(&sheet, FrameRect(run, f), f);
      Finish(&sheet, FrameRect(run, f), 0.45f, 0.22f, 1500u + static_cast<uint32_t>(run.sequence));
    }
  }
  return WriteGamePicture(ctx, layout.path, sheet) && ok;
}

bool GenerateStage1Enemies(const GenContext& ctx) {
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kStage1EnemyRuns) return PaintSheet(ctx, s.layout, kPainters);
  return false;
}

bool GenerateStage1Area1Enemies(const GenContext& ctx) {
  return PaintSheet(ctx, kStage1Area1EnemySheet, kArea1Painters);
}

}  // namespace

K2_GENERATOR("art_stage1_enemies", GenerateStage1Enemies);
K2_GENERATOR("art_stage1_enemies_area1", GenerateStage1Area1Enemies);
