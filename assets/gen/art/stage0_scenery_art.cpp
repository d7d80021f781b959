// Stage 0's scenery: every sheet the area controllers of the shaft load for their deep
// layers, painted where the game cuts them (stages/stage0_scenery_sheets.h). The step's
// name sorts before the stand-ins, which then leave these files alone.
#include "art/stage0_scenery_art_sheets.h"

namespace art::s0 {

void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite,
          bool wrapX, bool wrapY, const CellBuilder& build) {
  PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    Surface s = NewSurface(c.w, c.h, !sprite, wrapX, wrapY, static_cast<uint32_t>(sequence * 16 + 1));
    build(&s, frame);
    Render(s, look, sheet, c.x, c.y);
  });
}

namespace {

bool GenerateStage0Scenery(const GenContext& ctx) {
  const bool lift = PaintLiftSheets(ctx);
  const bool hive = PaintHiveSheets(ctx);
  const bool core = PaintCoreSheets(ctx);
  return lift && hive && core;
}

}  // namespace

}  // namespace art::s0

K2_GENERATOR("art_stage0_scenery", art::s0::GenerateStage0Scenery);
