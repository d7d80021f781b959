/*
 * Implements the enemy building blocks over enemyPool, plus the player's slot in friendPool.
 * Functions taking a slot check it with IsEnemySlot and fall back to 0, -1 or nullptr outside the
 * pool. Those taking a GameObject& rely on the caller. The muzzle helpers share the
 * targetX/targetY/targetZ fields, so PlaceMuzzle or PlaceMuzzleAt must run before MuzzleInView,
 * PlayIfInView, FireFromMuzzle or MuzzleAngleToShip read them.
 */
#include "enemies/blocks.h"

#include <cstdint>

#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

const GameObject& Ship() { return friendPool.slot[playerSlot]; }

// The pool's counter advances even when the slot is outside the pool. In that case the new id is
// returned but stored nowhere.
int TakeSerial(int slot) {
  enemyPool.nextSerial += 1;
  if (IsEnemySlot(slot)) Enemy(slot).serial = enemyPool.nextSerial;
  return enemyPool.nextSerial;
}

// wt is raised before the test. With frames 3 and wt starting at 0, calls one to three return 0,
// and the fourth call switches mode and returns 1.
int NextModeAfter(GameObject& e, int frames, int next) {
  e.wt += 1;
  if (e.wt <= frames) return 0;
  SetMode(e, next);
  return 1;
}

void FaceShip(int slot, int step) {
  if (!IsEnemySlot(slot)) return;
  GameObject& e = Enemy(slot);
  e.angle = WrapAngle(e.angle + Sign(AngleDelta(AngleToPlayer(slot), e.angle)) * step);
}

// Clamp(d, step, -step) limits the turn to the range -step..step. With step 8, a difference of 3
// turns by 3 and lands on target, while a difference of -100 turns by only -8.
void TurnToAngle(GameObject& e, int target, int step) {
  const int d = AngleDelta(WrapAngle(target), e.angle);
  e.angle = WrapAngle(e.angle + Clamp(d, step, -step));
}

Point PointFrom(int x, int y, int pixels, int angle) {
  return Point{x + CosAt(angle) * pixels * 8, y + SinAt(angle) * pixels * 8};
}

void PlaceMuzzle(int slot, int pixels) {
  if (!IsEnemySlot(slot)) return;
  PlaceMuzzleAt(slot, pixels, Enemy(slot).angle, 0);
}

// Only records the point; nothing is fired or played here.
void PlaceMuzzleAt(int slot, int pixels, int angle, int depthOffset) {
  if (!IsEnemySlot(slot)) return;
  GameObject& e = Enemy(slot);
  const Point p = PointFrom(e.x, e.y, pixels, angle);
  e.targetX = p.x;
  e.targetY = p.y;
  e.targetZ = e.z + depthOffset;
}

int MuzzleInView(int slot) {
  if (!IsEnemySlot(slot)) return 0;
  const GameObject& e = Enemy(slot);
  return IsOutOfView(e.targetX, e.targetY, e.targetZ) == 0;
}

void PlayIfInView(int slot, SoundEffect effect) {
  if (MuzzleInView(slot)) PlaySoundOnce(effectHandles[effect]);
}

// The angle is wrapped first, so callers may pass sums such as angle + 512 that go past 1023.
int FireFromMuzzle(int slot, int speed, int angle, int bulletType, int delay, int arg) {
  if (!IsEnemySlot(slot)) return -1;
  const GameObject& e = Enemy(slot);
  return SpawnEnemyBullet(speed, WrapAngle(angle), e.targetX, e.targetY, bulletType, delay, arg);
}

int MuzzleAngleToShip(int slot) {
  if (!IsEnemySlot(slot)) return 0;
  const GameObject& e = Enemy(slot);
  return AngleTo(Ship().x, Ship().y, e.targetX, e.targetY);
}

// Only the range of `parent` is checked, not its state or group; use LivePart when the link may be
// stale.
GameObject* ParentOf(int slot) {
  if (!IsEnemySlot(slot)) return nullptr;
  const int p = Enemy(slot).parent;
  return IsEnemySlot(p) ? &Enemy(p) : nullptr;
}

GameObject* KeepDepthToParent(int slot) {
  GameObject* p = ParentOf(slot);
  if (p) Enemy(slot).z = p->z + Enemy(slot).offZ;
  return p;
}

int DieWithParent(int slot) {
  GameObject* p = ParentOf(slot);
  if (!p || p->state != 3) return 0;
  Enemy(slot).state = 3;
  return 1;
}

// Each test rejects a reused slot: a child that is free, that points to another parent, or that
// belongs to another group (serial) is no longer this object's part k.
int LivePart(int slot, int k) {
  if (!IsEnemySlot(slot) || k < 0 || k >= 32) return -1;
  const GameObject& e = Enemy(slot);
  const int c = e.children[k];
  if (!IsEnemySlot(c) || c == slot) return -1;
  const GameObject& part = Enemy(c);
  if (part.state == 0 || part.parent != slot || part.serial != e.serial) return -1;
  return c;
}

int PartMode(int slot, int k) {
  const int c = LivePart(slot, k);
  return c < 0 ? -1 : Enemy(c).mode;
}

int PartState(int slot, int k) {
  const int c = LivePart(slot, k);
  return c < 0 ? -1 : Enemy(c).state;
}

// The edges grown by 256 px are multiplied by kPx in 64 bits so the product cannot overflow int. A
// slot outside the pool counts as outside.
int IsOutsideField(int slot) {
  if (!IsEnemySlot(slot)) return 1;
  const GameObject& e = Enemy(slot);
  const int64_t x = e.x, y = e.y;
  return x < int64_t(boundLeft - 256) * kPx || x > int64_t(boundRight + 256) * kPx ||
         y < int64_t(boundTop - 256) * kPx || y > int64_t(boundBottom + 256) * kPx;
}

int LeaveIfOutside(int slot) {
  if (!IsOutsideField(slot)) return 0;
  Enemy(slot).state = 0;
  return 1;
}

// With boundTop 0 and marginPx 64, the group is freed once y < -65536, that is 64 px above the top
// edge.
int LeaveGroupAbove(int slot, int marginPx) {
  if (!IsEnemySlot(slot)) return 0;
  if (int64_t(Enemy(slot).y) >= int64_t(boundTop - marginPx) * kPx) return 0;
  FreeGroup(slot);
  return 1;
}
