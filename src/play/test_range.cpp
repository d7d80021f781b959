#include "play/test_range.h"

#include "enemies/test_range.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/kit.h"
#include "play/game_flow.h"
#include "play/hud.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/catalogue_sheet.h"
#include "stages/graphics_registry.h"
#include "stages/stage0_scenery_sheets.h"
#include "stages/stage_setup.h"

namespace {

bool RangeControllerPlaced() {
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == kTestRangeController)
      return true;
  return false;
}

// The pictures of the catalogue round: its own sheet, and the sheets of stage 0's lift and
// shaft whose pieces the props set going.
const SheetLayout* const kRangeSheets[] = {&kCatalogueSheet, &kLiftSheet, &kShaftSheet};

void LoadRangeSheets() {
  for (const SheetLayout* s : kRangeSheets) {
    // A visit that came straight after another finds them still there: a slot loaded twice
    // is an error, so each is let go first.
    ReleaseSheet(s->slot);
    LoadLaidOutSheet(*s);
  }
}

}  // namespace

void ResetTestRangeGame() {
  ResetGame();
  stageIndex = kTestRangeStageIndex;
  stageId = stageSequence[stageIndex];
  stageArea = 1;
  frameCount = 60;
  gameState = kRunning;
}

void SetUpTestRange() {
  LoadCommonGraphics();
  SetUpStage();
  // Stage set-up places the range's controller for a stage without a script; one more would
  // send every target twice.
  if (!RangeControllerPlaced()) PlaceTestRange();
  LoadRangeSheets();
}

int RunTestRange() {
  ResetTestRangeGame();
  SetUpTestRange();
  RunStage();
  StopSoundHandle(musicHandle);
  DeleteSoundHandle(musicHandle);
  musicHandle = -1;
  for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
  return gameState;
}
