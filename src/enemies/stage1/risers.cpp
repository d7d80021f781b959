// The risers that the stage-1 opening controller releases: 210 rises from deep below the
// play plane on beating wings 211, fires a fan from its home and lifts off toward the
// viewer; 212 climbs from below the screen, fires fans as it goes and leaves over the top.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kBulletFang = 4;

// Three bullets in a fan around the heading, from the muzzle.
void Fan(int slot) {
  const GameObject& e = Enemy(slot);
  PlaySoundOnce(effectHandles[kSoundMachineGun]);
  for (int d : {-64, 0, 64}) FireFromMuzzle(slot, 32, e.angle + d, kBulletFang);
}

// A 239-frame firing cycle: the flash at 1, the fan at 60.
void FireCycle(int slot) {
  GameObject& e = Enemy(slot);
  e.counterA = (e.counterA + 1) % 239;
  PlaceMuzzleAt(slot, 48, e.angle, -100);
  if (e.counterA == 1) MuzzleFlash(slot, 1);
  if (e.counterA == 60) Fan(slot);
}

// Both come from the controller but are enemies of their own: it keeps the controller's
// slot in `spawner`, as the bosses a controller releases do.
void FlierDefaults(GameObject& e) {
  e.dirX = 1;
  e.xv = e.yv = 0;
  e.drawKind = 1;
  SetMode(e, 0);
}

// ---- 210, the riser from the depth -------------------------------------------------------

void InitDeepRiser(int slot, int controllerSlot, int part) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.spawner = controllerSlot;
  e.x = Px(NextRandom() % 440 - 220);
  e.y = Px(NextRandom() % 200);
  e.auxA = e.x + 1;  // its home
  e.auxB = e.y + 1;
  e.zLimit = NextRandom() % 64;
  e.z = playZ + Px(2048);  // deep below
  e.angle = IsEnemySlot(controllerSlot) ? Enemy(controllerSlot).angle : 768;
  e.pushBack = 8;
  TakeSerial(slot);
  SpawnPart(kRiserWing, slot, 0);
  SpawnPart(kRiserWing, slot, 1);
}

void SetUpDeepRiser(int slot) {
  FlierDefaults(Enemy(slot));
  Enemy(slot).state = 2;
}

int ControllerX(const GameObject& e) { return IsEnemySlot(e.spawner) ? Enemy(e.spawner).x : 0; }

void StepDeepRiser(int slot) {
  GameObject& e = Enemy(slot);
  FaceUpright(e);
  FaceShip(slot, 4);
  e.wt += 1;
  switch (e.mode) {
    case 0:  // rising through the layers, not yet to be shot down
      HoldInvulnerable(e);
      SteerX(3072, slot, e.auxA, enemyPool, 64);
      SteerY(2048, slot, e.auxB, enemyPool, 128);
      SteerZ(32768, slot, playZ - Px(10), enemyPool, 64);
      Move3D(e);
      // It never shoots past the plane: it stops just in front of it, at its own depth.
      e.z = Clamp(e.z, playZ + Px(4000), playZ - 2);
      if (e.z < playZ) {
        e.z = playZ - e.zLimit;
        e.zv = 0;
        SetMode(e, 1);
      }
      return;
    case 1:  // a fan, from the side of the field it came up on
      e.auxA = Sign(e.x - ControllerX(e)) * Px(128);
      SteerX(4096, slot, e.auxA, enemyPool, 128);
      SteerY(2048, slot, e.auxB, enemyPool, 64);
      FireCycle(slot);
      if (e.wt >= 120) SetMode(e, 2);
      break;
    default:  // lifting off toward the viewer
      SteerX(1024, slot, e.auxA, enemyPool, 64);
      SteerY(1024, slot, e.auxB + Px(256), enemyPool, 64);
      e.zv -= 64;
      break;
  }
  Move3D(e);
  if (e.mode == 2 && e.z < playZ - Px(256)) FreeGroup(slot);
}

void DieDeepRiser(int slot) { EnemyDeath(slot, 30, 0, 1, 1, 1); }

// ---- 211, its wings ----------------------------------------------------------------------

void SetUpWing(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  if (const GameObject* p = ParentOf(slot)) {
    e.scale = p->scale;
    e.x = p->x;
    e.y = p->y;
    e.z = p->z;
  }
  e.flip = e.auxG & 1;
  e.offZ = 1;  // behind the body
  e.drawKind = 1;
  e.state = 2;
}

void StepWing(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& p = *KeepDepthToParent(slot);
  const int side = 2 * e.flip - 1;
  OrbitAround(enemyPool, slot, side, p.angle + side * 256, -139, e.scale * 160 / 65536, 18,
              e.scale * 432 / 65536, (e.flip + 1) * 512);
  AnimateStep(slot, enemyPool, 2);
  e.frame %= 2;
}

void DieWing(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 1); }

// ---- 212, the riser from below -----------------------------------------------------------

void InitLowRiser(int slot, int controllerSlot, int part) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.spawner = controllerSlot;
  e.y = Px(640);
  e.z = playZ;
  e.auxB = Px(460);
  e.angle = 768;
}

void SetUpLowRiser(int slot) {
  GameObject& e = Enemy(slot);
  // Its column is where the controller put it after the release.
  e.auxA = e.x;
  FlierDefaults(e);
  TakeSerial(slot);
  e.state = 2;
}

void StepLowRiser(int slot) {
  GameObject& e = Enemy(slot);
  FaceUpright(e);
  e.wt += 1;
  switch (e.mode) {
    case 0:  // climbing into view
      HoldInvulnerable(e);
      SteerX(2048, slot, e.auxA, enemyPool, 64);
      SteerY(2048, slot, e.auxB, enemyPool, 64);
      if (e.wt >= 60) SetMode(e, 1);
      break;
    case 1:  // climbing on, firing
      e.auxB -= 512;
      SteerX(2048, slot, e.auxA, enemyPool, 44);
      SteerY(2048, slot, e.auxB, enemyPool, 64);
      FireCycle(slot);
      if (e.wt >= 540) SetMode(e, 2);
      break;
    default:  // away over the top
      SteerX(1024, slot, e.auxA, enemyPool, 44);
      SteerY(8192, slot, Px(-512), enemyPool, 64);
      break;
  }
  Move(e);
  if (e.mode == 2) LeaveGroupAbove(slot, 256);
}

void DieLowRiser(int slot) { EnemyDeath(slot, 60, 0, 1, 1, 1); }

const EnemyTypeEntry kRisersTypes[] = {
    {kDeepRiser, {SetUpDeepRiser, StepDeepRiser, DieDeepRiser, InitDeepRiser, kSpawnNoLink}},
    {kRiserWing, {SetUpWing, StepWing, DieWing, nullptr, 0}},
    {kLowRiser, {SetUpLowRiser, StepLowRiser, DieLowRiser, InitLowRiser, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kRisersFamily = {"risers", kRisersTypes, int(std::size(kRisersTypes))};
