// Boss 1090 of stage 1: a hive that rises from below the field riding on its area
// controller, with an upper body 1092 that breaks open into larvae and a lower body 1091 with
// two eyes that spits spores (moffariris_parts.cpp). Shots pass through the body until both
// are destroyed; then it can be shot for 600 frames before it escapes.
//
// Phases over `mode`:
//   0  300 frames: it rises under the ship
//   1  at most 1800 frames: it sways over the ship while the upper body can be broken
//   3  300 frames: the upper body is gone; it sinks to 192 px while its larvae hatch
//   4  at most 1800 frames: the lower body fights
//   5  600 frames: both are gone; the body itself fights, with rings of needles
//   2  time ran out in 1 or 4: it escapes downward; 6 after 5: it escapes upward
// Escape or death sets its optionIndex to 1, which its area controller watches; it writes no
// stagePhase. Both end by freeing its group (the larvae are a group of their own and stay).
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "shell/sound.h"

namespace {

constexpr int kLowerPart = 0;
constexpr int kUpperPart = 1;
constexpr int kRingBullet = 4;  // needles, drawn along their heading

// Its controller's slot, when that still holds an object; -1 otherwise.
int Carrier(const GameObject& b, int slot) {
  const int s = b.spawner;
  return IsEnemySlot(s) && s != slot && Enemy(s).state != 0 ? s : -1;
}

// It rides on its controller: its own velocity plus the controller's.
void Ride(int slot) {
  GameObject& b = Enemy(slot);
  const int c = Carrier(b, slot);
  b.x += b.xv + (c >= 0 ? Enemy(c).xv : 0);
  b.y += b.yv + (c >= 0 ? Enemy(c).yv : 0);
}

// A part that was spawned and is now dying or gone. A part the full pool never gave it does
// not count: that phase then ends only by its time limit.
bool PartDestroyed(int slot, int k) {
  if (Enemy(slot).children[k] < 0) return false;
  const int s = PartState(slot, k);
  return s < 0 || s == 3;
}

void InitBody(int slot, int parentSlot, int) { Enemy(slot).spawner = parentSlot; }

void SetUpBody(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.x = 0;
  b.y = Px(1024);
  b.z = playZ;
  b.xv = b.yv = b.zv = 0;
  b.paramA = 1;
  b.speed = 10;
  b.angle = 768;
  b.drawAngle = 0;
  b.drawKind = 1;
  b.frame = 0;
  b.parent = -1;
  b.offX = b.x;  // where it escapes back to
  b.optionIndex = 0;
  b.counterA = 0;
  b.counterC = 0;
  SetMode(b, 0);
  TakeSerial(slot);
  for (int& c : b.children) c = -1;
  SpawnPart(kMoffaririsLower, slot, kLowerPart);
  SpawnPart(kMoffaririsUpper, slot, kUpperPart);
  b.state = 2;
}

// Between two heights, switching every 120 frames of the phase.
int Bob(const GameObject& b, int highPx, int lowPx) {
  return Px((b.wt / 120) % 2 == 0 ? highPx : lowPx);
}

void Escape(int slot, int mode) {
  GameObject& b = Enemy(slot);
  b.optionIndex = 1;
  SetMode(b, mode);
}

// mode 5: a ring of eight needles around the line to the ship, every 128 frames.
void BodyAttack(int slot) {
  GameObject& b = Enemy(slot);
  b.counterA = (b.counterA + 1) % 1024;
  b.targetX = b.x;
  b.targetY = b.y + Px(48);
  b.targetZ = b.z - 32;
  if (b.wt <= 240) return;
  if (b.counterA % 128 == 1) MuzzleFlash(slot, 2);
  if (b.counterA % 128 != 64) return;
  PlaySoundOnce(effectHandles[kSoundEnemyShot]);
  const int aim = AngleToPlayer(slot);
  for (int k = 0; k < 8; ++k) FireFromMuzzle(slot, 100, aim + 128 * k, kRingBullet);
}

void StepBody(int slot) {
  GameObject& b = Enemy(slot);
  b.drawAngle = 0;
  b.frame = (b.counterB++ / 12) % 4;  // it breathes
  const int shipX = Ship().x;
  switch (b.mode) {
    case 0:
      SteerX(2048, slot, shipX, enemyPool, 64);
      SteerY(2048, slot, Px(128), enemyPool, 64);
      if (++b.wt >= 300) SetMode(b, 1);
      break;
    case 1:
      SteerX(1500, slot, shipX, enemyPool, 64);
      SteerY(2048, slot, Bob(b, 32, 96), enemyPool, 64);
      if (PartDestroyed(slot, kUpperPart)) {
        SetMode(b, 3);
      } else if (++b.wt >= 1800) {
        Escape(slot, 2);
      }
      break;
    case 3:
      SteerX(1500, slot, shipX, enemyPool, 64);
      SteerY(2048, slot, Px(192), enemyPool, 64);
      if (++b.wt >= 300) SetMode(b, 4);
      break;
    case 4:
      SteerX(1500, slot, shipX, enemyPool, 64);
      SteerY(2048, slot, Bob(b, 32, 64), enemyPool, 64);
      if (PartDestroyed(slot, kLowerPart)) {
        SetMode(b, 5);
        b.hitClass = 2;
        b.counterA = 258;
      } else if (++b.wt >= 1800) {
        Escape(slot, 2);
      }
      break;
    case 5:
      SteerX(1500, slot, shipX, enemyPool, 64);
      SteerY(2048, slot, Bob(b, 64, 96), enemyPool, 64);
      b.wt += 1;
      BodyAttack(slot);
      if (b.wt >= 600) Escape(slot, 6);
      break;
    case 2:  // away downward
    case 6:  // away upward
      b.wt += 1;
      SteerX(2048, slot, b.offX, enemyPool, 64);
      SteerY(4096, slot, Px(b.mode == 2 ? 1024 : -1024), enemyPool, 64);
      break;
    default:
      break;
  }
  Ride(slot);
  const bool away = (b.mode == 2 && b.y > Px(boundBottom + 256)) ||
                    (b.mode == 6 && b.y < Px(boundTop - 256));
  if (away) {
    FreeGroup(slot);
    b.state = 0;
  }
}

void DieBody(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC == 0) SetMode(b, 0);  // the death sequence runs its own modes from 0
  b.optionIndex = 1;
  b.hitW = 96;
  // The wreck still rides on its controller.
  const int c = Carrier(b, slot);
  if (c >= 0) {
    b.x += Enemy(c).xv;
    b.y += Enemy(c).yv;
  }
  BossDeath(slot, 120, 0);
  if (b.mode != 5) return;
  FreeGroup(slot);
  b.state = 0;
}

const EnemyTypeEntry kMoffaririsTypes[] = {
    {kMoffariris, {SetUpBody, StepBody, DieBody, InitBody, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kMoffaririsFamily = {"moffariris", kMoffaririsTypes,
                                              int(std::size(kMoffaririsTypes))};
