// The fliers of stage 0 that climb from below: the rising snake 173 with its rope tail, the
// arm carrier 177 with its jointed arms and stern, and the jet 180.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/stage0/ids.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kPx = 1024;

class Stage0ClimbersTest : public EnemyFixture {
 protected:
  // A flier as its walker's record leaves it: state 1, its column, nothing else.
  int Place(int type, int x = 0, int slot = 20) {
    ClearSlot(enemyPool, slot);
    Enemy(slot).state = 1;
    Enemy(slot).type = type;
    Enemy(slot).x = x;
    return slot;
  }

  std::vector<int> SlotsOf(int type, int serial) {
    std::vector<int> out;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).type == type && Enemy(i).serial == serial)
        out.push_back(i);
    return out;
  }

  // The bullets spawned since the last call (the bullet pool is not stepped here).
  std::vector<GameObject> TakeBullets() {
    std::vector<GameObject> out;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      if (bulletPool.slot[i].state == 0) continue;
      out.push_back(bulletPool.slot[i]);
      bulletPool.slot[i].state = 0;
    }
    return out;
  }

  // The tail links of a snake in chain order, link 1 first.
  std::vector<int> TailOf(int head) {
    std::vector<int> links;
    int at = head;
    for (int k = 0; k < 8; ++k) {
      const int next = LivePart(at, 0);
      if (next < 0 || Enemy(next).type != kSnakeTail) break;
      links.push_back(next);
      at = next;
    }
    return links;
  }
};

// ---- entry ---------------------------------------------------------------------------------

// Damage taken while a flier enters is refilled in the same frame; the first frame after its
// guard is down keeps the damage.
TEST_F(Stage0ClimbersTest, EachFlierShrugsOffDamageExactlyAsLongAsItsEntryLasts) {
  struct Case {
    int type;
    int guardedFrames;
  };
  const Case cases[] = {{kRisingSnake, 120 + 240}, {kArmCarrier, 120 + 300}, {kJet, 120}};
  for (const Case& c : cases) {
    ClearAllPools();
    PlaceShipAndOptions();
    const int s = Place(c.type, 40 * kPx);
    UpdateEnemies();  // set-up
    ASSERT_EQ(Enemy(s).state, 2) << c.type;
    for (int frame = 1; frame <= c.guardedFrames; ++frame) {
      Enemy(s).hp = 1;
      UpdateEnemies();
      ASSERT_EQ(Enemy(s).hp, Enemy(s).hpMax) << c.type << " frame " << frame;
    }
    Enemy(s).hp = 1;
    UpdateEnemies();
    EXPECT_EQ(Enemy(s).hp, 1) << c.type;
  }
}

// ---- 173 and its tail ----------------------------------------------------------------------

TEST_F(Stage0ClimbersTest, TheSnakeGrowsASevenLinkTailWithPodsOnTheFirstAndGunsDownTheRest) {
  const int head = Place(kRisingSnake, 60 * kPx);
  UpdateEnemies();
  const int serial = Enemy(head).serial;
  EXPECT_GT(serial, 10);
  EXPECT_EQ(Enemy(head).y, 512 * kPx);
  EXPECT_GE(Enemy(head).z, playZ + 16);
  EXPECT_LT(Enemy(head).z, playZ + 32);

  const std::vector<int> tail = TailOf(head);
  ASSERT_EQ(tail.size(), 7u);
  struct Rope {
    int behind, ahead, slack, sequence;
  };
  const Rope ropes[7] = {{50, 40, 8, 86},  {50, 20, 16, 87}, {20, 20, 16, 87}, {20, 20, 16, 87},
                         {20, 20, 16, 87}, {20, 20, 16, 87}, {20, 20, 16, 88}};
  for (int k = 0; k < 7; ++k) {
    const GameObject& l = Enemy(tail[k]);
    EXPECT_EQ(l.optionIndex, k + 1);
    EXPECT_EQ(l.serial, serial);
    EXPECT_EQ(l.drawKind, 6);
    EXPECT_EQ(l.histX[0], ropes[k].behind) << "link " << k + 1;
    EXPECT_EQ(l.histX[1], ropes[k].ahead) << "link " << k + 1;
    EXPECT_EQ(l.histX[2], ropes[k].slack) << "link " << k + 1;
    EXPECT_EQ(l.sequence, ropes[k].sequence) << "link " << k + 1;
    // The strip it is drawn as ends where the next link hangs.
    if (k < 6) {
      EXPECT_EQ(l.auxB, ropes[k + 1].behind) << "link " << k + 1;
    }
    EXPECT_GT(l.auxA, 0);
  }
  EXPECT_EQ(Enemy(LivePart(tail[0], 1)).type, kTailPod);
  EXPECT_EQ(Enemy(LivePart(tail[0], 2)).type, kTailPod);
  for (int k = 1; k < 6; ++k) {
    EXPECT_EQ(Enemy(LivePart(tail[k], 1)).type, kTailGun) << k + 1;
  }
  EXPECT_LT(LivePart(tail[6], 0), 0);  // the tail ends at link 7
  EXPECT_LT(LivePart(tail[6], 1), 0);
  EXPECT_EQ(SlotsOf(kTailGun, serial).size(), 5u);
  EXPECT_EQ(SlotsOf(kTailPod, serial).size(), 2u);
}

TEST_F(Stage0ClimbersTest, ATailLinkKeepsItsRopeLengthWhenItsParentJerks) {
  const int head = Place(kRisingSnake, 0);
  for (int i = 0; i < 200; ++i) UpdateEnemies();
  const std::vector<int> tail = TailOf(head);
  ASSERT_EQ(tail.size(), 7u);
  // The head is thrown 150 px sideways and 100 px up in one frame.
  Enemy(head).x += 150 * kPx;
  Enemy(head).y -= 100 * kPx;
  for (int frame = 0; frame < 30; ++frame) {
    UpdateEnemies();
    for (int k = 0; k < 7; ++k) {
      const GameObject& l = Enemy(tail[k]);
      const GameObject& p = Enemy(k == 0 ? head : tail[k - 1]);
      // The spring never pulls faster than 1.5 px per frame on either axis.
      EXPECT_LE(std::abs(l.xv), 1536) << "link " << k + 1;
      EXPECT_LE(std::abs(l.yv), 1536) << "link " << k + 1;
      // Its head stays within the slack of the point it hangs from: the snap puts it there,
      // the spring's step and its own small turn move it on by a few px at most.
      const int hookAngle = WrapAngle(p.angle + 512);
      const double hookX = p.x + CosAt(hookAngle) * l.histX[0] * 8.0;
      const double hookY = p.y + SinAt(hookAngle) * l.histX[0] * 8.0;
      const double qx = l.x + CosAt(l.angle) * l.histX[1] * 8.0;
      const double qy = l.y + SinAt(l.angle) * l.histX[1] * 8.0;
      const double gap = std::hypot(qx - hookX, qy - hookY) / kPx;
      EXPECT_LE(gap, l.histX[2] + 5.0) << "link " << k + 1 << " frame " << frame;
    }
  }
}

TEST_F(Stage0ClimbersTest, TheSnakesVolleyIsTwoSlowBulletsFromEitherSideOfItsHead) {
  const int head = Place(kRisingSnake, 0);
  UpdateEnemies();
  // Only the head: the guns fire volleys of their own.
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (i != head && Enemy(i).serial == Enemy(head).serial) Enemy(i).state = 0;
  TakeBullets();
  int volleys = 0;
  for (int frame = 1; frame <= 120 + 960; ++frame) {
    UpdateEnemies();
    const std::vector<GameObject> b = TakeBullets();
    if (b.empty()) continue;
    ++volleys;
    const GameObject& e = Enemy(head);
    ASSERT_EQ(b.size(), 2u) << frame;
    EXPECT_EQ(frame - 120, 64 * (volleys - 1) + 60);
    for (const GameObject& bullet : b) {
      EXPECT_EQ(bullet.type, 3);
      EXPECT_EQ(bullet.speed, 32);
      EXPECT_EQ(bullet.angle, e.angle);
      EXPECT_NEAR(std::hypot(double(bullet.x) - (e.x - e.xv), double(bullet.y) - (e.y - e.yv)),
                  64.0 * kPx, 2.0 * kPx);
    }
  }
  EXPECT_EQ(volleys, 15);  // 960 frames: at 60, 124, ..., 956
}

TEST_F(Stage0ClimbersTest, TheTailDiesLinkByLinkAfterTheHead) {
  const int head = Place(kRisingSnake, 0);
  for (int i = 0; i < 200; ++i) UpdateEnemies();
  const std::vector<int> tail = TailOf(head);
  ASSERT_EQ(tail.size(), 7u);
  Enemy(head).state = 3;
  std::vector<int> dyingFrom(7, -1);
  for (int frame = 1; frame <= 200; ++frame) {
    UpdateEnemies();
    for (int k = 0; k < 7; ++k)
      if (dyingFrom[k] < 0 && Enemy(tail[k]).state == 3) dyingFrom[k] = frame;
  }
  for (int k = 0; k < 7; ++k) {
    ASSERT_GT(dyingFrom[k], 0) << "link " << k + 1;
  }
  // 16 frames from the frame it notices, that frame counted.
  EXPECT_EQ(dyingFrom[0], 16);
  for (int k = 1; k < 7; ++k) {
    EXPECT_EQ(dyingFrom[k] - dyingFrom[k - 1], 15) << "link " << k + 1;
  }
  // A limp link cannot be shot any more while it waits.
  EXPECT_EQ(Enemy(tail[6]).hitClass, 1);
}

TEST_F(Stage0ClimbersTest, TheTailGunsFireOneAfterAnotherDownTheTail) {
  const int head = Place(kRisingSnake, 0);
  UpdateEnemies();
  std::vector<int> guns;
  for (int link : TailOf(head))
    if (LivePart(link, 1) >= 0 && Enemy(LivePart(link, 1)).type == kTailGun)
      guns.push_back(LivePart(link, 1));
  ASSERT_EQ(guns.size(), 5u);
  // Each gun's first volley; in the 128-frame cycle each link fires 16 frames after the
  // link before it.
  std::vector<int> first(5, -1);
  for (int frame = 1; frame <= 300; ++frame) {
    UpdateEnemies();
    for (int g = 0; g < 5; ++g)
      if (first[g] < 0 && Enemy(guns[g]).counterA % 128 == 60) first[g] = frame;
  }
  for (int g = 1; g < 5; ++g) {
    EXPECT_EQ((first[g] - first[g - 1] + 128) % 128, 16) << g;
  }
}

// ---- 177 -----------------------------------------------------------------------------------

TEST_F(Stage0ClimbersTest, TheArmCarrierFiresOnlyInTheLast300FramesOfItsClimb) {
  const int c = Place(kArmCarrier, 0);
  UpdateEnemies();
  // The body alone: its arms have volleys of their own.
  for (int k = 0; k < 3; ++k) Enemy(LivePart(c, k)).state = 0;
  TakeBullets();
  std::vector<int> volleyAt;
  for (int frame = 1; frame <= 120 + 1200 + 5; ++frame) {
    UpdateEnemies();
    const std::vector<GameObject> b = TakeBullets();
    if (b.empty()) continue;
    volleyAt.push_back(frame);
    ASSERT_EQ(b.size(), 36u);
    int perDelay[10] = {};
    for (const GameObject& bullet : b) {
      EXPECT_EQ(bullet.type, 2);
      EXPECT_EQ(bullet.speed, 92);
      ASSERT_TRUE(bullet.wt == 0 || bullet.wt == 3 || bullet.wt == 6 || bullet.wt == 9);
      ++perDelay[bullet.wt];
    }
    for (int d : {0, 3, 6, 9}) {
      EXPECT_EQ(perDelay[d], 9);
    }
  }
  ASSERT_FALSE(volleyAt.empty());
  EXPECT_EQ(volleyAt.front(), 120 + 900 + 32);
  EXPECT_EQ(volleyAt.back(), 120 + 900 + 288);
  EXPECT_EQ(volleyAt.size(), 9u);
  EXPECT_EQ(Enemy(c).mode, 2);
}

// The arm's jolt: a segment shot off an arm throws the body round toward that arm's side,
// and the body turns back upright afterwards.
TEST_F(Stage0ClimbersTest, ASegmentShotOffAnArmThrowsTheBodyTowardThatSide) {
  struct Case {
    int arm;      // part 0 or 1
    int segment;  // 1 root .. 3 tip
    int sign;     // which way the body turns first
  };
  const Case cases[] = {{0, 1, -1}, {1, 1, +1}, {0, 3, -1}, {1, 3, +1}, {0, 2, -1}};
  for (const Case& tc : cases) {
    ClearAllPools();
    PlaceShipAndOptions();
    const int c = Place(kArmCarrier, 0);
    for (int i = 0; i < 400; ++i) UpdateEnemies();
    ASSERT_EQ(Enemy(c).angle, 768);
    int seg = LivePart(c, tc.arm);
    for (int k = 1; k < tc.segment; ++k) seg = LivePart(seg, 0);
    ASSERT_GE(seg, 0);
    ASSERT_EQ(Enemy(seg).optionIndex, tc.segment);
    Enemy(seg).state = 3;  // shot down
    int firstTurn = 0, widest = 0, frame = 0;
    for (; frame < 200; ++frame) {
      UpdateEnemies();
      const int d = AngleDelta(Enemy(c).angle, 768);
      if (firstTurn == 0 && d != 0) firstTurn = Sign(d);
      if (std::abs(d) > widest) widest = std::abs(d);
      if (firstTurn != 0 && d == 0) break;
    }
    EXPECT_EQ(firstTurn, tc.sign) << "arm " << tc.arm << " segment " << tc.segment;
    EXPECT_GE(widest, 8) << "arm " << tc.arm << " segment " << tc.segment;
    EXPECT_LT(frame, 200) << "never came back upright";
  }
}

// Segments shot off one after the other, a frame apart, jolt the body twice, not for as
// long as the second one burns.
TEST_F(Stage0ClimbersTest, SegmentsShotOffInQuickSuccessionOnlyJoltTheBodyOnceEach) {
  const int c = Place(kArmCarrier, 0);
  for (int i = 0; i < 400; ++i) UpdateEnemies();
  const int root = LivePart(c, 0);
  const int middle = LivePart(root, 0);
  const int tip = LivePart(middle, 0);
  Enemy(tip).state = 3;
  UpdateEnemies();
  Enemy(middle).state = 3;
  int widest = 0, frame = 0;
  for (; frame < 300; ++frame) {
    UpdateEnemies();
    widest = std::max(widest, std::abs(AngleDelta(Enemy(c).angle, 768)));
    if (frame > 10 && Enemy(c).angle == 768) break;
  }
  EXPECT_LE(widest, 2 * (8 + 7 + 6 + 5 + 4 + 3 + 2 + 1) + 16);
  EXPECT_LT(frame, 300) << "never came back upright";
}

TEST_F(Stage0ClimbersTest, ArmsAndSternHangOnTheBodyAndDieWithIt) {
  const int c = Place(kArmCarrier, 0);
  UpdateEnemies();
  const int serial = Enemy(c).serial;
  const std::vector<int> segs = SlotsOf(kArmSegment, serial);
  ASSERT_EQ(segs.size(), 6u);
  const int hpMax[4] = {0, 1600, 1400, 1200};
  const int sequence[4] = {0, 92, 93, 94};
  for (int s : segs) {
    EXPECT_EQ(Enemy(s).hp, 800);
    EXPECT_EQ(Enemy(s).hpMax, hpMax[Enemy(s).optionIndex]);
    EXPECT_EQ(Enemy(s).sequence, sequence[Enemy(s).optionIndex]);
  }
  for (int i = 0; i < 150; ++i) UpdateEnemies();
  const int stern = LivePart(c, 2);
  ASSERT_GE(stern, 0);
  // 144 px behind, the body heading up: straight below it.
  EXPECT_NEAR(Enemy(stern).x, Enemy(c).x, 2 * kPx);
  EXPECT_NEAR(Enemy(stern).y - Enemy(c).y, 144 * kPx, 2 * kPx);
  // The two roots sit on opposite sides.
  const int left = LivePart(c, 0), right = LivePart(c, 1);
  EXPECT_LT((Enemy(left).x - Enemy(c).x) * double(Enemy(right).x - Enemy(c).x), 0.0);

  Enemy(c).state = 3;
  UpdateEnemies();
  for (int s : segs) {
    EXPECT_EQ(Enemy(s).state, 3);
  }
  EXPECT_EQ(Enemy(stern).state, 3);
  for (int s : segs) EXPECT_EQ(Enemy(s).power, 0);  // broken up, not shot down
}

// ---- 180 -----------------------------------------------------------------------------------

TEST_F(Stage0ClimbersTest, TheJetKicksBackWithEachVolleyOfPairsStraightUp) {
  const int j = Place(kJet, 0);
  UpdateEnemies();
  TakeBullets();
  int volleys = 0;
  for (int frame = 1; frame <= 120 + 600; ++frame) {
    UpdateEnemies();
    const std::vector<GameObject> b = TakeBullets();
    if (b.empty()) continue;
    ++volleys;
    const GameObject& e = Enemy(j);
    EXPECT_EQ(frame - 120, 200 * (volleys - 1) + 60);
    ASSERT_EQ(b.size(), 6u);
    int left = 0, right = 0;
    for (const GameObject& bullet : b) {
      EXPECT_EQ(bullet.angle, 768);
      EXPECT_EQ(bullet.speed, 64);
      EXPECT_EQ(bullet.type, 0);
      const int dx = bullet.x - (e.x - e.xv);
      left += dx == -35 * kPx;
      right += dx == 35 * kPx;
      EXPECT_EQ(bullet.y - (e.y - e.yv), -48 * kPx);
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
    // The kick: 4 px per frame downward on top of its steering (at most 2 px up).
    EXPECT_GE(e.yv, 4096 - 2048);
  }
  EXPECT_EQ(volleys, 3);
}

TEST_F(Stage0ClimbersTest, TheJetWeavesAcrossTheShipsColumnAndLeavesOverTheTop) {
  Ship().x = 100 * kPx;
  const int j = Place(kJet, -100 * kPx);
  UpdateEnemies();
  double minX = 1e9, maxX = -1e9;
  for (int frame = 1; frame <= 120 + 600; ++frame) {
    UpdateEnemies();
    if (frame > 120 + 300) {
      minX = std::min(minX, double(Enemy(j).x) / kPx);
      maxX = std::max(maxX, double(Enemy(j).x) / kPx);
    }
  }
  EXPECT_LT(minX, 100 - 40);
  EXPECT_GT(maxX, 100 + 40);
  int frame = 0;
  while (Enemy(j).state == 2 && frame < 600) {
    UpdateEnemies();
    ++frame;
  }
  EXPECT_EQ(Enemy(j).state, 0);
  EXPECT_LT(Enemy(j).y, -256 * kPx);
}

}  // namespace
