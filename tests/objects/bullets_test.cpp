#include "objects/bullets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "play/game_flow.h"

namespace {

constexpr int kPx = 1024;

// Empty pools, fixed tables, a fresh stage's play state; no ship unless a test puts one.
class BulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    ClearAllPools();
    ResetGame();
    stageIndex = 0;
    boundLeft = -992, boundRight = 992, boundTop = 0, boundBottom = 480;
    cmx = 0;
    shakeX = shakeY = 0;
  }

  // The ship alone in friend slot 0, three lives, at (x, y) px.
  GameObject& PutShip(int xPx, int yPx) {
    GameObject& s = friendPool.slot[0];
    s.state = 2;
    s.type = kFriendShip;
    s.x = xPx * kPx;
    s.y = yPx * kPx;
    s.z = playZ;
    s.hitW = s.hitH = 14;
    s.hp = 3;
    return s;
  }

  // A bubble (shield or barrier) of `radius` px centred at (x, y) px.
  GameObject& PutBubble(int slot, int type, int xPx, int yPx, int radius) {
    GameObject& f = friendPool.slot[slot];
    f.state = 2;
    f.type = type;
    f.x = xPx * kPx;
    f.y = yPx * kPx;
    f.z = playZ;
    f.hitW = radius;
    return f;
  }

  // An enemy that bullets can hang on.
  GameObject& PutEnemy(int slot, int xPx, int yPx, int angle) {
    GameObject& e = enemyPool.slot[slot];
    e.state = 2;
    e.x = xPx * kPx;
    e.y = yPx * kPx;
    e.z = playZ;
    e.angle = angle;
    return e;
  }

  // A linked bullet the way enemies fire them: spawned, then its parent set.
  int FireLinked(int enemySlot, int speed, int angle, int type, int arg) {
    const GameObject& e = enemyPool.slot[enemySlot];
    int slot = SpawnEnemyBullet(speed, angle, e.x, e.y, type, 0, arg);
    if (slot >= 0) bulletPool.slot[slot].parent = enemySlot;
    return slot;
  }

  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemyBullets();
  }

  static int Alive(const ObjectPool& pool) { return AliveCount(pool); }

  static int CountType(int type, int state) {
    int n = 0;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      const GameObject& b = bulletPool.slot[i];
      n += b.state == state && b.type == type;
    }
    return n;
  }
};

TEST_F(BulletTest, PoolHoldsFiveHundredTwelve) {
  for (int i = 0; i < 512; ++i) ASSERT_EQ(SpawnEnemyBullet(8, 256, 0, 0, 0, 0, 0), i);
  EXPECT_EQ(SpawnEnemyBullet(8, 256, 0, 0, 0, 0, 0), -1);
  EXPECT_EQ(Alive(bulletPool), 512);
  // The slot past the capacity is never touched.
  EXPECT_EQ(bulletPool.slot[512].state, 0);
}

TEST_F(BulletTest, SpawnSetsTheFlightAndDefaults) {
  int s = SpawnEnemyBullet(8, 256, 5 * kPx, 7 * kPx, 2, 4, 9);
  ASSERT_GE(s, 0);
  const GameObject& b = bulletPool.slot[s];
  EXPECT_EQ(b.state, 1);
  EXPECT_EQ(b.xv, 8 * cosTable[256]);
  EXPECT_EQ(b.yv, 8 * sinTable[256]);
  EXPECT_EQ(b.z, playZ - 128);
  EXPECT_EQ(b.hitW, 6);
  EXPECT_EQ(b.hp, 1);
  EXPECT_EQ(b.wt, 4);
  EXPECT_EQ(b.counterB, 9);
  EXPECT_EQ(b.pushBack, 64);
  EXPECT_EQ(b.sequence, 2);
}

TEST_F(BulletTest, OffScreenMuzzlesAreRefusedExceptForHangingTypes) {
  struct Case {
    int type, xPx, yPx, camera;
    bool accepted;
  } cases[] = {
      {0, 0, 479, 0, true},     // last row on screen
      {0, 0, 480, 0, false},    // below the screen
      {0, 0, -300, 0, true},    // above the top edge is fine
      {0, 239, 100, 0, true},
      {0, 240, 100, 0, false},  // beside the screen
      {0, -240, 100, 0, false},
      {0, -239, 100, 0, true},
      {2, 150, 100, 100, false},  // the camera moves the visible span
      {2, -300, 100, 100, true},
      {7, 0, 600, 0, true},
      {33, 400, 600, 0, true},
      {34, -400, 600, 0, true},
      {38, 0, 900, 0, true},
      {39, 900, 0, 0, true},
      {35, 0, 600, 0, false},
      {32, 0, 600, 0, false},
  };
  for (const Case& c : cases) {
    ClearAllPools();
    cmx = c.camera;
    int s = SpawnEnemyBullet(8, 256, c.xPx * kPx, c.yPx * kPx, c.type, 0, 0);
    EXPECT_EQ(s >= 0, c.accepted) << "type " << c.type << " at " << c.xPx << "," << c.yPx;
    EXPECT_EQ(Alive(bulletPool), c.accepted ? 1 : 0);
  }
}

TEST_F(BulletTest, DelayCountsTheSpawnFramesUpdate) {
  // Delay 0 first moves in the third update, delay 5 in the eighth.
  for (int delay : {0, 5}) {
    ClearAllPools();
    int s = SpawnEnemyBullet(8, 0, 0, 100 * kPx, 0, delay, 0);
    int firstMove = 0;
    for (int u = 1; u <= 20 && firstMove == 0; ++u) {
      UpdateEnemyBullets();
      if (bulletPool.slot[s].x != 0) firstMove = u;
    }
    EXPECT_EQ(firstMove, delay + 3) << "delay " << delay;
  }
}

TEST_F(BulletTest, LeavingTheRegionFreesABullet) {
  // 8 px a frame downward from 470 px; the region ends 64 px below the field (544 px).
  int s = SpawnEnemyBullet(64, 256, 0, 470 * kPx, 0, 0, 0);
  ASSERT_GE(s, 0);
  Run(2 + 9);  // nine moves: 542 px
  EXPECT_EQ(bulletPool.slot[s].state, 2);
  Run(1);
  EXPECT_EQ(bulletPool.slot[s].state, 0);
}

TEST_F(BulletTest, WaitingBulletsAreNotTested) {
  PutShip(0, 300);
  SpawnEnemyBullet(0, 0, 0, 300 * kPx, 0, 10, 0);
  Run(5);
  EXPECT_EQ(missTotal, 0);
  Run(10);
  EXPECT_EQ(missTotal, 1);
}

TEST_F(BulletTest, AHitCostsALifeAndTheNewBarrierErasesTheBullet) {
  PutShip(0, 300);
  int s = SpawnEnemyBullet(0, 0, 0, 300 * kPx, 0, 0, 0);
  int t = SpawnEnemyBullet(0, 0, 2 * kPx, 300 * kPx, 0, 0, 0);
  Run(3);
  EXPECT_EQ(missTotal, 1);  // the second bullet finds the ship invulnerable
  EXPECT_EQ(shipsLeft, 2);
  EXPECT_EQ(invincibleTimer, 180);
  ASSERT_GE(barrierSlot, 1);
  // The barrier raised in the middle of the update takes both bullets, uncounted.
  EXPECT_EQ(bulletPool.slot[s].state, 3);
  EXPECT_EQ(bulletPool.slot[t].state, 3);
  EXPECT_EQ(stageStats[0][kEraseCount], 0);
}

TEST_F(BulletTest, NoMissDuringGameOver) {
  PutShip(0, 300);
  gameOverTimer = 5;
  SpawnEnemyBullet(0, 0, 0, 300 * kPx, 0, 0, 0);
  Run(4);
  EXPECT_EQ(missTotal, 0);
}

TEST_F(BulletTest, ShieldErasesPlainBulletsAndCountsOnlyWithoutInvulnerability) {
  struct Case {
    int type, invincible, erased;
  } cases[] = {{kFriendShield, 0, 1}, {kFriendShield, 30, 0}, {kFriendBarrier, 30, 0}};
  for (const Case& c : cases) {
    SetUp();
    PutBubble(3, c.type, 0, 200, 40);
    invincibleTimer = c.invincible;
    int s = SpawnEnemyBullet(0, 0, 10 * kPx, 200 * kPx, 0, 0, 0);
    Run(3);
    const GameObject& b = bulletPool.slot[s];
    EXPECT_EQ(b.state, 3);
    EXPECT_EQ(b.xv, 0);
    EXPECT_EQ(stageStats[0][kEraseCount], c.erased) << c.type << " " << c.invincible;
    // Two rim sparks on the bubble's edge toward the bullet.
    int sparks = 0;
    for (int i = 0; i < particlePool.capacity; ++i) sparks += particlePool.slot[i].type == 28;
    EXPECT_EQ(sparks, 2);
    // It then vanishes over eight frames of three updates and is freed.
    Run(22);
    EXPECT_EQ(b.state, 3);
    Run(2);
    EXPECT_EQ(b.state, 0);
  }
}

TEST_F(BulletTest, BulletsWithTouchesLeftArePushedOut) {
  PutBubble(3, kFriendShield, 0, 200, 40);
  // A missile spends one of its 64 touches and is pushed away from the centre.
  int s = SpawnEnemyBullet(0, 0, 20 * kPx, 200 * kPx, kBulletMissile, 0, 0);
  Run(3);
  const GameObject& b = bulletPool.slot[s];
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.hp, 63);
  EXPECT_GT(b.x, 20 * kPx);  // pushed outward along +x
  EXPECT_EQ(stageStats[0][kEraseCount], 0);
}

TEST_F(BulletTest, RimSparksNeedRoomInTheParticlePool) {
  for (int busy : {127, 128}) {
    SetUp();
    for (int i = 0; i < busy; ++i) particlePool.slot[i].state = 2;
    RimSparks(40, 0, 0, 0, 10 * kPx, playZ);
    EXPECT_EQ(Alive(particlePool), busy == 127 ? 129 : 128) << busy;
  }
  // The sparks sit on the rim, on the bullet's side.
  SetUp();
  RimSparks(40, 0, 0, 0, 10 * kPx, playZ);
  const GameObject& spark = particlePool.slot[0];
  EXPECT_EQ(spark.type, 28);
  EXPECT_NEAR(spark.x, 40 * kPx, kPx);
  EXPECT_EQ(spark.z, playZ - 16);
  EXPECT_EQ(particlePool.slot[1].z, playZ - 17);
}

TEST_F(BulletTest, CancelMakesEveryBulletVanish) {
  for (int i = 0; i < 5; ++i) SpawnEnemyBullet(8, 256, i * 10 * kPx, 100 * kPx, 0, i, 0);
  Run(4);
  CancelEnemyBullets();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bulletPool.slot[i].state, 3);
  Run(23);
  EXPECT_EQ(Alive(bulletPool), 5);
  Run(1);
  EXPECT_EQ(Alive(bulletPool), 0);
}

TEST_F(BulletTest, VanishingUsesTheFamilysSequence) {
  struct Case {
    int type, sequence;
  } cases[] = {{7, 14}, {38, 14}, {35, 65}, {39, 65}, {0, 15}, {32, 15}};
  for (const Case& c : cases) {
    ClearAllPools();
    int s = SpawnEnemyBullet(0, 0, 0, 100 * kPx, c.type, 0, 0);
    CancelEnemyBullets();
    UpdateEnemyBullets();
    EXPECT_EQ(bulletPool.slot[s].sequence, c.sequence) << c.type;
  }
}

TEST_F(BulletTest, TentacleBuildsNineLinksThatTheShieldOnlyPushes) {
  PutEnemy(10, 0, 100, 256);
  for (int arg : {32, 33}) FireLinked(10, 0, 256, kBulletTentacle, arg);
  Run(60);
  ASSERT_EQ(CountType(kBulletTentacle, 2), 18);
  // Two heads on either side of the enemy, 32 px below it; one tail per tentacle.
  std::set<int> serials;
  int heads = 0, tails = 0;
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state != 2) continue;
    serials.insert(b.serial);
    if (b.counterB == 1) {
      ++heads;
      EXPECT_EQ(b.x, b.paramF == 1 ? 0x8000 : -0x8000);
      EXPECT_EQ(b.y, 100 * kPx + 0x8000);
    }
    if (b.counterB == 3) {
      ++tails;
      EXPECT_EQ(b.optionIndex, 8);
    }
    // Each link hangs within reach of the link before it.
    if (b.counterB != 1) {
      const GameObject& p = bulletPool.slot[b.parent];
      EXPECT_EQ(p.serial, b.serial);
      EXPECT_EQ(p.optionIndex, b.optionIndex - 1);
      long dx = (long(b.x) - p.x) / kPx, dy = (long(b.y) - p.y) / kPx;
      EXPECT_LE(dx * dx + dy * dy, 41L * 41L);
    }
  }
  EXPECT_EQ(heads, 2);
  EXPECT_EQ(tails, 2);
  EXPECT_EQ(serials.size(), 2u);

  // A shield over the whole arm: touches, sparks, but no link is ever erased.
  PutBubble(3, kFriendShield, 0, 150, 120);
  Run(200);
  EXPECT_EQ(CountType(kBulletTentacle, 2), 18);
  EXPECT_EQ(stageStats[0][kEraseCount], 0);

  // The enemy's death takes the tentacles with it.
  enemyPool.slot[10].state = 3;
  Run(2);
  EXPECT_EQ(CountType(kBulletTentacle, 2), 0);
  Run(30);
  EXPECT_EQ(Alive(bulletPool), 0);
}

TEST_F(BulletTest, TentacleTailGrabsAtTheShipEveryOtherPeriod) {
  GameObject& ship = PutShip(-150, 400);
  ship.state = 0;  // out of the friend test, still a target
  PutEnemy(10, 0, 100, 256);
  FireLinked(10, 0, 256, kBulletTentacle, 32);
  const GameObject* tail = nullptr;
  Run(30);
  for (int i = 0; i < bulletPool.capacity; ++i) {
    if (bulletPool.slot[i].counterB == 3) tail = &bulletPool.slot[i];
  }
  ASSERT_NE(tail, nullptr);
  // Run until the tail is grabbing, then a while longer: it reaches toward the ship.
  for (int u = 0; u < 400 && tail->paramB != 1; ++u) UpdateEnemyBullets();
  ASSERT_EQ(tail->paramB, 1);
  Run(60);
  EXPECT_EQ(tail->auxA, ship.x);
  EXPECT_LT(tail->x, 0);  // swung over to the ship's side
}

TEST_F(BulletTest, WhipGrowsTwentyFiveGenerationsAndForksEverySixth) {
  PutEnemy(20, 0, 60, 256);
  FireLinked(20, 24, 256, kBulletWhip, 0);
  Run(27 * 25 + 10);
  // 1 root, then 2, 4, 8 and 16 branches of six links each.
  EXPECT_EQ(CountType(kBulletWhip, 2), 1 + 12 + 24 + 48 + 96);
  int deepest = 0;
  std::set<int> serials;
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state != 2) continue;
    deepest = std::max(deepest, b.paramA);
    serials.insert(b.serial);
    EXPECT_EQ(b.hp, 9999);
    if (b.paramA == 24) {
      EXPECT_EQ(b.frame, 0);
    }
  }
  EXPECT_EQ(deepest, 24);
  EXPECT_EQ(serials.size(), 1u);
  // Link 0 hangs 180 px ahead of the enemy along its heading.
  const GameObject& root = bulletPool.slot[0];
  EXPECT_EQ(root.paramA, 0);
  EXPECT_NEAR(root.y / kPx, 60 + 180 + 24, 4);
  enemyPool.slot[20].state = 3;
  Run(40);
  EXPECT_EQ(Alive(bulletPool), 0);
}

TEST_F(BulletTest, WavingArmHasTwentyOneLinksAndEndsAfterSixSeconds) {
  PutEnemy(20, 0, 100, 256);
  int root = FireLinked(20, 24, 256, kBulletWavingArm, 0);
  Run(3 + 250);
  EXPECT_EQ(CountType(kBulletWavingArm, 2), 21);
  // Link 0 waves around the enemy's heading within a quarter turn.
  EXPECT_LE(std::abs(AngleDelta(bulletPool.slot[root].angle, 256)), 64);
  Run(360 - 250 - 1);  // link 0's last frame
  EXPECT_EQ(CountType(kBulletWavingArm, 2), 21);
  Run(1);
  EXPECT_EQ(CountType(kBulletWavingArm, 2), 0);
  Run(30);
  EXPECT_EQ(Alive(bulletPool), 0);
}

TEST_F(BulletTest, LightningZigZagsAroundItsColumnAndEnds) {
  int s = SpawnEnemyBullet(32, 96, 100 * kPx, 50 * kPx, kBulletLightning, 0, 0);
  bulletPool.slot[s].paramA = 100 * kPx;
  bulletPool.slot[s].paramB = 8;
  int most = 0;
  for (int u = 0; u < 200; ++u) {
    UpdateEnemyBullets();
    int n = 0;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      const GameObject& b = bulletPool.slot[i];
      if (b.state != 2) continue;
      ++n;
      // Half width 72 px at most, plus one 32 px jump before a stray turns back.
      EXPECT_LE(std::abs(b.x - 100 * kPx), (72 + 32) * kPx);
    }
    most = std::max(most, n);
  }
  EXPECT_GE(most, 8);  // the bolt grows segment by segment
  // Each segment lives 60 frames; once a segment would start below the screen the bolt
  // stops growing and dies away.
  int updates = 0;
  while (Alive(bulletPool) > 0 && updates < 5000) {
    UpdateEnemyBullets();
    ++updates;
  }
  EXPECT_EQ(Alive(bulletPool), 0);
}

TEST_F(BulletTest, BeamGrowsFromTheMuzzleThenFliesOff) {
  GameObject& gun = PutEnemy(30, 0, 50, 256);
  gun.histX[0] = 0;
  gun.histY[0] = 60 * kPx;
  int s = FireLinked(30, 12, 256, kBulletBeam, 0);
  const GameObject& b = bulletPool.slot[s];
  Run(3);
  EXPECT_EQ(b.hitW, 16);
  int last = b.y;
  for (int u = 0; u < 47; ++u) {  // the head runs out one step further each frame
    UpdateEnemyBullets();
    EXPECT_GT(b.y, last);
    last = b.y;
  }
  EXPECT_EQ(b.mode, 0);
  UpdateEnemyBullets();
  EXPECT_EQ(b.mode, 1);  // past 48 steps it lets go
  int step = b.yv;
  EXPECT_EQ(step, sinTable[256] * 12 * 8);
  Run(29);
  EXPECT_EQ(b.state, 2);
  UpdateEnemyBullets();
  EXPECT_EQ(b.state, 0);  // 30 frames of flight
}

TEST_F(BulletTest, BeamLetsGoWhenItsGunDies) {
  PutEnemy(30, 0, 50, 256);
  int s = FireLinked(30, 12, 256, kBulletBeam, 0);
  Run(10);
  enemyPool.slot[30].state = 3;
  UpdateEnemyBullets();
  EXPECT_EQ(bulletPool.slot[s].mode, 1);
}

TEST_F(BulletTest, MissileHomesForTwoSecondsThenRacesOff) {
  PutShip(-200, 400).state = 0;  // a target only
  int s = SpawnEnemyBullet(0, 256, 0, 50 * kPx, kBulletMissile, 0, 0);
  const GameObject& b = bulletPool.slot[s];
  Run(3);
  EXPECT_EQ(b.hp, 64);
  EXPECT_EQ(b.mode, 1);
  int angleAt120 = 0;
  for (int u = 0; u < 200; ++u) {
    UpdateEnemyBullets();
    if (b.wt <= 120) {
      EXPECT_LE(b.speed, 64);
    } else {
      EXPECT_LE(b.speed, 256);
      EXPECT_EQ(b.angle, angleAt120);  // no more steering
    }
    if (b.wt == 120) angleAt120 = b.angle;
    if (b.state != 2) break;
  }
  // It turned from straight down toward the ship on the lower left.
  EXPECT_GT(angleAt120, 256);
  EXPECT_LT(angleAt120, 512);
  // It grows to twice its size at most, and its reach with it.
  EXPECT_EQ(b.scale, 0x20000);
  EXPECT_EQ(b.hitW, 64);
}

}  // namespace
