// Stage 17's scenery: the two sheets stage set-up loads for the whole stage and every sheet
// the area controllers of the ash armada load, painted where the game cuts them
// (stages/extra2_scenery_sheets.h). The step's name sorts before the stand-ins, which then
// leave these files alone.
#include "art/extra2_scenery_art.h"

namespace art::xs {

namespace {

bool GenerateExtra2Scenery(const GenContext& ctx) {
  const bool plain = PaintPlainSheets(ctx);
  const bool fleet = PaintFleetSheets(ctx);
  return plain && fleet;
}

}  // namespace

}  // namespace art::xs

K2_GENERATOR("art_extra2_scenery", art::xs::GenerateExtra2Scenery);
