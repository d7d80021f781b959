// The common part of the boss name captions: see art/boss_caption_art.h.
#include "art/boss_caption_art.h"

#include <algorithm>
#include <cmath>

namespace art::caption {

// The first run whose sequence matches wins; with no match, the empty rect comes back.
CellRect CellOf(const SheetLayout& layout, int sequence) {
  for (int i = 0; i < layout.runCount; ++i)
    if (layout.runs[i].sequence == sequence) return FrameRect(layout.runs[i], 0);
  return CellRect{0, 0, 0, 0};
}

Grain GrainRows(float rise) {
  return [rise](Relief* r, CellRect c) {
    for (int i = 0; i < 7; ++i) {
      // Evenly spaced from 8 to h - 8. For h = 64 the step is 8, giving rows 8, 16 and so on up to
      // 56.
      const float y = 8.0f + static_cast<float>(i) * (static_cast<float>(c.h) - 16.0f) / 6.0f;
      Groove(r, 0, y, static_cast<float>(c.w), y + rise, 0.5f, 0.7f);
    }
  };
}

namespace {

void PaintSpine(Relief* r, const Spine& spine, CellRect c, float cx, float cy, float half) {
  for (float s : {-1.0f, 1.0f}) {
    // The cord starts 12 pixels past the end of the name and stops 8 pixels short of the cell's
    // edge. s mirrors it to the left.
    const float x0 = cx + s * (half + 12.0f), x1 = cx + s * (static_cast<float>(c.w) * 0.5f - 8.0f);
    Limb(r, x0, cy, spine.rootRadius, x1, cy, spine.endRadius, 3.0f, spine.mat, 0.0f);
    // Truncated, so a span shorter than beadStep gets no beads.
    const int n = static_cast<int>(std::fabs(x1 - x0) / spine.beadStep);
    for (int i = 0; i < n; ++i) {
      // Beads sit at the centres of n equal slots and shrink linearly toward the cord's end.
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
      const float x = x0 + (x1 - x0) * t, size = spine.beadSize - spine.beadShrink * t;
      spine.bead(r, x, cy, size, s);
    }
    spine.knot(r, x0 - s * 2.0f, cy);
  }
}

}  // namespace

void PaintLettering(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                    const Lettering& l, uint32_t seed) {
  Relief r = NewRelief(c.w, c.h);
  const float room = static_cast<float>(c.w) - l.margin;
  const float width = TextWidth(font, text, l.gap);
  // The max() stops empty text from dividing by zero. With a cell of 400, a margin of 40, a width
  // of 90 and maxScaleX 3, the room allows 4, so the scale is 3.
  const float scaleX = std::min(l.maxScaleX, room / std::max(width, 1.0f));
  const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
  Mask letters = TextForRelief(r, font, text, cx, cy, scaleX, l.scaleY, l.pen, l.gap);
  // The rim is embossed first, so the letters (base 2) rise above it.
  Mask rim = MaskGrow(letters, 3.2f * static_cast<float>(r.ss), 0.5f);
  Emboss(&r, rim, 3.0f, 2.0f, l.rimMat);
  const float half = width * scaleX * 0.5f;
  // A spine is painted only when more than 40 pixels are left on each side of the name.
  if (l.spine && cx - half > 40.0f) PaintSpine(&r, *l.spine, c, cx, cy, half);
  Emboss(&r, letters, 8.0f, 3.0f, l.mat, 2.0f);
  Bumps(&r, l.mat, l.bumps, 2.5f, seed);
  if (l.grain) l.grain(&r, c);
  for (int y = 0; y < r.height.h; ++y)
    for (int x = 0; x < r.height.w; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(r.height.w) + static_cast<size_t>(x);
      if (!r.covered[k] || r.material[k] != l.mat) continue;
      // fy is the sample's fraction of the cell height; the glow climbs from half height to full
      // strength at 95%.
      const float fy = static_cast<float>(y) / static_cast<float>(r.ss) / static_cast<float>(c.h);
      r.glow[k] = Scaled(l.glow, Smooth(0.5f, 0.95f, fy) * l.glowStrength);
    }
  RenderRelief(r, sheet, c.x, c.y);
}

Relief EmblemRelief(CellRect c) {
  Relief r = NewRelief(c.w, c.h);
  r.ox = static_cast<float>(c.w) * 0.5f;
  r.oy = static_cast<float>(c.h) * 0.5f;
  // 256 units come to 243.2 pixels.
  r.unit = 0.95f;
  return r;
}

void SinkFloor(Relief* r, float rad, int mat, float depth, float rise) {
  for (int j = 0; j < r->height.h; ++j)
    for (int i = 0; i < r->height.w; ++i) {
      // Sample centres, turned into pixels relative to the origin.
      const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(r->ss) - r->ox;
      const float y = (static_cast<float>(j) + 0.5f) / static_cast<float>(r->ss) - r->oy;
      const float d = std::sqrt(x * x + y * y);
      if (d >= rad) continue;
      const size_t k = static_cast<size_t>(j) * static_cast<size_t>(r->height.w) + static_cast<size_t>(i);
      // This overwrites whatever lay inside the disc. Below 0.75 of the radius the floor sits flat
      // at -depth.
      r->covered[k] = 1;
      r->material[k] = static_cast<uint8_t>(mat);
      r->height.v[k] = (-depth + rise * Smooth(0.75f, 1.0f, d / rad)) * r->unit;
    }
}

}  // namespace art::caption
