// Stage 17, area 2: high above the fleet, a carrier passing far below with its searchlights
// sweeping the deck (2824, two holders). The controller 2823 lets out the carrier's three
// escorts (241), one after another so they fly their way-points as a chain, and goes on
// to the flagship (2821) once they are gone — shot down or flown off — or when their time
// is long past.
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

constexpr int kFliers = 3;
constexpr int kFirstFlierAt = 90;
constexpr int kFlierGap = 45;  // frames between two escorts: about 300 px apart on the path
// An escort enters for 120 frames and hunts for 1800: after that the area goes on anyway.
constexpr int kFlierLimit = 2400;
// A short breath between the last escort's end and the flagship.
constexpr int kAfterFliers = 120;

enum Area2Mode { kReleasing = 0, kWatching = 1, kHandedOver = 2 };
enum { kSpawnedFlier0 = 0, kSpawnedArea3 = kFliers, kSpawnedDeck, kSpawnedLights };

int FliersStillAbout() {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    n += (o.state == 2 || o.state == 3) && o.type == kWaypointFlier;
  }
  return n;
}

void SetUpArea2(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 2);
  LoadAreaSheet(kCarrierDeckSheet);
  FreeShipControls();
  mapWide = kFieldWide;
  c.xv = c.yv = 0;
  EnsureFarHolder(slot, kExtra2Scenery2, kCarrierFarPart);
  SpawnOnce(slot, kSpawnedDeck, kExtra2Scenery2, kCarrierDeckPart);
  SpawnOnce(slot, kSpawnedLights, kExtra2Scenery2, kCarrierLightsPart);
}

void StepArea2(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case kReleasing: {
      // An escort is born at x = part x 256 px - 256 px: left, middle, right.
      int released = 0;
      for (int k = 0; k < kFliers; ++k) {
        if (c.wt >= kFirstFlierAt + k * kFlierGap)
          SpawnOnce(slot, kSpawnedFlier0 + k, kWaypointFlier, k);
        released += (c.counterB >> (kSpawnedFlier0 + k)) & 1;
      }
      if (released == kFliers) {
        c.paramB = c.wt;  // when the last one came
        c.mode = kWatching;
      }
      break;
    }
    case kWatching:
      if (FliersStillAbout() == 0) {
        c.paramC += 1;  // frames since the last escort went
      } else {
        c.paramC = 0;
      }
      if ((c.paramC > kAfterFliers || c.wt - c.paramB > kFlierLimit) &&
          SpawnOnce(slot, kSpawnedArea3, kExtra2Area3, 8) >= 0) {
        c.ff3 = 1;  // the carrier goes on its way
        SetMode(c, kHandedOver);
      }
      break;
    default:
      if (CountSceneryIn(kSeqCarrierDeck, kSeqSearchlight) == 0) {
        ReleaseAreaSheet(kCarrierDeckSheet);
        FreeSlot(slot);
      }
      break;
  }
}

const EnemyTypeEntry kArea2Types[] = {
    {kExtra2Area2, {SetUpArea2, StepArea2, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra2Area2Family = {"stage 17 area 2", kArea2Types,
                                               int(std::size(kArea2Types))};
