// The core of the last boss of stage 0 (1054) and its parts: born free of the body, settling
// and transforming untouchable, its two attacks, and its death, which alone clears the stage.
#include <gtest/gtest.h>

#include "enemies/area_controller.h"
#include "enemies/framework.h"
#include "enemies/last_boss_fixture.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/pools.h"
#include "objects/shots.h"

namespace {

class CoreTest : public LastBossFixture {
 protected:
  // The core as the dying body leaves it, at the body's place; set up by the next update.
  int SpawnCore() {
    // The core is spawned as part 0 of a live body with serial 33 and the body is then freed, so
    // the core's set-up on the next update runs with no living body behind it; the first test
    // relies on this to check that the core comes out detached, with parent -1 and a serial other
    // than 33.
    GameObject& body = PlaceActive(kBodySlot, 100, 12 * kPx, 128 * kPx, 1);
    body.serial = 33;
    const int core = SpawnPart(kLastBossCore, kBodySlot, 0);
    body.state = 0;
    UpdateEnemies();
    return core;
  }

  int CoreFighting() {
    const int core = SpawnCore();
    // Returns the core even if mode 2 never comes within 2000 frames, so callers' later checks
    // fail rather than hang.
    RunUntil([&] { return Enemy(core).mode == 2; }, 2000);
    return core;
  }

  int CountBullets(int type) {
    int n = 0;
    for (int i = 0; i < bulletPool.capacity; ++i)
      n += bulletPool.slot[i].state != 0 && bulletPool.slot[i].type == type;
    return n;
  }
};

TEST_F(CoreTest, IsBornWhereTheBodyDiedAsABossOfItsOwnWithAllItsParts) {
  const int core = SpawnCore();
  ASSERT_GE(core, 0);
  const GameObject& c = Enemy(core);
  EXPECT_EQ(c.state, 2);
  EXPECT_EQ(c.parent, -1);
  EXPECT_EQ(Enemy(kBodySlot).children[0], 0);  // not a part of the body
  EXPECT_NE(c.serial, 33);
  EXPECT_EQ(c.auxA, 2048);
  EXPECT_EQ(c.auxB, 1024);
  EXPECT_EQ(c.hp, 10000);
  EXPECT_EQ(c.hitClass, 1);
  struct Count {
    int type, n;
  } counts[] = {{kCoreCrest, 1}, {kCoreSpine, 9}, {kCoreSpinePod, 1}, {kCorePendant, 1},
                {kCoreArm, 2},   {kCoreBombGun, 2}, {kCoreFeeler, 2}, {kCoreEye, 2}};
  for (const Count& k : counts) {
    EXPECT_EQ(int(Live(k.type).size()), k.n) << k.type;
    for (int s : Live(k.type)) EXPECT_EQ(Enemy(s).serial, c.serial) << k.type;
  }
}

TEST_F(CoreTest, SettlesAndTransformsUntouchableThenOpensToShots) {
  const int core = SpawnCore();
  GameObject& c = Enemy(core);
  int frames = 0;
  // Each frame takes 5000 hit points off before the update; hp must be back at hpMax after it, in
  // every mode before 2, for up to 3000 frames.
  while (c.mode != 2 && frames < 3000) {
    c.hp -= 5000;  // what a frame of shots could do
    UpdateEnemies();
    ++frames;
    ASSERT_EQ(c.hp, c.hpMax) << "mode " << c.mode;
    if (c.mode != 2) {
      ASSERT_EQ(c.hitClass, 1);
    }
    // On the first frame of mode 1 the core must have settled within 8 px of x = 0, and only after
    // more than 240 frames.
    if (c.mode == 1 && c.wt == 1) {
      EXPECT_LE(std::abs(c.x), 8 * kPx);
      EXPECT_GT(frames, 240);
    }
  }
  ASSERT_EQ(c.mode, 2);
  EXPECT_EQ(c.hitClass, 8);
  const int arm = First(kCoreArm);
  Run(1);
  EXPECT_EQ(Enemy(arm).hitClass, 8);  // its arms open with it
  // Once the core is open, a single 100-point shot must cost exactly 100 hp.
  Shoot(core, 100);
  EXPECT_EQ(c.hp, c.hpMax - 100);
}

TEST_F(CoreTest, DropsBeamsInItsColumnsAndAfter2160FramesGrowsItsTentaclesOnce) {
  const int core = CoreFighting();
  GameObject& c = Enemy(core);
  RunUntil([&] { return CountBullets(kBulletDrop) > 0; }, 1200);
  int seen = 0;
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state == 0 || b.type != kBulletDrop) continue;
    ++seen;
    EXPECT_EQ(b.parent, core);
    EXPECT_EQ(b.x, c.x - c.xv + b.counterB * kPx);  // where the core was before it moved
    // The three columns sit 24 px left, 24 px right and 72 px right of the core, so exactly one
    // drop beam per column gives the 3 counted next.
    EXPECT_TRUE(b.counterB == -24 || b.counterB == 24 || b.counterB == 72) << b.counterB;
  }
  EXPECT_EQ(seen, 3);
  ASSERT_GT(RunUntil([&] { return c.mode == 3; }, 2200), 0);
  // The bullet pool is emptied so the tentacles cannot be refused for want of a free slot.
  for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;  // room
  // RunUntil stops on the frame mode 3 is first seen; from there the 359th update adds no tentacle
  // and the 360th adds both.
  Run(359);
  EXPECT_EQ(CountBullets(kBulletTentacle), 0);
  Run(1);
  EXPECT_EQ(CountBullets(kBulletTentacle), 2);
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state != 0 && b.type == kBulletTentacle) {
      EXPECT_EQ(b.parent, core);
    }
  }
  // A further 2048 frames bring no third tentacle, and the core is still alive after them.
  Run(2048);
  EXPECT_EQ(CountBullets(kBulletTentacle), 2);  // the special attack comes once
  EXPECT_EQ(c.state, 2);
}

TEST_F(CoreTest, ItsDeathAloneClearsTheStageAndReleasesTheSheet) {
  LoadAreaSheet(kLastBossSheet);
  const int core = CoreFighting();
  const int serial = Enemy(core).serial;
  Shoot(core, 100000);
  ASSERT_EQ(Enemy(core).state, 3);
  int frames = 0;
  // The loop also ends if the slot is reused for another type; it must take exactly 1043 updates,
  // with stagePhase held at 0 until the end and 255 after it.
  while (Enemy(core).state == 3 && Enemy(core).type == kLastBossCore && frames < 3000) {
    EXPECT_EQ(stagePhase, 0);
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(frames, 1043);
  EXPECT_EQ(stagePhase, 255);
  EXPECT_EQ(graphSlots[kLastBossSheet.slot].loaded, 0);
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (enemyPool.slot[i].state != 0) {
      // No slot still in use may carry the dead core's serial, so every part has gone with it.
      EXPECT_NE(enemyPool.slot[i].serial, serial) << i;
    }
}

TEST_F(CoreTest, CrestAndEyesStayOnTheDyingCoreUntilItBlowsUpWhileArmsAndSpineGoAtOnce) {
  const int core = CoreFighting();
  const int crest = First(kCoreCrest);
  const int eye = First(kCoreEye);
  const int arm = First(kCoreArm);
  Shoot(core, 100000);
  Run(2);
  // Two frames after the killing shot the arms and both feelers are already dying (state 3).
  EXPECT_EQ(Enemy(arm).state, 3);
  EXPECT_EQ(Live(kCoreFeeler).size(), 2u);
  for (int s : Live(kCoreFeeler)) {
    EXPECT_EQ(Enemy(s).state, 3);
  }
  const int untilBlowUp = RunUntil([&] { return Enemy(core).mode == 3; }, 1000);
  ASSERT_GT(untilBlowUp, 0);
  EXPECT_EQ(Enemy(crest).state, 2);
  EXPECT_EQ(Enemy(eye).state, 2);
  EXPECT_EQ(Enemy(crest).bright, Enemy(core).bright);
  // The crest outlives the start of the blow-up by exactly 60 frames: still alive after 59, dying
  // after the 60th, together with the eye.
  Run(59);
  EXPECT_EQ(Enemy(crest).state, 2);
  Run(1);
  EXPECT_EQ(Enemy(crest).state, 3);
  EXPECT_EQ(Enemy(eye).state, 3);
}

TEST_F(CoreTest, ItsCreaturesRiseFromTheDepthGrowingAndThenHuntTheShip) {
  const int core = SpawnCore();
  const int first = RunUntil([&] { return !Live(kCoreCreature).empty(); }, 1200);
  ASSERT_GT(first, 0);
  const int creature = First(kCoreCreature);
  GameObject& k = Enemy(creature);
  Run(2);
  // Two frames after it appears the creature is still in mode 0, drawn below full scale (65536),
  // already open to shots and leaving trail puffs.
  EXPECT_EQ(k.mode, 0);
  EXPECT_LT(k.scale, 65536);
  EXPECT_EQ(k.hitClass, 8);
  EXPECT_FALSE(Live(kCoreTrailPuff).empty());
  const int risen = RunUntil([&] { return k.mode == 1 || k.state != 2; }, 2000);
  ASSERT_GT(risen, 0);
  EXPECT_EQ(k.state, 2);
  EXPECT_EQ(k.scale, 65536);
  // When it turns to the hunt it must be alive, at full scale, and at z no greater than playZ.
  EXPECT_LE(k.z, playZ);
  (void)core;
}

}  // namespace
