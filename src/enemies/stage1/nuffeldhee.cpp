// Boss 1080 of stage 1: a wall of flesh and brass that closes the citadel's gate. The body is
// never seen: it is the heart that beats in the wall's cavity, a thin box the ship's shots
// reach only from below. What the player sees is the wall 1081, which carries the wall's
// shape as a map (map slot 1, centred on the body): its solid cells burst the ship's shots
// and kill the ship. Two recoiling turrets 1082 hang in the cavity and two tentacles of ten
// segments with a head each (1083, 1084, nuffeldhee_tentacles.cpp) grow out of its face.
//
// Phases over `mode`:
//   0  invulnerable; after 240 frames it comes down 1 px a frame until it stands at 96 px
//   1  the fight: the room widens to 640 px, a fan of seven every 64 frames
// Its death is the boss death; its area controller goes on as soon as it sees the body's
// state 3, and the body frees its group once the death is over. It writes no stagePhase.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage1/ids.h"
#include "enemies/stage1/map_hazard.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/shots.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/tile_maps.h"

namespace {

// Part numbers.
constexpr int kWallPart = 0;
constexpr int kFirstTurretPart = 1;    // 1 left, 2 right
constexpr int kFirstTentaclePart = 3;  // 3 left, 4 right

constexpr int kWallMap = 1;  // the map slot that holds the wall's shape
constexpr int kFanBullet = 0;

// ---- 1080, the body ------------------------------------------------------------------------

// Spawned by its area controller, whose slot it keeps; it belongs to no one.
void InitBody(int slot, int parentSlot, int) { Enemy(slot).spawner = parentSlot; }

void SetUpBody(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.x = 0;
  b.y = Px(-256);
  b.z = playZ;
  b.xv = b.yv = b.zv = 0;
  b.angle = 256;
  b.drawAngle = 0;
  b.pushBack = 0;
  b.drawKind = 1;
  b.frame = 0;
  b.parent = -1;
  b.optionIndex = 0;  // the tentacles count their segments from the body
  b.counterA = 0;
  b.counterC = 0;
  SetMode(b, 0);
  TakeSerial(slot);
  for (int& c : b.children) c = -1;
  SpawnPart(kNuffeldheeWall, slot, kWallPart);
  for (int k = 0; k < 2; ++k) SpawnPart(kNuffeldheeTurret, slot, kFirstTurretPart + k);
  for (int k = 0; k < 2; ++k) SpawnPart(kNuffeldheeSegment, slot, kFirstTentaclePart + k);
  b.state = 2;
}

// mode 0: it waits, then lowers the wall into the field.
void Descend(int slot) {
  GameObject& b = Enemy(slot);
  HoldInvulnerable(b);
  b.wt += 1;
  if (b.wt > 240) b.y += Px(1);
  if (b.y > Px(96) && b.wt > 480) {
    SetMode(b, 1);
    b.counterA = 0;
  }
}

// mode 1: the room opens up to the wall's width; the heart spits an aimed fan of seven.
void Fight(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  if (mapWide < 640) mapWide = mapWide + 2 > 640 ? 640 : mapWide + 2;
  b.counterA += 1;
  b.targetX = b.x;
  b.targetY = b.y;
  b.targetZ = b.z - 32;
  if (b.counterA % 64 == 1) MuzzleFlash(slot, 2);
  if (b.counterA % 64 == 60) {
    PlayIfInView(slot, kSoundMachineGun);
    const int aim = MuzzleAngleToShip(slot);
    for (int k = -3; k <= 3; ++k) FireFromMuzzle(slot, 32, aim + k * 64, kFanBullet);
  }
}

void StepBody(int slot) {
  if (Enemy(slot).mode == 0) {
    Descend(slot);
  } else {
    Fight(slot);
  }
}

// The room closes in again while the heart bursts; once the death is over the whole wall goes.
void DieBody(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC == 0) SetMode(b, 0);  // the death sequence runs its own modes from 0
  mapWide = Clamp(mapWide - 2, 768, 384);
  b.hitW = 192;
  BossDeath(slot, 60, 0);
  if (b.mode != 5) return;
  ReleaseSheet(kNuffeldheeNameSheet.slot);
  FreeGroup(slot);
  b.state = 0;
}

// ---- 1081, the wall ------------------------------------------------------------------------

// Below this alpha the fading wall no longer stops shots or kills: a wall the player can
// hardly see must not take a life.
constexpr int kSolidAlpha = 128;

void InitWall(int slot, int parentSlot, int) {
  GameObject& w = Enemy(slot);
  const GameObject& b = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  w.x = b.x;
  w.y = b.y;
  w.z = b.z + 32;
  w.paramA = kWallMap;
  w.drawKind = 1;
}

void SetUpWall(int slot) { Enemy(slot).state = 2; }

// Every shot still flying into a solid cell bursts there.
void BurstShots(int slot) {
  for (int i = 0; i < shotPool.capacity && i < kPoolSlots; ++i) {
    const GameObject& s = shotPool.slot[i];
    if (s.state == 1 && MapCellHit(slot, s.x, s.y).hit) CancelPlayerShot(i);
  }
}

// The wall stays whole while the heart dies (it goes with the group at the end), fading
// and darkening with it.
void StepWall(int slot) {
  GameObject& w = Enemy(slot);
  const GameObject* b = ParentOf(slot);
  HoldInvulnerable(w);
  if (b) {
    w.x = b->x;
    w.y = b->y;
    w.z = b->z + 32;
    if (b->state == 3) {
      w.bright = b->bright;
      w.alpha = b->alpha;
    }
  }
  w.wt += 1;
  w.frame = (w.wt / 32) % 2;  // it pulses
  if (w.alpha < kSolidAlpha) return;
  BurstShots(slot);
  MissOnMapContact(slot, false);
}

// ---- 1082, the turrets ---------------------------------------------------------------------

constexpr int kTurretRest = 105;  // the spring's rest length
constexpr int kTurretReach = 140;
constexpr int kRecoilFrames = 8;  // sequence 75: frames 0..7

int Side(const GameObject& e) { return 2 * e.flip - 1; }

void PlaceTurret(GameObject& t, const GameObject& b) {
  t.x = b.x + Side(t) * Px(36);
  t.y = b.y + Px(62);
  t.z = b.z - 2;
}

void InitTurret(int slot, int parentSlot, int part) {
  GameObject& t = Enemy(slot);
  ApplyEnemyConstants(slot);
  t.flip = (part - kFirstTurretPart) & 1;
  t.drawKind = 1;
  t.drawAngle = 0;
  PlaceTurret(t, Enemy(parentSlot));
  t.paramA = t.hp;  // the last hit points seen
  t.paramB = kTurretRest;
  t.ff3 = 0;
}

void SetUpTurret(int slot) { Enemy(slot).state = 2; }

// A hit pushes the barrel in by half the damage; a damped spring brings it back out.
void Recoil(GameObject& t) {
  if (t.hp < t.paramA) {
    t.paramB -= (t.paramA - t.hp) / 2;
    t.ff3 = 0;
  }
  t.ff3 += Sign(kTurretRest - t.paramB);
  const int off = kTurretRest - t.paramB;
  if (off < 6 && off > -6) t.ff3 = t.ff3 * 9 / 10;
  t.paramB = Clamp(t.paramB + t.ff3, kTurretReach, 0);
  t.frame = Clamp(7 - t.paramB / 20, kRecoilFrames - 1, 0);
}

// A lightning bolt that zig-zags down around the turret's column.
void FireLightning(int slot) {
  GameObject& t = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  const int angle = NextRandom() % 2 == 0 ? 96 : 416;
  const int bolt = FireFromMuzzle(slot, 32, angle, kBulletLightning);
  if (bolt < 0) return;
  bulletPool.slot[bolt].paramA = t.x;
  bulletPool.slot[bolt].paramB = 8;
}

void StepTurret(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& t = Enemy(slot);
  const GameObject* b = ParentOf(slot);
  if (!b) return;
  PlaceTurret(t, *b);
  Recoil(t);
  const bool fighting = b->mode >= 1;
  if (!fighting) HoldInvulnerable(t);
  t.paramA = t.hp;
  if (!fighting) return;
  t.counterA = (t.counterA + 1) % 1024;
  t.targetX = t.x;
  t.targetY = t.y + Px(24);
  t.targetZ = t.z - 32;
  if (t.counterA % 256 == 192) MuzzleFlash(slot, 1);
  if (t.counterA % 256 == 250) FireLightning(slot);
}

void DieTurret(int slot) { EnemyDeath(slot, 30, 0, 2, 1, 1); }

const EnemyTypeEntry kNuffeldheeTypes[] = {
    {kNuffeldhee, {SetUpBody, StepBody, DieBody, InitBody, kSpawnNoLink}},
    {kNuffeldheeWall, {SetUpWall, StepWall, nullptr, InitWall, 0}},
    {kNuffeldheeTurret, {SetUpTurret, StepTurret, DieTurret, InitTurret, 0}},
};

}  // namespace

extern const EnemyFamily kNuffeldheeFamily = {"nuffeldhee", kNuffeldheeTypes,
                                              int(std::size(kNuffeldheeTypes))};
