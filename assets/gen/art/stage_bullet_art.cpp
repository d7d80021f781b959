// The common part of every stage's own bullet sheet: see art/stage_bullet_art.h.
#include "art/stage_bullet_art.h"

#include <cmath>

#include "stages/stage_data.h"

namespace art::stage_bullets {

// At d = rad the pixel turns fully transparent, so the outline added later is the only thing past
// the radius; inside, every pixel is opaque.
Rgba Body(float d, float rad, Rgb body, Rgb edge, float core, const BodyStyle& style) {
  if (d >= rad) return Rgba{body, 0.0f};
  const float q = d / rad;
  Rgb c;
  // With core 0.4, the pixel stays pure white up to q = 0.24 and reaches the 30 % body tint by q =
  // 0.4.
  if (q < core) c = Mix(kWhite, Mix(kWhite, body, 0.3f), Smooth(core * 0.6f, core, q));
  else c = Mix(Mix(kWhite, body, 0.3f), body, Smooth(core, core + style.coreFade, q));
  c = Mix(c, edge, Smooth(rad - style.edgeOuter, rad - style.edgeInner, d));
  // The dark rim is measured in pixels, not in fractions of the radius, so it stays about one
  // pixel wide at any radius and blends in at 80 % at most.
  c = Mix(c, style.rimDark, Smooth(rad - 1.2f, rad - 0.2f, d) * 0.8f);
  return Rgba{c, 1.0f};
}

Rgb Light(float d, float rad, Rgb colour, float heart) {
  const float q = d / rad;
  // The halo is a Gaussian in q that is forced to zero between 0.85 and 1.3 times the radius.
  const float halo = std::exp(-q * q * 2.4f) * (1.0f - Smooth(0.85f, 1.3f, q));
  // At q = heart the white heart is already down to exp(-1.6), about 0.2.
  const float core = std::exp(-(q / heart) * (q / heart) * 1.6f);
  return Added(Scaled(colour, halo * 1.15f), Scaled(kWhite, core));
}

namespace {

// This is a linear search that returns the first run matching both set and sequence, or null if
// none matches.
const CellRun* RunOf(int set, int sequence) {
  for (const CellRun& r : kStageBulletRuns)
    if (r.set == set && r.sequence == sequence) return &r;
  return nullptr;
}

// Every frame of a bullet sequence.
void PaintFrames(PixelImage* sheet, int sequence, void (*paint)(PixelImage*, CellRect, int)) {
  const CellRun* run = RunOf(kBulletSeqs, sequence);
  if (!run) return;
  for (int f = 0; f < run->frames; ++f) paint(sheet, FrameRect(*run, f), f);
}

CellRect ParticleCell(int sequence) {
  const CellRun* run = RunOf(kParticleSeqs, sequence);
  // When the particle has no run, the painter still gets called, with an empty cell.
  return run ? FrameRect(*run, 0) : CellRect{0, 0, 0, 0};
}

}  // namespace

bool PaintSheet(const GenContext& ctx, int stageId, const Painters& painters) {
  const SheetLayout* layout = nullptr;
  for (const StageSheet& s : kStageSheets)
    if (s.stageId == stageId && s.layout.runs == kStageBulletRuns) layout = &s.layout;
  if (!layout) return false;
  PixelImage sheet = NewSheet(*layout);
  PaintFrames(&sheet, 64, painters.grower);
  PaintFrames(&sheet, 65, painters.tentacle);
  PaintFrames(&sheet, 66, painters.ball);
  PaintFrames(&sheet, 67, painters.drop);
  painters.spark(&sheet, ParticleCell(64));
  painters.puff(&sheet, ParticleCell(65));
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace art::stage_bullets
