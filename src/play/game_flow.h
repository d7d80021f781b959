// One game: from the chosen start point, stage after stage, until the player gives up,
// refuses to continue, aborts, or clears the last stage. Between the stages come the stage
// result; after them the all-clear message, the final result, the ranking entry, the replay
// save and the continue offer, as the end code of the last stage demands. A playback runs
// the same game and stops after the stage results.
#pragma once

// The play-time figures of one game: the wall-clock milliseconds spent in the stage loops
// (starting at 1000 so the average below never divides by zero), the frames-per-second
// average the final result works out, and when the current stage loop began.
extern int playMilliseconds;
extern int averageFps;
extern int stageStartTime;

// The play state of a fresh game, at the game's start and at every continue: score 0, three
// ships, the record restarting at position 33, the random walk from its start.
void ResetGame();

// Runs one game from stageIndex and stageArea (stageId already looked up). Returns when the
// game is over.
void RunGame();

// 60 frames of "All Stage Clear".
void ShowAllClear();

// The screens a game passes through, by role. The game uses its own screens; tests put
// recorders in their place to follow the flow over end codes without playing every screen
// (and they set runStage to scripted stages). setUpStage loads the common graphics and sets
// the stage up.
struct GameScreens {
  void (*setUpStage)();
  void (*runStage)();
  void (*stageResult)();
  void (*allClear)();
  void (*totalResult)();
  void (*enterRanking)();
  void (*replaySave)();
  int (*offerContinue)();  // 1 continue, 2 stop
};
extern GameScreens gameScreens;
// The game's own screens.
extern const GameScreens kGameScreens;
