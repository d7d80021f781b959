// Boss 1090, spawned from a stand-in for its area controller: riding on the controller, the
// order of its phases (the upper body broken, the lower body broken, the time limits), the
// two ways it ends (escape and death, both setting optionIndex 1 for the controller), the
// larvae of the broken upper body, the eyes in their sockets, the spores, and the parts that
// die with the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "enemies/scene_pictures.h"
#include "enemies/shared/ids.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "persist/keys.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "stages/graphics_registry.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/stage_data.h"

namespace {

constexpr int kControllerSlot = 4;  // a stand-in for the area controller 2060
constexpr int kStandIn = 100;       // a type without behaviour

class MoffaririsTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    GameObject& c = Enemy(kControllerSlot);
    c.state = 2;
    c.type = kStandIn;
    invincibleTimer = 1 << 20;  // these tests watch the boss, not the ship
    Ship().x = Px(40);
    Ship().y = Px(420);
  }

  void Spawn() {
    body_ = SpawnPart(kMoffariris, kControllerSlot, 0);
    ASSERT_GT(body_, kControllerSlot);
    Step();
  }
  GameObject& Body() { return Enemy(body_); }
  GameObject& Part(int k) { return Enemy(Body().children[k]); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      UpdateEnemies();
      UpdateEnemyBullets();
      UpdateParticles();
    }
  }

  // Steps until the body reaches `mode` (or is gone); the frames it took, -1 past `limit`.
  int RunToMode(int mode, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (Body().state == 0 || Body().mode == mode) return n;
      Step();
    }
    return -1;
  }

  std::vector<int> SlotsOf(int type) {
    std::vector<int> out;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).type == type && Enemy(i).state != 0) out.push_back(i);
    return out;
  }

  // Breaks the upper body as a player's shots would; the body then sinks into mode 3.
  void BreakUpper() {
    ASSERT_EQ(Body().mode, 1);
    RetireEnemy(Body().children[1]);
    Step();
    ASSERT_EQ(Body().mode, 3);
  }

  int body_ = -1;
};

TEST_F(MoffaririsTest, BornFromItsControllerItRisesFromBelowWithItsTwoBodiesAndTwoEyes) {
  Spawn();
  const GameObject& b = Body();
  EXPECT_EQ(Enemy(kControllerSlot).children[0], 0);  // not the controller's part
  EXPECT_EQ(b.spawner, kControllerSlot);
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.hp, 8000);
  EXPECT_EQ(b.hitW, 64);
  EXPECT_EQ(b.hitClass, 1);
  EXPECT_EQ(b.sequence, 80);
  EXPECT_EQ(b.angle, 768);
  EXPECT_EQ(b.paramA, 1);
  EXPECT_EQ(b.optionIndex, 0);
  EXPECT_GT(b.y, Px(900));  // from far below the field
  EXPECT_EQ(Part(0).type, kMoffaririsLower);
  EXPECT_EQ(Part(1).type, kMoffaririsUpper);
  EXPECT_EQ(Part(0).y, b.y + Px(138));
  EXPECT_EQ(Part(1).y, b.y - Px(62));
  const int lower = Body().children[0];
  const int hanger = LivePart(lower, 0);
  ASSERT_GE(hanger, 0);
  EXPECT_EQ(Enemy(hanger).type, kHangingRoot);
  EXPECT_EQ(Enemy(hanger).paramA, 1);
  for (int k : {1, 2}) {
    const int eye = LivePart(lower, k);
    ASSERT_GE(eye, 0);
    EXPECT_EQ(Enemy(eye).type, kMoffaririsEye);
    EXPECT_EQ(Enemy(eye).paramA, k - 1);
    EXPECT_LT(Enemy(eye).z, Enemy(lower).z);  // drawn over the lower body
  }
  // It comes up under the ship in its first 300 frames.
  EXPECT_EQ(RunToMode(1, 1000), 300);
  EXPECT_LT(Body().y, Px(600));
}

TEST_F(MoffaririsTest, ItRidesOnItsController) {
  Spawn();
  Step(400);
  Enemy(kControllerSlot).xv = Px(3);
  Enemy(kControllerSlot).yv = -Px(1);
  const int x0 = Body().x, y0 = Body().y;
  const int xv = Body().xv, yv = Body().yv;
  Step();
  // Its own steering changes its velocity by at most one acceleration step.
  EXPECT_NEAR(Body().x - x0, xv + Px(3), 64);
  EXPECT_NEAR(Body().y - y0, yv - Px(1), 64);
}

// Upper body broken: mode 3 for 300 frames, then 4; the lower body opens when it sees 4;
// lower body broken: mode 5 with the body open to shots; 600 frames later it escapes upward
// and is freed above the field, optionIndex 1 from the moment it turns to go.
TEST_F(MoffaririsTest, PartsBrokenInTurnOpenTheBodyThenItEscapesUpward) {
  Spawn();
  ASSERT_GE(RunToMode(1, 1000), 0);
  Step(700);  // the upper body's invulnerable start is over
  Part(1).hp -= 4000;
  Step();
  EXPECT_EQ(Part(1).hp, 0);  // hurt, but not below zero: still standing
  EXPECT_EQ(Body().mode, 1);
  BreakUpper();
  EXPECT_EQ(RunToMode(4, 1000), 300);
  const int lower = Body().children[0];
  Step();
  EXPECT_EQ(Enemy(lower).mode, 1);
  EXPECT_EQ(Enemy(lower).hitClass, 2);
  EXPECT_EQ(Body().hitClass, 1);
  Step(300);
  RetireEnemy(lower);
  Step();
  EXPECT_EQ(Body().mode, 5);
  EXPECT_EQ(Body().hitClass, 2);
  EXPECT_EQ(Body().counterA, 258);
  Body().hp -= 100;
  Step();
  EXPECT_EQ(Body().hp, 7900);
  EXPECT_EQ(Body().optionIndex, 0);
  EXPECT_EQ(RunToMode(6, 1000), 599);  // 600 frames of mode 5 in all
  EXPECT_EQ(Body().optionIndex, 1);
  const int serial = Body().serial;
  int frames = 0;
  while (Body().state != 0 && frames < 1000) {
    Step();
    ++frames;
  }
  EXPECT_EQ(Body().state, 0);
  EXPECT_LT(Body().y, Px(boundTop - 256));
  for (int i = 0; i < enemyPool.capacity; ++i)
    EXPECT_FALSE(Enemy(i).state != 0 && Enemy(i).serial == serial) << i;
}

// The waiting phases end by time: 1800 frames with the upper body whole, or 1800 frames of
// the lower body's fight; either way it escapes downward and is freed below the field.
TEST_F(MoffaririsTest, TimeOutsSendItDownAndAwayWithOptionIndexOne) {
  for (int breakUpper : {0, 1}) {
    SCOPED_TRACE(breakUpper);
    ClearAllPools();
    PlaceShipAndOptions();
    Enemy(kControllerSlot).state = 2;
    Enemy(kControllerSlot).type = kStandIn;
    Spawn();
    ASSERT_GE(RunToMode(1, 1000), 0);
    if (breakUpper) {
      Step(650);
      BreakUpper();
      ASSERT_GE(RunToMode(4, 1000), 0);
    }
    EXPECT_EQ(RunToMode(2, 3000), 1800);
    EXPECT_EQ(Body().optionIndex, 1);
    int frames = 0;
    while (Body().state != 0 && frames < 2000) {
      Step();
      ++frames;
    }
    EXPECT_EQ(Body().state, 0);
    EXPECT_GT(Body().y, Px(boundBottom + 256));
  }
}

TEST_F(MoffaririsTest, DeathSetsOptionIndexAtOnceAndFreesTheGroupAtTheEndOfTheBossDeath) {
  Spawn();
  ASSERT_GE(RunToMode(1, 1000), 0);
  Step(650);
  BreakUpper();
  ASSERT_GE(RunToMode(4, 1000), 0);
  Step(300);
  RetireEnemy(Body().children[0]);
  Step();
  ASSERT_EQ(Body().mode, 5);
  const int serial = Body().serial;
  const std::vector<int> larvae = SlotsOf(kMoffaririsLarva);
  ASSERT_FALSE(larvae.empty());
  RetireEnemy(body_);
  Step();
  EXPECT_EQ(Body().state, 3);
  EXPECT_EQ(Body().optionIndex, 1);
  EXPECT_EQ(stagePhase, 0);
  int frames = 0;
  while (Body().state != 0 && frames < 3000) {
    Step();
    ++frames;
    EXPECT_EQ(Body().optionIndex, 1);
  }
  EXPECT_EQ(Body().state, 0);
  EXPECT_GT(frames, 900);  // the whole boss death
  for (int i = 0; i < enemyPool.capacity; ++i)
    EXPECT_FALSE(Enemy(i).state != 0 && Enemy(i).serial == serial) << i;
  // The larvae are a brood of their own and outlive it.
  for (int l : larvae) EXPECT_NE(Enemy(l).state, 0) << l;
  EXPECT_EQ(stagePhase, 0);
}

// The upper body's first dying frame lets out 48 larvae: parented to the body, a group of
// their own, in no children list, still there once the shell is gone.
TEST_F(MoffaririsTest, TheBrokenUpperBodyLetsOutFortyEightLarvaeThatOutliveIt) {
  Spawn();
  ASSERT_GE(RunToMode(1, 1000), 0);
  Step(650);
  const int upper = Body().children[1];
  const int nextSerial = enemyPool.nextSerial;
  RetireEnemy(upper);
  Step();
  const std::vector<int> larvae = SlotsOf(kMoffaririsLarva);
  ASSERT_EQ(larvae.size(), 48u);
  EXPECT_EQ(enemyPool.nextSerial, nextSerial + 1);
  const std::set<int> brood(larvae.begin(), larvae.end());
  for (int i = 0; i < enemyPool.capacity; ++i) {
    if (Enemy(i).state == 0) continue;
    for (int c : Enemy(i).children) EXPECT_EQ(brood.count(c), 0u) << i;
  }
  for (int l : larvae) {
    const GameObject& e = Enemy(l);
    SCOPED_TRACE(e.auxG);
    EXPECT_EQ(e.parent, body_);
    EXPECT_EQ(e.serial, nextSerial + 1);
    EXPECT_NE(e.serial, Body().serial);
    EXPECT_EQ(e.ff3, (4 * e.auxG) % 96 + 16);
    EXPECT_EQ(e.paramC, (13 * e.auxG) % 192 + 64);
    EXPECT_GE(e.paramB, 512);  // above the body
    EXPECT_EQ(e.hitClass, 1);
    EXPECT_EQ(e.z, Enemy(upper).z - 32);
    EXPECT_GE(e.frame, 0);
    EXPECT_LE(e.frame, 1);
  }
  EXPECT_EQ(Enemy(upper).alpha, 0);
  // A ring about the body for 180 frames, unhurt; then they come out to fight.
  Step(100);
  for (int l : larvae) {
    const GameObject& e = Enemy(l);
    EXPECT_EQ(e.x, Body().x + CosAt(e.paramB) * e.ff3 * 8);
    EXPECT_EQ(e.y, Body().y + SinAt(e.paramB) * e.ff3 * 8 - Px(16));
    Enemy(l).hp -= 100;
  }
  Step(100);
  for (int l : larvae) {
    EXPECT_EQ(Enemy(l).state, 2);
    EXPECT_EQ(Enemy(l).mode, 1);
    EXPECT_EQ(Enemy(l).hitClass, 10);
  }
  EXPECT_EQ(Enemy(upper).state, 0);  // the shell is gone; the brood stays
  // Each fires one aimed shot every 512 frames.
  int shots = 0;
  for (int f = 0; f < 512; ++f) {
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
    Step();
    for (int i = 0; i < bulletPool.capacity; ++i)
      shots += bulletPool.slot[i].state != 0 && bulletPool.slot[i].type == kBulletSlowSpin;
  }
  EXPECT_EQ(shots, 48);
  for (int l : larvae) EXPECT_EQ(Enemy(l).state, 2);
  // Once out of their invulnerable start they can be shot.
  RetireEnemy(larvae[0]);
  Step(10);
  EXPECT_EQ(Enemy(larvae[0]).state, 0);
}

// The eyes roll after the ship, carried by the moving body, never more than 12 px from the
// middle of their sockets (65 px either side, 78 px above the lower body).
TEST_F(MoffaririsTest, EyesStayInTheirSocketsWhileTheBodyMoves) {
  Spawn();
  const int lower = Body().children[0];
  const int eyes[2] = {LivePart(lower, 1), LivePart(lower, 2)};
  for (int f = 0; f < 1500; ++f) {
    Ship().x = CosAt(f * 3) * 8 * 200;
    Ship().y = Px(240) + SinAt(f * 5) * 8 * 200;
    Step();
    const GameObject& l = Enemy(lower);
    for (int k = 0; k < 2; ++k) {
      const GameObject& e = Enemy(eyes[k]);
      const double dx = (e.x - (l.x + (2 * k - 1) * Px(65))) / 1024.0;
      const double dy = (e.y - (l.y - Px(78))) / 1024.0;
      // Within 12 px as measured in whole px.
      ASSERT_LT(dx * dx + dy * dy, 13.5 * 13.5) << f << " " << k;
    }
  }
  // Looking at the ship, each eyeball sits toward it.
  for (int f = 0; f < 60; ++f) {
    Ship().x = Enemy(lower).x + Px(300);
    Ship().y = Enemy(lower).y;
    Step();
  }
  for (int k = 0; k < 2; ++k)
    EXPECT_GT(Enemy(eyes[k]).x, Enemy(lower).x + (2 * k - 1) * Px(65) + Px(4)) << k;
}

// The spore swells from scale 20000 to full, its box with it (60 px at full size), cannot be
// hurt for its first 90 frames, and is freed once it has left the field by 256 px.
TEST_F(MoffaririsTest, TheSporesBoxGrowsWithItAndItIsFreedOutsideTheField) {
  const int s = SpawnEnemy(0, 256, 0, Px(100), playZ - 8, kSpore, 300);
  ASSERT_GE(s, 0);
  UpdateEnemies();
  GameObject& spore = Enemy(s);
  EXPECT_EQ(spore.scale, 20000);
  EXPECT_EQ(spore.sequence, 89);
  EXPECT_EQ(spore.hitClass, 8);
  int last = 0;
  for (int f = 1; f <= 40; ++f) {
    if (f < 88) spore.hp -= 299;
    UpdateEnemies();
    EXPECT_EQ(spore.scale, std::min(20000 + 2000 * f, 65535));
    EXPECT_EQ(spore.hitW, spore.scale * 60 / 65535);
    EXPECT_EQ(spore.hitH, spore.hitW);
    EXPECT_GE(spore.hitW, last);
    last = spore.hitW;
    EXPECT_EQ(spore.hp, 300);
  }
  EXPECT_EQ(spore.hitW, 60);
  Step(60);
  spore.hp -= 100;
  UpdateEnemies();
  EXPECT_EQ(spore.hp, 200);
  // It drifts on at up to 4 px a frame until it is gone.
  int frames = 0;
  while (spore.state == 2 && frames < 2000) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(spore.state, 0);
  const double x = spore.x / 1024.0, y = spore.y / 1024.0;
  EXPECT_TRUE(x < boundLeft - 256 || x > boundRight + 256 || y < boundTop - 256 ||
              y > boundBottom + 256);
}

// Every 280 frames of its fight the lower body retches eight glow puffs and a spore.
TEST_F(MoffaririsTest, TheOpenLowerBodyRetchesPuffsAndASpore) {
  Spawn();
  ASSERT_GE(RunToMode(1, 1000), 0);
  Step(650);
  BreakUpper();
  ASSERT_GE(RunToMode(4, 1000), 0);
  const int lower = Body().children[0];
  while (Enemy(lower).counterA != 59) Step();
  const size_t spores = SlotsOf(kSpore).size();
  const std::vector<int> before = SlotsOf(kGlowPuff);
  Step();
  ASSERT_EQ(SlotsOf(kSpore).size(), spores + 1);
  std::vector<int> puffs;
  for (int p : SlotsOf(kGlowPuff))
    if (std::find(before.begin(), before.end(), p) == before.end()) puffs.push_back(p);
  ASSERT_EQ(puffs.size(), 8u);
  const GameObject& l = Enemy(lower);
  for (int p : puffs) {
    EXPECT_EQ(Enemy(p).x, l.targetX);
    EXPECT_EQ(Enemy(p).y, l.targetY);
    EXPECT_GT(Enemy(p).yv, 0);  // spilling downward
    EXPECT_EQ(Enemy(p).blend, 1);
  }
  // They fade out by themselves within 64 frames.
  Step(64);
  for (int p : puffs) EXPECT_TRUE(Enemy(p).state == 0 || Enemy(p).wt < 64) << p;
}

TEST_F(MoffaririsTest, PartsDieWithTheBody) {
  Spawn();
  ASSERT_GE(RunToMode(1, 1000), 0);
  const int lower = Body().children[0];
  const int upper = Body().children[1];
  const int eyes[2] = {LivePart(lower, 1), LivePart(lower, 2)};
  RetireEnemy(body_);
  Step();
  EXPECT_EQ(Enemy(lower).state, 3);
  EXPECT_EQ(Enemy(upper).state, 3);
  EXPECT_EQ(Enemy(eyes[0]).state, 3);
  EXPECT_EQ(Enemy(eyes[1]).state, 3);
}


// A look at the hive in motion: not a check, a scene. Run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='MoffaririsScene*'
// and it writes pictures of its phases to /tmp/k2-moffariris/.
class MoffaririsScene : public EnemyFixture {};

TEST_F(MoffaririsScene, DISABLED_PicturesOfEveryPhase) {
  ScenePictures pictures("/tmp/k2-moffariris");
  stageId = 1;
  for (const StageSheet& s : kStageSheets)
    if (s.stageId == 1) LoadLaidOutSheet(s.layout);
  LoadLaidOutSheet(kMoffaririsSheet);
  LoadLaidOutSheet(kMoffaririsNameSheet);
  mapWide = 480;
  invincibleTimer = 1 << 20;
  GameObject& c = Enemy(kControllerSlot);
  c.state = 2;
  c.type = kStandIn;
  const int body = SpawnPart(kMoffariris, kControllerSlot, 0);
  ASSERT_GE(body, 0);

  int frame = 0;
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      Ship().x = CosAt(frame * 2) * 8 * 150;
      Ship().y = 420 * kPx;
      RunGameStep();
    }
  };
  steps(200);
  pictures.Take("rising");
  steps(300);
  pictures.Take("swaying_upper_whole");
  steps(500);
  pictures.Take("eyes_firing");
  RetireEnemy(Enemy(body).children[1]);
  steps(40);
  pictures.Take("larvae_hatching");
  steps(250);
  pictures.Take("larvae_out");
  while (Enemy(body).mode != 4) steps(1);
  steps(330);
  pictures.Take("lower_retching");
  steps(90);
  pictures.Take("spores_swelling");
  RetireEnemy(Enemy(body).children[0]);
  steps(300);
  pictures.Take("body_open_rings");
  RetireEnemy(body);
  steps(200);
  pictures.Take("dying");
  steps(700);
  pictures.Take("blowing_up");
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
