// Boss 1100 of stage 1 with its parts: born from its area controller and riding on it, the
// parts whose destruction (or the clock) moves it from phase to phase, the arms that open
// only once their fingers are gone, the fingers that can be hit only with their eye open,
// and its two endings — destroyed (the controller goes on at once) and escaped (the stage
// ends as cleared).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "enemies/stage1/herakregaaru.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/items.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/shots.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "play/state_hash.h"

namespace {

constexpr int kInert = 100;      // a type without behaviour, standing in for the controller
constexpr int kController = 4;
// How long each phase lasts when no part is destroyed, modes 0..4.
constexpr int kPhaseFrames[5] = {540, 1200, 1920, 1920, 1800};

class HerakregaaruTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    mapWide = 640;
    invincibleTimer = 1 << 20;  // the ship shrugs off bullets: these tests watch the boss
    GameObject& c = PlaceActive(kController, kInert, 0, 0, 1);
    c.z = playZ + Px(40);
    body_ = SpawnPart(kHerakregaaru, kController, 0);
    ASSERT_GE(body_, 0);
    Step();
  }

  GameObject& Controller() { return Enemy(kController); }
  GameObject& Body() { return Enemy(body_); }
  int Part(int k) { return LivePart(body_, k); }
  int Pendant() { return Part(kHerakPendantPart); }
  int Stalk() { return LivePart(Pendant(), kHerakStalkPart); }
  int Arm(int side) { return Part(kHerakFirstArmPart + side); }
  int Cannon(int side) { return Part(kHerakFirstCannonPart + side); }
  int Finger(int side, int k) { return LivePart(Arm(side), k); }

  // One game step of the pools the boss touches (the ship stays where it is).
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      UpdateEnemies();
      UpdateEnemyBullets();
      UpdateParticles();
    }
  }

  // The body's current phase runs out of time on the next step.
  void RunOutPhase() {
    Body().wt = kPhaseFrames[Body().mode] - 1;
    Step();
  }
  void RunOutPhasesUntil(int mode) {
    while (Body().state == 2 && Body().mode < mode) RunOutPhase();
    ASSERT_EQ(Body().mode, mode);
  }

  // One player shot of `damage` right on the enemy, resolved at once; the hp it took.
  int Shoot(int slot, int damage) {
    const GameObject& e = Enemy(slot);
    const int before = e.hp;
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
    return before - e.hp;
  }

  // The cannons out of the way: they slide out beside the arms and, hit first as the lower
  // slots, would take the shots meant for an arm or a finger.
  void RetireCannons() {
    for (int side : {0, 1})
      if (Cannon(side) >= 0) RetireEnemy(Cannon(side));
  }

  // Every slot of the boss's group in use, the body first.
  std::vector<int> Group() {
    std::vector<int> slots;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).state != 0 && Enemy(i).serial == Body().serial) slots.push_back(i);
    return slots;
  }

  int body_ = -1;
};

TEST_F(HerakregaaruTest, ComesFromItsControllerWithEveryPartInPlace) {
  const GameObject& b = Body();
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.spawner, kController);
  EXPECT_NE(Controller().children[0], body_);  // a boss is not its controller's part
  EXPECT_EQ(b.serial, 11);                      // a group of its own
  EXPECT_EQ(b.hp, 5000);
  EXPECT_EQ(b.hitClass, 1);
  EXPECT_EQ(b.sequence, 96);
  EXPECT_EQ(b.angle, 768);
  EXPECT_LT(b.y, Px(-1000));  // far above the field
  EXPECT_EQ(b.z, Controller().z - Px(2));

  const struct {
    int slot, type, flip;
  } parts[] = {
      {Pendant(), kHerakregaaruPendant, 0}, {Stalk(), kHerakregaaruStalk, 0},
      {Part(kHerakUpperGunPart), kHerakregaaruUpperGun, 0},
      {Cannon(0), kHerakregaaruCannon, 0},  {Cannon(1), kHerakregaaruCannon, 1},
      {Arm(0), kHerakregaaruArm, 0},        {Arm(1), kHerakregaaruArm, 1},
      {Finger(0, 0), kHerakregaaruFinger, 0}, {Finger(0, 3), kHerakregaaruFinger, 0},
      {Finger(1, 0), kHerakregaaruFinger, 1}, {Finger(1, 3), kHerakregaaruFinger, 1},
  };
  for (const auto& p : parts) {
    SCOPED_TRACE(p.type);
    ASSERT_GE(p.slot, 0);
    EXPECT_EQ(Enemy(p.slot).type, p.type);
    EXPECT_EQ(Enemy(p.slot).state, 2);
    EXPECT_EQ(Enemy(p.slot).flip, p.flip);
    EXPECT_EQ(Enemy(p.slot).serial, b.serial);
  }
  EXPECT_EQ(Group().size(), 1u + 2 + 1 + 2 + 2 * 5);
  EXPECT_LT(LivePart(Pendant(), kHerakFirstGunPart), 0);  // its guns come out later
}

TEST_F(HerakregaaruTest, RidesOnItsControllerWhereverItGoes) {
  GameObject& c = Controller();
  c.xv = Px(3);
  c.yv = -Px(1);
  for (int frame = 0; frame < 120; ++frame) {
    const int x = Body().x, y = Body().y;
    c.x += c.xv;
    c.y += c.yv;
    c.z += 300;
    Step();
    SCOPED_TRACE(frame);
    ASSERT_EQ(Body().x - x, Body().xv + c.xv);
    ASSERT_EQ(Body().y - y, Body().yv + c.yv);
    ASSERT_EQ(Body().z, c.z - Px(2));
    ASSERT_EQ(Enemy(Pendant()).x, Body().x);  // and its parts with it
  }
  // A slot that no longer holds its controller carries it nowhere.
  c.type = kInert + 1;
  const int x = Body().x, z = Body().z;
  Step();
  EXPECT_EQ(Body().x - x, Body().xv);
  EXPECT_EQ(Body().z, z);
}

// Left and right halves are mirror images about the body (the pendant, for its guns) all
// through the fight: one side turned the wrong way shows at once. (The angle tables hold
// the sine of the next angle up, which puts a mirrored chain of arm and finger some px off.)
TEST_F(HerakregaaruTest, ItsLeftAndRightPartsMirrorEachOther) {
  // Hanging down at first, each arm holds its fingers toward the body.
  for (int k = 0; k < kHerakFingers; ++k) {
    EXPECT_GT(Enemy(Finger(0, k)).x, Enemy(Arm(0)).x) << k;
    EXPECT_LT(Enemy(Finger(1, k)).x, Enemy(Arm(1)).x) << k;
  }
  auto expectMirrored = [&](int left, int right, int centre) {
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    const GameObject &l = Enemy(left), &r = Enemy(right), &c = Enemy(centre);
    EXPECT_LE(std::abs((l.x - c.x) + (r.x - c.x)), Px(10)) << l.type;
    EXPECT_LE(std::abs(l.y - r.y), Px(10)) << l.type;
    EXPECT_EQ(l.flip, 1 - r.flip) << l.type;
  };
  for (int frame = 0; frame < 7400 && Body().mode <= 4; ++frame) {
    Step();
    if (frame % 100 != 0) continue;
    SCOPED_TRACE(frame);
    expectMirrored(Cannon(0), Cannon(1), body_);
    expectMirrored(Arm(0), Arm(1), body_);
    for (int k = 0; k < kHerakFingers; ++k) expectMirrored(Finger(0, k), Finger(1, k), body_);
    if (Body().mode < 2) continue;
    for (int k = 0; k < kHerakGuns; k += 2) {
      const int left = LivePart(Pendant(), kHerakFirstGunPart + k);
      const int right = LivePart(Pendant(), kHerakFirstGunPart + k + 1);
      ASSERT_GE(left, 0);
      ASSERT_GE(right, 0);
      EXPECT_LE(std::abs((Enemy(left).x - Enemy(Pendant()).x) +
                         (Enemy(right).x - Enemy(Pendant()).x)), Px(3)) << k;
      EXPECT_LE(std::abs(Enemy(left).y - Enemy(right).y), Px(3)) << k;
    }
  }
  EXPECT_EQ(Body().mode, 5);  // it went through every phase
}

// Left alone, the boss goes through every phase by its clock, can be shot only in the last,
// and then leaves.
TEST_F(HerakregaaruTest, EachPhaseRunsOutOfTimeWhenNothingIsDestroyed) {
  for (int mode = 0; mode < 5; ++mode) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(Body().mode, mode);
    EXPECT_EQ(Body().hitClass, mode < 4 ? 1 : 2);
    int frames = 0;
    while (Body().state == 2 && Body().mode == mode && frames <= kPhaseFrames[mode]) {
      Step();
      ++frames;
    }
    EXPECT_EQ(frames, kPhaseFrames[mode]);
  }
  EXPECT_EQ(Body().mode, 5);
  EXPECT_EQ(stagePhase, 0);
}

TEST_F(HerakregaaruTest, APhaseEndsAsSoonAsThePartThatHoldsItIsDestroyed) {
  enum Target { kUpperGun, kStalk, kLeftCannon, kRightCannon, kLeftArm, kRightArm };
  const struct Case {
    const char* name;
    int mode;
    std::vector<Target> destroyed;
    int nextMode, bits;
  } cases[] = {
      {"upper gun", 1, {kUpperGun}, 2, 0},
      {"stalk", 2, {kStalk}, 3, 0},
      {"both cannons", 3, {kLeftCannon, kRightCannon}, 4, 2 | 4},
      {"one cannon", 3, {kRightCannon}, 3, 4},
      {"both arms", 3, {kLeftArm, kRightArm}, 3, 8 | 16},
      {"everything", 3, {kLeftArm, kLeftCannon, kRightArm, kRightCannon}, 4, 2 | 4 | 8 | 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    RunOutPhasesUntil(c.mode);
    Step(30);
    for (Target t : c.destroyed) {
      const int slot = t == kUpperGun ? Part(kHerakUpperGunPart)
                       : t == kStalk  ? Stalk()
                       : t <= kRightCannon ? Cannon(t - kLeftCannon)
                                           : Arm(t - kLeftArm);
      ASSERT_GE(slot, 0);
      RetireEnemy(slot);  // as a player's shot leaves it
    }
    Step();
    EXPECT_EQ(Body().mode, c.nextMode);
    EXPECT_EQ(Body().optionIndex, c.bits);
    EXPECT_EQ(Body().hitClass, c.nextMode == 4 ? 2 : 1);
  }
}

TEST_F(HerakregaaruTest, ShotsPassThroughTheBodyUntilItIsLaidOpen) {
  RunOutPhasesUntil(3);
  Step(10);
  EXPECT_EQ(Shoot(body_, 100000), 0);
  EXPECT_EQ(Body().state, 2);
  RunOutPhase();
  EXPECT_EQ(Shoot(body_, 10), 10);
  EXPECT_EQ(Body().state, 2);
}

TEST_F(HerakregaaruTest, DestroyedItSendsItsControllerOnAtOnceAndBurnsForLong) {
  RunOutPhasesUntil(4);
  Step(5);
  Shoot(body_, 100000);
  ASSERT_EQ(Body().state, 3);
  Step();
  EXPECT_EQ(stagePhase, 1);
  EXPECT_EQ(Body().frame, 1);  // the wreck
  stagePhase = 2;              // the controller moves on to the next area
  Controller().z += Px(5);
  Step(1798);
  EXPECT_EQ(Body().state, 3);
  EXPECT_EQ(Body().z, Controller().z - Px(2));  // it still rides on it
  EXPECT_EQ(stagePhase, 2);                     // told once, on its first dying frame
  Step();
  EXPECT_EQ(Body().state, 0);
  EXPECT_EQ(stagePhase, 2);
}

// The boss leaves once its last phase is over, and that ends the stage just as the death of
// a stage's last boss does: the group is gone and the stage is cleared 60 frames later.
TEST_F(HerakregaaruTest, EscapingEndsTheStageAsClearedLikeALastBossesKill) {
  RunOutPhasesUntil(4);
  Step(600);  // down in the field for its last attack
  ASSERT_GT(Body().y, 0);
  RunOutPhase();
  ASSERT_EQ(Body().mode, 5);
  const std::vector<int> group = Group();
  ASSERT_GT(group.size(), 10u);
  int frames = 0;
  while (Body().state == 2 && frames < 2000) {
    ASSERT_GE(Body().y, Px(-1024));
    ASSERT_EQ(stagePhase, 0);
    Step();
    ++frames;
  }
  EXPECT_EQ(Body().state, 0);
  EXPECT_LT(Body().y, Px(-1024));
  EXPECT_EQ(stagePhase, 255);
  for (int slot : group) EXPECT_EQ(Enemy(slot).state, 0) << slot;
  EXPECT_EQ(Controller().state, 2);  // the controller is not part of its group
  gameState = kRunning;
  stageClearTimer = 0;
  for (int i = 0; i < 60; ++i) CountStageEnd();
  EXPECT_EQ(gameState, kRunning);
  CountStageEnd();
  EXPECT_EQ(gameState, kStageCleared);
}

// Every part (the pendant's stalk and guns and the arms' fingers too) enters its dying state
// in the very update in which the body stops fighting, however it stops.
TEST_F(HerakregaaruTest, EveryPartDiesTheMomentTheBodyStopsFighting) {
  for (const char* how : {"destroyed", "freed"}) {
    SCOPED_TRACE(how);
    TearDown();
    SetUp();
    RunOutPhasesUntil(3);
    Step(400);  // the pendant's guns are out
    ASSERT_GE(LivePart(Pendant(), kHerakFirstGunPart + 5), 0);
    std::vector<int> parts = Group();
    parts.erase(parts.begin());  // the body
    ASSERT_EQ(parts.size(), 2u + 6 + 1 + 2 + 2 * 5);
    if (std::string(how) == "destroyed") {
      RetireEnemy(body_);
    } else {
      FreeSlot(body_);
    }
    UpdateEnemies();
    for (int slot : parts) EXPECT_EQ(Enemy(slot).state, 3) << Enemy(slot).type;
  }
}

// An arm opens to shots only when all four of its fingers are gone, whichever lives longest.
TEST_F(HerakregaaruTest, AnArmCannotBeHurtWhileAnyOfItsFingersLives) {
  for (int survivor = 0; survivor < kHerakFingers; ++survivor) {
    SCOPED_TRACE(survivor);
    TearDown();
    SetUp();
    RunOutPhasesUntil(3);
    Step(2);
    RetireCannons();
    const int arm = Arm(0);
    for (int k = 0; k < kHerakFingers; ++k)
      if (k != survivor) RetireEnemy(Finger(0, k));
    Step(70);
    EXPECT_EQ(Enemy(arm).hitClass, 1);
    EXPECT_EQ(Shoot(arm, 100), 0);
    RetireEnemy(Finger(0, survivor));
    Step();
    EXPECT_EQ(Enemy(arm).hitClass, 2);
    EXPECT_EQ(Shoot(arm, 100), 100);
    EXPECT_EQ(Enemy(Arm(1)).hitClass, 1);  // the other arm still has its fingers
  }
}

// The eye opens for the second half of every 128 frames: frame 0 shut, 1..3 opening, and the
// spit at the ship when it is widest.
TEST_F(HerakregaaruTest, AFingerCanBeHitOnlyWhileItsEyeIsOpen) {
  RunOutPhasesUntil(3);
  Step(2);
  RetireCannons();
  const int finger = Finger(1, 2);
  ASSERT_GE(finger, 0);
  ASSERT_EQ(Enemy(finger).mode, 1);
  const struct {
    int counter, frame;
  } eye[] = {{0, 0}, {63, 0}, {64, 1}, {71, 1}, {72, 2}, {80, 3}, {95, 3}, {96, 2},
             {104, 1}, {127, 1}};
  int opened = 0, shut = 0;
  for (int n = 0; n < 260; ++n) {
    Step();
    GameObject& f = Enemy(finger);
    const int counter = f.counterA;
    f.hp = f.hpMax;
    const bool open = counter >= 64;
    SCOPED_TRACE(counter);
    ASSERT_EQ(Shoot(finger, 1), open ? 1 : 0);
    (open ? opened : shut) += 1;
    for (const auto& e : eye)
      if (e.counter == counter) {
        EXPECT_EQ(f.frame, e.frame);
      }
  }
  EXPECT_GT(opened, 100);
  EXPECT_GT(shut, 100);
}

TEST_F(HerakregaaruTest, AStalkThatFallsWithItsPendantPaysNothing) {
  RunOutPhasesUntil(2);
  Step(600);  // the stalk is out and can be shot
  const int stalk = Stalk();
  ASSERT_GE(stalk, 0);
  ASSERT_EQ(Enemy(stalk).hitClass, 2);
  const int64_t score0 = score;
  RetireEnemy(Pendant());  // as when the body dies
  Step();
  EXPECT_EQ(Enemy(stalk).state, 3);
  EXPECT_EQ(Enemy(stalk).power, 0);
  Step(80);
  EXPECT_EQ(score, score0);
  EXPECT_EQ(AliveCount(itemPool), 0);  // and drops nothing
}

// The laid-open body's barrage: five waving fans of 24 that all head down into the field,
// each within 21 of its heading, and a ring of 24 from high above it that starts at the ship.
TEST_F(HerakregaaruTest, TheOpenBodysBarrageHeadsDownAndRingsTheShip) {
  RunOutPhasesUntil(4);
  auto volley = [&](int counter, int type) {
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
    Body().x = 0;
    Body().y = Px(100);
    Body().counterA = counter - 1;
    UpdateEnemies();
    std::vector<int> angles;
    for (int i = 0; i < bulletPool.capacity; ++i)
      if (bulletPool.slot[i].state != 0 && bulletPool.slot[i].type == type)
        angles.push_back(bulletPool.slot[i].angle);
    return angles;
  };
  const std::vector<int> waves = volley(60, 2);
  ASSERT_EQ(waves.size(), 5u * 24);
  for (size_t n = 0; n < waves.size(); ++n) {
    const int heading = 112 * int(n / 24) + 32;
    EXPECT_LE(std::abs(waves[n] - heading), 21) << n;
  }
  const std::vector<int> ring = volley(64, 1);
  ASSERT_EQ(ring.size(), 24u);
  const int start = AngleTo(Ship().x, Ship().y, Body().x, Body().y - Px(160));
  EXPECT_LE(std::abs(AngleDelta(ring[0], start)), 2);
  for (size_t k = 1; k < ring.size(); ++k) EXPECT_EQ(WrapAngle(ring[k] - ring[k - 1]), 43);
}

// Everything the boss is lives in its slots: two fights from the same start are the same
// game, frame for frame, through every phase to its death.
TEST_F(HerakregaaruTest, TwoFightsFromTheSameStartAreTheSameGame) {
  std::vector<uint64_t> first;
  for (int run = 0; run < 2; ++run) {
    if (run == 1) {
      TearDown();
      SetUp();
    }
    for (int frame = 0; frame < 6000; ++frame) {
      if (frame == 700 && Part(kHerakUpperGunPart) >= 0) Shoot(Part(kHerakUpperGunPart), 100000);
      if (frame == 2400 && Stalk() >= 0) Shoot(Stalk(), 100000);
      if (frame == 3400) {
        for (int side : {0, 1})
          if (Cannon(side) >= 0) Shoot(Cannon(side), 100000);
      }
      if (frame == 3600 && Body().state == 2) Shoot(body_, 100000);
      RunGameStep();
      if (frame % 8 != 0) continue;
      const uint64_t h = HashGameState();
      if (run == 0) {
        first.push_back(h);
      } else if (h != first[frame / 8]) {
        FAIL() << "the fights part at frame " << frame;
      }
    }
  }
  EXPECT_EQ(stagePhase, 1);
}

}  // namespace
