// The circling flier 237: it drops in over its column, then chases a point that runs round
// an ellipse in front of it — 256 px to either side, 96 px up and down, once every 128
// frames, one way round on the left half of the field and the other on the right — throwing a
// three-way spread from under its belly every 80 frames, and after sixteen seconds climbs
// away.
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

constexpr int kCircleRow = 128 * kPx;
constexpr int kTopSpeed = 384;
constexpr int kSpreadBullet = 2;
constexpr int kLivingFrames = 4;

void SetUpCirclingFlier(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SetUpFlier(slot);
  e.offX = e.x + 1;
  e.auxA = e.x;  // its home column
  e.y = Px(-128);
  e.z = playZ + Px(16) + NextRandom() % 16;
  e.angle = 256;
  e.yv = 6144;
  e.paramA = 128;
  e.auxD = Sign(e.x);
  SetMode(e, 0);
}

// Three bullets fanned down from 48 px below it.
void Spread(int slot) {
  const GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  for (int angle : {112, 256, 400}) SpawnEnemyBullet(64, angle, e.x, e.y + Px(48), kSpreadBullet, 0, 0);
}

void StepCirclingFlier(int slot) {
  GameObject& e = Enemy(slot);
  e.drawAngle = 0;
  AnimateStep(slot, enemyPool, 3);
  e.frame %= kLivingFrames;
  switch (e.mode) {
    case 0:  // dropping in over its column
      HoldInvulnerable(e);
      SteerX(1024, slot, e.offX, enemyPool, 128);
      SteerY(4096, slot, kCircleRow, enemyPool, 128);
      if (ModeOver(e, 90)) {
        SetMode(e, 1);
        e.speed = 0;
      }
      break;
    case 1: {  // chasing the point that runs round the ellipse
      e.wt += 1;
      if (e.wt <= 120) HoldInvulnerable(e);
      e.paramA = (e.paramA + 8) % 1024;
      e.offX = e.auxA + e.auxD * cosTable[e.paramA] * 2048;
      e.offY = kCircleRow + sinTable[e.paramA] * 768;
      e.angle = AngleTo(e.offX, e.offY, e.x, e.y);
      e.speed = e.speed + 3 > kTopSpeed ? kTopSpeed : e.speed + 3;
      e.xv = cosTable[e.angle] * e.speed / 8;
      e.yv = sinTable[e.angle] * e.speed / 8;
      e.counterA += 1;
      e.targetX = e.x;
      e.targetY = e.y;
      e.targetZ = e.z - Px(32);
      if (e.counterA % 80 == 0) MuzzleFlash(slot, 1);
      if (e.counterA % 80 == 60) Spread(slot);
      if (e.wt >= 960) SetMode(e, 2);
      break;
    }
    default:  // climbing away over its home column
      if (ClimbAway(slot, e.auxA, 2048, 64, 2048, 16)) return;
      break;
  }
  Move(e);
}

void DieCirclingFlier(int slot) { EnemyDeath(slot, 60, 0, 1, 1, 1); }

const EnemyTypeEntry kCirclingFlierTypes[] = {
    {kCirclingFlier, {SetUpCirclingFlier, StepCirclingFlier, DieCirclingFlier, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kCirclingFlierFamily = {"circling flier", kCirclingFlierTypes,
                                                 int(std::size(kCirclingFlierTypes))};
