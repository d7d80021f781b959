// The last boss of stage 1: the front body 1110 placed by a stand-in for its area controller,
// the rear body 1111 that breaks loose when the front body dies and fights on alone, their
// parts, and the husks 1121. How the phases follow each other, when the rear body grows its
// parts, how its fight and its death end the stage, how the tail fires and falls apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/area_controller.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/scene_pictures.h"
#include "enemies/framework.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/shots.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "stages/stage1_boss_sheets.h"

namespace {

class DagockaiTest : public EnemyFixture {
 protected:
  static constexpr int kPx = 1024;
  static constexpr int kController = 5;

  void SetUp() override {
    EnemyFixture::SetUp();
    mapWide = 640;
    invincibleTimer = 1 << 20;  // the ship never dies here
  }

  // The front body as its controller places it; set up on the next update.
  int SpawnBoss() {
    GameObject& c = PlaceActive(kController, 100, 0, 0, 1);
    c.serial = 7;
    const int body = SpawnPart(kDagockai, kController, 0);
    EXPECT_GE(body, 0);
    UpdateEnemies();
    return body;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  // Steps until the predicate holds (at most `limit` frames); the frames it took, or -1.
  template <class F>
  int RunUntil(F done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      UpdateEnemies();
      if (done()) return i;
    }
    return -1;
  }

  std::vector<int> Live(int type) {
    std::vector<int> slots;
    for (int i = 0; i < enemyPool.capacity; ++i) {
      if (Enemy(i).state != 0 && Enemy(i).type == type) slots.push_back(i);
    }
    return slots;
  }
  int First(int type) {
    const std::vector<int> s = Live(type);
    return s.empty() ? -1 : s[0];
  }

  int CountParticles(int type, int sequence) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i) {
      const GameObject& p = particlePool.slot[i];
      n += p.state != 0 && p.type == type && p.sequence == sequence;
    }
    return n;
  }
  int CountBullets(int type) {
    int n = 0;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      n += bulletPool.slot[i].state != 0 && bulletPool.slot[i].type == type;
    }
    return n;
  }
  void ClearBullets() {
    for (int i = 0; i < bulletPool.capacity; ++i) ClearSlot(bulletPool, i);
  }

  // One player shot of `damage` right on the enemy, resolved at once.
  void Shoot(int slot, int damage) {
    const GameObject& e = Enemy(slot);
    GameObject& s = shotPool.slot[0];
    ClearSlot(shotPool, 0);
    s.state = 1;
    s.x = e.x;
    s.y = e.y;
    s.z = e.z;
    s.hitW = s.hitH = 1;
    s.damage = damage;
    s.power = 0;
    UpdatePlayerShots();
  }

  // The front body in its last phase, past its invulnerable frames.
  int BodyInLastPhase() {
    const int body = SpawnBoss();
    EXPECT_GT(RunUntil([&] { return Enemy(body).mode == 3; }, 3000), 0);
    Run(300);
    return body;
  }

  // The front body destroyed: the rear body is loose. Returns the rear body.
  int LooseRearBody() {
    const int body = BodyInLastPhase();
    const int rear = First(kDagockaiRear);
    Shoot(body, 100000);
    EXPECT_EQ(Enemy(body).state, 3);
    EXPECT_GT(RunUntil([&] { return Enemy(rear).mode == 3; }, 5), 0);
    return rear;
  }

  // The loose rear body at the start of its fight, tail and all.
  int FightingRearBody() {
    const int rear = LooseRearBody();
    EXPECT_GT(RunUntil([&] { return Enemy(rear).mode == 4; }, 1000), 0);
    return rear;
  }

  // The tail's segments from the base to the tip.
  std::vector<int> TailFromTheBase(int rear) {
    std::vector<int> chain;
    int link = LivePart(rear, 2);
    while (link >= 0 && Enemy(link).type == kDagockaiTail) {
      chain.push_back(link);
      link = LivePart(link, 0);
    }
    return chain;
  }
};

TEST_F(DagockaiTest, FrontBodyKeepsItsControllerAndBringsItsRearBodyWithWingsAndLegs) {
  const int body = SpawnBoss();
  const GameObject& b = Enemy(body);
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.spawner, kController);
  EXPECT_NE(Enemy(kController).children[0], body);
  EXPECT_EQ(b.serial, 11);  // a group of its own
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 1024 * kPx);
  EXPECT_EQ(b.angle, 768);
  EXPECT_EQ(b.drawAngle, 0);
  EXPECT_EQ(b.hp, 17000);
  EXPECT_EQ(b.hitClass, 10);

  const int rear = First(kDagockaiRear);
  ASSERT_GE(rear, 0);
  EXPECT_EQ(Enemy(rear).serial, b.serial);
  EXPECT_EQ(Live(kDagockaiWing).size(), 2u);
  EXPECT_EQ(Live(kDagockaiLeg).size(), 2u);
  // Hung 128 px behind the body (below it, as the body heads up), one px nearer the eye.
  Run(1);
  EXPECT_EQ(Enemy(rear).x, b.x);
  EXPECT_NEAR(Enemy(rear).y, b.y + 128 * kPx, kPx);
  EXPECT_EQ(Enemy(rear).z, b.z - 1024);
  // The wings 160 px out, an eighth of a turn off the heading to either side.
  for (int w : Live(kDagockaiWing)) {
    const int side = 2 * Enemy(w).flip - 1;
    EXPECT_NEAR(Enemy(w).x, Enemy(rear).x + side * 113 * kPx, 2 * kPx);
    EXPECT_NEAR(Enemy(w).y, Enemy(rear).y - 113 * kPx, 2 * kPx);
    EXPECT_EQ(Enemy(w).frame / 4, 1);  // wings show frames 4..7
  }
}

TEST_F(DagockaiTest, FrontBodyRisesFiresAndTurnsToItsBigBeamInOrder) {
  const int body = SpawnBoss();
  GameObject& b = Enemy(body);
  const int rear = First(kDagockaiRear);
  const int wing = First(kDagockaiWing);

  Run(8);
  EXPECT_EQ(b.mode, 0);
  Run(1);
  EXPECT_EQ(b.mode, 1);
  const int rising = RunUntil([&] { return b.mode == 2; }, 3000);
  ASSERT_GT(rising, 0);
  EXPECT_EQ(b.z, playZ + 16);
  EXPECT_EQ(b.hp, b.hpMax);
  Run(1);
  EXPECT_EQ(Enemy(rear).mode, 1);
  EXPECT_EQ(Enemy(wing).mode, 1);

  // Mode 2: shots cannot hurt it for its first 479 frames.
  Run(100);
  Shoot(body, 1000);
  Run(1);
  EXPECT_EQ(b.hp, b.hpMax);
  const int wanderers = RunUntil([&] { return CountBullets(kBulletWanderer) > 0; }, 400);
  EXPECT_GT(wanderers, 0);
  RunUntil([&] { return b.wt == 480; }, 1000);
  Shoot(body, 1000);
  Run(1);
  EXPECT_EQ(b.hp, b.hpMax - 1000);

  ASSERT_GT(RunUntil([&] { return b.mode == 3; }, 1000), 0);
  Run(1);
  EXPECT_EQ(Enemy(rear).mode, 2);
  EXPECT_EQ(Enemy(wing).mode, 2);

  // Mode 3: the special attack's plates, then the beam hung on the body.
  RunUntil([&] { return b.counterA == 60; }, 100);
  EXPECT_EQ(CountParticles(245, 70), 2);
  RunUntil([&] { return b.wt == 359; }, 400);
  EXPECT_EQ(CountBullets(kBulletWhip), 0);
  Run(1);
  ASSERT_EQ(CountBullets(kBulletWhip), 1);
  for (int i = 0; i < bulletPool.capacity; ++i) {
    if (bulletPool.slot[i].state != 0 && bulletPool.slot[i].type == kBulletWhip) {
      EXPECT_EQ(bulletPool.slot[i].parent, body);
    }
  }
  // The fliers come every 20 frames between 840 and 1680.
  RunUntil([&] { return b.wt == 859; }, 600);
  EXPECT_EQ(Live(kDagockaiFlier).size(), 0u);
  Run(1);
  ASSERT_EQ(Live(kDagockaiFlier).size(), 1u);
  const GameObject& f = Enemy(First(kDagockaiFlier));
  EXPECT_EQ(f.y, -128 * kPx);
  EXPECT_EQ(f.parent, body);
  Run(20);
  EXPECT_EQ(Live(kDagockaiFlier).size(), 2u);
}

TEST_F(DagockaiTest, FrontBodysDeathSetsTheRearBodyLooseAndLeavesItsGroupStanding) {
  const int body = BodyInLastPhase();
  const int rear = First(kDagockaiRear);
  Run(560);  // fliers out
  ASSERT_FALSE(Live(kDagockaiFlier).empty());
  Shoot(body, 100000);
  ASSERT_EQ(Enemy(body).state, 3);
  Run(1);
  EXPECT_EQ(Enemy(rear).state, 2);
  EXPECT_EQ(Enemy(rear).mode, 3);
  for (int w : Live(kDagockaiWing)) EXPECT_EQ(Enemy(w).state, 2);
  // The fliers die with the body that let them out.
  for (int f : Live(kDagockaiFlier)) EXPECT_EQ(Enemy(f).state, 3);

  // Loose, it cannot be hurt until it fights.
  Shoot(rear, 1000);
  Run(1);
  EXPECT_EQ(Enemy(rear).hp, Enemy(rear).hpMax);
  // The front body's wreck falls away and frees only its own slot.
  EXPECT_GT(RunUntil([&] { return Enemy(body).state == 0; }, 400), 0);
  EXPECT_EQ(Enemy(rear).state, 2);
  EXPECT_EQ(Live(kDagockaiWing).size(), 2u);
  // Its legs stay, its wings fold back behind it, upright.
  RunUntil([&] { return Enemy(rear).wt == 600; }, 700);
  for (int w : Live(kDagockaiWing)) {
    EXPECT_LT(Enemy(w).y, Enemy(rear).y + 128 * kPx);
    EXPECT_GT(Enemy(w).y, Enemy(rear).y);
    EXPECT_EQ(Enemy(w).angle, Enemy(rear).angle);
  }
  EXPECT_NEAR(Enemy(rear).angle, 768, 16);
}

TEST_F(DagockaiTest, LooseRearBodyGrowsItsPartsAndShowsItsNameOnTime) {
  const int rear = LooseRearBody();
  GameObject& r = Enemy(rear);
  // (frame of the loose phase, part, how many it grows then)
  struct Growth {
    int wt;
    int type;
    int count;
  };
  const Growth kGrowths[] = {
      {240, kDagockaiTail, 1}, {240, kDagockaiHead, 1}, {360, kDagockaiFeeler, 2}};
  for (int wt : {240, 360}) {
    RunUntil([&] { return r.wt == wt - 1; }, 1000);
    for (const Growth& g : kGrowths) {
      if (g.wt == wt) {
        EXPECT_TRUE(Live(g.type).empty()) << g.type;
      }
    }
    Run(1);
    for (const Growth& g : kGrowths) {
      if (g.wt != wt) continue;
      // A segment of the tail grows the next on its first update, so it may be longer.
      if (g.type == kDagockaiTail) {
        EXPECT_GE(int(Live(g.type).size()), g.count);
      } else {
        EXPECT_EQ(int(Live(g.type).size()), g.count) << g.type;
      }
    }
  }
  EXPECT_EQ(r.optionIndex, 0);
  // The tail grows a link a frame: eight segments and five spines at its tip.
  Run(12);
  const std::vector<int> tail = TailFromTheBase(rear);
  ASSERT_EQ(tail.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Enemy(tail[k]).optionIndex, k + 1);
  EXPECT_EQ(Live(kDagockaiSpine).size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Enemy(LivePart(tail[7], k)).type, kDagockaiSpine);

  // Its own name (the second on the name sheet) at 600.
  RunUntil([&] { return r.wt == 599; }, 1000);
  EXPECT_EQ(CountParticles(242, 67), 0);
  Run(1);
  EXPECT_EQ(CountParticles(242, 67), 1);
  EXPECT_EQ(CountParticles(243, 69), 1);
  // Each wing has grown its two guns and four legs by then.
  EXPECT_EQ(Live(kDagockaiBeamGun).size(), 2u);
  EXPECT_EQ(Live(kDagockaiRearGun).size(), 2u);
  EXPECT_EQ(Live(kDagockaiLeg).size(), 10u);

  RunUntil([&] { return r.wt == 840; }, 1000);
  EXPECT_EQ(r.mode, 3);
  Run(1);
  EXPECT_EQ(r.mode, 4);
}

TEST_F(DagockaiTest, RearBodyPassesLowAndHighByTurnsAndLeavesAfterTheSixthLowPass) {
  const int rear = FightingRearBody();
  GameObject& r = Enemy(rear);
  const int serial = r.serial;
  for (int pass = 1; pass <= 6; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(r.mode, 4);
    EXPECT_EQ(r.paramA, pass - 1);
    Run(600);
    EXPECT_GT(r.y, 300 * kPx);  // low over the ship
    EXPECT_GE(r.z, playZ + 64);
    EXPECT_LE(r.z, playZ + 512 * kPx);
    Run(1080 - 600);
    EXPECT_EQ(r.mode, 4);
    Run(1);
    EXPECT_EQ(r.paramA, pass);
    if (pass == 6) break;
    EXPECT_EQ(r.mode, 5);
    Run(600);
    EXPECT_LT(r.y, 100 * kPx);  // high above it
    Run(960 - 600);
    EXPECT_EQ(r.mode, 5);
    Run(1);
  }
  EXPECT_EQ(r.mode, 6);
  EXPECT_EQ(stagePhase, 0);
  ASSERT_GT(RunUntil([&] { return r.state == 0; }, 2000), 0);
  EXPECT_EQ(stagePhase, 255);
  for (int i = 0; i < enemyPool.capacity; ++i) {
    EXPECT_FALSE(Enemy(i).state != 0 && Enemy(i).serial == serial) << i;
  }
  EXPECT_EQ(Enemy(kController).state, 2);
}

TEST_F(DagockaiTest, RearBodysDeathEndsTheStageAtItsFourHundredEightiethDyingFrame) {
  const int rear = FightingRearBody();
  GameObject& r = Enemy(rear);
  Run(300);
  Shoot(rear, 100000);
  ASSERT_EQ(r.state, 3);
  RunUntil([&] { return r.counterC == 479; }, 600);
  EXPECT_EQ(r.state, 3);
  EXPECT_EQ(stagePhase, 0);
  EXPECT_EQ(r.alpha, 0);  // faded out since its burst at 360
  Run(1);
  EXPECT_EQ(r.counterC, 480);
  EXPECT_EQ(r.state, 0);
  EXPECT_EQ(stagePhase, 255);
  // Everything it carried has died with it by then.
  for (int type : {kDagockaiWing, kDagockaiLeg, kDagockaiTail, kDagockaiSpine, kDagockaiHead,
                   kDagockaiFeeler, kDagockaiBeamGun, kDagockaiRearGun}) {
    EXPECT_TRUE(Live(type).empty()) << type;
  }
}

TEST_F(DagockaiTest, TailHoldsItsFireThroughTheLowPassThenRipplesDownTwentyFramesASegment) {
  const int rear = FightingRearBody();
  GameObject& r = Enemy(rear);
  Run(1);
  const std::vector<int> tail = TailFromTheBase(rear);
  ASSERT_EQ(tail.size(), 8u);
  for (int t : tail) {
    EXPECT_EQ(Enemy(t).mode, 1);
    EXPECT_EQ(Enemy(t).counterA, -180);
  }
  // No side shots from the tail through the whole low pass.
  int shotsInLowPass = 0;
  while (r.wt < 1080) {  // the next update starts the high pass, for the tail as well
    ClearBullets();
    UpdateEnemies();
    shotsInLowPass += CountBullets(1);
  }
  EXPECT_EQ(shotsInLowPass, 0);
  // High pass: each segment n fires its pair at (n + 6) x 20 after a hold of 180 frames.
  std::vector<int> pairsAt;
  for (int frame = 1; frame <= 480; ++frame) {
    ClearBullets();
    UpdateEnemies();
    const int n = CountBullets(1);
    if (n > 0) {
      EXPECT_EQ(n, 2) << frame;
      pairsAt.push_back(frame);
    }
  }
  std::vector<int> expected;
  for (int n = 1; n <= 8; ++n) expected.push_back(180 + (n + 6) * 20);
  EXPECT_EQ(pairsAt, expected);
}

TEST_F(DagockaiTest, TailFallsApartFromTheBaseOneSegmentEveryTenFrames) {
  const int rear = FightingRearBody();
  const std::vector<int> tail = TailFromTheBase(rear);
  ASSERT_EQ(tail.size(), 8u);
  Run(300);
  Shoot(rear, 100000);
  std::vector<int> fell(tail.size(), -1);
  for (int frame = 1; frame <= 200; ++frame) {
    UpdateEnemies();
    for (size_t k = 0; k < tail.size(); ++k) {
      if (fell[k] < 0 && Enemy(tail[k]).state == 3) fell[k] = frame;
    }
  }
  ASSERT_GT(fell[0], 0);
  for (size_t k = 1; k < tail.size(); ++k) EXPECT_EQ(fell[k] - fell[k - 1], 10) << k;
}

TEST_F(DagockaiTest, PartsDieWithTheirParent) {
  const int rear = FightingRearBody();
  Run(300);
  // A wing shot down takes its guns and legs with it, the other wing's stay.
  const int wing = First(kDagockaiWing);
  const std::vector<int> carried = {LivePart(wing, 3), LivePart(wing, 4),
                                    LivePart(wing, 5 + Enemy(wing).flip)};
  for (int p : carried) ASSERT_GE(p, 0);
  Shoot(wing, 100000);
  ASSERT_EQ(Enemy(wing).state, 3);
  Run(1);
  for (int p : carried) EXPECT_EQ(Enemy(p).state, 3) << Enemy(p).type;
  EXPECT_EQ(Live(kDagockaiBeamGun).size(), 2u);  // dying, still in the pool
  for (int g : Live(kDagockaiBeamGun)) {
    if (Enemy(g).parent != wing) {
      EXPECT_EQ(Enemy(g).state, 2);
    }
  }
  // The rear body takes every part it carries.
  Shoot(rear, 100000);
  Run(1);
  for (int type : {kDagockaiWing, kDagockaiLeg, kDagockaiHead, kDagockaiFeeler,
                   kDagockaiBeamGun, kDagockaiRearGun}) {
    for (int p : Live(type)) EXPECT_EQ(Enemy(p).state, 3) << type;
  }
}

TEST_F(DagockaiTest, HuskFallsOutOfTheFieldWithItsLegsAndLeavesItsControllerAlone) {
  GameObject& c = PlaceActive(kController, 100, 0, 0, 1);
  c.serial = 7;
  const int husk = SpawnPart(kDagockaiHusk, kController, 0);
  ASSERT_GE(husk, 0);
  GameObject& h = Enemy(husk);
  h.x = 120 * kPx;
  h.y = -200 * kPx;
  h.z = playZ + 300 * kPx;
  UpdateEnemies();
  EXPECT_EQ(h.state, 2);
  EXPECT_NE(h.serial, 7);
  EXPECT_EQ(h.hitClass, 1);
  ASSERT_EQ(Live(kDagockaiLeg).size(), 2u);
  int lastY = h.y;
  const int frames = RunUntil(
      [&] {
        if (h.state != 0) lastY = h.y;
        return h.state == 0;
      },
      1000);
  ASSERT_GT(frames, 0);
  EXPECT_LE(lastY, 1200 * kPx);  // still there at 1200 px, gone below it
  EXPECT_GT(h.y, 1200 * kPx);
  EXPECT_TRUE(Live(kDagockaiLeg).empty());
  EXPECT_EQ(c.state, 2);
}

}  // namespace

// A look at the boss in motion: not a check, a scene. Disabled in the normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='DagockaiScene*'
// and it writes pictures of its phases to /tmp/k2-dagockai/.
class DagockaiScene : public DagockaiTest {};

TEST_F(DagockaiScene, DISABLED_PicturesOfEveryPhase) {
  ScenePictures pictures("/tmp/k2-dagockai");
  for (const SheetLayout* sheet : {&kInsectBodiesSheet, &kDagockaiPartsSheet,
                                   &kDagockaiNameSheet}) {
    ReleaseAreaSheet(*sheet);
    LoadAreaSheet(*sheet);
  }
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) RunGameStep();
  };
  auto until = [&](auto done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) RunGameStep();
  };

  const int body = SpawnBoss();
  GameObject& b = Enemy(body);
  const int rear = First(kDagockaiRear);
  GameObject& r = Enemy(rear);
  const int husk = SpawnPart(kDagockaiHusk, kController, 1);
  if (husk >= 0) {
    Enemy(husk).x = -160 * kPx;
    Enemy(husk).y = -300 * kPx;
    Enemy(husk).z = playZ + 200 * kPx;
  }
  steps(90);
  pictures.Take("husk_falling");
  steps(210);
  pictures.Take("rising");
  until([&] { return b.mode == 2; }, 2000);
  steps(160);
  pictures.Take("wanderers");
  until([&] { return b.mode == 3; }, 2000);
  steps(420);
  pictures.Take("big_beam");
  steps(500);
  pictures.Take("beam_and_fliers");
  Shoot(body, 100000);
  steps(60);
  pictures.Take("front_body_falling");
  steps(240);
  pictures.Take("tail_and_head_growing");
  until([&] { return r.wt == 620; }, 1000);
  pictures.Take("name_wings_folded");
  until([&] { return r.mode == 4; }, 1000);
  steps(300);
  pictures.Take("low_pass_beams");
  steps(330);
  pictures.Take("low_pass_tentacle");
  until([&] { return r.mode == 5; }, 2000);
  steps(330);
  pictures.Take("high_pass_tail_ripple");
  steps(150);
  pictures.Take("high_pass_rear_guns");
  Shoot(rear, 100000);
  steps(60);
  pictures.Take("rear_body_dying");
  steps(300);
  pictures.Take("rear_body_fading");
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}
