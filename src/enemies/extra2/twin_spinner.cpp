// The twin-gun spinner 238: it drops in spinning, the spin slowing until it comes round to
// face down, then hovers and turns slowly after the ship, firing three pairs of parallel
// shots from its two guns every 128 frames, and climbs away after six seconds.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra2/armada_blocks.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "shell/sound.h"

namespace {

constexpr int kGunBullet = 2;
constexpr int kGunReach = 61;   // px from the middle to each muzzle
constexpr int kGunSpread = 100; // each gun's bearing off the heading
constexpr int kLivingFrames = 4;

void SetUpTwinSpinner(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SetUpFlier(slot);
  e.offX = e.x + 1;  // its home column
  e.y = Px(-128);
  e.z = playZ + Px(128) + NextRandom() % 16;
  e.angle = 256;
  e.yv = 6144;
  e.paramA = 128;  // spin per frame
  e.auxD = Sign(e.x);
  SetMode(e, 0);
}

// One pair of parallel shots along the heading, one from each gun.
void Pair(int slot) {
  const GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  for (int side : {-1, 1}) {
    const Point p = PointFrom(e.x, e.y, kGunReach, WrapAngle(e.angle + side * kGunSpread));
    SpawnEnemyBullet(96, e.angle, p.x, p.y, kGunBullet, 0, 0);
  }
}

void StepTwinSpinner(int slot) {
  GameObject& e = Enemy(slot);
  AnimateStep(slot, enemyPool, 3);
  e.frame %= kLivingFrames;
  switch (e.mode) {
    case 0:  // dropping in, the spin running down
      e.wt += 1;
      if (e.wt <= 30) HoldInvulnerable(e);
      e.paramA = Clamp(e.paramA - 2, 256, 16);
      e.angle = WrapAngle(e.angle + e.auxD * e.paramA);
      SteerX(1024, slot, e.offX, enemyPool, 128);
      SteerY(4096, slot, Px(128), enemyPool, 128);
      if (e.wt > 90 && e.angle > 224 && e.angle < 288) SetMode(e, 1);  // facing down
      break;
    case 1:  // hovering, turning after the ship
      FaceShip(slot, 1);
      SteerX(1024, slot, e.offX, enemyPool, 128);
      SteerY(1024, slot, Px(64), enemyPool, 64);
      e.counterA = (e.counterA + 1) % 1024;
      e.targetX = e.x;
      e.targetY = e.y;
      e.targetZ = e.z - Px(32);
      if (e.counterA % 128 == 0) MuzzleFlash(slot, 1);
      if (e.counterA % 128 == 63 || e.counterA % 128 == 66 || e.counterA % 128 == 69) Pair(slot);
      if (ModeOver(e, 360)) SetMode(e, 2);
      break;
    default:
      if (ClimbAway(slot, e.offX, 1024, 64, 2048, 16)) return;
      break;
  }
  e.drawAngle = WrapAngle(e.angle - 256);
  Move(e);
}

void DieTwinSpinner(int slot) { EnemyDeath(slot, 60, 0, 1, 1, 1); }

const EnemyTypeEntry kTwinSpinnerTypes[] = {
    {kTwinGunSpinner, {SetUpTwinSpinner, StepTwinSpinner, DieTwinSpinner, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kTwinGunSpinnerFamily = {"twin-gun spinner", kTwinSpinnerTypes,
                                                  int(std::size(kTwinSpinnerTypes))};
