// Stage 1's scenery: every sheet the area controllers of the citadel load for their deep
// layers, painted where the game cuts them (stages/stage1_scenery_sheets.h). The step's name
// sorts before the stand-ins, which then leave these files alone; a map picture whose map is
// not there yet is left to them.
#include "art/stage1_scenery_art.h"

namespace art::s1 {

namespace {

bool GenerateStage1Scenery(const GenContext& ctx) {
  const bool abyss = PaintAbyssSheets(ctx);
  const bool halls = PaintHallSheets(ctx);
  const bool organs = PaintOrganSheets(ctx);
  return abyss && halls && organs;
}

}  // namespace

}  // namespace art::s1

K2_GENERATOR("art_stage1_scenery", art::s1::GenerateStage1Scenery);
