// The heavy carrier 42: its ten pieces hang together as one group, each part dies with what
// it hangs on and nothing else, nothing can be shot down while it comes in, and the turret
// column's carriage works down and up the six sockets, firing at every stop.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/enemy_fixture.h"
#include "enemies/shared/heavy_carrier_shape.h"
#include "enemies/shared/ids.h"

namespace {

constexpr int kPx = 1024;

class HeavyCarrierTest : public EnemyFixture {
 protected:
  // The body, set up with all its parts.
  int PlaceCarrier() {
    const int body = SpawnEnemy(0, 256, 0, 0, playZ, kHeavyBody, 0);
    EXPECT_GE(body, 0);
    UpdateEnemies();
    return body;
  }

  std::vector<int> SlotsOf(int type) {
    std::vector<int> slots;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).type == type) slots.push_back(i);
    return slots;
  }

  int OnlySlotOf(int type) {
    const std::vector<int> s = SlotsOf(type);
    EXPECT_EQ(s.size(), 1u) << "type " << type;
    return s.empty() ? -1 : s[0];
  }

  // Into the fight, past the entry.
  void RunFrames(int frames) {
    for (int f = 0; f < frames; ++f) UpdateEnemies();
  }
};

TEST_F(HeavyCarrierTest, ItsTenPiecesHangTogetherAsOneGroup) {
  const int body = PlaceCarrier();
  // type -> the type of what it hangs on, and how many of it there are
  struct Piece {
    int type, parentType, count;
  };
  const Piece pieces[] = {
      {kHeavyColumn, kHeavyBody, 1},      {kHeavyArmRoot, kHeavyBody, 2},
      {kHeavyArmJoint, kHeavyArmRoot, 2}, {kHeavyArmGun, kHeavyArmJoint, 2},
      {kHeavyColumnLink, kHeavyColumn, 1}, {kHeavyColumnGun, kHeavyColumnLink, 1},
  };
  for (const Piece& p : pieces) {
    SCOPED_TRACE(p.type);
    const std::vector<int> slots = SlotsOf(p.type);
    ASSERT_EQ(int(slots.size()), p.count);
    for (int s : slots) {
      EXPECT_EQ(Enemy(s).state, 2);
      EXPECT_EQ(Enemy(s).serial, Enemy(body).serial);
      EXPECT_EQ(Enemy(Enemy(s).parent).type, p.parentType);
      EXPECT_EQ(Enemy(Enemy(s).parent).children[Enemy(s).auxG], s);
    }
  }
  // One arm to each side of the body.
  const std::vector<int> roots = SlotsOf(kHeavyArmRoot);
  ASSERT_EQ(roots.size(), 2u);
  RunFrames(2);
  EXPECT_LT((Enemy(roots[0]).x - Enemy(body).x) / kPx * ((Enemy(roots[1]).x - Enemy(body).x) / kPx), 0);
}

TEST_F(HeavyCarrierTest, EachPartDiesWithWhatItHangsOnAndNothingElse) {
  struct Case {
    const char* what;
    int killedType;  // the first of this type is shot down
    std::set<int> dying;  // types of which every piece must follow it
    std::set<int> living; // types of which every piece must live on
  };
  const Case cases[] = {
      {"the body", kHeavyBody,
       {kHeavyColumn, kHeavyArmRoot, kHeavyArmJoint, kHeavyArmGun, kHeavyColumnLink, kHeavyColumnGun},
       {}},
      {"the column", kHeavyColumn, {kHeavyColumnLink, kHeavyColumnGun},
       {kHeavyBody, kHeavyArmRoot, kHeavyArmJoint, kHeavyArmGun}},
      {"the carriage", kHeavyColumnLink, {kHeavyColumnGun},
       {kHeavyBody, kHeavyColumn, kHeavyArmRoot, kHeavyArmJoint, kHeavyArmGun}},
      {"a hand", kHeavyArmGun, {}, {kHeavyBody, kHeavyColumn, kHeavyArmRoot, kHeavyArmJoint}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAllPools();
    PlaceShipAndOptions();
    PlaceCarrier();
    RunFrames(200);
    const std::vector<int> victims = SlotsOf(c.killedType);
    ASSERT_FALSE(victims.empty());
    Enemy(victims[0]).hp = -1;
    Enemy(victims[0]).state = 3;  // as a player shot leaves it
    RunFrames(3);
    for (int type : c.dying)
      for (int s : SlotsOf(type)) EXPECT_NE(Enemy(s).state, 2) << "type " << type << " slot " << s;
    for (int type : c.living) {
      const std::vector<int> alive = SlotsOf(type);
      EXPECT_FALSE(alive.empty()) << "type " << type;
      for (int s : alive) {
        // A hand shot off one arm leaves the other hand alone.
        if (s == victims[0]) continue;
        EXPECT_EQ(Enemy(s).state, 2) << "type " << type << " slot " << s;
      }
    }
    // And they are all gone in the end, without trace.
    RunFrames(400);
    for (int type : c.dying) EXPECT_TRUE(SlotsOf(type).empty()) << "type " << type;
  }
}

TEST_F(HeavyCarrierTest, NothingOfItCanBeShotDownWhileItComesIn) {
  PlaceCarrier();
  const int types[] = {kHeavyBody,    kHeavyColumn,     kHeavyArmRoot,  kHeavyArmJoint,
                       kHeavyArmGun,  kHeavyColumnLink, kHeavyColumnGun};
  for (int frame = 0; frame < 140; ++frame) {
    for (int type : types)
      for (int s : SlotsOf(type)) Enemy(s).hp -= 100;
    UpdateEnemies();
    for (int type : types)
      for (int s : SlotsOf(type)) ASSERT_EQ(Enemy(s).hp, Enemy(s).hpMax) << "type " << type << " frame " << frame;
  }
  RunFrames(30);
  for (int type : types)
    for (int s : SlotsOf(type)) Enemy(s).hp -= 100;
  UpdateEnemies();
  for (int type : types)
    for (int s : SlotsOf(type)) {
      // The body is armoured behind its column for as long as that stands.
      const int expected = type == kHeavyBody ? Enemy(s).hpMax : Enemy(s).hpMax - 100;
      EXPECT_EQ(Enemy(s).hp, expected) << "type " << type;
    }
  // The column shot off, the body can be hurt.
  const std::vector<int> column = SlotsOf(kHeavyColumn);
  ASSERT_EQ(column.size(), 1u);
  Enemy(column[0]).state = 3;
  Enemy(column[0]).hp = -1;
  RunFrames(2);
  const int body = SlotsOf(kHeavyBody)[0];
  Enemy(body).hp -= 100;
  UpdateEnemies();
  EXPECT_EQ(Enemy(body).hp, Enemy(body).hpMax - 100);
}

TEST_F(HeavyCarrierTest, TheCarriageStopsAtEverySocketDownAndUpTheColumnAndFiresAtEach) {
  PlaceCarrier();
  const int column = OnlySlotOf(kHeavyColumn);
  const int carriage = OnlySlotOf(kHeavyColumnLink);
  ASSERT_GE(carriage, 0);
  const int gun = OnlySlotOf(kHeavyColumnGun);
  std::vector<int> stops;  // sockets in the order it stopped at them
  std::set<int> firedAt;   // the stops (by their place in `stops`) the gun fired at
  int lastMode = -1;
  for (int frame = 0; frame < 1400; ++frame) {
    std::set<int> before;
    for (int b = 0; b < bulletPool.capacity; ++b)
      if (bulletPool.slot[b].state != 0) before.insert(b);
    UpdateEnemies();
    const GameObject& k = Enemy(carriage);
    ASSERT_EQ(k.type, kHeavyColumnLink);
    if (k.mode == 1 && lastMode != 1) {
      // Stopped: it sits on a socket of the column.
      const int offset = (k.y - Enemy(column).y) / kPx;
      int socket = -1;
      for (int i = 0; i < kHeavySockets; ++i)
        if (offset == HeavySocketOffset(i)) socket = i;
      ASSERT_GE(socket, 0) << "stopped " << offset << " px from the column's middle";
      stops.push_back(socket);
    }
    for (int b = 0; b < bulletPool.capacity; ++b) {
      const GameObject& shot = bulletPool.slot[b];
      if (shot.state == 0 || before.count(b)) continue;
      if (shot.x == Enemy(gun).targetX && shot.y == Enemy(gun).targetY) {
        EXPECT_EQ(k.mode, 1) << "the gun fired while the carriage ran";
        firedAt.insert(int(stops.size()) - 1);
      }
    }
    lastMode = k.mode;
  }
  // Down from the top socket to the foot and back up.
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
  ASSERT_GE(stops.size(), expected.size());
  EXPECT_EQ(std::vector<int>(stops.begin(), stops.begin() + expected.size()), expected);
  // Every stop after the entry hold (the first) brought a burst.
  for (size_t i = 1; i < expected.size(); ++i) EXPECT_TRUE(firedAt.count(int(i))) << "stop " << i;
}

}  // namespace
