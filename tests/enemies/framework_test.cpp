// The enemy framework: dispatch by type and state, the epilogue (image, contact with the
// ship, the bubbles' push), the spawners and their slot rules, groups, the two death
// sequences and the scroll walker.
#include "enemies/blocks.h"
#include "enemies/framework.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies/behaviour_table.h"
#include "enemies/enemy_fixture.h"
#include "objects/trig_lookup.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_setup.h"

namespace {

// Positions are fixed point at 1024 units per pixel, so 100 * kPx is 100 px and the walker's 448
// per frame is less than half a pixel.
constexpr int kPx = 1024;
// The scroll walker's type id. Unlike the ids tested below, it has a behaviour.
constexpr int kWalker = 2019;
constexpr int kInert = 100;   // types the game keeps without behaviour: inert for good
// Id 2020 has no behaviour either, but the contact and push tests show it counted as a
// stage-script object: it never costs the ship a life and is never pushed by a bubble.
constexpr int kInertScript = 2020;

// Builds on EnemyFixture's pools and placement helpers. Most tests place objects by hand, run one
// UpdateEnemies or a death routine directly, and then read the slots back.
class FrameworkTest : public EnemyFixture {
 protected:
  // A fresh stage: empty pools, the ship and its options, no miss yet.
  void ResetStage() {
    ClearAllPools();
    shipsLeft = 3;
    PlaceShipAndOptions();
    // Zeroing the timers lets the ship be hit, and zeroing missTotal lets each contact case count
    // only its own misses.
    invincibleTimer = gameOverTimer = missTotal = 0;
    // A reset stage hands out serials from here, so the next group taken is 11, the same as the
    // stage set-up's start used in the follow-on test.
    enemyPool.nextSerial = 10;
  }

  // An inert body already dying (state 3) at (100, 100) px with a 32 px box, hit class 1 and the
  // common death sound 7. The serial makes it a group when it is non-zero.
  GameObject& Dying(int slot, int serial = 0) {
    GameObject& e = PlaceActive(slot, kInert, 100 * kPx, 100 * kPx, 1);
    e.state = 3;
    e.serial = serial;
    e.hitW = e.hitH = 32;
    e.deathKind = 7;
    return e;
  }

  // Scans the whole particle pool, so particles that are busy but of another type are not counted.
  int CountParticles(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    return n;
  }
};

TEST_F(FrameworkTest, EveryTypeIsNamedOnceAndIdsOutsideTheTableHaveNoBehaviour) {
  // Zero here means the table names every type exactly once.
  EXPECT_EQ(CheckEnemyBehaviourTable(), 0);
  EXPECT_NE(EnemyBehaviourOf(kWalker), nullptr);
  EXPECT_NE(EnemyBehaviourOf(kStageAnchorType), nullptr);
  // kEnemyTypeLimit itself is rejected, so the limit is exclusive. Negative, zero and very large
  // ids also fall through to no behaviour.
  for (int type : {-1, 0, kInert, 1000, 2020, kEnemyTypeLimit, 1 << 30})
    EXPECT_EQ(EnemyBehaviourOf(type), nullptr) << type;
}

TEST_F(FrameworkTest, TheAnchorKeepsJustInFrontOfTheShipInAnyState) {
  GameObject& a = Enemy(0);
  a.state = 1;
  a.type = kStageAnchorType;
  a.drawKind = 5;
  Ship().z = playZ + 50 * kPx;
  UpdateEnemies();
  // The anchor keeps 4 px nearer than the ship: with the ship at playZ + 50 px it sits at playZ +
  // 46 px.
  EXPECT_EQ(a.z, playZ + 46 * kPx);
  EXPECT_EQ(a.state, 1);  // it never becomes an enemy
}

TEST_F(FrameworkTest, TypesWithoutBehaviourAreInertInEveryStateAndFlashCountsDownOnlyInUse) {
  // Six types in three states each fill slots 30 to 47. The inner loop cycles the states, so a
  // slot's state is 1 + (slot − 30) % 3.
  const int types[] = {0, kInert, 2020, 5000, -3, 123456};
  int slot = 30;
  for (int type : types) {
    for (int state : {1, 2, 3}) {
      GameObject& e = PlaceActive(slot, type, -200 * kPx, 20 * kPx, 1);
      e.state = state;
      e.wt = 7;
      e.mode = 2;
      e.counterC = 5;
      e.flash = 3;
      ++slot;
    }
  }
  // Slot 48 is free. Its flash must stay at 3, which shows the countdown runs only for slots in
  // use.
  Enemy(slot).flash = 3;  // free
  UpdateEnemies();
  for (int i = 30; i < slot; ++i) {
    const GameObject& e = Enemy(i);
    EXPECT_EQ(e.state, 1 + (i - 30) % 3) << "slot " << i;
    EXPECT_EQ(e.x, -200 * kPx);
    EXPECT_EQ(e.wt, 7);
    EXPECT_EQ(e.mode, 2);
    EXPECT_EQ(e.counterC, 5);
    // Flash drops by one in every state, dying included, even though nothing else about these
    // objects changes.
    EXPECT_EQ(e.flash, 2);
  }
  EXPECT_EQ(Enemy(slot).flash, 3);
}

TEST_F(FrameworkTest, TheEpilogueResolvesTheImageAndShowsNothingForAFrameOutsideItsSequence) {
  // enemySeqs is a shared table, so the entry is saved here and restored at the end to keep other
  // tests from seeing 4242.
  const int saved = enemySeqs[3][2];
  enemySeqs[3][2] = 4242;
  struct Case {
    int sequence, frame, handle;
  } cases[] = {{3, 2, 4242}, {3, -1, 0}, {3, kEnemySeqFrames, 0}, {kEnemySeqCount, 0, 0},
               {-1, 0, 0}};
  // The handle is set to 99 first, so each case proves the epilogue overwrote it. Frame −1, frame
  // kEnemySeqFrames, sequence kEnemySeqCount and sequence −1 all yield 0, which shows both upper
  // bounds are exclusive.
  for (const Case& c : cases) {
    GameObject& e = PlaceActive(40, kInert, 0, 0, 1);
    e.sequence = c.sequence;
    e.frame = c.frame;
    e.handle = 99;
    UpdateEnemies();
    EXPECT_EQ(e.handle, c.handle) << c.sequence << "/" << c.frame;
  }
  enemySeqs[3][2] = saved;
}

TEST_F(FrameworkTest, SpawnPartTakesTheFirstFreeSlotAfterItsParentWrappingOnceToSlotEight) {
  struct Case {
    const char* what;
    int parent;
    int takenFrom, takenTo;  // inclusive, -1 for none
    int freeAgain;           // a slot left free inside the taken range, -1 for none
    int expected;
  } cases[] = {
      {"right after the parent", 5, -1, -1, -1, 6},
      {"past a run of taken slots", 20, 21, 25, -1, 26},
      {"the last slot is never given", 509, 510, 510, -1, 8},
      {"a parent in the last slot", 511, -1, -1, -1, 8},
      {"wraps to the lowest free slot from 8", 100, 8, 510, 9, 9},
      {"slots below 8 are never reached", 3, 4, 510, -1, -1},
      {"a parent of -1 starts at 0", -1, -1, -1, -1, 0},
  };
  // In these cases, 511 is the last slot and is never given. The search starts after the parent
  // and wraps once to 8. With parent 3 and slots 4 to 510 taken, the wrap finds 8 to 510 full and
  // stops, so the free slots 0 to 2 are never reached and −1 comes back.
  for (const Case& c : cases) {
    ClearAllPools();
    if (c.takenFrom >= 0)
      for (int i = c.takenFrom; i <= c.takenTo; ++i) Enemy(i).state = 2;
    if (c.freeAgain >= 0) Enemy(c.freeAgain).state = 0;
    if (c.parent >= 0) {
      Enemy(c.parent).state = 2;
      Enemy(c.parent).serial = 77;
    }
    // Part 3 must come back in auxG and in the parent's children[3], and the parent's serial 77
    // must be copied, which puts the part in the parent's group.
    const int part = 3;
    const int got = SpawnPart(kInert, c.parent, part);
    EXPECT_EQ(got, c.expected) << c.what;
    // −1 means no slot was found, so there is nothing to check.
    if (got < 0) continue;
    const GameObject& p = Enemy(got);
    EXPECT_EQ(p.state, 1) << c.what;
    EXPECT_EQ(p.type, kInert);
    EXPECT_EQ(p.auxG, part);
    if (c.parent >= 0) {
      EXPECT_EQ(p.parent, c.parent) << c.what;
      EXPECT_EQ(p.serial, 77) << c.what;
      EXPECT_EQ(Enemy(c.parent).children[part], got) << c.what;
    }
  }
}

TEST_F(FrameworkTest, FollowOnObjectsAreNotLinkedAndCompleteTypesAreBornActive) {
  GameObject& controller = PlaceActive(3, kInertScript, 0, 0, 1);
  TakeSerial(3);
  EXPECT_EQ(controller.serial, 11);  // stage set-up starts the serials at 10
  // The walker is born already active (state 2) with its scroll speed, start height and depth set.
  // It gets serial 0 and no children entry, so the controller's group never includes it.
  const int w = SpawnPart(kWalker, 3, 4);
  ASSERT_EQ(w, 4);
  const GameObject& walker = Enemy(w);
  EXPECT_EQ(walker.state, 2);
  EXPECT_EQ(walker.yv, 448);
  EXPECT_EQ(walker.y, -752 * kPx);
  EXPECT_EQ(walker.z, playZ + kPx);
  EXPECT_EQ(walker.serial, 0);
  EXPECT_EQ(controller.children[4], 0);

  // A part number beyond the 32 children links upward only.
  const int p = SpawnPart(kInert, 3, 40);
  ASSERT_GE(p, 0);
  EXPECT_EQ(Enemy(p).parent, 3);
  EXPECT_EQ(Enemy(p).auxG, 40);
  // children has 32 entries, so part 40 is kept only in auxG and parent.
  for (int k = 0; k < 32; ++k) EXPECT_NE(controller.children[k], p);
}

TEST_F(FrameworkTest, SpawnEnemyLeavesTheFirstSixteenSlotsAndGivesTheCommonDefaults) {
  // The velocity is the angle's table entries scaled by 16: for angle 256, xv = 16 *
  // cosTable[256]. hp fills both hp and hpMax.
  const int slot = SpawnEnemy(16, 256, 10 * kPx, 20 * kPx, playZ + 5, 900, 50);
  ASSERT_EQ(slot, 16);
  const GameObject& e = Enemy(slot);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.type, 900);
  EXPECT_EQ(e.angle, 256);
  EXPECT_EQ(e.drawAngle, 256);
  EXPECT_EQ(e.xv, 16 * cosTable[256]);
  EXPECT_EQ(e.yv, 16 * sinTable[256]);
  EXPECT_EQ(e.hp, 50);
  EXPECT_EQ(e.hpMax, 50);
  EXPECT_EQ(e.hitW, 16);
  EXPECT_EQ(e.hitClass, 8);
  EXPECT_EQ(e.deathKind, 7);
  EXPECT_EQ(e.sequence, 32);
  EXPECT_EQ(e.power, 100);
  EXPECT_EQ(e.drawKind, 1);
  EXPECT_EQ(e.pushBack, 32);

  // With slots 16 and up all taken, the spawn fails instead of falling back to the free low slots,
  // which stay untouched.
  for (int i = 16; i < enemyPool.capacity; ++i) Enemy(i).state = 2;
  EXPECT_EQ(SpawnEnemy(16, 0, 0, 0, playZ, 900, 50), -1);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Enemy(i).state, 0);
}

TEST_F(FrameworkTest, RetireEndsWithoutRewardAndFreeGroupFreesOnlyTheGroup) {
  GameObject& e = PlaceActive(20, kInert, 0, 0);
  e.paramA = 5;
  e.drops[0] = e.drops[1] = e.drops[2] = 3;
  e.counterC = 9;
  e.mode = 4;
  e.wt = 8;
  // Retiring moves the enemy straight to dying and clears power, paramA, drops and the counters,
  // so no reward is given.
  RetireEnemy(20);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.power, 0);
  EXPECT_EQ(e.paramA, 0);
  EXPECT_EQ(e.drops[0] + e.drops[1] + e.drops[2], 0);
  EXPECT_EQ(e.counterC + e.mode + e.wt, 0);

  // Slots 30, 31 and 40 share serial 50, and slot 31 is still in set-up (state 1). FreeGroup on
  // any member frees all three and clears their serials, while serial 51 is left alone.
  for (int slot : {30, 31, 40}) PlaceActive(slot, kInert, 0, 0).serial = 50;
  Enemy(31).state = 1;
  PlaceActive(32, kInert, 0, 0).serial = 51;
  FreeGroup(40);
  for (int slot : {30, 31, 40}) {
    EXPECT_EQ(Enemy(slot).state, 0) << slot;
    EXPECT_EQ(Enemy(slot).serial, 0) << slot;
  }
  EXPECT_EQ(Enemy(32).state, 2);

  // Serial 0 is no group: the anchor and the controllers that share it stay.
  GameObject& anchor = PlaceActive(0, kStageAnchorType, 0, 0, 1);
  GameObject& loner = PlaceActive(33, kInert, 0, 0);
  // The loner has serial 0, so only it is freed. The anchor and the earlier retired slot 20 stay
  // as they are.
  FreeGroup(33);
  EXPECT_EQ(loner.state, 0);
  EXPECT_EQ(anchor.state, 2);
  EXPECT_EQ(Enemy(20).state, 3);
}

// ---- contact ----------------------------------------------------------------------------

TEST_F(FrameworkTest, TouchingTheShipCostsALifeOnlyForSolidActiveEnemiesWhileItCanBeHit) {
  struct Case {
    const char* what;
    int dx;  // px from the ship's x
    int hitClass, type, state, invincible, gameOver;
    int misses;
  } cases[] = {
      {"solid body", 0, 8, kInert, 2, 0, 0, 1},
      {"edge of the box", 29, 8, kInert, 2, 0, 0, 1},
      {"just beside it", 30, 8, kInert, 2, 0, 0, 0},
      {"class 10", 0, 10, kInert, 2, 0, 0, 1},
      {"class 7 can be shot but passes through", 0, 7, kInert, 2, 0, 0, 0},
      {"stage-script object", 0, 8, kInertScript, 2, 0, 0, 0},
      {"not yet set up", 0, 8, kInert, 1, 0, 0, 0},
      {"dying", 0, 8, kInert, 3, 0, 0, 0},
      {"ship invulnerable", 0, 8, kInert, 2, 5, 0, 0},
      {"game over running", 0, 8, kInert, 2, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a reset stage, so misses, timers and the ship's lives do not leak from
    // one case to the next.
    ResetStage();
    invincibleTimer = c.invincible;
    gameOverTimer = c.gameOver;
    // dx is measured in whole pixels from the ship. With boxes of 16 and the ship's 14, a gap of
    // 29 px touches and 30 px does not, so contact needs a gap strictly under the sum.
    GameObject& e = PlaceActive(40, c.type, Ship().x + c.dx * kPx, Ship().y, c.hitClass);
    e.state = c.state;
    e.hitW = e.hitH = 16;  // with the ship's 14: contact closer than 30 px
    UpdateEnemies();
    EXPECT_EQ(missTotal, c.misses) << c.what;
  }

  // Two bodies on the ship in one frame cost one life: the first miss makes it invulnerable.
  ResetStage();
  PlaceActive(40, kInert, Ship().x, Ship().y);
  PlaceActive(41, kInert, Ship().x, Ship().y);
  // Both bodies overlap the ship in the same update, but only one miss is counted, and the ship's
  // hp ends at 2.
  UpdateEnemies();
  EXPECT_EQ(missTotal, 1);
  EXPECT_EQ(Ship().hp, 2);
}

TEST_F(FrameworkTest, BubblesPushSolidBodiesThatHaveAPushStrength) {
  struct Case {
    const char* what;
    int bubbleType, pushBack, hitClass, type;
    bool pushed;
  } cases[] = {
      {"shield", 2, 32, 8, kInert, true},
      {"barrier", 3, 8, 10, kInert, true},
      {"no push strength", 2, 0, 8, kInert, false},
      {"class 7", 2, 32, 7, kInert, false},
      {"stage-script object", 2, 32, 8, kInertScript, false},
  };
  for (const Case& c : cases) {
    ResetStage();
    // Friend-pool types 2 and 3 act as bubbles. The body starts 30 px to the right of the bubble's
    // centre, inside its hitW of 40.
    GameObject& b = friendPool.slot[20];
    ClearSlot(friendPool, 20);
    b.state = 2;
    b.type = c.bubbleType;
    b.x = 100 * kPx;
    b.y = 100 * kPx;
    b.z = playZ;
    b.hitW = 40;
    GameObject& e = PlaceActive(40, c.type, 130 * kPx, 100 * kPx, c.hitClass);
    e.pushBack = c.pushBack;
    UpdateEnemies();
    // The push moves the body by pushBack times the table entries for this angle. The check on e.x
    // shows the movement goes away from the bubble.
    const int a = AngleTo(130 * kPx, 100 * kPx, b.x, b.y);
    if (c.pushed) {
      EXPECT_EQ(e.x, 130 * kPx + cosTable[a] * c.pushBack) << c.what;
      EXPECT_EQ(e.y, 100 * kPx + sinTable[a] * c.pushBack) << c.what;
      EXPECT_GT(e.x, 130 * kPx) << c.what;  // away from the bubble's centre
    } else {
      EXPECT_EQ(e.x, 130 * kPx) << c.what;
      EXPECT_EQ(e.y, 100 * kPx) << c.what;
    }
    // A pushed body never touches the ship here, so no case may cost a life.
    EXPECT_EQ(missTotal, 0) << c.what;
  }
}

TEST_F(FrameworkTest, APushThrowsRimSparksOnOneDrawInEightUnlessTheFirstParticlesAreBusy) {
  // The cursor just before a draw that is a multiple of 8.
  int cursor = 0;
  while (randomTable[(cursor + 1) & 1023] % 8 != 0) ++cursor;
  // With slots 0 to 126 busy, two sparks of type 28 still appear. Filling slot 127 as well stops
  // them, so the spark roll depends on a free slot among the first 128.
  for (int busy : {0, 127, 128}) {
    ResetStage();
    for (int i = 0; i < busy; ++i) {
      particlePool.slot[i].state = 2;
      particlePool.slot[i].type = 99;
    }
    GameObject& b = friendPool.slot[20];
    ClearSlot(friendPool, 20);
    b.state = 2;
    b.type = 2;
    b.x = b.y = 100 * kPx;
    b.z = playZ;
    b.hitW = 40;
    GameObject& e = PlaceActive(40, kInert, 130 * kPx, 100 * kPx);
    e.pushBack = 32;
    // The cursor is set just before the update so that the push's draw is the multiple of 8 found
    // above. The pool reset does not restore the cursor.
    randomCursor = cursor;
    UpdateEnemies();
    EXPECT_EQ(CountParticles(28), busy < 128 ? 2 : 0) << busy << " busy";
  }
}

// ---- EnemyDeath ---------------------------------------------------------------------------

TEST_F(FrameworkTest, ASpinningDeathEndsAfterDurationPlusOneCalls) {
  struct Case {
    int duration, kind;
  } cases[] = {{2, 0}, {4, 1}, {80, 2}, {120, 0}};
  for (const Case& c : cases) {
    ResetStage();
    GameObject& e = Dying(50, 60);
    int calls = 0;
    // The cap of 1000 calls stops a death that never ends from hanging the test.
    while (e.state == 3 && calls < 1000) {
      EnemyDeath(50, c.duration, 0, c.kind, 1, 0);
      ++calls;
    }
    // For example, a duration of 2 takes 3 calls. The duration, not the kind, sets the count.
    EXPECT_EQ(calls, c.duration + 1) << "duration " << c.duration << " kind " << c.kind;
    if (c.kind == 0) {
      EXPECT_EQ(e.alpha, 0);
      EXPECT_EQ(e.serial, 0);
    }
  }
}

TEST_F(FrameworkTest, TheFirstDyingFrameBlastsDarkensAndStopsTheDepthDrift) {
  for (int kind : {0, 3}) {
    ResetStage();
    GameObject& e = Dying(50);
    e.bright = 10;
    e.zv = 5000;
    e.depthScale = 0.5;
    // On the first call, brightness drops by 64 (10 to −54), the depth drift stops, and counterC
    // starts counting calls.
    EnemyDeath(50, 60, 0, kind, 0, 1);
    EXPECT_EQ(e.bright, -54);
    EXPECT_EQ(e.zv, 0);
    EXPECT_EQ(e.counterC, 1);
    const int blastType = kind == 3 ? 0 : 13;
    ASSERT_EQ(CountParticles(blastType), 1) << kind;
    // The pool was empty, so the single blast lands in particle slot 0. It sits 1 px nearer than
    // the body at the same x and takes the body's depth scale.
    const GameObject& p = particlePool.slot[0];
    EXPECT_EQ(p.z, e.z - kPx);
    EXPECT_EQ(p.x, e.x);
    EXPECT_DOUBLE_EQ(p.depthScale, 0.5);
  }
}

TEST_F(FrameworkTest, DebrisFliesOnTheTwentiethFrameWithStaggeredDelays) {
  GameObject& e = Dying(50);
  // Nineteen calls give no debris. The twentieth call, with counterC at 20, releases it.
  for (int i = 0; i < 19; ++i) EnemyDeath(50, 200, 0, 0, 1, 1);
  EXPECT_EQ(CountParticles(6), 0);
  EnemyDeath(50, 200, 0, 0, 1, 1);
  EXPECT_EQ(e.counterC, 20);
  int delays = 0;
  for (int i = 0; i < particlePool.capacity; ++i) {
    const GameObject& p = particlePool.slot[i];
    if (p.state == 0 || p.type != 6) continue;
    delays |= 1 << p.wt;
  }
  // Only the set of delays is checked, so two pieces sharing a delay would still pass.
  EXPECT_EQ(delays, (1 << 0) | (1 << 2) | (1 << 4) | (1 << 6));
}

TEST_F(FrameworkTest, ABreakingBlastRetiresTheActiveGroupAtOnceAndFreesAllOfItAtTheEnd) {
  GameObject& body = Dying(50, 60);
  GameObject& arm = PlaceActive(51, kInert, 0, 0);
  arm.serial = 60;
  arm.power = 500;
  arm.drops[2] = 4;
  GameObject& pending = PlaceActive(52, kInert, 0, 0);
  pending.serial = 60;
  pending.state = 1;
  GameObject& stranger = PlaceActive(53, kInert, 0, 0);
  stranger.serial = 61;

  // The first call retires members of group 60 that are active (state 2) and strips their power
  // and drops. The member still in set-up and the stranger from group 61 are not touched.
  EnemyDeath(50, 30, 0, 1, 1, 0);
  EXPECT_EQ(arm.state, 3);
  EXPECT_EQ(arm.power, 0);
  EXPECT_EQ(arm.drops[2], 0);
  EXPECT_EQ(pending.state, 1);  // only members still active are retired
  EXPECT_EQ(stranger.state, 2);

  while (body.state == 3) EnemyDeath(50, 30, 0, 1, 1, 0);
  EXPECT_EQ(arm.state, 0);
  EXPECT_EQ(pending.state, 0);
  EXPECT_EQ(stranger.state, 2);
  EXPECT_EQ(CountParticles(13), 1 + 4);  // the first blast and the four of the break-up
}

TEST_F(FrameworkTest, AnUngroupedWreckBreakingUpLeavesTheStageScriptAlone) {
  GameObject& anchor = PlaceActive(0, kStageAnchorType, 0, 0, 1);
  GameObject& controller = PlaceActive(1, kInertScript, 0, 0, 1);
  // With serial 0 the wreck has no group, so the break-up must not free the anchor or the
  // controller, which also sit outside any group.
  GameObject& wreck = Dying(50, 0);
  while (wreck.state == 3) EnemyDeath(50, 10, 0, 1, 1, 0);
  EXPECT_EQ(anchor.state, 2);
  EXPECT_EQ(controller.state, 2);
}

TEST_F(FrameworkTest, AFallingWreckEndsWhenItsProjectionPassesTheMarginBelowTheField) {
  for (int kind : {0, 1, 2, 3}) {
    for (int margin : {0, 64}) {
      ResetStage();
      GameObject& e = Dying(50, 60);
      e.y = 240 * kPx;
      e.z = playZ;
      int calls = 0;
      // A ground wreck keeps its depth and scrolls down with its layer.
      while (e.state == 3 && calls < 2000) {
        EnemyDeath(50, 60, margin, kind, 0, 1);
        ++calls;
        if (e.state != 3) break;
        if (kind != 3) {
          // While the wreck is still dying, its projection must be on or above the margin line, so
          // it cannot outlive the bound.
          ASSERT_LE(ProjectY(e.y, e.z), margin + boundBottom) << kind << " at " << calls;
        }
        // Each call moves the wreck 8 px lower, standing in for the scroll of its layer.
        e.y += 8 * kPx;
      }
      if (kind == 3) {
        EXPECT_EQ(e.state, 3);  // the type ends it itself
      } else {
        EXPECT_EQ(e.state, 0) << kind;
        EXPECT_GT(ProjectY(e.y, e.z), margin + boundBottom);
      }
    }
  }
}

TEST_F(FrameworkTest, ADyingEnemyPlaysItsOwnBlastSound) {
  kit::ResetMixer();
  kit::SetProgramFolder(K2_PROGRAM_DIR);
  LoadSoundEffects();
  // effectHandles[8] is above 0 only once the generated sounds have been loaded from the program
  // folder.
  ASSERT_GT(effectHandles[8], 0) << "the generated sounds under " << K2_PROGRAM_DIR;
  GameObject& e = Dying(50);
  // deathKind picks the sound: kind 8 must be playing after the first call.
  e.deathKind = 8;
  EnemyDeath(50, 60, 0, 0, 1, 0);
  EXPECT_EQ(IsSoundHandlePlaying(effectHandles[8]), 1);
  // A death sound number outside the table plays nothing and harms nothing.
  GameObject& odd = Dying(51);
  odd.deathKind = 500;
  EnemyDeath(51, 60, 0, 0, 1, 0);
  // The mixer, the folder and the handles are reset so that later tests run without loaded sounds.
  kit::ResetMixer();
  kit::SetProgramFolder("");
  for (int& h : effectHandles) h = 0;
}

// ---- BossDeath ----------------------------------------------------------------------------

TEST_F(FrameworkTest, TheBossDeathRunsThroughItsFiveStagesInTheirFrameCounts) {
  GameObject& boss = Dying(50, 60);
  boss.hitW = 128;
  boss.mode = 0;
  boss.wt = 0;
  const int bullet = SpawnEnemyBullet(10, 256, 0, 100 * kPx, 0, 0, 0);
  ASSERT_GE(bullet, 0);
  int framesIn[6] = {};
  int calls = 0;
  int late = -1;
  // framesIn is indexed by the mode before each call. Mode 5 ends the loop, so its entry stays 0.
  while (boss.mode != 5 && calls < 5000) {
    const int mode = boss.mode;
    BossDeath(50, 180, 0);
    ++calls;
    ++framesIn[mode];
    if (calls == 1) {
      EXPECT_EQ(bulletPool.slot[bullet].state, 3);  // the screen is cleared once
      // This bullet is fired after the one-time clear, so it must survive.
      late = SpawnEnemyBullet(10, 256, 0, 100 * kPx, 0, 0, 0);
    }
  }
  // 421 + 180 + 80 + 241 + 121 = 1043. Mode 1 lasts exactly the 180 passed in.
  EXPECT_EQ(calls, 1043);
  EXPECT_EQ(framesIn[0], 421);
  EXPECT_EQ(framesIn[1], 180);
  EXPECT_EQ(framesIn[2], 80);
  EXPECT_EQ(framesIn[3], 241);
  EXPECT_EQ(framesIn[4], 121);
  ASSERT_GE(late, 0);
  EXPECT_EQ(bulletPool.slot[late].state, 1);  // bullets fired afterwards are not cleared
  EXPECT_EQ(boss.alpha, 0);
  EXPECT_EQ(boss.bright, -200);
}

TEST_F(FrameworkTest, ADriftingBossTremblesAroundACentreThatMovesTowardTheMiddle) {
  GameObject& boss = Dying(50, 60);
  boss.x = 200 * kPx;
  boss.y = 40 * kPx;
  // The last argument of 1 selects the drifting death. offX and offY track the centre, which moves
  // from (200, 40) px toward the middle while the body shakes within 16 px of it.
  for (int i = 0; i < 300; ++i) BossDeath(50, 180, 1);
  EXPECT_LT(boss.offX, 200 * kPx);
  EXPECT_GT(boss.offY, 40 * kPx);
  EXPECT_LT(std::abs(boss.x - boss.offX), 16 * kPx);
  EXPECT_LT(std::abs(boss.y - boss.offY), 16 * kPx);
}

// ---- scroll walker ------------------------------------------------------------------------

class WalkerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    ClearAllPools();
    // Map 0 gets three records: two share trigger 1000 (a tie), and the third has trigger 5000 and
    // type 2020. The checks below read the types 100, 320 and 2020 and the params 0, 1 and 2 back
    // from these records.
    TileMap& m = tileMaps[0];
    m.spawnCount = 3;
    m.spawns[0] = SpawnRecord{1000, 5 * kPx, 0, 0, 7, 100, 0};
    m.spawns[1] = SpawnRecord{1000, -5 * kPx, 0, 0, 8, 320, 1};
    m.spawns[2] = SpawnRecord{5000, 64 * kPx, 0, 0, 9, 2020, 2};
    // Slot 3 holds the controller, so the walker sent as its part 4 lands in slot 4.
    PlaceActive(3, kInertScript, 0, 0, 1);  // the controller that sends the walker
  }

  int SendWalker() {
    const int w = SpawnPart(kWalker, 3, 4);
    // The walker's x is added to every record's x, so placed objects sit 10 px to the right of
    // their columns.
    Enemy(w).x = 10 * kPx;
    return w;
  }
};

TEST_F(WalkerTest, RecordsFireOncePerFrameWhenTheDistancePassesTheirTriggers) {
  const int w = SendWalker();
  ASSERT_EQ(w, 4);
  // 448 per frame: past 1000 on frame 3; the tie fires a frame later; past 5000 on frame 12.
  int firedOn[3] = {};
  for (int frame = 1; frame <= 12; ++frame) {
    const int before = Enemy(w).paramB;
    UpdateEnemies();
    if (Enemy(w).paramB != before) firedOn[before] = frame;
  }
  EXPECT_EQ(firedOn[0], 3);
  EXPECT_EQ(firedOn[1], 4);
  EXPECT_EQ(firedOn[2], 12);
  // spin holds the distance walked, and y moves by the same amount each frame.
  EXPECT_EQ(Enemy(w).spin, 12 * 448);
  EXPECT_EQ(Enemy(w).y, -752 * kPx + 12 * 448);

  // Placed from slot 1 upward (slot 0 is the anchor's), in list order.
  const int slots[3] = {1, 2, 5};
  for (int k = 0; k < 3; ++k) {
    const GameObject& e = Enemy(slots[k]);
    const SpawnRecord& r = tileMaps[0].spawns[k];
    EXPECT_EQ(e.type, r.type) << k;
    EXPECT_EQ(e.x, r.x + 10 * kPx) << k;
    EXPECT_EQ(e.y, 0) << k;
    EXPECT_EQ(e.spawnParam, r.param) << k;
    EXPECT_EQ(e.hitClass, 0) << k;
    EXPECT_EQ(e.spawner, w) << k;
    EXPECT_EQ(e.state, 1) << k;  // its type's own set-up places it properly
  }
  // Slot 0 is left for the anchor even when it is free.
  EXPECT_EQ(Enemy(0).state, 0);

  // The list is used up: the walker lingers for nine frames and goes.
  EXPECT_EQ(Enemy(w).state, 3);
  int frames = 0;
  while (Enemy(w).state != 0 && frames < 100) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(frames, 9);
}

TEST_F(WalkerTest, ATriggerIsPassedOnlyWhenTheDistanceIsStrictlyGreater) {
  // The trigger is set to 1344, exactly the distance after three frames. Equality does not fire
  // it, and the fourth frame, at 1792, does.
  tileMaps[0].spawns[0].trigger = 3 * 448;
  const int w = SendWalker();
  for (int frame = 0; frame < 3; ++frame) UpdateEnemies();
  EXPECT_EQ(Enemy(w).paramB, 0);
  UpdateEnemies();
  EXPECT_EQ(Enemy(w).paramB, 1);
}

TEST_F(WalkerTest, ARecordThatFindsThePoolFullIsLostButTheWalkGoesOn) {
  const int w = SendWalker();
  for (int i = 1; i < enemyPool.capacity; ++i)
    if (Enemy(i).state == 0) PlaceActive(i, kInert, 0, 0, 1);
  for (int frame = 0; frame < 3; ++frame) UpdateEnemies();
  // Record 0 found the pool full. The walk still moved past it, and the record was not kept for
  // later.
  EXPECT_EQ(Enemy(w).paramB, 1);
  // Record 1's trigger passed long ago, so the next update places it in the only free slot.
  Enemy(200).state = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemy(w).paramB, 2);
  EXPECT_EQ(Enemy(200).type, 320);  // the second record took the freed slot
}

TEST_F(WalkerTest, AnEmptyOrMissingMapPlacesNothingAndEndsTheWalk) {
  for (int map : {1, 7, -2}) {  // slot 1 holds no records; 7 and -2 are no slots at all
    // The pools are cleared again, the controller included, so the walker ends up as the only
    // object left.
    ClearAllPools();
    const int w = SpawnPart(kWalker, 3, 4);
    // paramA selects the tile map the walker reads.
    Enemy(w).paramA = map;
    for (int frame = 0; frame < 5; ++frame) UpdateEnemies();
    EXPECT_EQ(AliveCount(enemyPool), 1) << map;  // the walker, lingering
    EXPECT_EQ(Enemy(w).state, 3) << map;
  }
}

TEST_F(WalkerTest, AMapPlacedWalkerIsSlowAndTakesAGroupOfItsOwn) {
  // The walker is placed straight into state 1, as a map would place it, instead of through
  // SpawnPart.
  GameObject& w = Enemy(20);
  w.state = 1;
  w.type = kWalker;
  w.x = 64 * kPx;
  UpdateEnemies();
  EXPECT_EQ(w.state, 2);
  // Its set-up gives the slow speed of 64 instead of 448, takes the next group serial (11), keeps
  // its x, and starts at the same height of −752 px.
  EXPECT_EQ(w.yv, 64);
  EXPECT_EQ(w.serial, 11);
  EXPECT_EQ(w.x, 64 * kPx);
  EXPECT_EQ(w.y, -752 * kPx);
  EXPECT_EQ(w.paramA, 0);
}

TEST_F(WalkerTest, ADeepLayerWalkScalesTheColumnsToItsDepth) {
  GameObject& c = PlaceActive(6, kInertScript, 8 * kPx, 0, 1);
  // yv is set to 2000 so that this single call passes record 0's trigger of 1000.
  c.yv = 2000;
  const int placed = WalkSpawnList(6, 0.5, nullptr);
  ASSERT_GE(placed, 0);
  // The column is scaled by the depth scale before the controller's x is added: 5 px × 0.5 + 8 px
  // = 2560 + 8192 units.
  EXPECT_EQ(Enemy(placed).x, int(5 * kPx * 0.5) + 8 * kPx);
  EXPECT_EQ(Enemy(placed).spawner, 6);
}

}  // namespace
