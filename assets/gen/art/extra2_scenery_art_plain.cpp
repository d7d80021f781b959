// Stage 17, the ground and the air over it: the smoke that drifts between the layers
// (tex3d_x2_02) and the burnt plain far below (tex3d_x2_03), both there the whole stage,
// and the battlefield of area 1 with its wrecks (tex3d_x2_00).
#include <algorithm>
#include <cmath>

#include "art/extra2_scenery_art.h"
#include "stages/extra2_scenery_sheets.h"

namespace art::xs {

namespace {

// Darkens the albedo round a point, fading out at `radius`: the scorch of a fire or a blast.
void Scorch(Surface* s, float cx, float cy, float radius, float strength) {
  const int x0 = static_cast<int>(std::floor(cx - radius)), x1 = static_cast<int>(std::ceil(cx + radius));
  const int y0 = static_cast<int>(std::floor(cy - radius)), y1 = static_cast<int>(std::ceil(cy + radius));
  for (int vy = y0; vy <= y1; ++vy) {
    if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
    for (int vx = x0; vx <= x1; ++vx) {
      if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
      const float d = std::hypot(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy);
      if (d >= radius) continue;
      const float t = 1.0f - d / radius;
      const size_t k = s->Index(vx, vy);
      s->albedo[k] = Scaled(s->albedo[k], 1.0f - strength * t * t);
    }
  }
}

// Tank tracks across a wrapping ground, along x - y (which repeats on any square).
float Tracks(float x, float y, float w, float at) {
  const float d = std::fmod(x - y + 4.0f * w, w);
  float groove = 0.0f;
  for (float o : {at, at + 20.0f}) {
    const float t = std::fabs(d - o);
    groove = std::max(groove, 1.0f - Smooth(3.0f, 6.0f, t));
  }
  // Tread marks across the groove.
  const float along = (x + y) * 0.7071f;
  return groove * (0.7f + 0.3f * std::sin(along * 1.4f));
}

// ---- tex3d_x2_03: the burnt plain -----------------------------------------------------------

void AshPlain(Surface* s) {
  // Cinder under ash the wind has combed into drifts, split by dry cracks, a few of them still
  // smouldering, crossed by the tracks of the armada's tanks and pocked by old shell holes.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float n = s->Noise(x, y, 90.0f, 4, 1601);
    const float drift = Smooth(0.45f, 0.75f, s0::PeriodicFractal(x * 0.25f, y, 26.0f, 3, s->w / 4, s->h, 1602));
    const float field = Smooth(0.4f, 0.65f, s->Noise(x, y, 160.0f, 3, 1606));
    const CellHit c = s->Cell(x, y, 48.0f, 1603, 0.9f);
    const float crack = (1.0f - Smooth(0.0f, 2.2f, c.f2 - c.f1)) * (1.0f - field);
    const float track = Tracks(x, y, 512.0f, 140.0f) + Tracks(x, y, 512.0f, 380.0f);
    s->height[k] = 10.0f * n + 3.0f * drift - 4.0f * crack - 3.0f * track;
    Rgb a = Albedo(*s, kCinder, x, y, x, y);
    a = Mix(a, Albedo(*s, kAshDust, x, y, x, y), drift * 0.35f + field * 0.3f);
    a = Scaled(a, 1.0f - 0.5f * crack - 0.3f * track);
    s->albedo[k] = a;
    s->gloss[k] = 0.05f;
    const float smoulder = crack * Smooth(0.7f, 0.82f, s->Noise(x, y, 130.0f, 2, 1604));
    s->emit[k] = Scaled(Rgb{96, 26, 8}, smoulder * (0.5f + 0.5f * s->Noise(x, y, 9.0f, 1, 1605)));
  });
  const float holes[][3] = {{90, 120, 30}, {330, 60, 18}, {420, 300, 40}, {160, 420, 22}, {260, 230, 12}};
  for (const auto& h : holes) {
    Scorch(s, h[0], h[1], h[2] * 2.4f, 0.5f);
    Layer rim = Raise(kAshDust, h[2] * 0.25f, h[2] * 0.35f, 0.8f);
    rim.soft = true;
    Ring(s, h[0], h[1], h[2] * 0.8f, h[2] * 1.35f, rim);
    Disc(s, h[0], h[1], h[2], Sunk(h[2] * 0.4f, h[2] * 0.8f));
  }
}

// ---- tex3d_x2_02: the smoke band --------------------------------------------------------------

Wisp SmokeBand(float x, float y, int) {
  // A band of billows that repeats along its length; its underside lit by the fires below,
  // its top grey; thin at its edges, where it breaks into wisps.
  const float k = 2.0f * kPi / 512.0f;
  const float cy = 128.0f + 18.0f * std::sin(x * k + 0.5f) + 8.0f * std::sin(3.0f * x * k + 1.0f);
  const float half = 78.0f + 18.0f * std::sin(2.0f * x * k + 2.0f);
  const float t = (y - cy) / half;  // -1 top .. 1 bottom
  const float billow = s0::PeriodicFractal(x, y, 56.0f, 4, 512, 0, 1611);
  const float fine = s0::PeriodicFractal(x, y, 14.0f, 2, 512, 0, 1612);
  const float body = 1.0f - t * t;
  const float dense = body * 0.9f + (billow - 0.5f) * 1.1f + (fine - 0.5f) * 0.3f;
  const float a = Smooth(0.15f, 0.65f, dense);
  // Billow tops catch the dim daylight; undersides the red of the fires.
  const float lit = Smooth(0.4f, 0.75f, billow);
  Rgb c = Mix(Rgb{46, 40, 40}, Rgb{88, 82, 78}, lit * Smooth(0.6f, -0.6f, t));
  c = Mix(c, Rgb{104, 48, 30}, Smooth(0.1f, 0.9f, t) * (0.5f + 0.5f * (1.0f - lit)));
  return Wisp{Scaled(c, 0.8f + 0.3f * fine), a};
}

// ---- tex3d_x2_00: the battlefield -------------------------------------------------------------

void CraterField(Surface* s) {
  // Ground churned by shelling: crater on crater with ash thrown out round them, a zigzag
  // trench and the trench that feeds it, the tracks of the tanks, and burnt-out wrecks.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float n = s->Noise(x, y, 80.0f, 4, 1621);
    const float churn = s->Noise(x, y, 18.0f, 2, 1622);
    const float track = Tracks(x, y, 512.0f, 60.0f) + Tracks(x, y, 512.0f, 300.0f);
    s->height[k] = 10.0f * n + 3.0f * churn - 3.0f * track;
    Rgb a = Albedo(*s, kCinder, x, y, x, y);
    a = Mix(a, Albedo(*s, kAshDust, x, y, x, y), Smooth(0.55f, 0.8f, n) * 0.5f);
    s->albedo[k] = Scaled(a, 1.0f - 0.3f * track);
    s->gloss[k] = 0.05f;
  });
  // Craters.
  for (int i = 0; i < 18; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float x = Jit(u, 1, 1623) * 1024.0f, y = Jit(u, 2, 1623) * 512.0f;
    const float r = 12.0f + 50.0f * Jit(u, 3, 1623) * Jit(u, 4, 1623);
    Scorch(s, x, y, r * 2.2f, 0.45f);
    for (int j = 0; j < 9; ++j) {
      const float a = (static_cast<float>(j) + Jit(u, static_cast<uint32_t>(j + 5), 1624)) * 2.0f * kPi / 9.0f;
      const float len = r * (1.6f + 0.8f * Jit(u, static_cast<uint32_t>(j + 20), 1624));
      Layer ray = Raise(kAshDust, 1.0f, 2.0f, 0.6f);
      ray.soft = true;
      TubePath(s, {x + r * std::cos(a), y + r * std::sin(a), x + len * std::cos(a), y + len * std::sin(a)}, r * 0.18f, 1.0f, ray);
    }
    Layer rim = Raise(kAshDust, r * 0.35f, r * 0.4f, 0.95f);
    rim.soft = true;
    Ring(s, x, y, r * 0.75f, r * 1.35f, rim);
    Disc(s, x, y, r, Sunk(r * 0.5f, r * 0.85f));
    Disc(s, x, y, r * 0.8f, Paint(kCinder, 0.55f));
    if (Jit(u, 9, 1623) < 0.12f) Shine(s, x, y, r * 0.5f, kArmadaLight, 0.3f);
  }
  // The zigzag trench, fed from the bottom of the field by another.
  std::vector<float> zig;
  for (int i = 0; i <= 16; ++i) {
    zig.push_back(static_cast<float>(i) * 64.0f);
    zig.push_back(250.0f + ((i & 1) ? 34.0f : -34.0f) + ((i % 16 == 0) ? 0.0f : 10.0f * (Jit(static_cast<uint32_t>(i), 1, 1625) - 0.5f)));
  }
  std::vector<float> feed;
  for (int i = 0; i <= 16; ++i) {
    const float y = static_cast<float>(i) * 32.0f;
    feed.push_back(700.0f + 14.0f * std::sin(y / 512.0f * 4.0f * kPi));
    feed.push_back(y);
  }
  for (const std::vector<float>* path : {&zig, &feed}) {
    Layer bags = Raise(kAshDust, 5.0f, 5.0f, 0.7f);
    bags.soft = true;
    TubePath(s, *path, 17.0f, 17.0f, bags);
    TubePath(s, *path, 10.0f, 10.0f, Sunk(12.0f, 4.0f));
    TubePath(s, *path, 8.0f, 8.0f, Paint(kCinder, 0.5f));
    // Revetment posts along its walls.
    for (size_t i = 0; i + 3 < path->size(); i += 2) {
      const float x0 = (*path)[i], y0 = (*path)[i + 1], x1 = (*path)[i + 2], y1 = (*path)[i + 3];
      const float len = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
      for (float t : {0.25f, 0.75f})
        for (float side : {-1.0f, 1.0f}) Bolt(s, Lerp(x0, x1, t) + side * 11.0f * nx, Lerp(y0, y1, t) + side * 11.0f * ny, 2.2f, kRust);
    }
  }
  // Burnt-out tanks.
  const float tanks[][3] = {{180, 90, 0.4f}, {520, 420, 2.2f}, {880, 150, -0.7f}};
  for (const auto& t : tanks) {
    Scorch(s, t[0], t[1], 60.0f, 0.55f);
    const float c = std::cos(t[2]), sn = std::sin(t[2]);
    TurnedBox(s, t[0], t[1], 26, 16, t[2], Raise(kRust, 9.0f, 3.0f, 0.85f));
    for (float side : {-1.0f, 1.0f})
      TurnedBox(s, t[0] - sn * side * 17.0f, t[1] + c * side * 17.0f, 28, 4, t[2], Raise(kHull, 7.0f, 2.0f, 0.9f));
    Disc(s, t[0] - c * 4.0f, t[1] - sn * 4.0f, 11, Raise(kHull, 14.0f, 5.0f));
    Tube(s, t[0] - c * 4.0f, t[1] - sn * 4.0f, t[0] + c * 34.0f, t[1] + sn * 34.0f, 2.2f, Raise(kHull, 15.0f, 2.0f));
    Shine(s, t[0] - c * 4.0f, t[1] - sn * 4.0f, 6.0f, kArmadaLight, 0.3f);
  }
}

void WreckHull(Surface* s) {
  // A warship's hull broken off behind its forward turret and thrown down on the plain: ash
  // armour on soot-black plating, rust where the armour has gone, the ribs open at the
  // break and a fire still burning inside.
  const float ax = 34.0f, ay = 206.0f, angle = std::atan2(-150.0f, 190.0f);
  const float c = std::cos(angle), sn = std::sin(angle);
  auto at = [&](float u, float v, float* x, float* y) {
    *x = ax + u * c - v * sn;
    *y = ay + u * sn + v * c;
  };
  const float length = 236.0f;
  auto half = [&](float u) { return 44.0f * std::sqrt(std::min(1.0f, u / 70.0f)); };
  std::vector<float> outline;
  for (int i = 0; i <= 12; ++i) {
    const float u = static_cast<float>(i) / 12.0f * (length - 20.0f);
    float x, y;
    at(u, -half(u), &x, &y);
    outline.push_back(x), outline.push_back(y);
  }
  // The break: jagged.
  for (int i = 0; i <= 8; ++i) {
    const float v = -44.0f + static_cast<float>(i) * 11.0f;
    const float u = length - 20.0f + ((i & 1) ? 14.0f : -6.0f) + 8.0f * Jit(static_cast<uint32_t>(i), 1, 1631);
    float x, y;
    at(u, v, &x, &y);
    outline.push_back(x), outline.push_back(y);
  }
  for (int i = 12; i >= 0; --i) {
    const float u = static_cast<float>(i) / 12.0f * (length - 20.0f);
    float x, y;
    at(u, half(u), &x, &y);
    outline.push_back(x), outline.push_back(y);
  }
  Polygon(s, outline, Raise(kHull, 26.0f, 16.0f, 0.9f));
  // Armour plates along the deck, some gone.
  for (int i = 0; i < 7; ++i) {
    const float u = 40.0f + static_cast<float>(i) * 24.0f;
    if (i == 4) continue;
    for (float v : {-18.0f, 18.0f}) {
      if (half(u) < 26.0f) continue;
      float x, y;
      at(u, v, &x, &y);
      TurnedBox(s, x, y, 11.0f, 15.0f, angle, Raise(kArmour, 6.0f, 2.5f, 0.85f));
      float bx, by;
      at(u - 8.0f, v, &bx, &by);
      Bolt(s, bx, by, 1.8f, kHull);
    }
  }
  // The turret's ring, the turret gone.
  float tx, ty;
  at(86.0f, 0.0f, &tx, &ty);
  Ring(s, tx, ty, 20, 27, Raise(kRust, 8.0f, 3.0f));
  Disc(s, tx, ty, 20, Sunk(12.0f, 6.0f));
  // The break: the ribs bare, the inside dark and burning.
  float bx, by;
  at(length - 34.0f, 0.0f, &bx, &by);
  Ellipse(s, bx, by, 30, 38, angle, Sunk(16.0f, 8.0f));
  Ellipse(s, bx, by, 26, 34, angle, Paint(kHull, 0.3f));
  for (int i = 0; i < 4; ++i) {
    float x0, y0, x1, y1;
    const float u = length - 56.0f + static_cast<float>(i) * 11.0f;
    at(u, -half(u) + 4.0f, &x0, &y0);
    at(u, half(u) - 4.0f, &x1, &y1);
    Tube(s, x0, y0, x1, y1, 2.6f, Raise(kRust, 20.0f, 2.6f, 0.95f));
  }
  Shine(s, bx, by, 26, kArmadaLight, 0.55f);
  Shine(s, bx, by, 10, Rgb{255, 150, 60}, 0.3f);
  // Rust runs from the torn plates and soot from the fire.
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    const float run = Smooth(0.6f, 0.78f, s->Noise(x * 2.0f, y * 0.5f, 20.0f, 2, 1632));
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kRust, x, y, x, y), run * 0.55f);
    const float soot = 1.0f - Smooth(20.0f, 70.0f, std::hypot(x - bx, y - by));
    s->albedo[k] = Scaled(s->albedo[k], 1.0f - 0.6f * soot);
  });
  // Wreckage thrown round it.
  for (int i = 0; i < 9; ++i) {
    const uint32_t u = static_cast<uint32_t>(i);
    const float x = 150.0f + 90.0f * Jit(u, 1, 1633), y = 140.0f + 100.0f * Jit(u, 2, 1633);
    if (x > 246.0f || y > 246.0f) continue;
    TurnedBox(s, x, y, 4.0f + 6.0f * Jit(u, 3, 1633), 3.0f + 3.0f * Jit(u, 4, 1633), Jit(u, 5, 1633) * kPi,
              Raise(Jit(u, 6, 1633) < 0.5f ? kArmour : kRust, 5.0f, 2.0f, 0.8f));
  }
}

}  // namespace

bool PaintPlainSheets(const GenContext& ctx) {
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kSmokeBandSheet);
    WispCell(&sheet, kSmokeBandSheet, kSeqSmokeBand, SmokeBand);
    ok = WriteGamePicture(ctx, kSmokeBandSheet.path, sheet) && ok;
  }
  {
    // The plain is the deepest layer of the stage, under everything else.
    Look far = EmberDeepLook();
    far.exposure = 0.48f;
    far.haze = 0.3f;
    PixelImage sheet = NewSheet(kAshPlainSheet);
    Cell(&sheet, kAshPlainSheet, kSeqAshPlain, far, false, true, true, [](Surface* s, int) { AshPlain(s); });
    ok = WriteGamePicture(ctx, kAshPlainSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kBattlefieldSheet);
    Look field = EmberDeepLook();
    field.exposure = 0.5f;
    Cell(&sheet, kBattlefieldSheet, kSeqCraterField, field, false, true, true, [](Surface* s, int) { CraterField(s); });
    Cell(&sheet, kBattlefieldSheet, kSeqWreckHull, EmberPropLook(), true, false, false, [](Surface* s, int) { WreckHull(s); });
    ok = WriteGamePicture(ctx, kBattlefieldSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::xs
