// The two small screens around a game: the stage select before every new game, over the
// stages and areas already reached, and the continue offer after a game over.
#pragma once

// Sets stageIndex and stageArea (the caller looks up stageId). Rows 0 to 3 are the first
// four stages of the stage order; an area can be chosen once areaReached says so. Taken
// after 1801 frames as it stands. In debug mode the key T picks the test range instead
// (stageIndex becomes kTestRangeStageIndex of play/test_range.h).
void SelectStage();

// "Continue?" with Yes and No: 1 continue, 2 stop (also after 841 frames untouched).
int ShowContinue();

// 1 when area (1..15) of stage row (0..3) may be chosen; 0 for anything outside them.
int AreaSelectable(int row, int area);
