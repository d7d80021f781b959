// The shrapnel turret 133 bursts when the ship comes within reach and not before; the burst
// throws a ring of free-flying shrapnel 134 that belongs to nobody; each piece goes off with
// one bullet at the ship after its fuse unless it is shot down first.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "enemies/enemy_fixture.h"
#include "enemies/shared/ids.h"
#include "enemies/shared/shrapnel.h"

namespace {

constexpr int kPx = 1024;

class ShrapnelTurretTest : public EnemyFixture {
 protected:
  // A turret past its entry, stalking, at (x, y); its hanging part is spawned too.
  int PlaceStalkingTurret(int x, int y) {
    const int t = SpawnEnemy(0, 256, x, 0, playZ, kShrapnelTurret, 0);
    EXPECT_GE(t, 0);
    UpdateEnemies();  // set-up
    GameObject& e = Enemy(t);
    e.mode = 1;
    e.wt = 0;
    e.x = x;
    e.y = y;
    e.xv = e.yv = 0;
    return t;
  }

  std::vector<int> SlotsOf(int type) {
    std::vector<int> slots;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).type == type) slots.push_back(i);
    return slots;
  }
};

TEST_F(ShrapnelTurretTest, ItHangsItsAuxiliaryBelowItself) {
  const int t = PlaceStalkingTurret(0, 100 * kPx);
  const int root = Enemy(t).children[0];
  EXPECT_EQ(Enemy(root).type, kHangingRoot);
  EXPECT_EQ(Enemy(root).serial, Enemy(t).serial);
  UpdateEnemies();
  UpdateEnemies();
  const std::vector<int> joints = SlotsOf(kHangingJoint);
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_GT(Enemy(joints[0]).y, Enemy(t).y);
}

TEST_F(ShrapnelTurretTest, ItBurstsOnlyWhenTheShipIsWithinReach) {
  struct Case {
    int dx, dy;  // px from the turret to the ship
    bool bursts;
  };
  const Case cases[] = {
      {0, 127, true},  {127, 0, true},  {89, 89, true},    // 125.9 px away
      {0, 128, false}, {-128, 0, false}, {91, 91, false},  // 128.7 px away
      {0, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& ship = friendPool.slot[playerSlot];
    const int t = PlaceStalkingTurret(ship.x - c.dx * kPx, ship.y - c.dy * kPx);
    // The test sees where it stands this frame: it creeps only after.
    UpdateEnemies();
    EXPECT_EQ(Enemy(t).mode == 2, c.bursts);
    EXPECT_EQ(int(SlotsOf(kShrapnel).size()), c.bursts ? kShrapnelPieces : 0);
  }
}

TEST_F(ShrapnelTurretTest, TheShrapnelFliesFreeAndOutlivesTheTurret) {
  GameObject& ship = friendPool.slot[playerSlot];
  const int t = PlaceStalkingTurret(ship.x, ship.y - 100 * kPx);
  UpdateEnemies();
  const std::vector<int> pieces = SlotsOf(kShrapnel);
  ASSERT_EQ(int(pieces.size()), kShrapnelPieces);
  std::set<int> serials;
  for (int s : pieces) {
    const GameObject& p = Enemy(s);
    EXPECT_EQ(p.state, 2);  // complete when spawned
    EXPECT_NE(p.serial, Enemy(t).serial);
    serials.insert(p.serial);
  }
  EXPECT_EQ(int(serials.size()), kShrapnelPieces) << "each piece is its own group";
  for (int k = 0; k < 32; ++k) EXPECT_EQ(std::count(pieces.begin(), pieces.end(), Enemy(t).children[k]), 0);

  // They fly out all round.
  std::vector<GameObject> was;
  for (int s : pieces) was.push_back(Enemy(s));
  UpdateEnemies();
  int left = 0, right = 0, up = 0, down = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const GameObject& p = Enemy(pieces[i]);
    left += p.x < was[i].x;
    right += p.x > was[i].x;
    up += p.y < was[i].y;
    down += p.y > was[i].y;
  }
  EXPECT_GE(left, 4);
  EXPECT_GE(right, 4);
  EXPECT_GE(up, 4);
  EXPECT_GE(down, 4);

  // The turret shot down: its burst flies on.
  Enemy(t).state = 3;
  Enemy(t).hp = -1;
  UpdateEnemies();
  for (int s : pieces) EXPECT_EQ(Enemy(s).state, 2);
}

TEST_F(ShrapnelTurretTest, EachPieceGoesOffWithOneBulletAtTheShipUnlessShotDownFirst) {
  GameObject& ship = friendPool.slot[playerSlot];
  PlaceStalkingTurret(ship.x, ship.y - 100 * kPx);
  UpdateEnemies();
  const std::vector<int> pieces = SlotsOf(kShrapnel);
  ASSERT_EQ(int(pieces.size()), kShrapnelPieces);
  // One is shot down at once.
  Enemy(pieces[0]).hp = -1;
  Enemy(pieces[0]).state = 3;
  // Three fuses, a third of the ring on each.
  int longestFuse = 0;
  for (int k = 0; k < 3; ++k) {
    const int n = int(std::count_if(pieces.begin(), pieces.end(),
                                     [&](int s) { return Enemy(s).paramA == ShrapnelFuse(k); }));
    EXPECT_EQ(n, kShrapnelPieces / 3) << "fuse " << ShrapnelFuse(k);
    longestFuse = std::max(longestFuse, ShrapnelFuse(k));
  }
  int bullets = 0;
  for (int frame = 1; frame <= longestFuse + 1; ++frame) {
    std::vector<int> before;
    for (int b = 0; b < bulletPool.capacity; ++b)
      if (bulletPool.slot[b].state != 0) before.push_back(b);
    std::vector<GameObject> was;
    for (int s : pieces) was.push_back(Enemy(s));
    UpdateEnemies();
    for (int b = 0; b < bulletPool.capacity; ++b) {
      const GameObject& shot = bulletPool.slot[b];
      if (shot.state == 0 || std::count(before.begin(), before.end(), b)) continue;
      // Fired by a piece that went off this frame, from where it was, at the ship.
      bool fromAPiece = false;
      for (size_t i = 1; i < pieces.size(); ++i) {
        const GameObject& p = Enemy(pieces[i]);
        if (was[i].state != 2 || p.state != 0 || shot.x != p.targetX || shot.y != p.targetY) continue;
        fromAPiece = true;
        EXPECT_EQ(shot.angle, AngleTo(ship.x, ship.y, p.targetX, p.targetY)) << "piece " << i;
        // On the step that brings its age to its fuse.
        EXPECT_EQ(was[i].wt + 1, p.paramA) << "piece " << i;
      }
      if (!fromAPiece) continue;  // the turret's own fire
      ++bullets;
    }
  }
  EXPECT_EQ(bullets, kShrapnelPieces - 1);
  for (size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(Enemy(pieces[i]).state, 0);
}

}  // namespace
