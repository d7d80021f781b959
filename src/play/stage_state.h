// Where a game stands: the stage order and position, the end code of the stage loop, the
// input record of the game, and the stage-wide switches the enemy scripts flip.
#pragma once

// End codes of a stage loop.
enum GameStateCode { kRunning = 0, kStageCleared = 1, kAllCleared = 2, kGameOver = 3,
                     kAbort = 4, kContinueOffered = 5 };
extern int gameState;

extern const int stageSequence[12];  // stage ids by stageIndex; 99 ends a sequence
extern int stageArea;                // 1..15
extern int stageId;
extern int startStageIndex, startArea;
extern int checkpointIndex, checkpointArea;
extern int credits, creditsNext;
extern int frameCount;

// One input byte per frame of the game; the first 32 bytes are never played.
constexpr int kInputRecordSize = 216000;
extern signed char inputRecord[kInputRecordSize];
extern int inputPosition;
extern int replayMode;  // 0 live play, 1 playback

// Switches the stage script sets; stage set-up clears them.
extern int shotsDisabled;
extern int inputDisabled;
extern int weaponMode;
