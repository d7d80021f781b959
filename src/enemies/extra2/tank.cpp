// The rolling tank 234 on the deep layer: it waits where the map put it (the map byte sets
// how long), rolls toward the middle of the field for 104 frames and then, scrolling on
// with its ground, sends four quick aimed shots after the ship every 120 frames.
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

constexpr int kDepthOffset = 32;
constexpr int kRollFrames = 104;
constexpr int kWreck = 1;
constexpr int kShell = 2;

void SetUpTank(int slot) {
  GameObject& t = Enemy(slot);
  SetUpOnGround(slot, kDepthOffset);
  // It faces the middle: right on the left half, left on the right half, down in the middle.
  t.angle = WrapAngle((Sign(t.x) + 1) * 256);
  t.drawAngle = WrapAngle(t.angle - 256);
  const int param = t.spawnParam == 255 ? 0 : t.spawnParam;
  t.paramA = (param / 16 + 4) * 64;  // frames it waits before it rolls out
  t.dirX = -Sign(t.x);
  SetMode(t, 0);
  t.state = 2;
}

// Four shells after the ship, three frames apart. They are aimed from the gun as the player
// sees it: the tank's own place on the layer lies far from where it is drawn, and shells
// aimed from there would miss by a wide margin toward the edges.
void Salvo(int slot) {
  PlayIfScreenMuzzleInView(slot, kSoundEnemyShot);
  const int aim = MuzzleAngleToShip(slot);
  for (int delay : {0, 3, 6, 9}) FireFromMuzzle(slot, 96, aim, kShell, delay);
}

void StepTank(int slot) {
  GameObject& t = Enemy(slot);
  RideGround(slot);
  switch (t.mode) {
    case 0:  // waiting under cover
      HoldInvulnerable(t);
      if (ModeOver(t, t.paramA)) SetMode(t, 1);
      break;
    case 1:  // rolling out toward the middle
      t.wt += 1;
      if (t.wt <= 60) HoldInvulnerable(t);
      t.x += t.dirX * Px(3);
      if (t.wt >= kRollFrames) SetMode(t, 2);
      break;
    default:  // firing from its gun, which points the way it rolled
      PlaceScreenMuzzle(slot, t.dirX * 32, 0);
      t.counterA += 1;
      if (DrawnBelowTop(slot)) {
        if (t.counterA % 120 == 0) MuzzleFlash(slot, 1);
        if (t.counterA % 120 == 60) Salvo(slot);
      }
      break;
  }
  LeaveBelowView(slot);
}

void DieTank(int slot) {
  GameObject& t = Enemy(slot);
  t.frame = kWreck;
  RideGround(slot);
  EnemyDeath(slot, 60, 128, 0, 0, 1);
}

const EnemyTypeEntry kTankTypes[] = {
    {kRollingTank, {SetUpTank, StepTank, DieTank, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kRollingTankFamily = {"rolling tank", kTankTypes,
                                               int(std::size(kTankTypes))};
