// The name caption of stage 16's boss (bos_name_x1_jucta.bmp), one of the family of boss
// captions - the name raised on a rim, an epithet beneath, a spine running out from a
// short name, the boss's likeness in a medallion - in the hive's materials: frost steel
// letters on a slate rim with violet light rising from their feet, a resin epithet, and a
// steel medallion ringed with comb and lamps, shards of ice fanning out behind it. The
// caption is blended over the field and its emblem converges in glowing copies, so it is
// all painted opaque on the colour key with a dark rim that stands on any background.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/extra1_art.h"
#include "stages/extra1_boss_sheets.h"

namespace art::x1 {

namespace {

CellRect RunCell(const SheetLayout& layout, int sequence) {
  for (int i = 0; i < layout.runCount; ++i)
    if (layout.runs[i].sequence == sequence) return FrameRect(layout.runs[i], 0);
  return CellRect{0, 0, 0, 0};
}

// Lettering: a slate rim (the letters grown), the letters raised in `mat` on it, with a
// glow of `light` rising from their feet; a short name gets a spine of resin beads.
void PaintLettering(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                    float maxScaleX, float scaleY, float pen, int mat, Rgb light, bool spine,
                    uint32_t seed) {
  Relief r = NewRelief(c.w, c.h);
  const float room = static_cast<float>(c.w) - 28.0f;
  const float width = TextWidth(font, text, 2.0f);
  const float scaleX = std::min(maxScaleX, room / std::max(width, 1.0f));
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  Mask letters = TextForRelief(r, font, text, cx, cy, scaleX, scaleY, pen, 2.0f);
  Mask rim = MaskGrow(letters, 3.2f * static_cast<float>(r.ss), 0.5f);
  Emboss(&r, rim, 3.0f, 2.0f, kSlate);
  const float half = width * scaleX * 0.5f;
  if (spine && cx - half > 40.0f)
    for (float s : {-1.0f, 1.0f}) {
      const float x0 = cx + s * (half + 12.0f), x1 = cx + s * (static_cast<float>(c.w) * 0.5f - 8.0f);
      Limb(&r, x0, cy, 3.0f, x1, cy, 1.2f, 3.0f, kSlate, 0.0f);
      const int n = static_cast<int>(std::fabs(x1 - x0) / 14.0f);
      for (int i = 0; i < n; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        const float x = x0 + (x1 - x0) * t, size = 6.5f - 3.5f * t;
        Dome(&r, x, cy, size, size * 0.85f, size * 0.8f, kResin, 1.0f, 1.0f);
        // Icicles hanging from the spine and frost spikes standing on it.
        Spur(&r, x + 3.0f, cy + size * 0.5f, x + 2.0f, cy + size * 2.4f, size * 0.35f, 0.5f);
        Limb(&r, x - 3.0f, cy - size * 0.4f, size * 0.3f, x - 2.0f, cy - size * 1.9f, 0.3f, size * 0.4f,
             kFrostSteel, 1.0f);
      }
      Dome(&r, x0 - s * 2.0f, cy, 6.0f, 6.0f, 4.0f, kVoid, 2.0f);
      Glow(&r, x0 - s * 2.0f, cy, 7.0f, kHiveLamp, 1.0f);
    }
  Emboss(&r, letters, 8.0f, 3.0f, mat, 2.0f);
  Bumps(&r, mat, 0.35f, 2.5f, seed);
  for (int i = 0; i < 6; ++i) {
    const float x = 20.0f + static_cast<float>(i) * (static_cast<float>(c.w) - 40.0f) / 5.0f;
    Groove(&r, x, 0, x - 8.0f, static_cast<float>(c.h), 0.5f, 0.6f);  // frost cracks
  }
  for (int y = 0; y < r.height.h; ++y)
    for (int x = 0; x < r.height.w; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(r.height.w) + static_cast<size_t>(x);
      if (!r.covered[k] || r.material[k] != mat) continue;
      const float fy = static_cast<float>(y) / static_cast<float>(r.ss) / static_cast<float>(c.h);
      r.glow[k] = Scaled(light, Smooth(0.5f, 0.95f, fy) * 0.55f);
    }
  RenderRelief(r, sheet, c.x, c.y);
}

// The emblem: a frost-steel medallion ringed with resin comb and violet lamps, the boss's
// likeness sunk in it, and a fan of ice shards on slate girders behind it on both sides.
void PaintEmblem(PixelImage* sheet, CellRect c, uint32_t seed) {
  Relief r = CentredRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    const float angles[5] = {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f};
    const float lens[5] = {96.0f, 112.0f, 116.0f, 104.0f, 82.0f};
    for (int i = 0; i < 5; ++i) {
      const float a = angles[i];
      const float x0 = s * 92.0f, y0 = 0.0f;
      const float x1 = x0 + s * lens[i] * std::cos(a), y1 = y0 + lens[i] * std::sin(a) * 0.9f;
      Limb(&r, x0, y0, 6.0f, x1, y1, 1.0f, 7.0f, kFrostSteel, 2.0f);
      Limb(&r, x0, y0 + 6.0f, 3.0f, Lerp(x0, x1, 0.7f), Lerp(y0, y1, 0.7f) + 5.0f, 2.0f, 3.0f, kSlate, 0.0f);
      Lamp(&r, Lerp(x0, x1, 0.55f), Lerp(y0, y1, 0.55f), 2.6f, 0.8f, 6.0f);
    }
    Resin(&r, s * 100, 8, 16.0f, 22.0f, 8.0f, 4.0f, seed + (s > 0 ? 1u : 0u));
    Drip(&r, s * 108, 24, s * 110, 52, 3.0f, 4.0f);
  }
  Dome(&r, 0, 0, 118.0f, 118.0f, 14.0f, kFrostSteel, 4.0f);
  const float rad = 100.0f;
  for (int j = 0; j < r.height.h; ++j)
    for (int i = 0; i < r.height.w; ++i) {
      const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(r.ss) - r.ox;
      const float y = (static_cast<float>(j) + 0.5f) / static_cast<float>(r.ss) - r.oy;
      const float d = std::sqrt(x * x + y * y);
      if (d >= rad) continue;
      const size_t k = static_cast<size_t>(j) * static_cast<size_t>(r.height.w) + static_cast<size_t>(i);
      r.covered[k] = 1;
      r.material[k] = kSlate;
      r.height.v[k] = -14.0f + 6.0f * Smooth(0.75f, 1.0f, d / rad);
    }
  Bumps(&r, kSlate, 1.0f, 4.0f, seed + 2);
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * kPi / 8.0f;
    if (i % 2 == 0) Lamp(&r, std::cos(a) * 109.0f, std::sin(a) * 109.0f, 3.5f, 0.8f, 16.0f);
    else Resin(&r, std::cos(a) * 109.0f, std::sin(a) * 109.0f, 7.0f, 6.0f, 4.0f, 15.0f, seed + 10 + static_cast<uint32_t>(i));
  }
  // The likeness, a little over a third of its size, nose down as the ship meets it.
  r.unit = 0.37f;
  BuildJuctaBody(&r, 0);
  r.unit = 1.0f;
  RenderRelief(r, sheet, c.x, c.y);
  Finish(sheet, c, 0.3f, seed + 3);
}

bool GenerateJuctaName(const GenContext& ctx) {
  const SheetLayout& layout = kJuctaNameSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  const UnifontSet& font = Font(ctx);
  const uint32_t seed = 7400;
  PaintLettering(&sheet, RunCell(layout, 64), font, "JUCTA", 6.4f, 4.3f, 3.3f, kFrostSteel, kHiveLamp, true,
                 seed);
  PaintLettering(&sheet, RunCell(layout, 65), font, "IRON HULK OF THE FROZEN HIVE", 2.6f, 2.7f, 1.6f,
                 kResin, kHiveLamp, false, seed + 1);
  PaintEmblem(&sheet, RunCell(layout, 66), seed + 2);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

}  // namespace art::x1

K2_GENERATOR("art_extra1_boss_name_jucta", art::x1::GenerateJuctaName);
