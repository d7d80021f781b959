// The guns of the burnt plain, on the deep layer the area walks: the turret 232, which drops
// one bullet straight down the screen every 100 frames, and the ring gun 233, which turns
// and throws a ring of eight every 160. Both scroll with their ground, are shot where they
// are drawn, and leave a wreck that scrolls on until it is out of view.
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

constexpr int kDepthOffset = 16;
constexpr int kDown = 256;

// ---- 232, the turret -----------------------------------------------------------------------

constexpr int kTurretWreck = 1;
constexpr int kTurretBullet = 0;

void SetUpTurret(int slot) {
  GameObject& t = Enemy(slot);
  SetUpOnGround(slot, kDepthOffset);
  t.angle = t.drawAngle = 0;
  t.state = 2;
}

void StepTurret(int slot) {
  GameObject& t = Enemy(slot);
  t.wt += 1;
  if (t.wt < 120) HoldInvulnerable(t);
  RideGround(slot);
  PlaceScreenMuzzle(slot, 0, 32);
  t.counterA += 1;
  if (t.targetY > 0) {
    if (t.counterA % 100 == 0) MuzzleFlash(slot, 1);
    if (t.counterA % 100 == 60) {
      PlayIfScreenMuzzleInView(slot, kSoundEnemyShot);
      FireFromMuzzle(slot, 64, kDown, kTurretBullet);
    }
  }
  LeaveBelowView(slot);
}

void DieTurret(int slot) {
  GameObject& t = Enemy(slot);
  t.frame = kTurretWreck;
  RideGround(slot);
  EnemyDeath(slot, 24, 64, 0, 0, 1);
}

// ---- 233, the ring gun ---------------------------------------------------------------------

constexpr int kRingGunTurns = 4;  // frames 0..3 turn, 4 is the wreck
constexpr int kRingGunWreck = 4;
constexpr int kRingBullet = 1;

void SetUpRingGun(int slot) {
  GameObject& g = Enemy(slot);
  SetUpOnGround(slot, kDepthOffset);
  g.angle = g.drawAngle = 0;
  g.state = 2;
}

void StepRingGun(int slot) {
  GameObject& g = Enemy(slot);
  g.wt += 1;
  if (g.wt <= 120) HoldInvulnerable(g);
  AnimateStep(slot, enemyPool, 3);
  g.frame %= kRingGunTurns;
  RideGround(slot);
  PlaceScreenMuzzle(slot, 0, 0);
  g.counterA += 1;
  if (DrawnBelowTop(slot)) {
    if (g.counterA % 160 == 0) MuzzleFlash(slot, 1);
    if (g.counterA % 160 == 60) {
      PlayIfScreenMuzzleInView(slot, kSoundEnemyShot);
      RingFromMuzzle(slot, 8, 64, kRingBullet);
    }
  }
  LeaveBelowView(slot);
}

void DieRingGun(int slot) {
  GameObject& g = Enemy(slot);
  g.frame = kRingGunWreck;
  RideGround(slot);
  EnemyDeath(slot, 24, 64, 0, 0, 1);
}

const EnemyTypeEntry kGroundGunTypes[] = {
    {kDeepTurret, {SetUpTurret, StepTurret, DieTurret, nullptr, 0}},
    {kRingGun, {SetUpRingGun, StepRingGun, DieRingGun, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kGroundGunsFamily = {"ground guns", kGroundGunTypes,
                                              int(std::size(kGroundGunTypes))};
