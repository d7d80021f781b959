// Stage set-up: everything a stage needs before its first frame — empty pools, the ship and
// its options, cleared stage switches, the stage anchor, the stage's own maps and sheets,
// the first area controller, the banner and the music. Called by the game flow before each
// stage, after the common graphics are loaded.
#pragma once

// Three more switches the enemy scripts may flip during a stage; set-up clears them with the
// ship's controls (shotsDisabled, inputDisabled in play/stage_state.h).
extern int scriptFlags[3];

// The enemy type of the stage anchor: it keeps to the ship's depth and marks where the
// player's shots are drawn in the depth order.
constexpr int kStageAnchorType = 9900;

// Reads stageId, stageArea and shipsLeft.
void SetUpStage();

// The area controller a stage starts with when entered at an area: 0 (a type that does
// nothing) for a stage or area without one.
int FirstControllerType(int stageId, int stageArea);
