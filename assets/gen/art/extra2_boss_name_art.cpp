// The name caption of stage 17's last boss (bos_name_x2_juctabedldge.bmp), one of the family
// of captions (art/boss_caption_art.h), in the ash armada's materials: pale ash letters
// bolted on a soot rim with ember light rising from their feet, a rusted-iron epithet, and
// an octagonal rusted shield with the flagship itself inside, ash armour blades fanning out
// behind it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/boss_caption_art.h"
#include "art/extra2_enemy_art.h"
#include "stages/extra2_boss_sheets.h"

namespace art::x2 {

namespace {

// Pale ash letters bolted on a soot rim, scored by a fine grain, with ember light rising
// from their feet; a long name is squeezed to fit the cell rather than cut. The epithet in
// rusted iron, its embers dimmer.
const caption::Lettering kName{6.4f, 4.3f, 3.2f, 1.5f, 36.0f, kAshPlate, kSoot, 0.5f, caption::GrainRows(2.0f),
                               kArmadaLight, 0.9f, nullptr};
const caption::Lettering kEpithet{2.6f, 2.7f, 1.6f, 1.5f, 36.0f, kOxide, kSoot, 0.5f, caption::GrainRows(2.0f),
                                  kArmadaLight, 0.35f, nullptr};

void PaintFinishedLettering(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                            const caption::Lettering& l, uint32_t seed) {
  caption::PaintLettering(sheet, c, font, text, l, seed);
  Finish(sheet, c, 0.25f, seed + 1);
}

std::vector<float> Octagon(float rad) {
  std::vector<float> p;
  for (int i = 0; i < 8; ++i) {
    const float a = kPi / 8.0f + kPi / 4.0f * static_cast<float>(i);
    p.push_back(rad * std::cos(a));
    p.push_back(rad * std::sin(a));
  }
  return p;
}

// The emblem: an octagonal shield of rusted iron with lamps at its corners, sunk to a soot
// floor where the flagship lies, bow down, ash armour blades fanning out on both sides.
void PaintEmblem(PixelImage* sheet, CellRect c, uint32_t seed) {
  Relief r = caption::EmblemRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    const float angles[3] = {-0.42f, 0.0f, 0.4f};
    const float lens[3] = {108.0f, 118.0f, 100.0f};
    for (int i = 2; i >= 0; --i) {
      const float a = angles[i], len = lens[i];
      const float x0 = s * 96.0f, y0 = std::sin(a) * 50.0f;
      const float ux = s * std::cos(a), uy = std::sin(a) * 0.9f;
      const float nx = -uy, ny = ux;
      const float w = 24.0f - 4.0f * std::fabs(static_cast<float>(i) - 1.0f);
      const float tx = x0 + ux * len, ty = y0 + uy * len;
      std::vector<float> blade = {x0 + nx * w, y0 + ny * w, tx - ux * 18.0f + nx * w * 0.8f, ty - uy * 26.0f + ny * w * 0.85f,
                                  tx, ty, tx - ux * 10.0f - nx * w * 0.7f, ty - uy * 10.0f - ny * w * 0.7f,
                                  x0 - nx * w, y0 - ny * w};
      Plate(&r, blade, 6.0f, 3.0f, kSoot, static_cast<float>(i));
      std::vector<float> face;
      for (size_t k = 0; k + 1 < blade.size(); k += 2) {
        face.push_back(Lerp(blade[k], x0 + ux * len * 0.5f, 0.22f));
        face.push_back(Lerp(blade[k + 1], y0 + uy * len * 0.5f, 0.22f));
      }
      Armour(&r, face, 4.0f, 5.0f + static_cast<float>(i), kAshPlate, 2.0f);
      Limb(&r, x0, y0, 3.0f, tx - ux * 14.0f, ty - uy * 14.0f, 1.5f, 2.5f, kOxide, 10.0f + static_cast<float>(i));
      Lamp(&r, tx - ux * 9.0f, ty - uy * 9.0f, 2.4f, 1.0f, 10.0f);
    }
    Limb(&r, s * 100, 24, 5.0f, s * 204, 30, 2.0f, 5.0f, kOxide, 14.0f);
  }
  // The shield.
  Armour(&r, Octagon(122.0f), 14.0f, 6.0f, kOxide, 5.0f);
  Bumps(&r, kOxide, 1.2f, 3.0f, seed);
  Armour(&r, Octagon(112.0f), 4.0f, 18.0f, kSoot, 2.0f);
  const float rad = 102.0f * r.unit;
  for (int j = 0; j < r.height.h; ++j)
    for (int i = 0; i < r.height.w; ++i) {
      const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(r.ss) - r.ox;
      const float y = (static_cast<float>(j) + 0.5f) / static_cast<float>(r.ss) - r.oy;
      // Inside the inner octagon (its flat sides at `rad`).
      bool inside = true;
      for (int k = 0; k < 8; ++k) {
        const float a = kPi / 4.0f * static_cast<float>(k);
        if (x * std::cos(a) + y * std::sin(a) > rad) inside = false;
      }
      if (!inside) continue;
      const size_t k = static_cast<size_t>(j) * static_cast<size_t>(r.height.w) + static_cast<size_t>(i);
      r.covered[k] = 1;
      r.material[k] = kSoot;
      const float d = std::sqrt(x * x + y * y) / rad;
      r.height.v[k] = (-24.0f + 6.0f * Smooth(0.8f, 1.05f, d)) * r.unit;
      r.glow[k] = Scaled(kArmadaLight, 0.18f * (1.0f - Smooth(0.2f, 1.0f, d)));
    }
  Bumps(&r, kSoot, 0.8f, 4.0f, seed + 1);
  for (int i = 0; i < 8; ++i) {
    const float a = kPi / 8.0f + kPi / 4.0f * static_cast<float>(i);
    Lamp(&r, 117.0f * std::cos(a), 117.0f * std::sin(a), 4.0f, 0.9f, 20.0f);
    const float b = kPi / 4.0f * static_cast<float>(i);
    Bolts(&r, {109.0f * std::cos(b), 109.0f * std::sin(b)}, 3.0f, 22.0f);
  }
  // The flagship itself, small, bow down, its turrets on its deck.
  const float unit = r.unit;
  r.unit = unit * 0.37f;
  r.oy += 3.0f;
  BuildFlagship(&r, 0, true);
  r.unit = unit;
  RenderRelief(r, sheet, c.x, c.y);
  Finish(sheet, c, 0.35f, seed + 2);
}

bool GenerateJuctabedldgeName(const GenContext& ctx) {
  const SheetLayout& layout = kJuctabedldgeNameSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  const UnifontSet& font = Font(ctx);
  PaintFinishedLettering(&sheet, caption::CellOf(layout, 64), font, "JUCTABEDLDGE", kName, 1140);
  PaintFinishedLettering(&sheet, caption::CellOf(layout, 65), font, "FLAGSHIP OF THE ASH ARMADA", kEpithet, 1142);
  PaintEmblem(&sheet, caption::CellOf(layout, 66), 1144);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

}  // namespace art::x2

K2_GENERATOR("art_extra2_boss_name", art::x2::GenerateJuctabedldgeName);
