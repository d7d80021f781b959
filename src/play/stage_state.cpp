/*
 * Storage and start values of the stage state; inputPosition starts at 32, past the record's
 * unplayed first bytes.
 */
#include "play/stage_state.h"

int gameState;

const int stageSequence[12] = {0, 1, 16, 17, 99, 4, 99, 0, 1, 2, 3, 99};
int stageArea = 1;
int stageId;
int startStageIndex, startArea;
int checkpointIndex, checkpointArea;
int credits, creditsNext = 10;
int frameCount = 60;

signed char inputRecord[kInputRecordSize];
int inputPosition = 32;
int replayMode;

int shotsDisabled;
int inputDisabled;
int weaponMode = 2;
