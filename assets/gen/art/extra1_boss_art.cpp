// Stage 16's boss 1070 (teki_stage_x1_boss.bmp): the hive's war machine, a foundry hulk of
// frost steel the hive has taken for its own. Painted nose down as it comes at the ship:
// broad wings of layered armour over slate girders, a brood sac on its back between the
// drives, a gun deck where its two guns sit, and a forked prow of resin mandibles round the
// beam lens 144 px ahead. Its guns and turrets are painted on the same sheet.
#include <cmath>
#include <vector>

#include "art/extra1_art.h"
#include "stages/extra1_boss_sheets.h"

namespace art::x1 {

void BuildJuctaBody(Relief* r, int f) {
  const float breath = Wave(f);
  const float charge = Wave(f, 1.0f, kPi);
  for (float s : {-1.0f, 1.0f}) {
    const uint32_t side = s > 0 ? 1u : 0u;
    // The girders under the wings, showing between and past the plates.
    Limb(r, s * 40, -60, 10.0f, s * 236, -20, 6.0f, 6.0f, kSlate, 0.0f);
    Limb(r, s * 40, 40, 10.0f, s * 214, 40, 6.0f, 6.0f, kSlate, 0.0f);
    for (int i = 0; i < 4; ++i) {
      const float x = 80.0f + 40.0f * static_cast<float>(i);
      Limb(r, s * x, -50 + i * 8.0f, 4.0f, s * (x + 24), 40, 3.5f, 5.0f, kSlate, 0.0f);
    }
    // The wing in three layers of plate, lowest outermost.
    Armour(r, {s * 150, -44, s * 236, -26, s * 244, 10, s * 222, 48, s * 160, 46}, 6.0f, 3.0f, 3.0f);
    Vents(r, s * 176, -14, s * 226, -4, 14.0f, 6, 9.0f);
    Armour(r, {s * 70, -86, s * 170, -62, s * 196, -16, s * 180, 40, s * 120, 66, s * 60, 70}, 8.0f, 4.0f, 6.0f);
    Vents(r, s * 150, 10, s * 172, 30, 12.0f, 4, 14.0f);
    Armour(r, {s * 64, -50, s * 128, -36, s * 138, 16, s * 104, 40, s * 62, 40}, 5.0f, 3.0f, 14.0f);
    Rivets(r, s * 80, -76, s * 164, -56, 8, 1.8f, 14.0f);
    Rivets(r, s * 160, -38, s * 228, -22, 6, 1.6f, 9.0f);
    Creep(r, s * 90, 14, s > 0 ? 0.2f : kPi - 0.2f, 80.0f, 2.4f, 7021 + side);
    Creep(r, s * 80, -30, s > 0 ? -0.3f : kPi + 0.3f, 70.0f, 2.0f, 7023 + side);
    // Cables from the hull out along the wing, and ice caked on its leading edge.
    Pipe(r, {s * 56, 50, s * 110, 56, s * 168, 44, s * 214, 32}, 3.2f, 14.0f);
    Pipe(r, {s * 60, -66, s * 120, -60, s * 190, -34}, 2.6f, 14.0f);
    Ice(r, s * 200, 46, 14.0f, 8.0f, 7011 + side);
    Ice(r, s * 136, 62, 12.0f, 10.0f, 7013 + side);
    Ice(r, s * 236, -20, 10.0f, 8.0f, 7015 + side);
    // Claws of chitin at the wing tips, curling in toward the prow.
    Spur(r, s * 228, 34, s * 214, 104, 11.0f, 8.0f, s * 14.0f);
    Spur(r, s * 186, 50, s * 178, 96, 7.0f, 8.0f, s * 8.0f);
    // The drives at its back.
    Limb(r, s * 78, -40, 18.0f, s * 80, -150, 16.0f, 16.0f, kFrostSteel, 8.0f);
    for (float y : {-70.0f, -110.0f}) Limb(r, s * 79, y, 19.0f, s * 79, y - 5, 19.0f, 14.0f, kSlate, 8.0f);
    Vents(r, s * 79, -80, s * 79, -104, 14.0f, 5, 24.0f);
    Nozzle(r, s * 80, -160, 0.0f, -1.0f, 13.0f, Wave(f, 2.0f, side * 1.3f), 10.0f);
    Lamp(r, s * 210, 0, 4.5f, Wave(f, 1.0f, side * kPi), 12.0f);
    Lamp(r, s * 120, -56, 3.5f, Wave(f, 1.0f, 1.5f + side * kPi), 20.0f);
    Lamp(r, s * 100, 20, 3.5f, Wave(f, 1.0f, 0.7f + side * kPi), 20.0f);
    // The hive growing over the wing roots, hanging in strings.
    Resin(r, s * 66, 10, 26.0f, 40.0f, 10.0f, 16.0f, 7001 + side);
    Comb(r, s * 66, 10, 20.0f, 32.0f, 9.0f, 0.4f + 0.6f * Wave(f, 1.0f, side * 1.5f), 7003 + side);
    Resin(r, s * 112, 44, 14.0f, 10.0f, 6.0f, 16.0f, 7017 + side);
    Drip(r, s * 90, 50, s * 94, 84 + 4.0f * breath, 3.5f, 8.0f);
    Drip(r, s * 120, 62, s * 122, 80 + 4.0f * (1.0f - breath), 3.0f, 8.0f);
    Drip(r, s * 112, 52, s * 110, 72 + 3.0f * breath, 2.6f, 10.0f);
  }
  // The hull: a long steel fuselage, segmented like a thorax, slate beneath.
  Dome(r, 0, -20, 64.0f, 150.0f, 22.0f, kSlate, 4.0f);
  Limb(r, 0, -150, 34.0f, 0, 40, 56.0f, 26.0f, kFrostSteel, 8.0f);
  const float segs[5][3] = {{-150, -112, 30}, {-108, -70, 42}, {-66, -10, 52}, {-6, 34, 54}, {38, 66, 46}};
  for (const auto& sg : segs)
    Armour(r, {-sg[2], sg[0] + 6, -sg[2] + 8, sg[0], sg[2] - 8, sg[0], sg[2], sg[0] + 6, sg[2] - 4, sg[1],
               0, sg[1] + 4, -sg[2] + 4, sg[1]},
           6.0f, 3.0f, 26.0f);
  for (float s : {-1.0f, 1.0f}) {
    Vents(r, s * 40, -96, s * 40, -80, 10.0f, 3, 34.0f);
    Vents(r, s * 44, 6, s * 44, 26, 10.0f, 4, 34.0f);
    Resin(r, s * 50, -40, 10.0f, 16.0f, 6.0f, 30.0f, 7019 + (s > 0 ? 1u : 0u));
  }
  // The brood sac on its back between the drives, breathing, fed by cables from the hull.
  Pipe(r, {-30, -70, -40, -96, -30, -124}, 3.0f, 32.0f);
  Pipe(r, {30, -70, 40, -96, 30, -124}, 3.0f, 32.0f);
  Resin(r, 0, -118, 40.0f + 3.0f * breath, 34.0f + 3.0f * breath, 18.0f, 30.0f, 7005);
  Comb(r, 0, -118, 34.0f, 28.0f, 9.0f, 0.4f + 0.6f * breath, 7006);
  // The gun deck where the two guns sit, 28 px behind the middle.
  Dome(r, 0, -28, 42.0f, 24.0f, 4.0f, kSlate, 30.0f);
  Dome(r, 0, -28, 34.0f, 17.0f, 2.0f, kVoid, 33.0f);
  Rivets(r, -38, -44, 38, -44, 9, 1.6f, 33.0f);
  // The prow: a beam barrel between two great mandibles of chitin.
  for (float s : {-1.0f, 1.0f}) {
    Resin(r, s * 44, 70, 22.0f, 26.0f, 10.0f, 20.0f, 7007 + (s > 0 ? 1u : 0u));
    Spur(r, s * 48, 74, s * 18, 178, 15.0f, 22.0f, -s * 16.0f);
    Spur(r, s * 66, 62, s * 84, 124, 8.0f, 16.0f, s * 8.0f);
  }
  Limb(r, 0, 40, 24.0f, 0, 128, 15.0f, 16.0f, kFrostSteel, 28.0f);
  for (int k = 0; k < 3; ++k) {
    const float y = 66.0f + 22.0f * static_cast<float>(k);
    Limb(r, -1, y, 20.0f - 2.0f * k, 1, y + 6, 20.0f - 2.0f * k, 14.0f, kSlate, 28.0f);
    for (float s : {-1.0f, 1.0f})
      Lamp(r, s * (14.0f - 1.5f * k), y + 3, 3.0f, Wave(f, 1.0f, -static_cast<float>(k) * 1.2f), 42.0f);
  }
  Limb(r, 0, 126, 19.0f, 0, 142, 17.0f, 12.0f, kSlate, 30.0f);
  Dome(r, 0, 140, 11.0f, 9.0f, 5.0f, kVoid, 40.0f);
  Glow(r, 0, 140, 22.0f, kHiveLamp, 0.6f + 0.9f * charge);
  Glow(r, 0, 140, 8.0f, kLampCore, 0.25f + 0.55f * charge);
  // Its eyes, a row across the brow of the prow.
  for (int k = -2; k <= 2; ++k) {
    const float x = 20.0f * static_cast<float>(k), y = 24.0f + 3.0f * std::fabs(static_cast<float>(k));
    const float open = (f == 3 && k % 2 == 0) ? 0.1f : 0.6f + 0.4f * Wave(f, 1.0f, static_cast<float>(k));
    Eye(r, x, y, k == 0 ? 9.0f : 6.5f, open, 34.0f, 0.4f * std::sin(Phase(f)));
  }
}

namespace {

void PaintBody(PixelImage* sheet, CellRect c, int f) {
  Relief r = CentredRelief(c);
  BuildJuctaBody(&r, f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintGun(PixelImage* sheet, CellRect c, int f) {
  // One of the two deck guns, muzzle down: a twin-barrelled cannon on a round breech, its
  // ammunition fed from a resin sac; the barrels recoil and glow through the loop.
  Relief r = CentredRelief(c);
  const float recoil = 3.0f * Wave(f, 1.0f, kPi);
  Resin(&r, 0, -26, 13.0f, 11.0f, 6.0f, 2.0f, 7101);
  Comb(&r, 0, -26, 10.0f, 8.0f, 5.0f, 0.5f + 0.5f * Wave(f), 7102);
  Dome(&r, 0, -6, 17.0f, 17.0f, 10.0f, kSlate, 4.0f);
  Dome(&r, 0, -6, 13.0f, 13.0f, 10.0f, kFrostSteel, 8.0f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6);
    Dome(&r, 15 * std::cos(a), -6 + 15 * std::sin(a), 1.5f, 1.5f, 1.2f, kFrostSteel, 10.0f);
  }
  for (float s : {-1.0f, 1.0f})
    Barrel(&r, s * 5.5f, 2 - recoil, s * 5.5f, 40 - recoil, 3.2f, 14.0f, 0.2f + 0.7f * Wave(f, 1.0f, kPi));
  Limb(&r, -10, 16 - recoil, 3.0f, 10, 16 - recoil, 3.0f, 4.0f, kSlate, 17.0f);
  Lamp(&r, 0, -8, 3.5f, Wave(f, 1.0f, 1.0f), 18.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTurret(PixelImage* sheet, CellRect c, int f) {
  // A turret seen from above: a slate ring of lamps turning round an armoured dome whose
  // gun ports open on both flanks, a little ahead of the middle, and a hive eye on top.
  Relief r = CentredRelief(c);
  Dome(&r, 0, 0, 56.0f, 56.0f, 8.0f, kSlate, 1.0f);
  for (int i = 0; i < 12; ++i) {
    const float a = Phase(i, 12) + Phase(f, 4) / 12.0f;
    const float lit = std::pow(0.5f + 0.5f * std::cos(Phase(i, 12) * 2.0f - Phase(f)), 4.0f);
    Lamp(&r, 50 * std::cos(a), 50 * std::sin(a), 2.8f, lit, 8.0f);
  }
  Resin(&r, -30, 34, 14.0f, 10.0f, 5.0f, 8.0f, 7201);
  Resin(&r, 34, 30, 10.0f, 12.0f, 5.0f, 8.0f, 7202);
  // Gun ports on both flanks: the spiral fires from 23 px out, the fans from 36.
  for (float s : {-1.0f, 1.0f}) {
    Barrel(&r, s * 18, -8, s * 38, -15, 4.5f, 14.0f, 0.2f + 0.5f * Wave(f, 1.0f, s));
    Barrel(&r, s * 16, -2, s * 28, -6, 3.0f, 20.0f, 0.3f);
  }
  Dome(&r, 0, 0, 36.0f, 36.0f, 16.0f, kFrostSteel, 8.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8) + kPi / 8.0f;
    Groove(&r, 18 * std::cos(a), 18 * std::sin(a), 34 * std::cos(a), 34 * std::sin(a), 0.8f, 1.5f);
  }
  Rivets(&r, -26, 24, 26, 24, 5, 1.5f, 18.0f);
  Resin(&r, 0, 10, 16.0f, 12.0f, 6.0f, 20.0f, 7203);
  Comb(&r, 0, 10, 13.0f, 9.0f, 5.0f, 0.5f + 0.5f * Wave(f, 1.0f, 0.7f), 7204);
  Eye(&r, 0, -10, 8.0f, f == 2 ? 0.15f : 0.9f, 22.0f, 0.5f * std::sin(Phase(f)));
  RenderRelief(r, sheet, c.x, c.y);
}

using PartPainter = void (*)(PixelImage*, CellRect, int);

bool GenerateJucta(const GenContext& ctx) {
  PixelImage sheet = NewSheet(kJuctaSheet);
  const struct {
    int sequence;
    PartPainter paint;
  } parts[] = {{256, PaintBody}, {258, PaintGun}, {261, PaintTurret}};
  for (int i = 0; i < kJuctaSheet.runCount; ++i) {
    const CellRun& run = kJuctaSheet.runs[i];
    for (const auto& p : parts) {
      if (p.sequence != run.sequence) continue;
      for (int f = 0; f < run.frames; ++f) {
        const CellRect c = FrameRect(run, f);
        p.paint(&sheet, c, f);
        Finish(&sheet, c, 0.45f, 7300u + static_cast<uint32_t>(run.sequence));
      }
    }
  }
  return WriteGamePicture(ctx, kJuctaSheet.path, sheet);
}

}  // namespace

}  // namespace art::x1

K2_GENERATOR("art_extra1_boss", art::x1::GenerateJucta);
