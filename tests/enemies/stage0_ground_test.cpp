// Stage 0's ground objects on deep layers — the ground target and the tower — and the
// hanging parts other enemies carry below themselves.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour: the stand-in walker and host
constexpr int kOtherInert = 2020;  // another type without behaviour: a stranger in a slot
constexpr int kWalkerSlot = 5;
constexpr int kGroundDepth = 1000 * kPx;  // below the ship's plane
constexpr int kScroll = 448;

class Stage0GroundTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    Ship().y = 440 * kPx;
    // The walker of a deep layer, standing in for the area controller that walks it.
    GameObject& w = PlaceActive(kWalkerSlot, kInert, 0, -752 * kPx, 1);
    w.z = playZ + kGroundDepth;
    w.yv = kScroll;
  }

  GameObject& Place(int slot, int type, int x) {
    GameObject& e = Enemy(slot);
    ClearSlot(enemyPool, slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawner = kWalkerSlot;
    return e;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  // The tower's storeys from the base up: base, links 1..11, turret.
  std::vector<int> Storeys(int base) {
    std::vector<int> s{base};
    while (s.size() < 13 && LivePart(s.back(), 0) >= 0) s.push_back(Enemy(s.back()).children[0]);
    return s;
  }
};

// ---- ground target 168 --------------------------------------------------------------------

TEST_F(Stage0GroundTest, GroundTargetSitsOnItsWalkersLayerAndScrollsWithIt) {
  GameObject& t = Place(20, kGroundTarget, 60 * kPx);
  UpdateEnemies();
  ASSERT_EQ(t.state, 2);
  const double ds = DepthScaleAt(playZ + kGroundDepth - 3 * kPx);
  EXPECT_EQ(t.z, playZ + kGroundDepth - 3 * kPx);
  EXPECT_DOUBLE_EQ(t.depthScale, ds);
  EXPECT_EQ(t.scale, int(65536 * ds));
  EXPECT_EQ(t.y, int(-208 * kPx * ds));
  EXPECT_EQ(t.x, 60 * kPx);
  EXPECT_EQ(t.hitClass, 12);  // shot where it is drawn
  const int y0 = t.y;
  Run(10);
  EXPECT_EQ(t.y, y0 + 10 * kScroll);
  // Freed without reward once its picture has passed 64 px below the field.
  while (t.state == 2 && ProjectY(t.y, t.z) <= boundBottom + 64) UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(t.state, 0);
}

TEST_F(Stage0GroundTest, GroundTargetLeavesAWreckThatScrollsOnAndGoesBelowTheField) {
  GameObject& t = Place(20, kGroundTarget, 0);
  UpdateEnemies();
  Run(5);
  t.state = 3;
  t.counterC = 0;
  const int y0 = t.y;
  UpdateEnemies();
  EXPECT_EQ(t.frame, 4);  // the wreck image
  EXPECT_EQ(t.z, playZ + kGroundDepth - 10);
  EXPECT_EQ(t.y, y0 + kScroll);  // no fall: it lies on its ground
  int frames = 0;
  while (t.state == 3 && frames < 20000) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(t.state, 0);
  EXPECT_GT(ProjectY(t.y, t.z), boundBottom + int(t.depthScale * 544));
}

// A walker may end while its last ground objects are still in view, and its slot may go to
// something else at once: they scroll on at the ground's last speed, never at the stranger's.
TEST_F(Stage0GroundTest, GroundObjectsOutlivingTheirWalkerScrollOnAtItsLastSpeed) {
  for (int type : {kGroundTarget, kTowerBase}) {
    SCOPED_TRACE(type);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& w = PlaceActive(kWalkerSlot, kInert, 0, -752 * kPx, 1);
    w.z = playZ + kGroundDepth;
    w.yv = kScroll;
    GameObject& o = Place(20, type, 0);
    UpdateEnemies();
    Run(3);
    ClearSlot(enemyPool, kWalkerSlot);  // the walk is over
    Run(2);
    GameObject& stranger = PlaceActive(kWalkerSlot, kOtherInert, 0, 0, 1);
    stranger.yv = 40000;
    const int y0 = o.y;
    Run(5);
    EXPECT_EQ(o.y, y0 + 5 * kScroll);
  }
}

// ---- tower 170..172 -----------------------------------------------------------------------

TEST_F(Stage0GroundTest, TowerBuildsElevenShrinkingTwistedLinksAndATurretInOneFrame) {
  GameObject& base = Place(20, kTowerBase, 0);
  UpdateEnemies();
  EXPECT_EQ(base.z, playZ + 511 * kPx);
  EXPECT_EQ(base.scale, 0x30000);
  const std::vector<int> s = Storeys(20);
  ASSERT_EQ(s.size(), 13u);
  for (int k = 1; k <= 11; ++k) {
    const GameObject& link = Enemy(s[k]);
    const GameObject& below = Enemy(s[k - 1]);
    EXPECT_EQ(link.type, kTowerLink) << k;
    EXPECT_EQ(link.state, 2) << k;
    EXPECT_EQ(link.paramA, k);
    EXPECT_EQ(link.scale, below.scale * 85 / 100) << k;
    EXPECT_EQ(link.angle, WrapAngle(below.angle + 20)) << k;
    EXPECT_EQ(link.hitClass, 1);  // shots pass through the tower itself
    EXPECT_EQ(link.serial, base.serial);
  }
  const GameObject& turret = Enemy(s[12]);
  EXPECT_EQ(turret.type, kTowerTurret);
  EXPECT_EQ(turret.paramA, 12);
  EXPECT_EQ(turret.hitClass, 8);
  EXPECT_EQ(base.hitClass, 1);

  // Each storey settles at its own depth above the ground.
  Run(600);
  for (int k = 1; k <= 12; ++k) {
    const int target = playZ + 511 * kPx - k * (k == 12 ? 40 : 42) * kPx;
    EXPECT_NEAR(Enemy(s[k]).z, target, 16 * kPx) << k;
    EXPECT_EQ(Enemy(s[k]).x, base.x);
    EXPECT_EQ(Enemy(s[k]).y, base.y);
  }
}

TEST_F(Stage0GroundTest, TurretFiresEightRingsOfEightEachFourFramesLaterAndTurnedFurther) {
  Place(20, kTowerBase, 0);
  UpdateEnemies();
  const std::vector<int> s = Storeys(20);
  GameObject& turret = Enemy(s[12]);
  // Bring the tower into the field so the volley can be fired.
  Enemy(20).y = 200 * kPx;
  while (turret.counterA < 60) UpdateEnemies();
  int count = 0, byWave[8] = {};
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state == 0) continue;
    ++count;
    EXPECT_EQ(b.type, 4);
    EXPECT_EQ(b.speed, 32);
    const int w = b.wt / 4;
    ASSERT_TRUE(w >= 0 && w < 8);
    EXPECT_EQ(WrapAngle(b.angle - turret.angle - 8 * w) % 128, 0);
    ++byWave[w];
  }
  EXPECT_EQ(count, 64);
  for (int w = 0; w < 8; ++w) EXPECT_EQ(byWave[w], 8) << w;
}

TEST_F(Stage0GroundTest, ADestroyedTurretBringsTheTowerDownStoreyByStorey21FramesApart) {
  GameObject& base = Place(20, kTowerBase, 0);
  UpdateEnemies();
  const std::vector<int> s = Storeys(20);
  Run(30);
  Enemy(s[12]).state = 3;  // shot down
  std::vector<int> fellAt(13, -1);
  fellAt[12] = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    UpdateEnemies();
    for (int k = 1; k <= 11; ++k)
      if (fellAt[k] < 0 && Enemy(s[k]).state == 3) fellAt[k] = frame;
  }
  for (int k = 11; k >= 1; --k) EXPECT_EQ(fellAt[k], fellAt[k + 1] + 21) << "storey " << k;
  EXPECT_EQ(base.state, 2);  // the base only leaves with its group
}

TEST_F(Stage0GroundTest, TowerLeavesWithItsWholeGroupOnceScrolledOutOfView) {
  GameObject& base = Place(20, kTowerBase, 0);
  UpdateEnemies();
  const std::vector<int> s = Storeys(20);
  base.y = 2000 * kPx;  // far down its layer: below the view
  UpdateEnemies();
  for (int slot : s) EXPECT_EQ(Enemy(slot).state, 0) << slot;
}

TEST_F(Stage0GroundTest, TurretCountdownSetByAnotherObjectBlowsItUpWhenItRunsOut) {
  Place(20, kTowerBase, 0);
  UpdateEnemies();
  GameObject& turret = Enemy(Storeys(20)[12]);
  turret.counterC = 3;
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(turret.state, 2);
  UpdateEnemies();
  EXPECT_EQ(turret.state, 3);
  EXPECT_EQ(turret.counterC, 0);  // its death starts from its first frame
}

// ---- hanging parts 123..125 ---------------------------------------------------------------

TEST_F(Stage0GroundTest, HangingPartsFollowTheirHostAndVanishWithIt) {
  GameObject& host = PlaceActive(30, kInert, 40 * kPx, 100 * kPx, 8);
  host.serial = 77;
  const int root = SpawnPart(kHangingRoot, 30, 0);
  ASSERT_GE(root, 0);
  Enemy(root).paramA = 4;  // the joint hangs 64 px below
  UpdateEnemies();
  const int joint = Enemy(root).children[0];
  ASSERT_EQ(Enemy(joint).type, kHangingJoint);
  const int tips[2] = {Enemy(joint).children[0], Enemy(joint).children[1]};
  for (int t : tips) ASSERT_EQ(Enemy(t).type, kHangingTip);
  for (int slot : {root, joint, tips[0], tips[1]}) {
    EXPECT_EQ(Enemy(slot).serial, 77);
    EXPECT_LE(Enemy(slot).hitClass, 1);  // never shot, never touching the ship
  }
  host.x += 50 * kPx;
  Run(3);
  EXPECT_EQ(Enemy(root).x, host.x);
  EXPECT_EQ(Enemy(root).y, host.y);
  const int dx = (Enemy(joint).x - host.x) / kPx, dy = (Enemy(joint).y - host.y) / kPx;
  EXPECT_NEAR(dx * dx + dy * dy, 64 * 64, 2 * 64 * 2);
  EXPECT_GT(dy, 56);  // below, swinging a little
  host.state = 3;
  Run(4);
  for (int slot : {root, joint, tips[0], tips[1]}) EXPECT_EQ(Enemy(slot).state, 0) << slot;
  EXPECT_EQ(AliveCount(particlePool), 0);  // nothing to show when they go
}

}  // namespace
