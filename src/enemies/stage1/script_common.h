// What the stage-1 script objects of the first areas share besides the stage-0 helpers
// (enemies/stage0/script_common.h): sheets put away exactly once, a boss watched through
// the slot it was born in, and a smooth glide for the big moving pieces.
#pragma once

#include "enemies/blocks.h"
#include "stages/sheet_layout.h"

// Releases the sheet unless bit `bit` of the controller's `counterB` says it already did.
void ReleaseSheetOnce(GameObject& c, int bit, const SheetLayout& sheet);

// The boss of a controller: spawned once (SpawnOnce bit `bit`) as part `part`; the boss keeps
// the controller's slot in `spawner` and the controller keeps the boss's slot in `auxE`.
// Returns the boss's slot on the frame it came, else -1.
int SpawnBoss(int slot, int bit, int type, int part);
// The controller's boss while it is still in the pool (its slot still holds the boss of this
// controller), else nullptr: gone for good, or never spawned.
const GameObject* WatchedBoss(int slot, int type);

// Moves `pos` toward `target` with a speed that eases in and brakes before the target:
// at most `maxSpeed` per frame, changed by at most `accel` per frame.
void Glide(int& pos, int& vel, int target, int maxSpeed, int accel);

// One frame of a piece of scenery (StepScenery) that fades away, rather than scrolling on
// to the end of its chain, once its owner no longer wants it: an area's sheets can then be
// put away soon after the area is over. Returns 1 when the piece freed itself.
int StepAreaScenery(int slot);
