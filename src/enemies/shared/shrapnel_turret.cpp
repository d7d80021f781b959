// The shrapnel turret 133: a squat armoured mine-layer that stalks the ship. It lowers
// itself into the field, hangs its auxiliary 123 below itself like the crawler does, and
// creeps after the ship, firing short aimed bursts. Let it come near and it bursts open:
// a dozen pieces of shrapnel 134 fly out in a ring, slow down, and after a moment each one
// goes off with a bullet at the ship. The pieces can be shot down before they go off. After
// a burst the turret kicks back up and takes a while to close before it stalks again.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/shared/ids.h"
#include "enemies/shared/shrapnel.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kBulletPlain = 0;
constexpr int kBulletNeedle = 1;
constexpr int kSpark = 35;  // particle

constexpr int kEntryFrames = 90;
constexpr int kStalkFrames = 1800;  // it gives up and leaves after this long
constexpr int kCooldownFrames = 110;
constexpr int kHoldRowTop = 96;
constexpr int kHoldRowBottom = 300;
constexpr int kKeepAbove = 100;  // px above the ship it aims to hang

// ---- 133, the turret ---------------------------------------------------------------------

void SetUpTurret(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.hitClass = 10;  // shot at and dangerous to touch, like every gun of its size
  e.y = Px(-128);
  e.z = playZ;
  e.xv = e.yv = 0;
  e.angle = 256;
  e.drawAngle = 0;
  e.pushBack = 16;
  e.drawKind = 1;
  e.frame = 0;
  e.counterA = 0;
  e.counterB = 0;
  e.auxC = 0;
  SetMode(e, 0);
  TakeSerial(slot);
  e.state = 2;
  const int aux = SpawnPart(kHangingRoot, slot, 0);
  if (aux >= 0) Enemy(aux).paramA = 3;
}

// A short aimed burst every 100 frames while it stalks.
void StalkFire(int slot) {
  GameObject& e = Enemy(slot);
  e.counterA += 1;
  PlaceMuzzleAt(slot, 44, 256, -8);
  const int c = e.counterA % 100;
  if (c == 60) MuzzleFlash(slot, 1);
  if (c == 80 || c == 86 || c == 92) {
    PlayIfInView(slot, kSoundEnemyShot);
    FireFromMuzzle(slot, 60, MuzzleAngleToShip(slot), kBulletNeedle);
  }
}

// The burst: the ring of shrapnel, a bang and a kick upward.
void Burst(int slot) {
  GameObject& e = Enemy(slot);
  PlaceMuzzleAt(slot, 0, 256, -8);
  MuzzleFlash(slot, 3);
  PlayIfInView(slot, kSoundEnemyShotHeavy);
  e.auxD = NextRandom() % 1024;  // where the ring starts turning
  for (int k = 0; k < kShrapnelPieces; ++k) SpawnPart(kShrapnel, slot, k);
  for (int k = 0; k < 6; ++k)
    SpawnParticle(128 + NextRandom() % 256, NextRandom() % 1024, e.x, e.y, e.z - Px(8), 0, -1,
                  kSpark);
  e.counterB += 1;
  e.yv = -Px(5);
  e.frame = 1;
  SetMode(e, 2);
}

void StepTurret(int slot) {
  GameObject& e = Enemy(slot);
  e.wt += 1;
  switch (e.mode) {
    case 0:  // lowered in, not to be shot down yet
      HoldInvulnerable(e);
      SteerX(1024, slot, e.x, enemyPool, 32);
      SteerY(3072, slot, Px(kHoldRowTop), enemyPool, 64);
      if (e.wt >= kEntryFrames) SetMode(e, 1);
      break;
    case 1: {  // stalking: it creeps after the ship and bursts when the ship comes near
      e.auxC += 1;
      const int row = Clamp(Ship().y - Px(kKeepAbove), Px(kHoldRowBottom), Px(kHoldRowTop));
      SteerX(1024, slot, Ship().x, enemyPool, 12);
      SteerY(640, slot, row, enemyPool, 12);
      StalkFire(slot);
      if (IsNearPlayer(e.x, e.y)) {
        Burst(slot);
        break;
      }
      if (e.auxC >= kStalkFrames) SetMode(e, 3);
      break;
    }
    case 2:  // kicked back, closing up again
      e.yv += Px(1) / 8;
      if (e.yv > 0) SteerY(640, slot, e.y, enemyPool, 64);
      SteerX(512, slot, e.x, enemyPool, 32);
      if (e.wt == 40) e.frame = 0;
      if (e.wt >= kCooldownFrames) SetMode(e, e.auxC >= kStalkFrames ? 3 : 1);
      break;
    default:  // giving up: away over the top
      SteerX(1024, slot, e.x, enemyPool, 32);
      SteerY(4096, slot, Px(-512), enemyPool, 48);
      break;
  }
  Move(e);
  if (e.mode == 3) LeaveGroupAbove(slot, 256);
}

void DieTurret(int slot) { EnemyDeath(slot, 90, 0, 1, 1, 0); }

// ---- 134, a piece of shrapnel ------------------------------------------------------------
// Free-flying: no link to the turret, a group of its own, so shooting it down touches
// nothing else. It flies out along `angle`, slowing, tumbling, and goes off at `paramA`.

void InitShrapnel(int slot, int parentSlot, int part) {
  GameObject& s = Enemy(slot);
  const GameObject& from = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  s.x = from.x;
  s.y = from.y;
  s.z = from.z - Px(2);
  s.angle = WrapAngle(from.auxD + part * 1024 / kShrapnelPieces + NextRandom() % 32 - 16);
  s.speed = kShrapnelStartSpeed + NextRandom() % 160;
  s.spin = (part % 2 == 0 ? 1 : -1) * (24 + NextRandom() % 24);
  s.paramA = ShrapnelFuse(part);
  s.drawAngle = NextRandom() % 1024;
  s.frame = NextRandom() % kShrapnelFrames;
  s.drawKind = 1;
  s.wt = 0;
  TakeSerial(slot);
}

// It goes off: one bullet at the ship from where it is.
void GoOff(int slot) {
  GameObject& s = Enemy(slot);
  s.targetX = s.x;
  s.targetY = s.y;
  s.targetZ = s.z;
  FireFromMuzzle(slot, kShrapnelBulletSpeed, MuzzleAngleToShip(slot), kBulletPlain);
}

void StepShrapnel(int slot) {
  GameObject& s = Enemy(slot);
  AnimateStep(slot, enemyPool, 3);
  if (s.frame >= kShrapnelFrames) s.frame = 0;
  s.drawAngle = WrapAngle(s.drawAngle + s.spin);
  s.speed -= s.speed / 14;
  s.xv = CosAt(s.angle) * s.speed / 8;
  s.yv = SinAt(s.angle) * s.speed / 8;
  Move(s);
  s.wt += 1;
  if (s.wt >= s.paramA) {
    GoOff(slot);
    SpawnParticle(64, NextRandom() % 1024, s.x, s.y, s.z - Px(4), 0, -1, kSpark);
    FreeSlot(slot);
    return;
  }
  LeaveIfOutside(slot);
}

void DieShrapnel(int slot) { EnemyDeath(slot, 6, 0, 0, 1, 0); }

const EnemyTypeEntry kShrapnelTurretTypes[] = {
    {kShrapnelTurret, {SetUpTurret, StepTurret, DieTurret, nullptr, 0}},
    {kShrapnel,
     {nullptr, StepShrapnel, DieShrapnel, InitShrapnel, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kShrapnelTurretFamily = {"shrapnel turret", kShrapnelTurretTypes,
                                                  int(std::size(kShrapnelTurretTypes))};
