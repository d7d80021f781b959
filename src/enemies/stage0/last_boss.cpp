// The last boss of stage 0 (1040): a fleshy body that rises from the depth, wanders over the
// ship with its spewing mouth, dives at it and rushes it while its two wings fight, and once
// the wings are gone (or its time runs out, or the mouth is worn down) circles with its heart
// laid open. Shots never hurt the body itself; the heart's destruction kills it, and on its
// 30th dying frame it gives way to its core (1054, core.cpp).
//
// Phases over `mode`:
//   0  6 frames, waiting deep below the plane
//   1  rising to the play plane
//   2  720 frames above the ship; then 4 (the first time), 3, or 5
//   3  a dive: up out of view, a plunge, a slow climb back
//   4  a rush alongside the ship
//   5  circling with the heart open, until the heart dies
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/last_boss_common.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "stages/stage0_boss_sheets.h"

namespace {

// Part numbers of the body's parts.
constexpr int kMouthPart = 0;
constexpr int kHeartPart = 3;
constexpr int kLeftWingPart = 4;
constexpr int kRightWingPart = 5;
// optionIndex bits that record a destroyed wing.
constexpr int kLeftWingGone = 2;
constexpr int kRightWingGone = 4;

constexpr int kMouthFinalHp = 5000;
constexpr int kCoreDyingFrame = 30;

// A wing counts as destroyed once it is dying or gone (or never was: a full pool).
bool WingGone(int slot, int part) {
  const int s = PartState(slot, part);
  return s < 0 || s == 3;
}

void RecordWings(int slot) {
  GameObject& b = Enemy(slot);
  if (WingGone(slot, kLeftWingPart)) b.optionIndex |= kLeftWingGone;
  if (WingGone(slot, kRightWingPart)) b.optionIndex |= kRightWingGone;
}

// Heads for the ship's side, bouncing off the camera's edges.
void HoverOverShip(int slot) {
  GameObject& b = Enemy(slot);
  const int side = (b.wt / 360) % 2 == 0 ? -1 : 1;
  const int targetY = (b.wt / 240) % 2 == 0 ? Px(64) : Px(160);
  SteerX(1024, slot, Ship().x + side * Px(128), enemyPool, 16);
  SteerY(b.auxB, slot, targetY, enemyPool, 16);
  const int edge = Px(mapWide / 2 - 64);
  if ((b.x > edge && b.xv > 0) || (b.x < -edge && b.xv < 0)) b.xv = -b.xv;
}

// End of a hovering phase: the next attack, or the last phase.
void EndHover(int slot) {
  GameObject& b = Enemy(slot);
  b.paramA = 0;
  b.paramB += 1;
  b.zv = 0;
  const bool wingsGone = (b.optionIndex & (kLeftWingGone | kRightWingGone)) ==
                         (kLeftWingGone | kRightWingGone);
  const int mouth = LivePart(slot, kMouthPart);
  const bool mouthWorn = mouth >= 0 && Enemy(mouth).hp < kMouthFinalHp;
  if (wingsGone || b.paramB > 5 || mouthWorn) {
    for (int part : {kLeftWingPart, kRightWingPart}) {
      const int w = LivePart(slot, part);
      if (w >= 0 && Enemy(w).state == 2) RetireEnemy(w);
    }
    b.paramB = 640;
    b.ff3 = 0;
    b.paramC = 0;
    SetMode(b, 5);
    return;
  }
  SetMode(b, b.paramB == 1 ? 4 : 3);
}

void Dive(int slot) {
  GameObject& b = Enemy(slot);
  b.xv = Sign(b.xv) * std::max(std::abs(b.xv) - 64, 0);
  if (b.wt < 120) {
    SteerY(2048, slot, Px(-100), enemyPool, 64);
  } else if (b.wt < 210) {
    SteerY(14336, slot, Px(480), enemyPool, 512);
  } else {
    SteerY(1024, slot, Px(-100), enemyPool, 64);
  }
}

// The last phase: a 180 px circle round (0, 160 px), a stream of shots from below the mouth.
void Circle(int slot) {
  GameObject& b = Enemy(slot);
  b.paramB = (b.paramB + 1) % 1024;
  SteerX(2048, slot, CosAt(b.paramB) * 1440, enemyPool, 64);
  SteerY(2048, slot, SinAt(b.paramB) * 1440 + Px(160), enemyPool, 64);
  b.counterA = (b.counterA + 1) % 1024;
  PlaceMuzzle(slot, 74);
  if (b.wt <= 180) return;
  if (b.counterA % 256 == 0) MuzzleFlash(slot, 1);
  if (b.counterA % 256 > 60 && b.counterA % 4 == 0) {
    PlaySoundOnce(effectHandles[kSoundMachineGun]);
    SpawnEnemyBullet(64, 256, b.targetX - Px(12), b.targetY, 0, 0, 0);
    SpawnEnemyBullet(64, 256, b.targetX + Px(12), b.targetY, 0, 0, 0);
  }
}

void SetUpLastBoss(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.offZ = playZ;
  b.z = playZ + Px(2000);
  b.x = 0;
  b.y = Px(240);
  b.xv = b.yv = b.zv = 0;
  b.angle = 256;
  b.drawAngle = WrapAngle(b.angle - 256);
  b.auxB = 1024;
  b.zLimit = 10240;
  b.paramA = 0;
  b.paramB = 0;
  b.optionIndex = 0;
  b.counterA = 0;
  b.frame = 0;
  b.drawKind = 1;
  b.parent = -1;
  SetMode(b, 0);
  TakeSerial(slot);
  // A stale sheet in the slot (a boss that never finished) would be reported and kept.
  ReleaseAreaSheet(kLastBossSheet);
  LoadAreaSheet(kLastBossSheet);
  SpawnPart(kLastBossMouth, slot, kMouthPart);
  SpawnPart(kLastBossSocket, slot, 1);
  SpawnPart(kLastBossSocket, slot, 2);
  SpawnPart(kLastBossHeart, slot, kHeartPart);
  SpawnPart(kLastBossWing, slot, kLeftWingPart);
  SpawnPart(kLastBossWing, slot, kRightWingPart);
  b.state = 2;
}

void StepLastBoss(int slot) {
  GameObject& b = Enemy(slot);
  b.frame = 0;
  b.drawAngle = WrapAngle(b.angle - 256);
  HoldInvulnerable(b);  // shots never hurt the body
  const int heart = PartState(slot, kHeartPart);
  // A heart that is gone without being seen dying (or never was) must not keep the stage
  // from ending.
  if (heart == 3 || (b.mode == 5 && heart < 0)) {
    b.state = 3;
    b.counterC = 0;
    return;
  }
  if (b.mode <= 1) {
    mapWide += Clamp(1024 - mapWide, 16, -16);
  }
  switch (b.mode) {
    case 0:
      NextModeAfter(b, 6, 1);
      return;  // still deep below, not yet moving
    case 1:
      SteerZ(b.zLimit, slot, playZ + Px(1), enemyPool, 128);
      SteerX(1024, slot, 100, enemyPool, 16);
      SteerY(1024, slot, Px(160), enemyPool, 16);
      b.z = Clamp(b.z + b.zv, playZ + Px(4000), playZ + Px(1));
      Move(b);
      if (std::abs(b.z - playZ) <= Px(4)) SetMode(b, 2);
      return;
    case 2:
      b.wt += 1;
      RecordWings(slot);
      HoverOverShip(slot);
      if (b.wt > 720) EndHover(slot);
      break;
    case 3:
      b.wt += 1;
      RecordWings(slot);
      Dive(slot);
      if (b.wt > 450) SetMode(b, 2);
      break;
    case 4:
      b.wt += 1;
      RecordWings(slot);
      SteerX(1600, slot, Ship().x + Px(128), enemyPool, 256);
      SteerY(1200, slot, Px(64), enemyPool, 256);
      if (b.wt > 480) SetMode(b, 2);
      break;
    default:  // 5
      b.wt += 1;
      Circle(slot);
      break;
  }
  Move(b);
}

// The heart is gone: the body slows into the middle, and its core breaks out of it.
void DieLastBoss(int slot) {
  GameObject& b = Enemy(slot);
  b.counterC += 1;
  b.hp = b.hpMax;
  SteerX(512, slot, 0, enemyPool, 64);
  SteerY(512, slot, Px(128), enemyPool, 64);
  Move(b);
  if (b.counterC < kCoreDyingFrame) return;
  SpawnPart(kLastBossCore, slot, 0);
  b.state = 0;
}

const EnemyTypeEntry kLastBossTypes[] = {
    {kLastBoss, {SetUpLastBoss, StepLastBoss, DieLastBoss, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kLastBossFamily = {"last boss", kLastBossTypes,
                                            int(std::size(kLastBossTypes))};
