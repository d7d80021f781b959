// The name captions of stage 0's bosses (bos_name_00_hyuhha.bmp, bos_name_00_jai.bmp): the
// name in carved bone letters on a gunmetal rim, a brass epithet beneath it, and an emblem -
// the boss's face in a medallion with bone blades fanning out. The caption draws the name
// and epithet blended over the field and lets the emblem converge in glowing copies before
// it settles, so everything is painted opaque on the colour key, with a dark rim to stand
// on any background and bright embers that glow while the copies are added.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/stage0_boss_art.h"
#include "stages/stage0_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss0;

CellRect RunCell(const SheetLayout& layout, int sequence) {
  for (int i = 0; i < layout.runCount; ++i)
    if (layout.runs[i].sequence == sequence) return FrameRect(layout.runs[i], 0);
  return CellRect{0, 0, 0, 0};
}

// A mask grown from the letters by whole samples: the rim they sit in.
Mask GrowSamples(const Mask& m, float radius) { return MaskGrow(m, radius, 0.5f); }

// Lettering: a gunmetal rim (the letters grown), the letters raised in `mat` on it, scored
// across by the grain of the material, with a glow of `ember` rising from their feet.
void PaintLettering(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                    float maxScaleX, float scaleY, float pen, int mat, Rgb ember, bool spine,
                    uint32_t seed) {
  Relief r = NewRelief(c.w, c.h);
  const float room = static_cast<float>(c.w) - 28.0f;
  const float width = TextWidth(font, text, 2.0f);
  const float scaleX = std::min(maxScaleX, room / std::max(width, 1.0f));
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  Mask letters = TextForRelief(r, font, text, cx, cy, scaleX, scaleY, pen, 2.0f);
  Mask rim = GrowSamples(letters, 3.2f * static_cast<float>(r.ss));
  Emboss(&r, rim, 3.0f, 2.0f, kGunmetal);
  // A spine runs out from both ends of a name, so a short one still spans the caption.
  const float half = width * scaleX * 0.5f;
  if (spine && cx - half > 40.0f)
    for (float s : {-1.0f, 1.0f}) {
      const float x0 = cx + s * (half + 12.0f), x1 = cx + s * (static_cast<float>(c.w) * 0.5f - 8.0f);
      Limb(&r, x0, cy, 3.5f, x1, cy, 1.5f, 3.0f, kSinew, 0.0f);
      const int n = static_cast<int>(std::fabs(x1 - x0) / 13.0f);
      for (int i = 0; i < n; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        float x = x0 + (x1 - x0) * t, size = 6.5f - 3.5f * t;
        Dome(&r, x, cy, size * 0.8f, size * 1.2f, size * 0.8f, kBone, 1.0f, 1.0f);
        Tusk(&r, x, cy - size * 0.6f, x + s * size * 0.9f, cy - size * 1.9f, 0.0f, size * 0.4f, kIvory, 1.0f);
        Tusk(&r, x, cy + size * 0.6f, x + s * size * 0.9f, cy + size * 1.9f, 0.0f, size * 0.4f, kIvory, 1.0f);
      }
      Dome(&r, x0 - s * 2.0f, cy, 6.0f, 6.0f, 4.0f, kBrass, 2.0f);
    }
  Emboss(&r, letters, 8.0f, 3.0f, mat, 2.0f);
  Bumps(&r, mat, 0.45f, 2.5f, seed);
  // Grain: fine grooves across the letters, as if carved from one piece.
  for (int i = 0; i < 7; ++i) {
    float y = 8.0f + static_cast<float>(i) * (static_cast<float>(c.h) - 16.0f) / 6.0f;
    Groove(&r, 0, y, static_cast<float>(c.w), y + 3.0f, 0.5f, 0.7f);
  }
  for (int y = 0; y < r.height.h; ++y)
    for (int x = 0; x < r.height.w; ++x) {
      size_t k = static_cast<size_t>(y) * static_cast<size_t>(r.height.w) + static_cast<size_t>(x);
      if (!r.covered[k] || r.material[k] != mat) continue;
      float fy = static_cast<float>(y) / static_cast<float>(r.ss) / static_cast<float>(c.h);
      r.glow[k] = Scaled(ember, Smooth(0.5f, 0.95f, fy) * 0.55f);
    }
  RenderRelief(r, sheet, c.x, c.y);
}

// The emblem: a gunmetal medallion ringed with brass and bone teeth, the boss's face inside,
// and bone blades fanning out to both sides.
void PaintEmblem(PixelImage* sheet, CellRect c, void (*face)(Relief*), float faceUnit, float faceY,
                 uint32_t seed) {
  Relief r = NewRelief(c.w, c.h);
  r.ox = static_cast<float>(c.w) * 0.5f;
  r.oy = static_cast<float>(c.h) * 0.5f;
  // The design spans 256 units; a little less than the cell keeps its teeth off the edge.
  const float scale = 0.95f;
  r.unit = scale;
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 5; ++i) {
      float a = (static_cast<float>(i) - 2.0f) * 0.24f;
      float len = 118.0f - 12.0f * std::fabs(static_cast<float>(i) - 2.0f);
      float x0 = s * 92.0f, y0 = std::sin(a) * 60.0f;
      Tusk(&r, x0, y0, s * (92.0f + len * std::cos(a)), y0 + len * std::sin(a) * 1.1f,
           -s * 8.0f * (static_cast<float>(i) - 2.0f), 11.0f - std::fabs(static_cast<float>(i) - 2.0f), i == 2 ? kIvory : kBone, 0.0f);
    }
    Cords(&r, s * 96, -34, s * 96, 34, 20.0f, 3, 0.2f, 4.0f);
    Limb(&r, s * 100, -12, 5.0f, s * 196, -4, 2.0f, 5.0f, kBrass, 12.0f);
  }
  Bumps(&r, kBone, 0.5f, 4.0f, seed);
  Dome(&r, 0, 0, 118.0f, 118.0f, 16.0f, kGunmetal, 6.0f);
  Groove(&r, 0, 0, 0, 0, 100.0f, 40.0f);
  Dome(&r, 0, 0, 100.0f, 100.0f, 4.0f, kSinew, -30.0f);
  Bumps(&r, kSinew, 1.4f, 4.0f, seed + 1);
  for (int i = 0; i < 16; ++i) {
    float a = static_cast<float>(i) * kPi / 8.0f;
    Dome(&r, std::cos(a) * 110.0f, std::sin(a) * 110.0f, 4.0f, 4.0f, 3.0f, kBrass, 18.0f);
    if (i % 2 == 0)
      Tusk(&r, std::cos(a) * 116.0f, std::sin(a) * 116.0f, std::cos(a) * 128.0f, std::sin(a) * 128.0f, 0.0f,
           5.0f, kIvory, 8.0f);
  }
  const float ox = r.ox, oy = r.oy;
  r.unit = faceUnit * scale;
  r.oy = oy + faceY * scale;
  face(&r);
  r.unit = scale, r.ox = ox, r.oy = oy;
  RenderRelief(r, sheet, c.x, c.y);
  Finish(sheet, c, 0.3f, 0.0f, seed + 2);
}

bool PaintNameSheet(const GenContext& ctx, const SheetLayout& layout, const std::string& name,
                    const std::string& epithet, void (*face)(Relief*), float faceUnit, float faceY,
                    uint32_t seed) {
  PixelImage sheet = NewImage(layout.width, layout.height);
  const UnifontSet& font = Font(ctx);
  PaintLettering(&sheet, RunCell(layout, 64), font, name, 6.4f, 4.3f, 3.3f, kIvory, kEmber, true, seed);
  PaintLettering(&sheet, RunCell(layout, 65), font, epithet, 2.6f, 2.7f, 1.6f, kBrass, kBlood, false, seed + 1);
  PaintEmblem(&sheet, RunCell(layout, 66), face, faceUnit, faceY, seed + 2);
  return WriteGamePicture(ctx, layout.path, sheet);
}

bool GenerateHyuhhaName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kMidBossNameSheet, "HYUHHA", "WARDEN OF THE BONE SHAFT", BuildHyuhhaFace,
                        0.86f, 6.0f, 1200);
}

bool GenerateJaiName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kLastBossNameSheet, "JAI", "THE HEART BELOW THE LIFTS", BuildJaiFace, 0.68f,
                        4.0f, 1210);
}

}  // namespace

K2_GENERATOR("art_stage0_boss_name_hyuhha", GenerateHyuhhaName);
K2_GENERATOR("art_stage0_boss_name_jai", GenerateJaiName);
