// Stage 17, area 3: over the flagship. The controller 2821 lies on the flagship's armour,
// 500 px below the ship's plane, and walks map 1 itself like area 1: the deck guns and
// battleships stand on the hull and scroll with it, the fliers come in on the ship's plane.
// Its scenery (2822): the hull with its vents and masts. The map ends in a quiet stretch;
// once the field is clear the boss's area (2825) begins.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra2/armada_script.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/extra2_scenery_sheets.h"

using namespace armada;

namespace {

constexpr int kMap = 1;
constexpr int kClearAfter = 240;
constexpr int kLingerMax = 1500;

enum Area3Mode { kWalking = 0, kLingering = 1, kHandedOver = 2, kIdle = 3 };
enum { kSpawnedArea4 = 0, kSpawnedHull = 1 };

void SetUpArea3(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 3);
  LoadAreaSheet(kFlagshipHullSheet);
  FreeShipControls();
  mapWide = kFieldWide;
  StartLayerWalk(c, playZ + kHullDepth, kScroll, kMap);
  EnsureFarHolder(slot, kExtra2Scenery, kSceneryFarPart);
  SpawnOnce(slot, kSpawnedHull, kExtra2Scenery, kSceneryHullPart);
}

void StepArea3(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case kWalking:
      if (WalkArmadaMap(slot)) SetMode(c, kLingering);
      break;
    case kLingering:
      c.y += c.yv;
      c.wt += 1;
      if ((c.wt > kClearAfter && PlacedStillAbout(slot) == 0) || c.wt > kLingerMax) {
        if (SpawnOnce(slot, kSpawnedArea4, kExtra2Area4, 8) >= 0) {
          c.ff3 = 1;  // the flagship falls behind
          SetMode(c, kHandedOver);
        }
      }
      break;
    case kHandedOver:
      c.y += c.yv;
      if (CountSceneryIn(kSeqHullPlates, kSeqAntennaMast) == 0) {
        ReleaseAreaSheet(kFlagshipHullSheet);
        SetMode(c, kIdle);
      }
      break;
    default:
      // Idle: its yv still carries the ground guns it placed.
      break;
  }
}

const EnemyTypeEntry kArea3Types[] = {
    {kExtra2Area3, {SetUpArea3, StepArea3, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra2Area3Family = {"stage 17 area 3", kArea3Types,
                                               int(std::size(kArea3Types))};
