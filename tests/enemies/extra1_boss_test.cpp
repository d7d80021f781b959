// Boss 1070 of stage 16, spawned from a stand-in for its area controller: how it is born
// with its guns and wing turrets, its entry and its fight, the guns that can never be hurt,
// the turrets that can be shot off only once it fights, and its death, which takes every
// part with it and clears the stage at its very end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"

namespace {

constexpr int kControllerSlot = 4;  // a stand-in for the area controller 2802
constexpr int kStandIn = 100;       // a type without behaviour

class Extra1BossTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    GameObject& c = Enemy(kControllerSlot);
    c.state = 2;
    c.type = kStandIn;
    mapWide = 320;
    invincibleTimer = 1 << 20;  // bullets leave the ship alone: these tests watch the boss
    Ship().x = 0;
    Ship().y = Px(420);
  }

  int Spawn() {
    body_ = SpawnPart(kJucta, kControllerSlot, 0);
    return body_;
  }
  GameObject& Body() { return Enemy(body_); }

  // One frame with the bullets fired in it kept apart: the pool is emptied first, so what is
  // in it afterwards was fired by the boss in this frame.
  void StepCountingShots(std::map<int, int>* firedByType = nullptr) {
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
    UpdateEnemies();
    if (!firedByType) return;
    for (int i = 0; i < bulletPool.capacity; ++i)
      if (bulletPool.slot[i].state != 0) (*firedByType)[bulletPool.slot[i].type] += 1;
  }

  void StartFight() {
    ASSERT_GE(Spawn(), 0);
    for (int n = 0; n < 1000 && Body().mode == 0; ++n) StepCountingShots();
    ASSERT_EQ(Body().mode, 1);
  }

  std::vector<int> Parts(int type) {
    std::vector<int> out;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).type == type) out.push_back(i);
    return out;
  }

  int body_ = -1;
};

TEST_F(Extra1BossTest, BornFromItsControllerWithTwoGunsOnItsBackAndFourTurretsOnItsWings) {
  ASSERT_GE(Spawn(), 0);
  UpdateEnemies();
  EXPECT_EQ(Body().state, 2);
  EXPECT_EQ(Body().spawner, kControllerSlot);
  EXPECT_EQ(Body().hpMax, 16000);
  EXPECT_EQ(Body().hitClass, 10);
  EXPECT_EQ(Body().z, playZ + 512);
  const std::vector<int> guns = Parts(kJuctaGun);
  ASSERT_EQ(guns.size(), 2u);
  std::set<int> gunXs;
  for (int g : guns) {
    EXPECT_EQ(Enemy(g).serial, Body().serial);
    EXPECT_EQ(Enemy(g).y, Body().y - Px(28));
    EXPECT_EQ(Enemy(g).z, Body().z - 2);
    gunXs.insert(Enemy(g).x - Body().x);
  }
  EXPECT_EQ(gunXs, (std::set<int>{-Px(18), Px(18)}));
  // The turrets: an inner pair of spirals and an outer pair of fans, mirrored across the
  // body and out on its wings, beyond its hit box.
  const std::vector<int> turrets = Parts(kJuctaTurret);
  ASSERT_EQ(turrets.size(), 4u);
  std::map<int, std::set<int>> sidesByPattern;
  std::map<int, int> reachByPattern;
  for (int t : turrets) {
    const GameObject& e = Enemy(t);
    EXPECT_EQ(e.serial, Body().serial);
    EXPECT_EQ(e.hpMax, 3000);
    const int dx = (e.x - Body().x) / kPx;
    sidesByPattern[e.paramA].insert(dx > 0 ? 1 : -1);
    EXPECT_GT(std::abs(dx), Body().hitW) << t;
    if (reachByPattern.count(e.paramA)) {
      EXPECT_EQ(reachByPattern[e.paramA], std::abs(dx));
    }
    reachByPattern[e.paramA] = std::abs(dx);
  }
  EXPECT_EQ(sidesByPattern[0], (std::set<int>{-1, 1}));
  EXPECT_EQ(sidesByPattern[1], (std::set<int>{-1, 1}));
  EXPECT_LT(reachByPattern[0], reachByPattern[1]);
}

TEST_F(Extra1BossTest, ItComesDownInvulnerablyForFourSecondsRockingAroundTheMiddle) {
  ASSERT_GE(Spawn(), 0);
  int minX = 1 << 30, maxX = -(1 << 30), enteredAt = -1;
  std::map<int, int> fired;
  for (int f = 1; f <= 400 && enteredAt < 0; ++f) {
    Body().hp = 10;  // whatever it took, it is whole again next frame
    StepCountingShots(&fired);
    EXPECT_EQ(Body().hp, Body().hpMax) << f;
    if (Body().mode == 1) enteredAt = f;
    if (f > 120) {
      minX = std::min(minX, Body().x);
      maxX = std::max(maxX, Body().x);
    }
  }
  // Its set-up frame, then 240 frames of entry.
  EXPECT_EQ(enteredAt, 241);
  EXPECT_TRUE(fired.empty());
  // It has come down and bobs about its 64 px line.
  EXPECT_GE(Body().y, Px(-8));
  EXPECT_LE(Body().y, Px(136));
  // It rocks from side to side around the middle, chasing its swinging point at a pixel
  // a frame.
  EXPECT_NEAR((minX + maxX) / 2.0 / kPx, 0, 8);
  EXPECT_GT(maxX - minX, Px(32));
  EXPECT_LT(maxX - minX, Px(128));
}

TEST_F(Extra1BossTest, FightingItSwaysAroundTheShipAndPoursItsBeamEvery512Frames) {
  Ship().x = Px(100);
  StartFight();
  std::vector<int> beamFrames;
  int minX = 1 << 30, maxX = -(1 << 30);
  for (int f = 1; f <= 1024; ++f) {
    std::map<int, int> fired;
    StepCountingShots(&fired);
    if (fired[kBulletBeam] > 0) beamFrames.push_back(f);
    if (f > 300) {
      minX = std::min(minX, Body().x);
      maxX = std::max(maxX, Body().x);
    }
    EXPECT_LE(fired[kBulletBeam], 1);
  }
  EXPECT_NEAR(Body().y / double(kPx), 128, 24);
  EXPECT_NEAR((minX + maxX) / 2.0 / kPx, 100, 24);
  // Two pours, one every 512 frames, a beam every fourth frame once 444 of them have passed.
  ASSERT_FALSE(beamFrames.empty());
  EXPECT_GE(beamFrames.front(), 444);
  EXPECT_LE(beamFrames.front(), 447);
  int pours = 1;
  for (size_t i = 1; i < beamFrames.size(); ++i) {
    const int gap = beamFrames[i] - beamFrames[i - 1];
    if (gap != 4) {
      ++pours;
      EXPECT_GT(gap, 400);
    }
  }
  EXPECT_EQ(pours, 2);
  // The beam bullets hang on the boss, growing out of its nose.
  StepCountingShots();
  for (int n = 0; n < 600; ++n) {
    std::map<int, int> fired;
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
    UpdateEnemies();
    for (int i = 0; i < bulletPool.capacity; ++i) {
      const GameObject& b = bulletPool.slot[i];
      if (b.state == 0 || b.type != kBulletBeam) continue;
      EXPECT_EQ(b.parent, body_);
      EXPECT_EQ(Body().histX[0], Body().x);
      EXPECT_NEAR((Body().histY[0] - Body().y) / double(kPx), 144, 2);
      return;
    }
  }
  FAIL() << "no beam in 600 frames";
}

TEST_F(Extra1BossTest, InTheFightEveryGunAndTurretFiresItsOwnPattern) {
  StartFight();
  std::map<int, int> fired;
  for (int f = 0; f < 384; ++f) StepCountingShots(&fired);
  // Each gun: a burst of seven aimed tumblers every 192 frames.
  EXPECT_EQ(fired[kBulletTumbler], 2 * 7 * 2);
  // The spirals come three at a time, the fans fifteen at a time (three fans of five); the
  // wing tips sway out beside the field now and then, where nothing is fired.
  EXPECT_GT(fired[0], 0);
  EXPECT_EQ(fired[0] % 3, 0);
  EXPECT_GT(fired[4], 0);
  EXPECT_EQ(fired[4] % 15, 0);
  EXPECT_LE(fired[4], 2 * 15 * (384 / 48));
}

TEST_F(Extra1BossTest, TheGunsCanNeverBeHurtAndTheTurretsOnlyOnceItFights) {
  ASSERT_GE(Spawn(), 0);
  UpdateEnemies();
  const std::vector<int> guns = Parts(kJuctaGun);
  const std::vector<int> turrets = Parts(kJuctaTurret);
  auto hurt = [&](int type) {
    for (int s : type == kJuctaGun ? guns : turrets) Enemy(s).hp -= 500;
  };
  auto whole = [&](int type) {
    for (int s : type == kJuctaGun ? guns : turrets)
      if (Enemy(s).hp != Enemy(s).hpMax) return false;
    return true;
  };
  struct Case {
    const char* when;
    int type;
    bool healed;
  };
  // While it enters.
  for (const Case& c : {Case{"entering: gun", kJuctaGun, true},
                        Case{"entering: turret", kJuctaTurret, true}}) {
    SCOPED_TRACE(c.when);
    hurt(c.type);
    UpdateEnemies();
    EXPECT_EQ(whole(c.type), c.healed);
  }
  for (int n = 0; n < 400 && Body().mode == 0; ++n) UpdateEnemies();
  ASSERT_EQ(Body().mode, 1);
  for (const Case& c : {Case{"fighting: gun", kJuctaGun, true},
                        Case{"fighting: turret", kJuctaTurret, false}}) {
    SCOPED_TRACE(c.when);
    hurt(c.type);
    UpdateEnemies();
    EXPECT_EQ(whole(c.type), c.healed);
  }
  // Shots pass through the guns; a turret shot off dies alone and the boss fights on.
  for (int g : guns) EXPECT_LE(Enemy(g).hitClass, 1);
  const int lost = turrets[0];
  Enemy(lost).hp = -1;
  Enemy(lost).state = 3;
  for (int n = 0; n < 200; ++n) UpdateEnemies();
  EXPECT_EQ(Enemy(lost).state == 0 || Enemy(lost).type != kJuctaTurret, true);
  EXPECT_EQ(Body().state, 2);
  EXPECT_EQ(Parts(kJuctaTurret).size(), 3u);
  for (int g : guns) EXPECT_EQ(Enemy(g).state, 2);
}

TEST_F(Extra1BossTest, ItsDeathTakesEveryPartWithItAndClearsTheStageOnlyAtItsEnd) {
  StartFight();
  for (int n = 0; n < 100; ++n) UpdateEnemies();
  const std::vector<int> parts = [&] {
    std::vector<int> p = Parts(kJuctaGun);
    for (int t : Parts(kJuctaTurret)) p.push_back(t);
    return p;
  }();
  ASSERT_EQ(parts.size(), 6u);
  Body().hp = -1;
  Body().state = 3;
  Body().counterC = 0;
  UpdateEnemies();
  for (int p : parts) EXPECT_EQ(Enemy(p).state, 3) << p;
  // The guns stop with it.
  std::map<int, int> fired;
  for (int n = 0; n < 200; ++n) StepCountingShots(&fired);
  EXPECT_EQ(fired[kBulletTumbler], 0);
  EXPECT_EQ(fired[kBulletBeam], 0);
  int clearedAt = -1;
  for (int f = 202; f <= 1400 && clearedAt < 0; ++f) {
    UpdateEnemies();
    if (stagePhase == 255) clearedAt = f;
    if (clearedAt < 0) {
      EXPECT_EQ(Body().state, 3) << f;
    }
  }
  // The boss death: 1043 frames from its first.
  EXPECT_EQ(clearedAt, 1043);
  EXPECT_EQ(Body().state, 0);
  EXPECT_TRUE(Parts(kJucta).empty());
  EXPECT_TRUE(Parts(kJuctaGun).empty());
  EXPECT_TRUE(Parts(kJuctaTurret).empty());
}

}  // namespace
