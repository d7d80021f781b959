// A stage flown by the autopilot, for the tools, the benchmarks and the tests: the start of
// a game at a stage and area exactly as the stage select and the game flow make it (so the
// recorded input is a replay that starts from the same place), then one game step at a time.
#pragma once

// The position of a stage id in the stage order, or -1.
int StageIndexOf(int stageId);

// Resets the game, loads the common graphics and sets the stage up at the area, with the
// autopilot flying. keepAlive makes a miss cost no life (tools only). Returns 0, or -1 for a
// stage the stage order does not have.
int StartFlight(int stageId, int area, int keepAlive);

// One frame: the game step and the stage's end counts. Returns gameState.
int FlyFrame();

// Stops the autopilot and the stage's tune and releases the sheets.
void EndFlight();
