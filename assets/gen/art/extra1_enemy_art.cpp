// Stage 16's regular enemies (teki_stage_x1_d.bmp): the hive's fliers over the drowned
// foundry. This file holds the step and the fliers; extra1_enemy_art_ground.cpp the ground
// guns, hatches, crawlers and targets; extra1_enemy_art_motif.cpp the brushes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/extra1_art.h"
#include "stages/extra1_enemy_sheet.h"
#include "stages/stage_data.h"

namespace art::x1 {

// ---- The gunship 190 -----------------------------------------------------------------------

void PaintGunship(PixelImage* sheet, CellRect c, int f) {
  // A narrow frost-steel hull on forward-reaching wings, whose tips hold the two beam guns
  // 150 px out and a little ahead; its five-barrel gun sits in a mouth of resin mandibles
  // 60 px ahead. A brood comb swells on its back, and its engines burn violet.
  const float breath = Wave(f);
  Relief r = CentredRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    const uint32_t side = s > 0 ? 1u : 0u;
    Limb(&r, s * 16, 14, 9.0f, s * 112, -30, 6.0f, 6.0f, kSlate, 0.0f);
    Armour(&r, {s * 16, -34, s * 92, -52, s * 120, -44, s * 122, -22, s * 84, 6, s * 42, 38, s * 16, 42}, 6.0f, 3.0f, 2.0f);
    Armour(&r, {s * 40, 36, s * 84, 8, s * 102, 22, s * 74, 56, s * 44, 62}, 4.5f, 2.5f, 1.0f);
    Groove(&r, s * 30, -30, s * 112, -40, 0.7f, 1.0f);
    Rivets(&r, s * 40, -36, s * 104, -44, 6, 1.4f, 8.0f);
    Vents(&r, s * 70, -38, s * 100, -42, 8.0f, 5, 8.0f);
    Creep(&r, s * 36, 20, s > 0 ? -0.4f : kPi + 0.4f, 50.0f, 1.8f, 1905 + side);
    Ice(&r, s * 100, -46, 8.0f, 6.0f, 1907 + side);
    Pipe(&r, {s * 20, -20, s * 40, -24, s * 52, -14}, 2.0f, 8.0f);
    // The engine nacelle under the wing.
    Limb(&r, s * 58, -20, 10.0f, s * 60, 62, 8.5f, 9.0f, kFrostSteel, 5.0f);
    for (float y : {4.0f, 34.0f}) Limb(&r, s * 58.5f - 1, y, 11.0f, s * 58.5f + 1, y + 3, 11.0f, 8.0f, kSlate, 5.0f);
    Nozzle(&r, s * 60, 70, 0.0f, 1.0f, 7.5f, Wave(f, 2.0f, side * 1.7f), 6.0f);
    // The mount of the beam gun, and a lamp on the leading edge.
    Dome(&r, s * 112, -32, 10.0f, 10.0f, 7.0f, kSlate, 6.0f);
    Dome(&r, s * 112, -32, 5.5f, 5.5f, 2.0f, kVoid, 12.0f);
    Lamp(&r, s * 84, -44, 3.2f, Wave(f, 1.0f, side * kPi), 8.0f);
    // Resin creeping out of the wing root, with strings hanging off the flap.
    Resin(&r, s * 30, 16, 14.0f, 22.0f, 6.0f, 7.0f, 1900 + side);
    Drip(&r, s * 46, 40, s * 50, 66 + 2.0f * breath, 2.2f, 4.0f);
    Drip(&r, s * 24, 38, s * 26, 58 + 3.0f * (1.0f - breath), 1.8f, 4.0f);
  }
  // The hull: steel forward, slate aft, plated along its back.
  Limb(&r, 0, 40, 22.0f, 0, 96, 11.0f, 12.0f, kSlate, 4.0f);
  Limb(&r, 0, -74, 13.0f, 0, 40, 24.0f, 15.0f, kFrostSteel, 6.0f);
  Armour(&r, {-12, -64, 12, -64, 18, -20, 0, -10, -18, -20}, 4.0f, 2.5f, 18.0f);
  Groove(&r, -20, 10, 20, 10, 0.8f, 1.2f);
  // The brood comb on its back, breathing.
  Resin(&r, 0, 50, 20.0f + 2.0f * breath, 30.0f + 2.0f * breath, 11.0f, 14.0f, 1903);
  Comb(&r, 0, 50, 16.0f, 26.0f, 7.0f, 0.45f + 0.55f * breath, 1904);
  Drip(&r, -6, 78, -7, 102 + 3.0f * breath, 2.6f, 6.0f);
  // The mouth: resin mandibles round the gun port.
  for (float s : {-1.0f, 1.0f}) {
    Spur(&r, s * 16, -58, s * 6, -94, 5.0f, 14.0f, s * 5.0f);
    Lamp(&r, s * 9, -24, 2.6f, Wave(f, 1.0f, 0.8f), 20.0f);
  }
  Dome(&r, 0, -60, 10.0f, 9.0f, 4.0f, kSlate, 18.0f);
  for (int k = -2; k <= 2; ++k) {
    const float a = static_cast<float>(k) * 0.32f;
    Barrel(&r, std::sin(a) * 3.0f, -58, std::sin(a) * 13.0f, -58 - std::cos(a) * 11.0f, 1.7f, 21.0f,
           0.2f + 0.4f * Wave(f, 1.0f, static_cast<float>(k)));
  }
  Eye(&r, 0, -36, 7.5f, f == 2 ? 0.1f : 0.7f + 0.3f * breath, 20.0f, 0.4f * std::sin(Phase(f)));
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- Its beam guns 191 ---------------------------------------------------------------------

void PaintBeamGun(PixelImage* sheet, CellRect c, int f) {
  // A focusing barrel reaching 60 px ahead from a ribbed steel housing, three coils of
  // resin-wrapped lamps along it lighting one after another toward the lens as it charges.
  Relief r = CentredRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    Armour(&r, {s * 8, -2, s * 34, 6, s * 38, 30, s * 24, 40, s * 8, 36}, 5.0f, 2.5f, 2.0f, false);
    for (float y : {12.0f, 20.0f, 28.0f}) Groove(&r, s * 14, y, s * 34, y + 2, 0.7f, 1.2f);
  }
  Dome(&r, 0, 18, 22.0f, 26.0f, 14.0f, kFrostSteel, 4.0f);
  Resin(&r, 0, 38, 14.0f, 10.0f, 6.0f, 12.0f, 1911);
  Comb(&r, 0, 38, 11.0f, 8.0f, 5.0f, 0.4f + 0.6f * Wave(f), 1912);
  Limb(&r, 0, 4, 8.0f, 0, -49, 5.5f, 8.0f, kFrostSteel, 14.0f);
  for (int k = 0; k < 3; ++k) {
    const float y = -2.0f - 15.0f * static_cast<float>(k);
    const float charge = Wave(f, 1.0f, -static_cast<float>(k) * 1.2f);
    Limb(&r, -8.5f + k, y - 1.5f, 2.6f, 8.5f - k, y - 1.5f, 2.6f, 4.0f, kResin, 19.0f);
    for (float s : {-1.0f, 1.0f}) Lamp(&r, s * (6.5f - k * 0.8f), y - 1.5f, 2.0f, charge, 21.0f);
  }
  // The lens at the tip.
  Limb(&r, 0, -49, 7.5f, 0, -56, 5.5f, 6.0f, kSlate, 16.0f);
  Dome(&r, 0, -55, 4.5f, 3.5f, 3.0f, kVoid, 21.0f);
  Glow(&r, 0, -55, 8.0f, kHiveLamp, 0.5f + 0.7f * Wave(f, 1.0f, -2.4f));
  Eye(&r, 0, 20, 6.0f, 0.5f + 0.5f * Wave(f, 1.0f, 1.0f), 18.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The spinner 192 -----------------------------------------------------------------------

void PaintSpinner(PixelImage* sheet, CellRect c, int f) {
  // A rotor of three curved blades, resin chitin over steel spars, round a steel hub whose
  // gun snout points 19 px ahead; lamps run out along the blades as it spins.
  Relief r = CentredRelief(c);
  for (int b = 0; b < 3; ++b) {
    // A sickle: from the hub out and round, thick at its root and keen at its tip.
    const float a0 = -kPi / 2.0f + Phase(b, 3) + 0.4f;
    auto at = [&](float rad, float a, float* x, float* y) { *x = rad * std::cos(a0 + a), *y = rad * std::sin(a0 + a); };
    float x0, y0, x1, y1, x2, y2, x3, y3;
    at(16.0f, 0.0f, &x0, &y0);
    at(44.0f, 0.1f, &x1, &y1);
    at(64.0f, 0.55f, &x2, &y2);
    at(68.0f, 1.05f, &x3, &y3);
    std::vector<float> p = BezierPoints(x0, y0, x1, y1, x2, y2, x3, y3, 10);
    for (size_t k = 0; k + 3 < p.size(); k += 2) {
      const float t = static_cast<float>(k / 2) / 10.0f;
      Limb(&r, p[k], p[k + 1], 13.0f - 10.5f * t, p[k + 2], p[k + 3], 13.0f - 10.5f * (t + 0.1f), 5.0f, kResin, 1.0f, 2.0f);
      if (k / 2 < 7)
        Limb(&r, p[k], p[k + 1], 3.0f - 1.8f * t, p[k + 2], p[k + 3], 3.0f - 1.8f * (t + 0.1f), 3.0f, kFrostSteel, 5.0f);
    }
    for (int i = 0; i < 3; ++i) {
      const size_t k = static_cast<size_t>(3 + 2 * i);
      const float lit = Wave(f, 1.0f, -static_cast<float>(i) * 1.6f);
      // Lamps on the blade's trailing side, off the spar.
      const float dx = p[2 * k + 2] - p[2 * k], dy = p[2 * k + 3] - p[2 * k + 1];
      const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
      const float off = 7.0f - 1.6f * static_cast<float>(i);
      Lamp(&r, p[2 * k] + dy / len * off, p[2 * k + 1] - dx / len * off, 2.4f - 0.3f * i, lit, 7.0f);
    }
    Ice(&r, x2, y2, 8.0f, 4.0f, 1925 + static_cast<uint32_t>(b));
  }
  Bumps(&r, kResin, 0.8f, 3.0f, 1921);
  Dome(&r, 0, 0, 28.0f, 28.0f, 10.0f, kSlate, 3.0f);
  Dome(&r, 0, 0, 22.0f, 22.0f, 12.0f, kFrostSteel, 8.0f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6);
    Groove(&r, 8 * std::cos(a), 8 * std::sin(a), 20 * std::cos(a), 20 * std::sin(a), 0.7f, 1.2f);
    Dome(&r, 24 * std::cos(a + 0.5f), 24 * std::sin(a + 0.5f), 1.6f, 1.6f, 1.2f, kFrostSteel, 10.0f);
  }
  Barrel(&r, 0, -8, 0, -21, 3.2f, 16.0f, 0.2f + 0.4f * Wave(f, 2.0f));
  Eye(&r, 0, 4, 7.0f, 0.6f + 0.4f * Wave(f, 1.0f, 2.0f), 16.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The machine-gunner 193 ----------------------------------------------------------------

void PaintMachineGunner(PixelImage* sheet, CellRect c, int f) {
  // A squat armoured crab of a flier, nose down: a bank of six barrels along its front,
  // spread as wide as its scattered fire, under a carapace crusted with comb.
  Relief r = CentredRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    const uint32_t side = s > 0 ? 1u : 0u;
    // Side pods with the drives, burning up and back.
    Limb(&r, s * 44, 10, 12.0f, s * 52, -34, 10.0f, 10.0f, kFrostSteel, 2.0f);
    Limb(&r, s * 47, -6, 13.0f, s * 48, -3, 13.0f, 8.0f, kSlate, 2.0f);
    Nozzle(&r, s * 53, -44, 0.1f * s, -1.0f, 8.0f, Wave(f, 2.0f, side * 1.7f), 4.0f);
    Spur(&r, s * 50, 18, s * 62, 40, 5.0f, 4.0f);
    Spur(&r, s * 36, 30, s * 40, 54, 4.0f, 4.0f);
    Lamp(&r, s * 44, 8, 3.0f, 0.7f, 13.0f);
  }
  Armour(&r, {-44, -18, -30, -40, 30, -40, 44, -18, 46, 20, 32, 34, -32, 34, -46, 20}, 10.0f, 5.0f, 4.0f);
  Dome(&r, 0, -8, 34.0f, 30.0f, 10.0f, kFrostSteel, 12.0f);
  Resin(&r, 0, -22, 26.0f, 18.0f, 8.0f, 18.0f, 1931);
  Comb(&r, 0, -22, 22.0f, 14.0f, 7.0f, 0.8f, 1932);
  // The gun bank: a slate cradle with six barrels.
  Limb(&r, -34, 30, 8.0f, 34, 30, 8.0f, 8.0f, kSlate, 12.0f);
  for (int k = 0; k < 6; ++k) {
    const float x = -27.5f + 11.0f * static_cast<float>(k);
    Barrel(&r, x, 30, x * 1.08f, 58, 3.2f, 14.0f, 0.35f);
  }
  for (int k = -1; k <= 1; ++k) Eye(&r, static_cast<float>(k) * 14.0f, 16, 4.5f, 0.85f, 18.0f, 0.3f * k);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The escorts 195 -----------------------------------------------------------------------

void PaintEscort(PixelImage* sheet, CellRect c, int f) {
  // A drone of resin chitin on two swept steel fins, nose down, one violet eye over a gun.
  Relief r = CentredRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {s * 6, -2, s * 24, -18, s * 26, -10, s * 12, 10}, 3.0f, 1.5f, kFrostSteel, 1.0f);
    Lamp(&r, s * 22, -13, 1.8f, Wave(f, 1.0f, s > 0 ? 0.0f : kPi), 3.0f);
  }
  Limb(&r, 0, -18, 4.0f, 0, -8, 7.0f, 6.0f, kSlate, 1.0f);
  Nozzle(&r, 0, -20, 0.0f, -1.0f, 3.2f, Wave(f, 2.0f), 3.0f);
  Dome(&r, 0, 0, 12.0f, 14.0f, 9.0f, kResin, 2.0f, 1.0f);
  Bumps(&r, kResin, 0.6f, 2.0f, 1951);
  for (float y : {-6.0f, 0.0f}) Groove(&r, -10, y, 10, y + 1, 0.5f, 0.8f);
  Barrel(&r, 0, 10, 0, 21, 2.0f, 6.0f, 0.3f);
  Eye(&r, 0, 6, 4.2f, f == 3 ? 0.15f : 0.9f, 9.0f, 0.5f * std::sin(Phase(f)));
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The rising gunship 200 ----------------------------------------------------------------

void PaintRisingGunship(PixelImage* sheet, CellRect c, int f) {
  // A heavy manta of layered armour, nose down, that climbs out of the foundry: a turret on
  // its port shoulder (33 px out, where its volleys start), a brood bulb on the other, two
  // great drives at its back and a ram of resin chitin at its prow.
  const float breath = Wave(f);
  Relief r = CentredRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    const uint32_t side = s > 0 ? 1u : 0u;
    // The underframe, showing past the armour's trailing edge.
    Limb(&r, s * 20, -40, 8.0f, s * 114, 4, 6.0f, 5.0f, kSlate, 0.0f);
    Limb(&r, s * 20, 30, 8.0f, s * 100, 40, 6.0f, 5.0f, kSlate, 0.0f);
    Armour(&r, {s * 22, -62, s * 110, -24, s * 120, 0, s * 104, 28, s * 40, 74, s * 16, 70}, 7.0f, 3.5f, 2.0f);
    Armour(&r, {s * 54, -6, s * 104, 12, s * 92, 32, s * 50, 50}, 4.0f, 2.0f, 9.0f);
    Rivets(&r, s * 30, -50, s * 104, -20, 7, 1.4f, 9.0f);
    Spur(&r, s * 108, 18, s * 118, 52, 6.0f, 3.0f, s * 5.0f);
    Lamp(&r, s * 96, 0, 3.2f, Wave(f, 1.0f, side * kPi), 10.0f);
    Vents(&r, s * 70, 24, s * 86, 34, 9.0f, 4, 10.0f);
    Creep(&r, s * 34, 34, s > 0 ? 0.1f : kPi - 0.1f, 60.0f, 2.0f, 2005 + side);
    Ice(&r, s * 112, -14, 9.0f, 8.0f, 2007 + side);
    Pipe(&r, {s * 24, 16, s * 60, 10, s * 90, -6}, 2.4f, 10.0f);
    // The drives at its back.
    Limb(&r, s * 44, 8, 14.0f, s * 44, -82, 13.0f, 13.0f, kFrostSteel, 6.0f);
    for (float y : {-20.0f, -54.0f}) Limb(&r, s * 44, y, 15.0f, s * 44, y - 4, 15.0f, 12.0f, kSlate, 6.0f);
    Nozzle(&r, s * 44, -92, 0.0f, -1.0f, 11.0f, Wave(f, 2.0f, side * 1.3f), 8.0f);
    Resin(&r, s * 30, 40, 14.0f, 18.0f, 6.0f, 8.0f, 2001 + side);
    Drip(&r, s * 60, 56, s * 64, 78 + 3.0f * breath, 2.4f, 4.0f);
  }
  Limb(&r, 0, -96, 16.0f, 0, 70, 26.0f, 18.0f, kFrostSteel, 6.0f);
  Limb(&r, 0, 62, 24.0f, 0, 92, 14.0f, 16.0f, kSlate, 6.0f);
  Armour(&r, {-18, -84, 18, -84, 24, -40, 0, -30, -24, -40}, 4.0f, 2.5f, 22.0f);
  Armour(&r, {-22, 8, 22, 8, 26, 50, 0, 60, -26, 50}, 4.0f, 2.5f, 22.0f);
  for (float s : {-1.0f, 1.0f}) Spur(&r, s * 12, 84, s * 5, 116, 6.0f, 10.0f, -s * 4.0f);
  Eye(&r, 0, 74, 7.0f, f == 1 ? 0.1f : 0.75f + 0.25f * breath, 18.0f, 0.4f * std::sin(Phase(f)));
  // The port turret, where its volleys leave; a brood bulb balancing it to starboard.
  Dome(&r, -28, -18, 17.0f, 17.0f, 8.0f, kSlate, 20.0f);
  Dome(&r, -28, -18, 13.0f, 13.0f, 9.0f, kFrostSteel, 24.0f);
  for (int k = -1; k <= 1; ++k)
    Barrel(&r, -28 + 5.0f * k, -14, -28 + 7.0f * k, -2 + 2.0f * std::fabs(static_cast<float>(k)), 2.2f, 30.0f,
           0.2f + 0.5f * Wave(f, 1.0f, static_cast<float>(k)));
  Lamp(&r, -28, -20, 4.5f, 0.4f + 0.6f * Wave(f, 1.0f, 1.5f), 31.0f);
  Resin(&r, 30, -18, 16.0f + 1.5f * breath, 17.0f + 1.5f * breath, 10.0f, 22.0f, 2003);
  Comb(&r, 30, -18, 13.0f, 14.0f, 6.0f, 0.4f + 0.6f * breath, 2004);
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::x1

namespace {

using namespace art;
using namespace art::x1;

struct SequencePainter {
  int sequence;
  Painter paint;
  float charred[2];  // blackening of frame 0 and of the later frames (the wrecks)
};

// Which frames are wrecks follows the sheet's layout: the ground gun's, hatch's and
// target's frame 1, the crawler's frame 4.
constexpr SequencePainter kPainters[] = {
    {64, PaintGunship, {0, 0}},       {65, PaintBeamGun, {0, 0}},     {66, PaintMachineGunner, {0, 0}},
    {67, PaintSpinner, {0, 0}},       {68, PaintRisingGunship, {0, 0}}, {69, PaintEscort, {0, 0}},
    {70, PaintGroundGun, {0, 0.7f}},  {71, PaintCrawler, {0, 0}},     {72, PaintGroundTarget, {0, 0.7f}},
    {73, PaintHatch, {0, 0.7f}},
};

bool GenerateExtra1Enemies(const GenContext& ctx) {
  const SheetLayout* layout = nullptr;
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kExtra1EnemyRuns) layout = &s.layout;
  if (!layout) return false;
  PixelImage sheet = NewSheet(*layout);
  bool ok = true;
  for (int i = 0; i < layout->runCount; ++i) {
    const CellRun& run = layout->runs[i];
    const SequencePainter* p = nullptr;
    for (const SequencePainter& sp : kPainters)
      if (sp.sequence == run.sequence) p = &sp;
    if (!p) {
      std::fprintf(stderr, "k2assetgen: no painter for sequence %d of %s\n", run.sequence, layout->path);
      ok = false;
      continue;
    }
    for (int f = 0; f < run.frames; ++f) {
      const CellRect c = FrameRect(run, f);
      p->paint(&sheet, c, f);
      float charred = f == 0 ? p->charred[0] : p->charred[1];
      if (run.sequence == 71 && f == 4) charred = 0.6f;  // the dead crawler
      Finish(&sheet, c, 0.45f, 1600u + static_cast<uint32_t>(run.sequence), charred);
    }
  }
  return WriteGamePicture(ctx, layout->path, sheet) && ok;
}

}  // namespace

K2_GENERATOR("art_extra1_enemies", GenerateExtra1Enemies);
