// Stage 16, area 3: the forge at the bottom of the hive. The controller 2809 loads the comb
// sheet again (for the resin columns) with the forge's, lays the forge floor far below where
// 2808 walks the ground enemies' map 4, hangs the chains, and walks map 3 itself on the
// ship's plane. When both walks are over and their enemies gone it calls the boss's area
// (2802) and puts its sheets away once the forge has faded.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra1/ids.h"
#include "enemies/extra1/scenery.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/extra1_scenery_sheets.h"

namespace {

constexpr int kFlierMap = 3;
constexpr int kGroundMap = 4;
constexpr int kWalk = 512;
constexpr int kLingerMax = 1500;

enum ForgeMode { kWalking = 0, kLastWave = 1, kFading = 2, kIdle = 3 };
enum { kSpawnedArea4 = 0 };

void SetUpArea3(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 3);
  LoadAreaSheet(kHiveCombSheet);
  LoadAreaSheet(kForgeSheet);
  FreeShipControls();
  mapWide = 320;
  c.paramA = kFlierMap;
  c.paramB = 0;
  c.spin = 0;
  c.yv = kWalk;
  PlaceForge(slot, kGroundMap);
}

void StepArea3(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case kWalking: {
      int finished = 0;
      WalkSpawnList(slot, 1.0, &finished);
      if (finished) SetMode(c, kLastWave);
      break;
    }
    case kLastWave:
      c.wt += 1;
      if ((c.wt > 120 && FloorWalker(slot) < 0 && AreaEnemiesAbout(slot) == 0) ||
          c.wt > kLingerMax) {
        // The forge fades while the far wall of the boss's area comes up under it.
        if (SpawnOnce(slot, kSpawnedArea4, kExtra1Area4, 5) >= 0) {
          c.ff3 = 1;
          SetMode(c, kFading);
        }
      }
      break;
    case kFading:
      if (CountSceneryIn(kSeqHiveComb, kSeqResinColumn) == 0 &&
          CountSceneryIn(kSeqForgeFloor, kSeqForgePiston) == 0) {
        ReleaseAreaSheet(kHiveCombSheet);
        ReleaseAreaSheet(kForgeSheet);
        SetMode(c, kIdle);
      }
      break;
    default:
      break;
  }
}

const EnemyTypeEntry kArea3Types[] = {
    {kExtra1Area3, {SetUpArea3, StepArea3, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra1Area3Family = {"stage 16 area 3", kArea3Types,
                                               int(std::size(kArea3Types))};
