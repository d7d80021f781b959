// The last boss of stage 0 (1040) with its parts and the blobs its mouth spews (903): how it
// is set up from the map or its controller, its phases, which parts can be hurt when, and
// how its death hands over to the core.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "enemies/framework.h"
#include "enemies/last_boss_fixture.h"
#include "objects/math.h"
#include "objects/pools.h"
#include "objects/shots.h"
#include "play/state_hash.h"

namespace {

class LastBossTest : public LastBossFixture {};

TEST_F(LastBossTest, SetsItselfUpAlikeFromTheMapAndFromItsController) {
  for (bool fromController : {false, true}) {
    SCOPED_TRACE(fromController ? "controller" : "map");
    ClearAllPools();
    PlaceShipAndOptions();
    ReleaseSheet(kLastBossSheet.slot);
    enemyPool.nextSerial = 10;
    int body;
    int controller = -1;
    if (fromController) {
      controller = 5;
      GameObject& c = PlaceActive(controller, 100, 0, 0, 1);
      c.serial = 7;
      body = SpawnPart(kLastBoss, controller, 0);
      ASSERT_GE(body, 0);
      UpdateEnemies();
    } else {
      body = PlaceBody();
    }
    const GameObject& b = Enemy(body);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 240 * kPx);
    EXPECT_EQ(b.z, playZ + 2000 * kPx);
    EXPECT_EQ(b.hitClass, 1);
    EXPECT_EQ(b.hp, 8000);
    EXPECT_EQ(b.sequence, 96);
    EXPECT_EQ(b.serial, 11);  // a group of its own
    if (fromController) {
      EXPECT_NE(Enemy(controller).children[0], body);
    }
    EXPECT_EQ(graphSlots[kLastBossSheet.slot].loaded, 1);
    EXPECT_NE(EnemySequenceImage(128, 3), 0);
    const int parts[6] = {kLastBossMouth, kLastBossSocket, kLastBossSocket,
                          kLastBossHeart, kLastBossWing,   kLastBossWing};
    for (int k = 0; k < 6; ++k) {
      const int p = LivePart(body, k);
      ASSERT_GE(p, 0) << k;
      EXPECT_EQ(Enemy(p).type, parts[k]) << k;
    }
  }
}

TEST_F(LastBossTest, RisesFromTheDepthWideningTheViewThenHovers) {
  const int body = PlaceBody();
  GameObject& b = Enemy(body);
  Run(7);
  EXPECT_EQ(b.mode, 1);
  EXPECT_EQ(b.z, playZ + 2000 * kPx);  // it waited below for its first frames
  EXPECT_EQ(mapWide, 640 + 7 * 16);
  const int frames = RunUntil([&] { return b.mode == 2; }, 2000);
  ASSERT_GT(frames, 0);
  EXPECT_LE(std::abs(b.z - playZ), 4 * kPx);
  EXPECT_GE(b.z, playZ + kPx);
  EXPECT_EQ(mapWide, 1024);
  Run(100);
  EXPECT_EQ(mapWide, 1024);  // only while it enters
}

TEST_F(LastBossTest, ShotsNeverHurtTheBodyInAnyPhaseBeforeItsLast) {
  const int body = PlaceBody();
  GameObject& b = Enemy(body);
  int modesSeen = 0;
  for (int i = 0; i < 5000 && b.mode != 5; ++i) {
    UpdateEnemies();
    modesSeen |= 1 << b.mode;
    Shoot(body, 100000);
    ASSERT_EQ(b.state, 2) << "frame " << i << " mode " << b.mode;
  }
  EXPECT_EQ(modesSeen & 0x1F, 0x1F);  // modes 0..4 all passed
  EXPECT_EQ(b.hp, b.hpMax);
}

// The end of a hovering phase decides the next one.
TEST_F(LastBossTest, ItsLastPhaseComesWhenTheWingsAreGoneTimeRunsOutOrTheMouthIsWorn) {
  struct Case {
    const char* name;
    int rounds;       // paramB before the end
    int wingsKilled;  // 0, 1 or 2
    int mouthHp;
    int nextMode;
  } cases[] = {
      {"first round", 0, 0, 30000, 4},     {"later round", 1, 0, 30000, 3},
      {"one wing gone", 1, 1, 30000, 3},   {"both wings gone", 1, 2, 30000, 5},
      {"sixth round", 5, 0, 30000, 5},     {"mouth worn", 1, 0, 4999, 5},
      {"mouth nearly worn", 1, 0, 5000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllPools();
    PlaceShipAndOptions();
    ReleaseSheet(kLastBossSheet.slot);
    const int body = PlaceBody();
    RunUntil([&] { return Enemy(body).mode == 2; }, 2000);
    for (int k = 0; k < c.wingsKilled; ++k) RetireEnemy(LivePart(body, 4 + k));
    Enemy(LivePart(body, 0)).hp = c.mouthHp;
    EndOfHover(body, c.rounds);
    UpdateEnemies();
    const GameObject& b = Enemy(body);
    EXPECT_EQ(b.mode, c.nextMode);
    EXPECT_EQ(b.paramB, c.nextMode == 5 ? 640 : c.rounds + 1);
    if (c.nextMode == 5) {
      for (int k : {4, 5}) {
        const int w = LivePart(body, k);
        if (w >= 0) {
          EXPECT_EQ(Enemy(w).state, 3);  // what is left of the wings goes
        }
      }
    }
  }
}

TEST_F(LastBossTest, TheMouthWornDownHoldsAt4900AndTurnsTheBodyToItsLastPhase) {
  const int body = PlaceBody();
  RunUntil([&] { return Enemy(body).mode == 2; }, 2000);
  const int mouth = LivePart(body, 0);
  GameObject& m = Enemy(mouth);
  Run(841);  // past its invulnerable start (the body keeps hovering and diving meanwhile)
  ASSERT_EQ(m.mode, 1);
  for (int i = 0; i < 40; ++i) {
    Shoot(mouth, 4000);
    UpdateEnemies();
    ASSERT_EQ(m.state, 2);
    ASSERT_GE(m.hp, 4900);
  }
  EXPECT_EQ(m.hp, 4900);
  Enemy(body).mode = 2;
  Enemy(body).wt = 720;
  UpdateEnemies();
  EXPECT_EQ(Enemy(body).mode, 5);
}

TEST_F(LastBossTest, PartsCannotBeHurtBeforeTheirPhase) {
  const int body = PlaceBody();
  Run(10);  // rising: nothing of it can be hurt yet
  const int jaw = First(kWingJaw);
  for (int slot : {LivePart(body, 0), LivePart(body, 3), LivePart(body, 4), LivePart(body, 5),
                   jaw, First(kWingClawFinger), First(kWingShoulder)}) {
    ASSERT_GE(slot, 0);
    GameObject& p = Enemy(slot);
    p.hp -= p.hpMax / 2;
    UpdateEnemies();
    EXPECT_EQ(p.hp, p.hpMax) << "type " << p.type;
  }
  // The jaws wake only with the body's first rush.
  RunUntil([&] { return Enemy(body).mode == 2; }, 2000);
  Run(5);
  Enemy(jaw).hp -= 100;
  UpdateEnemies();
  EXPECT_EQ(Enemy(jaw).hp, Enemy(jaw).hpMax);
  EXPECT_EQ(Enemy(jaw).mode, 0);
  RunUntil([&] { return Enemy(body).mode == 4; }, 800);
  Run(2);
  EXPECT_EQ(Enemy(jaw).mode, 1);
  Enemy(jaw).hp -= 100;
  UpdateEnemies();
  EXPECT_EQ(Enemy(jaw).hp, Enemy(jaw).hpMax - 100);
}

TEST_F(LastBossTest, OnlyTheHeartsDeathKillsTheBodyAndTheCoreBreaksOutOnItsThirtiethDyingFrame) {
  const int body = BodyInLastPhase();
  GameObject& b = Enemy(body);
  ASSERT_EQ(b.mode, 5);
  const int heart = LivePart(body, 3);
  ASSERT_GE(heart, 0);
  EXPECT_EQ(Enemy(heart).hitClass, 8);
  // Everything else shot down leaves it alive.
  for (int k : {0, 1, 2}) RetireEnemy(LivePart(body, k));
  Run(200);
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(stagePhase, 0);

  Shoot(heart, 100000);
  ASSERT_EQ(Enemy(heart).state, 3);
  UpdateEnemies();  // the body sees its heart dying
  ASSERT_EQ(b.state, 3);
  for (int frame = 1; frame <= 30; ++frame) {
    ASSERT_EQ(b.state, 3) << frame;
    EXPECT_EQ(First(kLastBossCore), -1) << frame;
    UpdateEnemies();
  }
  EXPECT_EQ(b.state, 0);
  const int core = First(kLastBossCore);
  ASSERT_GE(core, 0);
  EXPECT_EQ(Enemy(core).parent, -1);
  EXPECT_NE(Enemy(core).serial, b.serial);
  EXPECT_EQ(stagePhase, 0);  // the body's death does not clear the stage
}

TEST_F(LastBossTest, EveryPartDiesWithTheBody) {
  const int body = BodyInLastPhase();
  Run(900);  // the tentacles grow from the sockets, the tongue from the mouth
  ASSERT_FALSE(Live(kSocketTentacleLink).empty());
  ASSERT_FALSE(Live(kLastBossTongue).empty());
  const int serial = Enemy(body).serial;
  Shoot(LivePart(body, 3), 100000);
  Run(400);
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& e = enemyPool.slot[i];
    if (e.state != 0 && e.serial == serial)
      ADD_FAILURE() << "type " << e.type << " in slot " << i << " state " << e.state;
  }
}

// A wing shot down takes its gun chain with it, each part after its own wait.
TEST_F(LastBossTest, AWingsGunChainDiesAfterItPartByPart) {
  const int body = PlaceBody();
  RunUntil([&] { return Enemy(body).mode == 4; }, 3000);
  Run(200);  // the jaws have let out their whips
  const int wing = LivePart(body, 4);  // the left one
  ASSERT_GE(wing, 0);
  struct Case {
    int type;
    int optionIndex;  // for the whip: which link (0: any)
    int frame;        // the frame it enters state 3, the wing retired just before frame 1
  } cases[] = {
      {kWingGun, 0, 1},      {kWingAimedGun, 0, 17}, {kWingShoulder, 0, 31},
      {kWingJaw, 0, 31},     {kWingArm, 0, 61},      {kWingClawFinger, 0, 91},
      {kWingWhip, 1, 47},    {kWingWhip, 8, 159},
  };
  std::vector<int> slots;
  for (const Case& c : cases) {
    int found = -1;
    for (int s : Live(c.type)) {
      const GameObject& e = Enemy(s);
      if (e.flip == 0 && (c.optionIndex == 0 || e.optionIndex == c.optionIndex)) found = s;
    }
    ASSERT_GE(found, 0) << c.type;
    ASSERT_EQ(Enemy(found).state, 2) << c.type;
    slots.push_back(found);
  }
  RetireEnemy(wing);
  std::vector<int> died(slots.size(), -1);
  for (int frame = 1; frame <= 200; ++frame) {
    UpdateEnemies();
    for (size_t i = 0; i < slots.size(); ++i) {
      if (died[i] < 0 && Enemy(slots[i]).state != 2) died[i] = frame;
    }
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(died[i], cases[i].frame) << "type " << cases[i].type;
  }
  EXPECT_EQ(Enemy(LivePart(body, 5)).state, 2);  // the other wing fights on
}

TEST_F(LastBossTest, ATongueLinkShotOffMakesTheLinkBehindItTheTip) {
  const int body = BodyInLastPhase();
  RunUntil([&] { return !Live(kLastBossTongue).empty(); }, 400);
  Run(2);
  std::vector<int> links = Live(kLastBossTongue);
  ASSERT_EQ(links.size(), 12u);
  int fifth = -1, fourth = -1;
  for (int s : links) {
    if (Enemy(s).optionIndex == 5) fifth = s;
    if (Enemy(s).optionIndex == 4) fourth = s;
  }
  ASSERT_GE(fifth, 0);
  EXPECT_EQ(Enemy(fourth).ff3, 0);
  RetireEnemy(fifth);
  Run(2);
  EXPECT_EQ(Enemy(fourth).ff3, 1);
  EXPECT_EQ(Enemy(fourth).sequence, 113);
  Run(200);
  EXPECT_EQ(Live(kLastBossTongue).size(), 4u);  // the links beyond it followed it, one by one
  (void)body;
}

TEST_F(LastBossTest, FramesStayInsideTheirSequences) {
  const int body = BodyInLastPhase();
  for (int i = 0; i < 1500; ++i) {
    UpdateEnemies();
    for (int s = 0; s < enemyPool.capacity; ++s) {
      const GameObject& e = enemyPool.slot[s];
      if (e.state == 0 || e.type < kSpewBlob || e.type > kCoreEye) continue;
      const int frames = e.sequence == 111 ? 12 : (e.sequence == 112 || e.sequence == 113) ? 8 : 4;
      ASSERT_GE(e.frame, 0) << e.type;
      ASSERT_LT(e.frame, frames) << "type " << e.type << " sequence " << e.sequence;
    }
  }
  (void)body;
}

// Everything the boss is lives in its slots: two runs from the same start are the same game
// (compared every eighth frame, through to the cleared stage).
TEST_F(LastBossTest, TwoFightsFromTheSameStartAreTheSameGame) {
  std::vector<uint64_t> first;
  for (int run = 0; run < 2; ++run) {
    if (run == 1) {  // the same fresh stage again
      TearDown();
      SetUp();
    }
    const int body = PlaceBody();
    for (int frame = 0; frame < 4000; ++frame) {
      if (frame == 1000) EndOfHover(body, 6);
      if (frame == 1600 && LivePart(body, 3) >= 0) Shoot(LivePart(body, 3), 100000);
      const int core = First(kLastBossCore);
      if (frame == 2900 && core >= 0) Shoot(core, 100000);
      RunGameStep();
      if (frame % 8 != 0) continue;
      const uint64_t h = HashGameState();
      if (run == 0) {
        first.push_back(h);
      } else if (h != first[frame / 8]) {
        FAIL() << "the runs part at frame " << frame;
      }
    }
  }
  EXPECT_EQ(stagePhase, 255);
}

// However the parts swing, stretch and curl, they stay on their boss: none drifts away from
// the body (or the core) it belongs to in any phase of the fight.
TEST_F(LastBossTest, EveryPartStaysWithinReachOfItsBossThroughTheWholeFight) {
  const int body = PlaceBody();
  int farthest = 0;
  for (int frame = 0; frame < 4000; ++frame) {
    if (frame == 1000) EndOfHover(body, 6);
    if (frame == 1700 && LivePart(body, 3) >= 0) Shoot(LivePart(body, 3), 100000);
    RunGameStep();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = enemyPool.slot[i];
      // The creatures and their puffs fly free by design.
      if (e.state != 2 || e.type < kLastBossMouth || e.type > kCoreEye ||
          e.type == kLastBossCore || e.type == kCoreCreature || e.type == kCoreTrailPuff) {
        continue;
      }
      ASSERT_TRUE(IsEnemySlot(e.auxF)) << e.type;
      const GameObject& boss = Enemy(e.auxF);
      const int64_t dx = (int64_t(e.x) - boss.x) / kPx, dy = (int64_t(e.y) - boss.y) / kPx;
      const int d = int(std::sqrt(double(dx * dx + dy * dy)));
      farthest = std::max(farthest, d);
      ASSERT_LT(d, 640) << "type " << e.type << " frame " << frame << " mode " << e.mode;
    }
  }
  EXPECT_GT(farthest, 300);  // they do reach out
  EXPECT_GE(First(kLastBossCore), 0);
}

// ---- 903, spewed blob ---------------------------------------------------------------------

TEST_F(LastBossTest, ABlobTakesItsLooksFromSixDrawsAndFallsEverFaster) {
  randomCursor = 100;
  const int slot = SpawnEnemy(64, 256, 10 * kPx, 100 * kPx, playZ, kSpewBlob, 32);
  ASSERT_GE(slot, 0);
  UpdateEnemies();
  randomCursor = 100;
  const int r[6] = {NextRandom(), NextRandom(), NextRandom(),
                    NextRandom(), NextRandom(), NextRandom()};
  const GameObject& b = Enemy(slot);
  EXPECT_EQ(b.frame, r[0] % 12);
  EXPECT_EQ(b.auxE, r[3] % 16 - 8);
  EXPECT_EQ(b.z, playZ + r[5] % 32);
  EXPECT_EQ(b.hitClass, r[0] % 12 >= 8 ? 1 : 8);
  EXPECT_EQ(b.drops[2], 0);
  int lastYv = b.yv;
  for (int i = 0; i < 200 && b.state == 2; ++i) {
    UpdateEnemies();
    if (b.state != 2) break;
    EXPECT_GE(b.yv, lastYv);
    EXPECT_LE(b.yv, 8192);
    lastYv = b.yv;
  }
  EXPECT_EQ(b.state, 0);  // fallen out of the field
}

TEST_F(LastBossTest, BigBlobsAreHarmlessAndSmallOnesHurt) {
  int big = 0, small = 0;
  for (int cursor = 0; cursor < 64; ++cursor) {
    ClearAllPools();
    randomCursor = cursor;
    const int slot = SpawnEnemy(64, 256, 0, 100 * kPx, playZ, kSpewBlob, 32);
    UpdateEnemies();
    const GameObject& b = Enemy(slot);
    if (b.frame >= 8) {
      ++big;
      EXPECT_EQ(b.hitClass, 1);
      EXPECT_EQ(b.scale, 0x20000);
    } else {
      ++small;
      EXPECT_EQ(b.hitClass, 8);
      EXPECT_EQ(b.scale, 0x10000);
    }
  }
  EXPECT_GT(big, 0);
  EXPECT_GT(small, 0);
}

}  // namespace
