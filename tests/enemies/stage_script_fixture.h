// The stage scripts against the generated program folder: a headless kit, every sheet and
// stage effect put away, the music list fresh, the stage's maps loaded and none of its areas
// reached yet. The script tests of each stage build on it.
#pragma once

#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "persist/config.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"
#include "stages/stage_setup.h"
#include "stages/tile_maps.h"

template <int Stage>
class StageScriptFixture : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    kit::SetProgramFolder(K2_PROGRAM_DIR);
    kit::ResetMixer();
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    for (int e = 64; e < kEffectSlots; ++e) effectHandles[e] = -1;
    musicHandle = -1;
    musicVolume = 255;
    InitMusicList();
    stageId = Stage;
    checkpointArea = 0;
    keepShipAlive = 0;
    for (int a = 0; a < 16; ++a) areaReached[Stage][a] = 0;
    for (const StageMapFile& m : kStageMapFiles)
      if (m.stageId == Stage) LoadTileMap(m.columns, m.map, m.path, m.rows, m.withMarkers);
  }
  void TearDown() override {
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    keepShipAlive = 0;
    kit::SetProgramFolder("");
    ConfigureKit(DriverOptions{});
  }

  // The first area controller as stage set-up places it.
  int PlaceController(int area) {
    const int slot = FindFreeSlot(enemyPool, 0);
    enemyPool.slot[slot].state = 1;
    enemyPool.slot[slot].type = FirstControllerType(Stage, area);
    return slot;
  }
};
