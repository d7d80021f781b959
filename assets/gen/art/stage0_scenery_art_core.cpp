// Stage 0, the bottom of the shaft: the machine deck of area 4 (tex3d_00_07), its two far
// backdrops (hai_00_02, hai_00_03) and the core chamber of area 5 (tex3d_00_04).
#include <cmath>

#include "art/stage0_scenery_art_sheets.h"
#include "stages/stage0_scenery_sheets.h"

namespace art::s0 {

namespace {

// Alternating hazard and dark sectors around a ring.
void HazardRing(Surface* s, float cx, float cy, float r0, float r1, int sectors, float height) {
  // Even sectors are hazard paint and odd ones dark metal; with an odd count, the first and last
  // sectors are both hazard and meet.
  for (int i = 0; i < sectors; ++i) {
    const float a0 = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(sectors);
    const float a1 = a0 + 2.0f * kPi / static_cast<float>(sectors);
    Layer l = Raise((i & 1) ? kDarkMetal : kHazardStuff, height, 2.0f, (i & 1) ? 0.7f : 0.75f);
    // Each sector is bounded by a square of half-size r1 and given its own distance function.
    Shape(s, cx, cy, r1, r1,
          [=](float x, float y) {
            // The annulus term is negative between r0 and r1, the angular term is turned into arc
            // length by multiplying by d, and the max of the two intersects them.
            float d = std::hypot(x, y);
            float a = std::atan2(y, x);
            // atan2 returns -pi..pi; shifting it to 0..2pi matches a0..a1.
            if (a < 0.0f) a += 2.0f * kPi;
            float band = std::max(r0 - d, d - r1);
            float mid = (a0 + a1) * 0.5f, half = (a1 - a0) * 0.5f;
            float da = std::fabs(a - mid);
            // This wraps the angular gap to at most pi, so the sector straddling angle 0 is
            // measured the short way.
            if (da > kPi) da = 2.0f * kPi - da;
            return std::max(band, (da - half) * d);
          },
          l);
  }
}

// ---- tex3d_00_07: the machine deck ------------------------------------------------------

void MachineFloor(Surface* s) {
  // Plain dark metal covers the whole 1024 by 512 cell before the plates go on.
  Box(s, 512, 256, 512, 256, 0, Paint(kDarkMetal));
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 8; ++i) {
      // The plates form an 8 by 4 grid of 128-pixel cells; a half-size of 61 leaves 6-pixel seams
      // between them.
      const float cx = 64.0f + static_cast<float>(i) * 128.0f, cy = 64.0f + static_cast<float>(j) * 128.0f;
      // The tone comes from a hash of the plate indices with key 71, so it is the same on every
      // run.
      const float tone = 0.7f + 0.25f * Jit(static_cast<uint32_t>(i), static_cast<uint32_t>(j), 71);
      Box(s, cx, cy, 61, 61, 3, Raise(kGunStuff, 3.0f, 2.0f, tone));
      // Plates where (i + j) % 3 == 0 get 36 short rods at alternating +-0.785 rad; those at 1 get
      // a vent, except in column 4, whose centre x = 576 lies under the walkway lane.
      if ((i + j) % 3 == 0) {
        for (int v = 0; v < 6; ++v)
          for (int u = 0; u < 6; ++u) {
            float x = cx - 45.0f + static_cast<float>(u) * 18.0f, y = cy - 45.0f + static_cast<float>(v) * 18.0f;
            float a = ((u + v) & 1) ? 0.785f : -0.785f;
            Rod(s, x - 4.0f * std::cos(a), y - 4.0f * std::sin(a), x + 4.0f * std::cos(a), y + 4.0f * std::sin(a), 1.8f,
                 Raise(kGunStuff, 1.4f, 1.8f, tone));
          }
      } else if ((i + j) % 3 == 1 && i != 4) {
        // A vent with the warmth of the machines below.
        Box(s, cx, cy, 36, 22, 4, Layer{kVoidStuff, -5.0f, 3.0f});
        for (int k = 0; k < 5; ++k) Box(s, cx, cy - 16.0f + static_cast<float>(k) * 8.0f, 34, 2, 1, Raise(kDarkMetal, 5.0f, 1.5f));
        Emit(s, cx, cy, 40, Rgb{90, 34, 12}, 0.8f, false);
      }
      // Four corner rivets sit 53 pixels out on each axis.
      for (float u : {-53.0f, 53.0f})
        for (float v : {-53.0f, 53.0f}) Rivet(s, cx + u, cy + v, 2.8f);
    }
  // The shaft's growth creeps along some of the seams, and boots and loads have scratched
  // the plates.
  for (int n = 0; n < 14; ++n) {
    const uint32_t id = static_cast<uint32_t>(n);
    // About half the seam creepers run horizontally along one of the 4 row seams; the rest run
    // vertically along one of the 8 column seams.
    const bool across = Jit(id, 1, 72) < 0.5f;
    const float line = static_cast<float>(static_cast<int>(Jit(id, 2, 72) * (across ? 4.0f : 8.0f))) * 128.0f;
    // Each creeper starts somewhere along its seam and runs 50 to 140 pixels.
    const float from = Jit(id, 3, 72) * (across ? 1024.0f : 512.0f), len = 50.0f + 90.0f * Jit(id, 4, 72);
    std::vector<float> path;
    for (int k = 0; k <= 8; ++k) {
      float t = from + len * static_cast<float>(k) / 8.0f;
      // The path wobbles up to 2.5 pixels off the seam, and n shifts the wobble per creeper.
      float off = 2.5f * std::sin(static_cast<float>(k) * 1.3f + static_cast<float>(n));
      path.push_back(across ? t : line + off);
      path.push_back(across ? line + off : t);
    }
    TubePath(s, path, 4.5f, 2.0f, Raise(kSinewStuff, 5.0f, 4.0f, 0.85f));
  }
  for (int n = 0; n < 40; ++n) {
    const uint32_t id = static_cast<uint32_t>(n);
    const float x = Jit(id, 5, 73) * 1024.0f, y = Jit(id, 6, 73) * 512.0f, a = Jit(id, 7, 73) * kPi;
    const float len = 10.0f + 30.0f * Jit(id, 8, 73);
    // Scratches have zero height, a lighter tone and solid turned off.
    Layer scratch{kGunStuff, 0.0f, 0.5f};
    scratch.tone = 1.2f;
    scratch.solid = false;
    Rod(s, x, y, x + len * std::cos(a), y + len * std::sin(a), 0.6f, scratch);
  }
  // A walkway lane with warning edges runs the whole way.
  Box(s, 576, 256, 40, 262, 0, Raise(kDarkMetal, 4.0f, 2.0f, 0.8f));
  Hazard(s, 542, 256, 8, 256, 12, 0.3f);
  Hazard(s, 610, 256, 8, 256, 12, 0.3f);
  // A round hatch and sinew cables crossing the deck.
  Disc(s, 192, 320, 48, Raise(kBrassStuff, 5.0f, 4.0f));
  // The gunmetal disc leaves a 10-pixel brass rim, and the 12 rivets at radius 43 sit mid-rim.
  Disc(s, 192, 320, 38, Raise(kGunStuff, 3.0f, 3.0f, 0.8f));
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 12.0f;
    Rivet(s, 192 + 43 * std::cos(a), 320 + 43 * std::sin(a), 2.6f, kBrassStuff);
  }
  // A bar across the hatch, raised above it, serves as its handle.
  Rod(s, 164, 320, 220, 320, 5, Raise(kGunStuff, 6.0f, 5.0f));
  TubePath(s, WavyRow(140, 30, 2, 0.5f, 1024), 7, 7, Raise(kSinewStuff, 9.0f, 7.0f));
  TubePath(s, WavyRow(420, 24, 3, 2.0f, 1024), 5, 5, Raise(kSinewStuff, 8.0f, 5.0f, 0.9f));
}

void Gantry(Surface* s) {
  // The walkway grating, seen into the depths through its holes.
  Box(s, 512, 128, 520, 64, 0, Raise(kDarkMetal, 6.0f, 1.0f));
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 64; ++i) {
      float x = static_cast<float>(i) * 16.0f + 8.0f, y = 72.0f + static_cast<float>(j) * 16.0f;
      Cut(s, x, y, 6, 6, [](float u, float v) { return SdBox(u, v, 5.0f, 5.0f, 1.0f); });
    }
  // Cross members every 128 pixels go on after the holes, so they cover the holes beneath them.
  for (int i = 0; i < 8; ++i) {
    float x = static_cast<float>(i) * 128.0f + 64.0f;
    Box(s, x, 128, 8, 64, 2, Raise(kGunStuff, 8.0f, 3.0f));
  }
  // Box beams along both sides, with warning edges, lamps and a cable.
  for (float y : {36.0f, 220.0f}) {
    Box(s, 512, y, 520, 28, 0, Raise(kGunStuff, 14.0f, 6.0f));
    Box(s, 512, y, 520, 8, 0, Raise(kGunStuff, 3.0f, 2.0f, 0.8f));
    // The hazard strip sits on each beam's outer edge: above the upper beam and below the lower
    // one.
    Hazard(s, 512, y < 128 ? y - 22 : y + 22, 512, 5, 9, 0.3f);
    for (int i = 0; i < 32; ++i) Rivet(s, static_cast<float>(i) * 32.0f + 16.0f, y - 14, 2.4f);
    for (int i = 0; i < 32; ++i) Rivet(s, static_cast<float>(i) * 32.0f + 16.0f, y + 14, 2.4f);
  }
  // Lamps sit at x = 128, 384, 640 and 896 on both beams, each a brass housing with a sinew bulb
  // and a warm emission.
  for (int i = 0; i < 4; ++i) {
    float x = static_cast<float>(i) * 256.0f + 128.0f;
    for (float y : {36.0f, 220.0f}) {
      Disc(s, x, y, 9, Raise(kBrassStuff, 18.0f, 5.0f));
      Disc(s, x, y, 5, Layer{kSinewStuff, 20.0f, 5.0f, true, true, 0.95f, 1.5f});
      Emit(s, x, y, 14, Rgb{255, 150, 50}, 0.9f);
    }
  }
  // The cable lies at height 22, above the upper beam's 14.
  TubePath(s, WavyRow(56, 3, 4, 0.0f, 1024), 5, 5, Raise(kSinewStuff, 22.0f, 5.0f));
}

void Fan(Surface* s, int frame) {
  // Turn advances (2pi/5)/4 per frame; the five blades repeat every 2pi/5, so four frames move
  // exactly one blade spacing and the picture matches frame 0 again.
  const float turn = static_cast<float>(frame) * (2.0f * kPi / 5.0f) / 4.0f;
  Disc(s, 64, 64, 62, Raise(kGunStuff, 10.0f, 5.0f));
  Disc(s, 64, 64, 52, Layer{kVoidStuff, -10.0f, 4.0f});
  Emit(s, 64, 64, 52, Rgb{80, 28, 10}, 0.8f);
  for (int i = 0; i < 5; ++i) {
    const float a = turn + static_cast<float>(i) * 2.0f * kPi / 5.0f;
    std::vector<float> blade;
    // The leading edge runs out from r = 14 to 50, swept 0.012 rad per pixel; the trailing edge
    // returns 0.42 + 0.006 r further round, so a blade spans 0.55 rad at the hub and 0.77 rad at
    // the tip.
    for (int k = 0; k <= 6; ++k) {
      float r = 14.0f + static_cast<float>(k) * 6.0f;
      float b = a + 0.012f * r;
      blade.push_back(64 + r * std::cos(b - 0.05f));
      blade.push_back(64 + r * std::sin(b - 0.05f));
    }
    for (int k = 6; k >= 0; --k) {
      float r = 14.0f + static_cast<float>(k) * 6.0f;
      float b = a + 0.012f * r + 0.42f + 0.006f * r;
      blade.push_back(64 + r * std::cos(b));
      blade.push_back(64 + r * std::sin(b));
    }
    Layer l = Raise(kBrassStuff, 6.0f, 3.0f, 0.8f);
    // The fibre grain follows each blade's own angle.
    l.fibreAngle = a;
    Polygon(s, blade, l);
  }
  Disc(s, 64, 64, 14, Raise(kBrassStuff, 8.0f, 10.0f));
  Rivet(s, 64, 64, 3.0f);
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * kPi / 4.0f + 0.39f;
    Rivet(s, 64 + 57 * std::cos(a), 64 + 57 * std::sin(a), 2.4f);
  }
  // Two crossed rods at height 14 form a guard standing above the blades.
  Rod(s, 12, 64, 116, 64, 2.0f, Raise(kDarkMetal, 14.0f, 2.0f));
  Rod(s, 64, 12, 64, 116, 2.0f, Raise(kDarkMetal, 14.0f, 2.0f));
}

// ---- hai_00_02 and hai_00_03: far backdrops --------------------------------------------

void BackdropDeep(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    // Every pixel starts as dark metal dimmed to 70%, with a noise height of up to 6.
    s->albedo[k] = Scaled(StuffAlbedo(*s, kDarkMetal, x, y, 0, 0), 0.7f);
    s->height[k] = 6.0f * s->Noise(x, y, 64.0f, 3, 81);
    // Dust hanging in the warm light from below.
    s->emit[k] = Scaled(Rgb{44, 20, 14}, Smooth(0.35f, 0.9f, s->Noise(x, y, 160.0f, 4, 82)));
  });
  // Silhouettes of machines far down: girders, wheels and pipes.
  for (int i = 0; i < 3; ++i) {
    // Three girders at x = 60, 230 and 400, each with four V braces 128 tall reaching 80 to the
    // right.
    const float x = 60.0f + static_cast<float>(i) * 170.0f;
    Rod(s, x, 0, x, 512, 10, Raise(kDarkMetal, 10.0f, 6.0f, 0.8f));
    for (int k = 0; k < 4; ++k) {
      float y = static_cast<float>(k) * 128.0f;
      Rod(s, x, y, x + 80, y + 64, 4, Raise(kDarkMetal, 8.0f, 4.0f, 0.7f));
      Rod(s, x + 80, y + 64, x, y + 128, 4, Raise(kDarkMetal, 8.0f, 4.0f, 0.7f));
    }
  }
  // Each wheel is {x, y, radius}: a rim from 0.7 to 1 radius, six spokes to 0.75 radius and a
  // brass hub of 0.2 radius.
  const float wheels[3][3] = {{160, 110, 70}, {390, 300, 90}, {120, 400, 50}};
  for (const auto& w : wheels) {
    Ring(s, w[0], w[1], w[2] * 0.7f, w[2], Raise(kGunStuff, 12.0f, 6.0f, 0.6f));
    for (int k = 0; k < 6; ++k) {
      float a = static_cast<float>(k) * kPi / 3.0f;
      Rod(s, w[0], w[1], w[0] + w[2] * 0.75f * std::cos(a), w[1] + w[2] * 0.75f * std::sin(a), 4, Raise(kGunStuff, 10.0f, 4.0f, 0.6f));
    }
    Disc(s, w[0], w[1], w[2] * 0.2f, Raise(kBrassStuff, 10.0f, 8.0f, 0.6f));
  }
  TubePath(s, WavyRow(220, 20, 1, 0.0f, 512), 16, 16, Raise(kGunStuff, 16.0f, 16.0f, 0.55f));
  TubePath(s, WavyColumn(300, 30, 1, 1.0f, 512), 6, 6, Raise(kSinewStuff, 8.0f, 6.0f, 0.6f));
  // Lamps far down, where the machines still work.
  const float lamps[6][2] = {{60, 40}, {230, 150}, {460, 90}, {330, 420}, {150, 300}, {470, 330}};
  for (const auto& l : lamps) {
    // Each lamp is two emissions: a wide dim halo of radius 16 and a small bright core of radius
    // 3.5.
    Emit(s, l[0], l[1], 16, Rgb{70, 34, 12}, 0.8f, false);
    Emit(s, l[0], l[1], 3.5f, Rgb{150, 96, 44}, 0.7f, false);
  }
}

// The ring of bone around the core and the ribs that curl in from it toward the glow.
void CoreCage(Surface* s, float tone) {
  // The 24 knobs sit at radius 162, the middle of the 150..174 ring.
  Ring(s, 256, 256, 150, 174, Raise(kOldBone, 14.0f, 12.0f, tone));
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 24.0f;
    Disc(s, 256 + 162 * std::cos(a), 256 + 162 * std::sin(a), 13, Raise(kOldBone, 6.0f, 12.0f, tone));
  }
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 12.0f + 0.1f;
    std::vector<float> rib, radii;
    // Each rib has 11 points running from radius 158 in to 62, curling 0.75 t squared rad and
    // tapering in radius from 13 to 4.
    for (int k = 0; k <= 10; ++k) {
      const float t = static_cast<float>(k) / 10.0f;
      const float r = 158.0f - 96.0f * t;
      const float b = a + 0.75f * t * t;
      rib.push_back(256 + r * std::cos(b));
      rib.push_back(256 + r * std::sin(b));
      radii.push_back(13.0f - 9.0f * t);
    }
    TubePathRadii(s, rib, radii, Raise(kBoneStuff, 12.0f, 12.0f, tone));
  }
}

void BackdropCore(Surface* s) {
  // The cage is stamped once on its own to know where it hides the glow.
  Surface cage = NewSurface(s->w, s->h, false, s->wrapX, s->wrapY, s->seed);
  CoreCage(&cage, 1.0f);
  EachPixel(s, [&](size_t k, float x, float y) {
    s->albedo[k] = Scaled(StuffAlbedo(*s, kFleshStuff, x, y, 0, 0), 0.5f);
    s->height[k] = 10.0f * s->Noise(x, y, 80.0f, 3, 91);
    // The core's glow from the middle and through the veins of the tissue around it.
    float dx = x - 256.0f, dy = y - 256.0f;
    // r is normalised by 256: the core term is 1 at the centre and about 0.29 at 128 pixels out.
    float r = std::sqrt(dx * dx + dy * dy) / 256.0f;
    float core = std::exp(-r * r * 5.0f);
    // Folding noise around 0.5 and raising it to the 8th power leaves thin bright lines: noise 0.5
    // gives 1, and 0.6 gives 0.17.
    float vein = std::pow(1.0f - std::fabs(2.0f * s->Noise(x, y, 90.0f, 3, 92) - 1.0f), 8.0f);
    float flicker = s->Noise(x, y, 40.0f, 2, 93);
    Rgb glow = Added(Scaled(Rgb{120, 42, 16}, core * (0.7f + 0.3f * flicker)), Scaled(Rgb{96, 26, 12}, vein * (0.3f + core * 0.7f)));
    // Core to the 6th power adds a hot pale centre only near the middle.
    glow = Added(glow, Scaled(Rgb{200, 120, 60}, std::pow(core, 6.0f) * 0.3f));
    // Bone in front of the glow only catches a little of it on its edges.
    const float hidden = cage.alpha[k];
    // Coverage h gives a factor of 1 at h = 0, 0.2 at h = 1 and 0.75 at h = 0.5, so half-covered
    // bone edges keep more glow than a straight blend would.
    s->emit[k] = Scaled(glow, 1.0f - 0.8f * hidden + 0.6f * hidden * (1.0f - hidden));
  });
  // The real cage goes on after the glow is baked, at half tone.
  CoreCage(s, 0.5f);
}

// ---- tex3d_00_04: the core chamber ------------------------------------------------------

void CoreFloor(Surface* s) {
  EachPixel(s, [&](size_t k, float x, float y) {
    // Plates are centred on the multiples of 128, so the strip's seam runs through plates,
    // not along a glowing conduit.
    const float u = std::fmod(x + 64.0f, 128.0f), v = std::fmod(y + 64.0f, 128.0f);
    // This is the distance to the nearest plate seam; plate height ramps in between 3 and 8 pixels
    // from it.
    const float edge = std::min(std::min(u, 128.0f - u), std::min(v, 128.0f - v));
    const float plate = Smooth(3.0f, 8.0f, edge);
    // The modulo gives the plate that straddles the right edge the same index as the one at the
    // left; the hash makes e.g. plates (0,0) and (1,1) bone, but not (2,0).
    const int pi = static_cast<int>((x + 64.0f) / 128.0f) % 8, pj = static_cast<int>((y + 64.0f) / 128.0f) % 4;
    const bool bone = ((pi * 5 + pj * 3) % 4) == 0;
    // Conduits in the seams carry the core's heat; sinew veins creep out of them.
    const float conduit = 1.0f - Smooth(0.5f, 2.5f, edge);
    // Veins only show from 2 pixels off a seam, reaching full strength by 10.
    const float vein = Smooth(0.55f, 0.8f, Ridge(*s, x, y, 120.0f, 101, 30.0f)) * Smooth(2.0f, 10.0f, edge);
    float h = 6.0f * plate - 3.0f * conduit + 2.5f * vein + 1.0f * (s->Noise(x, y, 20.0f, 2, 102) - 0.5f);
    s->height[k] = h;
    const int stuff = bone ? kOldBone : kDarkMetal;
    // The grain coordinate is min(u, v) doubled for bone and u for metal.
    s->albedo[k] = Scaled(StuffAlbedo(*s, stuff, x, y, 0, bone ? std::min(u, v) * 2.0f : u), bone ? 0.7f : 1.1f);
    s->gloss[k] = StuffGloss(stuff);
    if (vein > 0.0f) {
      s->albedo[k] = Mix(s->albedo[k], StuffAlbedo(*s, kSinewStuff, x, y, 0, x + y), vein);
      s->gloss[k] = Lerp(s->gloss[k], 0.85f, vein);
    }
    const float pulse = 0.35f + 0.65f * Smooth(0.3f, 0.7f, s->Noise(x, y, 64.0f, 2, 103));
    // The glow is the conduit's plus a soft exp(-edge / 8) spill onto the plates, both pulsed by
    // noise between 0.35 and 1.
    s->emit[k] = Added(Scaled(Rgb{110, 34, 10}, conduit * pulse),
                       Scaled(Rgb{46, 12, 5}, std::exp(-edge / 8.0f) * pulse));
  });
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 8; ++i) {
      // Plate centres sit at multiples of 128, matching the +64 shift used above.
      const float cx = static_cast<float>(i) * 128.0f, cy = static_cast<float>(j) * 128.0f;
      for (float du : {-50.0f, 50.0f})
        for (float dv : {-50.0f, 50.0f}) {
          std::vector<float> hex;
          for (int k = 0; k < 6; ++k) {
            float a = static_cast<float>(k) * kPi / 3.0f;
            hex.push_back(cx + du + 5 * std::cos(a));
            hex.push_back(cy + dv + 5 * std::sin(a));
          }
          Polygon(s, hex, Raise(kBrassStuff, 3.0f, 1.5f, 0.8f));
        }
      // Plates where (i + 2j) % 3 == 0 get a sunken vent: a brass ring over a dug void, with three
      // rods at 60-degree steps making a six-spoke grille.
      if ((i + 2 * j) % 3 == 0) {
        Ring(s, cx, cy, 20, 27, Raise(kBrassStuff, 4.0f, 3.0f, 0.8f));
        Disc(s, cx, cy, 19, Layer{kVoidStuff, -5.0f, 4.0f});
        Emit(s, cx, cy, 20, Rgb{120, 36, 10}, 0.7f, false);
        for (int k = 0; k < 3; ++k) {
          float a = static_cast<float>(k) * kPi / 3.0f;
          Rod(s, cx - 18 * std::cos(a), cy - 18 * std::sin(a), cx + 18 * std::cos(a), cy + 18 * std::sin(a), 2.0f,
               Raise(kDarkMetal, 5.0f, 2.0f));
        }
      }
    }
}

void CoreWall(Surface* s) {
  // Flesh at 0.45 tone covers the whole 512 cell before roughening.
  Box(s, 256, 256, 256, 256, 0, Paint(kFleshStuff, 0.45f));
  Roughen(s, 4.0f, 40, 111);
  // Vessels between the ribs, warm with the core's light.
  for (int i = 0; i < 8; ++i) {
    // The vessels lie at x = 32 + 64i, midway between the bone columns at 64i.
    const float x = 32.0f + static_cast<float>(i) * 64.0f;
    TubePath(s, WavyColumn(x, 8, 2, static_cast<float>(i), 512), 6, 6, Raise(kSinewStuff, 8.0f, 6.0f));
  }
  EachPixel(s, [&](size_t k, float x, float y) {
    // The -pi/2 phase puts the glow's peak at x = 32 + 64i, on the vessels, and makes it zero at
    // the ribs; the 6th power keeps it narrow.
    const float glow = std::pow(0.5f + 0.5f * std::sin(x / 64.0f * 2.0f * kPi - kPi / 2.0f), 6.0f);
    s->emit[k] = Added(s->emit[k], Scaled(Rgb{80, 20, 10}, glow * (0.5f + 0.5f * s->Noise(x, y, 64.0f, 2, 112))));
  });
  for (int i = 0; i < 8; ++i) {
    const float x = static_cast<float>(i) * 64.0f;
    TubePath(s, WavyColumn(x, 3, 1, static_cast<float>(i) * 0.7f, 512), 17, 17, Raise(kBoneStuff, 18.0f, 17.0f, 0.85f));
  }
  for (float y : {0.0f, 256.0f}) {
    // Gunmetal bands at y = 0 and 256 stand at height 24, over the bone columns' 18, with a brass
    // rivet every 32 pixels.
    Box(s, 256, y, 264, 14, 0, Raise(kGunStuff, 24.0f, 6.0f));
    for (int i = 0; i < 16; ++i) Rivet(s, static_cast<float>(i) * 32.0f + 16.0f, y, 3.0f, kBrassStuff);
  }
}

void CoreCannonBase(Surface* s) {
  // Working inward from the edge: a dark disc of radius 124, rivets at 115, hazard sectors from 96
  // to 108, a brass ring from 84 to 96 and a gunmetal disc of 82.
  Disc(s, 128, 128, 124, Raise(kDarkMetal, 8.0f, 6.0f));
  for (int i = 0; i < 24; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 24.0f;
    Rivet(s, 128 + 115 * std::cos(a), 128 + 115 * std::sin(a), 3.0f);
  }
  HazardRing(s, 128, 128, 96, 108, 24, 2.0f);
  Ring(s, 128, 128, 84, 96, Raise(kBrassStuff, 8.0f, 5.0f));
  Disc(s, 128, 128, 82, Raise(kGunStuff, 6.0f, 6.0f));
  // The mount of the barrel and the rams that raise it.
  Box(s, 128, 116, 34, 52, 8, Layer{kVoidStuff, -8.0f, 4.0f});
  Box(s, 128, 116, 24, 44, 6, Raise(kGunStuff, 12.0f, 6.0f, 0.8f));
  // The rams at x = 70 and 186 are cylinders from y 150 to 80, each with a brass rod reaching on
  // to y 60.
  for (float x : {70.0f, 186.0f}) {
    Rod(s, x, 150, x, 80, 9, Raise(kGunStuff, 14.0f, 9.0f));
    Rod(s, x, 86, x, 60, 5, Raise(kBrassStuff, 16.0f, 5.0f));
  }
  Box(s, 128, 190, 50, 14, 5, Raise(kOldBone, 10.0f, 8.0f));
  for (float x : {94.0f, 162.0f}) Rivet(s, x, 190, 3.0f, kBrassStuff);
  Emit(s, 128, 116, 30, Rgb{150, 50, 16}, 0.6f);
}

void CoreCannon(Surface* s) {
  // Breech block, barrel pointing up, the muzzle brake at the top.
  Box(s, 64, 214, 56, 38, 10, Raise(kGunStuff, 18.0f, 8.0f));
  for (float x : {20.0f, 108.0f})
    for (float y : {190.0f, 238.0f}) Rivet(s, x, y, 3.0f, kBrassStuff);
  Box(s, 64, 214, 30, 22, 8, Raise(kOldBone, 6.0f, 10.0f, 0.9f));
  // Sinew hoses feed it from the breech.
  TubePath(s, {22, 232, 16, 190, 30, 150, 44, 120}, 4.5f, 3.0f, Raise(kSinewStuff, 22.0f, 4.5f));
  TubePath(s, {106, 232, 112, 190, 98, 150, 84, 120}, 4.5f, 3.0f, Raise(kSinewStuff, 22.0f, 4.5f));
  // The barrel tapers from radius 21 at y = 200 to 15 at y = 34.
  TubePath(s, {64, 200, 64, 34}, 21.0f, 15.0f, Raise(kGunStuff, 20.0f, 20.0f, 1.15f));
  Rod(s, 64, 196, 64, 40, 5.0f, Raise(kGunStuff, 3.0f, 5.0f, 1.2f));
  for (int i = 0; i < 4; ++i) {
    const float y = 176.0f - static_cast<float>(i) * 34.0f;
    // This repeats the barrel's taper so each band fits its height: at y = 176, 21 - 6 * 24 / 166
    // gives r of about 20.1.
    const float r = 21.0f - 6.0f * (200.0f - y) / 166.0f;
    Box(s, 64, y, r + 2.0f, 3.5f, 3.0f, Raise(kBrassStuff, 4.0f, 3.0f));
  }
  // Bone plates along the barrel like the scales of a spine.
  for (int i = 0; i < 3; ++i) {
    // The bone plates at y = 160, 126 and 92 fall between the bands at 176, 142, 108 and 74.
    const float y = 160.0f - static_cast<float>(i) * 34.0f;
    Polygon(s, {54, y + 10, 64, y - 14, 74, y + 10, 64, y + 6}, Raise(kBoneStuff, 4.0f, 3.0f, 0.95f));
  }
  Box(s, 64, 28, 26, 18, 6, Raise(kGunStuff, 24.0f, 6.0f, 1.1f));
  for (float x : {44.0f, 84.0f}) Box(s, x, 28, 4, 10, 1.5f, Sunk(6.0f, 2.0f));
  // The bore is dug 14 deep under the muzzle brake and lit from inside.
  Disc(s, 64, 20, 9, Layer{kVoidStuff, -14.0f, 6.0f});
  Emit(s, 64, 20, 10, Rgb{200, 70, 20}, 0.6f);
}

void CoreVessel(Surface* s, int frame) {
  // Frame 1 is the beat, with a radius of 88; every other frame is relaxed at 74.
  const float beat = frame == 1 ? 1.0f : 0.0f;
  const float r = 74.0f + 14.0f * beat;
  // Vessels feeding it from every side.
  for (int i = 0; i < 7; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 7.0f + 0.3f;
    std::vector<float> v;
    for (int k = 0; k <= 6; ++k) {
      // The vessels start inside the heart at 0.6 r (44.4 when relaxed) and run out to 124 pixels,
      // wobbling up to 0.18 rad.
      float d = r * 0.6f + static_cast<float>(k) * (124.0f - r * 0.6f) / 6.0f;
      float b = a + 0.18f * std::sin(static_cast<float>(k) * 0.9f + static_cast<float>(i));
      v.push_back(128 + d * std::cos(b));
      v.push_back(128 + d * std::sin(b));
    }
    TubePath(s, v, 10.0f + 3.0f * beat, 5.0f + 1.5f * beat, Raise(kSinewStuff, 12.0f, 10.0f, 0.9f + 0.2f * beat));
  }
  Disc(s, 128, 128, r, Raise(kFleshStuff, 30.0f + 6.0f * beat, r, 0.8f + 0.25f * beat));
  Disc(s, 110, 112, r * 0.45f, Raise(kMembrane, 8.0f, r * 0.45f, 1.0f + 0.2f * beat));
  Disc(s, 150, 146, r * 0.35f, Raise(kMembrane, 6.0f, r * 0.35f, 1.0f + 0.2f * beat));
  Emit(s, 128, 128, r, Rgb{200, 60, 20}, 0.25f + 0.55f * beat);
  Emit(s, 120, 120, r * 0.4f, Rgb{255, 160, 80}, 0.1f + 0.35f * beat);
  // A cage of bone holds it.
  for (int i = 0; i < 4; ++i) {
    // Four ribs centred at 45 degrees plus multiples of 90 each span 1.2 rad, bowing 6 pixels
    // inward at their middle, at height 40 above the heart.
    const float a = static_cast<float>(i) * kPi / 2.0f + kPi / 4.0f;
    std::vector<float> rib;
    for (int k = 0; k <= 8; ++k) {
      float t = static_cast<float>(k) / 8.0f;
      float b = a - 0.6f + 1.2f * t;
      float d = 104.0f - 6.0f * std::sin(t * kPi);
      rib.push_back(128 + d * std::cos(b));
      rib.push_back(128 + d * std::sin(b));
    }
    TubePath(s, rib, 8.0f, 8.0f, Raise(kBoneStuff, 40.0f, 8.0f));
  }
}

}  // namespace

bool PaintCoreSheets(const GenContext& ctx) {
  // The default look outlines sprites; floor drops the outline; deep adds the prefilter for far
  // floors; far is dimmer, hazier, redder and less grimy for the backdrops.
  Look prop;
  Look floor;
  floor.outline = false;
  Look deep = floor;
  deep.prefilter = true;
  Look far = floor;
  far.exposure = 0.42f;
  far.haze = 0.4f;
  far.murk = Rgb{22, 12, 12};
  far.grime = 0.2f;
  // Each write comes before && ok, so every sheet is still written after an earlier write fails,
  // and ok ends false if any failed.
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kDeckSheet);
    // Opaque cells wrap both ways; the gantry wraps only across; the fan and cannon pieces don't
    // wrap at all. Fan and CoreVessel are passed directly because they use the frame.
    Cell(&sheet, kDeckSheet, kSeqMachineFloor, deep, false, true, true, [](Surface* s, int) { MachineFloor(s); });
    Cell(&sheet, kDeckSheet, kSeqGantry, prop, true, true, false, [](Surface* s, int) { Gantry(s); });
    Cell(&sheet, kDeckSheet, kSeqFan, prop, true, false, false, Fan);
    ok = WriteGamePicture(ctx, kDeckSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kBackdropDeepSheet);
    Cell(&sheet, kBackdropDeepSheet, kSeqBackdropDeep, far, false, true, true, [](Surface* s, int) { BackdropDeep(s); });
    ok = WriteGamePicture(ctx, kBackdropDeepSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kBackdropCoreSheet);
    Cell(&sheet, kBackdropCoreSheet, kSeqBackdropCore, far, false, true, true, [](Surface* s, int) { BackdropCore(s); });
    ok = WriteGamePicture(ctx, kBackdropCoreSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kCoreChamberSheet);
    Cell(&sheet, kCoreChamberSheet, kSeqCoreFloor, floor, false, true, true, [](Surface* s, int) { CoreFloor(s); });
    Cell(&sheet, kCoreChamberSheet, kSeqCoreWall, floor, false, true, true, [](Surface* s, int) { CoreWall(s); });
    Cell(&sheet, kCoreChamberSheet, kSeqCoreCannonBase, prop, true, false, false, [](Surface* s, int) { CoreCannonBase(s); });
    Cell(&sheet, kCoreChamberSheet, kSeqCoreCannon, prop, true, false, false, [](Surface* s, int) { CoreCannon(s); });
    Cell(&sheet, kCoreChamberSheet, kSeqCoreVessel, prop, true, false, false, CoreVessel);
    ok = WriteGamePicture(ctx, kCoreChamberSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::s0
