/*
 * Checks items from their drop to their pickup by the ship the fixture places. DropItems turns an
 * enemy's per-kind drop counts into items tossed into the item pool. UpdateItems then moves those
 * items, pays their points, feeds the shield, raises or lowers the power and bonus levels, and
 * plays collected items out. Looped cases call SetUp again so that each case begins afresh.
 * Positions are fixed point, with 1024 units to a pixel.
 */
#include "objects/items.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "objects/ship_fixture.h"

namespace {

class ItemsTest : public ShipFixture {
 protected:
  // An item in play, resting where the ship will pick it up in the next update (8 px in
  // front of the ship's plane, not moving in depth).
  GameObject& PlaceItem(int slot, int kind, int power = 0) {
    // Clearing the slot first keeps fields left by an earlier case out of the new item. The
    // sequence mirrors the kind, as it does on a freshly dropped item.
    GameObject& o = itemPool.slot[slot];
    ClearSlot(itemPool, slot);
    o.state = 2;
    o.type = kind;
    o.sequence = kind;
    o.power = power;
    o.x = Ship().x;
    o.y = Ship().y - 20 * 1024;
    // 8192 is 8 px in front of the ship's plane, the depth the drift test expects items to settle
    // near.
    o.z = Ship().z - 8192;
    o.hitW = o.hitH = 32;
    o.drawKind = 1;
    return o;
  }
};

TEST_F(ItemsTest, DropsComeOutKindTwoFirstAndSkullsReplacePowerUpsAtFullPower) {
  GameObject& e = PlaceEnemy(9, 30 * 1024, 50 * 1024, playZ, 0);
  // The drop counts ask for two items of kind 0, one of kind 1 and one of kind 2. They come out
  // highest index first, so the slots hold 2, 1, 0, 0.
  e.drops[0] = 2;
  e.drops[1] = 1;
  e.drops[2] = 1;
  DropItems(9);
  const int kinds[4] = {2, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const GameObject& o = itemPool.slot[i];
    EXPECT_EQ(o.state, 2);
    EXPECT_EQ(o.type, kinds[i]);
    EXPECT_EQ(o.sequence, kinds[i]);
    EXPECT_EQ(o.x, e.x);
    EXPECT_EQ(o.z, playZ + 2048);
    EXPECT_EQ(o.zv, -6144);
    EXPECT_EQ(o.zLimit, 0x4000);
    EXPECT_EQ(o.hitW, 32);
    EXPECT_LE(o.yv, -1024);  // tossed up
    EXPECT_GE(o.xv, -1024);
  }
  ClearAllPools();
  PlaceShipAndOptions();
  PlaceEnemy(9, 0, 0, playZ, 0).drops[0] = 1;
  // At power 8 a kind-0 drop becomes type 3, and its points and sequence follow the bonus level.
  // The cases fit points = 1000 × (bonus + 1) and sequence = 8 + bonus, so bonus 3 gives 4000 and
  // 11. At power 7 the drop stays kind 0.
  struct { int power, bonus, type, points, sequence; } cases[] = {
      {7, 3, 0, 0, 0}, {8, 0, 3, 1000, 8}, {8, 3, 3, 4000, 11}, {8, 7, 3, 8000, 15}};
  for (auto c : cases) {
    ClearSlot(itemPool, 0);
    powerLevel = c.power;
    bonusLevel = c.bonus;
    DropItems(9);
    EXPECT_EQ(itemPool.slot[0].type, c.type);
    EXPECT_EQ(itemPool.slot[0].power, c.points);
    EXPECT_EQ(itemPool.slot[0].sequence, c.sequence);
  }
}

TEST_F(ItemsTest, AFullPoolLosesTheRestOfTheDrops) {
  // This fills 30 of the pool's 32 slots. Of the five drops only two fit, and the other three are
  // lost without a trace.
  for (int i = 0; i < 30; ++i) itemPool.slot[i].state = 2;
  GameObject& e = PlaceEnemy(9, 0, 0, playZ, 0);
  e.drops[2] = 5;
  DropItems(9);
  EXPECT_EQ(AliveCount(itemPool), 32);
}

TEST_F(ItemsTest, PickupPaysPointsShieldAndCounters) {
  struct Case {
    int kind, power, points, shield, meat;
    StageStatColumn column;
  } cases[] = {
      {kItemPowerUp, 0, 1000, 256, 0, kItemPoints},
      {kItemLargeMeat, 0, 200, 384, 1, kItemPoints},
      {kItemSmallMeat, 0, 100, 128, 1, kItemPoints},
      {kItemSkull, 3000, 3000, 128, 0, kSkullPoints},
  };
  for (const Case& c : cases) {
    SetUp();
    GameObject& o = PlaceItem(4, c.kind, c.power);
    UpdateItems();
    // A skull is freed at once (state 0), while other kinds go on to their pickup frames (state
    // 3), so either state passes.
    EXPECT_EQ(o.state == 3 || o.state == 0, true) << c.kind;
    EXPECT_EQ(score, c.points) << c.kind;
    EXPECT_EQ(stageStats[0][c.column], c.points);
    EXPECT_EQ(stageStats[0][kStageScore], c.points);
    EXPECT_EQ(extendPoints, c.points);
    EXPECT_EQ(stageStats[0][kMeatCount], c.meat);
    EXPECT_EQ(meatTotal, c.meat);
    ASSERT_EQ(shieldActive, 1);
    EXPECT_EQ(friendPool.slot[shieldSlot].wt, c.shield);
  }
}

TEST_F(ItemsTest, PowerAndBonusLevelsTopOut) {
  struct { int kind, powerBefore, powerAfter, bonusBefore, bonusAfter; } cases[] = {
      {kItemPowerUp, 3, 4, 2, 2}, {kItemPowerUp, 8, 8, 0, 0},  // full power still pays
      {kItemSkull, 8, 8, 2, 3}, {kItemSkull, 8, 8, 7, 7},
  };
  for (auto c : cases) {
    SetUp();
    powerLevel = c.powerBefore;
    bonusLevel = c.bonusBefore;
    PlaceItem(0, c.kind, 1000);
    UpdateItems();
    EXPECT_EQ(powerLevel, c.powerAfter);
    EXPECT_EQ(bonusLevel, c.bonusAfter);
    EXPECT_EQ(score, 1000);
  }
}

TEST_F(ItemsTest, InvulnerabilityFeedsTheShieldButPaysNoPoints) {
  // The shield is fed only while the timer is under 240, so 239 still gets the large meat's 384.
  struct { int timer, shield; } cases[] = {{1, 384}, {239, 384}, {240, 0}};
  for (auto c : cases) {
    SetUp();
    invincibleTimer = c.timer;
    PlaceItem(0, kItemLargeMeat);
    UpdateItems();
    EXPECT_EQ(score, 0);
    EXPECT_EQ(extendPoints, 0);
    EXPECT_EQ(meatTotal, 1);
    EXPECT_EQ(stageStats[0][kMeatCount], 1);
    EXPECT_EQ(shieldActive, c.shield > 0 ? 1 : 0) << c.timer;
    if (shieldActive) {
      EXPECT_EQ(friendPool.slot[shieldSlot].wt, c.shield);
    }
  }
}

TEST_F(ItemsTest, NothingIsCollectedDuringGameOver) {
  gameOverTimer = 5;
  GameObject& o = PlaceItem(0, kItemLargeMeat);
  UpdateItems();
  EXPECT_EQ(o.state, 2);
  EXPECT_EQ(score, 0);
}

TEST_F(ItemsTest, AMissedSkullLowersTheBonus) {
  struct { int kind, before, after; } cases[] = {
      {kItemSkull, 3, 2}, {kItemSkull, 0, 0}, {kItemLargeMeat, 3, 3}};
  for (auto c : cases) {
    SetUp();
    bonusLevel = c.before;
    GameObject& o = PlaceItem(0, c.kind, 1000);
    // An item is freed at (480 + 32) px. A missed skull takes one off the bonus but never goes
    // below 0, and other kinds leave the bonus alone.
    o.y = (480 + 32) * 1024;  // falls past the line in this update
    UpdateItems();
    EXPECT_EQ(o.state, 0);
    EXPECT_EQ(bonusLevel, c.after);
    EXPECT_EQ(score, 0);
  }
}

TEST_F(ItemsTest, ItemPointsCanBuyAnExtraShip) {
  // The large meat pays 200, which lifts 999900 to 1000100. That buys one extra ship, and the
  // counter keeps the 100 over a million.
  extendPoints = 999900;
  PlaceItem(0, kItemLargeMeat);
  UpdateItems();
  EXPECT_EQ(shipsLeft, 4);
  EXPECT_EQ(Ship().hp, 4);
  EXPECT_EQ(extendPoints, 100);
}

TEST_F(ItemsTest, CollectedItemsShowTheirPickupFramesThenGo) {
  GameObject& meat = PlaceItem(0, kItemSmallMeat);
  GameObject& skull = PlaceItem(1, kItemSkull, 1000);
  UpdateItems();
  EXPECT_EQ(skull.state, 0);  // a skull is gone at once
  EXPECT_EQ(meat.state, 3);
  EXPECT_EQ(meat.frame, 8);
  // Frames 8..15, three updates each.
  for (int i = 1; i < 23; ++i) UpdateItems();
  EXPECT_EQ(meat.state, 3);
  EXPECT_EQ(meat.frame, 15);
  // Eight frames of three updates make 24 updates in all, so this last one frees the meat.
  UpdateItems();
  EXPECT_EQ(meat.state, 0);
}

TEST_F(ItemsTest, ItemsFallAndDriftTowardTheShipsPlane) {
  GameObject& e = PlaceEnemy(9, 0, 0, playZ, 0);
  e.drops[1] = 1;
  DropItems(9);
  GameObject& o = itemPool.slot[0];
  const int yv = o.yv;
  UpdateItems();
  // Each update adds 64 to the fall speed.
  EXPECT_EQ(o.yv, yv + 64);
  // It starts behind the plane moving toward the viewer and ends up hovering 8 px in front.
  for (int i = 0; i < 120; ++i) {
    o.y = 100 * 1024;  // kept on screen and away from the ship
    o.x = 200 * 1024;
    UpdateItems();
  }
  EXPECT_LE(std::abs(o.z - (playZ - 8192)), 0x7C00);
  EXPECT_EQ(o.state, 2);
}

}  // namespace
