// The mid-boss of stage 0 and its parts: both ways it is born, its entrance, the hand-shakes
// between body, armour and arms that move it from phase to phase, the whips of its exposed
// form, the parts dying with their parents, and the two ways it ends (death, escape), both
// of which hand the stage on with stagePhase 1 and give back its sheets.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/shared/ids.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "play/state_hash.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage0_boss_sheets.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour, standing in for the controller 2035
// High up in the pool, so the missiles it launches (SpawnEnemy takes the first free slot from
// 16) land below it and are seen before their own first update.
constexpr int kBodySlot = 300;

class MidBossTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    kit::SetProgramFolder(K2_PROGRAM_DIR);
    InitMusicList();
    ReleaseSheets();
    mapWide = 192;
    invincibleTimer = 1 << 30;  // the ship shrugs off bullets: these tests watch the boss
  }
  void TearDown() override {
    ReleaseSheets();
    if (musicHandle != -1) DeleteSoundHandle(musicHandle);
    musicHandle = -1;
    kit::SetProgramFolder("");
    ConfigureKit(DriverOptions{});
  }
  static void ReleaseSheets() {
    ReleaseSheet(kMidBossSheet.slot);
    ReleaseSheet(kMidBossNameSheet.slot);
  }

  // The boss as a map chip's walker leaves it: state 1, a column, nothing else.
  GameObject& PlaceByWalker(int column) {
    GameObject& b = Enemy(kBodySlot);
    ClearSlot(enemyPool, kBodySlot);
    b.state = 1;
    b.type = kMidBoss;
    b.x = column;
    b.hitClass = 0;
    b.spawner = 3;
    return b;
  }

  // One game step of the pools the boss touches (the ship is left where it is).
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      UpdateEnemies();
      UpdateEnemyBullets();
      UpdateParticles();
    }
  }

  GameObject& Body() { return Enemy(kBodySlot); }
  GameObject& Part(int k) { return Enemy(Body().children[k]); }

  // Steps until the body reaches `mode`; the frames it took (or -1 past `limit`).
  int RunToMode(int mode, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (Body().state == 2 && Body().mode == mode) return n;
      Step();
    }
    return -1;
  }

  // A boss in its first frame of mode 2 (the armour fight).
  void StartFight() {
    PlaceByWalker(0);
    ASSERT_GE(RunToMode(2, 1000), 0);
  }

  int Count(int type, int state) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i)
      n += Enemy(i).type == type && Enemy(i).state == state;
    return n;
  }
  int CountAlive(int type) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) n += Enemy(i).type == type && Enemy(i).state;
    return n;
  }
  std::vector<int> SlotsOf(int type) {
    std::vector<int> out;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (Enemy(i).type == type && Enemy(i).state) out.push_back(i);
    return out;
  }
  int CountParticles(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    return n;
  }
  // Shoots both arms off at once (as a player's shots would retire them).
  void ShootOffArms() {
    for (int k : {1, 2})
      if (LivePart(kBodySlot, k) >= 0) RetireEnemy(Body().children[k]);
  }
};

TEST_F(MidBossTest, SetsItselfUpTheSameWhetherAControllerOrAMapChipPlacesIt) {
  for (int byController : {1, 0}) {
    SCOPED_TRACE(byController);
    ClearAllPools();
    PlaceShipAndOptions();
    ReleaseSheets();
    enemyPool.nextSerial = 10;
    int slot;
    if (byController) {
      PlaceActive(2, kInert, 0, 0, 1).serial = 7;
      slot = SpawnPart(kMidBoss, 2, 0);
      ASSERT_GE(slot, 0);
      EXPECT_EQ(Enemy(2).children[0], 0);  // a boss is a follow-on object, not the controller's part
    } else {
      slot = kBodySlot;
      PlaceByWalker(Px(64));
    }
    UpdateEnemies();
    const GameObject& b = Enemy(slot);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.hp, 8000);
    EXPECT_EQ(b.power, 20000);
    EXPECT_EQ(b.hitW, 96);
    EXPECT_EQ(b.hitClass, 1);
    EXPECT_EQ(b.sequence, 96);
    EXPECT_EQ(b.deathKind, 9);
    EXPECT_EQ(b.drops[2], 10);
    EXPECT_EQ(b.pushBack, 4);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, Px(-512));
    EXPECT_EQ(b.z, playZ + Px(510));
    EXPECT_EQ(b.offZ, playZ);
    EXPECT_EQ(b.angle, 256);
    EXPECT_EQ(b.auxB, 6144);
    EXPECT_EQ(b.zLimit, 4096);
    EXPECT_EQ(b.drawKind, 1);
    EXPECT_EQ(b.serial, 11);  // a fresh group id
    EXPECT_EQ(b.mode, 0);
    // Its sheets are in, cut into the sequences its parts use.
    EXPECT_TRUE(graphSlots[26].loaded);
    EXPECT_TRUE(graphSlots[7].loaded);
    for (int s = 96; s <= 107; ++s)
      for (int f = 0; f < 4; ++f) EXPECT_NE(enemySeqs[s][f], 0) << s << "," << f;
    // Armour and two arms, linked into the group.
    const int parts[3][2] = {{0, kMidBossArmour}, {1, kMidBossArm}, {2, kMidBossArm}};
    for (const auto& p : parts) {
      const int c = LivePart(slot, p[0]);
      ASSERT_GE(c, 0) << p[0];
      EXPECT_EQ(Enemy(c).type, p[1]);
      EXPECT_EQ(Enemy(c).serial, b.serial);
    }
  }
}

TEST_F(MidBossTest, EntranceStripesAndTuneAtOnceNameAtWt120InvulnerableUntilTheFight) {
  PlaceByWalker(0);
  Step();  // set-up
  EXPECT_EQ(CountParticles(241), 0);
  Step();  // the first frame of mode 0
  EXPECT_EQ(CountParticles(241), 6);
  EXPECT_NE(musicHandle, -1);
  EXPECT_EQ(CountParticles(242), 0);
  Step(120);
  EXPECT_EQ(Body().wt, 121);
  EXPECT_EQ(CountParticles(242), 2);  // the name's two lines
  EXPECT_EQ(CountParticles(243), 1);

  // Whatever hits it while it enters and rises, it keeps every hit point; its parts too
  // while it enters.
  int frames = 0;
  while (Body().mode < 2 && frames < 1000) {
    const bool entering = Body().mode == 0;
    Body().hp -= 7999;
    if (entering) Part(1).hp -= 499;
    Step();
    ++frames;
    EXPECT_EQ(Body().hp, Body().hpMax);
    EXPECT_EQ(Body().hitClass, 1);
    if (entering) {
      EXPECT_EQ(Part(1).hp, Part(1).hpMax);
    }
  }
  EXPECT_EQ(frames, 720 - 121);  // 360 frames of entrance, 360 of rising
  // By then it is up in the ship's plane.
  EXPECT_LE(Body().z - playZ, Px(4));
}

TEST_F(MidBossTest, NeverAttackedItsArmourIsCutToATenthAfter3600FramesAndTheArmsFall) {
  StartFight();
  const int armour = Body().children[0];
  const int arms[2] = {Body().children[1], Body().children[2]};
  EXPECT_EQ(RunToMode(3, 4000), 3600);
  EXPECT_EQ(Enemy(arms[0]).state, 3);
  EXPECT_EQ(Enemy(arms[1]).state, 3);
  EXPECT_EQ(Body().children[1], -1);
  EXPECT_EQ(Body().children[2], -1);
  // The armour, cut to 1190 for the arms' sake, is whole again for the last fight.
  EXPECT_EQ(Enemy(armour).hp, 12000);
  EXPECT_EQ(Enemy(armour).mode, 2);
}

TEST_F(MidBossTest, ArmourBelowATenthOrDestroyedBringsDownBothArms) {
  struct Case {
    const char* name;
    int hp;  // -1: the armour is gone altogether
    bool armsFall;
  };
  const Case cases[] = {{"at a tenth", 1200, false},
                        {"just below", 1199, true},
                        {"destroyed", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllPools();
    PlaceShipAndOptions();
    ReleaseSheets();
    StartFight();
    Step(500);  // the armour's own invulnerable start is over
    GameObject& armour = Part(0);
    if (c.hp < 0) {
      armour.state = 0;
    } else {
      armour.hp = c.hp;
    }
    Step();
    EXPECT_EQ(Body().mode, c.armsFall ? 3 : 2);
    EXPECT_EQ(Count(kMidBossArm, 3), c.armsFall ? 2 : 0);
  }
}

TEST_F(MidBossTest, BothArmsShotOffGiveModeThreeWithFourWhipsOneIsNotEnough) {
  StartFight();
  Step(10);
  RetireEnemy(Body().children[1]);
  Step(100);
  EXPECT_EQ(Body().mode, 2);
  EXPECT_EQ(Body().children[1], -1);
  // Everything the arm carried went with it.
  for (int type : {kMidBossShoulderGun, kMidBossPlate, kMidBossLongPlate, kMidBossUpperLimb,
                   kMidBossLowerLimb, kMidBossClawGun})
    EXPECT_EQ(Count(type, 2), 1) << type;

  RetireEnemy(Body().children[2]);
  Step();
  EXPECT_EQ(Body().mode, 3);
  EXPECT_EQ(Body().wt, 0);
  struct Root {
    int auxA, auxB, paramC, flip;
  };
  const Root roots[4] = {{120, 80, 0, 1}, {120, 80, 0, 0}, {150, 130, 10, 1}, {150, 130, 10, 0}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const int r = LivePart(kBodySlot, 3 + k);
    ASSERT_GE(r, 0);
    EXPECT_EQ(Enemy(r).type, kMidBossTentacleRoot);
    EXPECT_EQ(Enemy(r).auxA, roots[k].auxA);
    EXPECT_EQ(Enemy(r).auxB, roots[k].auxB);
    EXPECT_EQ(Enemy(r).paramC, roots[k].paramC);
    EXPECT_EQ(Enemy(r).flip, roots[k].flip);
    EXPECT_EQ(Enemy(r).ff3, k < 2 ? 0 : 240);
  }
  // Each root grows a whip of eleven links: ten and a tip.
  Step(12);
  EXPECT_EQ(CountAlive(kMidBossWhipLink), 44);
  int tips = 0;
  for (int l : SlotsOf(kMidBossWhipLink)) tips += Enemy(l).sequence == 104;
  EXPECT_EQ(tips, 4);
}

TEST_F(MidBossTest, TheBodyOpensOnlyOnceTheArmourIsDestroyed) {
  StartFight();
  ShootOffArms();
  Step();
  ASSERT_EQ(Body().mode, 3);
  Step(30);
  Body().hp -= 5000;
  Step();
  EXPECT_EQ(Body().hitClass, 1);
  EXPECT_EQ(Body().hp, 8000);  // shots pass through; nothing wears it down

  RetireEnemy(Body().children[0]);  // the armour is shot down
  Step();
  EXPECT_EQ(Body().hitClass, 8);
  Body().hp -= 5000;
  Step();
  EXPECT_EQ(Body().hp, 3000);
  // Vulnerable, it fires two aimed fans of five every 64 frames.
  for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
  Step(64);
  EXPECT_EQ(AliveCount(bulletPool), 10);
}

// In its exposed form it follows the ship within the middle of the map, mapWide/2 - 200 px
// either side (none on a narrow map), then sways 64 px off it.
TEST_F(MidBossTest, ExposedItFollowsTheShipWithinTheMiddleOfTheMap) {
  struct Case {
    int mapWide, shipX, targetX;  // px; the first sway is 64 px to the left
  };
  const Case cases[] = {{640, 300, 56}, {640, -300, -184}, {640, 50, -14}, {192, 300, -64},
                        {192, -300, -64}};
  StartFight();
  ShootOffArms();
  Step();
  ASSERT_EQ(Body().mode, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mapWide << " " << c.shipX);
    mapWide = c.mapWide;
    Ship().x = Px(c.shipX);
    Body().wt = 0;
    Step();
    EXPECT_EQ(Body().auxA, Px(c.targetX));
  }
}

// The drone: out to just above the ship without a scratch, one aimed shot, then away.
TEST_F(MidBossTest, ADroneFliesOutFiresOnceAndLeaves) {
  PlaceActive(kBodySlot, kInert, 0, Px(100), 1).serial = 50;  // a body standing still
  const int d = SpawnPart(kMidBossDrone, kBodySlot, 16);
  ASSERT_GE(d, 0);
  Ship().x = Px(100);
  Ship().y = Px(400);
  Step();
  for (int f = 0; f < 120; ++f) {
    Enemy(d).hp -= 150;
    Step();
    EXPECT_EQ(Enemy(d).hp, 200);
  }
  EXPECT_EQ(Enemy(d).mode, 1);
  Step(119);
  EXPECT_EQ(AliveCount(bulletPool), 0);
  Step();
  ASSERT_EQ(AliveCount(bulletPool), 1);
  EXPECT_LT(Enemy(d).y, Ship().y);
  Step(600);
  EXPECT_EQ(Enemy(d).mode, 2);
  int frames = 0;
  while (Enemy(d).state != 0 && frames < 600) {
    Step();
    ++frames;
  }
  EXPECT_LT(frames, 600);
}

TEST_F(MidBossTest, ArmsHoldFireAwayFromThePlaneAndStartTheirVolleyAfresh) {
  StartFight();
  const int arm = Body().children[1];
  Step(40);
  Body().z = playZ + Px(5);  // sinking below the plane
  Body().zv = 0;
  Step();
  EXPECT_EQ(Enemy(arm).counterA, 0);
  Body().z = playZ + Px(1);
  Body().zv = 0;
  Step(89);
  EXPECT_EQ(Enemy(arm).counterA, 89);
  const GameObject& a = Enemy(arm);
  auto atMuzzle = [&] {
    int n = 0;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      const GameObject& b = bulletPool.slot[i];
      n += b.state != 0 && b.x == a.targetX && b.y == a.targetY;
    }
    return n;
  };
  EXPECT_EQ(atMuzzle(), 0);
  Step();
  EXPECT_EQ(a.counterA, 90);
  EXPECT_EQ(atMuzzle(), 20);  // four speeds, five directions
}

// The shoulder gun's and the claw's rounds, each hung straight on a body standing still in
// the ship's plane: how many bullets one cycle of its counter gives, and how many random
// draws (the claw draws one speed a volley; replays depend on the count).
TEST_F(MidBossTest, ShoulderGunStarsAndClawFansWithOneDrawAVolley) {
  struct Case {
    const char* name;
    int type, part, frames, bullets, draws;
  };
  const Case cases[] = {{"shoulder gun: seven stars of five", kMidBossShoulderGun, 0, 1024, 35, 0},
                        {"claw: three fans of three", kMidBossClawGun, 0, 192, 9, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllPools();
    PlaceShipAndOptions();
    GameObject& body = PlaceActive(kBodySlot, kMidBoss, 0, Px(200), 1);
    body.serial = 50;
    body.angle = 256;
    body.mode = 99;  // no phase of its own: it stands still
    const int gun = SpawnPart(c.type, kBodySlot, c.part);
    ASSERT_GE(gun, 0);
    UpdateEnemies();  // the gun's set-up
    const int cursor = randomCursor;
    for (int f = 0; f < c.frames; ++f) UpdateEnemies();
    int bullets = 0;
    std::vector<int> speeds;
    for (int i = 0; i < bulletPool.capacity; ++i)
      if (bulletPool.slot[i].state != 0) {
        ++bullets;
        speeds.push_back(bulletPool.slot[i].speed);
      }
    EXPECT_EQ(bullets, c.bullets);
    EXPECT_EQ((randomCursor - cursor + 1024) % 1024, c.draws);
    if (c.type == kMidBossClawGun && speeds.size() == 9u) {
      for (int v = 0; v < 3; ++v) {
        EXPECT_GE(speeds[3 * v], 48);
        EXPECT_LE(speeds[3 * v], 51);
        EXPECT_EQ(speeds[3 * v + 1], speeds[3 * v]);  // one draw for the whole volley
        EXPECT_EQ(speeds[3 * v + 2], speeds[3 * v]);
      }
    }
  }
}

TEST_F(MidBossTest, ReleasesDronesAndSinksToLaunchMissilesInTurn) {
  StartFight();
  EXPECT_EQ(CountAlive(kMidBossDrone), 0);
  Step(127);
  EXPECT_EQ(CountAlive(kMidBossDrone), 0);
  Step();
  EXPECT_EQ(CountAlive(kMidBossDrone), 1);
  Step(350);
  EXPECT_EQ(CountAlive(kMidBossDrone), 2);
  Step(768 - 478);
  EXPECT_EQ(Body().paramB, 1);
  // Every 8th frame from the 151st to the 360th and last of the sinking run one missile,
  // fanned out upward from its nose: seen on the frame it is launched, before its own first
  // update.
  std::vector<int> frames;
  std::vector<bool> seen(enemyPool.capacity, false);
  for (int f = 1; f <= 360; ++f) {
    Step();
    for (int m = 0; m < enemyPool.capacity; ++m) {
      const GameObject& e = Enemy(m);
      const bool launched = e.type == kBossMissile && e.state == 1;
      if (!launched || seen[m]) {
        seen[m] = launched;
        continue;
      }
      seen[m] = true;
      frames.push_back(f);
      EXPECT_GE(e.angle, 608);
      EXPECT_LE(e.angle, 928);
      EXPECT_EQ((e.angle - 608) % 40, 0);
      EXPECT_EQ(e.speed, 512);
      EXPECT_EQ(e.hp, 200);
    }
    if (f == 200) {
      EXPECT_GT(Body().z, playZ + Px(100));  // out of reach below the plane
    }
  }
  EXPECT_EQ(Body().paramB, 0);
  ASSERT_EQ(frames.size(), 27u);
  EXPECT_EQ(frames.front(), 152);
  EXPECT_EQ(frames.back(), 360);
}

TEST_F(MidBossTest, AWhipLinkWhoseNextLinkDiedBecomesTheTip) {
  StartFight();
  ShootOffArms();
  Step(12);
  const int root = Body().children[3];
  int link = Enemy(root).children[0];
  for (int i = 0; i < 5; ++i) link = Enemy(link).children[0];
  ASSERT_EQ(Enemy(link).optionIndex, 5);
  EXPECT_EQ(Enemy(link).sequence, 103);
  RetireEnemy(Enemy(link).children[0]);
  Step();
  EXPECT_EQ(Enemy(link).sequence, 104);
  // The links beyond it die with theirs.
  Step(5);
  int dying = 0;
  for (int l : SlotsOf(kMidBossWhipLink)) dying += Enemy(l).state == 3;
  EXPECT_EQ(dying, 5);
}

TEST_F(MidBossTest, PartsDieWithTheBodyAndBossDeathHandsTheStageOn) {
  StartFight();
  ShootOffArms();
  Step(60);
  const int serial = Body().serial;
  stagePhase = 0;
  RetireEnemy(kBodySlot);  // destroyed by a shot
  Step(16);
  // Armour, roots, every whip link: all dying within a few frames.
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (Enemy(i).serial == serial && Enemy(i).state != 0 && i != kBodySlot) {
      EXPECT_EQ(Enemy(i).state, 3) << i << " type " << Enemy(i).type;
    }
  EXPECT_EQ(Body().hitW, 128);
  EXPECT_EQ(stagePhase, 0);
  // The boss death ends on its 1043rd call: the group goes, the stage goes on.
  int calls = 16;
  while (Body().state == 3 && calls < 2000) {
    Step();
    ++calls;
  }
  EXPECT_EQ(calls, 1043);
  EXPECT_EQ(Body().state, 0);
  EXPECT_EQ(stagePhase, 1);
  EXPECT_FALSE(graphSlots[26].loaded);
  EXPECT_FALSE(graphSlots[7].loaded);
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (Enemy(i).state != 0) {
      EXPECT_NE(Enemy(i).serial, serial) << i;
    }
}

TEST_F(MidBossTest, OutOfTimeInItsExposedFormItEscapesAndStillHandsTheStageOn) {
  StartFight();
  ShootOffArms();
  Step();
  ASSERT_EQ(Body().mode, 3);
  stagePhase = 0;
  EXPECT_EQ(RunToMode(10, 3000), 2400);
  int frames = 0;
  while (Body().state != 0 && frames < 1000) {
    Step();
    ++frames;
  }
  EXPECT_LT(frames, 1000);
  EXPECT_EQ(stagePhase, 1);
  EXPECT_FALSE(graphSlots[26].loaded);
  EXPECT_FALSE(graphSlots[7].loaded);
  EXPECT_EQ(CountAlive(kMidBossWhipLink) + CountAlive(kMidBossTentacleRoot) +
                CountAlive(kMidBossArmour),
            0);
}

// The mid-boss sheet gives four frames to each of its sequences 96..107: through a whole
// fight every part shows one of them.
TEST_F(MidBossTest, EveryPartsPictureStaysInsideTheSheet) {
  PlaceByWalker(0);
  for (int f = 0; f < 3200; ++f) {
    if (f == 1000) ShootOffArms();
    if (f == 2000) RetireEnemy(Body().children[0]);
    if (f == 2600) RetireEnemy(kBodySlot);
    Step();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = Enemy(i);
      if (e.state == 0 || e.type < kMidBoss || e.type > kMidBossLongPlate) continue;
      ASSERT_GE(e.sequence, 96) << "type " << e.type << " frame " << f;
      ASSERT_LE(e.sequence, 107) << "type " << e.type << " frame " << f;
      ASSERT_GE(e.frame, 0) << "type " << e.type << " frame " << f;
      ASSERT_LT(e.frame, 4) << "type " << e.type << " frame " << f;
    }
  }
}

// Everything the fight depends on lives in the pools: the same start gives the same fight.
TEST_F(MidBossTest, TwoRunsFromTheSameStartAreTheSameFrameByFrame) {
  std::vector<uint64_t> first;
  for (int run = 0; run < 2; ++run) {
    ClearAllPools();
    PlaceShipAndOptions();
    ReleaseSheets();
    enemyPool.nextSerial = 10;
    randomCursor = 0;
    PlaceByWalker(0);
    for (int f = 0; f < 1600; ++f) {
      if (f == 1400) ShootOffArms();
      Step();
      if (run == 0) {
        first.push_back(HashGameState());
      } else if (HashGameState() != first[f]) {
        FAIL() << "runs part at frame " << f;
      }
    }
  }
}

}  // namespace
