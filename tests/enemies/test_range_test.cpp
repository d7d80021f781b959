// The test range played through the whole game step: its controller sends targets and a
// gunner, targets die to the ship's shots and scatter items, and the gunner's fire wears
// down a ship that never moves until the game is over.
#include "enemies/test_range.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_fixture.h"
#include "enemies/shared/ids.h"

namespace {

constexpr int kPx = 1024;

class TestRangeTest : public EnemyFixture {
 protected:
  int CountAlive(int type) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i)
      n += Enemy(i).state != 0 && Enemy(i).type == type;
    return n;
  }
};

TEST_F(TestRangeTest, TheControllerSendsTargetsSoonAndAGunnerLater) {
  const int c = PlaceTestRange();
  ASSERT_EQ(c, 0);
  EXPECT_EQ(Enemy(c).state, 1);
  UpdateEnemies();
  EXPECT_EQ(Enemy(c).state, 2);
  int firstTarget = -1, firstGunner = -1;
  for (int frame = 2; frame <= 400; ++frame) {
    UpdateEnemies();
    if (firstTarget < 0 && CountAlive(kTestTarget) > 0) firstTarget = frame;
    if (firstGunner < 0 && CountAlive(kTestGunner) > 0) firstGunner = frame;
    ASSERT_LE(CountAlive(kTestTarget), 6);
  }
  EXPECT_EQ(firstTarget, 33);
  EXPECT_EQ(firstGunner, 241);
  EXPECT_EQ(Enemy(c).state, 2);  // the range never ends by itself
}

TEST_F(TestRangeTest, ATargetInTheShipsColumnDiesToItsShotsAndScattersItems) {
  const int t = SpawnEnemy(8, 256, 0, -48 * kPx, playZ, kTestTarget, 160);
  ASSERT_GE(t, 0);
  padState = shotMask;
  bool died = false, itemsSeen = false;
  int frame = 0;
  for (; frame < 1200; ++frame) {
    RunGameStep();
    if (Enemy(t).state == 3) died = true;
    if (AliveCount(itemPool) > 0) itemsSeen = true;
    if (died && Enemy(t).state == 0) break;
  }
  EXPECT_TRUE(died);
  EXPECT_TRUE(itemsSeen);
  EXPECT_EQ(Enemy(t).state, 0) << "still there after " << frame << " frames";
  EXPECT_GE(stageStats[0][kEnemyPoints], 1000);
  EXPECT_EQ(missTotal, 0);  // it hovers clear of the ship
}

TEST_F(TestRangeTest, TheGunnerCannotBeShotDownWhileItEntersButCanOnceInPosition) {
  const int g = SpawnPart(kTestGunner, -1, 0);
  ASSERT_GE(g, 0);
  UpdateEnemies();  // its set-up
  for (int frame = 1; frame <= 90; ++frame) {
    Enemy(g).hp -= 1000;  // a frame's worth of heavy fire
    UpdateEnemies();
    ASSERT_EQ(Enemy(g).hp, Enemy(g).hpMax) << "entry frame " << frame;
  }
  Enemy(g).hp -= 1000;
  UpdateEnemies();
  EXPECT_EQ(Enemy(g).hp, Enemy(g).hpMax - 1000);
}

TEST_F(TestRangeTest, TheGunnerWearsDownAShipThatNeverMovesUntilTheGameIsOver) {
  const int g = SpawnPart(kTestGunner, -1, 0);
  ASSERT_GE(g, 0);
  padState = 0;
  int frame = 0, lowest = 0;
  while (gameOverTimer == 0 && frame < 4000) {
    RunGameStep();
    ++frame;
    if (Enemy(g).y > lowest) lowest = Enemy(g).y;
  }
  // Its bullets do it: the gunner itself never comes down to the ship's row.
  EXPECT_LT(lowest, Ship().y - (40 + Ship().hitH) * kPx);
  EXPECT_GT(gameOverTimer, 0) << "the ship survived " << frame << " frames";
  EXPECT_EQ(missTotal, 3);
  EXPECT_EQ(Ship().hp, 0);
}

TEST_F(TestRangeTest, TheCatalogueRoundGoesThroughItsStepsInOrderAndStartsOver) {
  const int c = PlaceTestRange();
  ASSERT_GE(c, 0);
  std::vector<int> steps, startFrames;
  int lastMode = 0, lastStep = -1;
  int targetsSentInFights = 0;
  for (int frame = 1; frame <= 9000 && steps.size() < 5; ++frame) {
    const int targetsBefore = CountAlive(kTestTarget) + CountAlive(kTestGunner);
    UpdateEnemies();
    const GameObject& k = Enemy(c);
    if (k.mode == 1 && (lastMode == 0 || k.paramA != lastStep)) {
      steps.push_back(k.paramA);
      startFrames.push_back(frame);
    }
    lastMode = k.mode;
    lastStep = k.paramA;
    const bool fight = k.mode == 1 && (k.paramA == kCatalogueHeavy || k.paramA == kCatalogueShrapnel);
    if (fight && CountAlive(kTestTarget) + CountAlive(kTestGunner) > targetsBefore) ++targetsSentInFights;
    // The player makes short work of the fights: each is shot down soon after it is in.
    for (int i = 0; i < enemyPool.capacity; ++i) {
      GameObject& e = Enemy(i);
      if (e.state == 2 && (e.type == kHeavyBody || e.type == kShrapnelTurret) && e.mode == 1 && e.wt >= 60)
        RetireEnemy(i);
    }
  }
  const std::vector<int> expected = {kCatalogueHeavy, kCatalogueShrapnel, kCatalogueProps,
                                     kCatalogueRest, kCatalogueHeavy};
  EXPECT_EQ(steps, expected);
  ASSERT_FALSE(startFrames.empty());
  EXPECT_EQ(startFrames[0], kCatalogueStartFrame + 1);  // frame 1 is its set-up
  EXPECT_EQ(targetsSentInFights, 0) << "targets came into a catalogue fight";
}

TEST_F(TestRangeTest, AStepEndsWhenItsMachineIsGoneAndNotBefore) {
  const int c = PlaceTestRange();
  ASSERT_GE(c, 0);
  int body = -1;
  for (int frame = 1; frame <= kCatalogueStartFrame + 2 && body < 0; ++frame) {
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state == 2 && Enemy(i).type == kHeavyBody) body = i;
  }
  ASSERT_GE(body, 0);
  for (int frame = 0; frame < 600; ++frame) UpdateEnemies();
  EXPECT_EQ(Enemy(c).paramA, kCatalogueHeavy) << "the round went on while the carrier fought";
  RetireEnemy(body);
  for (int frame = 0; frame < 200 && Enemy(c).paramA == kCatalogueHeavy; ++frame) UpdateEnemies();
  EXPECT_EQ(Enemy(c).paramA, kCatalogueShrapnel);
}

}  // namespace
