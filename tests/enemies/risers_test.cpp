// The risers 210 (with its wings 211) and 212, released by a stand-in for the stage-1
// opening controller: an inert object in a low slot that the tests give an angle and x.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/stage1/ids.h"
#include "objects/math.h"

namespace {

// Tests the stage-1 risers that SpawnPart releases from the controller object in slot 5, which
// faces angle 768. For the deep riser it checks the home drawn from the next three random-table
// entries, the rise during which damage is refilled, the single three-bullet fan, and the lift-off
// in which its wings leave with it or burn with it. For the low riser it checks the climb in the
// column it is given and its three fans. TakeBullets empties the bullet pool each frame, so every
// volley is counted once, and CountGroup counts the live slots sharing a serial.
constexpr int kPx = 1024;
constexpr int kControllerSlot = 5;
constexpr int kStandIn = 100;

class RisersTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    // The controller must be live before SpawnPart, and the riser copies its angle of 768.
    GameObject& c = Enemy(kControllerSlot);
    c.state = 2;
    c.type = kStandIn;
    c.angle = 768;
    c.x = 0;
  }

  std::vector<GameObject> TakeBullets() {
    std::vector<GameObject> out;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      if (bulletPool.slot[i].state == 0) continue;
      out.push_back(bulletPool.slot[i]);
      bulletPool.slot[i].state = 0;
    }
    return out;
  }

  int CountGroup(int serial) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i)
      n += Enemy(i).state != 0 && Enemy(i).serial == serial;
    return n;
  }
};

TEST_F(RisersTest, TheDeepRiserIsReleasedUnlinkedWithItsHomeDrawnInOrder) {
  // SpawnPart draws entries cursor+1, +2 and +3 in that order, so reading them first predicts x in
  // -220..219 px, y in 0..199 px and zLimit in 0..63. The & 1023 wraps the index.
  const int cursor = randomCursor;
  const int r1 = randomTable[(cursor + 1) & 1023];
  const int r2 = randomTable[(cursor + 2) & 1023];
  const int r3 = randomTable[(cursor + 3) & 1023];
  const int s = SpawnPart(kDeepRiser, kControllerSlot, 0);
  ASSERT_GT(s, kControllerSlot);
  const GameObject& e = Enemy(s);
  EXPECT_EQ(e.x, (r1 % 440 - 220) * kPx);
  EXPECT_EQ(e.y, (r2 % 200) * kPx);
  EXPECT_EQ(e.auxA, e.x + 1);
  EXPECT_EQ(e.auxB, e.y + 1);
  EXPECT_EQ(e.zLimit, r3 % 64);
  EXPECT_EQ(e.z, playZ + 2048 * kPx);
  EXPECT_EQ(e.angle, 768);
  EXPECT_EQ(e.pushBack, 8);
  // The riser is not recorded among the controller's children.
  EXPECT_EQ(Enemy(kControllerSlot).children[0], 0);  // an enemy of its own, not a part
  EXPECT_GT(e.serial, 10);
  EXPECT_EQ(CountGroup(e.serial), 3);  // itself and two wings
  UpdateEnemies();
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(Enemy(LivePart(s, 0)).type, kRiserWing);
  EXPECT_EQ(Enemy(LivePart(s, 1)).type, kRiserWing);
}

TEST_F(RisersTest, TheDeepRiserRisesThroughThePlaneFiresItsFanAndLiftsOffWithItsWings) {
  const int s = SpawnPart(kDeepRiser, kControllerSlot, 0);
  const int serial = Enemy(s).serial;
  const int zLimit = Enemy(s).zLimit;
  UpdateEnemies();
  int frames = 0;
  while (Enemy(s).mode == 0 && frames < 1000) {
    // hp is forced to 1 each frame, and while mode is 0 it must come back as hpMax, so the riser
    // cannot be shot as it rises. The loop gives up after 1000 frames.
    Enemy(s).hp = 1;
    UpdateEnemies();
    ++frames;
    ASSERT_EQ(Enemy(s).hp, Enemy(s).hpMax) << "shot while still rising";
    ASSERT_LE(Enemy(s).z, playZ + 4000 * kPx);
    if (Enemy(s).mode == 0) {
      ASSERT_GE(Enemy(s).z, playZ);
    }
  }
  ASSERT_EQ(Enemy(s).mode, 1);
  EXPECT_EQ(Enemy(s).z, playZ - zLimit);  // and no further
  TakeBullets();
  int fans = 0;
  for (int f = 1; f <= 120; ++f) {
    UpdateEnemies();
    const std::vector<GameObject> b = TakeBullets();
    if (b.empty()) continue;
    ++fans;
    // Only frame 60 after the riser stops fires, with bullets at a-64, a and a+64.
    EXPECT_EQ(f, 60);
    ASSERT_EQ(b.size(), 3u);
    const int a = Enemy(s).angle;
    EXPECT_EQ(b[0].angle, WrapAngle(a - 64));
    EXPECT_EQ(b[1].angle, a);
    EXPECT_EQ(b[2].angle, WrapAngle(a + 64));
    for (const GameObject& bullet : b) {
      EXPECT_EQ(bullet.type, 4);
      EXPECT_EQ(bullet.speed, 32);
    }
  }
  EXPECT_EQ(fans, 1);
  EXPECT_EQ(Enemy(s).mode, 2);
  frames = 0;
  while (Enemy(s).state == 2 && frames < 1000) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(Enemy(s).state, 0);
  EXPECT_EQ(CountGroup(serial), 0);
}

TEST_F(RisersTest, ShootingTheDeepRiserBreaksUpItsWings) {
  const int s = SpawnPart(kDeepRiser, kControllerSlot, 0);
  for (int i = 0; i < 10; ++i) UpdateEnemies();
  const int wing0 = LivePart(s, 0), wing1 = LivePart(s, 1);
  Enemy(s).state = 3;
  UpdateEnemies();
  EXPECT_EQ(Enemy(wing0).state, 3);
  EXPECT_EQ(Enemy(wing1).state, 3);
  int frames = 0;
  // Waits until the body and both wings are empty, which must take at most 31 frames.
  while ((Enemy(s).state || Enemy(wing0).state || Enemy(wing1).state) && frames < 100) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(Enemy(s).state, 0);
  EXPECT_LE(frames, 31);
}

TEST_F(RisersTest, TheLowRiserClimbsInTheColumnItIsGivenFiresThreeFansAndLeaves) {
  Ship().x = 0;
  const int s = SpawnPart(kLowRiser, kControllerSlot, 0);
  ASSERT_GE(s, 0);
  // auxA takes the column from x on the first update, so moving x before that sets it.
  Enemy(s).x = 80 * kPx;  // the controller puts it in its column after the release
  UpdateEnemies();
  EXPECT_EQ(Enemy(s).auxA, 80 * kPx);
  EXPECT_EQ(Enemy(s).y, 640 * kPx);
  EXPECT_EQ(Enemy(kControllerSlot).children[0], 0);
  TakeBullets();
  int fans = 0, frames = 0;
  while (Enemy(s).state == 2 && frames < 2000) {
    UpdateEnemies();
    ++frames;
    if (frames < 60) {
      EXPECT_EQ(Enemy(s).mode, 0);
    }
    const std::vector<GameObject> b = TakeBullets();
    if (!b.empty()) {
      ++fans;
      EXPECT_EQ(b.size(), 3u);
    }
  }
  EXPECT_EQ(fans, 3);  // 540 frames of a 239-frame cycle that fires at 60
  EXPECT_EQ(Enemy(s).state, 0);
  EXPECT_LT(Enemy(s).y, -256 * kPx);
  EXPECT_NEAR(Enemy(s).x, 80 * kPx, 16 * kPx);
}

}  // namespace
