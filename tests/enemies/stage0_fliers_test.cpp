// Stage 0's fliers: the gunship, the stream emitter with its fliers and trains, the carrier
// with its pods and homing missiles, the spinning star and the small flier.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour: a stand-in walker or prop

class Stage0FliersTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    // The ship low in the field, out of every flier's way.
    Ship().x = 0;
    Ship().y = 440 * kPx;
  }

  // A map-placed enemy as a walker leaves it: state 1, its column, its map byte.
  GameObject& Place(int slot, int type, int x, int spawnParam = 0, int spawner = -1) {
    GameObject& e = Enemy(slot);
    ClearSlot(enemyPool, slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawnParam = spawnParam;
    e.spawner = spawner;
    return e;
  }

  int Count(int type, int state = -1) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = Enemy(i);
      n += e.state != 0 && e.type == type && (state < 0 || e.state == state);
    }
    return n;
  }

  int BulletsAlive() {
    int n = 0;
    for (int i = 0; i < bulletPool.capacity; ++i) n += bulletPool.slot[i].state != 0;
    return n;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  // Every slot of the group of `slot` (same serial), the slot itself included.
  std::vector<int> Group(int slot) {
    std::vector<int> members;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).serial == Enemy(slot).serial) members.push_back(i);
    return members;
  }
};

// ---- gunship 164 --------------------------------------------------------------------------

TEST_F(Stage0FliersTest, GunshipCannotBeShotDownInItsFirst120ActiveFramesButCanOnTheNext) {
  GameObject& g = Place(20, kGunship, 50 * kPx);
  UpdateEnemies();  // set-up
  ASSERT_EQ(g.state, 2);
  EXPECT_EQ(g.y, -128 * kPx);
  EXPECT_EQ(g.offX, 50 * kPx);
  for (int frame = 1; frame <= 120; ++frame) {
    UpdateEnemies();
    g.hp -= g.hpMax - 1;  // heavy fire every frame
    ASSERT_GE(g.hp, 0) << "active frame " << frame;
  }
  UpdateEnemies();
  g.hp -= g.hpMax - 1;
  EXPECT_LT(g.hp, 0);
}

TEST_F(Stage0FliersTest, GunshipSpraysBurstsOfFourEveryFourthFrameFrom184To236ThenLeaves) {
  GameObject& g = Place(20, kGunship, 50 * kPx);
  UpdateEnemies();
  std::vector<int> burstsAt;
  bool orderChecked = false;
  for (int frame = 0; frame < 1000 && g.state == 2; ++frame) {
    const int before = BulletsAlive();
    const int cursor = randomCursor;
    UpdateEnemies();
    const int fired = BulletsAlive() - before;
    if (fired == 0) continue;
    EXPECT_EQ(fired, 4) << "counterA " << g.counterA;
    burstsAt.push_back(g.counterA);
    if (!orderChecked) {
      // The first bullet: its angle from the first draw, its speed from the second.
      const GameObject* first = nullptr;
      for (int i = 0; i < bulletPool.capacity && !first; ++i)
        if (bulletPool.slot[i].state != 0) first = &bulletPool.slot[i];
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->type, 4);
      EXPECT_EQ(first->angle, WrapAngle(g.angle - 64 + randomTable[(cursor + 1) % 1024] % 128));
      EXPECT_EQ(first->speed, 48 + randomTable[(cursor + 2) % 1024] % 32);
      orderChecked = true;
    }
  }
  std::vector<int> expected;
  for (int c = 184; c <= 236; c += 4) expected.push_back(c);
  EXPECT_EQ(burstsAt, expected);
  EXPECT_EQ(g.state, 0);  // it climbed out of the top without a reward
  EXPECT_LT(g.y, (boundTop - 256) * kPx);
}

// ---- stream emitter 160 with fliers 161, 162 and cars 163 ----------------------------------

TEST_F(Stage0FliersTest, EmitterReadsItsFlierAndPathFromTheMapByte) {
  struct Case {
    int byte, flier, path;
  } cases[] = {{0x00, 0, 0}, {0x10, 0, 1}, {0x21, 1, 2}, {0x31, 1, 3}, {255, 1, 0}};
  for (const Case& c : cases) {
    GameObject& m = Place(20, kStreamEmitter, -100 * kPx, c.byte);
    UpdateEnemies();
    EXPECT_EQ(m.state, 2) << c.byte;
    EXPECT_EQ(m.paramB, c.flier) << c.byte;
    EXPECT_EQ(m.spawnParam, c.path) << c.byte;
    EXPECT_EQ(m.y, -128 * kPx);
    ClearAllPools();
  }
}

TEST_F(Stage0FliersTest, EmitterLetsOutSeventeenFliersEightFramesApartWithAlternatingParts) {
  GameObject& m = Place(20, kStreamEmitter, -100 * kPx, 0x10);
  UpdateEnemies();
  struct Birth {
    int frame, part, drops;
  };
  std::vector<Birth> births;
  std::set<int> serials, seen;
  for (int frame = 1; frame <= 200; ++frame) {
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& f = Enemy(i);
      if (f.state == 0 || f.type != kStreamFlier || seen.count(f.serial)) continue;
      seen.insert(f.serial);
      births.push_back({frame, f.auxG, f.drops[2]});
      EXPECT_EQ(f.parent, 20);
      EXPECT_EQ(f.state, 2);  // complete at birth
    }
  }
  ASSERT_EQ(births.size(), 17u);
  for (size_t k = 0; k < births.size(); ++k) {
    EXPECT_EQ(births[k].frame, 8 * int(k + 1));
    EXPECT_EQ(births[k].part, (k + 1) % 2);
    EXPECT_EQ(births[k].drops, births[k].part);  // every second flier carries an item
  }
  EXPECT_EQ(m.state, 0);
}

// The right half mirrors the path; the middle column flies like the left half.
TEST_F(Stage0FliersTest, FliersMirrorOnTheRightHalfAndTheMiddleColumnCountsAsLeft) {
  Place(20, kStreamEmitter, -100 * kPx, 0x20);
  Place(21, kStreamEmitter, 0, 0x20);
  Place(22, kStreamEmitter, 100 * kPx, 0x20);
  UpdateEnemies();
  EXPECT_EQ(Enemy(20).flip, 0);
  EXPECT_EQ(Enemy(21).flip, 0);
  EXPECT_EQ(Enemy(22).flip, 1);
  Run(8);  // each lets out its first flier
  int left = -1, middle = -1, right = -1;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& f = Enemy(i);
    if (f.state == 0 || f.type != kStreamFlier) continue;
    (f.parent == 20 ? left : f.parent == 21 ? middle : right) = i;
  }
  ASSERT_GE(left, 0);
  ASSERT_GE(middle, 0);
  ASSERT_GE(right, 0);
  for (int frame = 0; frame < 300; ++frame) {
    UpdateEnemies();
    if (Enemy(left).state == 0) break;
    EXPECT_EQ(Enemy(middle).angle, Enemy(left).angle);
    EXPECT_EQ(WrapAngle(Enemy(left).angle + Enemy(right).angle), 512);
    EXPECT_EQ(Enemy(middle).x - Enemy(left).x, 100 * kPx);
  }
  EXPECT_NE(Enemy(left).angle, 256);  // the path did turn it
}

TEST_F(Stage0FliersTest, APathByteBeyondTheTableFliesStraightAndAllFliersDiveAfter960Frames) {
  Place(20, kStreamEmitter, -100 * kPx, 0x50);  // path 5: not in the table
  Run(9);
  int f = -1;
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (Enemy(i).state != 0 && Enemy(i).type == kStreamFlier) f = i;
  ASSERT_GE(f, 0);
  for (int frame = 0; frame < 40 && Enemy(f).state == 2; ++frame) {
    UpdateEnemies();
    EXPECT_EQ(Enemy(f).angle, 256);
  }

  // A flier still on its path after 960 frames turns straight down.
  GameObject& g = Place(30, kStreamFlier, 0);
  g.state = 2;
  g.speed = 0;  // held in place so it lasts
  g.spawnParam = 3;
  g.angle = 100;
  g.wt = 959;
  UpdateEnemies();
  EXPECT_EQ(g.angle, 256);
}

TEST_F(Stage0FliersTest, TrainCarsStringOutBehindTheirLeaderAndLeaveWithIt) {
  Place(20, kStreamEmitter, -100 * kPx, 0x01);  // trains on a straight path
  Run(9);
  int leader = -1;
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (Enemy(i).state != 0 && Enemy(i).type == kTrainLeader) leader = i;
  ASSERT_GE(leader, 0);
  EXPECT_EQ(Enemy(leader).hitClass, 1);  // only the cars can be shot
  const int serial = Enemy(leader).serial;
  for (int k = 0; k < 3; ++k) {
    const int car = Enemy(leader).children[k];
    EXPECT_EQ(Enemy(car).type, kTrainCar);
    EXPECT_EQ(Enemy(car).hitClass, 8);
    EXPECT_EQ(Enemy(car).serial, serial);
  }
  // No car ever moves more than 12 px in a frame; in the end they trail 32 px apart.
  int lastY[3];
  for (int k = 0; k < 3; ++k) lastY[k] = Enemy(Enemy(leader).children[k]).y;
  for (int frame = 0; frame < 30; ++frame) {
    UpdateEnemies();
    for (int k = 0; k < 3; ++k) {
      const GameObject& car = Enemy(Enemy(leader).children[k]);
      EXPECT_LE(std::abs(car.y - lastY[k]), 12 * kPx);
      lastY[k] = car.y;
    }
  }
  for (int k = 0; k < 3; ++k) {
    const GameObject& car = Enemy(Enemy(leader).children[k]);
    EXPECT_NEAR(Enemy(leader).y - car.y, 32 * (k + 1) * kPx, 2 * kPx) << "car " << k;
    EXPECT_NEAR(car.x, Enemy(leader).x, 2 * kPx);
  }
  // Off the bottom: the leader takes its cars along, and no other train.
  const int trains = Count(kTrainLeader);
  Enemy(leader).y = (boundBottom + 300) * kPx;
  UpdateEnemies();
  EXPECT_EQ(Count(kTrainLeader), trains - 1);
  for (int i = 0; i < enemyPool.capacity; ++i)
    EXPECT_FALSE(Enemy(i).state != 0 && Enemy(i).serial == serial) << i;
  EXPECT_EQ(Count(kTrainCar), 3 * (trains - 1));
}

// ---- carrier 155 with pods 156..158, stern 159 and missiles 900 ----------------------------

TEST_F(Stage0FliersTest, CarrierStartsShallowerOnlyWhenPlacedByTheAreaFourWalkers) {
  struct Case {
    int walkerType;  // -1: no walker
    int depthPx, climb;
  } cases[] = {{kStage0Walker, 700, 3072},
               {kStage0Area4, 480, 6144},
               {kStage0Area4Scenery, 480, 6144},
               {-1, 700, 3072}};
  for (const Case& c : cases) {
    ClearAllPools();
    int walker = -1;
    if (c.walkerType >= 0) {
      walker = 5;
      Enemy(walker).state = 2;
      Enemy(walker).type = c.walkerType;
    }
    GameObject& carrier = Place(20, kCarrier, 0, 0, walker);
    // Run the set-up alone: the stand-in walkers must not walk.
    EnemyBehaviourOf(kCarrier)->setUp(20);
    EXPECT_EQ(carrier.z, playZ + c.depthPx * kPx) << c.walkerType;
    EXPECT_EQ(carrier.auxB, c.climb) << c.walkerType;
    EXPECT_EQ(carrier.y, 1120 * kPx);
    EXPECT_EQ(Enemy(carrier.children[0]).type, kCarrierPod);
    EXPECT_EQ(Enemy(carrier.children[1]).type, kCarrierPod);
    EXPECT_EQ(Enemy(carrier.children[2]).type, kCarrierStern);
  }
}

TEST_F(Stage0FliersTest, CarrierPodsLaunchThreeMissilesOncePerDiveAfterItHasSurfaced) {
  GameObject& c = Place(20, kCarrier, 0);
  UpdateEnemies();
  ASSERT_EQ(c.state, 2);
  const int pod = c.children[0];
  int framesToSurface = 0;
  while (c.mode == 0 && framesToSurface < 2000) {
    UpdateEnemies();
    if (c.mode == 0) {  // shots while it rises do nothing
      EXPECT_EQ(c.hp, c.hpMax);
      EXPECT_EQ(Enemy(pod).hp, Enemy(pod).hpMax);
    }
    c.hp -= 10;
    Enemy(pod).hp -= 10;
    ++framesToSurface;
  }
  ASSERT_EQ(c.mode, 1);
  UpdateEnemies();
  EXPECT_EQ(Enemy(pod).hp, Enemy(pod).hpMax - 20);  // from now on shots count

  std::vector<int> launches;  // c.spin of every frame a missile was born
  std::vector<int> angles;
  std::set<int> seen;
  while (c.mode == 1) {
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& m = Enemy(i);
      if (m.state == 0 || m.type != kHomingMissile) {
        seen.erase(i);
        continue;
      }
      if (seen.insert(i).second) {
        launches.push_back(c.spin);
        if (angles.size() < 6) angles.push_back(m.angle);
        EXPECT_EQ(m.hpMax, 50);
        EXPECT_EQ(m.speed, 16);
      }
    }
  }
  // Four dives in 1320 frames, two pods, three missiles each; each launch 90 frames into the
  // dive.
  ASSERT_EQ(launches.size(), 24u);
  for (int dive = 0; dive < 4; ++dive)
    for (int k = 0; k < 6; ++k) EXPECT_EQ(launches[dive * 6 + k], 149 + 360 * dive + 89);
  EXPECT_EQ(angles, (std::vector<int>{720, 768, 816, 720, 768, 816}));
}

TEST_F(Stage0FliersTest, CarrierSmokesOnceItsSternIsShotOff) {
  GameObject& c = Place(20, kCarrier, 0);
  UpdateEnemies();
  Run(30);
  EXPECT_EQ(c.optionIndex & 4, 0);
  Enemy(c.children[2]).state = 3;
  const int particlesBefore = AliveCount(particlePool);
  Run(24);
  EXPECT_EQ(c.optionIndex & 4, 4);
  EXPECT_GT(AliveCount(particlePool), particlesBefore);
}

struct MissileCase {
  int type, launchSpeed, hp;
};

class MissileTest : public Stage0FliersTest,
                    public ::testing::WithParamInterface<MissileCase> {};

// Launched straight up with the ship below: forty frames straight, sixty frames homing by
// at most 8 a frame while it speeds up by 2, then straight on 4 faster a frame up to 512.
TEST_P(MissileTest, FliesStraightThenHomesForSixtyFramesThenAccelerates) {
  const MissileCase c = GetParam();
  const int slot = SpawnEnemy(c.launchSpeed, 768, 0, 300 * kPx, playZ + 300 * kPx, c.type, c.hp);
  ASSERT_GE(slot, 0);
  GameObject& m = Enemy(slot);
  Ship().x = 200 * kPx;
  Ship().y = 460 * kPx;
  int speed = c.launchSpeed;
  for (int frame = 1; frame <= 130; ++frame) {
    const int angleBefore = m.angle;
    UpdateEnemies();
    ASSERT_EQ(m.state, 2) << frame;
    if (frame == 1) {
      EXPECT_EQ(m.hpMax, c.hp);
      EXPECT_EQ(m.drawKind, 1);
    }
    if (m.wt <= 40) {
      EXPECT_EQ(m.angle, 768) << m.wt;
    } else if (m.wt <= 100) {
      const int turn = std::abs((m.angle - angleBefore + 1536) % 1024 - 512);
      EXPECT_LE(turn, 8) << m.wt;
      if (m.wt == 41) {
        EXPECT_EQ(turn, 8);
      }
      speed = std::min(speed + 2, 512);
    } else {
      EXPECT_EQ(m.angle, angleBefore) << m.wt;
      speed = std::min(speed + 4, 512);
    }
    EXPECT_EQ(m.speed, speed) << m.wt;
    EXPECT_EQ(m.drawAngle, m.angle);
    EXPECT_LT(m.frame, 4);
  }
  // It has sunk from 300 px down to about the ship's plane.
  EXPECT_LT(std::abs(m.z - (playZ - 8 * kPx)), 40 * kPx);
}

INSTANTIATE_TEST_SUITE_P(PodAndMidBoss, MissileTest,
                         ::testing::Values(MissileCase{kHomingMissile, 16, 50},
                                           MissileCase{kBossMissile, 512, 200}));

// ---- spinning star 150 with arms 151, segments 152 and tip guns 153 ------------------------

TEST_F(Stage0FliersTest, SpinningStarWhirlsInFromOutsideItsColumnAndStopsFacingDown) {
  GameObject& s = Place(20, kSpinningStar, 100 * kPx);
  UpdateEnemies();
  EXPECT_EQ(s.x, 228 * kPx);
  EXPECT_EQ(s.offX, 100 * kPx);
  // Body, two arms, six segments, six tip guns: one group.
  EXPECT_EQ(Group(20).size(), 15u);
  EXPECT_EQ(Count(kStarSegment), 6);
  EXPECT_EQ(Count(kStarTipGun), 6);
  int frames = 0;
  while (s.mode == 0 && frames < 400) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_GT(frames, 180);
  EXPECT_GE(s.angle, 240);
  EXPECT_LE(s.angle, 256);
  const int stopped = s.angle;
  // It hovers over its column, ever more closely as it slows.
  while (s.mode == 1 && s.wt < 700) UpdateEnemies();
  EXPECT_EQ(s.angle, stopped);
  EXPECT_NEAR(s.x, 100 * kPx, 8 * kPx);
  EXPECT_NEAR(s.y, 160 * kPx, 8 * kPx);
}

TEST_F(Stage0FliersTest, SpinningStarTipsFireEightGlowBulletsDownTheirRaysOnceFullyOut) {
  GameObject& s = Place(20, kSpinningStar, 0);
  UpdateEnemies();
  while (s.mode == 0) UpdateEnemies();
  int tip = -1;
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (Enemy(i).state == 2 && Enemy(i).type == kStarTipGun && tip < 0) tip = i;
  ASSERT_GE(tip, 0);
  const int segment = Enemy(tip).parent;
  while (Enemy(tip).counterA < 128) UpdateEnemies();
  EXPECT_EQ(Enemy(segment).paramB, 1536);
  EXPECT_EQ(Enemy(tip).paramB, 640);
  int glow = 0, angleMatches = 0;
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state == 0) continue;
    glow += b.type == 6 && b.speed == 128;
    angleMatches += b.angle == Enemy(tip).angle;
  }
  EXPECT_EQ(glow, BulletsAlive());
  EXPECT_GE(angleMatches, 8);
  EXPECT_EQ(BulletsAlive() % 8, 0);
}

// ---- small flier 169 ----------------------------------------------------------------------

TEST_F(Stage0FliersTest, SmallFlierNeverTurnsAndOnlySpeedsUpAlongItsReleaseHeading) {
  struct Case {
    int angle;
  } cases[] = {{256}, {300}, {0}, {768}};
  for (const Case& c : cases) {
    ClearAllPools();
    GameObject& prop = PlaceActive(10, kInert, 40 * kPx, 100 * kPx, 1);
    prop.angle = c.angle;
    prop.serial = 55;
    const int f = SpawnPart(kSmallFlier, 10, 0);
    ASSERT_GE(f, 0);
    GameObject& flier = Enemy(f);
    EXPECT_EQ(flier.state, 2);  // complete at once
    EXPECT_NE(flier.serial, 55);  // a free enemy, not one of the prop's parts
    EXPECT_EQ(prop.children[0], 0);
    EXPECT_EQ(flier.x, 40 * kPx);
    int frames = 0;
    while (flier.state == 2 && frames < 2000) {
      UpdateEnemies();
      ++frames;
      if (flier.state != 2) break;
      EXPECT_EQ(flier.angle, c.angle);
      EXPECT_EQ(flier.speed, 64 + frames);
    }
    // Every heading leaves in the end, upward too.
    EXPECT_EQ(flier.state, 0) << c.angle;
  }
}

// ---- parts die with their parent ------------------------------------------------------------

TEST_F(Stage0FliersTest, EveryPartDiesWithTheEnemyItHangsOn) {
  for (int type : {kSpinningStar, kCarrier}) {
    ClearAllPools();
    GameObject& body = Place(20, type, 0);
    UpdateEnemies();
    const std::vector<int> members = Group(20);
    ASSERT_GT(members.size(), 3u) << type;
    Run(10);
    body.state = 3;
    body.counterC = 0;
    Run(2);
    for (int i : members) {
      if (i == 20) continue;
      EXPECT_TRUE(Enemy(i).state == 3 || Enemy(i).state == 0) << type << " slot " << i;
    }
  }
}

}  // namespace
