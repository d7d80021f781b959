// The screens after the stages: the stage result, which pays the clear bonus, hands out the
// extra ships it earns and moves the game on to the next stage, and the final result of a
// finished game with the table of per-stage statistics (which the ranking screens show too).
#pragma once

#include "objects/play_state.h"

// Pays the stage's clear bonus and moves to the next stage; sets gameState to all clear
// when the stage order ends there. Up to 1800 frames (60 in playback), buttons 1 to 4 close
// it from the tenth frame on.
void ShowStageResult();

// The whole game's statistics over the wall picture, up to 3600 frames; then the game is
// counted into the configuration's statistics and the configuration is saved.
void ShowTotalResult();

// The table of the stage rows of the first stage order, one line per stage and a total.
void DrawStageTable(const int stats[][kStageStatColumns]);

// The parts of the stage result that change the game, in their order, for the screen and
// for tests.
// shields x 10000 + meat x 100, from the ship's shields and the stage's meat count.
int StageClearBonus();
// The nine lines of the stage result: the bonus, then the stage's score breakdown.
constexpr int kStageResultLines = 9;
constexpr int kStageResultLineSize = 64;
void StageResultLines(char lines[kStageResultLines][kStageResultLineSize]);
// The bonus into the score and the stage row, unless the ship is still invulnerable.
void PayClearBonus(int bonus);
// One ship (and one shield) for every full extendEvery points beyond it.
void GrantExtraShips();
// stageIndex to the next stage at its first area; all clear at the end of the order.
void AdvanceStage();
