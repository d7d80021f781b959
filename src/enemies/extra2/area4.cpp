// Stage 17, area 4: the flagship Juctabedldge. The controller 2825 puts the plain's stretch
// away for the storm of fire below the boss (2826: the storm far down, clouds lit by embers
// drifting between), fades the stage tune, shows the warning, then at 480 calls the boss
// with its tune and the warning bands, and its name at 540. The boss ends the stage with
// stagePhase 255; its sheets are put away once nothing shows them.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra2/armada_script.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/area5_common.h"
#include "enemies/stage1/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/extra2_boss_sheets.h"
#include "stages/extra2_scenery_sheets.h"

using namespace armada;

namespace {

// The entrance, in frames of the controller's wt.
constexpr int kWarningAt = 60;
constexpr int kBossAt = 480;
constexpr int kNameAt = 540;
constexpr int kBossTune = 11;
constexpr int kBossPart = 4;

enum Area4Mode { kEntrance = 0, kFighting = 1, kBossDone = 2, kIdle = 3 };
enum { kSpawnedBoss = 0, kSpawnedStorm = 1, kSpawnedEmbers = 2 };

void SetUpArea4(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 4);
  LoadAreaSheet(kJuctabedldgeSheet);
  LoadAreaSheet(kJuctabedldgeNameSheet);
  LoadAreaSheet(kStormSheet);
  FreeShipControls();
  mapWide = kFieldWide;
  c.xv = c.yv = 0;  // the boss's wreck drifts with the controller: it holds still
  EndFarHolder();
  SpawnOnce(slot, kSpawnedStorm, kExtra2Scenery4, kStormPart);
  SpawnOnce(slot, kSpawnedEmbers, kExtra2Scenery4, kEmberPart);
}

void StepArea4(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case kEntrance:
      // The stage tune dies away until the boss brings its own (fading on past that
      // moment would fade the boss's tune instead).
      if (c.wt < kBossAt) FadeMusic(6);
      if (c.wt == kWarningAt) StageCaption(0, 0);
      if (c.wt == kBossAt) {
        PlayMusic(kBossTune);
        StageCaption(1, 0);
      }
      if (c.wt >= kBossAt) SpawnBoss(slot, kSpawnedBoss, kJuctabedldge, kBossPart);
      if (c.wt == kNameAt) {
        StageCaption(2, 0);
        SetMode(c, kFighting);
      }
      break;
    case kFighting:
      SpawnBoss(slot, kSpawnedBoss, kJuctabedldge, kBossPart);
      if (stagePhase == 255) {
        c.ff3 = 1;  // the storm clears
        SetMode(c, kBossDone);
      }
      break;
    case kBossDone: {
      // The stage ends 60 frames after the boss's end; each sheet goes once nothing
      // shows it.
      int left = !ReleaseSheetWhenUnused(kJuctabedldgeNameSheet);
      left += !ReleaseSheetWhenUnused(kJuctabedldgeSheet);
      if (CountSceneryIn(kSeqStormFar, kSeqEmberCloud) == 0 && SheetLoaded(kStormSheet))
        ReleaseAreaSheet(kStormSheet);
      left += SheetLoaded(kStormSheet);
      if (left == 0) SetMode(c, kIdle);
      break;
    }
    default:  // idle
      break;
  }
}

const EnemyTypeEntry kArea4Types[] = {
    {kExtra2Area4, {SetUpArea4, StepArea4, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra2Area4Family = {"stage 17 area 4", kArea4Types,
                                               int(std::size(kArea4Types))};
