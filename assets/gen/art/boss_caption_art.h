// The painter of the boss name captions (bos_name_*.bmp), one family across every stage:
// the name in raised letters on a rim, an epithet beneath it, a spine running out from a
// short name, and an emblem with the boss's likeness in a medallion. The caption draws the
// name and epithet blended over the field and lets the emblem converge in glowing copies
// before it settles, so everything is painted opaque on the colour key with a dark rim that
// stands on any background. Each stage brings its text, its materials and its emblem.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "art/art_paint.h"

namespace art::caption {

// The cell of a caption picture: the first frame of the sequence's run.
CellRect CellOf(const SheetLayout& layout, int sequence);

// The spine that runs out from both ends of a short name, so that it still spans the
// caption: a cord strung with beads that shrink toward its end, a knot where it leaves the
// name. The beads and the knot are a stage's own; side is -1 on the left, 1 on the right.
struct Spine {
  float rootRadius, endRadius;  // of the cord
  int mat;                      // of the cord
  float beadStep;               // pixels of cord to a bead
  float beadSize, beadShrink;   // a bead's size at the name, and how much less at the end
  std::function<void(Relief* r, float x, float y, float size, float side)> bead;
  std::function<void(Relief* r, float x, float y)> knot;
};

// Marks in the face of the letters: fine grooves, cracks.
using Grain = std::function<void(Relief* r, CellRect c)>;
// Seven fine grooves across the letters, as if carved from one piece, each sloping down
// by `rise` pixels over the caption.
Grain GrainRows(float rise);

// How one line of a caption is lettered.
struct Lettering {
  float maxScaleX, scaleY, pen;  // the stretch of the font (at most: a long line is
                                 // squeezed to fit the cell rather than cut) and its stroke
  float gap;                     // between letters
  float margin;                  // pixels of the cell's width left clear
  int mat;                       // the letters
  int rimMat;                    // the rim they stand on: the letters grown
  float bumps;                   // amplitude of the letters' bumps
  Grain grain;
  Rgb glow;                      // light rising from the letters' feet...
  float glowStrength;            // ...at its strongest
  const Spine* spine;            // for a short name, or none
};

// Paints one line of a caption into its cell.
void PaintLettering(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                    const Lettering& l, uint32_t seed);

// The relief of an emblem: design units from the middle of the cell, 256 of them a little
// less than the cell so that the rim's teeth stay off its edge.
Relief EmblemRelief(CellRect c);

// The floor of a medallion: a bowl of `mat` inside radius `rad` (pixels from the origin),
// `depth` design units deep, rising by `rise` toward its rim.
void SinkFloor(Relief* r, float rad, int mat, float depth, float rise);

}  // namespace art::caption
