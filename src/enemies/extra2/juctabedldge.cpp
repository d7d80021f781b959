// The boss of stage 17: Juctabedldge, the armada's flagship, a flying fortress some 400 px
// across with six turrets (1131) on its deck and its engines smoking above it. It comes down
// into the field and climbs back toward the top edge while its turrets wake, then sweeps a
// square of way-points through and past the field — top right, down the right, across the
// bottom, up the left — and dives at the ship, every 240 frames the next point. From its
// bridge it throws eight fans of five all around and rains a stream straight down; the
// turrets aim fans or single shots of their own.
//
// Body 1130, phases over `mode`:
//   0  360 frames, invulnerable: the entrance
//   1  until destroyed: the way-points and the guns
// Its death is the long boss death; the hull shakes sideways once the last blasts begin, and
// its end (stagePhase 255) ends the stage.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kEntranceFrames = 360;
constexpr int kWayPointFrames = 240;
constexpr int kWayPoints = 5;
constexpr int kTurrets = 6;
constexpr int kExhaustParticle = 43;
constexpr int kFanBullet = 1;
constexpr int kRainBullet = 2;
constexpr int kTurretFanBullet = 3;
constexpr int kTurretShot = 4;
constexpr int kBodyFrames = 4;

// Where each turret sits on the deck (the angle from the body's centre and the distance in
// px), which gun it carries, and where its count starts, so the six do not fire as one.
struct TurretPlace {
  int angle, distance, gun, countFrom;
};
constexpr TurretPlace kTurretPlaces[kTurrets] = {
    {-209, 190, 1, 0},  {66, 111, 2, 30},   {229, 73, 1, 60},
    {191, 139, 1, 90},  {495, 119, 2, 120}, {682, 182, 2, 150},
};

// ---- 1130, the body ---------------------------------------------------------------------

void SetUpBody(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.x = 8;
  b.y = Px(-256);
  b.dirX = 1;
  b.z = playZ + Px(1);
  b.angle = 256;
  b.drawAngle = 0;
  b.offX = b.x;
  b.drawKind = 1;
  b.frame = 0;
  b.ff3 = 0;
  b.paramA = 0;
  b.counterA = 0;
  b.counterC = 0;
  SetMode(b, 0);
  TakeSerial(slot);
  for (int& c : b.children) c = -1;
  for (int k = 0; k < kTurrets; ++k) SpawnPart(kJuctabedldgeTurret, slot, k);
  b.state = 2;
}

// The engines smoke above the hull on three frames of four.
void Exhaust(const GameObject& b) {
  if (b.wt % 4 == 0) return;
  const int r = NextRandom();
  const int r2 = NextRandom();
  SpawnParticle(32, 768, b.x - Px(192) + Px(r % 384), b.y - Px(256) + Px(r2 % 256),
                b.z + Px(4), 0, 0, kExhaustParticle);
}

// The hull hums: three steps of 2 px every 4 frames, around the point it steers.
void Vibrate(GameObject& b) {
  b.auxA = ((b.wt / 4) % 3) * 2048 - 2048;
  b.offX += b.xv;
  b.x = b.offX + b.auxA;
  b.y += b.yv;
}

int WayPointX(const GameObject& b) {
  switch (b.paramA) {
    case 0: return Px(160);
    case 1: return Px(192);
    case 2: return Px(-192);
    case 3: return Px(-160);
    default: return Ship().x;
  }
}
int WayPointY(const GameObject& b) {
  static constexpr int kY[kWayPoints] = {-64, 544, 544, -64, 64};
  return Px(kY[b.paramA % kWayPoints]);
}

void AimFrom(GameObject& b, int x, int y) {
  b.targetX = x;
  b.targetY = y;
  b.targetZ = b.z - 16;
}

// From the bridge: eight fans of five all around every 120 frames, and in every 90 a burst
// of shots straight down from under the bow.
void FireGuns(int slot) {
  GameObject& b = Enemy(slot);
  b.counterA += 1;
  AimFrom(b, b.x - Px(17), b.y - Px(137));
  if (b.counterA % 120 == 0) MuzzleFlash(slot, 2);
  if (b.counterA % 120 == 60) {
    PlayIfInView(slot, kSoundEnemyShotBubble);
    for (int fan = 0; fan < 8; ++fan)
      for (int k = 0; k < 5; ++k)
        FireFromMuzzle(slot, 40, WrapAngle(236 + 128 * fan + 10 * k), kFanBullet);
  }
  const int rain = b.counterA % 90;
  if (rain > 0 && rain < 20 && b.counterA % 3 == 0) {
    AimFrom(b, b.x - Px(14), b.y + Px(32));
    PlayIfInView(slot, kSoundEnemyShot);
    FireFromMuzzle(slot, 96, 256, kRainBullet);
  }
}

void StepBody(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  b.frame = (b.wt / 8) % kBodyFrames;
  Exhaust(b);
  if (b.mode == 0) {
    HoldInvulnerable(b);
    SteerX(1024, slot, 0, enemyPool, 64);
    SteerY(4096, slot, Px((200 - b.ff3) * 2), enemyPool, 64);
    if (b.wt > 120) b.ff3 += 1;
    Vibrate(b);
    if (b.wt >= kEntranceFrames) {
      SetMode(b, 1);
      b.paramA = 0;
    }
    return;
  }
  if (b.wt % kWayPointFrames == 0) b.paramA = (b.paramA + 1) % kWayPoints;
  SteerX(2048, slot, WayPointX(b), enemyPool, 128);
  SteerY(3072, slot, WayPointY(b), enemyPool, 128);
  Vibrate(b);
  FireGuns(slot);
}

void DieBody(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC < 600) FadeMusic(6);
  if (b.counterC == 0) SetMode(b, 0);  // the death runs its own modes from 0
  b.paramF = 1;
  b.hitW = 128;
  BossDeath(slot, 180, 0);
  if (b.mode > 2) {
    // The last blasts shake the hull sideways; it drifts with the controller it came from.
    b.x = b.offX + ((b.wt / 4) % 3) * 3072 - 3072;
    if (IsEnemySlot(b.spawner) && Enemy(b.spawner).state != 0) b.y += Enemy(b.spawner).yv / 3;
  }
  if (b.mode != 5) return;
  FreeGroup(slot);
  b.state = 0;
  stagePhase = 255;
}

// ---- 1131, the turrets ------------------------------------------------------------------

void PlaceTurret(GameObject& t, const GameObject& b) {
  const int a = WrapAngle(t.offX);
  t.x = b.x + CosAt(a) * t.offY * 8;
  t.y = b.y + SinAt(a) * t.offY * 8;
  t.z = b.z + t.offZ;
}

void InitTurret(int slot, int parentSlot, int part) {
  GameObject& t = Enemy(slot);
  const TurretPlace& p = kTurretPlaces[part % kTurrets];
  ApplyEnemyConstants(slot);
  t.offX = p.angle;
  t.offY = p.distance;
  t.paramA = p.gun;
  t.counterA = p.countFrom;
  t.angle = Enemy(parentSlot).angle;
  t.drawAngle = t.angle;
  t.drawKind = 1;
  PlaceTurret(t, Enemy(parentSlot));
}

void SetUpTurret(int slot) {
  GameObject& t = Enemy(slot);
  t.frame = 1;  // the gun out of its hatch
  SetMode(t, 0);
  t.state = 2;
}

void FireTurret(int slot) {
  GameObject& t = Enemy(slot);
  t.counterA += 1;
  PlaceMuzzleAt(slot, 24, t.angle, -16);
  if (t.paramA == 1) {
    // A fan of five, 64 apart, every 240 frames.
    if (t.counterA % 240 == 0) MuzzleFlash(slot, 1);
    if (t.counterA % 240 == 60) {
      PlayIfInView(slot, kSoundEnemyShotHeavy);
      for (int k = -2; k <= 2; ++k)
        FireFromMuzzle(slot, 40, WrapAngle(t.angle + 64 * k), kTurretFanBullet);
    }
  } else if (t.paramA == 2) {
    // Single shots every 24 frames, in bursts of the 220- and 180-frame counts.
    if (t.counterA % 220 == 0) MuzzleFlash(slot, 1);
    if (t.counterA % 220 > 60 && t.counterA % 180 < 160 && t.counterA % 24 == 0) {
      PlayIfInView(slot, kSoundEnemyShotBubble);
      FireFromMuzzle(slot, 48, t.angle, kTurretShot);
    }
  }
}

void StepTurret(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& t = Enemy(slot);
  const GameObject* b = ParentOf(slot);
  if (!b) return;
  PlaceTurret(t, *b);
  TurnToAngle(t, AngleToPlayer(slot), 4);
  t.drawAngle = t.angle;
  if (t.mode == 0) {
    HoldInvulnerable(t);
    if (b->mode != 1) return;
    SetMode(t, 1);  // the fight starts with this frame
  }
  t.wt += 1;
  if (t.wt < 120) HoldInvulnerable(t);
  FireTurret(slot);
}

void DieTurret(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

const EnemyTypeEntry kJuctabedldgeTypes[] = {
    {kJuctabedldge, {SetUpBody, StepBody, DieBody, nullptr, kSpawnNoLink}},
    {kJuctabedldgeTurret, {SetUpTurret, StepTurret, DieTurret, InitTurret, 0}},
};

}  // namespace

extern const EnemyFamily kJuctabedldgeFamily = {"boss 1130", kJuctabedldgeTypes,
                                                int(std::size(kJuctabedldgeTypes))};
