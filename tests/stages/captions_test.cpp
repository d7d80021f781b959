/*
 * Tests StageCaption's screens, each of which spawns particles of types 240 to 246 into the
 * particle pool and draws a known number of values from the random table. UpdateParticles is then
 * stepped frame by frame to check fades, delays, scrolling, convergence and removal. SetUp
 * rebuilds the trig and random tables and empties every pool, so each case starts from random
 * cursor 0 with all slots free. Count and Parts scan only live slots (nonzero state). Positions
 * are fixed point, and kPx converts pixels to those units.
 */
#include "stages/captions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"

namespace {

// Fixed-point units per pixel: a part at 48 px has y == 49152.
constexpr int kPx = 1024;

class CaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    ShuffleRandomTable();
    SetPoolCapacities();
    ClearAllPools();
    // Resetting the cursor makes randomCursor after one StageCaption call equal the number of
    // random draws that call made.
    randomCursor = 0;
  }

  static int Count(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i) {
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    }
    return n;
  }

  // The pointers stay on their pool slots, so a test that keeps them sees later updates, and a
  // part that goes away shows state 0 rather than leaving the vector.
  static std::vector<const GameObject*> Parts(int type) {
    std::vector<const GameObject*> parts;
    for (int i = 0; i < particlePool.capacity; ++i) {
      const GameObject& m = particlePool.slot[i];
      if (m.state != 0 && m.type == type) parts.push_back(&m);
    }
    return parts;
  }

  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateParticles();
  }
};

// Each row gives a kind, its random draws and its live parts per type 240..246. Kinds 4 and -1
// spawn nothing and draw nothing.
TEST_F(CaptionTest, EachScreenHasItsParts) {
  struct Case {
    int kind;
    int draws;
    int counts[7];  // types 240..246
  } cases[] = {
      {0, 5, {16, 0, 0, 0, 0, 0, 0}},  {1, 0, {0, 6, 0, 0, 0, 0, 0}},
      {2, 39, {0, 0, 2, 1, 13, 0, 0}}, {3, 0, {0, 0, 0, 0, 0, 2, 0}},
      {4, 0, {0, 0, 0, 0, 0, 0, 0}},   {-1, 0, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    ClearAllPools();
    randomCursor = 0;
    StageCaption(c.kind, 0);
    EXPECT_EQ(randomCursor, c.draws) << "kind " << c.kind;
    for (int t = 0; t < 7; ++t) EXPECT_EQ(Count(240 + t), c.counts[t]) << "kind " << c.kind;
    for (int i = 0; i < particlePool.capacity; ++i) {
      const GameObject& m = particlePool.slot[i];
      if (m.state == 0) continue;
      // Every part starts with drawKind 4 and alpha 0, so nothing is visible on the frame the
      // caption is spawned.
      EXPECT_EQ(m.drawKind, 4);
      EXPECT_EQ(m.alpha, 0);
    }
  }
}

// Five caution parts are numbers (ff3 == 1). Each must sit on one listed position, with paramA in
// that row's range and paramB equal to its format. For example, the part at (-8, 48) px holds
// 120..183 in format 0.
TEST_F(CaptionTest, CautionNumbersStayInTheirRanges) {
  StageCaption(0, 0);
  struct Row {
    int xPx, yPx, low, high, format;
  } rows[] = {{-8, 48, 120, 183, 0},
              {48, 96, 180, 243, 1},
              {48, 128, 110, 173, 1},
              {-8, 176, 600, 855, 0},
              {-8, 304, 80, 94, 0}};
  int numbers = 0;
  for (const GameObject* m : Parts(240)) {
    if (m->ff3 != 1) continue;
    ++numbers;
    bool matched = false;
    for (const Row& r : rows) {
      if (m->x != r.xPx * kPx || m->y != r.yPx * kPx) continue;
      matched = true;
      EXPECT_GE(m->paramA, r.low);
      EXPECT_LE(m->paramA, r.high);
      EXPECT_EQ(m->paramB, r.format);
    }
    EXPECT_TRUE(matched) << m->x / kPx << "," << m->y / kPx;
  }
  EXPECT_EQ(numbers, 5);
}

// The sixteen caution parts last exactly 482 updates in mode 2 with blend 1, and all are removed
// on the 483rd.
TEST_F(CaptionTest, CautionPanelShowsUntilFrame482) {
  StageCaption(0, 0);
  Run(482);
  EXPECT_EQ(Count(240), 16);
  for (const GameObject* m : Parts(240)) {
    EXPECT_EQ(m->mode, 2);
    EXPECT_EQ(m->blend, 1);
  }
  Run(1);
  EXPECT_EQ(Count(240), 0);
}

TEST_F(CaptionTest, PlatesWaitOutTheirDelayInvisible) {
  StageCaption(0, 0);
  Run(100);
  // The plate with delay 260 is still waiting; the first is fully shown.
  for (const GameObject* m : Parts(240)) {
    // This plate's delay has not run out after 100 updates, so it is still in mode 0 at alpha 0.
    if (m->x == 0 && m->y == 448 * kPx) {
      EXPECT_EQ(m->mode, 0);
      EXPECT_EQ(m->alpha, 0);
    }
    if (m->x == -96 * kPx && m->y == 64 * kPx) {
      EXPECT_EQ(m->alpha, 255);
    }
  }
}

// Kind 1 keeps three type-241 pieces at each of y 32 and 448 px on every one of 600 updates, then
// removes them all on the 601st.
TEST_F(CaptionTest, WarningBandsTileTheWidthForTenSeconds) {
  StageCaption(1, 0);
  for (int u = 1; u <= 600; ++u) {
    UpdateParticles();
    for (int yPx : {32, 448}) {
      std::vector<int> xs;
      for (const GameObject* m : Parts(241)) {
        if (m->y == yPx * kPx) xs.push_back(m->x);
      }
      ASSERT_EQ(xs.size(), 3u);
      std::sort(xs.begin(), xs.end());
      // A piece that passes 368 px on one side re-enters 768 px over, at most 392 px.
      for (int x : xs) EXPECT_LE(std::abs(x), 392 * kPx);
      // Three pieces, a band's width apart, around the 768 px loop.
      int a = ((xs[1] - xs[0]) % 0xC0000 + 0xC0000) % 0xC0000;
      int b = ((xs[2] - xs[1]) % 0xC0000 + 0xC0000) % 0xC0000;
      EXPECT_TRUE((a == 0x40000 || a == 0x80000) && (b == 0x40000 || b == 0x80000))
          << "update " << u;
    }
  }
  UpdateParticles();
  EXPECT_EQ(Count(241), 0);
}

TEST_F(CaptionTest, BossNameAssemblesAndLeaves) {
  // The second argument picks the pieces' sequences: glow 3 * 1 + 66 = 69, first plate 67. The
  // second plate is 11 whatever the argument.
  StageCaption(2, 1);
  std::vector<const GameObject*> plates = Parts(242);
  std::vector<const GameObject*> glow = Parts(243);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0]->sequence, 3 * 1 + 66);
  EXPECT_EQ(plates[0]->sequence, 3 * 1 + 64);
  EXPECT_EQ(plates[1]->sequence, 11);
  for (const GameObject* m : Parts(244)) {
    // 8192 is 8 pixels in fixed point, so every piece starts between 176 and 296 px down.
    EXPECT_GE(m->y, 22 * 8192);
    EXPECT_LE(m->y, 37 * 8192);
    EXPECT_EQ(m->z, 1008);
    EXPECT_EQ(m->blend, 3);
  }
  Run(250);
  // The name has converged onto its place at full size.
  EXPECT_EQ(glow[0]->scale, 0x10000);
  EXPECT_EQ(glow[0]->paramA, 255);
  for (const GameObject* m : Parts(244)) EXPECT_EQ(m->scale, m->paramA);
  // After 598 updates in all, the 13 pieces remain. Update 599 removes them, and the plates and
  // glow follow one update later.
  Run(348);
  EXPECT_EQ(Count(244), 13);
  Run(1);  // frame 599: the pieces go
  EXPECT_EQ(Count(244), 0);
  EXPECT_EQ(Count(242) + Count(243), 3);
  EXPECT_GT(glow[0]->scale, 0x10000);  // it swells while it leaves
  Run(1);
  EXPECT_EQ(Count(242) + Count(243), 0);
}

TEST_F(CaptionTest, AttackPlatesSlideInHoldAndSlideOut) {
  StageCaption(3, 0);
  std::vector<const GameObject*> plates = Parts(245);
  ASSERT_EQ(plates.size(), 2u);
  int held = 0, updates = 0;
  while (Count(245) > 0 && updates < 1000) {
    UpdateParticles();
    ++updates;
    // A held update is one where the first plate rests at 0x1C000 (112 px). It must rest for 180
    // to 182 updates, and both plates must be gone within 600 updates.
    if (plates[0]->state != 0 && plates[0]->x == 0x1C000) ++held;
  }
  EXPECT_EQ(Count(245), 0);
  EXPECT_LT(updates, 600);
  EXPECT_GE(held, 180);
  EXPECT_LE(held, 182);
}

TEST_F(CaptionTest, ScreensOverlapAndShrinkToTheFreeSlots) {
  StageCaption(0, 0);
  StageCaption(0, 0);
  EXPECT_EQ(Count(240), 32);

  ClearAllPools();
  // Filling all but five slots with state 2 and no caption type leaves those slots out of
  // Count(240). A screen that needs sixteen slots then gets only the five free ones, without
  // failing.
  for (int i = 0; i < particlePool.capacity - 5; ++i) particlePool.slot[i].state = 2;
  StageCaption(0, 0);
  EXPECT_EQ(Count(240), 5);
}

}  // namespace
