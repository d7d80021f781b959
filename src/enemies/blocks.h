// The building blocks every enemy behaviour is written with: reaching the slot and the ship,
// entry with invulnerability, moving, facing, points at a distance and angle, the muzzle and
// firing from it, parts that follow their parent and die with it, the hand-shakes through a
// part's mode, and leaving the field. A behaviour built from these reads like its description:
//
//   void StepGunship(int slot) {
//     GameObject& e = Enemy(slot);
//     FaceUpright(e);
//     switch (e.mode) {
//       case 0:  // entry
//         HoldInvulnerable(e);
//         ...
//
// Positions are pixels x 1024 (Px), angles 0..1023 (0 right, 256 down, 768 up).
#pragma once

#include "objects/math.h"
#include "objects/pools.h"
#include "shell/sound_effects.h"

constexpr int kPx = 1024;
constexpr int Px(int pixels) { return pixels * kPx; }

inline GameObject& Enemy(int slot) { return enemyPool.slot[slot]; }
// 1 for a slot number inside the pool.
inline bool IsEnemySlot(int slot) { return slot >= 0 && slot < kPoolSlots; }
// The player's ship.
const GameObject& Ship();

// ---- group ids ----
// A fresh group id for the object: the pool's nextSerial + 1, stored in `serial`.
int TakeSerial(int slot);

// ---- entry and moving ----
// While an enemy enters it cannot be destroyed: its hit points are refilled every frame.
inline void HoldInvulnerable(GameObject& e) { e.hp = e.hpMax; }
inline void Move(GameObject& e) {
  e.x += e.xv;
  e.y += e.yv;
}
inline void Move3D(GameObject& e) {
  Move(e);
  e.z += e.zv;
}
// Counts `wt` and, once it has passed `frames`, moves to `next` with `wt` 0. Returns 1 on the
// frame it moves on.
int NextModeAfter(GameObject& e, int frames, int next);
// Moves to `mode` with `wt` 0 at once.
inline void SetMode(GameObject& e, int mode) {
  e.mode = mode;
  e.wt = 0;
}

// ---- facing ----
// Images face up: a flier heading along `angle` is drawn turned by a quarter.
inline void FaceUpright(GameObject& e) { e.drawAngle = WrapAngle(e.angle + 256); }
// Turns `angle` toward the ship by `step` per frame (drawAngle is left to the type).
void FaceShip(int slot, int step);
// Turns `angle` toward a fixed heading by at most `step`.
void TurnToAngle(GameObject& e, int target, int step);

// ---- points and muzzles ----
struct Point {
  int x, y;
};
// The point `pixels` px from (x, y) at `angle`.
Point PointFrom(int x, int y, int pixels, int angle);
// The muzzle `pixels` px ahead along `angle`, at depth z + depthOffset (position units),
// into targetX, targetY, targetZ.
void PlaceMuzzle(int slot, int pixels);  // ahead along the heading, depth z
void PlaceMuzzleAt(int slot, int pixels, int angle, int depthOffset);
// 1 while the muzzle point is on screen: shots are heard only then.
int MuzzleInView(int slot);
// Plays the effect when the muzzle is in view.
void PlayIfInView(int slot, SoundEffect effect);
// One enemy bullet from the muzzle (SpawnEnemyBullet); its result.
int FireFromMuzzle(int slot, int speed, int angle, int bulletType, int delay = 0, int arg = 0);
// The heading from the muzzle to the ship.
int MuzzleAngleToShip(int slot);

// ---- parts ----
// The object's parent, or nullptr for a part without one (parent outside the pool).
GameObject* ParentOf(int slot);
// z = parent z + offZ. Returns the parent or nullptr.
GameObject* KeepDepthToParent(int slot);
// The part dies with its parent: when the parent is dying (state 3) the part enters state 3
// too. Returns 1 when it did.
int DieWithParent(int slot);
// children[k] when that slot still holds the object's part k (in use, same group, linked
// back to this parent); -1 once the part is gone or was never spawned.
int LivePart(int slot, int k);
// The mode and state of part k, or -1 when LivePart finds none.
int PartMode(int slot, int k);
int PartState(int slot, int k);

// ---- leaving the field ----
// 1 when the object has left the field grown by 256 px on every side.
int IsOutsideField(int slot);
// Frees the slot (no reward) when it has left the field; 1 when it did.
int LeaveIfOutside(int slot);
// Frees the whole group when the object has gone above the top edge by `marginPx` px.
int LeaveGroupAbove(int slot, int marginPx);
