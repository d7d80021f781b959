/*
 * Flies a stage frame by frame without the game flow's screens: StartFlight makes the same start
 * state RunGame makes and switches the autopilot on, FlyFrame advances one game step, and
 * EndFlight switches the autopilot off, stops the tune and releases the sheets.
 */
#include "play/flight.h"

#include "objects/play_state.h"
#include "objects/ship.h"
#include "platform/kit.h"
#include "play/autopilot.h"
#include "play/game_flow.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_setup.h"

// Looks at no more than 12 entries; a 99 ends a shorter stage order early.
int StageIndexOf(int id) {
  for (int i = 0; i < 12 && stageSequence[i] != 99; ++i)
    if (stageSequence[i] == id) return i;
  return -1;
}

int StartFlight(int id, int area, int keepAlive) {
  const int index = StageIndexOf(id);
  if (index < 0) return -1;
  stageIndex = index;
  stageId = id;
  stageArea = area;
  replayMode = 0;
  // What RunGame does before its first stage.
  frameCount = 60;
  startStageIndex = stageIndex;
  startArea = stageArea;
  gameState = kRunning;
  ResetGame();
  keepShipAlive = keepAlive;
  EnableAutopilot(1);
  LoadCommonGraphics();
  SetUpStage();
  return 0;
}

int FlyFrame() {
  frameCount += 1;
  StepGame();
  CountStageEnd();
  return gameState;
}

void EndFlight() {
  EnableAutopilot(0);
  keepShipAlive = 0;
  StopSoundHandle(musicHandle);
  DeleteSoundHandle(musicHandle);
  musicHandle = -1;
  for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
}
