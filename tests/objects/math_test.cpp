#include "objects/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "objects/play_state.h"
#include "objects/pools.h"

namespace {

class MathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    ClearAllPools();
    cmx = 0;
    shakeX = shakeY = 0;
  }
};

TEST_F(MathTest, WrapAngleAndDeltas) {
  struct { int in, out; } wraps[] = {{-1, 1023}, {1024, 0}, {-1025, 1023}, {0, 0}, {1023, 1023},
                                     {2049, 1}, {-1024, 0}};
  for (auto c : wraps) EXPECT_EQ(WrapAngle(c.in), c.out) << c.in;
  // The far branch returns 1024 - d, not d + 1024.
  EXPECT_EQ(AngleDelta(0, 600), 1624);
  EXPECT_EQ(AngleDelta(600, 0), -424);
  EXPECT_EQ(AngleDelta(10, 5), 5);
  EXPECT_EQ(Clamp(5, 3, 0), 3);
  EXPECT_EQ(Clamp(-5, 3, 0), 0);
  EXPECT_EQ(Sign(-7), -1);
  EXPECT_EQ(Sign(0), 0);
}

TEST_F(MathTest, TrigTablesHoldTheNextAngle) {
  EXPECT_EQ(sinTable[255], 128);
  EXPECT_EQ(sinTable[1023], 0);
  EXPECT_EQ(cosTable[1023], 128);
  EXPECT_EQ(cosTable[255], 0);
  EXPECT_EQ(sinTable[767], -128);
  for (int i = 0; i < 1024; ++i) {
    ASSERT_GE(sinTable[i], -128);
    ASSERT_LE(sinTable[i], 128);
  }
}

TEST_F(MathTest, RandomTableIsAFixedPermutation) {
  std::vector<int> first(randomTable, randomTable + 1024);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(sorted[i], i);
  ShuffleRandomTable();
  EXPECT_EQ(std::vector<int>(randomTable, randomTable + 1024), first);
  EXPECT_NE(first[0], 0);  // actually shuffled

  randomCursor = 1023;
  EXPECT_EQ(NextRandom(), randomTable[0]);
  EXPECT_EQ(randomCursor, 0);
}

TEST_F(MathTest, AngleToPointsTheRightWay) {
  struct { int tx, ty, want; } cases[] = {
      {1024, 0, 0},     // right
      {0, 1024, 255},   // straight below: dx taken as 1, just under 256
      {0, -1024, 769},  // straight above: just over 768
      {-1024, 0, 512},  // left
      {1024, 1024, 127},  // 45 degrees: 127.99.. truncated
  };
  for (auto c : cases) EXPECT_EQ(AngleTo(c.tx, c.ty, 0, 0), c.want) << c.tx << "," << c.ty;
  EXPECT_NEAR(AngleToRad(0, -1024, 0, 0), 1.5 * pi, 1e-3);
}

TEST_F(MathTest, TurnTowardIsLimited) {
  // Facing right, target below: turns by at most 10.
  EXPECT_EQ(TurnToward(0, 0, 10, 0, 0, 100 * 1024), 10);
  // Facing right, target above: turns the other way.
  EXPECT_EQ(TurnToward(0, 0, 10, 0, 0, -100 * 1024), 1014);
  // Close enough to reach it at once.
  EXPECT_EQ(TurnToward(0, 0, 300, 0, 0, 100 * 1024), 255);
}

TEST_F(MathTest, SteeringLagsOneFrame) {
  GameObject& o = enemyPool.slot[3];
  o.x = 0;
  SteerX(100, 3, 5000, enemyPool, 30);
  EXPECT_EQ(o.xv, 0);  // the direction was still 0
  EXPECT_EQ(o.dirX, 1);
  SteerX(100, 3, 5000, enemyPool, 30);
  EXPECT_EQ(o.xv, 30);
  for (int i = 0; i < 10; ++i) SteerX(100, 3, 5000, enemyPool, 30);
  EXPECT_EQ(o.xv, 100);  // clamped
  EXPECT_EQ(o.x, 0);     // steering never moves the object
}

TEST_F(MathTest, OrbitAroundPlacesElbowAndHand) {
  GameObject& parent = friendPool.slot[0];
  parent.x = 1000;
  parent.y = 2000;
  parent.angle = 767;  // the tables hold angle i + 1: entry 767 is straight up
  GameObject& arm = friendPool.slot[1];
  arm.parent = 0;
  arm.angleOffset = 10;
  OrbitAround(friendPool, 1, 1, 100, 256, 8, 0, 4, 256);
  EXPECT_EQ(arm.angle, 110);
  EXPECT_EQ(arm.drawAngle, 366);
  int e = WrapAngle(767 - 256);
  EXPECT_EQ(arm.offX, 1000 + 8 * cosTable[e]);
  EXPECT_EQ(arm.offY, 2000 + 8 * sinTable[e]);
  EXPECT_EQ(arm.x, arm.offX + 4 * cosTable[110]);
  EXPECT_EQ(arm.y, arm.offY + 4 * sinTable[110]);
}

TEST_F(MathTest, HitTests) {
  // Sub-pixel differences vanish: each coordinate is cut to pixels first.
  EXPECT_EQ(CircleHit(1023, 0, 0, 0, 0, 0, 0, 1), 1);
  EXPECT_EQ(CircleHit(10 * 1024, 0, 0, 5, 0, 0, 0, 5), 0);  // touching is not a hit
  EXPECT_EQ(CircleHit(9 * 1024, 0, 0, 5, 0, 0, 0, 5), 1);
  EXPECT_EQ(CircleHit(0, 0, 0x8000, 5, 0, 0, 0, 5), 0);     // too far in depth
  EXPECT_EQ(CircleHit(0, 0, 0, -5, 0, 0, 0, -5), 1);        // |r1 + r2|
  EXPECT_EQ(SpanHit(0, 0, 4, 9 * 1024 - 1, 0, 5), 1);
  EXPECT_EQ(SpanHit(0, 0, 4, 9 * 1024, 0, 5), 0);
  EXPECT_EQ(SpanHit(0, 0, 0x7000004, 8 * 1024, 0, 5), 1);  // only the low 24 bits count
  EXPECT_EQ(SpanHit(0, 0, 4, 0, 0x7FFF, 5), 1);
}

TEST_F(MathTest, NearPlayer) {
  friendPool.slot[0].x = 0;
  friendPool.slot[0].y = 0;
  EXPECT_EQ(IsNearPlayer(127 * 1024, 0), 1);
  EXPECT_EQ(IsNearPlayer(128 * 1024, 0), 0);
}

TEST_F(MathTest, ProjectionAtThePlayPlane) {
  EXPECT_EQ(playZ, 1415 * 1024);
  // On the play plane one pixel projects to almost exactly one pixel.
  EXPECT_EQ(ProjectX(100 * 1024, playZ), 100);
  EXPECT_EQ(ProjectY(0x3C000, playZ), 240);
  EXPECT_EQ(ProjectY(0x3C000 + 100 * 1024, playZ), 340);
  EXPECT_EQ(ScreenX(0, playZ), 240);
  cmx = 10;
  EXPECT_EQ(ScreenX(0, playZ), 250);
  EXPECT_EQ(IsOutOfView(0, 0x3C000, playZ), 0);
  EXPECT_EQ(IsOutOfView(0, -20 * 1024, playZ), 1);   // above the top margin
  EXPECT_EQ(IsOutOfView(300 * 1024, 0x3C000, playZ), 1);
  // A point at the camera itself does not divide by zero.
  EXPECT_NO_FATAL_FAILURE(ProjectX(5, int(-camDist * 1024)));
}

TEST_F(MathTest, Rotate3DQuarterTurnAboutZ) {
  Point3D p{1000, 0, 0, 0, 60, 7, 0.0, 0.0, pi / 2};
  Rotate3D(p);
  EXPECT_EQ(p.x, 0);  // 1000 cos 90 is a hair from zero either way; truncation gives 0
  EXPECT_NEAR(p.y, 1060, 1);
  EXPECT_EQ(p.z, 7);
  Point3D q{0, 1000, 0, 0, 0, 0, pi / 2, 0.0, 0.0};  // about x: y turns into depth
  Rotate3D(q);
  EXPECT_EQ(q.y, 0);
  EXPECT_NEAR(q.z, 1000, 1);
}

TEST_F(MathTest, Aim3DAlongAxes) {
  Aim3DResult r = Aim3D(0, 0, 0, 1000, 0, 0, 64);
  EXPECT_EQ(r.xv, 64);
  EXPECT_EQ(r.yv, 0);
  EXPECT_EQ(r.zv, 0);
  r = Aim3D(0, 0, 0, 0, 0, 1000, 64);  // straight into depth: flat distance ~ 0
  EXPECT_NEAR(r.elev, pi / 2, 1e-9);
  EXPECT_EQ(r.zv, 64);
  r = Aim3D(0, 0, 0, -1000, 0, 0, 64);
  EXPECT_EQ(r.xv, -64);
}

}  // namespace
