// Stage 0, the living middle of the shaft: the bone gallery of area 3 (tex3d_00_03), the
// hive of area 2 (tex3d_00_05) and the mid-boss chamber (tex3d_00_06).
#include <cmath>

#include "art/stage0_scenery_art_sheets.h"
#include "stages/stage0_scenery_sheets.h"

namespace art::s0 {

namespace {

// Sets a pixel's material outright (no shape): stuff at a brightness and gloss.
void Put(Surface* s, size_t k, float x, float y, int stuff, float tone, float across = 0.0f) {
  // Put overwrites both albedo and gloss and passes 0 as the along coordinate, so a caller that
  // wants a different gloss sets it after the call, as HiveWall and HiveFloor do.
  s->albedo[k] = Scaled(StuffAlbedo(*s, stuff, x, y, 0.0f, across), tone);
  s->gloss[k] = StuffGloss(stuff);
}

// ---- tex3d_00_05: the hive --------------------------------------------------------------

void HiveWall(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    // f2 - f1 shrinks toward zero where two cells meet, so wall is small and rim is near 1 on cell
    // borders; f1 serves as the distance from a cell's middle, so depth deepens toward the cell's
    // centre.
    CellHit c = s->Cell(x, y, 72.0f, 3, 0.55f);
    const float wall = c.f2 - c.f1;
    const float rim = 1.0f - Smooth(0.0f, 16.0f, wall);
    const float depth = Smooth(4.0f, 30.0f, c.f1);
    // The egg choice depends only on the cell id, so a whole cell agrees on it; about 42% of cells
    // hold an egg if Unit01 spreads evenly.
    const bool egg = Unit01(c.id) < 0.42f;
    // Thick waxy walls of bone around deep, wet cells.
    float h = 14.0f * std::sqrt(rim) - 14.0f * depth * (1.0f - rim);
    // Multiplying the id before Unit01 gives a second value, so egg size does not follow egg
    // choice; with Unit01 in 0..1, eggR spans 13 to 18.
    const float eggR = 13.0f + 5.0f * Unit01(c.id * 747796405u);
    // The shell is a dome: 1 at the cell point and 0 at eggR. For example, f1 = 0.75·eggR gives
    // sqrt(0.25) = 0.5, adding 9 to the height.
    const float shell = egg ? std::sqrt(Clamp01(1.0f - c.f1 / eggR)) : 0.0f;
    h += 18.0f * shell;
    h += 1.5f * (s->Noise(x, y, 12.0f, 2, 5) - 0.5f) + 3.0f * rim * (s->Noise(x, y, 30.0f, 1, 6) - 0.5f);
    s->height[k] = h;
    // The branch order decides the paint: wall bone wins wherever rim > 0.3, even over an egg;
    // flesh is used only where neither rim nor shell applies.
    if (rim > 0.3f) {
      Put(s, k, x, y, kOldBone, 0.7f + 0.25f * rim, wall * 3.0f);
    } else if (shell > 0.0f) {
      Put(s, k, x, y, kMembrane, 0.9f + 0.3f * shell);
      s->gloss[k] = 0.85f;
      // The glow is scaled by shell, so it fades to nothing at the egg's edge; the id >> 3 factor
      // (0.6 to 1) varies brightness from egg to egg.
      s->emit[k] = Scaled(Rgb{110, 44, 12}, 0.55f * shell * (0.6f + 0.4f * Unit01(c.id >> 3)));
    } else {
      Put(s, k, x, y, kFleshStuff, 0.75f - 0.35f * depth);
      s->gloss[k] = 0.45f;
    }
  });
}

// Frame 1 draws the pod open and any other frame draws it shut. Each shape paints over the earlier
// ones, so the draw order sets what shows.
void HivePod(Surface* s, int frame) {
  const bool open = frame == 1;
  Disc(s, 64, 64, 54, Raise(kFleshStuff, 14.0f, 40.0f, 0.85f));
  if (open) {
    // The open pod gets a sunken dark mouth of radius 30, a membrane nub in it and two nested
    // glows; twelve short bone teeth then run inward from the mouth's rim (r 30 to 22), each
    // twisted by 0.1 rad.
    Disc(s, 64, 64, 30, Layer{kVoidStuff, -16.0f, 14.0f});
    Disc(s, 64, 64, 16, Raise(kMembrane, 6.0f, 16.0f, 1.2f));
    Emit(s, 64, 64, 30, Rgb{255, 110, 30}, 0.9f);
    Emit(s, 64, 64, 12, Rgb{255, 210, 120}, 0.7f);
    for (int i = 0; i < 12; ++i) {
      float a = static_cast<float>(i) * 2.0f * kPi / 12.0f;
      Rod(s, 64 + 30 * std::cos(a), 64 + 30 * std::sin(a), 64 + 22 * std::cos(a + 0.1f), 64 + 22 * std::sin(a + 0.1f), 2.4f,
           Raise(kBoneStuff, 6.0f, 2.4f));
    }
  }
  // Five bone petals: shut they meet in the middle, open they fold back to the rim.
  for (int i = 0; i < 5; ++i) {
    // The petals start at -pi/2 and are spaced 72 degrees apart; opening turns them by 0.25 rad
    // and moves their span from 4..50 to 34..60.
    float a = static_cast<float>(i) * 2.0f * kPi / 5.0f - kPi / 2.0f + (open ? 0.25f : 0.0f);
    float r0 = open ? 34.0f : 4.0f, r1 = open ? 60.0f : 50.0f;
    std::vector<float> petal;
    const float spread = open ? 0.28f : 0.55f;
    // Each petal is a four-point kite: inner tip at r0, outer tip at r1, and side points at
    // 0.55·(r0 + r1). Shut, that is radius 29.7 at ±0.55 rad; open, it is 51.7 at ±0.28 rad, which
    // makes the open petals narrower.
    petal = {64 + r0 * std::cos(a), 64 + r0 * std::sin(a),
             64 + (r0 + r1) * 0.55f * std::cos(a - spread), 64 + (r0 + r1) * 0.55f * std::sin(a - spread),
             64 + r1 * std::cos(a), 64 + r1 * std::sin(a),
             64 + (r0 + r1) * 0.55f * std::cos(a + spread), 64 + (r0 + r1) * 0.55f * std::sin(a + spread)};
    Layer plate = Raise(kBoneStuff, open ? 8.0f : 14.0f, 10.0f, open ? 0.85f : 1.0f);
    // The plate's fibre direction follows each petal's own heading.
    plate.fibreAngle = a;
    Polygon(s, petal, plate);
    // A sunken midrib runs along each petal, inset 3 from the inner tip and 6 from the outer tip.
    Rod(s, 64 + (r0 + 3) * std::cos(a), 64 + (r0 + 3) * std::sin(a), 64 + (r1 - 6) * std::cos(a), 64 + (r1 - 6) * std::sin(a), 1.4f,
         Sunk(1.5f, 1.4f));
  }
  for (int i = 0; i < 5; ++i) {
    // The half-step angles put each sinew strap between two petals; the straps are drawn last, so
    // they lie over the petal edges.
    float a = (static_cast<float>(i) + 0.5f) * 2.0f * kPi / 5.0f - kPi / 2.0f;
    Rod(s, 64 + 44 * std::cos(a), 64 + 44 * std::sin(a), 64 + 58 * std::cos(a), 64 + 58 * std::sin(a), 4.0f, Raise(kSinewStuff, 10.0f, 4.0f));
  }
}

// The spikes alternate 80 and 90 in length by parity. Spikes with i % 3 == 0 (0, 3, 6, 9, 12) are
// bone and the rest are gun metal.
void HiveGrinder(Surface* s) {
  // Spikes first, the sphere over their roots.
  for (int i = 0; i < 14; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 14.0f;
    float len = (i & 1) ? 90.0f : 80.0f;
    TubePath(s, {96 + 56 * std::cos(a), 96 + 56 * std::sin(a), 96 + len * std::cos(a + 0.06f), 96 + len * std::sin(a + 0.06f)},
             9.0f, 1.5f, Raise(i % 3 ? kGunStuff : kBoneStuff, 10.0f, 8.0f));
  }
  // The sphere's radius of 66 covers each spike from its root at r 56.
  Disc(s, 96, 96, 66, Raise(kGunStuff, 30.0f, 66.0f, 0.9f));
  // The brass band spans r 40..48; the twelve rivets below sit on its middle line at r 44.
  Ring(s, 96, 96, 40, 48, Raise(kBrassStuff, 4.0f, 4.0f));
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 8.0f + 0.2f;
    float x = 96 + 28 * std::cos(a), y = 96 + 28 * std::sin(a);
    TubePath(s, {x, y, x + 8 * std::cos(a), y + 8 * std::sin(a)}, 6.0f, 1.2f, Raise(kBoneStuff, 8.0f, 5.0f));
  }
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 12.0f;
    Rivet(s, 96 + 44 * std::cos(a), 96 + 44 * std::sin(a), 2.4f, kBrassStuff);
  }
  // The hub is drawn last, so it covers the inner ends of nothing else and caps the sphere.
  Disc(s, 96, 96, 12, Raise(kBrassStuff, 6.0f, 8.0f));
}

void HiveFloor(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    // The lump noise (scale 96, 4 octaves, seed 11) sets both the large relief and where pools
    // form.
    const float lump = s->Noise(x, y, 96.0f, 4, 11);
    const float vein = Ridge(*s, x, y, 80.0f, 12, 10.0f);
    const float fine = Ridge(*s, x + 31.0f, y, 30.0f, 13, 14.0f);
    CellHit node = s->Cell(x, y, 90.0f, 14);
    const bool hasNode = Unit01(node.id) < 0.35f;
    float h = 22.0f * lump + 5.0f * vein + 0.6f * fine;
    // Fluid pools fill the hollows flat and shiny; bone knots stand out of the flesh above them.
    const float pool = Smooth(0.40f, 0.34f, lump);
    // The pool surface is pinned at 22·0.36, which is the height lump = 0.36 gives before the vein
    // terms. That is inside the 0.34–0.40 shore band, so the flat water meets the sloping bank
    // without a step.
    h = Lerp(h, 22.0f * 0.36f, pool);
    // A knot stands whole or not at all: judged by the ground at its middle.
    const bool dry = Smooth(0.40f, 0.34f, s->Noise(node.sx, node.sy, 96.0f, 4, 11)) < 0.05f;
    // q scales f1 to a knot radius of 15. For example, f1 = 9 gives q = 0.6 and nodule =
    // sqrt(0.64) = 0.8, raising the height by 7.2. The collar rises over 13..16 and falls over
    // 16..22, forming a ring just outside the knot.
    const float q = node.f1 / 15.0f;
    const float nodule = hasNode && dry ? std::sqrt(Clamp01(1.0f - q * q)) : 0.0f;
    const float collar = hasNode && dry ? Smooth(13.0f, 16.0f, node.f1) * (1.0f - Smooth(16.0f, 22.0f, node.f1)) : 0.0f;
    h += 9.0f * nodule + 4.0f * collar;
    s->height[k] = h;
    // The tints stack in order (flesh, veins, collar, bone knot, pool), so the pool tint is
    // applied last and wins.
    Put(s, k, x, y, kFleshStuff, 0.75f + 0.3f * lump);
    s->albedo[k] = Mix(s->albedo[k], Rgb{92, 18, 30}, Clamp01(vein * 0.9f + fine * 0.4f));
    s->albedo[k] = Mix(s->albedo[k], Rgb{120, 26, 34}, collar);
    if (nodule > 0.0f) s->albedo[k] = Mix(s->albedo[k], Scaled(StuffAlbedo(*s, kBoneStuff, x, y, 0, 0), 1.1f), Smooth(0.0f, 0.3f, nodule));
    s->albedo[k] = Mix(s->albedo[k], Rgb{70, 22, 30}, pool * 0.7f);
    s->gloss[k] = Lerp(0.55f, 1.0f, pool);
  });
}

// ---- tex3d_00_06: the mid-boss chamber --------------------------------------------------

void ChamberFloor(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    // Each slab's id value u picks its kind: below 0.33 it gets a metal boss, 0.33–0.6 it is
    // cracked, and above 0.8 it is old bone.
    CellHit c = s->Cell(x, y, 128.0f, 21, 0.6f);
    const float gap = c.f2 - c.f1;
    const float slab = Smooth(7.0f, 18.0f, gap);
    const float u = Unit01(c.id);
    // Slabs bulge a little; some are cracked across.
    const float crack = (u > 0.33f && u < 0.6f) ? Smooth(0.45f, 0.85f, Ridge(*s, x, y, 90.0f, 23, 40.0f)) : 0.0f;
    float h = 12.0f * std::sqrt(slab) + 6.0f * Smooth(0.0f, 70.0f, gap) + 1.5f * (s->Noise(x, y, 40.0f, 3, 22) - 0.5f) -
              3.0f * crack * slab;
    // Every third slab carries a bolted metal boss.
    const float boss = u < 0.33f ? Clamp01(1.0f - (c.f1 - 22.0f) / 2.0f) : 0.0f;
    const float ring = u < 0.33f ? Clamp01(1.0f - std::fabs(c.f1 - 24.0f) / 2.5f) : 0.0f;
    const float bolt = u < 0.33f ? std::fabs(c.f1 - 31.0f) : 99.0f;
    // Grout gets a raised sinew bead: +5 at gap 0, falling to nothing at gap 7.
    if (slab > 0.5f) {
      Put(s, k, x, y, u > 0.8f ? kOldBone : kBoneStuff, 0.72f + 0.2f * u, c.f1);
    } else {
      Put(s, k, x, y, kSinewStuff, 0.75f, gap * 1.5f);
      h += 5.0f * std::sqrt(Clamp01(1.0f - gap / 7.0f));
    }
    s->albedo[k] = Mix(s->albedo[k], Rgb{52, 26, 22}, crack * slab * 0.8f);
    if (ring > 0.0f) {
      s->albedo[k] = Mix(s->albedo[k], StuffAlbedo(*s, kBrassStuff, x, y, 0, 0), ring);
      s->gloss[k] = Lerp(s->gloss[k], 0.8f, ring);
      h += 4.0f * std::sqrt(ring);
    }
    if (boss > 0.0f) {
      s->albedo[k] = Mix(s->albedo[k], Scaled(StuffAlbedo(*s, kGunStuff, x, y, 0, c.f1 * 3.0f), 1.25f), boss);
      s->gloss[k] = Lerp(s->gloss[k], 0.5f, boss);
      h += 3.0f * boss;
    }
    // atan2 returns at least -pi, so adding 7·pi keeps the fmod argument positive. Taking it
    // modulo pi/4 gives eight bolts round the ring, each 0.2 rad wide, which is about 6 px at
    // radius 31.
    if (bolt < 3.0f && std::fmod(std::atan2(y - c.sy, x - c.sx) + 7.0f * kPi, kPi / 4.0f) < 0.2f) {
      s->albedo[k] = StuffAlbedo(*s, kBrassStuff, x, y, 0, 0);
      s->gloss[k] = 0.8f;
      h += 2.0f * (1.0f - bolt / 3.0f);
    }
    s->height[k] = h;
  });
}

void ChamberPillar(Surface* s) {
  // A sinew core runs the pillar's full height beneath the eight vertebrae, which are spaced 64
  // apart from y = 32.
  Box(s, 64, 256, 30, 290, 0, Raise(kSinewStuff, 10.0f, 24.0f, 0.6f));
  for (int i = 0; i < 8; ++i) {
    const uint32_t id = static_cast<uint32_t>(i);
    const float y = 32.0f + static_cast<float>(i) * 64.0f;
    // Jit takes the vertebra index and a slot number (0 to 5), so each vertebra's width, tone,
    // growth and hole vary independently.
    const float w = 40.0f + 8.0f * Jit(id, 1, 41), tone = 0.8f + 0.2f * Jit(id, 0, 41);
    for (float side : {-1.0f, 1.0f})
      TubePath(s, {64 + side * w * 0.7f, y - 2, 64 + side * (w + 6), y - 10, 64 + side * (w + 16), y - 22}, 9.0f, 4.0f,
               Raise(kOldBone, 12.0f, 8.0f, tone));
    Shape(s, 64, y, w + 4, 30,
          [=](float u, float v) {
            // Dividing v by bow tapers the body toward its ends: the half height is 24 at u = 0
            // and 24·0.75 = 18 at u = ±w.
            const float bow = 1.0f - 0.25f * (u / w) * (u / w);
            return SdBox(u, v / bow, w, 24.0f, 18.0f);
          },
          Raise(kBoneStuff, 18.0f, 24.0f, tone));
    Rod(s, 64, y - 18, 64, y + 18, 6.0f, Raise(kBoneStuff, 4.0f, 6.0f, tone));
    // Bony growth fusing this vertebra to the next one.
    const float gx = 64.0f + 26.0f * (Jit(id, 2, 41) - 0.5f);
    // The growth sits at y + 32, halfway to the next vertebra.
    Disc(s, gx, y + 32, 11.0f + 5.0f * Jit(id, 3, 41), Raise(kOldBone, 14.0f, 14.0f, tone * 0.9f));
    // Only vertebrae whose Jit slot 4 value is below 0.5 get the small dark hole.
    if (Jit(id, 4, 41) < 0.5f) Disc(s, 64 + 18 * (Jit(id, 5, 41) - 0.5f), y + 8, 3.0f, Layer{kVoidStuff, -3.0f, 2.5f});
  }
}

void ChamberMembrane(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    const float sag = s->Noise(x, y, 128.0f, 3, 31);
    const float vein = Ridge(*s, x, y, 96.0f, 32, 12.0f);
    const float capillary = Ridge(*s, x + 17.0f, y + 5.0f, 36.0f, 33, 16.0f);
    s->height[k] = 16.0f * sag + 3.5f * vein + 1.2f * capillary;
    Put(s, k, x, y, kMembrane, 0.85f + 0.3f * sag);
    s->albedo[k] = Mix(s->albedo[k], Rgb{76, 10, 28}, Clamp01(vein + capillary * 0.5f));
    // Light from the chamber behind shows through where the membrane is thin.
    s->emit[k] = Scaled(Rgb{70, 18, 14}, Smooth(0.55f, 0.85f, sag) * (1.0f - vein));
    s->gloss[k] = 0.8f;
  });
  // Bone struts the membrane is stretched on.
  for (float x : {0.0f, 256.0f}) {
    std::vector<float> path;
    for (int i = 0; i <= 32; ++i) {
      float y = static_cast<float>(i) * 16.0f;
      // The sine has a period of 512 in y, so the strut repeats over the sheet's height. Adding x
      // itself to the phase gives the two struts (centred near 64 and 320) different waves.
      path.push_back(x + 64.0f + 18.0f * std::sin(y / 512.0f * 2.0f * kPi + x));
      path.push_back(y);
    }
    TubePath(s, path, 14.0f, 14.0f, Raise(kBoneStuff, 16.0f, 14.0f, 0.85f));
    for (int i = 0; i < 4; ++i) {
      float y = static_cast<float>(i) * 128.0f + 40.0f;
      // Each tie is centred on the strut by recomputing the strut's x with the same formula at the
      // tie's y.
      float px = x + 64.0f + 18.0f * std::sin(y / 512.0f * 2.0f * kPi + x);
      Rod(s, px - 24, y - 10, px + 24, y + 10, 3.0f, Raise(kSinewStuff, 20.0f, 3.0f));
    }
  }
}

// ---- tex3d_00_03: the bone gallery ------------------------------------------------------

void BoneFloor(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    CellHit c = s->Cell(x, y, 64.0f, 41, 0.5f);
    const float gap = c.f2 - c.f1;
    const float tile = Smooth(2.0f, 8.0f, gap);
    // Rehashing the id gives u, which chooses stone and sponge independently of the crack test,
    // which uses the plain id.
    const float u = Unit01(c.id * 2654435761u);
    const float crack = Ridge(*s, x, y, 70.0f, 42, 40.0f) * (Unit01(c.id) < 0.3f ? 1.0f : 0.0f);
    // Some tiles are cut through spongy bone: a smooth cortical rim around a lattice of pits.
    const float cortex = Smooth(10.0f, 16.0f, gap);
    float sponge = 0.0f;
    // The fine cell field is only computed for sponge tiles. cortex keeps the pits 10–16 px in
    // from the joints, leaving a smooth rim.
    if (u > 0.62f && cortex > 0.0f) {
      CellHit p = s->Cell(x, y, 7.0f, 44, 0.9f);
      sponge = cortex * (1.0f - Smooth(1.5f, 3.2f, p.f1));
    }
    float h = 9.0f * std::sqrt(tile) + 3.0f * Smooth(0.0f, 50.0f, gap) + 2.0f * (s->Noise(x, y, 24.0f, 2, 43) - 0.5f) -
              3.0f * crack - 3.0f * sponge;
    s->height[k] = h;
    // The across value is measured diagonally from the tile's centre, so each tile's grain runs at
    // 45 degrees about its own middle. u < 0.3 (old bone) and u > 0.62 (sponge) never overlap.
    Put(s, k, x, y, u < 0.3f ? kOldBone : kBoneStuff, 0.68f + 0.25f * u, (x - c.sx) * 0.7f + (y - c.sy) * 0.7f);
    // Where tile < 0.5 the pixel is grout, and the sinew paint here replaces the bone colour just
    // set.
    if (tile < 0.5f) Put(s, k, x, y, kSinewStuff, 0.55f, gap * 2.0f);
    s->albedo[k] = Mix(s->albedo[k], Rgb{50, 22, 20}, Clamp01(crack * 0.8f + sponge * 0.75f));
  });
}

void BoneWall(Surface* s) {
  Box(s, 128, 512, 128, 512, 0, Layer{kSinewStuff, 0.0f, 1.0f, true, true, -1.0f, 0.5f});
  for (int i = 0; i < 32; ++i) {
    const float y = static_cast<float>(i) * 32.0f;
    // Every eighth rib (i % 8 == 0) is thicker, at radius 15, and uses old bone.
    const float r = (i % 8 == 0) ? 15.0f : 11.5f;
    const float tone = 0.8f + 0.2f * Jit(static_cast<uint32_t>(i), 0, 51);
    // The rib runs from x = -10 to 266, past both edges of the 256 width.
    TubePath(s, {-10, y + 3, 64, y - 1, 128, y - 2, 192, y - 1, 266, y + 3}, r, r,
             Raise(i % 8 == 0 ? kOldBone : kBoneStuff, r, r, tone));
  }
  for (float x : {44.0f, 212.0f}) {
    Box(s, x, 512, 8, 520, 0, Raise(kBrassStuff, 18.0f, 4.0f, 0.8f));
    for (int i = 0; i < 8; ++i) {
      // Clamps repeat every 128 from y = 64 along each brass strap, with a rivet 8 px to each
      // side.
      float y = 64.0f + static_cast<float>(i) * 128.0f;
      Box(s, x, y, 16, 10, 3, Raise(kGunStuff, 22.0f, 3.0f));
      Rivet(s, x - 8, y, 2.6f);
      Rivet(s, x + 8, y, 2.6f);
    }
  }
}

void Vertebra(Surface* s) {
  // Processes first, the body and arch over them; each process ends in a knob.
  TubePath(s, {128, 96, 128, 50, 126, 14}, 16.0f, 8.0f, Raise(kOldBone, 16.0f, 14.0f));
  Disc(s, 126, 16, 11, Raise(kOldBone, 14.0f, 11.0f));
  TubePath(s, {104, 100, 60, 86, 22, 80}, 14.0f, 8.0f, Raise(kBoneStuff, 14.0f, 12.0f));
  TubePath(s, {152, 100, 196, 86, 234, 80}, 14.0f, 8.0f, Raise(kBoneStuff, 14.0f, 12.0f));
  Disc(s, 20, 80, 11, Raise(kBoneStuff, 13.0f, 11.0f));
  Disc(s, 236, 80, 11, Raise(kBoneStuff, 13.0f, 11.0f));
  Disc(s, 128, 160, 64, Raise(kBoneStuff, 16.0f, 30.0f));
  Ring(s, 128, 160, 42, 58, Raise(kOldBone, 4.0f, 8.0f));
  Disc(s, 128, 160, 40, Layer{kOldBone, -5.0f, 16.0f});
  // The end plate is worn through to the spongy bone inside.
  for (int y = 118; y < 202; ++y)
    for (int x = 86; x < 170; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      const float d = std::hypot(fx - 128.0f, fy - 160.0f);
      if (d > 36.0f) continue;
      const CellHit p = s->Cell(fx, fy, 6.0f, 45, 0.9f);
      const float pit = (1.0f - Smooth(1.2f, 2.6f, p.f1)) * Smooth(36.0f, 28.0f, d);
      const size_t k = s->Index(x, y);
      // Height and albedo are edited directly here, after the body has been painted, so this step
      // must stay after the discs above.
      s->height[k] -= 3.0f * pit;
      s->albedo[k] = Mix(s->albedo[k], Rgb{60, 26, 24}, pit * 0.8f);
    }
  Ring(s, 128, 100, 18, 32, Raise(kBoneStuff, 12.0f, 10.0f));
  // The neural canal is a sunken dark hole inside a bone ring at (128, 100).
  Disc(s, 128, 100, 18, Layer{kVoidStuff, -10.0f, 8.0f});
  for (float x : {92.0f, 164.0f}) Disc(s, x, 116, 10, Raise(kOldBone, 8.0f, 8.0f, 1.1f));
  // Ligament stubs where the next vertebra was torn away.
  for (float a : {0.6f, 2.5f, 3.6f, 5.8f})
    TubePath(s, {128 + 56 * std::cos(a), 160 + 56 * std::sin(a), 128 + 66 * std::cos(a + 0.05f), 160 + 66 * std::sin(a + 0.05f),
                 128 + 74 * std::cos(a - 0.04f), 160 + 74 * std::sin(a - 0.04f)},
             6.0f, 2.0f, Raise(kSinewStuff, 14.0f, 5.0f));
}

void Gutter(Surface* s) {
  Box(s, 128, 128, 128, 128, 0, Raise(kOldBone, 0.0f, 1.0f, 0.7f));
  for (int i = 0; i < 4; ++i) {
    const float y = static_cast<float>(i) * 64.0f;
    for (float x : {18.0f, 238.0f}) Box(s, x, y, 16, 28, 10, Raise(kBoneStuff, 10.0f, 12.0f, 0.9f));
  }
  // The channel spans x 44 to 212, which is where the metal rails below sit.
  Box(s, 128, 128, 84, 136, 0, Layer{kVoidStuff, -8.0f, 6.0f});
  // Cords flowing down the channel, their waves repeating every 256 pixels.
  for (int c = 0; c < 6; ++c) {
    std::vector<float> path;
    const float x0 = 60.0f + static_cast<float>(c) * 27.0f;
    for (int i = 0; i <= 16; ++i) {
      float y = static_cast<float>(i) * 16.0f;
      // The wave frequency is 1 or 2 cycles per 256 px, so at y = 256 the phase is back where it
      // started and the cords meet themselves when the sheet repeats vertically.
      path.push_back(x0 + 7.0f * std::sin(y / 256.0f * 2.0f * kPi * static_cast<float>(1 + c % 2) + static_cast<float>(c)));
      path.push_back(y);
    }
    TubePath(s, path, 9.0f, 9.0f, Raise(kSinewStuff, 7.0f, 9.0f, 0.9f + 0.04f * static_cast<float>(c)));
  }
  for (float x : {44.0f, 212.0f}) {
    Box(s, x, 128, 7, 136, 0, Raise(kGunStuff, 10.0f, 3.0f));
    // The rivets run every 30 px from y = 8 to 248 down each rail.
    RivetLine(s, x, 8, x, 248, 30, 2.6f, kBrassStuff);
  }
}

}  // namespace

bool PaintHiveSheets(const GenContext& ctx) {
  Look prop;
  Look floor;
  floor.outline = false;
  // deep copies floor, so it also has no outline, and adds prefiltering.
  Look deep = floor;
  deep.prefilter = true;
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kHiveSheet);
    Cell(&sheet, kHiveSheet, kSeqHiveWall, floor, false, true, true, [](Surface* s, int) { HiveWall(s); });
    // HivePod takes the frame number directly; the other painters are wrapped in lambdas that
    // ignore it.
    Cell(&sheet, kHiveSheet, kSeqHivePod, prop, true, false, false, HivePod);
    Cell(&sheet, kHiveSheet, kSeqHiveGrinder, prop, true, false, false, [](Surface* s, int) { HiveGrinder(s); });
    Cell(&sheet, kHiveSheet, kSeqHiveFloor, deep, false, true, true, [](Surface* s, int) { HiveFloor(s); });
    // The write comes before && ok, so every sheet is still written after an earlier one fails,
    // and ok stays false once any write fails.
    ok = WriteGamePicture(ctx, kHiveSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kChamberSheet);
    Cell(&sheet, kChamberSheet, kSeqChamberFloor, floor, false, true, true, [](Surface* s, int) { ChamberFloor(s); });
    Cell(&sheet, kChamberSheet, kSeqChamberPillar, prop, true, false, true, [](Surface* s, int) { ChamberPillar(s); });
    Cell(&sheet, kChamberSheet, kSeqChamberMembrane, floor, false, true, true, [](Surface* s, int) { ChamberMembrane(s); });
    ok = WriteGamePicture(ctx, kChamberSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kGallerySheet);
    Cell(&sheet, kGallerySheet, kSeqBoneFloor, deep, false, true, true, [](Surface* s, int) { BoneFloor(s); });
    Cell(&sheet, kGallerySheet, kSeqBoneWall, floor, false, false, true, [](Surface* s, int) { BoneWall(s); });
    Cell(&sheet, kGallerySheet, kSeqVertebra, prop, true, false, false, [](Surface* s, int) { Vertebra(s); });
    Cell(&sheet, kGallerySheet, kSeqGutter, floor, false, false, true, [](Surface* s, int) { Gutter(s); });
    ok = WriteGamePicture(ctx, kGallerySheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::s0
