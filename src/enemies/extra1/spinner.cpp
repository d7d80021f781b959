// The spinner 192: it sweeps in from the far side of the field to its column, spinning all
// the while, and sprays two mirrored streams that sweep round in circles — one clockwise,
// one against — then climbs away.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra1/fliers.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kStreamBullet = 5;

void SetUpSpinner(int slot) {
  GameObject& e = Enemy(slot);
  BornFlier(slot);
  // It comes in from the other side of the field, and spins the way it is heading.
  e.x = e.x <= 0 ? 320 * kPx : -320 * kPx;
  e.y = 64 * kPx;
  e.z = playZ + 16 + NextRandom() % 16;
  e.angle = 256;
  e.paramB = 4096;  // how fast it may cross; it brakes once over its column
  e.auxD = Sign(1 - e.x);
}

// Every 16 frames a pair of bullets on either side of straight up, mirrored, turning a
// sixteenth further each time, in four bursts two frames apart.
void Streams(int slot) {
  const GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundEnemyShot);
  for (int delay = 0; delay <= 6; delay += 2) {
    FireFromMuzzle(slot, 96, WrapAngle(e.counterA + 768), kStreamBullet, delay);
    FireFromMuzzle(slot, 96, WrapAngle(768 - e.counterA), kStreamBullet, delay);
  }
}

void StepSpinner(int slot) {
  GameObject& e = Enemy(slot);
  e.angle = WrapAngle(e.angle - e.auxD * 16);
  e.drawAngle = WrapAngle(e.angle + 256);
  switch (e.mode) {
    case 0:  // crossing to its column
      if (e.wt < 60) HoldInvulnerable(e);
      SteerX(e.paramB, slot, e.offX, enemyPool, 256);
      SteerY(2048, slot, 128 * kPx, enemyPool, 128);
      CountMode(e, 180, 1);
      break;
    case 1:  // hovering over it, spraying
      if (e.paramB > 512) e.paramB -= 64;
      SteerX(e.paramB, slot, e.offX, enemyPool, 32);
      SteerY(1024, slot, 64 * kPx, enemyPool, 16);
      e.counterA = WrapAngle(e.counterA + 4);
      PlaceMuzzleAt(slot, 19, e.angle, -32);
      if (e.counterA % 64 == 0) Streams(slot);
      CountMode(e, 480, 2);
      break;
    default:
      ClimbAway(slot);
      return;
  }
  Move(e);
}

// Kind 1: it breaks up whole.
void DieSpinner(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

const EnemyTypeEntry kSpinnerTypes[] = {
    {kSpinner, {SetUpSpinner, StepSpinner, DieSpinner, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kSpinnerFamily = {"spinner", kSpinnerTypes, int(std::size(kSpinnerTypes))};
