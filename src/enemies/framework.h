// The machinery every object of the enemy pool shares: the per-frame update with its
// dispatch by type and its common epilogue (image, contact with the ship, the push of the
// shield and barrier), the ways an object is born (SpawnPart, SpawnEnemy, the scroll
// walkers), the two death sequences, the group rules, and the small building blocks the
// behaviours are written with. What each type does lives in its family file
// (enemies/behaviour_table.h tells how a family registers its types).
//
// Enemy states: 0 free; 1 placed, set-up pending; 2 active; 3 dying.
#pragma once

// One frame of the whole enemy pool, slot by slot upward: flash count-down, the type's step
// for its state, then the epilogue. A part in a higher slot than its parent therefore
// always sees the parent's position of this frame.
void UpdateEnemies();

// A part (or follow-on object) of `type` belonging to parentSlot, with part number `part`
// (0..31). Takes the first free slot after the parent, wrapping once to slot 8; never the
// last slot. -1 when there is none.
int SpawnPart(int type, int parentSlot, int part);

// A simple free-flying enemy at (x, y, z) moving at `speed` along `angle`: first free slot
// from 16 upward, state 1, the common defaults; its type's set-up does the rest. -1 when
// the pool is full.
int SpawnEnemy(int speed, int angle, int x, int y, int z, int type, int hp);

// One frame of the common dying sequence; a type calls it every frame while its state is 3.
//   duration: frames of explosions; with spin 1 the object is gone after duration + 1 calls
//   margin:   px below the field's bottom the falling wreck must pass (spin 0)
//   kind:     0 single blast, 1 blast that breaks up the whole group, 2 blast that leaves
//             the group alone, 3 the type ends the slot itself
//   spin:     1 the wreck spins and fades and ends by time; 0 it ends by falling away
//   noFall:   1 the wreck keeps its depth and drift (ground objects)
void EnemyDeath(int slot, int duration, int margin, int kind, int spin, int noFall);

// One frame of the long boss death; the boss calls it every frame while its state is 3 and
// finishes itself once `mode` is 5. drift 1 pulls the trembling body toward the middle of
// the field. A boss that wants its tune to fade calls FadeMusic itself.
void BossDeath(int slot, int duration, int drift);

// Ends an object without reward: it dies (state 3) with no points and no drops.
void RetireEnemy(int slot);

// Frees every slot of the object's group (same `serial`), the object included. An object
// with serial 0 belongs to no group: only its own slot is freed.
void FreeGroup(int slot);

// Frees the slot (state 0).
void FreeSlot(int slot);

// One frame of a walk along a map's spawn list, for the scroll walker and the controllers
// that walk a list inside their own behaviour: moves the walker by its `yv` (in `y` and in
// the travelled distance `spin`) and places the next record when it is due. The walker
// keeps the map slot in `paramA` and the next record in `paramB`; records land at
// x = trunc(record x * xScale) + walker x (xScale 1.0 on the play plane, `depthScale` on a
// deeper layer). Returns the slot placed this frame or -1; sets *finished to 1 once every
// record is used (finished may be null).
int WalkSpawnList(int walkerSlot, double xScale, int* finished);

// The building blocks the behaviours are written with (steering helpers, muzzles, firing,
// parts that follow their parent, leaving the field) are in enemies/blocks.h.
