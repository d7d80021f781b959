// What every enemy behaviour is built on: the constants table and the routine that applies
// it, the building blocks of parts and groups, and the duties every area controller has.
#include <gtest/gtest.h>

#include "enemies/area_controller.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "persist/config.h"
#include "shell/sound.h"

namespace {

class ConventionsTest : public EnemyFixture {};

TEST_F(ConventionsTest, ConstantsWriteTheSetColumnsAndKeepTheRest) {
  // 164 sets every column but offZ; 160 leaves power, the box and the drops to others.
  struct Case {
    int type;
    int hp, power, hitW, hitH, hitClass, sequence, deathKind, drop2, pushBack;
  };
  const Case cases[] = {
      {164, 400, 1000, 48, 48, 8, 75, 7, 2, 32},
      {160, 2000, -5, -5, -5, 1, 0, 6, -5, -5},
      {1028, 256, 500, 24, 24, 8, 103, 7, 0, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    GameObject& e = Enemy(40);
    ClearSlot(enemyPool, 40);
    e.type = c.type;
    e.power = e.hitW = e.hitH = e.drops[2] = e.pushBack = e.offZ = -5;
    ASSERT_EQ(ApplyEnemyConstants(40), 0);
    EXPECT_EQ(e.hp, c.hp);
    EXPECT_EQ(e.hpMax, c.hp);
    EXPECT_EQ(e.power, c.power);
    EXPECT_EQ(e.hitW, c.hitW);
    EXPECT_EQ(e.hitH, c.hitH);
    EXPECT_EQ(e.hitClass, c.hitClass);
    EXPECT_EQ(e.sequence, c.sequence);
    EXPECT_EQ(e.deathKind, c.deathKind);
    EXPECT_EQ(e.drops[2], c.drop2);
    EXPECT_EQ(e.pushBack, c.pushBack);
    EXPECT_EQ(e.offZ, -5);  // no regular enemy sets a depth offset
  }
}

TEST_F(ConventionsTest, PartsCarryTheirDepthOffset) {
  GameObject& e = Enemy(40);
  e.type = 1057;  // sits well behind its spine
  ASSERT_EQ(ApplyEnemyConstants(40), 0);
  EXPECT_EQ(e.offZ, -26);
}

TEST_F(ConventionsTest, TypesWithoutARowAreLeftAlone) {
  for (int type : {-1, 0, 100, 2000, 9900, 10000}) {
    GameObject& e = Enemy(40);
    ClearSlot(enemyPool, 40);
    e.type = type;
    e.hp = 7;
    EXPECT_EQ(FindEnemyConstants(type), nullptr) << type;
    EXPECT_EQ(ApplyEnemyConstants(40), -1) << type;
    EXPECT_EQ(e.hp, 7);
  }
  EXPECT_EQ(ApplyEnemyConstants(-1), -1);
  EXPECT_EQ(ApplyEnemyConstants(kPoolSlots), -1);
}

// A body in slot 20 with a part in slot 21 as its children[0].
class PartsTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    GameObject& body = PlaceActive(20, 100, 0, Px(100));
    body.serial = 77;
    GameObject& part = PlaceActive(21, 100, 0, Px(100));
    part.serial = 77;
    part.parent = 20;
    part.offZ = -3;
    body.children[0] = 21;
  }
};

TEST_F(PartsTest, APartIsLiveOnlyWhileItStillBelongsToItsParent) {
  EXPECT_EQ(LivePart(20, 0), 21);
  EXPECT_EQ(PartMode(20, 0), 0);
  struct Case {
    const char* what;
    void (*spoil)(GameObject& part);
  };
  const Case cases[] = {
      {"freed", [](GameObject& p) { p.state = 0; }},
      {"slot taken by another group", [](GameObject& p) { p.serial = 78; }},
      {"slot taken by another parent", [](GameObject& p) { p.parent = 30; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject saved = Enemy(21);
    c.spoil(Enemy(21));
    EXPECT_EQ(LivePart(20, 0), -1);
    EXPECT_EQ(PartMode(20, 0), -1);
    EXPECT_EQ(PartState(20, 0), -1);
    Enemy(21) = saved;
  }
  // A part that was never spawned reads as slot 0, which is never a part of anything.
  EXPECT_EQ(LivePart(20, 1), -1);
  EXPECT_EQ(LivePart(20, 32), -1);
}

TEST_F(PartsTest, APartFollowsItsParentsDepthAndDiesWithIt) {
  Enemy(20).z = playZ + Px(50);
  KeepDepthToParent(21);
  EXPECT_EQ(Enemy(21).z, playZ + Px(50) - 3);
  EXPECT_EQ(DieWithParent(21), 0);
  EXPECT_EQ(Enemy(21).state, 2);
  Enemy(20).state = 3;
  EXPECT_EQ(DieWithParent(21), 1);
  EXPECT_EQ(Enemy(21).state, 3);
}

TEST_F(PartsTest, LeavingAboveTheTopFreesTheWholeGroupOnlyPastTheMargin) {
  Enemy(20).y = Px(boundTop - 256);
  EXPECT_EQ(LeaveGroupAbove(20, 256), 0);
  Enemy(20).y -= 1;
  EXPECT_EQ(LeaveGroupAbove(20, 256), 1);
  EXPECT_EQ(Enemy(20).state, 0);
  EXPECT_EQ(Enemy(21).state, 0);
}

TEST_F(ConventionsTest, TurningToAHeadingTakesTheShortWayAndStopsOnIt) {
  struct Case {
    int from, target, step, expect;
  };
  const Case cases[] = {
      {0, 100, 8, 8},      {1020, 10, 8, 4},  // across 0
      {768, 765, 8, 765},  // closer than a step: lands on it
      {256, 1280, 8, 256}, // a target outside 0..1023 is the same heading
  };
  for (const Case& c : cases) {
    GameObject& e = Enemy(40);
    e.angle = c.from;
    TurnToAngle(e, c.target, c.step);
    EXPECT_EQ(e.angle, c.expect) << c.from << " -> " << c.target;
  }
}

TEST_F(ConventionsTest, EnteringAnAreaMarksItForTheContinueAndTheStageSelect) {
  stageId = 0;
  areaReached[0][3] = 0;
  EnterArea(3);
  EXPECT_EQ(checkpointArea, 3);
  EXPECT_EQ(areaReached[0][3], 1);
  // Outside the table nothing is written beside it; the checkpoint still moves.
  for (int s : {-1, 32}) {
    stageId = s;
    EnterArea(2);
    EXPECT_EQ(checkpointArea, 2);
  }
  stageId = 0;
  EnterArea(16);
  EXPECT_EQ(checkpointArea, 16);
}

TEST_F(ConventionsTest, AReleasedStageEffectPlaysNothing) {
  effectHandles[kSoundLift] = 0;
  ReleaseStageEffect(kSoundLift);  // never loaded: nothing to delete
  EXPECT_EQ(effectHandles[kSoundLift], -1);
  PlaySoundOnce(effectHandles[kSoundLift]);  // must not reach any other sound
}

}  // namespace
