// A short live game to record and play back, shared by the replay round-trip tests. It is
// played on stage 0 with the stage's own script taken out and the test range's targets and
// gunner brought in, so it stays short and its course stays the same while the stage grows;
// the ship has one life, so one hit ends the game. The autopilot flies for 900
// frames (shooting a few targets down), then the ship goes up into the gunner's fire,
// firing and sweeping from side to side. Only the input decides how the game goes, and the
// state after every step is kept for comparing runs.
#pragma once

#include <cstdint>
#include <vector>

#include "enemies/test_range.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/autopilot.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "play/state_hash.h"
#include "stages/stage_setup.h"

inline std::vector<uint64_t> scenarioHashes;

// Stands in for RunStage in the game's screen table.
inline void RunScenarioStage() {
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (enemyPool.slot[i].type != kStageAnchorType) enemyPool.slot[i].state = 0;
  PlaceTestRange();
  friendPool.slot[0].hp = shipsLeft = 1;
  gameState = kRunning;
  StageControl control{};
  for (int i = 0; i < 30000 && gameState == kRunning; ++i) {
    StageIteration(control);
    scenarioHashes.push_back(HashGameState());
  }
}

// The live input of the recorded game.
inline int ScenarioInput() {
  const int f = inputPosition - 33;
  if (f < 900) return AutopilotWord();
  return 0x8 | 0x10 | ((f / 90) % 2 ? 0x4 : 0x2);
}
