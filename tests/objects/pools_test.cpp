#include "objects/pools.h"

#include <gtest/gtest.h>

#include "objects/play_state.h"

namespace {

class PoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPoolCapacities();
    ClearAllPools();
    ClearPlayState();
    extendEvery = 1000000;
    for (auto& row : stageStats)
      for (int& v : row) v = 0;
    stageIndex = 0;
    playerSlot = 0;
  }
};

TEST_F(PoolsTest, ClearSlotRestoresEveryDefault) {
  GameObject& o = enemyPool.slot[7];
  o.state = 3;
  o.hitW = 40;
  o.drops[7] = 9;
  o.children[31] = 12;
  o.histX[31] = 5;
  o.histIndex = 4;
  o.scale = 1;
  o.spawner = 3;
  o.depthScale = 2.0;
  ClearSlot(enemyPool, 7);
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(o.hitW, 1);
  EXPECT_EQ(o.hitH, 1);
  EXPECT_EQ(o.hitClass, 1);
  EXPECT_EQ(o.drops[7], 0);
  EXPECT_EQ(o.children[31], 0);
  EXPECT_EQ(o.histX[31], 0);
  EXPECT_EQ(o.histIndex, 0);
  EXPECT_EQ(o.scale, 0x10000);
  EXPECT_EQ(o.alpha, 255);
  EXPECT_EQ(o.spawner, -1);
  EXPECT_EQ(o.depthScale, 1.0);
}

TEST_F(PoolsTest, FirstFreeSlotAndRefusalWhenFull) {
  struct { ObjectPool* pool; int capacity; } cases[] = {
      {&shotPool, 64}, {&itemPool, 32}, {&bulletPool, 512}};
  for (auto c : cases) {
    EXPECT_EQ(c.pool->capacity, c.capacity);
    for (int i = 0; i < c.capacity; ++i) {
      int slot = FindFreeSlot(*c.pool, 0);
      ASSERT_EQ(slot, i);
      c.pool->slot[slot].state = 1;
    }
    c.pool->slot[c.capacity].state = 0;  // beyond capacity is never handed out
    EXPECT_EQ(FindFreeSlot(*c.pool, 0), -1);
    EXPECT_EQ(AliveCount(*c.pool), c.capacity);
    c.pool->slot[5].state = 0;
    c.pool->slot[5].hitW = 77;  // freed slots keep stale fields until they are taken
    EXPECT_EQ(FindFreeSlot(*c.pool, 0), 5);
    EXPECT_EQ(c.pool->slot[5].hitW, 1);
  }
  // The general particle spawner leaves the last 32 slots to messages.
  for (int i = 0; i < 768 - 32; ++i) particlePool.slot[i].state = 1;
  EXPECT_EQ(FindFreeSlot(particlePool, 0, particlePool.capacity - 33), -1);
  EXPECT_EQ(FindFreeSlot(particlePool, 1), 736);
}

TEST_F(PoolsTest, AddScoreBooksColumnsUnlessInvincible) {
  struct { int column; StageStatColumn booked; } cases[] = {
      {0, kEnemyPoints}, {1, kHitPoints}, {2, kItemPoints}, {3, kSkullPoints}, {4, kClearPoints}};
  int total = 0;
  for (auto c : cases) {
    AddScore(10, c.column);
    total += 10;
    EXPECT_EQ(stageStats[0][c.booked], 10);
  }
  AddScore(10, 7);  // counts in the score but in no column
  total += 10;
  EXPECT_EQ(score, total);
  EXPECT_EQ(stageStats[0][kStageScore], total);
  EXPECT_EQ(extendPoints, total);

  invincibleTimer = 5;
  AddScore(1000, 0);
  EXPECT_EQ(score, total);
  EXPECT_EQ(stageStats[0][kEnemyPoints], 10);
}

TEST_F(PoolsTest, ExtraShips) {
  friendPool.slot[0].hp = 3;
  shipsLeft = 3;
  AddScore(1000000, 0);
  EXPECT_EQ(shipsLeft, 3);  // exactly one million is not yet enough
  AddScore(1, 0);
  EXPECT_EQ(shipsLeft, 4);
  EXPECT_EQ(friendPool.slot[0].hp, 4);
  EXPECT_EQ(extendPoints, 1);

  // Pending points still pay out while invincible; two and a half steps give two ships.
  extendPoints = 2500000;
  invincibleTimer = 10;
  AddScore(123, 0);
  EXPECT_EQ(shipsLeft, 6);
  EXPECT_EQ(extendPoints, 500000);

  // Before any game has set the step, nothing loops forever.
  extendEvery = 0;
  extendPoints = 5;
  invincibleTimer = 0;
  AddScore(1, 0);
  EXPECT_EQ(shipsLeft, 6);
}

}  // namespace
