// Stage 1, the citadel seen from outside and at its door: the outer wall far below area 1
// (tex3d_x1_04) and the gate of area 2 behind its first guardian (tex3d_01_05).
#include <cmath>

#include "art/stage1_scenery_art.h"
#include "stages/stage1_scenery_sheets.h"

namespace art::s1 {

namespace {

// ---- tex3d_x1_04: the outer wall far below ----------------------------------------------------

void CitadelFar(Surface* s) {
  // From far above the citadel is a crowd of flesh bastions in gold frames, domes and
  // spires between them, each lit by rows of gland windows, along streets where the great
  // vessels run; the haze takes the depths between them.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float n = s->Noise(x, y, 60.0f, 4, 501);
    s->height[k] = 8.0f * n;
    s->albedo[k] = Scaled(Albedo(*s, kOrganMeat, x, y, x, y), 0.45f);
    s->gloss[k] = 0.5f;
    s->emit[k] = Scaled(Rgb{30, 8, 24}, Smooth(0.4f, 0.9f, s->Noise(x, y, 140.0f, 3, 502)));
  });
  TubePath(s, WavyRow(0, 10, 2, 0.7f, 512), 12, 12, Raise(kVeinCord, 12.0f, 12.0f, 0.75f));
  TubePath(s, WavyColumn(0, 10, 1, 2.1f, 512), 10, 10, Raise(kVeinCord, 12.0f, 10.0f, 0.7f));
  // Two great works stand over the rest: a dome of skin ringed by lit windows and a gold
  // keep with a gland burning at its heart.
  const float domeX = 150.0f, domeY = 140.0f, domeR = 78.0f;
  const float keepX = 380.0f, keepY = 350.0f, keepR = 64.0f;
  Disc(s, domeX + 10, domeY + 12, domeR + 8, Sunk(12.0f, 14.0f));
  Ring(s, domeX, domeY, domeR, domeR + 9, Raise(kOldGold, 16.0f, 4.0f, 1.0f));
  Disc(s, domeX, domeY, domeR, Raise(kSkin, 40.0f, domeR, 0.6f));
  for (int w = 0; w < 24; ++w) {
    const float a = static_cast<float>(w) * kPi / 12.0f;
    s0::Emit(s, domeX + (domeR + 4.5f) * std::cos(a), domeY + (domeR + 4.5f) * std::sin(a), 3.5f, kGlandGlow, 0.8f, false);
  }
  for (int rib = 0; rib < 8; ++rib) {
    const float a = static_cast<float>(rib) * kPi / 4.0f;
    Layer l = Raise(kOldGold, 6.0f, 3.0f, 0.9f);
    Tube(s, domeX + 20.0f * std::cos(a), domeY + 20.0f * std::sin(a), domeX + (domeR - 6.0f) * std::cos(a), domeY + (domeR - 6.0f) * std::sin(a), 3.0f, l);
  }
  Box(s, keepX + 10, keepY + 12, keepR + 6, keepR + 6, 10, Sunk(12.0f, 14.0f));
  Box(s, keepX, keepY, keepR, keepR, 8, Raise(kOldGold, 24.0f, 6.0f, 1.0f));
  Box(s, keepX, keepY, keepR - 10, keepR - 10, 8, Raise(kOrganMeat, 6.0f, 12.0f, 0.9f));
  for (float t : {-0.6f, 0.0f, 0.6f})
    for (float side : {-1.0f, 1.0f}) {
      s0::Emit(s, keepX + t * keepR, keepY + side * (keepR - 5.0f), 3.5f, kGlandGlow, 0.8f, false);
      s0::Emit(s, keepX + side * (keepR - 5.0f), keepY + t * keepR, 3.5f, kGlandGlow, 0.8f, false);
    }
  Gland(s, keepX, keepY, 14.0f, 0.7f);
  // One building in each other 64-pixel plot, the streets between them left to the vessels.
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const uint32_t id = static_cast<uint32_t>(j * 8 + i);
      const float cx = static_cast<float>(i) * 64.0f + ((j & 1) ? 0.0f : 32.0f) + 6.0f * (Jit(id, 1, 503) - 0.5f);
      const float cy = static_cast<float>(j) * 64.0f + 32.0f + 6.0f * (Jit(id, 2, 503) - 0.5f);
      const float kind = Jit(id, 3, 503);
      const float hw = 16.0f + 9.0f * Jit(id, 4, 503), hh = 16.0f + 9.0f * Jit(id, 5, 503);
      if (std::hypot(cx - domeX, cy - domeY) < domeR + 30.0f) continue;
      if (std::fabs(cx - keepX) < keepR + 24.0f && std::fabs(cy - keepY) < keepR + 24.0f) continue;
      Box(s, cx + 6, cy + 8, hw + 3, hh + 3, 6, Sunk(10.0f, 8.0f));
      if (kind < 0.35f) {
        // A dome of skin in a gold ring, windows round its foot.
        const float r = std::min(hw, hh) + 2.0f;
        Disc(s, cx, cy, r + 4.0f, Raise(kOldGold, 12.0f, 3.0f, 0.9f));
        Disc(s, cx, cy, r, Raise(kSkin, 26.0f, r, 0.6f));
        for (int w = 0; w < 8; ++w) {
          const float a = static_cast<float>(w) * kPi / 4.0f + kind * 6.0f;
          if (Jit(id, static_cast<uint32_t>(w + 10), 504) < 0.4f) continue;
          s0::Emit(s, cx + (r + 2.0f) * std::cos(a), cy + (r + 2.0f) * std::sin(a), 3.5f, kGlandGlow, 0.7f, false);
        }
      } else if (kind < 0.8f) {
        // A bastion: a gold frame round a roof of organ, a spire in its middle.
        Box(s, cx, cy, hw, hh, 4, Raise(kOldGold, 18.0f, 3.0f, 0.95f));
        Box(s, cx, cy, hw - 4.0f, hh - 4.0f, 5, Raise(kOrganMeat, 4.0f, 8.0f, 0.9f));
        Disc(s, cx, cy, 6.0f, Raise(kOldGold, 16.0f, 6.0f, 1.1f));
        for (int w = 0; w < 6; ++w) {
          if (Jit(id, static_cast<uint32_t>(w + 20), 504) < 0.35f) continue;
          const float t = (static_cast<float>(w % 3) + 0.5f) / 3.0f * 2.0f - 1.0f;
          const float wx = cx + t * (hw - 8.0f), wy = cy + (w < 3 ? -1.0f : 1.0f) * (hh - 8.0f);
          s0::Emit(s, wx, wy, 3.0f, kGlandGlow, 0.75f, false);
        }
      } else {
        // A pit down into the citadel, glowing from inside.
        const float r = std::min(hw, hh);
        Ring(s, cx, cy, r - 5.0f, r, Raise(kOldGold, 10.0f, 3.0f, 0.9f));
        Disc(s, cx, cy, r - 5.0f, Sunk(14.0f, 8.0f));
        Disc(s, cx, cy, r - 5.0f, Paint(kHole));
        s0::Emit(s, cx, cy, r - 4.0f, Rgb{70, 30, 20}, 0.8f);
        s0::Emit(s, cx, cy, (r - 4.0f) * 0.4f, Scaled(kGlandGlow, 0.6f), 0.6f);
      }
    }
}

// ---- tex3d_01_05: the gate ----------------------------------------------------------------------

void GateFloor(Surface* s) {
  // A processional floor: quilted skin between gold rails, the seams pinned by studs, with a
  // sunken channel down the middle where the gate's blood runs.
  EachPixel(s, [&](size_t k, float x, float y) {
    // A diamond quilt 64 pixels across.
    const float u = std::fmod(x + y + 2048.0f, 64.0f), v = std::fmod(x - y + 2048.0f, 64.0f);
    const float seam = std::min(std::min(u, 64.0f - u), std::min(v, 64.0f - v));
    // Pillows, round between the seams that pull them down.
    const float puff = std::sqrt(std::sin(u / 64.0f * kPi) * std::sin(v / 64.0f * kPi));
    s->height[k] = 9.0f * puff + 1.0f * (s->Noise(x, y, 16.0f, 2, 511) - 0.5f);
    s->albedo[k] = Scaled(Albedo(*s, kSkin, x, y, 0, 0), 0.75f);
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kOrganMeat, x, y, 0, 0), 1.0f - Smooth(0.0f, 6.0f, seam));
    s->gloss[k] = 0.65f;
  });
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 32; ++i) {
      // The studs sit where the seams cross.
      const float x = static_cast<float>(i) * 32.0f, y = static_cast<float>(j) * 64.0f + ((i & 1) ? 32.0f : 0.0f);
      Stud(s, x, y, 3.6f);
    }
  for (float x : {256.0f, 768.0f}) {
    Box(s, x, 256, 70, 262, 0, Raise(kOrganMeat, 4.0f, 8.0f, 0.75f));
    Box(s, x, 256, 34, 262, 0, Sunk(12.0f, 10.0f));
    TubePath(s, WavyColumn(x, 8, 2, x * 0.01f, 512), 10, 10, Raise(kVeinCord, 6.0f, 10.0f, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
      Box(s, x + side * 52.0f, 256, 10, 262, 0, Raise(kGold, 14.0f, 5.0f, 0.8f));
      for (int j = 0; j < 8; ++j) Stud(s, x + side * 52.0f, static_cast<float>(j) * 64.0f + 32.0f, 3.5f);
    }
  }
  for (int j = 0; j < 2; ++j) {
    const float y = static_cast<float>(j) * 256.0f + 128.0f;
    Gland(s, 512, y, 12, 0.6f);
    Gland(s, 0, y + 128.0f, 10, 0.5f);
  }
}

void GateWall(Surface* s) {
  // Flesh upholstered in a gold lattice: every diamond a swollen cushion, every crossing a
  // stud; the lattice bars are straight so panels chained in a row meet bar to bar.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float u = std::fmod(x + y + 2048.0f, 128.0f), v = std::fmod(x - y + 2048.0f, 128.0f);
    const float seam = std::min(std::min(u, 128.0f - u), std::min(v, 128.0f - v));
    const float puff = std::sqrt(std::sin(u / 128.0f * kPi) * std::sin(v / 128.0f * kPi));
    s->height[k] = 16.0f * puff + 2.0f * (s->Noise(x, y, 24.0f, 2, 521) - 0.5f);
    const float vein = Smooth(0.7f, 0.95f, Ridge(*s, x, y, 90.0f, 522, 6.0f)) * Smooth(8.0f, 20.0f, seam);
    Rgb a = Albedo(*s, kMeat, x, y, x - y, x + y);
    a = Mix(a, Albedo(*s, kVeinCord, x, y, 0, x), vein * 0.8f);
    s->albedo[k] = Scaled(a, 0.8f);
    s->gloss[k] = 0.6f;
    s->height[k] += 2.0f * vein;
  });
  for (int i = -4; i <= 8; ++i) {
    const float o = static_cast<float>(i) * 128.0f;
    Layer bar = Raise(kGold, 10.0f, 4.0f, 0.8f);
    Tube(s, o, 0, o + 512, 512, 5.0f, bar);
    Tube(s, o, 512, o + 512, 0, 5.0f, bar);
  }
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const float x = static_cast<float>(i) * 64.0f, y = static_cast<float>(j) * 64.0f;
      if (((i + j) & 1) == 0) Stud(s, x, y, 7.0f);
    }
  Gland(s, 192, 128, 9, 0.5f);
  Gland(s, 448, 384, 9, 0.5f);
}

void VeinColumn(Surface* s, int frame) {
  // A column of veins, wound round each other; on the beat they swell and their blood glows.
  const float beat = frame == 1 ? 1.0f : 0.0f;
  for (int i = 0; i < 4; ++i) {
    const float phase = static_cast<float>(i) * kPi / 2.0f;
    std::vector<float> v, radii;
    for (int j = 0; j <= 128; ++j) {
      const float y = static_cast<float>(j) * 4.0f;
      const float a = y / 256.0f * 2.0f * kPi + phase;
      v.push_back(64.0f + 30.0f * std::sin(a));
      v.push_back(y);
      radii.push_back((14.0f + 4.0f * beat) + 4.0f * std::cos(a));
    }
    TubePathRadii(s, v, radii, Raise(kVeinCord, 18.0f + 6.0f * std::cos(phase), 15.0f, 0.8f + 0.12f * beat));
  }
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    const float pulse = 0.5f + 0.5f * std::sin(y / 512.0f * 4.0f * kPi + x * 0.05f);
    s->emit[k] = Added(s->emit[k], Scaled(Rgb{56, 12, 30}, (0.15f + 0.5f * beat) * pulse));
  });
  for (int j = 0; j < 2; ++j) {
    const float y = 128.0f + static_cast<float>(j) * 256.0f;
    Box(s, 64, y, 60, 10, 4, Raise(kGold, 34.0f, 5.0f));
    StudLine(s, 14, y, 114, y, 20, 2.8f);
  }
}

void RibArch(Surface* s) {
  // An arch of muscle bound in gold, seen from above: a bow from side to side.
  std::vector<float> bow, radii;
  for (int i = 0; i <= 24; ++i) {
    const float t = static_cast<float>(i) / 24.0f;
    bow.push_back(24.0f + t * 208.0f);
    bow.push_back(100.0f - 66.0f * std::sin(t * kPi));
    radii.push_back(22.0f - 6.0f * std::sin(t * kPi));
  }
  TubePathRadii(s, bow, radii, Raise(kMeat, 30.0f, 22.0f, 0.95f));
  for (int i = 1; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    const float x = 24.0f + t * 208.0f, y = 100.0f - 66.0f * std::sin(t * kPi);
    const float slope = std::atan2(-66.0f * kPi * std::cos(t * kPi), 208.0f);
    const float nx = -std::sin(slope), ny = std::cos(slope);
    const float r = 22.0f - 6.0f * std::sin(t * kPi) + 3.0f;
    Layer band = Raise(kGold, 30.0f, 3.0f);
    band.fibreAngle = slope + kPi / 2.0f;
    Tube(s, x - nx * r, y - ny * r, x + nx * r, y + ny * r, 3.5f, band);
    if (i % 2 == 0) Spine(s, x - nx * (r - 2.0f), y - ny * (r - 2.0f), std::atan2(-ny, -nx), 14.0f, 7.0f, 12.0f);
  }
  for (float x : {24.0f, 232.0f}) {
    Disc(s, x, 104, 20, Raise(kGold, 34.0f, 6.0f));
    Stud(s, x, 104, 5.0f);
  }
}

}  // namespace

bool PaintHallSheets(const GenContext& ctx) {
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kGateSheet);
    Cell(&sheet, kGateSheet, kSeqGateFloor, WallLook(), false, true, true, [](Surface* s, int) { GateFloor(s); });
    Cell(&sheet, kGateSheet, kSeqGateWall, WallLook(), false, true, true, [](Surface* s, int) { GateWall(s); });
    Cell(&sheet, kGateSheet, kSeqVeinColumn, PropLook(), true, false, true, VeinColumn);
    Cell(&sheet, kGateSheet, kSeqRibArch, PropLook(), true, false, false, [](Surface* s, int) { RibArch(s); });
    ok = WriteGamePicture(ctx, kGateSheet.path, sheet) && ok;
  }
  {
    Look far = DeepLook();
    far.exposure = 0.36f;
    far.haze = 0.42f;
    PixelImage sheet = NewSheet(kCitadelFarSheet);
    Cell(&sheet, kCitadelFarSheet, kSeqCitadelFar, far, false, true, true, [](Surface* s, int) { CitadelFar(s); });
    ok = WriteGamePicture(ctx, kCitadelFarSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::s1
