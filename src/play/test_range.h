// The test range: a stage number without a stage (99, the end marker of the stage order),
// where the ship, the shots, the items, the shield, a miss and the game-over sequence can be
// tried against the targets the enemy test-range controller sends. It is not a game: no
// ranking, no replay, no continue. Reached from the stage select in debug mode, it gives
// control back when the stage ends.
#pragma once

// The position in the stage order whose stage id is 99.
constexpr int kTestRangeStageIndex = 4;
constexpr int kTestRangeStageId = 99;

// The play state of a fresh game (the game's own reset), at the test range's place in the
// stage order.
void ResetTestRangeGame();

// Common graphics, stage set-up and the range's controller: everything before the first
// frame, with no game step. Tests and benchmarks start from here.
void SetUpTestRange();

// One visit: reset, set up, RunStage until it ends, then the tune stopped and the sheets
// released. Returns the end code the stage left in gameState.
int RunTestRange();
