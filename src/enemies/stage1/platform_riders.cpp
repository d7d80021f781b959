// The enemies that ride the turning platform of stage 1: the gun 213, the beam gun 214, the
// hovering gunner 215, the snake 216 (a head and ten segments) and the gunship 217 with its
// side guns 218, which lifts off the platform as it nears the top of the screen.
//
// A rider is placed by the platform's walker at its spot on the platform's map, and from
// then on is carried round with it: it keeps its distance from the platform's centre in
// `offY` and its bearing in `rad2`, both taken on its set-up frame, and every frame adds the
// platform's rotation (the walker's `rad2`) to that bearing. Its facing turns with the
// platform too, starting from the direction its map byte gives. When the platform goes,
// every rider goes with it at once, without points.
#include <cmath>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kBulletPlain = 0;
constexpr int kSnakeSegments = 10;
constexpr int kSegmentReach = 1536;  // paramC at full length: 24 px between segments

// ---- riding the platform -----------------------------------------------------------------

// The walker that carries the rider, or nullptr once it is dying, gone, or its slot holds
// something else (riders remember the walker's group id in auxF).
const GameObject* Platform(int slot) {
  const GameObject* s = SpawnerOf(slot);
  if (!s || s->state == 0 || s->state == 3 || s->serial != Enemy(slot).auxF) return nullptr;
  return s;
}

// Frees a rider whose platform has gone; 1 when it did.
int LeaveWithPlatform(int slot) {
  if (Platform(slot)) return 0;
  Enemy(slot).state = 0;
  return 1;
}

// Its spot on the platform, from where the walker placed it: the distance from the map's
// origin and the bearing, a quarter turn back; and its facing from the map byte (255 stands
// for 4, a quarter turn).
void SitOnPlatform(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* s = SpawnerOf(slot);
  e.offY = int(std::sqrt(double(e.x) * e.x + double(e.y) * e.y) / kPx);
  e.rad2 = AngleToRad(e.x, e.y, 0, 0) - pi / 2;
  const int byte = e.spawnParam == 255 ? 4 : e.spawnParam;
  e.angleOffset = (byte % 16) * 64;
  e.auxF = s ? s->serial : 0;
  e.serial = e.auxF;
  e.drawKind = 1;
}

double Bearing(const GameObject& e, const GameObject& platform) {
  return WrapRadians(platform.rad2 + e.rad2);
}

int Facing(const GameObject& e, const GameObject& platform) {
  return WrapAngle(int(platform.rad2 * 512 / pi) + e.angleOffset - 256);
}

// Its spot on the platform as the platform stands now (`reach` +1 or -1 along the bearing).
Point PlatformPoint(const GameObject& e, const GameObject& platform, int reach = 1) {
  const double b = Bearing(e, platform);
  return Point{platform.x + reach * int(std::cos(b) * e.offY * kPx),
               platform.y + reach * int(std::sin(b) * e.offY * kPx)};
}

// Where a gun sits: 48 px out from its spot along its facing.
void PlaceOnSpot(int slot, const GameObject& platform) {
  GameObject& e = Enemy(slot);
  e.angle = Facing(e, platform);
  e.drawAngle = WrapAngle(e.angle + 256);
  const Point spot = PlatformPoint(e, platform);
  const Point at = PointFrom(spot.x, spot.y, 48, e.angle);
  e.x = at.x;
  e.y = at.y;
}

// A beam from the muzzle, held by this gun: the beam takes its origin and heading from it.
void FireBeam(int slot) {
  GameObject& e = Enemy(slot);
  e.histX[0] = e.targetX;
  e.histY[0] = e.targetY;
  const int b = FireFromMuzzle(slot, 12, e.angle, kBulletBeam);
  if (b >= 0) bulletPool.slot[b].parent = slot;
}

// Riders end with the platform even while they burn.
void DieRider(int slot, int duration) {
  if (LeaveWithPlatform(slot)) return;
  EnemyDeath(slot, duration, 0, 0, 1, 1);
}

// ---- 213, the gun ------------------------------------------------------------------------

void SetUpPlatformGun(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SitOnPlatform(slot);
  const GameObject* s = SpawnerOf(slot);
  e.z = (s ? s->z : playZ) + 16 + NextRandom() % 16;
  e.frame = NextRandom() % 4;
  e.counterA = ((e.x + e.y) / kPx) % 120;  // guns side by side fire out of step
  e.bank = 1;
  e.pushBack = 0;
  e.state = 2;
  if (const GameObject* p = Platform(slot)) PlaceOnSpot(slot, *p);
}

void StepPlatformGun(int slot) {
  if (LeaveWithPlatform(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceOnSpot(slot, *Platform(slot));
  AnimateStep(slot, enemyPool, 4);
  e.frame %= 4;
  e.counterA += 1;
  PlaceMuzzleAt(slot, 34, e.angle, -32);
  if (e.counterA % 260 == 0 && MuzzleInView(slot)) {
    PlaySoundOnce(effectHandles[kSoundEnemyShotHeavy]);
    FireFromMuzzle(slot, 20, AngleToPlayer(slot), kBulletPlain);
  }
}

void DieShortly(int slot) { DieRider(slot, 10); }

// ---- 214, the beam gun -------------------------------------------------------------------

void SetUpBeamGun(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SitOnPlatform(slot);
  const GameObject* s = SpawnerOf(slot);
  e.z = (s ? s->z : playZ) + 16 + NextRandom() % 16;
  e.bank = 1;
  e.state = 2;
  if (const GameObject* p = Platform(slot)) PlaceOnSpot(slot, *p);
}

// A beam every 4th frame along its facing: as the platform turns, the beam sweeps.
void StepBeamGun(int slot) {
  if (LeaveWithPlatform(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceOnSpot(slot, *Platform(slot));
  e.counterA += 1;
  PlaceMuzzleAt(slot, 32, e.angle, -32);
  if (e.counterA % 4 == 0 && MuzzleInView(slot)) {
    FireBeam(slot);
    if (e.counterA % 16 == 0) PlaySoundOnce(effectHandles[kSoundLaser]);
  }
}

// ---- 215, the hovering gunner ------------------------------------------------------------

// 48 px out from its spot along its own heading, wobbling +-15 px across and +-6 px along.
void PlaceGunner(int slot, const GameObject& platform) {
  GameObject& e = Enemy(slot);
  const Point spot = PlatformPoint(e, platform);
  const Point at = PointFrom(spot.x, spot.y, 48, e.angle);
  e.x = at.x + cosTable[e.paramA] * 120;
  e.y = at.y + cosTable[e.paramB] * 48;
}

void SetUpGunner(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SitOnPlatform(slot);
  e.z = playZ + 16 + NextRandom() % 16;
  e.state = 2;
  if (const GameObject* p = Platform(slot)) {
    e.angle = Facing(e, *p);
    FaceUpright(e);
    PlaceGunner(slot, *p);
  }
}

void StepGunner(int slot) {
  if (LeaveWithPlatform(slot)) return;
  GameObject& e = Enemy(slot);
  e.wt += 1;
  // It keeps its own heading, turning slowly toward the ship.
  if (e.wt % 2 == 0) FaceShip(slot, 2);
  FaceUpright(e);
  e.paramA = (e.paramA + 16) % 1024;
  e.paramB = (e.paramB + 26) % 1024;
  PlaceGunner(slot, *Platform(slot));
  e.counterA += 1;
  PlaceMuzzle(slot, 48);
  const int c = e.counterA % 200;
  if (c == 64 && MuzzleInView(slot)) MuzzleFlash(slot, 1);
  if (c == 127 && MuzzleInView(slot)) {
    PlaySoundOnce(effectHandles[kSoundEnemyShot]);
    for (int d : {-64, 0, 64}) FireFromMuzzle(slot, 32, e.angle + d, kBulletPlain);
  }
}

void DieGunner(int slot) { DieRider(slot, 40); }

// ---- 216, the snake ----------------------------------------------------------------------

// The pulse that runs down the body, and the link that a hit shortens and that grows back.
void PulseAndHeal(GameObject& e) {
  e.wt += 1;
  e.scale = (cosTable[WrapAngle((e.wt % 256) * 16 + (16 - e.optionIndex) * 120)] + 500) * 180;
  if (e.hp < e.ff3) {
    e.paramC = Clamp(e.paramC - 120, kSegmentReach, 0);
    e.ff3 = e.hp;
  }
  e.paramC = Clamp(e.paramC + 3, kSegmentReach, 0);
}

void PlaceSnakeHead(int slot, const GameObject& platform);

void SetUpSnakeHead(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SitOnPlatform(slot);
  const GameObject* s = SpawnerOf(slot);
  e.z = (s ? s->z : playZ) + 32 + NextRandom() % 16;
  e.optionIndex = 0;
  TakeSerial(slot);  // the snake is a group of its own on the platform
  e.ff3 = e.hp;
  e.paramC = kSegmentReach;
  if (const GameObject* p = Platform(slot)) PlaceSnakeHead(slot, *p);
  e.state = 2;
  SpawnPart(kPlatformSnake, slot, 0);
}

void InitSnakeSegment(int slot, int parentSlot, int part) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.hp = e.hpMax = 3000;
  e.hitClass = 8;
  e.hitW = e.hitH = 14;
  e.drops[0] = 0;
  e.drops[1] = 0;
  e.drops[2] = 4;
  e.pushBack = 8;
  e.offZ = -2;
  e.drawKind = 1;
  if (IsEnemySlot(parentSlot)) {
    const GameObject& p = Enemy(parentSlot);
    e.x = p.x;
    e.y = p.y;
    e.z = p.z - 2;
    e.angle = p.angle;
    e.drawAngle = p.drawAngle;
    e.paramD = p.paramD;
    e.optionIndex = p.optionIndex + 1;
    e.spawner = p.spawner;
    e.auxF = p.auxF;
  }
  e.ff3 = e.hp;
  e.paramC = kSegmentReach;
}

// 32 px out from its spot along the platform's facing; the head swings about that.
void PlaceSnakeHead(int slot, const GameObject& platform) {
  GameObject& e = Enemy(slot);
  e.paramD = Facing(e, platform);
  e.angle = WrapAngle(e.paramD + e.paramB / 4);
  FaceUpright(e);
  const Point spot = PlatformPoint(e, platform);
  const Point at = PointFrom(spot.x, spot.y, 32, e.paramD);
  e.x = at.x;
  e.y = at.y;
}

void StepSnakeHead(int slot) {
  GameObject& e = Enemy(slot);
  PulseAndHeal(e);
  // It sways its head from side to side; it does not fire.
  e.paramA = (e.paramA + 5) % 1024;
  e.paramB = cosTable[e.paramA];
  PlaceSnakeHead(slot, *Platform(slot));
}

void StepSnakeSegment(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& p = *KeepDepthToParent(slot);
  if (e.paramE == 0) {  // the body grows one segment after another
    e.paramE = 1;
    if (p.optionIndex < kSnakeSegments - 1) SpawnPart(kPlatformSnake, slot, 0);
  }
  PulseAndHeal(e);
  // The platform's turn carries the whole body round; on top of that each segment bends
  // after the one before it, a little at a time.
  const int turn = p.paramD - e.paramD;
  e.paramD = p.paramD;
  e.auxD = Sign(AngleDelta(p.angle, e.angle));
  e.paramB = Clamp(e.paramB + e.auxD, 16, -16);
  e.angle = WrapAngle(e.angle + e.paramB / 3 + turn);
  FaceUpright(e);
  e.x = p.x + (e.paramC / 8) * CosAt(e.angle);
  e.y = p.y + (e.paramC / 8) * SinAt(e.angle);
}

void StepSnake(int slot) {
  if (LeaveWithPlatform(slot)) return;
  if (Enemy(slot).optionIndex == 0) {
    StepSnakeHead(slot);
  } else {
    StepSnakeSegment(slot);
  }
}

// ---- 217, the gunship, and 218, its side guns --------------------------------------------

// Before lift-off it rides the platform at its spot, on the far side of the centre.
void RideAtBearing(int slot) {
  const GameObject* p = Platform(slot);
  if (!p) return;
  const Point at = PlatformPoint(Enemy(slot), *p, -1);
  Enemy(slot).x = at.x;
  Enemy(slot).y = at.y;
}

void SetUpGunship(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SitOnPlatform(slot);
  const GameObject* s = SpawnerOf(slot);
  e.z = (s ? s->z : playZ) + 16;
  e.bank = 1;
  e.angle = 256;
  e.drawAngle = WrapAngle(e.angle - 256);
  SetMode(e, 0);
  e.state = 2;
  RideAtBearing(slot);
  SpawnPart(kGunshipSideGun, slot, 0);
  SpawnPart(kGunshipSideGun, slot, 1);
}

void StepGunship(int slot) {
  if (LeaveWithPlatform(slot)) return;
  GameObject& e = Enemy(slot);
  e.wt += 1;
  switch (e.mode) {
    case 0:  // riding the platform until it nears the top edge
      RideAtBearing(slot);
      if (e.y > Px(-64)) SetMode(e, 1);
      return;
    case 1:  // lifted off: hovering over the middle, sweeping beams
      if (e.wt % 4 == 0) FaceShip(slot, 2);
      e.drawAngle = WrapAngle(e.angle - 256);
      SteerX(1024, slot, -16, enemyPool, 30);
      SteerY(1024, slot, Px(128), enemyPool, 18);
      e.counterA = (e.counterA + 1) % 384;
      PlaceMuzzleAt(slot, 80, e.angle, -32);
      if (e.counterA == 1) MuzzleFlash(slot, 2);
      if (e.counterA > 60 && e.counterA < 160 && e.counterA % 4 == 0 && MuzzleInView(slot)) {
        FireBeam(slot);
        if (e.counterA % 32 == 0) PlaySoundOnce(effectHandles[kSoundLaser]);
      }
      if (e.wt >= 960) SetMode(e, 2);
      break;
    default:  // away over the top; the side guns are dropped on the way
      if (e.wt % 2 == 0) FaceShip(slot, 2);
      e.drawAngle = WrapAngle(e.angle - 256);
      SteerX(1024, slot, -16, enemyPool, 30);
      SteerY(4096, slot, Px(-256), enemyPool, 64);
      break;
  }
  Move(e);
  if (e.mode == 2 && e.y < Px(-128)) e.ff3 = 1;
  if (e.mode == 2 && e.y < Px(-256)) e.state = 0;
}

void DieGunship(int slot) { DieRider(slot, 120); }

// 118 px out on its side of the gunship, a little behind its beam.
void PlaceSideGun(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  e.angle = p->angle;
  e.drawAngle = WrapAngle(e.angle - 256);
  const Point at = PointFrom(p->x, p->y, 118, p->angle - (2 * e.flip - 1) * 272);
  e.x = at.x;
  e.y = at.y;
}

void SetUpSideGun(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  if (const GameObject* p = ParentOf(slot)) {
    e.spawner = p->spawner;
    e.auxF = p->auxF;
    e.z = p->z;
  }
  e.flip = e.auxG % 2;
  e.offZ = -1;
  e.drawKind = 1;
  SetMode(e, 0);
  e.state = 2;
  PlaceSideGun(slot);
}

// A fan of five that opens and closes as it fires.
void SideGunFan(int slot) {
  GameObject& e = Enemy(slot);
  e.paramA = WrapAngle(e.paramA + 2);
  e.paramB = Clamp(cosTable[WrapAngle(e.paramA + 256)], 192, -192);
  PlaySoundOnce(effectHandles[kSoundMachineGun]);
  for (int s = -2; s <= 2; ++s)
    FireFromMuzzle(slot, 128, WrapAngle(e.angle + e.paramB * s / 4), kBulletPlain);
}

void StepSideGun(int slot) {
  if (LeaveWithPlatform(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (p && !ParentGone(slot) && p->ff3 == 1) {  // dropped as the gunship leaves
    e.state = 0;
    return;
  }
  if (DieWithParentOrGone(slot)) return;
  PlaceSideGun(slot);
  if (e.mode == 0 && p->mode == 1) SetMode(e, 1);
  if (e.mode == 0) return;
  e.counterA = (e.counterA + 1) % 384;
  PlaceMuzzleAt(slot, 83, e.angle + 16, -32);
  if (e.counterA == 128 && MuzzleInView(slot)) MuzzleFlash(slot, 2);
  if (e.counterA == 188) e.paramA = e.paramB = 0;
  if (e.counterA > 188 && e.counterA % 4 == 0 && MuzzleInView(slot)) SideGunFan(slot);
}

void DieSideGun(int slot) {
  if (LeaveWithPlatform(slot)) return;
  EnemyDeath(slot, 10, 0, 2, 1, 1);
}

const EnemyTypeEntry kPlatformRiderTypes[] = {
    {kPlatformGun, {SetUpPlatformGun, StepPlatformGun, DieShortly, nullptr, 0}},
    {kPlatformBeamGun, {SetUpBeamGun, StepBeamGun, DieShortly, nullptr, 0}},
    {kPlatformGunner, {SetUpGunner, StepGunner, DieGunner, nullptr, 0}},
    {kPlatformSnake,
     {SetUpSnakeHead, StepSnake, DieShortly, InitSnakeSegment, kSpawnBornActive}},
    {kPlatformGunship, {SetUpGunship, StepGunship, DieGunship, nullptr, 0}},
    {kGunshipSideGun, {SetUpSideGun, StepSideGun, DieSideGun, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kPlatformRidersFamily = {"platform riders", kPlatformRiderTypes,
                                                  int(std::size(kPlatformRiderTypes))};
