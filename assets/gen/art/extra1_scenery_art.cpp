// Stage 16's scenery: every sheet the area controllers of the hive under the ice load for
// their layers, painted where the game cuts them (stages/extra1_scenery_sheets.h). The step's
// name sorts before the stand-ins, which then leave these files alone. tex3d_x1_04 is stage
// 1's citadel seen from far above and is painted with stage 1's scenery.
#include "art/extra1_scenery_art.h"

namespace art::xs {

namespace {

bool GenerateExtra1Scenery(const GenContext& ctx) {
  const bool foundry = PaintFoundrySheets(ctx);
  const bool hive = PaintHiveSheets(ctx);
  return foundry && hive;
}

}  // namespace

}  // namespace art::xs

K2_GENERATOR("art_extra1_scenery", art::xs::GenerateExtra1Scenery);
