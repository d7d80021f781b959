#include "objects/ship.h"

#include <gtest/gtest.h>

#include "objects/ship_fixture.h"

namespace {

using ShipTest = ShipFixture;

constexpr int kUp = 8, kDown = 1, kLeft = 2, kRight = 4;

TEST_F(ShipTest, PlacementBuildsTheWholeBody) {
  // Ship, five tail links, arm/hand/claw twice, two side guns, in the slots the chained
  // spawns give.
  const int types[14] = {1, 16, 16, 16, 16, 16, 17, 18, 19, 17, 18, 19, 20, 20};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(friendPool.slot[i].type, types[i]) << i;
    EXPECT_EQ(friendPool.slot[i].state, 2) << i;
  }
  EXPECT_EQ(AliveCount(friendPool), 14);
  const GameObject& ship = Ship();
  EXPECT_EQ(ship.y, 0x3C000);
  EXPECT_EQ(ship.z, playZ);
  EXPECT_EQ(ship.hp, 3);
  EXPECT_EQ(ship.angle, 768);
  EXPECT_EQ(ship.scale, 0x8000);
  const int shipChildren[5] = {1, 6, 9, 12, 13};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(ship.children[k], shipChildren[k]) << k;
  // The tail counts down from 4 on the ship to 0 at its end, each hung on the previous link.
  for (int i = 1; i <= 5; ++i) {
    const GameObject& link = friendPool.slot[i];
    EXPECT_EQ(link.optionIndex, 5 - i);
    EXPECT_EQ(link.sequence, i);
    EXPECT_EQ(link.parent, i - 1);
  }
  // Arms: first on the left (flip 0), second on the right; hand and claw follow each arm.
  for (int arm : {6, 9}) {
    const GameObject& a = friendPool.slot[arm];
    EXPECT_EQ(a.flip, arm == 6 ? 0 : 1);
    EXPECT_EQ(a.children[0], arm + 1);
    EXPECT_EQ(a.children[1], arm + 2);
    EXPECT_EQ(friendPool.slot[arm + 1].flip, a.flip);
    EXPECT_EQ(friendPool.slot[arm + 2].flip, a.flip);
    EXPECT_EQ(friendPool.slot[arm + 1].paramA, 0x8000 * 480 / 65535);
  }
  EXPECT_EQ(friendPool.slot[12].flip, 0);
  EXPECT_EQ(friendPool.slot[13].flip, 1);
  EXPECT_EQ(friendPool.slot[12].scale, 0xFFFF);
}

TEST_F(ShipTest, PlacementForgetsABubbleOfTheLastStage) {
  ShieldUp(500);
  ASSERT_EQ(shieldActive, 1);
  ClearAllPools();
  PlaceShipAndOptions();
  EXPECT_EQ(shieldActive, 0);
  ShieldUp(300);
  ASSERT_EQ(shieldActive, 1);
  EXPECT_EQ(friendPool.slot[shieldSlot].type, kFriendShield);
  EXPECT_EQ(friendPool.slot[shieldSlot].wt, 300);
}

TEST_F(ShipTest, SpawnOptionScansAfterItsParentThenFromSlotEight) {
  // Slots 0..13 hold the body. A parent in slot 20 gets slot 21.
  friendPool.slot[20].state = 2;
  EXPECT_EQ(SpawnOption(kFriendSideGun, 20, 5), 21);
  EXPECT_EQ(friendPool.slot[20].children[5], 21);
  EXPECT_EQ(friendPool.slot[21].parent, 20);
  // Everything after the parent up to capacity - 2 taken: the search wraps to slot 8 and
  // takes the first free slot there, below the parent.
  for (int i = 22; i <= 30; ++i) friendPool.slot[i].state = 2;
  EXPECT_EQ(SpawnOption(kFriendSideGun, 20, 6), 14);
  // The last slot is never handed out; nothing free from 8 on means failure and 999.
  for (int i = 15; i <= 19; ++i) friendPool.slot[i].state = 2;
  EXPECT_EQ(SpawnOption(kFriendSideGun, 20, 7), -1);
  EXPECT_EQ(friendPool.slot[31].state, 0);
  EXPECT_EQ(friendPool.slot[20].paramA, 999);
  // A parent in the second-to-last slot searches nothing above it and wraps at once.
  friendPool.slot[17].state = 0;
  EXPECT_EQ(SpawnOption(kFriendSideGun, 30, 0), 17);
}

TEST_F(ShipTest, VerticalEdgesAndSpread) {
  struct Case {
    int pad, startY, frames, endY, startSpread, endSpread;
  } cases[] = {
      // Holding up at the top: the first clamp puts it back, the second add moves it on.
      {kUp, 60 * 1024, 40, 33 * 1024 - 4500, 0, 512},
      {kDown, 400 * 1024, 40, 471 * 1024, 512, 0},
      // Up and down together: up wins the move; the spread goes -16 then +16, clamped
      // each time, so from 0 it ends at 16.
      {kUp | kDown, 200 * 1024, 1, 200 * 1024 - 9000, 0, 16},
      {kUp | kDown, 200 * 1024, 1, 200 * 1024 - 9000, 100, 100},
      // Holding a HOLD button keeps the spread.
      {kUp | 0x20, 200 * 1024, 1, 200 * 1024 - 9000, 100, 100},
  };
  for (const Case& c : cases) {
    Ship().y = c.startY;
    Ship().paramA = c.startSpread;
    padState = c.pad;
    RunFriends(c.frames);
    EXPECT_EQ(Ship().y, c.endY) << c.pad;
    EXPECT_EQ(Ship().paramA, c.endSpread) << c.pad;
  }
  // The first frame without input rests at the top line.
  Ship().y = 33 * 1024 - 4500;
  padState = 0;
  RunFriends(1);
  EXPECT_EQ(Ship().y, 33 * 1024);
}

TEST_F(ShipTest, SidewaysMoveIsClampedToTheField) {
  padState = kLeft;
  RunFriends(200);
  EXPECT_EQ(Ship().x, 8193 - 240 * 1024);
  padState = kRight;
  RunFriends(200);
  EXPECT_EQ(Ship().x, 240 * 1024 - 8193);
  // With input switched off by the stage script the ship does not move.
  inputDisabled = 1;
  int x = Ship().x, y = Ship().y;
  padState = kLeft | kUp;
  RunFriends(5);
  EXPECT_EQ(Ship().x, x);
  EXPECT_EQ(Ship().y, y);
}

TEST_F(ShipTest, BankingStopsShortOf96AndReturnsBy16) {
  padState = kRight;
  RunFriends(30);
  EXPECT_EQ(Ship().angle, 768 + 88);  // the next step of 8 would reach 96
  padState = 0;
  const int back[] = {840, 824, 808, 792, 776, 768, 768};
  for (int want : back) {
    RunFriends(1);
    EXPECT_EQ(Ship().angle, want);
  }
  padState = kLeft;
  RunFriends(30);
  EXPECT_EQ(Ship().angle, 768 - 88);
}

TEST_F(ShipTest, MissCostsALifePowerAndBonusAndRaisesTheBarrier) {
  struct { int power, after; } levels[] = {{1, 0}, {8, 6}, {5, 3}, {0, 0}};
  for (auto c : levels) {
    SetUp();
    powerLevel = c.power;
    bonusLevel = 5;
    ShieldUp(800);
    const int bubble = shieldSlot;
    Miss();
    EXPECT_EQ(powerLevel, c.after) << c.power;
    EXPECT_EQ(bonusLevel, 0);
    EXPECT_EQ(invincibleTimer, 180);
    EXPECT_EQ(shieldActive, 0);
    EXPECT_EQ(barrierSlot, bubble);  // the barrier takes the slot the bubble left
    EXPECT_EQ(Ship().hp, 2);
    EXPECT_EQ(shipsLeft, 2);
    EXPECT_EQ(missTotal, 1);
    EXPECT_EQ(stageStats[0][kMissCount], 1);
    EXPECT_EQ(smokeTimer, 120);
    EXPECT_EQ(shakeTimer, 60);
    EXPECT_EQ(gameOverTimer, 0);
    ASSERT_GE(barrierSlot, 0);
    EXPECT_EQ(friendPool.slot[barrierSlot].type, kFriendBarrier);
    EXPECT_EQ(friendPool.slot[barrierSlot].wt, 180);
  }
  // A shield pickup while the barrier is fresh (timer >= 240 after a longer setting) is lost.
  invincibleTimer = 240;
  ShieldUp(128);
  EXPECT_EQ(shieldActive, 0);
  // The barrier lasts as long as the invulnerability.
  invincibleTimer = 180;
  const int barrier = barrierSlot;
  RunFriends(179);
  EXPECT_EQ(friendPool.slot[barrier].state, 2);
  RunFriends(1);
  EXPECT_EQ(invincibleTimer, 0);
  EXPECT_EQ(friendPool.slot[barrier].state, 0);
}

TEST_F(ShipTest, LastMissStartsTheGameOverSequence) {
  Ship().hp = 1;
  shipsLeft = 1;
  ShieldUp(1000);
  Miss();
  EXPECT_EQ(gameOverTimer, 1);
  EXPECT_EQ(Ship().state, 3);
  EXPECT_EQ(shipsLeft, 0);
  const int y = Ship().y;
  padState = kUp;
  RunFriends(1);
  // Input is ignored; options and bubbles go with the ship.
  EXPECT_EQ(Ship().y, y);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(friendPool.slot[i].state, 3) << i;
  EXPECT_EQ(friendPool.slot[barrierSlot].state, 0);
  RunFriends(120);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(friendPool.slot[i].state, 0) << i;
  EXPECT_NE(Ship().state, 0);
  // The ship itself is freed once the count passes 240.
  while (gameOverTimer <= 241 && Ship().state != 0) RunFriends(1);
  EXPECT_EQ(Ship().state, 0);
  EXPECT_GT(gameOverTimer, 240);
  EXPECT_LE(gameOverTimer, 242);
  EXPECT_EQ(AliveCount(friendPool), 0);
}

TEST_F(ShipTest, ShieldBubbleGrowsIsCutAndWearsOff) {
  ShieldUp(100);
  ASSERT_EQ(shieldActive, 1);
  const int b = shieldSlot;
  EXPECT_EQ(b, 14);  // the first free friend slot
  EXPECT_EQ(friendPool.slot[b].wt, 100);
  ShieldUp(3000);
  EXPECT_EQ(friendPool.slot[b].wt, 1920);
  // Size follows strength, capped by the shot power and at 128.
  struct { int power, size; } sizes[] = {{0, 80}, {8, 128}};
  for (auto c : sizes) {
    powerLevel = c.power;
    friendPool.slot[b].wt = 1928;
    RunFriends(1);
    EXPECT_EQ(friendPool.slot[b].hitW, c.size);
    EXPECT_EQ(friendPool.slot[b].scale, c.size * 1024);
    EXPECT_EQ(friendPool.slot[b].alpha, 255);
  }
  // 8 per frame: strength 16 lasts two more frames, then the bubble is gone.
  friendPool.slot[b].wt = 16;
  RunFriends(2);
  EXPECT_EQ(friendPool.slot[b].state, 2);
  EXPECT_EQ(friendPool.slot[b].hitW, 32);
  RunFriends(1);
  EXPECT_EQ(friendPool.slot[b].state, 0);
  EXPECT_EQ(shieldActive, 0);
}

TEST_F(ShipTest, GunsFireOnTheFireRequestOnly) {
  struct { int disabled, gameOver, shots; } cases[] = {{0, 0, 4}, {1, 0, 0}, {0, 1, 0}};
  for (auto c : cases) {
    SetUp();
    RunFriends(1);  // the body settles into place
    fireRequest = 1;
    shotsDisabled = c.disabled;
    gameOverTimer = c.gameOver;
    UpdateFriends();
    EXPECT_EQ(AliveCount(shotPool), c.shots) << c.disabled << c.gameOver;
  }
  // Two hand shots, then two side-gun shots, in friend-slot order.
  const int damage[4] = {10, 10, 36, 36};
  const int sequence[4] = {2, 2, 0, 0};
  for (int i = 0; i < 4; ++i) {
    SetUp();
    RunFriends(1);
    fireRequest = 1;
    UpdateFriends();
    const GameObject& s = shotPool.slot[i];
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.damage, damage[i]);
    EXPECT_EQ(s.sequence, sequence[i]);
    EXPECT_EQ(s.power, 32);
    EXPECT_EQ(s.scale, 0x18000);
  }
  EXPECT_EQ(shotCooldown, 2);
  // A hand shot starts 32 px from the hand, off to its side, and flies along the hand.
  const GameObject& hand = friendPool.slot[7];
  const GameObject& shot = shotPool.slot[0];
  const int a = WrapAngle(hand.angle + 32);
  EXPECT_EQ(shot.x, hand.x + 256 * cosTable[a]);
  EXPECT_EQ(shot.y, hand.y + 256 * sinTable[a]);
  EXPECT_EQ(shot.yv, 112 * sinTable[hand.angle]);
}

}  // namespace
