// The riders of stage 1's turning platform (213..218), on a stand-in for the platform's
// walker: an inert object whose rotation (rad2), position and state the tests set.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/stage1/ids.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kPx = 1024;
constexpr int kWalkerSlot = 3;
constexpr int kStandIn = 100;  // never given a behaviour: the walker stays where we put it
constexpr int kWalkerSerial = 55;

class PlatformRidersTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    GameObject& w = Walker();
    w.state = 2;
    w.type = kStandIn;
    w.x = 0;
    w.y = 240 * kPx;
    w.z = playZ + 64 * kPx;
    w.serial = kWalkerSerial;
    w.rad2 = 0.0;
    enemyPool.nextSerial = 100;
  }

  GameObject& Walker() { return Enemy(kWalkerSlot); }

  // A rider as the walker's record leaves it: its spot in platform coordinates and its map
  // byte.
  int Place(int slot, int type, int xPx, int yPx, int mapByte = 0) {
    ClearSlot(enemyPool, slot);
    GameObject& e = Enemy(slot);
    e.state = 1;
    e.type = type;
    e.x = xPx * kPx;
    e.y = yPx * kPx;
    e.spawnParam = mapByte;
    e.spawner = kWalkerSlot;
    return slot;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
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

  std::vector<int> SnakeBody(int head) {
    std::vector<int> body;
    int at = head;
    for (int k = 0; k < 12; ++k) {
      const int next = LivePart(at, 0);
      if (next < 0) break;
      body.push_back(next);
      at = next;
    }
    return body;
  }
};

TEST_F(PlatformRidersTest, ARiderTakesItsSpotAndFacingFromItsRecordAndItsWalkersGroup) {
  struct Case {
    int x, y, mapByte;
    int offY;
    double bearing;
    int angleOffset;
  };
  const Case cases[] = {
      {100, 0, 0, 100, -pi / 2, 0},
      {0, 100, 2, 100, 0.0, 128},
      {-60, -80, 255, 100, std::atan2(-80.0, -60.0) + 2 * pi - pi / 2, 256},  // 255 is 4
      {30, 40, 0x13, 50, std::atan2(40.0, 30.0) - pi / 2, 192},  // only the low nibble
  };
  for (const Case& c : cases) {
    const int r = Place(20, kPlatformGun, c.x, c.y, c.mapByte);
    UpdateEnemies();
    const GameObject& e = Enemy(r);
    EXPECT_EQ(e.offY, c.offY) << c.x << "," << c.y;
    EXPECT_NEAR(e.rad2, c.bearing, 1e-4) << c.x << "," << c.y;  // dx 0 is taken as 1 unit
    EXPECT_EQ(e.angleOffset, c.angleOffset) << c.mapByte;
    EXPECT_EQ(e.serial, kWalkerSerial);
    EXPECT_EQ(e.bank, 1);
  }
}

// As the platform turns, a gun stays on its spot's circle round the platform's centre and
// its facing turns with the platform.
TEST_F(PlatformRidersTest, TheGunsTurnWithThePlatform) {
  const int gun = Place(20, kPlatformGun, 0, 120, 0);
  const int beam = Place(21, kPlatformBeamGun, -90, 0, 5);
  UpdateEnemies();
  for (double turn : {0.0, 0.4, pi / 2, pi, 4.5}) {
    Walker().rad2 = turn;
    UpdateEnemies();
    for (int s : {gun, beam}) {
      const GameObject& e = Enemy(s);
      const int facing = WrapAngle(int(turn * 512 / pi) + e.angleOffset - 256);
      EXPECT_EQ(e.angle, facing) << turn;
      EXPECT_EQ(e.drawAngle, WrapAngle(facing + 256));
      // Back along the facing by 48 px lands on the spot, offY from the centre.
      const double sx = e.x - CosAt(facing) * 48 * 8.0 - Walker().x;
      const double sy = e.y - SinAt(facing) * 48 * 8.0 - Walker().y;
      EXPECT_NEAR(std::hypot(sx, sy) / kPx, e.offY, 1.0) << turn;
      const double expected = WrapRadians(turn + e.rad2);
      EXPECT_NEAR(std::cos(std::atan2(sy, sx) - expected), 1.0, 1e-3) << turn;
    }
  }
}

TEST_F(PlatformRidersTest, EveryRiderGoesTheFrameItsWalkerGoesWithoutPoints) {
  for (int walkerState : {3, 0}) {
    ClearAllPools();
    PlaceShipAndOptions();
    SetUp();
    Place(20, kPlatformGun, 50, 0);
    Place(21, kPlatformBeamGun, -50, 0);
    Place(22, kPlatformGunner, 0, 50);
    Place(23, kPlatformSnake, 0, -50);
    Place(24, kPlatformGunship, 100, 100);
    Place(25, kPlatformGun, -100, -100);
    Run(40);
    Enemy(25).state = 3;  // one of them is burning already
    Enemy(25).counterC = 0;
    UpdateEnemies();
    int riders = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) riders += i != kWalkerSlot && Enemy(i).state;
    ASSERT_GE(riders, 6 + 10 + 2);  // the snake's ten segments, the gunship's side guns
    const int scoreBefore = score;
    Walker().state = walkerState;
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      if (i != kWalkerSlot) {
        EXPECT_EQ(Enemy(i).state, 0) << "slot " << i << " type " << Enemy(i).type;
      }
    }
    EXPECT_EQ(score, scoreBefore);
    EXPECT_EQ(AliveCount(itemPool), 0);
  }
}

TEST_F(PlatformRidersTest, TheSnakeIsAHeadWithTenSegmentsOfItsOwnGroup) {
  const int head = Place(20, kPlatformSnake, 0, 80);
  Run(2);
  const GameObject& h = Enemy(head);
  EXPECT_NE(h.serial, kWalkerSerial);
  EXPECT_EQ(h.hp, 5000);
  EXPECT_EQ(h.hitClass, 10);
  const std::vector<int> body = SnakeBody(head);
  ASSERT_EQ(body.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    const GameObject& s = Enemy(body[k]);
    EXPECT_EQ(s.optionIndex, k + 1);
    EXPECT_EQ(s.serial, h.serial);
    EXPECT_EQ(s.hpMax, 3000);
    EXPECT_EQ(s.hitClass, 8);
    EXPECT_EQ(s.drops[2], 4);
    EXPECT_EQ(s.pushBack, 8);
    EXPECT_EQ(s.z, (k == 0 ? h.z : Enemy(body[k - 1]).z) - 2);
  }
  // The body dies from the head backward.
  Run(60);
  Enemy(head).state = 3;
  UpdateEnemies();
  for (int s : body) {
    EXPECT_EQ(Enemy(s).state, 3);
  }
}

TEST_F(PlatformRidersTest, AHitShortensASnakeLinkBy120AndItGrowsBackBy3PerFrame) {
  const int head = Place(20, kPlatformSnake, 0, 80);
  Run(10);
  const std::vector<int> body = SnakeBody(head);
  ASSERT_EQ(body.size(), 10u);
  const int seg = body[4];
  const int parent = body[3];
  ASSERT_EQ(Enemy(seg).paramC, 1536);
  auto gap = [&] {
    return std::hypot(double(Enemy(seg).x - Enemy(parent).x),
                      double(Enemy(seg).y - Enemy(parent).y)) / kPx;
  };
  EXPECT_NEAR(gap(), 24.0, 0.2);
  Enemy(seg).hp -= 100;  // a shot
  UpdateEnemies();
  EXPECT_EQ(Enemy(seg).paramC, 1536 - 120 + 3);
  EXPECT_NEAR(gap(), (1536 - 120 + 3) / 8 * 128.0 / kPx, 0.2);
  for (int f = 1; f <= 10; ++f) {
    UpdateEnemies();
    EXPECT_EQ(Enemy(seg).paramC, 1536 - 117 + 3 * f);
  }
  // Two hits in one frame count once; hits a frame apart count twice.
  Enemy(seg).hp -= 10;
  Enemy(seg).hp -= 10;
  UpdateEnemies();
  EXPECT_EQ(Enemy(seg).paramC, 1536 - 117 + 30 - 117);
  Run(200);
  EXPECT_EQ(Enemy(seg).paramC, 1536);  // never longer than its full length
  // Its neighbours are untouched.
  EXPECT_EQ(Enemy(body[3]).paramC, 1536);
  EXPECT_EQ(Enemy(body[5]).paramC, 1536);
}

TEST_F(PlatformRidersTest, TheBeamGunsBeamIsHeldAtItsMuzzleAndSweepsWithThePlatform) {
  const int g = Place(20, kPlatformBeamGun, 0, 60, 4);
  UpdateEnemies();
  TakeBullets();
  std::vector<int> beamAngles;
  for (int f = 1; f <= 64; ++f) {
    Walker().rad2 = f * 0.01;
    UpdateEnemies();
    for (const GameObject& b : TakeBullets()) {
      EXPECT_EQ(b.type, 7);
      EXPECT_EQ(b.speed, 12);
      EXPECT_EQ(b.parent, g);
      EXPECT_EQ(b.angle, Enemy(g).angle);
      EXPECT_EQ(b.x, Enemy(g).histX[0]);
      EXPECT_EQ(b.y, Enemy(g).histY[0]);
      beamAngles.push_back(b.angle);
    }
  }
  ASSERT_EQ(beamAngles.size(), 16u);  // every 4th frame
  EXPECT_GT(AngleDelta(beamAngles.back(), beamAngles.front()), 90);  // 0.6 rad
}

TEST_F(PlatformRidersTest, TheHoveringGunnerKeepsItsOwnHeadingWhileThePlatformTurns) {
  Ship().x = 0;
  Ship().y = 400 * kPx;
  const int g = Place(20, kPlatformGunner, 0, -60, 4);
  UpdateEnemies();
  int angle = Enemy(g).angle;
  for (int f = 1; f <= 60; ++f) {
    Walker().rad2 = f * 0.05;  // the platform turns fast
    UpdateEnemies();
    EXPECT_LE(std::abs(AngleDelta(Enemy(g).angle, angle)), f % 2 == 0 ? 2 : 0) << f;
    angle = Enemy(g).angle;
  }
}

TEST_F(PlatformRidersTest, TheGunshipRidesToTheTopEdgeLiftsOffSweepsBeamsAndDropsItsGuns) {
  Walker().y = -300 * kPx;
  const int s = Place(20, kPlatformGunship, 0, 100);  // rides at the walker's height
  UpdateEnemies();
  const int left = LivePart(s, 0), right = LivePart(s, 1);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  EXPECT_EQ(Enemy(left).serial, kWalkerSerial);
  int frames = 0;
  while (Enemy(s).mode == 0 && frames < 400) {
    Walker().y += 2 * kPx;
    UpdateEnemies();
    ++frames;
    if (Enemy(s).mode == 0) {
      ASSERT_LE(Enemy(s).y, -64 * kPx);
    }
  }
  ASSERT_EQ(Enemy(s).mode, 1);
  EXPECT_GT(Enemy(s).y, -64 * kPx);
  EXPECT_EQ(Enemy(left).mode, 1);
  EXPECT_EQ(Enemy(right).mode, 1);
  TakeBullets();
  int beams = 0, fans = 0;
  for (int f = 0; f < 960 && Enemy(s).mode == 1; ++f) {
    UpdateEnemies();
    for (const GameObject& b : TakeBullets()) {
      if (b.type == 7) {
        ++beams;
        EXPECT_EQ(b.parent, s);
      } else {
        ++fans;
      }
    }
  }
  EXPECT_EQ(Enemy(s).mode, 2);
  EXPECT_GT(beams, 0);
  EXPECT_EQ(fans % 5, 0);
  EXPECT_GT(fans, 0);
  // Leaving: the side guns are dropped above -128 px, the gunship is gone above -256 px.
  frames = 0;
  while (Enemy(s).state == 2 && frames < 600) {
    UpdateEnemies();
    ++frames;
    if (Enemy(s).y >= -128 * kPx) {
      ASSERT_NE(Enemy(left).state, 0);
    }
  }
  EXPECT_EQ(Enemy(s).state, 0);
  EXPECT_EQ(Enemy(left).state, 0);
  EXPECT_EQ(Enemy(right).state, 0);
}

}  // namespace
