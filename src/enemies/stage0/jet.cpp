// The jet 180: it climbs from below the screen, weaves across the ship's column and kicks
// back with every volley it fires upward past its own nose, then leaves over the top.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kExhaust = 21;  // particle
constexpr int kBulletPlain = 0;

void SetUpJet(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offX = e.x;  // its column
  e.y = Px(640);
  e.z = playZ;
  e.angle = 768;
  e.pushBack = 16;
  e.dirX = 1;
  e.xv = e.yv = 0;
  e.drawKind = 1;
  SetMode(e, 0);
  TakeSerial(slot);
  e.state = 2;
}

// A volley of three pairs straight up, from both wing roots; the jet itself is thrown down
// by the recoil.
void Fire(int slot) {
  GameObject& e = Enemy(slot);
  e.yv += 4096;
  PlayIfInView(slot, kSoundMachineGun);
  for (int delay : {0, 4, 8}) {
    SpawnEnemyBullet(64, 768, e.x - Px(35), e.y - Px(48), kBulletPlain, delay, 0);
    SpawnEnemyBullet(64, 768, e.x + Px(35), e.y - Px(48), kBulletPlain, delay, 0);
  }
}

void StepJet(int slot) {
  GameObject& e = Enemy(slot);
  e.frame = 0;
  FaceUpright(e);
  e.wt += 1;
  if (e.wt % 2 == 0) {
    const Point p = PointFrom(e.x, e.y, 52, e.angle + 512);
    SpawnParticle(512, 256, p.x, p.y, e.z - 2, 0, 0, kExhaust);
  }
  switch (e.mode) {
    case 0:  // climbing in, not yet to be shot down
      HoldInvulnerable(e);
      SteerX(2048, slot, e.offX, enemyPool, 64);
      SteerY(2048, slot, Px(480), enemyPool, 64);
      if (e.wt >= 120) {
        SetMode(e, 1);
        e.paramA = Px(420);
        e.paramB = 120 + NextRandom() % 60;  // the weave period
      }
      break;
    case 1: {  // weaving 96 px to either side of the ship's column
      const int side = (e.wt / e.paramB) % 2;
      SteerX(3072, slot, Ship().x + side * Px(192) - Px(96), enemyPool, 64);
      SteerY(2048, slot, e.paramA, enemyPool, 32);
      e.counterA += 1;
      PlaceMuzzleAt(slot, 32, e.angle, -32);
      if (e.counterA % 200 == 0) MuzzleFlash(slot, 2);
      if (e.counterA % 200 == 60) Fire(slot);
      if (e.wt >= 600) SetMode(e, 2);
      break;
    }
    default:  // away over the top
      SteerX(2048, slot, e.offX, enemyPool, 64);
      SteerY(8192, slot, Px(-1024), enemyPool, 64);
      break;
  }
  Move(e);
  if (e.mode == 2) LeaveGroupAbove(slot, 256);
}

void DieJet(int slot) { EnemyDeath(slot, 80, 0, 0, 1, 0); }

const EnemyTypeEntry kJetTypes[] = {
    {kJet, {SetUpJet, StepJet, DieJet, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kJetFamily = {"jet", kJetTypes, int(std::size(kJetTypes))};
