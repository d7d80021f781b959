#include "stages/stage_setup.h"

#include "enemies/test_range.h"

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "play/hud.h"
#include "play/stage_banner.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"
#include "stages/tile_maps.h"

int scriptFlags[3];

namespace {

constexpr int kAreasPerStage = 7;

// What a numbered stage is: where a continue restarts it, the controller of each area it can
// be entered at (areas 1..7), and its tune. Maps and sheets are in stages/stage_data.h.
struct StagePlan {
  int stageId;
  int checkpointIndex;
  int controllers[kAreasPerStage];
  int tune;
};

constexpr StagePlan kStagePlans[] = {
    {0, 0, {2000, 2035, 2030, 2021, 2023, 0, 0}, 0},
    {1, 1, {2050, 2057, 2059, 2060, 2065, 2080, 2085}, 1},
    {16, 2, {2800, 2801, 2809, 2802, 0, 0, 0}, 8},
    {17, 3, {2820, 2823, 2821, 2825, 0, 0, 0}, 9},
};

// Any other stage number is a bare field with the title tune: handy for trying things out.
constexpr int kTitleTune = 12;

const StagePlan* PlanOf(int id) {
  for (const StagePlan& p : kStagePlans)
    if (p.stageId == id) return &p;
  return nullptr;
}

void ClearStageSwitches() {
  shotsDisabled = 0;
  inputDisabled = 0;
  for (int& flag : scriptFlags) flag = 0;
  weaponMode = 2;
  shotCooldown = 0;
  gameOverTimer = 0;
  invincibleTimer = 0;
  smokeTimer = 0;
  stagePhase = 0;
  stageClearTimer = 0;
  enemyPool.nextSerial = 10;
  shakeX = shakeY = 0;
  shakeVX = shakeVY = 0;
  shakeTimer = 0;
  cmx = 0;
  vramMaxUsed = 0;  // the HUD's "MAX" counts per stage
}

// Keeps to the ship's depth; the renderer draws the player's shots where it falls in the
// depth order, so they appear just in front of the ship.
void PlaceStageAnchor() {
  int slot = FindFreeSlot(enemyPool, 0);
  if (slot < 0) return;
  GameObject& a = enemyPool.slot[slot];
  a.state = 1;
  a.type = kStageAnchorType;
  a.z = playZ;
  a.hitClass = 1;
  a.x = 0;
  a.y = -0x100000;
  a.sequence = 0;
  a.drawKind = 5;
}

void LoadStageMaps(int id) {
  for (const StageMapFile& m : kStageMapFiles)
    if (m.stageId == id) LoadTileMap(m.columns, m.map, m.path, m.rows, m.withMarkers);
}

void LoadStageSheets(int id) {
  for (const StageSheet& s : kStageSheets) {
    if (s.stageId == id) LoadLaidOutSheet(s.layout);
  }
}

}  // namespace

int FirstControllerType(int id, int area) {
  const StagePlan* plan = PlanOf(id);
  // The area comes from the stage select or a continue; an area the stage does not have
  // gets the do-nothing type rather than a controller read from past the table.
  if (!plan || area < 1 || area > kAreasPerStage) return 0;
  return plan->controllers[area - 1];
}

void SetUpStage() {
  ClearAllPools();

  PlaceShipAndOptions();
  mapWide = 192;

  ClearStageSwitches();

  PlaceStageAnchor();

  // The region objects may occupy is a stage value: whatever a boss did to it last stage
  // is undone here, for a scripted stage and for the test range alike.
  boundLeft = -992;
  boundRight = 992;
  boundTop = 0;
  boundBottom = 480;

  const StagePlan* plan = PlanOf(stageId);
  if (plan) {
    checkpointIndex = plan->checkpointIndex;
    LoadStageMaps(stageId);
    int slot = FindFreeSlot(enemyPool, 0);
    if (slot >= 0) {
      enemyPool.slot[slot].state = 1;
      enemyPool.slot[slot].type = FirstControllerType(stageId, stageArea);
    }
    LoadStageSheets(stageId);
  } else {
    // A stage without a script is the test range: targets and a gunner to try the ship on.
    PlaceTestRange();
  }

  ShowStageBanner();

  PlayMusic(plan ? plan->tune : kTitleTune);
}
