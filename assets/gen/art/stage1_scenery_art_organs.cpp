// Stage 1, inside the citadel: the organ chamber of areas 4 and 6 (tex3d_01_03) and the gut
// of areas 5 and 7 (tex3d_01_04).
#include <algorithm>
#include <cmath>

#include "art/stage1_scenery_art.h"
#include "stages/stage1_scenery_sheets.h"

namespace art::s1 {

namespace {

// ---- tex3d_01_03: the organ chamber ---------------------------------------------------------

void OrganFloor(Surface* s) {
  // Organs packed side by side like cobbles, wet and wine-dark, veins in the gaps; gold
  // drain grates every so often where the chamber's fluids run off.
  EachPixel(s, [&](size_t k, float x, float y) {
    const CellHit c = s->Cell(x, y, 88.0f, 601, 0.8f);
    const float gap = c.f2 - c.f1;
    // Round bulbs, each swelling from its own centre, pressed flat where they meet.
    const float size = 40.0f + 18.0f * Unit01(c.id * 2654435761u);
    const float dome = std::sqrt(Clamp01(1.0f - (c.f1 / size) * (c.f1 / size))) * Smooth(0.0f, 14.0f, gap);
    const float crease = 1.0f - Smooth(0.0f, 9.0f, gap);
    const float wrinkle = Ridge(*s, x, y, 26.0f, 602, 5.0f);
    s->height[k] = 20.0f * dome - 4.0f * crease + 1.5f * wrinkle * dome;
    const float kind = Unit01(c.id);
    Rgb a = kind < 0.6f ? Albedo(*s, kOrganMeat, x, y, 0, 0) : Albedo(*s, kMeat, x, y, c.f1, gap);
    if (kind > 0.88f) a = Mix(a, Albedo(*s, kSkin, x, y, 0, 0), 0.6f);
    a = Mix(a, Scaled(Albedo(*s, kVeinCord, x, y, c.f1, gap * 4.0f), 0.7f), crease);
    s->albedo[k] = Scaled(a, 0.62f + 0.1f * kind);
    s->gloss[k] = Lerp(0.85f, 0.5f, crease);
  });
  for (int i = 0; i < 4; ++i) {
    const float x = 128.0f + static_cast<float>(i) * 256.0f, y = (i & 1) ? 384.0f : 128.0f;
    Disc(s, x, y, 34, Raise(kGold, 6.0f, 4.0f, 0.8f));
    Disc(s, x, y, 26, Sunk(12.0f, 4.0f));
    for (int b = -2; b <= 2; ++b) Box(s, x + static_cast<float>(b) * 10.0f, y, 2.5f, 25.0f - 2.0f * static_cast<float>(std::abs(b)), 1.0f, Raise(kGold, 10.0f, 2.0f, 0.75f));
    for (int r = 0; r < 8; ++r) {
      const float a = static_cast<float>(r) * kPi / 4.0f;
      Stud(s, x + 30.0f * std::cos(a), y + 30.0f * std::sin(a), 2.5f);
    }
  }
  for (int i = 0; i < 9; ++i) {
    const float x = Jit(static_cast<uint32_t>(i), 1, 603) * 1024.0f, y = Jit(static_cast<uint32_t>(i), 2, 603) * 512.0f;
    Gland(s, x, y, 6.0f + 4.0f * Jit(static_cast<uint32_t>(i), 3, 603), 0.45f);
  }
  TubePath(s, WavyRow(250, 40, 3, 0.4f, 1024), 9, 9, Raise(kVeinCord, 12.0f, 9.0f, 0.85f));
}

void OrganWall(Surface* s) {
  // A wall of organs stacked in gold cradles: bands run across every 128 pixels, and between
  // them the organs bulge out, round and glistening, veins running over them. The bands lie
  // off the panel's edges, so panels stacked end to end meet in the soft middle of a row.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float band = std::fmod(y + 64.0f, 128.0f);
    const float mid = std::sqrt(std::sin(band / 128.0f * kPi));
    const CellHit c = s->Cell(x, y, 64.0f, 611, 0.5f);
    const float size = 34.0f + 14.0f * Unit01(c.id * 2654435761u);
    const float lobe = std::sqrt(Clamp01(1.0f - (c.f1 / size) * (c.f1 / size))) * Smooth(0.0f, 10.0f, c.f2 - c.f1);
    const float crease = 1.0f - Smooth(0.0f, 6.0f, c.f2 - c.f1);
    s->height[k] = 24.0f * mid * lobe + 1.5f * Ridge(*s, x, y, 30.0f, 612, 4.0f);
    const float vein = Smooth(0.72f, 0.95f, Ridge(*s, x, y, 70.0f, 613, 5.0f)) * lobe;
    Rgb a = Albedo(*s, Unit01(c.id) < 0.7f ? kOrganMeat : kMeat, x, y, x, y);
    if (Unit01(c.id) > 0.9f) a = Mix(a, Albedo(*s, kSkin, x, y, 0, 0), 0.5f);
    a = Mix(a, Albedo(*s, kVeinCord, x, y, y, x), vein * 0.85f);
    a = Mix(a, Rgb{28, 6, 22}, Clamp01(crease + (1.0f - mid)) * 0.8f);
    s->albedo[k] = Scaled(a, 0.7f);
    s->gloss[k] = 0.85f;
    s->height[k] += 2.5f * vein;
  });
  for (int j = 0; j < 4; ++j) {
    const float y = static_cast<float>(j) * 128.0f + 64.0f;
    Box(s, 256, y, 262, 11, 0, Raise(kGold, 28.0f, 6.0f, 0.8f));
    for (int i = 0; i < 16; ++i) Stud(s, static_cast<float>(i) * 32.0f + 16.0f, y, 3.2f);
  }
  for (int i = 0; i < 3; ++i) {
    const float x = 80.0f + static_cast<float>(i) * 170.0f, y = 128.0f + static_cast<float>((i * 2) % 4) * 128.0f;
    Gland(s, x, y, 10, 0.55f);
  }
}

void HeartValve(Surface* s, int frame) {
  // Three cusps of membrane in a gold ring: shut, parting, open, closing again.
  static const float kOpen[4] = {0.0f, 0.5f, 1.0f, 0.45f};
  const float open = kOpen[frame];
  const float c = 64.0f;
  Disc(s, c, c, 60, Raise(kGold, 12.0f, 6.0f));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * kPi / 6.0f;
    Stud(s, c + 54.0f * std::cos(a), c + 54.0f * std::sin(a), 2.6f);
  }
  Disc(s, c, c, 48, Raise(kMeat, 4.0f, 6.0f, 0.8f));
  Disc(s, c, c, 44, Sunk(18.0f, 6.0f));
  Disc(s, c, c, 44, Paint(kHole));
  s0::Emit(s, c, c, 40, Rgb{70, 10, 30}, 0.6f * open);
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 3.0f - kPi / 2.0f;
    // Each cusp is a lens from the rim toward the centre; opening pulls it back to the rim.
    const float reach = 44.0f * (1.0f - 0.7f * open);
    std::vector<float> cusp;
    for (int k = 0; k <= 10; ++k) {
      const float t = static_cast<float>(k) / 10.0f;
      const float b = a - 1.05f + 2.1f * t;
      cusp.push_back(c + 45.0f * std::cos(b));
      cusp.push_back(c + 45.0f * std::sin(b));
    }
    for (int k = 10; k >= 0; --k) {
      const float t = static_cast<float>(k) / 10.0f;
      const float b = a - 1.05f + 2.1f * t;
      const float r = 45.0f - reach * std::sin(t * kPi) * 0.95f - 2.0f;
      cusp.push_back(c + r * std::cos(b));
      cusp.push_back(c + r * std::sin(b));
    }
    Layer skin = Raise(kSkin, 10.0f, 14.0f, 0.8f);
    skin.soft = true;
    Polygon(s, cusp, skin);
  }
}

void BrassPipe(Surface* s) {
  // A gold pipe with flanges every 128 pixels and a vein wound round it; repeats downward.
  Box(s, 64, 192, 30, 200, 0, Raise(kGold, 30.0f, 30.0f, 0.8f));
  EachPixel(s, [&](size_t k, float x, float) {
    // Brushed along its length: the highlight runs straight down the pipe.
    if (s->alpha[k] > 0.0f) s->gloss[k] = 0.95f - 0.3f * std::fabs(x - 64.0f) / 30.0f;
  });
  for (int j = 0; j < 3; ++j) {
    const float y = 64.0f + static_cast<float>(j) * 128.0f;
    Box(s, 64, y, 42, 9, 3, Raise(kGold, 38.0f, 5.0f, 0.95f));
    StudLine(s, 30, y, 98, y, 17, 2.6f);
  }
  std::vector<float> coil;
  for (int i = 0; i <= 96; ++i) {
    const float y = static_cast<float>(i) * 4.0f;
    coil.push_back(64.0f + 34.0f * std::sin(y / 128.0f * 2.0f * kPi));
    coil.push_back(y);
  }
  TubePath(s, coil, 6.0f, 6.0f, Raise(kVeinCord, 40.0f, 6.0f));
}

void MembraneCurtain(Surface* s) {
  // A sheet of skin hung from a gold rod, sagging into folds, torn along its lower edge.
  std::vector<float> sheet;
  sheet.push_back(8.0f);
  sheet.push_back(20.0f);
  sheet.push_back(376.0f);
  sheet.push_back(20.0f);
  for (int i = 0; i <= 24; ++i) {
    const float x = 376.0f - static_cast<float>(i) * 368.0f / 24.0f;
    const float tear = 40.0f * Jit(static_cast<uint32_t>(i), 1, 621) + ((i % 5 == 2) ? 50.0f : 0.0f);
    sheet.push_back(x);
    sheet.push_back(372.0f - tear - 20.0f * std::sin(x / 384.0f * kPi));
  }
  Polygon(s, sheet, Paint(kSkin, 0.7f));
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    const float fold = std::sin(x / 384.0f * 2.0f * kPi * 5.0f + 0.6f * std::sin(y * 0.012f));
    s->height[k] += 10.0f * fold * Smooth(20.0f, 120.0f, y) + 4.0f;
    // Thin skin between the folds lets the dark behind show through.
    s->albedo[k] = Mix(s->albedo[k], Rgb{40, 10, 34}, 0.4f * Smooth(0.2f, 1.0f, -fold) * Smooth(60.0f, 300.0f, y));
  });
  for (int i = 0; i < 6; ++i) {
    const float x = 32.0f + static_cast<float>(i) * 64.0f;
    std::vector<float> v;
    for (int j = 0; j <= 8; ++j) {
      const float y = 24.0f + static_cast<float>(j) * 34.0f;
      v.push_back(x + 10.0f * std::sin(static_cast<float>(j) * 0.9f + static_cast<float>(i)));
      v.push_back(y);
    }
    TubePath(s, v, 3.5f, 1.0f, Raise(kVeinCord, 4.0f, 3.0f, 0.9f));
  }
  Tube(s, 4, 18, 380, 18, 9, Raise(kGold, 22.0f, 9.0f));
  for (int i = 0; i < 8; ++i) Box(s, 24.0f + static_cast<float>(i) * 48.0f, 18, 5, 13, 3, Raise(kGold, 26.0f, 4.0f, 0.9f));
  Gland(s, 120, 200, 8, 0.4f);
}

// ---- tex3d_01_04: the gut ----------------------------------------------------------------------

void GutFloor(Surface* s) {
  // The folds of a gut: soft ridges that run across the way ahead, wavering and branching,
  // wet and dark in their troughs, a fur of villi on their crests.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float warp = 40.0f * s->Noise(x, y, 200.0f, 2, 701) + 14.0f * s->Noise(x, y, 60.0f, 2, 702);
    const float ph = (y + warp) / 64.0f * 2.0f * kPi;
    const float ridge = 0.5f + 0.5f * std::sin(ph);
    const float crest = std::pow(ridge, 1.6f);
    const float villi = s->Noise(x, y, 5.0f, 1, 703);
    s->height[k] = 20.0f * crest + 0.8f * villi * crest;
    Rgb a = Mix(Albedo(*s, kOrganMeat, x, y, 0, 0), Albedo(*s, kSkin, x, y, 0, 0), 0.55f * crest);
    s->albedo[k] = Scaled(Mix(Rgb{30, 8, 26}, a, 0.4f + 0.6f * crest), 0.8f);
    s->gloss[k] = Lerp(0.95f, 0.55f, crest);
  });
  // Vessels climb over the folds, feeding them.
  TubePath(s, WavyColumn(300, 26, 2, 0.9f, 512), 5.0f, 5.0f, Raise(kVeinCord, 22.0f, 5.0f, 0.7f));
  TubePath(s, WavyColumn(780, 20, 3, 2.4f, 512), 3.5f, 3.5f, Raise(kVeinCord, 22.0f, 3.5f, 0.65f));
  // Gold rings pierce the folds here and there, the citadel's mark even on its gut.
  for (int i = 0; i < 6; ++i) {
    const float x = 90.0f + static_cast<float>(i) * 170.0f, y = 40.0f + static_cast<float>((i * 3) % 5) * 96.0f;
    Ring(s, x, y, 13, 19, Raise(kGold, 12.0f, 4.0f, 0.8f));
    Disc(s, x, y, 12, Sunk(6.0f, 6.0f));
    for (int r = 0; r < 6; ++r) {
      const float a = static_cast<float>(r) * kPi / 3.0f;
      Stud(s, x + 16.0f * std::cos(a), y + 16.0f * std::sin(a), 1.8f);
    }
  }
  for (int i = 0; i < 8; ++i) {
    const float x = Jit(static_cast<uint32_t>(i), 1, 704) * 1024.0f, y = Jit(static_cast<uint32_t>(i), 2, 704) * 512.0f;
    Gland(s, x, y, 5.0f + 4.0f * Jit(static_cast<uint32_t>(i), 3, 704), 0.45f);
  }
}

void GutWall(Surface* s) {
  // Ribs of muscle round the gut, swelling and thinning as they go, a gold ring clamped on
  // some; between them the wet lining, its vessels running from rib to rib.
  EachPixel(s, [&](size_t k, float x, float y) {
    const float wave = 8.0f * std::sin(x / 512.0f * 2.0f * kPi) + 6.0f * (s->Noise(x, y, 128.0f, 1, 712) - 0.5f);
    const float band = std::fmod(y + 1024.0f + wave, 64.0f);
    const float thick = 9.0f + 16.0f * s->Noise(x, std::floor((y + 1024.0f + wave) / 64.0f) * 64.0f, 96.0f, 2, 713);
    const float rib = std::sqrt(Clamp01(1.0f - ((band - 32.0f) / thick) * ((band - 32.0f) / thick)));
    const float lining = Ridge(*s, x * 3.0f, y, 48.0f, 711, 6.0f);
    // Muscle fibres run along each rib, bunching and parting.
    const float fibre = std::sin(band * 0.45f + 4.0f * s->Noise(x, y, 60.0f, 2, 714));
    s->height[k] = 24.0f * rib + 1.5f * fibre * Smooth(0.1f, 0.5f, rib) + 2.5f * lining * (1.0f - rib);
    Rgb a = Scaled(Mix(Albedo(*s, kMeat, x, y, x, band * 0.5f), Albedo(*s, kOrganMeat, x, y, 0, 0), 0.4f), 1.0f + 0.06f * fibre);
    const Rgb wet = Mix(Scaled(Albedo(*s, kOrganMeat, x, y, 0, 0), 0.55f), Albedo(*s, kVeinCord, x, y, y, x), 0.6f * lining);
    a = Mix(wet, a, Smooth(0.0f, 0.35f, rib));
    s->albedo[k] = Scaled(a, 0.75f);
    s->gloss[k] = Lerp(0.9f, 0.75f, rib);
  });
  for (int j = 0; j < 8; ++j) {
    const float y = static_cast<float>(j) * 64.0f + 32.0f;
    const float x = 64.0f + static_cast<float>((j * 3) % 4) * 128.0f;
    const float yy = y - 8.0f * std::sin(x / 512.0f * 2.0f * kPi) - 6.0f * (s->Noise(x, y, 128.0f, 1, 712) - 0.5f);
    Box(s, x, yy, 7, 24, 3, Raise(kGold, 30.0f, 4.0f, 0.8f));
    Stud(s, x, yy - 12.0f, 2.6f);
    Stud(s, x, yy + 12.0f, 2.6f);
  }
  TubePath(s, WavyColumn(200, 14, 2, 0.5f, 512), 6, 6, Raise(kVeinCord, 28.0f, 6.0f, 0.75f));
  TubePath(s, WavyColumn(420, 10, 3, 2.0f, 512), 4, 4, Raise(kVeinCord, 28.0f, 4.0f, 0.7f));
}

void Sphincter(Surface* s, int frame) {
  // A ring of muscle: open, then drawn shut with its folds gathered to the middle.
  const float shut = frame == 1 ? 1.0f : 0.0f;
  const float c = 128.0f, hole = 70.0f - 52.0f * shut;
  Disc(s, c, c, 124, Raise(kGold, 10.0f, 6.0f, 0.85f));
  for (int i = 0; i < 20; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 20.0f;
    Stud(s, c + 116.0f * std::cos(a), c + 116.0f * std::sin(a), 3.2f);
  }
  Disc(s, c, c, 108, Raise(kMeat, 14.0f, 30.0f, 0.9f));
  EachPixel(s, [&](size_t k, float x, float y) {
    const float dx = x - c, dy = y - c, r = std::hypot(dx, dy);
    if (r > 108.0f) return;
    const float a = std::atan2(dy, dx) + 0.9f * shut * (1.0f - r / 108.0f);
    const float fold = 0.5f + 0.5f * std::cos(a * 14.0f);
    const float inner = Smooth(hole, hole + 36.0f, r);
    s->height[k] += 10.0f * fold * inner + 12.0f * inner * (1.0f - Smooth(hole + 36.0f, 108.0f, r));
    s->albedo[k] = Mix(s->albedo[k], Albedo(*s, kOrganMeat, x, y, 0, 0), 0.6f * (1.0f - fold));
  });
  Disc(s, c, c, hole, Sunk(30.0f, hole * 0.6f));
  Disc(s, c, c, hole, Paint(kHole));
  s0::Emit(s, c, c, hole, Rgb{50, 14, 40}, 0.5f);
  if (shut > 0.0f) Gland(s, c, c, 8.0f, 0.6f);
}

void Cilia(Surface* s, int frame) {
  // A tuft of cilia on a bed of skin, swaying together in a wave.
  const float phase = static_cast<float>(frame) * kPi / 2.0f;
  Ellipse(s, 64, 106, 60, 20, 0.0f, Raise(kSkin, 6.0f, 14.0f, 0.7f));
  for (int i = 0; i < 11; ++i) {
    const float bx = 14.0f + static_cast<float>(i) * 10.0f, by = 108.0f + 6.0f * std::sin(static_cast<float>(i) * 1.7f);
    const float sway = 0.55f * std::sin(phase + static_cast<float>(i) * 0.6f);
    std::vector<float> hair;
    for (int k = 0; k <= 8; ++k) {
      const float t = static_cast<float>(k) / 8.0f;
      const float len = 92.0f - 12.0f * std::fabs(static_cast<float>(i) - 5.0f) * 0.5f;
      hair.push_back(bx + std::sin(sway * t * t * 1.5f) * len * t);
      hair.push_back(by - std::cos(sway * t * t * 1.5f) * len * t);
    }
    Layer l = Raise(i % 3 == 0 ? kVeinCord : kSkin, 14.0f, 4.0f, 0.9f);
    TubePath(s, hair, 4.5f, 1.5f, l);
    s0::Emit(s, hair[16], hair[17], 4.0f, kGlandGlow, 0.5f);
  }
}

void BrassStrut(Surface* s) {
  // A gold girder across the gut, riveted, with a vein lashed along it and clamps at its ends.
  Box(s, 256, 64, 250, 30, 8, Raise(kGold, 26.0f, 10.0f, 0.85f));
  Box(s, 256, 64, 236, 14, 4, Sunk(6.0f, 4.0f));
  for (int i = 0; i < 14; ++i) {
    const float x = 40.0f + static_cast<float>(i) * 33.0f;
    Layer web = Raise(kGold, 20.0f, 3.0f, 0.75f);
    Tube(s, x, 54, x + 16, 74, 3.0f, web);
  }
  StudLine(s, 20, 40, 492, 40, 24, 3.0f);
  StudLine(s, 20, 88, 492, 88, 24, 3.0f);
  TubePath(s, WavyRow(64, 22, 5, 0.0f, 512), 6.0f, 6.0f, Raise(kVeinCord, 34.0f, 6.0f));
  for (float x : {16.0f, 496.0f}) {
    Box(s, x, 64, 14, 52, 6, Raise(kGold, 36.0f, 6.0f));
    Stud(s, x, 30, 4.0f);
    Stud(s, x, 98, 4.0f);
  }
}

}  // namespace

bool PaintOrganSheets(const GenContext& ctx) {
  bool ok = true;
  {
    PixelImage sheet = NewSheet(kOrganChamberSheet);
    Cell(&sheet, kOrganChamberSheet, kSeqOrganFloor, WallLook(), false, true, true, [](Surface* s, int) { OrganFloor(s); });
    Cell(&sheet, kOrganChamberSheet, kSeqOrganWall, WallLook(), false, true, true, [](Surface* s, int) { OrganWall(s); });
    Cell(&sheet, kOrganChamberSheet, kSeqHeartValve, PropLook(), true, false, false, HeartValve);
    Cell(&sheet, kOrganChamberSheet, kSeqBrassPipe, PropLook(), true, false, true, [](Surface* s, int) { BrassPipe(s); });
    Cell(&sheet, kOrganChamberSheet, kSeqMembraneCurtain, PropLook(), true, false, false, [](Surface* s, int) { MembraneCurtain(s); });
    ok = WriteGamePicture(ctx, kOrganChamberSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kGutSheet);
    Cell(&sheet, kGutSheet, kSeqGutFloor, WallLook(), false, true, true, [](Surface* s, int) { GutFloor(s); });
    Cell(&sheet, kGutSheet, kSeqGutWall, WallLook(), false, true, true, [](Surface* s, int) { GutWall(s); });
    Cell(&sheet, kGutSheet, kSeqSphincter, PropLook(), true, false, false, Sphincter);
    Cell(&sheet, kGutSheet, kSeqCilia, PropLook(), true, false, false, Cilia);
    Cell(&sheet, kGutSheet, kSeqBrassStrut, PropLook(), true, false, false, [](Surface* s, int) { BrassStrut(s); });
    ok = WriteGamePicture(ctx, kGutSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::s1
