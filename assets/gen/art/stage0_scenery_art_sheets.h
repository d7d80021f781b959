// The sheets of stage 0's scenery, painted cell by cell with the surface painter.
#pragma once

#include <functional>

#include "art/stage0_scenery_art.h"
#include "generator.h"

namespace art::s0 {

// Builds the surface of every frame of the sequence and shades it into its cell. Sprites
// start as colour key; wrapping cells repeat seamlessly along that axis.
using CellBuilder = std::function<void(Surface*, int frame)>;
void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite,
          bool wrapX, bool wrapY, const CellBuilder& build);

bool PaintLiftSheets(const GenContext& ctx);     // tex3d_00_00, _01, _02
bool PaintHiveSheets(const GenContext& ctx);     // tex3d_00_03, _05, _06
bool PaintCoreSheets(const GenContext& ctx);     // tex3d_00_04, _07, hai_00_02, _03

}  // namespace art::s0
