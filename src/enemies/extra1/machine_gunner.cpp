// The machine-gunner 193: it drops to its row and hammers the ship with bursts of slow-spin
// bullets, each fired from a point scattered around it and a little faster than the last,
// then climbs away.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra1/fliers.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

void SetUpMachineGunner(int slot) {
  GameObject& e = Enemy(slot);
  BornFlier(slot);
  e.y = -128 * kPx;
  e.z = playZ + 16 + NextRandom() % 16;
  e.angle = 256;
}

// One bullet at the ship, from up to 25 px off the muzzle either way (y drawn before x).
void Burst(int slot) {
  const GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  const int angle = MuzzleAngleToShip(slot);
  const int y = e.targetY + (NextRandom() % 50 - 25) * kPx;
  const int x = e.targetX + (NextRandom() % 50 - 25) * kPx;
  SpawnEnemyBullet(72 + (e.counterA % 64) / 2, angle, x, y, kBulletSlowSpin, 0, 0);
}

void StepMachineGunner(int slot) {
  GameObject& e = Enemy(slot);
  e.frame = 0;
  e.drawAngle = WrapAngle(e.angle - 256);
  switch (e.mode) {
    case 0:  // dropping to its row
      HoldInvulnerable(e);
      SteerX(1024, slot, e.offX, enemyPool, 128);
      SteerY(4096, slot, 128 * kPx, enemyPool, 128);
      CountMode(e, 90, 1);
      break;
    case 1: {  // a burst every 128 frames
      SteerX(1024, slot, e.offX, enemyPool, 128);
      SteerY(1024, slot, 64 * kPx, enemyPool, 64);
      e.counterA = (e.counterA + 1) % 1024;
      e.targetX = e.x;
      e.targetY = e.y;
      e.targetZ = e.z - 32;
      const int c = e.counterA % 128;
      if (c == 1) MuzzleFlash(slot, 1);
      if (c > 64 && c < 92) Burst(slot);
      CountMode(e, 360, 2);
      break;
    }
    default:
      ClimbAway(slot);
      return;
  }
  Move(e);
}

// Kind 1: it breaks up whole.
void DieMachineGunner(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

const EnemyTypeEntry kMachineGunnerTypes[] = {
    {kMachineGunner, {SetUpMachineGunner, StepMachineGunner, DieMachineGunner, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kMachineGunnerFamily = {"machine-gunner", kMachineGunnerTypes,
                                                 int(std::size(kMachineGunnerTypes))};
