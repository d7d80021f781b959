// The catalogue's machines that no stage places (teki_catalogue.bmp): the heavy carrier
// with its turret column and jointed arms, the shrapnel turret and its shrapnel, and the
// beacon and gear of the 2900 props. Plain gunmetal and brass machines of the common look,
// lit by amber lamps; no stage palette, since no stage owns them. Every cell is painted
// facing up and finished with a little grime toward its rear.
#include <cmath>
#include <cstdio>

#include "art/anim_channels.h"
#include "art/catalogue_art.h"
#include "art/stage0_boss_art.h"
#include "stages/catalogue_sheet.h"

namespace art::catalogue {

using namespace art::stage0;

void Band(Relief* r, float x0, float y, float x1, float height, float base) {
  Limb(r, x0, y, 2.2f, x1, y, 2.2f, height, kBrass, base);
  Rivet(r, x0 + 2.5f, y, 1.3f, base + height);
  Rivet(r, x1 - 2.5f, y, 1.3f, base + height);
}

void Lamp(Relief* r, float cx, float cy, float rad, float lit, float base) {
  Dome(r, cx, cy, rad + 1.5f, rad + 1.5f, 2.0f, kBrass, base);
  Dome(r, cx, cy, rad, rad, 1.5f, kVoid, base + 2.0f);
  Glow(r, cx, cy, rad * (1.6f + 1.4f * lit), kLamp, 0.25f + 0.9f * lit);
}

void Lens(Relief* r, float cx, float cy, float rad, float lit, float base) {
  Dome(r, cx, cy, rad * 1.25f, rad * 1.25f, rad * 0.3f, kBrass, base);
  Dome(r, cx, cy, rad, rad, rad * 0.5f, kVoid, base + rad * 0.3f);
  Dome(r, cx - rad * 0.3f, cy - rad * 0.3f, rad * 0.3f, rad * 0.3f, rad * 0.2f, kGunmetal, base + rad * 0.75f);
  Glow(r, cx, cy, rad * 1.3f, kLamp, 0.3f + 0.9f * lit);
}

namespace {

// ---- 42, the body ------------------------------------------------------------------------

void PaintBody(PixelImage* sheet, CellRect c, int f) {
  // A broad armoured hull seen from above: an octagon of gunmetal plates with two stubby
  // thruster pods behind (top), shoulder housings either side where the arms hang, and the
  // heavy collar at the bottom that grips the turret column. A brass cupola with a lens
  // rides in the middle. The game swaps the two frames every twelve: the running lights
  // along the rim and the cores of the shoulders take turns, the lens breathes, and the
  // thrusters gutter out of their nozzles.
  const float cx = 96.0f, cy = 96.0f;
  const float shoulderY = cy + kHeavyShoulderY;
  constexpr int kFrames = 2;
  const float breath = anim::Breath(f, kFrames);
  // The exhaust first, so the rims of the nozzles close over its root.
  for (float s : {-1.0f, 1.0f})
    anim::PaintExhaust(sheet, c, cx + s * 34, 25.0f, -kPi / 2.0f, 19.0f, 5.5f,
                       anim::Breath(f, kFrames, s > 0 ? 0.5f : 0.0f), 4203u + static_cast<uint32_t>(f));
  Relief r = NewRelief(c.w, c.h);
  // Thruster pods at the rear.
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 34, 28, 9.0f, cx + s * 34, 60, 11.0f, 9.0f, kGunmetal, 2.0f);
    Band(&r, cx + s * 34 - 10, 40, cx + s * 34 + 10, 2.0f, 10.0f);
    Dome(&r, cx + s * 34, 29, 7.0f, 3.0f, 1.0f, kVoid, 9.0f);
  }
  // The hull.
  Plate(&r, {cx - 40, 40, cx + 40, 40, cx + 70, 72, cx + 70, 124, cx + 44, 152, cx - 44, 152, cx - 70, 124,
             cx - 70, 72},
        12.0f, 5.0f, kGunmetal, 2.0f);
  Bumps(&r, kGunmetal, 0.35f, 3.0f, 4201);
  // Armour seams and the inner deck.
  Plate(&r, {cx - 30, 56, cx + 30, 56, cx + 50, 78, cx + 50, 120, cx + 32, 138, cx - 32, 138, cx - 50, 120,
             cx - 50, 78},
        4.0f, 3.0f, kGunmetal, 14.0f);
  for (float s : {-1.0f, 1.0f}) {
    Groove(&r, cx + s * 30, 56, cx + s * 50, 78, 0.9f, 1.6f);
    Groove(&r, cx + s * 50, 120, cx + s * 32, 138, 0.9f, 1.6f);
    Groove(&r, cx + s * 58, 84, cx + s * 58, 116, 0.8f, 1.4f);
  }
  // The shoulder housings.
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, cx + s * kHeavyShoulderX, shoulderY, 13.0f, 18.0f, 10.0f, kGunmetal, 8.0f, 1.5f);
    Dome(&r, cx + s * kHeavyShoulderX, shoulderY, 9.0f, 9.0f, 4.0f, kBrass, 16.0f);
    Dome(&r, cx + s * kHeavyShoulderX, shoulderY, 4.0f, 4.0f, 2.0f, kVoid, 19.0f);
    Glow(&r, cx + s * kHeavyShoulderX, shoulderY, 7.0f, kLamp, 0.2f + 0.9f * anim::Chase(f, kFrames, s > 0, 2));
    for (int i = 0; i < 6; ++i) {
      const float a = Phase(i, 6);
      Rivet(&r, cx + s * kHeavyShoulderX + 10.5f * std::cos(a), shoulderY + 14.0f * std::sin(a), 1.3f, 17.0f);
    }
  }
  // The collar that grips the column.
  Limb(&r, cx - 30, 150, 7.0f, cx + 30, 150, 7.0f, 8.0f, kBrass, 8.0f);
  Dome(&r, cx, 152, 24.0f, 12.0f, 6.0f, kGunmetal, 12.0f);
  for (float x : {cx - 16.0f, cx, cx + 16.0f}) Rivet(&r, x, 152, 1.8f, 18.0f);
  // The cupola and its lens.
  Dome(&r, cx, cy, 28.0f, 28.0f, 9.0f, kBrass, 16.0f);
  Dome(&r, cx, cy, 22.0f, 22.0f, 4.0f, kGunmetal, 24.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8);
    Rivet(&r, cx + 25.0f * std::cos(a), cy + 25.0f * std::sin(a), 1.6f, 24.0f);
  }
  Lens(&r, cx, cy, 10.0f, 0.15f + 0.85f * breath, 27.0f);
  // Running lights round the rim, every other one lit on each frame.
  const float lights[6][2] = {{-58, 78}, {58, 78}, {-64, 110}, {64, 110}, {-40, 144}, {40, 144}};
  float lit[6];
  for (int i = 0; i < 6; ++i) {
    lit[i] = anim::Chase(f, kFrames, i % 2, 2) > 0.5f ? 1.0f : 0.05f;
    Lamp(&r, cx + lights[i][0], lights[i][1], 3.0f, lit[i], 13.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
  // The light spills over the hull round the lit lamps and the lens.
  for (int i = 0; i < 6; ++i)
    anim::AddGlow(sheet, c, cx + lights[i][0], lights[i][1], 11.0f, kLamp, 0.55f * lit[i]);
  anim::AddGlow(sheet, c, cx, cy, 20.0f, kLamp, 0.35f * breath);
}

// ---- 43, the column ----------------------------------------------------------------------

void PaintColumn(PixelImage* sheet, CellRect c, int) {
  // A long gunmetal girder of two rails with brass bands, the six sockets the carriage
  // stops at down its middle, and a pointed cap at its foot. Its top end hides under the
  // body's collar.
  const float cx = 40.0f, mid = 176.0f;
  const float top = mid - kHeavyColumnHalf, foot = mid + kHeavyColumnHalf;
  Relief r = NewRelief(c.w, c.h);
  Plate(&r, {cx - 22, top, cx + 22, top, cx + 22, foot - 22, cx, foot + 6, cx - 22, foot - 22}, 8.0f, 3.0f,
        kGunmetal, 2.0f);
  Bumps(&r, kGunmetal, 0.3f, 3.0f, 4301);
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 28, top + 4, 5.0f, cx + s * 28, foot - 24, 5.0f, 6.0f, kGunmetal, 6.0f);
    Groove(&r, cx + s * 28, top + 8, cx + s * 28, foot - 28, 0.8f, 1.5f);
  }
  for (float y = top + 12; y < foot - 20; y += 38.0f) Band(&r, cx - 32, y, cx + 32, 2.5f, 10.0f);
  for (int i = 0; i < kHeavySockets; ++i) {
    const float y = mid + static_cast<float>(HeavySocketOffset(i));
    Dome(&r, cx, y, 13.0f, 11.0f, 3.0f, kBrass, 10.0f);
    Dome(&r, cx, y, 9.0f, 7.5f, 1.0f, kVoid, 12.0f);
    Glow(&r, cx, y, 10.0f, kLamp, 0.25f);
  }
  Dome(&r, cx, foot - 10, 10.0f, 12.0f, 6.0f, kBrass, 8.0f);
  Lamp(&r, cx, foot - 8, 3.0f, 0.8f, 14.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- 133, the shrapnel turret ------------------------------------------------------------

void PaintShrapnelTurret(PixelImage* sheet, CellRect c, int f) {
  // A squat armoured mine-layer: a ring of eight armour petals round a brass core, a stubby
  // cannon pointing down, and under every petal a rack of shrapnel. Shut (frame 0) the
  // petals lie closed over the racks; burst (frame 1) they are thrown open and the racks
  // glow hot and empty.
  const float cx = 96.0f, cy = 92.0f;
  const bool open = f == 1;
  Relief r = NewRelief(c.w, c.h);
  Barrel(&r, cx, cy + 30, cx, cy + 84, 7.0f, 6.0f, open ? 0.8f : 0.2f);
  Dome(&r, cx, cy, 62.0f, 62.0f, 8.0f, kGunmetal, 2.0f, 1.5f);
  Bumps(&r, kGunmetal, 0.35f, 3.0f, 13301);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8) + kPi / 8.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    const float ta = std::cos(a + kPi / 2.0f), tb = std::sin(a + kPi / 2.0f);
    const float in = open ? 52.0f : 28.0f, out = open ? 82.0f : 60.0f, half = open ? 12.0f : 17.0f;
    if (open) {
      // The emptied rack where the petal lay: a dark, glowing trough.
      Dome(&r, cx + 44 * ca, cy + 44 * sa, 11.0f, 11.0f, 1.0f, kVoid, 9.0f);
      Glow(&r, cx + 44 * ca, cy + 44 * sa, 16.0f, kOrange, 0.9f);
    }
    Plate(&r, {cx + in * ca - half * ta, cy + in * sa - half * tb, cx + out * ca - half * 0.6f * ta,
               cy + out * sa - half * 0.6f * tb, cx + out * ca + half * 0.6f * ta, cy + out * sa + half * 0.6f * tb,
               cx + in * ca + half * ta, cy + in * sa + half * tb},
          5.0f, 2.5f, kGunmetal, open ? 6.0f : 10.0f);
    Groove(&r, cx + (in + 4) * ca, cy + (in + 4) * sa, cx + (out - 4) * ca, cy + (out - 4) * sa, 0.8f, 1.4f);
    Rivet(&r, cx + (out - 6) * ca, cy + (out - 6) * sa, 1.6f, open ? 11.0f : 15.0f);
  }
  Dome(&r, cx, cy, 26.0f, 26.0f, 10.0f, kBrass, 14.0f);
  Dome(&r, cx, cy, 18.0f, 18.0f, 4.0f, kGunmetal, 24.0f);
  Lens(&r, cx, cy, 8.0f, open ? 1.0f : 0.4f, 27.0f);
  if (open) Glow(&r, cx, cy, 40.0f, kOrange, 0.4f);
  RenderRelief(r, sheet, c.x, c.y);
}

struct SequencePainter {
  int sequence;
  void (*paint)(PixelImage*, CellRect, int);
};

constexpr SequencePainter kPainters[] = {
    {78, PaintBody},       {79, PaintColumn},     {80, PaintArmRoot},   {81, PaintArmJoint},
    {82, PaintArmHand},    {83, PaintCarriage},   {84, PaintColumnGun}, {85, PaintBeacon},
    {86, PaintGear},       {87, PaintShrapnelTurret}, {88, PaintShrapnel},
};

bool GenerateCatalogue(const GenContext& ctx) {
  PixelImage sheet = NewSheet(kCatalogueSheet);
  bool ok = true;
  for (const CellRun& run : kCatalogueRuns) {
    const SequencePainter* painter = nullptr;
    for (const SequencePainter& p : kPainters)
      if (p.sequence == run.sequence) painter = &p;
    if (!painter) {
      std::fprintf(stderr, "k2assetgen: no painter for catalogue sequence %d\n", run.sequence);
      ok = false;
      continue;
    }
    for (int f = 0; f < run.frames; ++f) {
      painter->paint(&sheet, FrameRect(run, f), f);
      // The beacon is also drawn as added light: no grime on a lamp.
      if (run.sequence != 85)
        boss0::Finish(&sheet, FrameRect(run, f), 0.35f, 0.18f, 4200u + static_cast<uint32_t>(run.sequence));
    }
  }
  return WriteGamePicture(ctx, kCatalogueSheet.path, sheet) && ok;
}

}  // namespace

}  // namespace art::catalogue

K2_GENERATOR("art_catalogue", art::catalogue::GenerateCatalogue);
