// The name caption of stage 16's boss (bos_name_x1_jucta.bmp), one of the family of boss
// captions (art/boss_caption_art.h), in the hive's materials: frost steel letters on a slate
// rim with violet light rising from their feet, a resin epithet, and a steel medallion
// ringed with comb and lamps, shards of ice fanning out behind it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/boss_caption_art.h"
#include "art/extra1_art.h"
#include "stages/extra1_boss_sheets.h"

namespace art::x1 {

namespace {

// The spine: a slate cord strung with resin beads, icicles hanging from it and frost spikes
// standing on it, from a dark knot lit by a hive lamp.
const caption::Spine kSpine{3.0f, 1.2f, kSlate, 14.0f, 6.5f, 3.5f,
                            [](Relief* r, float x, float cy, float size, float) {
                              Dome(r, x, cy, size, size * 0.85f, size * 0.8f, kResin, 1.0f, 1.0f);
                              Spur(r, x + 3.0f, cy + size * 0.5f, x + 2.0f, cy + size * 2.4f, size * 0.35f, 0.5f);
                              Limb(r, x - 3.0f, cy - size * 0.4f, size * 0.3f, x - 2.0f, cy - size * 1.9f, 0.3f,
                                   size * 0.4f, kFrostSteel, 1.0f);
                            },
                            [](Relief* r, float x, float cy) {
                              Dome(r, x, cy, 6.0f, 6.0f, 4.0f, kVoid, 2.0f);
                              Glow(r, x, cy, 7.0f, kHiveLamp, 1.0f);
                            }};

// Frost cracks down the letters, leaning a little.
void FrostCracks(Relief* r, CellRect c) {
  for (int i = 0; i < 6; ++i) {
    const float x = 20.0f + static_cast<float>(i) * (static_cast<float>(c.w) - 40.0f) / 5.0f;
    Groove(r, x, 0, x - 8.0f, static_cast<float>(c.h), 0.5f, 0.6f);
  }
}

// Frost steel letters on a slate rim with violet light rising from their feet; the
// epithet in resin.
const caption::Lettering kName{6.4f, 4.3f, 3.3f, 2.0f, 28.0f, kFrostSteel, kSlate, 0.35f, FrostCracks,
                               kHiveLamp, 0.55f, &kSpine};
const caption::Lettering kEpithet{2.6f, 2.7f, 1.6f, 2.0f, 28.0f, kResin, kSlate, 0.35f, FrostCracks,
                                  kHiveLamp, 0.55f, nullptr};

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
  caption::SinkFloor(&r, 100.0f, kSlate, 14.0f, 6.0f);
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
  caption::PaintLettering(&sheet, caption::CellOf(layout, 64), font, "JUCTA", kName, seed);
  caption::PaintLettering(&sheet, caption::CellOf(layout, 65), font, "IRON HULK OF THE FROZEN HIVE", kEpithet, seed + 1);
  PaintEmblem(&sheet, caption::CellOf(layout, 66), seed + 2);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

}  // namespace art::x1

K2_GENERATOR("art_extra1_boss_name_jucta", art::x1::GenerateJuctaName);
