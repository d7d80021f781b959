#include "play/test_range.h"

#include "enemies/test_range.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "platform/kit.h"
#include "play/hud.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_setup.h"

void ResetTestRangeGame() {
  shieldSlot = -1;
  barrierSlot = -1;
  score = meatTotal = extendPoints = 0;
  invincibleTimer = gameOverTimer = smokeTimer = 0;
  rankingColumn = spareValue = reservedPlayValue = 0;
  bonusLevel = powerLevel = shotCooldown = 0;
  shieldActive = stagePhase = stageClearTimer = missTotal = 0;
  randomCursor = 0;
  playerSlot = 0;
  for (auto& row : stageStats)
    for (int& v : row) v = 0;
  shipsLeft = 3;
  extendEvery = 1000000;
  invincibleTime = 180;
  creditsNext = 99;
  inputPosition = 32;

  stageIndex = kTestRangeStageIndex;
  stageId = stageSequence[stageIndex];
  stageArea = 1;
  frameCount = 60;
  gameState = kRunning;
}

void SetUpTestRange() {
  LoadCommonGraphics();
  SetUpStage();
  vramMaxUsed = 0;
  PlaceTestRange();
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
