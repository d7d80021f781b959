// The heavy carrier 42: a mini-boss-sized machine that hangs at the top of the field with a
// long turret column 43 under it and two three-joint arms 44 → 45 → 46 at its shoulders.
// The column splits the field in two; a carriage 47 runs down it from socket to socket,
// and at each of the six sockets the turret 48 it carries stops and fires aimed bursts.
// The arms swing and bend all the while, their hands 46 firing fans at the ship. The
// carrier sways slowly from side to side, dragging the column across the field; it is
// armoured behind its column, and once the column is shot off it opens up with rings of
// its own.
//
// Every part dies with what it hangs on; the body's death breaks up the whole machine.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/shared/heavy_carrier_shape.h"
#include "enemies/shared/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"
#include "objects/play_state.h"

namespace {

constexpr int kBulletPlain = 0;
constexpr int kBulletBall = 2;

constexpr int kEntryFrames = 150;
constexpr int kFightFrames = 2400;
constexpr int kSway = 128;  // px either side of its home column

// The carriage: frames to run from one socket to the next, and to stop at one.
constexpr int kRunFrames = 24;
constexpr int kStopFrames = 48;

// 1 while the whole machine is still coming in: nothing of it can be shot down yet.
int MachineEntering(int slot) {
  // Walk up to the body: it is the one without a parent of the same group.
  int s = slot;
  for (int hops = 0; hops < 4; ++hops) {
    const GameObject& e = Enemy(s);
    if (e.type == kHeavyBody) return e.mode == 0;
    const GameObject* p = ParentOf(s);
    if (!p) return 0;
    s = e.parent;
  }
  return 0;
}

// ---- 42, the body ------------------------------------------------------------------------

// 1 while the column still stands; once it is shot down (dying or gone) the body is bare.
int ColumnStands(int slot) { return PartState(slot, kHeavyColumnPart) == 2; }

void SetUpBody(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offX = e.x;  // the column it sways about
  e.y = Px(-kHeavyColumnBelow - kHeavyColumnHalf - 64);
  e.z = playZ;
  e.xv = e.yv = 0;
  e.angle = 768;
  e.drawAngle = 0;
  e.pushBack = 16;
  e.drawKind = 1;
  e.frame = 0;
  e.counterA = 0;
  SetMode(e, 0);
  TakeSerial(slot);
  e.state = 2;
  SpawnPart(kHeavyColumn, slot, kHeavyColumnPart);
  SpawnPart(kHeavyArmRoot, slot, kHeavyLeftArmPart);
  SpawnPart(kHeavyArmRoot, slot, kHeavyRightArmPart);
}

// Rings from under the body, slow while the column shields it and hard once it is gone.
void BodyFire(int slot) {
  GameObject& e = Enemy(slot);
  const bool exposed = !ColumnStands(slot);
  const int period = exposed ? 72 : 200;
  e.counterA += 1;
  PlaceMuzzleAt(slot, 40, 256, -8);
  const int c = e.counterA % period;
  if (c == period - 20) MuzzleFlash(slot, 2);
  if (c != 0) return;
  PlayIfInView(slot, kSoundEnemyShotHeavy);
  const int count = exposed ? 20 : 12;
  const int start = NextRandom() % 64;
  for (int i = 0; i < count; ++i)
    FireFromMuzzle(slot, exposed ? 40 : 28, start + i * 1024 / count, kBulletBall);
  if (exposed) {
    const int aim = MuzzleAngleToShip(slot);
    for (int k = -2; k <= 2; ++k) FireFromMuzzle(slot, 64, aim + 20 * k, kBulletPlain, 6);
  }
}

void StepBody(int slot) {
  GameObject& e = Enemy(slot);
  e.frame = (e.wt / 12) % 2;  // the running lights
  e.wt += 1;
  switch (e.mode) {
    case 0:  // lowered in from above, not to be shot down yet
      HoldInvulnerable(e);
      SteerX(1024, slot, e.offX, enemyPool, 32);
      SteerY(3072, slot, Px(kHeavyHoldRow), enemyPool, 48);
      if (e.wt >= kEntryFrames) SetMode(e, 1);
      break;
    case 1: {  // the fight: a slow sway that drags the column across the field
      // Armoured behind its column: only once that is shot off can the body be hurt.
      if (ColumnStands(slot)) HoldInvulnerable(e);
      const int sway = e.offX + SinAt(e.wt * 2) * kSway * 8;
      SteerX(1024, slot, sway, enemyPool, 16);
      SteerY(1024, slot, Px(kHeavyHoldRow) + SinAt(e.wt * 5) * 8 * 8, enemyPool, 16);
      BodyFire(slot);
      if (e.wt >= kFightFrames) SetMode(e, 2);
      break;
    }
    default:  // hauled away upward
      SteerX(1024, slot, e.x, enemyPool, 32);
      SteerY(4096, slot, Px(-1024), enemyPool, 48);
      break;
  }
  Move(e);
  if (e.mode == 2) LeaveGroupAbove(slot, 512);
}

void DieBody(int slot) {
  GameObject& e = Enemy(slot);
  if (e.counterC == 0) {
    shakeTimer = 40;
    shakeX = 768 + NextRandom() % 256;
    shakeY = 768 + NextRandom() % 256;
  }
  EnemyDeath(slot, 150, 0, 1, 1, 0);
}

// ---- 43, the column ----------------------------------------------------------------------

void PlaceColumn(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  e.x = p->x;
  e.y = p->y + Px(kHeavyColumnBelow);
}

void SetUpColumn(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offZ = 2;  // behind the body that holds it
  e.angle = 256;
  e.drawAngle = 0;
  e.pushBack = 16;
  e.drawKind = 1;
  e.frame = 0;
  SetMode(e, 0);
  e.state = 2;
  PlaceColumn(slot);
  SpawnPart(kHeavyColumnLink, slot, 0);
}

void StepColumn(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceColumn(slot);
  e.wt += 1;
  if (MachineEntering(slot)) HoldInvulnerable(e);
}

// ---- 47, the carriage on the column ------------------------------------------------------
// paramA: the socket it is at or running to (0 top .. 5 bottom); dirY: which way it runs.
// mode 0 running, 1 stopped at a socket (the turret's cue to fire).

void PlaceCarriage(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  e.x = p->x;
  // From socket auxB to socket paramA over kRunFrames while running.
  const int from = HeavySocketOffset(e.auxB);
  const int to = HeavySocketOffset(e.paramA);
  const int t = e.mode == 0 ? Clamp(e.wt, kRunFrames, 0) : kRunFrames;
  e.y = p->y + Px(from) + Px(to - from) * t / kRunFrames;
}

void SetUpCarriage(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offZ = -1;
  e.drawAngle = 0;
  e.drawKind = 1;
  e.frame = 0;
  e.paramA = 0;
  e.auxB = 0;
  e.dirY = 1;
  SetMode(e, 1);
  e.state = 2;
  PlaceCarriage(slot);
  SpawnPart(kHeavyColumnGun, slot, 0);
}

void StepCarriage(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  if (MachineEntering(slot)) HoldInvulnerable(e);
  e.wt += 1;
  if (e.mode == 0 && e.wt >= kRunFrames) {
    SetMode(e, 1);
  } else if (e.mode == 1 && e.wt >= kStopFrames && !MachineEntering(slot)) {
    // On to the next socket, turning round at either end.
    if (e.paramA + e.dirY < 0 || e.paramA + e.dirY >= kHeavySockets) e.dirY = -e.dirY;
    e.auxB = e.paramA;
    e.paramA += e.dirY;
    SetMode(e, 0);
  }
  PlaceCarriage(slot);
}

// ---- 48, the turret on the carriage ------------------------------------------------------

void SetUpColumnGun(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offZ = -1;
  e.angle = 256;
  e.drawKind = 1;
  e.frame = 0;
  SetMode(e, 0);
  e.state = 2;
}

void StepColumnGun(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  e.x = p->x;
  e.y = p->y;
  FaceShip(slot, 12);
  FaceUpright(e);
  PlaceMuzzleAt(slot, 28, e.angle, -8);
  if (MachineEntering(slot)) {
    HoldInvulnerable(e);
    return;
  }
  // A burst of four at every stop, the lower sockets a little faster.
  if (p->mode != 1) return;
  if (p->wt == 8) MuzzleFlash(slot, 1);
  if (p->wt >= 16 && p->wt <= 34 && p->wt % 6 == 4) {
    PlayIfInView(slot, kSoundMachineGun);
    FireFromMuzzle(slot, 56 + p->paramA * 4, e.angle, kBulletPlain);
  }
}

// ---- 44 → 45 → 46, the arms --------------------------------------------------------------
// Each segment starts where the one before ends (the shoulder for the root) and keeps the
// point where it ends in offX, offY for the next. dirX is the arm's side: -1 left, +1 right.

int ArmSide(const GameObject& e) { return e.dirX < 0 ? -1 : 1; }

// The segment's heading: the root swings about its shoulder, the joint and the hand bend
// further out, each on its own beat, so the arm sweeps and curls rather than waving stiffly.
int SegmentAngle(const GameObject& e, const GameObject& p) {
  const int side = ArmSide(e);
  const int t = e.wt + e.auxC;
  switch (e.type) {
    case kHeavyArmRoot:
      return WrapAngle((side > 0 ? 160 : 352) + side * SinAt(t * 3) * 3 / 4);
    case kHeavyArmJoint:
      return WrapAngle(p.angle + side * (72 + SinAt(t * 4 + 256) / 3));
    default:
      return WrapAngle(p.angle + side * (40 + SinAt(t * 6 + 128) / 4));
  }
}

int SegmentLength(int type) {
  return type == kHeavyArmRoot ? kHeavyRootLength
                               : type == kHeavyArmJoint ? kHeavyJointLength : kHeavyHandReach;
}

void PlaceArmSegment(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  int startX, startY;
  if (e.type == kHeavyArmRoot) {
    startX = p->x + ArmSide(e) * Px(kHeavyShoulderX);
    startY = p->y + Px(kHeavyShoulderY);
  } else {
    startX = p->offX;
    startY = p->offY;
  }
  e.angle = SegmentAngle(e, *p);
  FaceUpright(e);
  const int length = SegmentLength(e.type);
  const Point end = PointFrom(startX, startY, length, e.angle);
  const Point mid = PointFrom(startX, startY, length / 2, e.angle);
  e.offX = end.x;
  e.offY = end.y;
  // The hand's picture is its gun: centred where its reach ends; the others between joints.
  e.x = e.type == kHeavyArmGun ? end.x : mid.x;
  e.y = e.type == kHeavyArmGun ? end.y : mid.y;
}

void SetUpArmSegment(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  const GameObject* p = ParentOf(slot);
  if (e.type == kHeavyArmRoot) {
    e.dirX = e.auxG == kHeavyLeftArmPart ? -1 : 1;
    e.auxC = e.dirX < 0 ? 0 : 170;  // the two arms swing out of step
  } else if (p) {
    e.dirX = p->dirX;
    e.auxC = p->auxC;
  }
  e.flip = e.dirX < 0 ? 1 : 0;
  e.offZ = e.type == kHeavyArmRoot ? 1 : -1;  // the shoulders tuck under the body
  e.drawKind = 1;
  e.frame = 0;
  e.pushBack = 16;
  e.counterA = e.dirX < 0 ? 0 : 60;  // the hands take turns
  SetMode(e, 0);
  e.state = 2;
  PlaceArmSegment(slot);
  if (e.type == kHeavyArmRoot) SpawnPart(kHeavyArmJoint, slot, 0);
  if (e.type == kHeavyArmJoint) SpawnPart(kHeavyArmGun, slot, 0);
}

void StepArmSegment(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  e.wt += 1;
  PlaceArmSegment(slot);
  if (MachineEntering(slot)) HoldInvulnerable(e);
}

// Fans of five at the ship, every two seconds, the hand opening as it fires.
void StepArmGun(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  e.wt += 1;
  PlaceArmSegment(slot);
  PlaceMuzzleAt(slot, 36, e.angle, -8);
  if (MachineEntering(slot)) {
    HoldInvulnerable(e);
    e.frame = 0;
    return;
  }
  e.counterA += 1;
  const int c = e.counterA % 120;
  e.frame = c >= 70 && c < 110 ? 1 : 0;
  if (c == 70) MuzzleFlash(slot, 2);
  if (c == 90 || c == 100) {
    PlayIfInView(slot, kSoundEnemyShot);
    const int aim = MuzzleAngleToShip(slot);
    for (int k = -2; k <= 2; ++k) FireFromMuzzle(slot, 44, aim + 28 * k, kBulletBall);
  }
}

void DiePart(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 0); }
void DieColumn(int slot) { EnemyDeath(slot, 90, 0, 2, 1, 0); }

const EnemyTypeEntry kHeavyCarrierTypes[] = {
    {kHeavyBody, {SetUpBody, StepBody, DieBody, nullptr, 0}},
    {kHeavyColumn, {SetUpColumn, StepColumn, DieColumn, nullptr, 0}},
    {kHeavyArmRoot, {SetUpArmSegment, StepArmSegment, DiePart, nullptr, 0}},
    {kHeavyArmJoint, {SetUpArmSegment, StepArmSegment, DiePart, nullptr, 0}},
    {kHeavyArmGun, {SetUpArmSegment, StepArmGun, DiePart, nullptr, 0}},
    {kHeavyColumnLink, {SetUpCarriage, StepCarriage, DiePart, nullptr, 0}},
    {kHeavyColumnGun, {SetUpColumnGun, StepColumnGun, DiePart, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kHeavyCarrierFamily = {"heavy carrier", kHeavyCarrierTypes,
                                                int(std::size(kHeavyCarrierTypes))};
