// The waypoint flier 241, released in threes by the controller of the armada's second area
// (part numbers 0..2 give its column). It drops in, then runs a fixed course of twelve
// waypoints round the upper half of the field at a steady 7.5 px a frame, over and over,
// dropping a pair of shots from its wings every 64 frames, until after thirty seconds it
// climbs away.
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

constexpr int kCourseSpeed = 480;
constexpr int kWingBullet = 2;
constexpr int kLivingFrames = 4;

// The course, in px: two zig-zags, one on each half of the field.
constexpr int kWaypointCount = 12;
constexpr int kWaypoints[kWaypointCount][2] = {
    {-42, 32},  {-42, 128}, {-126, 128}, {-126, 32}, {-210, 32}, {-210, 224},
    {42, 224},  {42, 128},  {126, 128},  {126, 224}, {210, 224}, {210, 32},
};

void InitWaypointFlier(int slot, int controllerSlot, int part) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.spawner = controllerSlot;
  e.x = Px(part * 256 - 256);
  e.offX = e.x;  // its home column, which it climbs away over
  e.y = Px(-128);
  e.z = playZ + Px(1) + NextRandom() % 64;
  e.angle = 256;
}

void SetUpWaypointFlier(int slot) {
  SetUpFlier(slot);
  SetMode(Enemy(slot), 0);
}

// Two shots straight down from under its wings.
void WingShots(int slot) {
  const GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  for (int side : {-1, 1})
    SpawnEnemyBullet(64, 256, e.x + side * Px(24), e.y + Px(60), kWingBullet, 0, 0);
}

void StepWaypointFlier(int slot) {
  GameObject& e = Enemy(slot);
  AnimateStep(slot, enemyPool, 3);
  e.frame %= kLivingFrames;
  switch (e.mode) {
    case 0:  // dropping in toward the middle
      HoldInvulnerable(e);
      SteerX(1024, slot, 0, enemyPool, 128);
      SteerY(3072, slot, Px(200), enemyPool, 128);
      if (ModeOver(e, 120)) {
        SetMode(e, 1);
        e.speed = 0;
      }
      break;
    case 1: {  // running the course
      e.wt += 1;
      if (e.wt <= 60) HoldInvulnerable(e);
      const int* w = kWaypoints[e.paramA];
      if (CircleHit(e.x, e.y, e.z, 4, Px(w[0]), Px(w[1]), e.z, 4)) {
        e.paramA = (e.paramA + 1) % kWaypointCount;
        w = kWaypoints[e.paramA];
      }
      e.speed = kCourseSpeed;
      const int heading = AngleTo(Px(w[0]), Px(w[1]), e.x, e.y);
      e.xv = cosTable[heading] * kCourseSpeed / 8;
      e.yv = sinTable[heading] * kCourseSpeed / 8;
      e.counterA += 1;
      e.targetX = e.x;
      e.targetY = e.y;
      e.targetZ = e.z - Px(32);
      if (e.counterA % 64 == 0) MuzzleFlash(slot, 1);
      if (e.counterA % 64 == 60) WingShots(slot);
      if (e.wt >= 1800) SetMode(e, 2);
      break;
    }
    default:
      if (ClimbAway(slot, e.offX, 1024, 64, 2048, 16)) return;
      break;
  }
  Move(e);
}

void DieWaypointFlier(int slot) { EnemyDeath(slot, 60, 0, 3, 1, 1); }

const EnemyTypeEntry kWaypointFlierTypes[] = {
    {kWaypointFlier,
     {SetUpWaypointFlier, StepWaypointFlier, DieWaypointFlier, InitWaypointFlier, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kWaypointFlierFamily = {"waypoint flier", kWaypointFlierTypes,
                                                 int(std::size(kWaypointFlierTypes))};
