// Stage 16, area 2: the hive. The controller 2801 opens the hive's comb (its walls, resin
// columns and larva cells, and the comb floor far below where 2808 walks the ground
// enemies' map 2) and walks map 1 itself on the ship's plane for the fliers. When both
// walks are over and their enemies gone, the hive fades; its comb sheet is the forge's too,
// so it is put away before the forge's controller (2809) loads it again.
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

constexpr int kFlierMap = 1;
constexpr int kGroundMap = 2;
// Half a pixel of map a frame: sixteen rows in about 2000 frames.
constexpr int kWalk = 512;
constexpr int kLingerMax = 1500;

enum HiveMode { kWalking = 0, kLastWave = 1, kFading = 2, kIdle = 3 };
enum { kSpawnedArea3 = 0 };

void SetUpArea2(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 2);
  LoadAreaSheet(kCombWallSheet);
  LoadAreaSheet(kHiveCombSheet);
  FreeShipControls();
  mapWide = 320;
  c.paramA = kFlierMap;
  c.paramB = 0;
  c.spin = 0;
  c.yv = kWalk;
  PlaceHive(slot, kGroundMap);
}

void StepArea2(int slot) {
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
        c.ff3 = 1;  // the hive fades
        SetMode(c, kFading);
      }
      break;
    case kFading:
      // The comb sheet changes hands only once nothing shows it any more.
      if (CountSceneryIn(kSeqHiveComb, kSeqLarvaPod) == 0) {
        ReleaseAreaSheet(kHiveCombSheet);
        ReleaseAreaSheet(kCombWallSheet);
        if (SpawnOnce(slot, kSpawnedArea3, kExtra1Area3, 5) >= 0) SetMode(c, kIdle);
      }
      break;
    default:
      break;
  }
}

const EnemyTypeEntry kArea2Types[] = {
    {kExtra1Area2, {SetUpArea2, StepArea2, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra1Area2Family = {"stage 16 area 2", kArea2Types,
                                               int(std::size(kArea2Types))};
