// A pilot for tests and tools, never for a player: when switched on it makes the frame's
// input word from the game state — it always fires, steers away from the enemy bullets and
// bodies that would reach the ship soon, and otherwise flies toward the nearest item to pick
// up or under the nearest enemy to shoot. It is deterministic (integers, no random draws), so
// a game flown by it is a replay like any other.
//
// Nothing in the game switches it on. Tests call EnableAutopilot; the programs in tools/
// switch it on from their own command-line flag.
#pragma once

// 1: the live input word comes from AutopilotWord (ReadFrameInput still records it);
// 0: back to the pad.
void EnableAutopilot(int on);
int AutopilotEnabled();

// The word the autopilot would give this frame.
int AutopilotWord();
