// Stage 17's last boss 1130 (teki_stage_x2_boss01.bmp): Juctabedldge, the flagship of the
// ash armada, a flying fortress about 400 px across that comes down the screen bow first. Its
// picture keeps what the boss does where it does it: six barbettes on its deck where the
// turrets 1131 stand (at their distances and angles from its middle), the great mortar whose
// fans burst from 17 px left of and 137 px above its middle, the keel gun firing straight
// down from 14 px left of and 32 px below it, and six engines across its stern breathing the
// smoke that rises over the 384 x 256 px above it. The turrets are painted pointing right as
// the game turns them: frame 0 the hatch shut, frame 1 the guns out.
#include <cmath>
#include <vector>

#include "art/extra2_enemy_art.h"
#include "stages/extra2_boss_sheets.h"

namespace art::x2 {

namespace {

// Where the turrets stand: (angle in 1024ths of a turn, distance in px) from the middle.
constexpr float kTurretPlaces[6][2] = {{-209, 190}, {66, 111}, {229, 73}, {191, 139}, {495, 119}, {682, 182}};
constexpr float kMortarX = -17.0f, kMortarY = -137.0f;
constexpr float kKeelGunX = -14.0f, kKeelGunY = 32.0f;
// The engines sit clear of the stern barbettes and the mortar.
constexpr float kEngineY = -218.0f;
constexpr float kEngineXs[6] = {-168.0f, -124.0f, -76.0f, -26.0f, 118.0f, 162.0f};

void TurretPlace(int i, float* x, float* y) {
  const float a = kTurretPlaces[i][0] / 1024.0f * 2.0f * kPi;
  *x = kTurretPlaces[i][1] * std::cos(a);
  *y = kTurretPlaces[i][1] * std::sin(a);
}

std::vector<float> Mirror(const std::vector<float>& p) {
  std::vector<float> m(p);
  for (size_t i = 0; i + 1 < m.size(); i += 2) m[i] = -m[i];
  return m;
}

std::vector<float> Octagon(float cx, float cy, float rad, float turn = kPi / 8.0f) {
  std::vector<float> p;
  for (int i = 0; i < 8; ++i) {
    const float a = turn + kPi / 4.0f * static_cast<float>(i);
    p.push_back(cx + rad * std::cos(a));
    p.push_back(cy + rad * std::sin(a));
  }
  return p;
}

// A small turret for the likeness, where the real ones are sprites of their own.
void LikenessTurret(Relief* r, float x, float y, float base) {
  Dome(r, x, y, 16.0f, 16.0f, 6.0f, kAshPlate, base);
  Cannon(r, x, y + 4, x, y + 34, 4.0f, base + 4.0f);
  Lamp(r, x, y - 4, 4.0f, 1.0f, base + 6.0f);
}

}  // namespace

void BuildFlagship(Relief* r, int f, bool withTurrets) {
  const int frames = 4;
  // The hull: a broad soot arrowhead, its stern squared off across the engines.
  const std::vector<float> hull = {-188, -236, 188, -236, 200, -200, 214, -80, 206, 6,   156, 92,
                                   86,   170,  32,  208,  -32, 208,  -86, 170, -156, 92, -206, 6,
                                   -214, -80,  -200, -200};
  PanelPlate(r, hull, 14.0f, 0.0f, 40.0f, 1135, kSoot, 6.0f);
  Bumps(r, kSoot, 1.0f, 5.0f, 1131);
  // The engine bank across the stern.
  Armour(r, {-192, -238, 192, -238, 196, -204, -196, -204}, 8.0f, 12.0f, kSoot, 3.0f);
  for (float x = -180.0f; x <= 180.0f; x += 20.0f) Seam(r, x, -234, x, -206, 0.6f);
  // Outriggers reaching forward past the bow from the wing tips, a lamp at each point.
  for (float s : {-1.0f, 1.0f}) {
    auto side = [&](std::vector<float> p) { return s > 0 ? p : Mirror(p); };
    Armour(r, side({140, 40, 206, 10, 222, 130, 206, 186, 184, 190, 150, 100}), 10.0f, 0.0f, kSoot, 3.0f);
    PanelPlate(r, side({160, 44, 204, 26, 214, 128, 202, 170, 190, 172, 166, 100}), 5.0f, 10.0f, 16.0f,
               s > 0 ? 1136u : 1137u, kAshPlate, 2.0f);
    Limb(r, s * 198, 60, 3.0f, s * 198, 160, 3.0f, 3.0f, kOxide, 15.0f);
    Lamp(r, s * 196, 178, 3.5f, Wave(f, frames, 1.0f, s > 0 ? 0.0f : kPi), 14.0f);
  }
  // Rusted girders under the wing plates, showing between them.
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i) {
      const float y = -150.0f + 52.0f * static_cast<float>(i);
      Limb(r, s * 40, y, 5.0f, s * 196, y + 40.0f, 4.0f, 5.0f, kOxide, 12.0f);
    }
  // Wing armour: three tiers each side, the outer ones stepped down.
  for (float s : {-1.0f, 1.0f}) {
    auto side = [&](std::vector<float> p) { return s > 0 ? p : Mirror(p); };
    const uint32_t wing = s > 0 ? 1140u : 1150u;
    PanelPlate(r, side({60, -196, 180, -196, 190, -168, 160, -120, 60, -120}), 8.0f, 14.0f, 28.0f, wing + 1);
    PanelPlate(r, side({60, -108, 160, -108, 198, -70, 194, -4, 60, -4}), 8.0f, 14.0f, 28.0f, wing + 2);
    PanelPlate(r, side({60, 8, 188, 8, 150, 84, 96, 130, 60, 110}), 8.0f, 14.0f, 28.0f, wing + 3);
    // Launch hatches in rows on the middle tier, soot lids with an ember lamp each.
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 3; ++k) {
        const float hx = s * (150.0f + 14.0f * static_cast<float>(k)), hy = -90.0f + 18.0f * static_cast<float>(row);
        if (s < 0 && k == 0) continue;
        Armour(r, {hx - 5, hy - 6, hx + 5, hy - 6, hx + 5, hy + 6, hx - 5, hy + 6}, 2.0f, 22.0f, kSoot, 1.0f);
      }
    // Gun blisters on the flanks, their barrels pointing out.
    Dome(r, s * 200, -30, 12.0f, 16.0f, 8.0f, kSoot, 14.0f);
    Cannon(r, s * 200, -34, s * 218, -40, 2.6f, 20.0f);
    Cannon(r, s * 200, -24, s * 218, -18, 2.6f, 20.0f);
    Armour(r, side({166, -160, 180, -154, 204, -72, 200, -40, 186, -44, 172, -100}), 5.0f, 12.0f, kOxide, 2.0f);
    // Vents along the wings, breathing with the engines.
    for (int i = 0; i < 3; ++i) {
      const float y = -92.0f + 26.0f * static_cast<float>(i);
      Vent(r, s * 176, y + 26, 14.0f, 16.0f, Wave(f, frames, 1.0f, static_cast<float>(i) * 0.9f + s), 20.0f);
    }
    for (float y : {-160.0f, -64.0f, 40.0f}) Seam(r, s * 64, y, s * 170, y + 14.0f, 0.8f);
  }
  // The spine: a central keel of ash plates from the stern to the bow, a prow of oxide.
  PanelPlate(r, {-56, -200, 56, -200, 60, -40, 56, 120, 28, 196, -28, 196, -56, 120, -60, -40}, 10.0f, 18.0f, 30.0f,
             1138);
  Bumps(r, kAshPlate, 1.6f, 9.0f, 1133);
  // Rust where the plates meet and round their bolts.
  {
    Rng rng(1134);
    for (int i = 0; i < 40; ++i) {
      const float x = (rng.Unit() * 2.0f - 1.0f) * 190.0f, y = -200.0f + rng.Unit() * 380.0f;
      const float size = 2.0f + 6.0f * rng.Unit() * rng.Unit();
      Tint(r, x, y, size, size * (0.4f + 0.6f * rng.Unit()), kOxide);
    }
  }
  Armour(r, {-24, 140, 24, 140, 22, 200, 0, 212, -22, 200}, 6.0f, 22.0f, kOxide, 2.5f);
  Seam(r, 0, -196, 0, 136, 0.7f);
  // Lamps along the rim, a light running round the hull over the loop.
  const int lamps = 14;
  for (int i = 0; i < lamps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(lamps - 1);
    const float x = Lerp(-196.0f, 196.0f, t);
    const float y = 20.0f + 150.0f * (1.0f - std::fabs(x) / 200.0f) - 36.0f * std::fabs(x) / 200.0f;
    const float lit = std::pow(Wave(f, frames, 1.0f, -Phase(i % frames, frames)), 3.0f);
    Lamp(r, x * 0.94f, y, 3.0f, lit, 20.0f);
  }
  // The engines across the stern: oxide cowls round glowing throats, breathing in turn.
  for (int i = 0; i < 6; ++i) {
    const float x = kEngineXs[i];
    Armour(r, {x - 19, kEngineY - 15, x + 19, kEngineY - 15, x + 19, kEngineY + 17, x - 19, kEngineY + 17}, 6.0f, 18.0f,
           kOxide, 2.0f);
    const float heat = 0.45f + 0.55f * Wave(f, frames, 1.0f, static_cast<float>(i) * 1.1f);
    Nozzle(r, x, kEngineY, 15.0f, heat, 22.0f);
  }
  // Barbettes for the turrets: oxide rings bolted round a dark well.
  for (int i = 0; i < 6; ++i) {
    float x, y;
    TurretPlace(i, &x, &y);
    Armour(r, Octagon(x, y, 32.0f), 5.0f, 22.0f, kSoot, 2.0f);
    Dome(r, x, y, 26.0f, 26.0f, 4.0f, kOxide, 25.0f);
    Groove(r, x, y, x, y, 21.0f, 6.0f);
    Tint(r, x, y, 21.0f, 21.0f, kVoid);
    Glow(r, x, y, 20.0f, kArmadaLight, 0.3f + 0.3f * Wave(f, frames, 1.0f, static_cast<float>(i)));
    std::vector<float> bolts;
    for (int k = 0; k < 8; ++k) {
      const float a = kPi / 4.0f * static_cast<float>(k);
      bolts.push_back(x + 23.5f * std::cos(a));
      bolts.push_back(y + 23.5f * std::sin(a));
    }
    Bolts(r, bolts, 1.8f, 28.0f);
    if (withTurrets) LikenessTurret(r, x, y, 30.0f);
  }
  // The bridge: a stepped tower on the port side with a radar turning over the loop.
  PanelPlate(r, {-110, -96, -54, -96, -44, -70, -44, -34, -60, -20, -104, -20, -118, -40}, 12.0f, 26.0f, 18.0f, 1139,
             kAshPlate, 3.0f);
  Armour(r, {-100, -86, -62, -86, -56, -66, -58, -42, -100, -42}, 8.0f, 38.0f, kAshPlate, 2.5f);
  for (int k = 0; k < 4; ++k) Lamp(r, -94.0f + 10.0f * static_cast<float>(k), -48.0f, 2.4f,
                                   Wave(f, frames, 1.0f, -Phase(k, 4)), 46.0f);
  Dome(r, -80, -70, 10.0f, 10.0f, 4.0f, kOxide, 46.0f);
  const float radar = Phase(f, frames) * 0.25f;
  Limb(r, -80 - 16 * std::cos(radar), -70 - 16 * std::sin(radar), 3.0f, -80 + 16 * std::cos(radar),
       -70 + 16 * std::sin(radar), 3.0f, 3.0f, kAshPlate, 50.0f);
  // The great mortar: an armoured drum round a wide bore whose heart heats over the loop.
  Armour(r, Octagon(kMortarX, kMortarY, 44.0f), 12.0f, 24.0f, kAshPlate, 4.0f);
  Dome(r, kMortarX, kMortarY, 30.0f, 30.0f, 8.0f, kOxide, 34.0f);
  Groove(r, kMortarX, kMortarY, kMortarX, kMortarY, 20.0f, 12.0f);
  Tint(r, kMortarX, kMortarY, 20.0f, 20.0f, kVoid);
  const float charge = Wave(f, frames, 1.0f, kPi);
  Glow(r, kMortarX, kMortarY, 22.0f, kArmadaLight, 0.6f + 1.0f * charge);
  Glow(r, kMortarX, kMortarY, 9.0f, kEmberHot, 0.2f + 0.6f * charge);
  for (int k = 0; k < 8; ++k) {
    const float a = kPi / 4.0f * static_cast<float>(k);
    Limb(r, kMortarX + 24 * std::cos(a), kMortarY + 24 * std::sin(a), 2.5f, kMortarX + 31 * std::cos(a),
         kMortarY + 31 * std::sin(a), 2.5f, 2.0f, kSoot, 40.0f);
  }
  // The keel gun: two barrels whose muzzles end where it fires, straight down.
  Armour(r, {kKeelGunX - 16, kKeelGunY - 36, kKeelGunX + 16, kKeelGunY - 36, kKeelGunX + 14, kKeelGunY - 10,
             kKeelGunX - 14, kKeelGunY - 10},
         6.0f, 26.0f, kAshPlate, 2.0f);
  for (float s : {-1.0f, 1.0f})
    Cannon(r, kKeelGunX + s * 6, kKeelGunY - 20, kKeelGunX + s * 6, kKeelGunY + 2, 3.6f, 30.0f,
           0.25f + 0.5f * Wave(f, frames, 2.0f));
  // Deck fittings: hatches and bollards scattered where nothing else stands.
  for (float s : {-1.0f, 1.0f}) {
    Vent(r, s * 30, -170, 30.0f, 12.0f, 0.3f + 0.4f * Wave(f, frames, 1.0f, s), 28.0f);
    Bolts(r, {s * 130, -140, s * 110, -140, s * 130, 70, s * 150, 40}, 2.4f, 22.0f);
  }
  Vent(r, 30, -60, 24.0f, 30.0f, 0.3f + 0.4f * Wave(f, frames, 1.0f, 2.0f), 28.0f, true);
  Lamp(r, 0, 200, 4.0f, 0.5f + 0.5f * Wave(f, frames), 28.0f);
}

namespace {

void PaintBody(PixelImage* sheet, CellRect c, int f, int frames) {
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  // Exhaust flames up from the engines, flickering in turn; under the hull.
  for (int i = 0; i < 6; ++i)
    Exhaust(sheet, c, cx + kEngineXs[i], cy + kEngineY - 10.0f, 0.0f, -1.0f,
            16.0f + 8.0f * Wave(f, frames, 2.0f, static_cast<float>(i) * 1.7f), 10.0f);
  Relief r = NewRelief(c.w, c.h);
  r.ox = cx, r.oy = cy;
  BuildFlagship(&r, f, false);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintTurret(PixelImage* sheet, CellRect c, int f, int) {
  // A domed turret on its race, pointing right: shut, a shutter over its gun slot; out, two
  // barrels whose muzzles lie 24 px ahead of its middle.
  const float cx = 48.0f, cy = 48.0f;
  const bool out = f == 1;
  Relief r = NewRelief(c.w, c.h);
  Dome(&r, cx, cy, 27.0f, 27.0f, 4.0f, kOxide, 0.0f);
  Bumps(&r, kOxide, 0.6f, 2.0f, 1132);
  if (out)
    for (float s : {-1.0f, 1.0f}) Cannon(&r, cx + 6, cy + s * 6, cx + 26, cy + s * 6, 3.4f, 10.0f, 0.35f);
  Armour(&r, {cx - 20, cy - 12, cx - 12, cy - 20, cx + 10, cy - 20, cx + 20, cy - 10, cx + 20, cy + 10, cx + 10, cy + 20,
              cx - 12, cy + 20, cx - 20, cy + 12},
         10.0f, 4.0f, kAshPlate, 4.0f);
  Seam(&r, cx - 6, cy - 18, cx - 6, cy + 18, 0.6f);
  if (out) {
    Dome(&r, cx + 14, cy, 5.0f, 12.0f, 2.0f, kVoid, 10.0f);
    Glow(&r, cx + 14, cy, 9.0f, kArmadaLight, 0.8f);
  } else {
    Armour(&r, {cx + 6, cy - 13, cx + 18, cy - 10, cx + 18, cy + 10, cx + 6, cy + 13}, 3.0f, 12.0f, kSoot, 1.0f);
    for (float y : {-6.0f, 0.0f, 6.0f}) Seam(&r, cx + 7, cy + y, cx + 18, cy + y, 0.5f);
  }
  Lamp(&r, cx - 10, cy, 3.0f, out ? 1.0f : 0.2f, 12.0f);
  Bolts(&r, {cx - 2, cy - 14, cx - 2, cy + 14, cx - 15, cy - 7, cx - 15, cy + 7}, 1.2f, 13.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

bool GenerateFlagship(const GenContext& ctx) {
  const SheetLayout& layout = kJuctabedldgeSheet;
  PixelImage sheet = NewSheet(layout);
  for (int i = 0; i < layout.runCount; ++i) {
    const CellRun& run = layout.runs[i];
    for (int f = 0; f < run.frames; ++f) {
      const CellRect c = FrameRect(run, f);
      if (run.sequence == 256) PaintBody(&sheet, c, f, run.frames);
      else PaintTurret(&sheet, c, f, run.frames);
      Finish(&sheet, c, 0.7f, 1130u + static_cast<uint32_t>(run.sequence));
    }
  }
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

}  // namespace art::x2

K2_GENERATOR("art_extra2_boss", art::x2::GenerateFlagship);
