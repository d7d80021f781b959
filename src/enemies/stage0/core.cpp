// The core of the last boss of stage 0 (1054): what breaks out of the body once its heart is
// destroyed. It settles in the middle, transforms (its spine unfurls, its arms and feelers
// come out), then fights: a curtain of falling beams, and after 2160 frames its special
// attack, two tentacles that grab at the ship. Its death ends the stage.
//
// Phases over `mode`:
//   0  settling at (0, 200 px), invulnerable
//   1  480 frames of transformation, invulnerable
//   2  2160 frames above the ship, dropping beams; shots hit it from here on
//   3  the special attack, until destroyed
#include <cstdlib>
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/stage0_boss_sheets.h"

namespace {

constexpr int kCrestPart = 0;
constexpr int kSpinePart = 1;
constexpr int kFirstArmPart = 2;     // 2 and 3
constexpr int kFirstFeelerPart = 4;  // 4 and 5
constexpr int kFirstEyePart = 6;     // 6 and 7

constexpr int kChargeParticle = 30;
constexpr int kSparkParticle = 35;

// Born where the body died, with no parent: the core is a boss of its own.
void InitCore(int slot, int parentSlot, int part) {
  GameObject& c = Enemy(slot);
  if (IsEnemySlot(parentSlot)) {
    const GameObject& body = Enemy(parentSlot);
    c.x = body.x;
    c.y = body.y;
    c.z = body.z;
  }
  c.zv = 0;
  c.auxA = 2048;
  c.auxB = 1024;
  c.parent = -1;
}

void SetUpCore(int slot) {
  GameObject& c = Enemy(slot);
  ApplyEnemyConstants(slot);
  c.angle = 256;
  c.drawAngle = WrapAngle(c.angle - 256);
  c.drawKind = 1;
  c.frame = 0;
  c.paramF = 0;
  SetMode(c, 0);
  TakeSerial(slot);
  SpawnPart(kCoreCrest, slot, kCrestPart);
  SpawnPart(kCoreSpine, slot, kSpinePart);
  for (int k = 0; k < 2; ++k) SpawnPart(kCoreArm, slot, kFirstArmPart + k);
  for (int k = 0; k < 2; ++k) SpawnPart(kCoreFeeler, slot, kFirstFeelerPart + k);
  for (int k = 0; k < 2; ++k) SpawnPart(kCoreEye, slot, kFirstEyePart + k);
  c.state = 2;
}

// Above the ship: beside it by 128 px, switching sides every 360 frames, at 64 or 128 px.
void HoverOverShip(int slot) {
  GameObject& c = Enemy(slot);
  const int side = (c.wt / 360) % 2 == 0 ? -1 : 1;
  const int targetY = (c.wt / 240) % 2 == 0 ? Px(64) : Px(128);
  SteerX(1024, slot, Ship().x + side * Px(128), enemyPool, 16);
  SteerY(1024, slot, targetY, enemyPool, 16);
}

// Three beams falling in the core's columns, each with a spark where it starts.
void DropBeams(int slot) {
  GameObject& c = Enemy(slot);
  const int cycle = c.counterA % 512;
  if (cycle == 356) MuzzleFlash(slot, 2);
  if (cycle <= 416 || c.counterA % 2 != 0) return;
  for (int k = 0; k < 3; ++k) {
    const int offset = -24 + 48 * k;
    const int bx = c.x + Px(offset), by = c.y + Px(40);
    const int b = SpawnEnemyBullet(28, 256, bx, by, kBulletDrop, 0, offset);
    if (b >= 0) bulletPool.slot[b].parent = slot;
    SpawnParticle(0, 256, bx, by, c.z - 16, 0, 0, kSparkParticle);
  }
  if (c.counterA % 8 == 0) PlaySoundOnce(effectHandles[kSoundLaser]);
}

// The special attack, once: the announcement, the charge, then two grabbing tentacles.
void SpecialAttack(int slot) {
  GameObject& c = Enemy(slot);
  if (c.counterA < 1 << 20) c.counterA += 1;
  if (c.counterA == 60) StageCaption(3, 0);
  if (c.counterA == 120) {
    PlaySoundOnce(effectHandles[kSoundOmenSpecial]);
    SpawnParticle(0, 0, c.targetX, c.targetY, c.targetZ, 0, slot, kChargeParticle);
  }
  if (c.counterA == 360) {
    for (int arg : {32, 33}) {
      const int b = SpawnEnemyBullet(0, 256, c.x, c.y, kBulletTentacle, 0, arg);
      if (b >= 0) bulletPool.slot[b].parent = slot;
    }
  }
}

void StepCore(int slot) {
  GameObject& c = Enemy(slot);
  c.drawAngle = WrapAngle(c.angle - 256);
  c.counterB += 1;
  c.frame = (c.counterB / 8) % 4;  // it pulses
  switch (c.mode) {
    case 0:
      HoldInvulnerable(c);
      c.wt += 1;
      SteerX(c.auxA, slot, 0, enemyPool, 128);
      SteerY(c.auxB, slot, Px(200), enemyPool, 128);
      Move(c);
      if (std::abs(c.x) <= Px(8) && c.wt > 240) {
        SetMode(c, 1);
        c.xv = 0;
      }
      return;
    case 1:  // it transforms
      HoldInvulnerable(c);
      c.wt += 1;
      if (c.wt <= 180 && NextRandom() % 20 == 0) PlaySoundOnce(effectHandles[kSoundStretch]);
      SteerY(512, slot, c.wt < 180 ? 0 : Px(256), enemyPool, 128);
      Move(c);
      if (c.wt > 480) {
        SetMode(c, 2);
        c.hitClass = 8;
      }
      return;
    case 2:
      c.wt += 1;
      HoverOverShip(slot);
      PlaceMuzzle(slot, 40);
      c.counterA = (c.counterA + 1) % 1024;
      if (c.wt > 180) DropBeams(slot);
      if (c.wt > 2160) {
        SetMode(c, 3);
        c.counterA = 0;
      }
      break;
    default:  // 3
      c.wt += 1;
      HoverOverShip(slot);
      PlaceMuzzle(slot, 40);
      SpecialAttack(slot);
      break;
  }
  Move(c);
}

// The boss death; once it is over the stage is cleared.
void DieCore(int slot) {
  GameObject& c = Enemy(slot);
  c.paramF = 1;
  c.hitW = 96;
  if (c.counterC < 600) FadeMusic(6);
  BossDeath(slot, 180, 0);
  if (c.mode != 5) return;
  FreeGroup(slot);
  c.state = 0;
  stagePhase = 255;
  ReleaseAreaSheet(kLastBossSheet);
}

const EnemyTypeEntry kCoreTypes[] = {
    {kLastBossCore, {SetUpCore, StepCore, DieCore, InitCore, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kCoreFamily = {"core", kCoreTypes, int(std::size(kCoreTypes))};
