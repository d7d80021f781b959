// Stage 16's escort formation: the invisible leader 194 and its five escorts 195, and the
// leader's count of the escorts it has lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/extra1/ids.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kLeaderSlot = 20;

class Extra1EscortsTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    Ship().x = 0;
    Ship().y = 440 * kPx;
  }

  GameObject& PlaceLeader(int x) {
    GameObject& l = Enemy(kLeaderSlot);
    ClearSlot(enemyPool, kLeaderSlot);
    l.state = 1;
    l.type = kEscortLeader;
    l.x = x;
    l.spawner = -1;
    UpdateEnemies();
    return l;
  }

  std::vector<int> Escorts() {
    std::vector<int> s;
    for (int k = 0; k < 5; ++k) s.push_back(Enemy(kLeaderSlot).children[k]);
    return s;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  void ClearBullets() {
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
  }

  int ParticlesOfType(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    return n;
  }
};

TEST_F(Extra1EscortsTest, FiveEscortsRideACrossThatTurnsWithTheLeader) {
  GameObject& l = PlaceLeader(-100 * kPx);
  ASSERT_EQ(l.state, 2);
  EXPECT_EQ(l.hitClass, 1);  // shots pass through the leader
  EXPECT_EQ(l.sequence, 0);
  const std::vector<int> e = Escorts();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Enemy(e[k]).type, kEscort) << k;
    EXPECT_EQ(Enemy(e[k]).serial, l.serial) << k;
  }
  const int a0 = l.angle;
  Run(39);
  std::vector<int> before;
  for (int k = 0; k < 5; ++k) before.push_back(Enemy(e[k]).angle);
  UpdateEnemies();
  EXPECT_EQ(l.angle, WrapAngle(a0 + 40 * 6));  // it came from the left: it turns clockwise
  const int bearing[5] = {0, 0, 256, 512, 768}, reach[5] = {0, 64, 64, 64, 64};
  for (int k = 0; k < 5; ++k) {
    const GameObject& s = Enemy(e[k]);
    const Point at = PointFrom(l.x, l.y, reach[k], WrapAngle(l.angle + bearing[k]));
    EXPECT_EQ(s.x, at.x) << k;
    EXPECT_EQ(s.y, at.y) << k;
    EXPECT_EQ(s.z, l.z - 1) << k;
    EXPECT_EQ(s.drawAngle, WrapAngle(before[k] - 256)) << k;  // drawn, then turned
    EXPECT_LE(std::abs(AngleDelta(s.angle, before[k])), 16) << k;
  }
  // Born nose up, each turns toward the ship by at most 16 a frame.
  const GameObject& s = Enemy(e[0]);
  EXPECT_EQ(s.angle, AngleToPlayer(e[0]));
}

TEST_F(Extra1EscortsTest, EscortsFireAlongTheirNosesOnlyInTheUpperHalfOfTheField) {
  GameObject& l = PlaceLeader(0);
  const std::vector<int> e = Escorts();
  int volleys = 0;
  for (int frame = 0; frame < 600 && l.state == 2; ++frame) {
    UpdateEnemies();
    for (int i = 0; i < bulletPool.capacity; ++i) {
      const GameObject& b = bulletPool.slot[i];
      if (b.state == 0) continue;
      // Each bullet comes from one escort, from where it is, along its heading.
      bool fromAnEscort = false;
      for (int k = 0; k < 5; ++k) {
        const GameObject& s = Enemy(e[k]);
        if (b.x != s.x || b.y != s.y) continue;
        fromAnEscort = true;
        EXPECT_LT(s.y, 240 * kPx);
        EXPECT_EQ(b.angle, s.angle);
        EXPECT_GT(s.counterA % 64, 32);
        EXPECT_EQ(s.counterA % 4, 0);
      }
      EXPECT_TRUE(fromAnEscort);
      EXPECT_EQ(b.type, 0);
      EXPECT_EQ(b.speed, 56);
      ++volleys;
    }
    ClearBullets();
  }
  EXPECT_GT(volleys, 0);
}

// All five sweep off the bottom alive: the leader counts them gone and still blows up.
TEST_F(Extra1EscortsTest, ALeaderWhoseEscortsAllLeaveAliveStillDiesWithItsBurst) {
  GameObject& l = PlaceLeader(60 * kPx);
  const std::vector<int> e = Escorts();
  const int serial = l.serial;
  int diedAt = -1;
  for (int frame = 0; frame < 2000 && diedAt < 0; ++frame) {
    UpdateEnemies();
    ClearBullets();
    if (l.state == 3) diedAt = frame;
    ASSERT_NE(l.state, 0) << "freed before its count was full";
  }
  ASSERT_GE(diedAt, 0);
  EXPECT_EQ(l.optionIndex, 31);
  EXPECT_LT(l.y, (boundBottom + 512) * kPx);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Enemy(e[k]).mode, 2) << k;  // alive, past the bottom
    EXPECT_EQ(Enemy(e[k]).serial, -1) << k;
  }
  UpdateEnemies();
  EXPECT_EQ(ParticlesOfType(13), 1);  // its death burst
  Run(20);
  EXPECT_EQ(l.state, 0);
  Run(60);
  for (int s : e) EXPECT_EQ(Enemy(s).state, 0);
  EXPECT_NE(serial, 0);
}

TEST_F(Extra1EscortsTest, TheLeaderDiesOnlyWhenTheFifthEscortIsGone) {
  GameObject& l = PlaceLeader(0);
  const std::vector<int> e = Escorts();
  Run(60);
  const int order[5] = {3, 0, 4, 1, 2};
  for (int i = 0; i < 5; ++i) {
    Enemy(e[order[i]]).state = 3;  // shot down
    Enemy(e[order[i]]).counterC = 0;
    Run(2);
    EXPECT_EQ(l.state, i < 4 ? 2 : 3) << i;
  }
  int bits = 0;
  for (int k = 0; k < 5; ++k) bits |= 1 << k;
  EXPECT_EQ(l.optionIndex, bits);
}

// Gone escorts are cut loose: when the leader's group is freed, they carry on.
TEST_F(Extra1EscortsTest, EscortsCountedAsGoneAreNotFreedWithTheLeadersGroup) {
  struct Case {
    const char* how;
    bool dying;
  } cases[] = {{"shot down", true}, {"past the bottom", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& l = PlaceLeader(0);
    const std::vector<int> e = Escorts();
    Run(60);
    GameObject& gone = Enemy(e[2]);
    if (c.dying) {
      gone.state = 3;
      gone.counterC = 0;
    } else {
      gone.mode = 2;  // as it is once below the field
      gone.wt = 0;
    }
    UpdateEnemies();
    EXPECT_EQ(gone.serial, -1);
    EXPECT_EQ(l.optionIndex, 1 << 2);
    FreeGroup(kLeaderSlot);
    EXPECT_NE(gone.state, 0);
    for (int k : {0, 1, 3, 4}) EXPECT_EQ(Enemy(e[k]).state, 0) << k;
    // It still ends by itself.
    Run(61);
    EXPECT_EQ(gone.state, 0);
  }
}

TEST_F(Extra1EscortsTest, EscortsCannotBeShotDownWhileTheyFormUp) {
  PlaceLeader(0);
  const int s = Escorts()[1];
  int last = -1;
  for (int frame = 1; frame <= 60; ++frame) {
    Enemy(s).hp = 0;
    UpdateEnemies();
    if (Enemy(s).hp == Enemy(s).hpMax) last = frame;
  }
  EXPECT_EQ(last, 30);
}

}  // namespace
