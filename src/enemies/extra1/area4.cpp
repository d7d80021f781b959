// Stage 16, area 4: boss 1070 over the far wall of the deep. The controller 2802 loads the
// far wall (the same picture stage 1 shows far below its citadel), the boss and its name,
// lays the far wall under the field (2810) and runs the boss entrance: the stage tune dies
// away, the warning at 240, the boss comes down at 480, the warning stripes at 660, and the
// boss tune with its name at 720 as the boss turns to fight. The boss ends the stage itself.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra1/ids.h"
#include "enemies/extra1/scenery.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/area5_common.h"
#include "enemies/stage1/script_common.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/extra1_boss_sheets.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

// The entrance, in frames of the controller's wt.
constexpr int kFadeUntil = 600;
constexpr int kWarningAt = 240;
constexpr int kBossAt = 480;
constexpr int kStripesAt = 660;
constexpr int kNameAt = 720;
constexpr int kBossTune = 11;

enum { kSpawnedBoss = 0, kReleasedName = 1 };

void SetUpArea4(int slot) {
  SetUpAreaController(slot, 4);
  LoadAreaSheet(kCitadelFarSheet);
  LoadAreaSheet(kJuctaSheet);
  LoadAreaSheet(kJuctaNameSheet);
  FreeShipControls();
  mapWide = 320;
  PlaceFarWall(slot);
}

void StepArea4(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  if (c.mode != 0) {
    SpawnBoss(slot, kSpawnedBoss, kJucta, 0);  // a pool that was full only delays it
    // The name goes once its caption is over; the rest stays to the stage's end.
    if (!(c.counterB & (1 << kReleasedName)) && ReleaseSheetWhenUnused(kJuctaNameSheet))
      c.counterB |= 1 << kReleasedName;
    return;
  }
  // The stage tune dies away before the boss's own begins.
  if (c.wt < kFadeUntil) FadeMusic(6);
  if (c.wt == kWarningAt) StageCaption(0, 0);
  if (c.wt >= kBossAt) SpawnBoss(slot, kSpawnedBoss, kJucta, 0);
  if (c.wt == kStripesAt) StageCaption(1, 0);
  if (c.wt == kNameAt) {
    PlayMusic(kBossTune);
    StageCaption(2, 0);
    SetMode(c, 1);
  }
}

const EnemyTypeEntry kArea4Types[] = {
    {kExtra1Area4, {SetUpArea4, StepArea4, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra1Area4Family = {"stage 16 area 4", kArea4Types,
                                               int(std::size(kArea4Types))};
