// Stage 17, area 1: low over the battlefield. The controller 2820 lies on the ground layer,
// 700 px below the ship's plane, and walks map 0 itself: the ground guns it places stand on
// the battlefield and scroll with it, the fliers come in on the ship's plane. Its scenery
// (2822): the burnt plain far below for the whole stage, and the battlefield under the walk.
// Once the map is used up and the field is clear, the fleet's carriers (2823) take over.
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

constexpr int kMap = 0;
// After its last record the area waits for the field to clear, but not for ever.
constexpr int kClearAfter = 240;
constexpr int kLingerMax = 1500;

enum Area1Mode { kWalking = 0, kLingering = 1, kHandedOver = 2, kIdle = 3 };
enum { kSpawnedArea2 = 0, kSpawnedBattlefield = 1 };

void SetUpArea1(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 1);
  LoadAreaSheet(kBattlefieldSheet);
  FreeShipControls();
  mapWide = kFieldWide;
  StartLayerWalk(c, playZ + kBattlefieldDepth, kScroll, kMap);
  EnsureFarHolder(slot, kExtra2Scenery, kSceneryFarPart);
  SpawnOnce(slot, kSpawnedBattlefield, kExtra2Scenery, kSceneryBattlefieldPart);
}

void StepArea1(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case kWalking:
      if (WalkArmadaMap(slot)) SetMode(c, kLingering);
      break;
    case kLingering:
      c.y += c.yv;
      c.wt += 1;
      if ((c.wt > kClearAfter && PlacedStillAbout(slot) == 0) || c.wt > kLingerMax) {
        if (SpawnOnce(slot, kSpawnedArea2, kExtra2Area2, 8) >= 0) {
          c.ff3 = 1;  // the battlefield fades below the fleet
          SetMode(c, kHandedOver);
        }
      }
      break;
    case kHandedOver:
      c.y += c.yv;
      if (CountSceneryIn(kSeqCraterField, kSeqWreckHull) == 0) {
        ReleaseAreaSheet(kBattlefieldSheet);
        SetMode(c, kIdle);
      }
      break;
    default:
      // Idle: its yv still carries the ground guns it placed.
      break;
  }
}

const EnemyTypeEntry kArea1Types[] = {
    {kExtra2Area1, {SetUpArea1, StepArea1, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra2Area1Family = {"stage 17 area 1", kArea1Types,
                                               int(std::size(kArea1Types))};
