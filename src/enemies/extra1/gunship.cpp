// The gunship 190 of the hive: it waits above the field, drops to its row, fans five-bullet
// spreads at the ship while turning slowly after it, and climbs away nose first. It carries
// two beam guns 191 on its flanks that burn one long beam each, then fall with it.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra1/fliers.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kSpreadBullet = 1;
constexpr int kSpark = 35;
constexpr int kGunSpan = 219;  // the guns' bearing from the heading, either side

// ---- 190, the gunship ----------------------------------------------------------------------

void SetUpGunship(int slot) {
  GameObject& g = Enemy(slot);
  BornFlier(slot);
  g.y = -192 * kPx;
  g.z = playZ + 64 + NextRandom() % 64;
  g.angle = 256;
  g.offY = 6144;  // how fast it may drop; it brakes once it is in place
  SpawnPart(kBeamGunshipGun, slot, 0);
  SpawnPart(kBeamGunshipGun, slot, 1);
}

// Five bullets fanned over three eighths of a turn around the heading.
void Spread(int slot) {
  const GameObject& g = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  for (int d : {-192, -96, 0, 96, 192}) FireFromMuzzle(slot, 96, g.angle + d, kSpreadBullet);
}

void StepGunship(int slot) {
  GameObject& g = Enemy(slot);
  g.drawAngle = WrapAngle(g.angle + 256);
  switch (g.mode) {
    case 0:  // waiting above the field
      CountMode(g, 60, 1);
      break;
    case 1:  // dropping to its row; it cannot be shot down before it is there
      HoldInvulnerable(g);
      SteerX(1024, slot, g.offX, enemyPool, 32);
      SteerY(g.offY, slot, 100 * kPx, enemyPool, 256);
      CountMode(g, 60, 2);
      break;
    case 2:  // holding its row, turning after the ship, spreads twice a cycle of 256
      g.offY = Clamp(g.offY - 512, 8192, 2048);
      SteerX(1024, slot, g.offX, enemyPool, 32);
      SteerY(g.offY, slot, 64 * kPx, enemyPool, 64);
      if (g.wt % 3 != 0) FaceShip(slot, 1);
      g.counterA = (g.counterA + 1) % 256;
      PlaceMuzzleAt(slot, 60, g.angle, -32);
      if (g.counterA == 1) MuzzleFlash(slot, 1);
      if (g.counterA > 60 && g.counterA < 106 && g.counterA % 4 == 0) Spread(slot);
      CountMode(g, 480, 3);
      break;
    default:  // climbing away nose first
      TurnToAngle(g, 768, 8);
      SteerX(1024, slot, g.offX, enemyPool, 32);
      SteerY(g.offY, slot, -512 * kPx, enemyPool, 16);
      break;
  }
  Move(g);
  if (g.mode == 3 && g.y < -300 * kPx) FreeGroup(slot);
}

// Kind 1: the guns break off with it.
void DieGunship(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

// ---- 191, the beam guns (parts 0 and 1) ----------------------------------------------------

void PlaceGun(int slot, const GameObject& ship) {
  GameObject& e = Enemy(slot);
  const int side = 2 * e.flip - 1;
  e.angle = ship.angle;
  e.drawAngle = WrapAngle(e.angle + 256);
  const Point at = PointFrom(ship.x, ship.y, 150, WrapAngle(ship.angle + side * kGunSpan));
  e.x = at.x;
  e.y = at.y;
  e.z = ship.z - 1;
}

void SetUpGun(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.flip = e.auxG & 1;
  e.drawKind = 1;
  if (const GameObject* p = ParentOf(slot)) PlaceGun(slot, *p);
  e.state = 2;
}

// A beam from the muzzle, held by this gun (the beam grows from the gun's histX/Y[0]), and
// a spark thrown off the muzzle: its speed is drawn before its angle.
void Beam(int slot) {
  GameObject& e = Enemy(slot);
  PlaySoundOnce(effectHandles[kSoundLaser]);
  const int b = FireFromMuzzle(slot, 12, e.angle, kBulletBeam);
  if (b >= 0) bulletPool.slot[b].parent = slot;
  const int speed = (NextRandom() % 16) * 8 + 256;
  const int angle = WrapAngle(e.angle - 128 + NextRandom() % 256);
  SpawnParticle(speed, angle, e.targetX, e.targetY, e.z - 16, 0, 0, kSpark);
}

void StepGun(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceGun(slot, *ParentOf(slot));
  // One beam in the gun's life: it counts from its birth and never starts over.
  e.counterA += 1;
  PlaceMuzzleAt(slot, 64, e.angle, -32);
  e.histX[0] = e.targetX;
  e.histY[0] = e.targetY;
  if (e.counterA == 240) MuzzleFlash(slot, 1);
  if (e.counterA > 300 && e.counterA < 480 && e.counterA % 4 == 0) Beam(slot);
}

void DieGun(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 0); }

const EnemyTypeEntry kBeamGunshipTypes[] = {
    {kBeamGunship, {SetUpGunship, StepGunship, DieGunship, nullptr, 0}},
    {kBeamGunshipGun, {SetUpGun, StepGun, DieGun, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kBeamGunshipFamily = {"beam gunship", kBeamGunshipTypes,
                                               int(std::size(kBeamGunshipTypes))};
