// The gunship 164: drops in from the top, hovers over its column, turns to the ship and
// sprays four-bullet spreads, then climbs away.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kHoverRow = 160 * kPx;
constexpr int kSprayBullet = 4;

void SetUpGunship(int slot) {
  GameObject& g = Enemy(slot);
  ApplyEnemyConstants(slot);
  g.wt = 0;
  g.offX = g.x;  // its home column, where the map put it
  g.y = -128 * kPx;
  g.dirX = 1;
  g.mode = 0;
  g.dirY = 0;
  g.yv = 0;
  g.z = playZ;
  g.angle = 768;
  g.paramA = 0;
  g.paramB = 6144;  // how fast it may drop; it brakes once it is in place
  g.drawAngle = 0;
  g.auxD = 0;
  g.drawKind = 1;
  TakeSerial(slot);
  g.state = 2;
}

// Four bullets fanned at random over a quarter turn around the heading, each with its own
// speed, so no two sprays look alike. The angle is drawn before the speed.
void Spray(int slot) {
  const GameObject& g = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  for (int i = 0; i < 4; ++i) {
    const int angle = WrapAngle(g.angle - 64 + NextRandom() % 128);
    const int speed = 48 + NextRandom() % 32;
    FireFromMuzzle(slot, speed, angle, kSprayBullet);
  }
}

void StepGunship(int slot) {
  GameObject& g = Enemy(slot);
  g.frame = 0;
  FaceUpright(g);
  switch (g.mode) {
    case 0:  // dropping in; it cannot be shot down before it is in place
      HoldInvulnerable(g);
      SteerX(1024, slot, g.offX, enemyPool, 64);
      SteerY(g.paramB, slot, kHoverRow, enemyPool, 256);
      g.wt += 1;
      if (g.wt >= 120) SetMode(g, 1);
      break;
    case 1:  // hovering, facing the ship, one spray burst per visit
      FaceShip(slot, 8);
      if (g.paramB > 1024) g.paramB -= 64;
      SteerX(1024, slot, g.offX, enemyPool, 16);
      SteerY(g.paramB, slot, kHoverRow, enemyPool, 64);
      g.wt += 1;
      g.counterA += 1;
      PlaceMuzzle(slot, 32);
      if (g.counterA == 120) MuzzleFlash(slot, 2);
      if (g.counterA % 4 == 0 && g.counterA > 180 && g.counterA < 240) Spray(slot);
      if (g.wt > 300) SetMode(g, 2);
      break;
    default:  // climbing away nose first
      TurnToAngle(g, 768, 8);
      SteerX(1024, slot, g.offX, enemyPool, 64);
      SteerY(4096, slot, -1024 * kPx, enemyPool, 64);
      g.wt += 1;
      if (g.y < (boundTop - 256) * kPx) g.state = 0;
      break;
  }
  Move(g);
}

void DieGunship(int slot) { EnemyDeath(slot, 80, 0, 0, 1, 0); }

const EnemyTypeEntry kGunshipTypes[] = {
    {kGunship, {SetUpGunship, StepGunship, DieGunship, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kGunshipFamily = {"gunship", kGunshipTypes,
                                           int(std::size(kGunshipTypes))};
