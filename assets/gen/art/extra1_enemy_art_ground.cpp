// Stage 16's ground objects, seen from above on the frozen floor of the foundry: the gun
// emplacement, the hive hatch and the crawlers it lets out, and the brood node. Each wreck
// keeps the outline of the living thing so the eye finds it again, broken and burnt.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/extra1_art.h"

namespace art::x1 {

namespace {

// Resin that has run out over the floor round a ground object and set in low, flat lobes.
void Roots(Relief* r, int n, float from, float to, float rad, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const float a = Phase(i, n) + (rng.Unit() - 0.5f) * 0.6f;
    const float d = Lerp(from, to, 0.4f + 0.3f * rng.Unit());
    const float size = rad * (1.6f + 1.2f * rng.Unit());
    const float reach = std::min(size, to - d);
    Dome(r, d * std::cos(a), d * std::sin(a), reach, reach * 0.8f, rad * 0.5f, kResin, 0.0f, 1.0f);
  }
}

}  // namespace

// ---- The ground gun 196 --------------------------------------------------------------------

void PaintGroundGun(PixelImage* sheet, CellRect c, int f) {
  // An octagonal slate emplacement frozen into the floor and rooted to it by resin, an
  // armoured ring and a domed turret whose five barrels fan toward the ship below; the
  // wreck is the same ring round a burst, caved dome with the barrels snapped.
  const bool wreck = f == 1;
  Relief r = CentredRelief(c);
  Roots(&r, 9, 46.0f, 66.0f, 5.0f, 1961);
  std::vector<float> oct;
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8) + kPi / 8.0f;
    oct.push_back(58.0f * std::cos(a));
    oct.push_back(58.0f * std::sin(a));
  }
  Plate(&r, oct, 6.0f, 3.0f, kSlate, 1.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8);
    Dome(&r, 50 * std::cos(a), 50 * std::sin(a), 2.0f, 2.0f, 1.5f, kFrostSteel, 7.0f);
    if (i % 2 == 1) Lamp(&r, 50 * std::cos(a), 50 * std::sin(a), 2.6f, wreck ? 0.0f : 0.8f, 6.0f);
  }
  Dome(&r, 0, 0, 44.0f, 44.0f, 8.0f, kFrostSteel, 6.0f);
  for (int i = 0; i < 12; ++i) {
    const float a = Phase(i, 12);
    Groove(&r, 36 * std::cos(a), 36 * std::sin(a), 43 * std::cos(a), 43 * std::sin(a), 0.8f, 1.5f);
  }
  Resin(&r, -30, -30, 12.0f, 9.0f, 5.0f, 10.0f, 1962);
  Resin(&r, 34, -22, 9.0f, 12.0f, 5.0f, 10.0f, 1963);
  if (!wreck) {
    Dome(&r, 0, -2, 32.0f, 32.0f, 16.0f, kFrostSteel, 12.0f);
    Armour(&r, {-22, 4, 22, 4, 26, 22, 0, 30, -26, 22}, 5.0f, 2.5f, 24.0f, false);
    for (int k = -2; k <= 2; ++k) {
      const float a = static_cast<float>(k) * 0.2f;
      Barrel(&r, 6.5f * k, 16, 6.5f * k + 36 * std::sin(a), 16 + 36 * std::cos(a), 3.0f, 26.0f, 0.35f);
    }
    Resin(&r, 0, -22, 16.0f, 10.0f, 6.0f, 24.0f, 1964);
    Comb(&r, 0, -22, 13.0f, 7.0f, 5.0f, 0.8f, 1965);
    Eye(&r, 0, -4, 6.0f, 0.9f, 26.0f);
  } else {
    // Burst open: a black pit in the dome, torn plates and the barrels' stubs.
    Dome(&r, 0, -2, 32.0f, 32.0f, 9.0f, kFrostSteel, 10.0f);
    Dome(&r, 2, 0, 20.0f, 18.0f, 2.0f, kVoid, 12.0f);
    for (int k = 0; k < 7; ++k) {
      const float a = Phase(k, 7) + 0.3f;
      Plate(&r, {18 * std::cos(a - 0.2f), 18 * std::sin(a - 0.2f), 34 * std::cos(a - 0.1f), 34 * std::sin(a - 0.1f),
                 30 * std::cos(a + 0.25f), 30 * std::sin(a + 0.25f)},
            4.0f, 1.5f, kFrostSteel, 14.0f);
    }
    Barrel(&r, -8, 16, -14, 32, 2.6f, 20.0f);
    Barrel(&r, 5, 18, 12, 28, 2.6f, 20.0f);
    Barrel(&r, 18, 6, 36, 20, 2.4f, 16.0f);
    Glow(&r, 2, 0, 16.0f, kEmber, 0.8f);
    Wreckage(&r, 0, 0, 50.0f, 50.0f, 7, 1966);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The ground target 197 -----------------------------------------------------------------

void PaintGroundTarget(PixelImage* sheet, CellRect c, int f) {
  // A brood node: a resin egg held in four steel claws on a slate ring, a violet nucleus
  // glowing through its comb; the wreck is the egg split open and dark.
  const bool wreck = f == 1;
  Relief r = CentredRelief(c);
  Roots(&r, 7, 26.0f, 40.0f, 3.5f, 1971);
  Dome(&r, 0, 0, 36.0f, 36.0f, 5.0f, kSlate, 1.0f);
  for (int i = 0; i < 10; ++i) {
    const float a = Phase(i, 10);
    Dome(&r, 31 * std::cos(a), 31 * std::sin(a), 1.6f, 1.6f, 1.2f, kFrostSteel, 5.0f);
  }
  for (int i = 0; i < 4; ++i) {
    const float a = Phase(i, 4) + kPi / 4.0f;
    const float ca = std::cos(a), sa = std::sin(a);
    Limb(&r, 33 * ca, 33 * sa, 4.5f, 20 * ca, 20 * sa, 3.5f, 6.0f, kFrostSteel, 5.0f);
    Limb(&r, 20 * ca, 20 * sa, 3.5f, 13 * std::cos(a + 0.3f), 13 * std::sin(a + 0.3f), 1.5f, 5.0f, kFrostSteel, 10.0f);
  }
  if (!wreck) {
    Resin(&r, 0, 0, 22.0f, 24.0f, 14.0f, 4.0f, 1972);
    Comb(&r, 0, 0, 18.0f, 20.0f, 6.0f, 0.6f, 1973);
    Glow(&r, 0, 0, 18.0f, kHiveLamp, 0.55f);
    Lamp(&r, 0, 0, 4.5f, 1.0f, 18.0f);
  } else {
    for (int k = 0; k < 5; ++k) {
      const float a = Phase(k, 5) + 0.4f;
      Spur(&r, 10 * std::cos(a), 10 * std::sin(a), 24 * std::cos(a + 0.2f), 24 * std::sin(a + 0.2f), 5.0f, 6.0f);
    }
    Dome(&r, 0, 0, 12.0f, 11.0f, 2.0f, kVoid, 5.0f);
    Glow(&r, 0, 0, 10.0f, kEmber, 0.6f);
    Wreckage(&r, 0, 0, 30.0f, 30.0f, 4, 1974);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The hatch 198 -------------------------------------------------------------------------

void PaintHatch(PixelImage* sheet, CellRect c, int f) {
  // A hive hatch in the floor, pointing right where its crawlers come out: a slate frame
  // with a chute running off to the right, two steel leaves sealed with resin, chevrons
  // and violet lamps; the wreck is the frame round a blown, burning pit.
  const bool wreck = f == 1;
  Relief r = CentredRelief(c);
  Roots(&r, 8, 44.0f, 66.0f, 4.5f, 1981);
  // The chute: a ramp of slate to the right.
  Plate(&r, {20, -30, 70, -22, 74, 0, 70, 22, 20, 30}, 5.0f, 3.0f, kSlate, 0.0f);
  for (float x : {44.0f, 56.0f}) {
    Groove(&r, x, -18, x + 8, 0, 1.0f, 1.5f);
    Groove(&r, x + 8, 0, x, 18, 1.0f, 1.5f);
  }
  Armour(&r, {-48, -48, 40, -48, 48, -40, 48, 40, 40, 48, -48, 48, -56, 40, -56, -40}, 8.0f, 4.0f, 1.0f);
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) Lamp(&r, -4 + sx * 42, sy * 42, 3.0f, wreck ? 0.0f : 0.85f, 9.0f);
  Resin(&r, -50, 30, 12.0f, 16.0f, 6.0f, 8.0f, 1982);
  Resin(&r, 30, -46, 14.0f, 8.0f, 5.0f, 8.0f, 1983);
  if (!wreck) {
    // Two leaves meeting along the line the crawlers leave by.
    for (float s : {-1.0f, 1.0f}) {
      Armour(&r, {-36, s * 2, 36, s * 2, 36, s * 34, -36, s * 34}, 5.0f, 2.5f, 9.0f, false);
      for (float x : {-22.0f, -4.0f, 14.0f}) {
        Groove(&r, x, s * 10, x + 10, s * 18, 1.0f, 1.4f);
        Groove(&r, x + 10, s * 18, x, s * 26, 1.0f, 1.4f);
      }
    }
    Limb(&r, -36, 0, 3.5f, 36, 0, 3.5f, 4.0f, kResin, 13.0f, 1.0f);
    Drip(&r, -12, 2, -14, 12, 2.2f, 12.0f);
    Drip(&r, 16, -2, 18, -12, 2.0f, 12.0f);
    Eye(&r, 0, 0, 5.0f, 0.9f, 15.0f);
  } else {
    Dome(&r, -2, 0, 34.0f, 32.0f, 2.0f, kVoid, 6.0f);
    Glow(&r, -2, 0, 26.0f, kEmber, 0.8f);
    // Torn leaves bent back over the frame.
    Plate(&r, {-36, -30, 30, -34, 26, -24, -30, -18}, 4.0f, 1.5f, kFrostSteel, 12.0f);
    Plate(&r, {-30, 24, 10, 32, 34, 18, 20, 14, -20, 18}, 4.0f, 1.5f, kFrostSteel, 12.0f);
    Wreckage(&r, 0, 0, 52.0f, 52.0f, 8, 1984);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The crawler 199 -----------------------------------------------------------------------

void PaintCrawler(PixelImage* sheet, CellRect c, int f) {
  // A hive mite, pointing right: a resin carapace over a steel head with a violet eye and
  // mandibles, six legs stepping in two tripods; dead, its legs curl in under a cracked shell.
  const bool dead = f == 4;
  Relief r = CentredRelief(c);
  // Swing and lift a quarter loop apart, so every frame of the gait differs.
  const float step = std::sin(Phase(f % 4)), lift = std::cos(Phase(f % 4));
  for (int leg = 0; leg < 3; ++leg) {
    const float x = -9.0f + 8.0f * static_cast<float>(leg);
    for (float s : {-1.0f, 1.0f}) {
      // Tripods: the front and hind legs of one side swing with the middle leg of the other.
      const float tripod = leg == 1 ? -s : s;
      const float swing = tripod * step, raised = std::max(0.0f, tripod * lift);
      float kx = x + 3.0f + 4.0f * swing, ky = s * (14.0f - 3.0f * raised);
      float fx = x + 6.0f + 8.0f * swing - 4.0f * (1 - leg), fy = s * 22.0f;
      if (dead) kx = x + 2.0f, ky = s * 11.0f, fx = x - 2.0f, fy = s * 9.0f;
      Limb(&r, x, s * 5, 2.0f, kx, ky, 1.7f, 3.0f, kSlate, 1.0f);
      Limb(&r, kx, ky, 1.7f, fx, fy, 0.8f, 2.5f, kFrostSteel, 1.0f);
    }
  }
  for (float s : {-1.0f, 1.0f}) Spur(&r, 14, s * 4, 24, s * (dead ? 6.0f : 2.5f + 1.5f * step * s), 2.4f, 3.0f);
  Dome(&r, 12, 0, 7.0f, 7.0f, 6.0f, kFrostSteel, 2.0f);
  Dome(&r, -3, 0, 15.0f, 11.0f, 9.0f, kResin, 2.0f, 1.0f);
  Bumps(&r, kResin, 0.7f, 2.0f, 1991);
  Groove(&r, -3, -10, -3, 10, 0.5f, 1.0f);
  for (float x : {-10.0f, 3.0f}) Groove(&r, x, -8, x, 8, 0.5f, 0.8f);
  if (!dead) {
    Lamp(&r, -8, 0, 2.0f, Wave(f, 2.0f), 10.0f);
    Eye(&r, 14, 0, 3.2f, f == 2 ? 0.2f : 0.9f, 7.0f);
  } else {
    Wreckage(&r, -2, 0, 14.0f, 10.0f, 3, 1992);
    Dome(&r, 14, 0, 2.5f, 2.5f, 1.0f, kVoid, 8.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::x1
