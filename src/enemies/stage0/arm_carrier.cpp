// The arm carrier 177: a heavy flier with two jointed gun arms of three segments 178 each
// and an armoured stern 179. The arms fire along themselves; in the last stretch of its
// climb the body itself opens up with aimed walls of bullets. Every segment shot off an arm
// jerks the body round, the way a lopsided machine would.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kBulletBall = 2;
constexpr int kArmSegments = 3;
// How hard the loss of an arm segment throws the body round.
constexpr int kRecoil = 8;

// ---- 177, the body -----------------------------------------------------------------------

void SetUpArmCarrier(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offX = e.x;
  e.y = Px(640);
  e.offZ = playZ;
  e.z = playZ + 16 + NextRandom() % 64;
  e.speed = 10;
  e.angle = 768;
  e.auxD = 0;
  e.pushBack = 16;
  e.dirX = 1;
  e.xv = e.yv = 0;
  e.drawKind = 1;
  SetMode(e, 0);
  TakeSerial(slot);
  e.state = 2;
  SpawnPart(kArmSegment, slot, 0);
  SpawnPart(kArmSegment, slot, 1);
  SpawnPart(kArmCarrierStern, slot, 2);
}

// The lurch: the arms pass up the jolt of a lost segment, a root that has just been shot
// off throws the body itself; the spin dies away and the body turns back upright.
void Recoil(int slot) {
  GameObject& e = Enemy(slot);
  for (int k = 0; k < 2; ++k) {
    const int arm = LivePart(slot, k);
    if (arm < 0) continue;
    e.auxE += Enemy(arm).auxE;
    if (Enemy(arm).state == 3 && Enemy(arm).counterC == 2) e.auxE += k == 0 ? -kRecoil : kRecoil;
  }
  e.angle = WrapAngle(e.angle + e.auxE);
  e.auxE -= Sign(e.auxE);
  TurnToAngle(e, 768, 1);
}

// Four walls of nine, each a little later than the one before, aimed at the ship.
void CarrierVolley(int slot) {
  PlayIfInView(slot, kSoundEnemyShotHeavy);
  const int aim = MuzzleAngleToShip(slot);
  for (int delay : {0, 3, 6, 9})
    for (int k = -4; k <= 4; ++k) FireFromMuzzle(slot, 92, aim + 48 * k, kBulletBall, delay);
}

void StepArmCarrier(int slot) {
  GameObject& e = Enemy(slot);
  e.frame = 0;
  FaceUpright(e);
  Recoil(slot);
  e.wt += 1;
  switch (e.mode) {
    case 0:  // rising into view
      HoldInvulnerable(e);
      SteerX(1024, slot, e.offX, enemyPool, 32);
      SteerY(1024, slot, Px(512), enemyPool, 128);
      if (e.wt >= 120) {
        SetMode(e, 1);
        e.paramA = Px(544);
      }
      break;
    case 1:  // a slow climb; the arms do the work until the last 300 frames
      if (e.wt <= 300) HoldInvulnerable(e);
      e.paramA -= 450;
      SteerX(1024, slot, e.offX, enemyPool, 16);
      SteerY(1024, slot, e.paramA, enemyPool, 60);
      if (e.wt > 900) {
        e.counterA += 1;
        e.targetX = e.x;
        e.targetY = e.y;
        e.targetZ = e.z - 8;
        if (e.counterA % 32 == 0) CarrierVolley(slot);
      }
      if (e.wt >= 1200) SetMode(e, 2);
      break;
    default:  // away over the top
      SteerX(2048, slot, e.x, enemyPool, 64);
      SteerY(8192, slot, Px(-1024), enemyPool, 64);
      break;
  }
  Move(e);
  if (e.mode == 2) LeaveGroupAbove(slot, 512);
}

void DieArmCarrier(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

// ---- 178, the arm segments ---------------------------------------------------------------

// Per segment, root first: where it sits on what carries it (angle off the heading and
// distance), how far ahead its muzzle is, its image and its armour.
struct SegmentShape {
  int angleOff, distance, muzzle, sequence, hpMax;
};
constexpr SegmentShape kSegments[kArmSegments] = {
    {290, 153, 81, 92, 1600},
    {242, 75, 62, 93, 1400},
    {283, 66, 68, 94, 1200},
};

// Where the segment sits on what carries it, heading the same way.
void PlaceSegment(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  e.angle = p->angle;
  FaceUpright(e);
  const Point at = PointFrom(p->x, p->y, e.histY[0], e.angle + (2 * e.flip - 1) * e.histX[0]);
  e.x = at.x;
  e.y = at.y;
}

void SetUpArmSegment(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  const GameObject* p = ParentOf(slot);
  const bool root = p && p->type != kArmSegment;
  e.optionIndex = root ? 1 : (p ? p->optionIndex + 1 : 1);
  if (e.optionIndex > kArmSegments) e.optionIndex = kArmSegments;
  const SegmentShape& s = kSegments[e.optionIndex - 1];
  e.histX[0] = s.angleOff;
  e.histY[0] = s.distance;
  e.histY[1] = s.muzzle;
  e.sequence = s.sequence;
  e.hpMax = s.hpMax;  // it starts with the table's hit points, the entry fills them up
  e.flip = root ? e.auxG % 2 : (p ? p->flip : 0);
  e.offZ = -1;
  e.drawKind = 1;
  e.frame = 0;
  SetMode(e, 0);
  e.state = 2;
  PlaceSegment(slot);
  if (e.optionIndex < kArmSegments) SpawnPart(kArmSegment, slot, 0);
}

// The jolt of a lost segment travels up the arm one joint per frame.
void PassJoltUp(int slot) {
  GameObject& e = Enemy(slot);
  if (e.optionIndex >= kArmSegments) return;
  const int child = LivePart(slot, 0);
  e.auxE = child >= 0 ? Enemy(child).auxE : 0;
  if (child >= 0 && Enemy(child).state == 3 && e.paramF == 0) {
    e.auxE = (2 * e.flip - 1) * kRecoil;
    e.paramF = 1;
  }
}

void StepArmSegment(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceSegment(slot);
  PassJoltUp(slot);
  e.wt += 1;
  if (e.mode == 0) {  // unfolding
    HoldInvulnerable(e);
    if (e.wt >= 180) SetMode(e, 1);
    return;
  }
  if (e.wt <= 60) return;
  e.counterA += 1;
  PlaceMuzzleAt(slot, e.histY[1], e.angle, -8);
  const int c = e.counterA % 192;
  if (c == 90) MuzzleFlash(slot, 1);
  if (c > 150 && c % 4 == 0) {
    PlayIfInView(slot, kSoundMachineGun);
    FireFromMuzzle(slot, 64, e.angle, kBulletBall);
  }
}

void DieArmPart(int slot) {
  // A dying segment passes no jolt on: one it held when it was hit would otherwise be
  // passed up every frame of its death and spin the body round.
  Enemy(slot).auxE = 0;
  EnemyDeath(slot, 60, 0, 2, 1, 0);
}

// ---- 179, the stern ----------------------------------------------------------------------

// 144 px behind the body.
void PlaceStern(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  e.angle = p->angle;
  FaceUpright(e);
  const Point at = PointFrom(p->x, p->y, 144, p->angle + 512);
  e.x = at.x;
  e.y = at.y;
}

void SetUpStern(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offZ = 1;
  e.drawKind = 1;
  SetMode(e, 0);
  e.state = 2;
  PlaceStern(slot);
}

void StepStern(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceStern(slot);
  e.wt += 1;
  if (e.wt <= 180) HoldInvulnerable(e);
}

const EnemyTypeEntry kArmCarrierTypes[] = {
    {kArmCarrier, {SetUpArmCarrier, StepArmCarrier, DieArmCarrier, nullptr, 0}},
    {kArmSegment, {SetUpArmSegment, StepArmSegment, DieArmPart, nullptr, 0}},
    {kArmCarrierStern, {SetUpStern, StepStern, DieArmPart, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kArmCarrierFamily = {"arm carrier", kArmCarrierTypes,
                                              int(std::size(kArmCarrierTypes))};
