#include "objects/shots.h"

#include <gtest/gtest.h>

#include "objects/ship_fixture.h"

namespace {

class ShotsTest : public ShipFixture {
 protected:
  // A flying shot as a gun hand leaves it: damage 10, power 32, moving straight up 14 px.
  GameObject& PlaceShot(int slot, int x, int y, int z) {
    GameObject& s = shotPool.slot[slot];
    ClearSlot(shotPool, slot);
    s.state = 1;
    s.x = x;
    s.y = y + 112 * 128;  // one frame's move brings it to (x, y)
    s.z = z;
    s.angle = 768;
    s.xv = 0;
    s.yv = -112 * 128;
    s.hitW = s.hitH = 16;
    s.damage = 10;
    s.power = 32;
    s.sequence = 2;
    s.scale = 0x18000;
    return s;
  }
};

TEST_F(ShotsTest, FireRuleWaitsForTheCooldownAndFewerThanEightShots) {
  struct Case {
    int cooldown, pad, flying, sparks, fire, cooldownAfter;
  } cases[] = {
      {1, 0x10, 0, 0, 1, 0},  // a cooldown of 1 at the start of the frame still fires
      {2, 0x10, 0, 0, 0, 1},
      {0, 0x00, 0, 0, 0, 0},  // no SHOT button
      {0, 0x20, 0, 0, 0, 0},  // another button
      {0, 0x10, 8, 0, 0, 0},  // eight in flight
      {0, 0x10, 7, 20, 1, 0},  // sparks do not count
  };
  for (const Case& c : cases) {
    ClearAllPools();
    for (int i = 0; i < c.flying; ++i) shotPool.slot[i].state = 1;
    for (int i = 0; i < c.sparks; ++i) shotPool.slot[30 + i].state = 3;
    shotCooldown = c.cooldown;
    padState = c.pad;
    UpdateFireRequest();
    EXPECT_EQ(fireRequest, c.fire) << c.cooldown << " " << c.flying;
    EXPECT_EQ(shotCooldown, c.cooldownAfter);
  }
  // A held button fires on every second frame (a spawn sets the cooldown to 2).
  ClearAllPools();
  shotCooldown = 0;
  padState = 0x10;
  int pattern = 0;
  for (int frame = 0; frame < 6; ++frame) {
    UpdateFireRequest();
    pattern = pattern * 2 + fireRequest;
    if (fireRequest) shotCooldown = 2;
  }
  EXPECT_EQ(pattern, 0b101010);
}

TEST_F(ShotsTest, HitDamagesTheLowerSlotAndPaysWhatPowerIsLeft) {
  const int z = playZ;
  PlaceEnemy(20, 0, 100 * 1024, z, 50);
  PlaceEnemy(21, 0, 100 * 1024, z, 50);
  PlaceShot(0, 0, 100 * 1024, z);
  UpdatePlayerShots();
  EXPECT_EQ(enemyPool.slot[20].hp, 40);
  EXPECT_EQ(enemyPool.slot[20].flash, 64);
  EXPECT_EQ(enemyPool.slot[21].hp, 50);
  // The shot lost 2 power on its first frame of flight.
  EXPECT_EQ(score, 30);
  EXPECT_EQ(stageStats[0][kHitPoints], 30);
  EXPECT_EQ(stageStats[0][kStageScore], 30);
  const GameObject& spark = shotPool.slot[0];
  EXPECT_EQ(spark.state, 3);
  EXPECT_EQ(spark.sequence, 9);  // hit classes 8..10 give the second spark
  EXPECT_EQ(spark.scale, (30 + 5) * 65536 / 20);
  // Other hit classes give the first spark.
  PlaceEnemy(22, 50 * 1024, 100 * 1024, z, 50, 5);
  PlaceShot(1, 50 * 1024, 100 * 1024, z);
  UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[1].sequence, 8);
}

TEST_F(ShotsTest, WhatAShotPassesThrough) {
  struct Case {
    int hitClass, dz, dx, hit;
  } cases[] = {
      {0, 0, 0, 0}, {1, 0, 0, 0},                        // never shootable
      {2, 0, 0, 1}, {7, 0, 0, 1}, {10, 0, 0, 1},
      {8, 0x7FFF, 0, 1}, {8, 0x8000, 0, 0},              // depth tolerance of 32 px
      {8, 0, 31 * 1024 + 1023, 1}, {8, 0, 32 * 1024, 0},  // half widths 16 + 16
  };
  for (const Case& c : cases) {
    ClearAllPools();
    PlaceEnemy(5, c.dx, 200 * 1024, playZ + c.dz, 50, c.hitClass);
    PlaceShot(0, 0, 200 * 1024, playZ);
    UpdatePlayerShots();
    EXPECT_EQ(enemyPool.slot[5].hp == 40, c.hit == 1) << c.hitClass << " " << c.dz << " " << c.dx;
  }
}

TEST_F(ShotsTest, DeepEnemiesAreHitWhereTheyAreDrawn) {
  // At this depth the projection halves distances from the screen centre.
  const double k = 240 * viewFactor;
  const int z = int(1024000.0 + 2.0 * k * 1024.0);
  // Drawn at (100 px, 140 px) though it stands at (200 px, 40 px).
  PlaceEnemy(3, 200 * 1024, 0x3C000 - 200 * 1024, z, 50, 11);
  PlaceEnemy(4, 200 * 1024, 0x3C000 - 200 * 1024, z, 50, 8);
  PlaceShot(0, 100 * 1024, 140 * 1024, playZ);
  UpdatePlayerShots();
  EXPECT_EQ(enemyPool.slot[3].hp, 40);
  // Aimed at its world position, the projected enemy is missed.
  PlaceShot(1, 200 * 1024, 40 * 1024, z);
  UpdatePlayerShots();
  EXPECT_EQ(enemyPool.slot[3].hp, 40);
  EXPECT_EQ(enemyPool.slot[4].hp, 40);
}

TEST_F(ShotsTest, EnemyDiesBelowZeroAndDropsItsItems) {
  GameObject& e = PlaceEnemy(6, 0, 100 * 1024, playZ, 10);
  e.power = 500;
  e.drops[0] = 1;
  e.drops[1] = 2;
  e.mode = 4;
  // Exactly 0 left: still alive.
  PlaceShot(0, 0, 100 * 1024, playZ);
  UpdatePlayerShots();
  EXPECT_EQ(e.hp, 0);
  EXPECT_EQ(e.state, 2);
  PlaceShot(1, 0, 100 * 1024, playZ);
  UpdatePlayerShots();
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.power, 0);
  EXPECT_EQ(e.mode, 0);
  EXPECT_EQ(e.drops[0] + e.drops[1] + e.drops[2], 0);
  EXPECT_EQ(stageStats[0][kEnemyPoints], 500);
  EXPECT_EQ(score, 30 + 30 + 500);
  EXPECT_EQ(AliveCount(itemPool), 3);
  // A dying enemy takes no more hits.
  PlaceShot(2, 0, 100 * 1024, playZ);
  UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[2].state, 1);
}

TEST_F(ShotsTest, InvulnerabilityPaysNothingAndStopsDropsFrom240) {
  struct { int timer, items; } cases[] = {{100, 2}, {239, 2}, {240, 0}};
  for (auto c : cases) {
    ClearAllPools();
    score = 0;
    GameObject& e = PlaceEnemy(6, 0, 100 * 1024, playZ, 5);
    e.drops[2] = 2;
    invincibleTimer = c.timer;
    PlaceShot(0, 0, 100 * 1024, playZ);
    UpdatePlayerShots();
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(AliveCount(itemPool), c.items) << c.timer;
  }
}

TEST_F(ShotsTest, ShotsLeaveTheFieldAndSparksBurnOut) {
  // Crossing the top edge frees the shot.
  PlaceShot(0, 0, -1024, playZ);
  UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[0].state, 0);
  // A spark shows eight frames of two updates each.
  PlaceEnemy(5, 0, 100 * 1024, playZ, 500);
  PlaceShot(1, 0, 100 * 1024, playZ);
  UpdatePlayerShots();
  ASSERT_EQ(shotPool.slot[1].state, 3);
  for (int i = 0; i < 15; ++i) UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[1].state, 3);
  EXPECT_EQ(shotPool.slot[1].frame, 7);
  UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[1].state, 0);
  // A cancelled shot shows only the last half of the spark.
  PlaceShot(2, 0, 300 * 1024, playZ);
  CancelPlayerShot(2);
  for (int i = 0; i < 7; ++i) UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[2].state, 3);
  UpdatePlayerShots();
  EXPECT_EQ(shotPool.slot[2].state, 0);
}

}  // namespace
