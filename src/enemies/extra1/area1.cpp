// Stage 16, area 1: the ice shaft. The controller 2800 lights the shaft (the frozen foundry
// far below, the ice walls, girders and violet lamps: enemies/extra1/scenery.h) and walks
// map 0 itself on the ship's plane, where the fliers come. It walks slowly while any of the
// fliers 190, 192, 193 or 194 is about and sixteen times as fast from the first frame none
// is, so each wave comes as soon as the last one is cleared; the shaft drops past with it.
// After its last wave it hands over to the hive (2801) and puts its sheets away once the
// shaft has faded.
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

constexpr int kShaftMap = 0;
constexpr int kSlowWalk = 128;
constexpr int kFastWalk = 2048;
// After its last record the shaft waits for the last wave, but not for ever.
constexpr int kLingerMax = 1500;

enum ShaftMode { kWalking = 0, kLastWave = 1, kFading = 2, kIdle = 3 };
enum { kSpawnedArea2 = 0 };

int FlierAbout() {
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    if (o.state == 2 && (o.type == kBeamGunship || o.type == kSpinner ||
                         o.type == kMachineGunner || o.type == kEscortLeader))
      return 1;
  }
  return 0;
}

void SetUpArea1(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 1);
  LoadAreaSheet(kFrozenGroundSheet);
  LoadAreaSheet(kIceShaftSheet);
  LoadAreaSheet(kShaftHangingSheet);
  FreeShipControls();
  mapWide = 320;
  c.paramA = kShaftMap;
  c.paramB = 0;
  c.spin = 0;
  c.yv = kFastWalk;
  c.paramC = kShaftFast;  // the shaft's pace, which its scenery follows
  PlaceIceShaft(slot);
}

void StepArea1(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case kWalking: {
      c.yv = FlierAbout() ? kSlowWalk : kFastWalk;
      c.paramC = c.yv == kFastWalk ? kShaftFast : kShaftSlow;
      int finished = 0;
      WalkSpawnList(slot, 1.0, &finished);
      if (finished) SetMode(c, kLastWave);
      break;
    }
    case kLastWave:
      c.wt += 1;
      c.paramC = FlierAbout() ? kShaftSlow : kShaftFast;
      if ((c.wt > 120 && AreaEnemiesAbout(slot) == 0) || c.wt > kLingerMax) {
        if (SpawnOnce(slot, kSpawnedArea2, kExtra1Area2, 5) >= 0) {
          c.ff3 = 1;  // the shaft ends here
          SetMode(c, kFading);
        }
      }
      break;
    case kFading:
      if (CountSceneryIn(kSeqFrozenGround, kSeqIceShard) == 0) {
        ReleaseAreaSheet(kFrozenGroundSheet);
        ReleaseAreaSheet(kIceShaftSheet);
        ReleaseAreaSheet(kShaftHangingSheet);
        SetMode(c, kIdle);
      }
      break;
    default:
      break;
  }
}

const EnemyTypeEntry kArea1Types[] = {
    {kExtra1Area1, {SetUpArea1, StepArea1, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra1Area1Family = {"stage 16 area 1", kArea1Types,
                                               int(std::size(kArea1Types))};
