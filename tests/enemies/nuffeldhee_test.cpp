// Boss 1080, the wall that is a map, spawned from a stand-in for its area controller: how it
// is born and builds its tentacles, its two phases, the wall's shape bursting shots and
// killing the ship, the recoiling turrets with their lightning, the tentacles collapsing
// link by link, and its death, which its controller sees as state 3 and which ends with the
// group freed and the name sheet given back.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "enemies/scene_pictures.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kControllerSlot = 4;  // a stand-in for the area controller 2057
constexpr int kStandIn = 100;       // a type without behaviour
constexpr int kWallMap = 1;

class NuffeldheeTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    kit::SetProgramFolder(K2_PROGRAM_DIR);
    ReleaseSheet(kNuffeldheeNameSheet.slot);
    GameObject& c = Enemy(kControllerSlot);
    c.state = 2;
    c.type = kStandIn;
    mapWide = 480;
    invincibleTimer = 1 << 20;  // bullets leave the ship alone: these tests watch the boss
    Ship().x = 0;
    Ship().y = Px(420);
    // The wall's shape: solid all round, open below the heart (columns 4..7 of rows 4..7).
    TileMap& m = tileMaps[kWallMap];
    m.columns = 12;
    m.rows = 8;
    for (int c = 0; c < 12; ++c)
      for (int r = 0; r < 8; ++r) m.cells[c][r] = (r >= 4 && c >= 4 && c <= 7) ? 255 : 0;
  }
  void TearDown() override {
    ReleaseSheet(kNuffeldheeNameSheet.slot);
    kit::SetProgramFolder("");
    ConfigureKit(DriverOptions{});
  }

  int Spawn() {
    body_ = SpawnPart(kNuffeldhee, kControllerSlot, 0);
    return body_;
  }
  GameObject& Body() { return Enemy(body_); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      UpdateEnemies();
      UpdateEnemyBullets();
      UpdateParticles();
    }
  }

  // A boss in the first frame of its fight.
  void StartFight() {
    ASSERT_GE(Spawn(), 0);
    for (int n = 0; n < 1000 && Body().mode == 0; ++n) Step();
    ASSERT_EQ(Body().mode, 1);
  }

  // The tentacle on one side, from its root to its head: slots in chain order.
  std::vector<int> Chain(int side) {
    std::vector<int> out;
    int s = LivePart(body_, 3 + side);
    while (s >= 0) {
      out.push_back(s);
      s = LivePart(s, 0);
    }
    return out;
  }

  int Count(int type, int state) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i)
      n += Enemy(i).type == type && Enemy(i).state == state;
    return n;
  }

  int body_ = -1;
};

TEST_F(NuffeldheeTest, BornFromItsControllerItBuildsTheWallTurretsAndTwoTentaclesOfTenAndAHead) {
  ASSERT_GT(Spawn(), kControllerSlot);
  EXPECT_EQ(Enemy(kControllerSlot).children[0], 0);  // a boss is not its controller's part
  EXPECT_EQ(Body().spawner, kControllerSlot);
  Step();
  const GameObject& b = Body();
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.hp, 5000);
  EXPECT_EQ(b.power, 20000);
  EXPECT_EQ(b.hitW, 128);
  EXPECT_EQ(b.hitH, 8);
  EXPECT_EQ(b.hitClass, 10);
  EXPECT_EQ(b.sequence, 0);  // the heart is never drawn
  EXPECT_EQ(b.pushBack, 0);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.z, playZ);
  EXPECT_GT(b.serial, 10);

  const int wall = LivePart(body_, 0);
  ASSERT_GE(wall, 0);
  EXPECT_EQ(Enemy(wall).type, kNuffeldheeWall);
  EXPECT_EQ(Enemy(wall).paramA, kWallMap);
  EXPECT_EQ(Enemy(wall).sequence, 74);
  EXPECT_EQ(Enemy(wall).z, b.z + 32);
  for (int k : {1, 2}) {
    const int t = LivePart(body_, k);
    ASSERT_GE(t, 0);
    EXPECT_EQ(Enemy(t).type, kNuffeldheeTurret);
    EXPECT_EQ(Enemy(t).flip, k - 1);
    EXPECT_EQ(Enemy(t).x, b.x + (k == 1 ? -1 : 1) * Px(36));
    EXPECT_EQ(Enemy(t).y, b.y + Px(62));
  }

  Step(12);  // a link a frame
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    const std::vector<int> chain = Chain(side);
    ASSERT_EQ(chain.size(), 11u);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(Enemy(chain[i]).type, kNuffeldheeSegment);
      EXPECT_EQ(Enemy(chain[i]).optionIndex, i + 1);
      EXPECT_EQ(Enemy(chain[i]).flip, side);
      EXPECT_EQ(Enemy(chain[i]).serial, b.serial);
    }
    const GameObject& head = Enemy(chain[10]);
    EXPECT_EQ(head.type, kNuffeldheeHead);
    EXPECT_EQ(head.flip, side);
    EXPECT_EQ(head.offX, Px(side == 0 ? -128 : 128));
    // Root on the wall's face 136 px out, the rest gathered on it until the fight.
    const GameObject& root = Enemy(chain[0]);
    EXPECT_EQ(root.x, b.x + (side == 0 ? -1 : 1) * Px(136));
    EXPECT_EQ(root.y, b.y - Px(13));
    EXPECT_EQ(head.x, root.x);
    EXPECT_EQ(head.y, root.y);
  }
}

TEST_F(NuffeldheeTest, ItLowersItselfInvulnerablyThenWidensTheRoomAndFiresAimedFansOfSeven) {
  ASSERT_GE(Spawn(), 0);
  Step();  // set-up
  int frames = 0;
  while (Body().mode == 0 && frames < 1000) {
    Body().hp -= 4999;
    if (Body().wt == 240) {
      EXPECT_EQ(Body().y, Px(-256));  // still waiting
    }
    Step();
    ++frames;
    EXPECT_EQ(Body().hp, 5000);
  }
  // It comes down from wt 241 at 1 px a frame and fights once past 96 px.
  EXPECT_EQ(frames, 593);
  EXPECT_EQ(Body().y, Px(97));

  Step(100);
  EXPECT_EQ(mapWide, 640);
  Step(100);
  EXPECT_EQ(mapWide, 640);  // no further
  Body().hp -= 100;
  Step();
  EXPECT_EQ(Body().hp, 4900);  // it can be hurt now

  // The fan: seven bullets, 64 apart around the line to the ship, at counterA 60 of 64.
  for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
  Ship().x = Px(150);
  while (Body().counterA % 64 != 59) Step();
  UpdateEnemies();
  std::vector<int> angles;
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& bl = bulletPool.slot[i];
    if (bl.state != 1 || bl.type != 0) continue;  // this frame's fan, not yet flying
    angles.push_back(bl.angle);
    EXPECT_EQ(bl.speed, 32);
  }
  ASSERT_EQ(angles.size(), 7u);
  const int aim = AngleTo(Ship().x, Ship().y, Body().x, Body().y);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(angles[k], WrapAngle(aim + (k - 3) * 64)) << k;
}

// The wall is its map: solid cells burst the shots flying into them and kill the ship.
TEST_F(NuffeldheeTest, SolidCellsBurstShotsAndKillTheShipOpenOnesDoNot) {
  ASSERT_GE(Spawn(), 0);
  Step();
  Body().y = Px(100);
  Step();
  struct Case {
    const char* name;
    int x, y;  // px
    bool solid;
  };
  // The map is centred on the body: row 4 starts at its y, columns 4..7 of rows 4..7 are open.
  const Case cases[] = {{"above the heart", 0, 60, true},
                        {"in the cavity", 0, 200, false},
                        {"beside the cavity", 200, 200, true},
                        {"below the wall", 0, 380, false},
                        {"beside the wall", 400, 100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& s = shotPool.slot[3];
    ClearSlot(shotPool, 3);
    s.state = 1;
    s.x = Px(c.x);
    s.y = Px(c.y);
    s.frame = 1;
    UpdateEnemies();
    EXPECT_EQ(s.state, c.solid ? 3 : 1);
    if (c.solid) {
      EXPECT_EQ(s.frame, 4);
    }
    // A spark already bursting is left alone.
    s.state = 3;
    s.frame = 6;
    UpdateEnemies();
    EXPECT_EQ(s.frame, 6);

    Ship().x = Px(c.x);
    Ship().y = Px(c.y);
    invincibleTimer = 0;
    const int misses = missTotal;
    UpdateEnemies();
    EXPECT_EQ(missTotal - misses, c.solid ? 1 : 0);
    // Blinking after a miss, the ship passes.
    invincibleTimer = 10;
    UpdateEnemies();
    EXPECT_EQ(missTotal - misses, c.solid ? 1 : 0);
  }
}

TEST_F(NuffeldheeTest, TheWallFadesWithTheDyingHeartAndStopsHurtingOnceHardlyVisible) {
  StartFight();
  const int wall = LivePart(body_, 0);
  RetireEnemy(body_);
  Step(30);
  EXPECT_EQ(Enemy(wall).state, 2);
  EXPECT_EQ(Enemy(wall).bright, Body().bright);
  Ship().x = 0;
  Ship().y = Body().y - Px(100);
  invincibleTimer = 0;
  UpdateEnemies();
  EXPECT_EQ(missTotal, 1);
  Body().alpha = 100;
  invincibleTimer = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemy(wall).alpha, 100);
  EXPECT_EQ(missTotal, 1);
}

// A turret is a spring resting at 105: a hit pushes it in by half the damage, it swings back
// and settles; its frame runs 7 - paramB / 20 and never leaves 0..7.
TEST_F(NuffeldheeTest, TurretsRecoilBySpringAndSettleBackAtRest) {
  StartFight();
  const int t = LivePart(body_, 1);
  ASSERT_GE(t, 0);
  GameObject& turret = Enemy(t);
  EXPECT_EQ(turret.paramB, 105);
  EXPECT_EQ(turret.frame, 2);
  struct Case {
    int damage, pushedTo;
  };
  const Case cases[] = {{40, 106 - 20}, {100, 106 - 50}, {3000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    turret.hp -= c.damage;
    Step();
    // Pushed in, the spring's push starts afresh from nothing (+1 toward rest).
    EXPECT_EQ(turret.paramB, c.pushedTo);
    EXPECT_EQ(turret.ff3, 1);
    EXPECT_EQ(turret.frame, std::min(7, 7 - c.pushedTo / 20));
    int lowest = turret.paramB, highest = turret.paramB;
    for (int f = 0; f < 600; ++f) {
      Step();
      lowest = std::min(lowest, turret.paramB);
      highest = std::max(highest, turret.paramB);
      ASSERT_GE(turret.frame, 0);
      ASSERT_LE(turret.frame, 7);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 140);
    EXPECT_GT(highest, 105);  // it swings past its rest
    EXPECT_NEAR(turret.paramB, 105, 5);
    EXPECT_EQ(turret.hp, 4000 - c.damage);
    turret.hp = 4000;
    turret.paramA = 4000;
    turret.paramB = 105;
    turret.ff3 = 0;
  }
}

TEST_F(NuffeldheeTest, TurretsAreInvulnerableWhileTheWallComesDownButStillRecoil) {
  ASSERT_GE(Spawn(), 0);
  Step();
  const int t = LivePart(body_, 2);
  Step(10);
  Enemy(t).hp -= 3999;
  Step();
  EXPECT_EQ(Enemy(t).hp, 4000);
  EXPECT_LT(Enemy(t).paramB, 105);
  EXPECT_EQ(Enemy(t).counterA, 0);  // and silent
}

// Every 256 frames each turret drops a bolt of lightning from 24 px below itself, down to
// one side by the parity of one draw, that keeps around the turret's own column.
TEST_F(NuffeldheeTest, TurretsFireLightningAroundTheirOwnColumns) {
  StartFight();
  const int turrets[2] = {LivePart(body_, 1), LivePart(body_, 2)};
  while (Enemy(turrets[0]).counterA % 256 != 249) Step();
  ASSERT_EQ(Enemy(turrets[1]).counterA, Enemy(turrets[0]).counterA);  // they fire together
  for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
  // Nothing before them in the pool draws this frame: the left turret takes the first draw.
  const int draws[2] = {randomTable[(randomCursor + 1) & 1023],
                        randomTable[(randomCursor + 2) & 1023]};
  UpdateEnemies();
  std::vector<GameObject> bolts;
  for (int i = 0; i < bulletPool.capacity; ++i)
    if (bulletPool.slot[i].state != 0) bolts.push_back(bulletPool.slot[i]);
  ASSERT_EQ(bolts.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    const GameObject& t = Enemy(turrets[k]);
    const GameObject& bl = bolts[k];
    EXPECT_EQ(bl.type, kBulletLightning);
    EXPECT_EQ(bl.speed, 32);
    EXPECT_EQ(bl.angle, draws[k] % 2 == 0 ? 96 : 416);
    EXPECT_EQ(bl.paramA, t.x);
    EXPECT_EQ(bl.paramB, 8);
    EXPECT_EQ(bl.x, t.x);
    EXPECT_EQ(bl.y, t.y + Px(24));
  }
}

// Shooting a head down: the ten segments behind it fall one by one, ten frames apart,
// from the one next to the head back to the wall. The other tentacle stays.
TEST_F(NuffeldheeTest, AHeadShotDownCollapsesItsTenSegmentsTenFramesApartFromTheHead) {
  StartFight();
  Step(200);
  const std::vector<int> chain = Chain(0);
  ASSERT_EQ(chain.size(), 11u);
  const int head = chain[10];
  EXPECT_EQ(Enemy(head).mode, 1);
  RetireEnemy(head);  // as a player's shot leaves it
  std::map<int, int> fellAt;  // slot -> frame it entered state 3
  for (int f = 1; f <= 130; ++f) {
    Step();
    for (int i = 0; i < 10; ++i) {
      const GameObject& s = Enemy(chain[i]);
      if (!fellAt.count(chain[i]) && s.type == kNuffeldheeSegment && s.state == 3)
        fellAt[chain[i]] = f;
    }
  }
  ASSERT_EQ(fellAt.size(), 10u);
  for (int i = 9; i > 0; --i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fellAt[chain[i - 1]] - fellAt[chain[i]], 10);
  }
  EXPECT_LE(fellAt[chain[9]], 10);
  EXPECT_EQ(Chain(1).size(), 11u);
  EXPECT_EQ(Count(kNuffeldheeHead, 2), 1);
  EXPECT_EQ(Body().state, 2);
}

// The heart dying takes the tentacles with it from the wall outward, at the same pace: the
// root first, then each segment ten frames after the one before, the head with the last.
TEST_F(NuffeldheeTest, WhenTheHeartDiesTheTentaclesFallFromTheWallOutward) {
  StartFight();
  Step(100);
  const std::vector<int> chain = Chain(1);
  ASSERT_EQ(chain.size(), 11u);
  RetireEnemy(body_);
  std::map<int, int> fellAt;
  for (int f = 1; f <= 130; ++f) {
    Step();
    for (int s : chain)
      if (!fellAt.count(s) && Enemy(s).state == 3) fellAt[s] = f;
  }
  ASSERT_EQ(fellAt.size(), 11u);
  EXPECT_LE(fellAt[chain[0]], 10);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(fellAt[chain[i]] - fellAt[chain[i - 1]], 10) << i;
  EXPECT_LE(fellAt[chain[10]] - fellAt[chain[9]], 1);
}

// The head roams: a new point every 120 frames on its own side, dragging its chain, which
// never tears: every link within 48 px of the one before it, the head within 32 px.
TEST_F(NuffeldheeTest, HeadsRoamTheirSideAndTheChainHolds) {
  StartFight();
  for (int f = 0; f < 1200; ++f) {
    Step();
    for (int side : {0, 1}) {
      const std::vector<int> chain = Chain(side);
      ASSERT_EQ(chain.size(), 11u);
      for (size_t i = 1; i < chain.size(); ++i) {
        const GameObject& a = Enemy(chain[i - 1]);
        const GameObject& b = Enemy(chain[i]);
        const double dx = (b.x - a.x) / 1024.0, dy = (b.y - a.y) / 1024.0;
        // The leash is measured in whole px before the link crawls its 2 px.
        ASSERT_LT(dx * dx + dy * dy, (i == 10 ? 36.0 * 36.0 : 52.0 * 52.0)) << side << " " << i;
      }
      const GameObject& head = Enemy(chain[10]);
      if (side == 0) {
        ASSERT_LE(head.offX, Px(-96));
        ASSERT_GE(head.offX, Px(-224));
      } else {
        ASSERT_GE(head.offX, Px(96));
        ASSERT_LE(head.offX, Px(224));
      }
    }
  }
  // By now the heads hang well out over the field on their own sides.
  EXPECT_LT(Enemy(Chain(0)[10]).x, Px(-40));
  EXPECT_GT(Enemy(Chain(1)[10]).x, Px(40));
  EXPECT_GT(Enemy(Chain(0)[10]).y, Body().y + Px(100));
}

// Set on its link, the head crawls 2 px along its heading; a hit first knocks it up 8 px.
TEST_F(NuffeldheeTest, AHitKnocksTheHeadBackUpEightPixels) {
  StartFight();
  Step(150);  // past the head's invulnerable start
  const std::vector<int> chain = Chain(1);
  GameObject& head = Enemy(chain[10]);
  for (int damage : {0, 30}) {
    SCOPED_TRACE(damage);
    head.x = Enemy(chain[9]).x;
    head.y = Enemy(chain[9]).y;
    const int x0 = head.x, y0 = head.y, hp = head.hp;
    head.hp -= damage;
    Step();
    EXPECT_EQ(head.paramA, hp - damage);
    EXPECT_EQ(head.x, x0 + CosAt(head.angle) * 16);
    EXPECT_EQ(head.y, y0 + SinAt(head.angle) * 16 - (damage ? Px(8) : 0));
  }
}

// Its death: the controller sees state 3 at once; the room narrows to 384 px, turrets and
// tentacles go, and at the end of the boss death the group is freed and the name sheet
// released. No stagePhase is written.
TEST_F(NuffeldheeTest, DeathIsStateThreeThenTheGroupGoesAndTheNameSheetIsReleased) {
  LoadSheet(kNuffeldheeNameSheet.slot, kNuffeldheeNameSheet.path);  // as its controller would
  ASSERT_TRUE(graphSlots[kNuffeldheeNameSheet.slot].loaded);
  StartFight();
  Step(100);
  const int serial = Body().serial;
  Body().hp = -1;
  RetireEnemy(body_);
  EXPECT_EQ(Body().state, 3);
  int frames = 0;
  while (Body().state == 3 && frames < 2000) {
    Step();
    ++frames;
    if (frames == 40) {
      EXPECT_EQ(Count(kNuffeldheeTurret, 2), 0);
      EXPECT_EQ(Count(kNuffeldheeWall, 2), 1);
    }
    if (frames == 200) {
      EXPECT_EQ(Count(kNuffeldheeHead, 2), 0);
      EXPECT_EQ(Count(kNuffeldheeSegment, 2), 0);
    }
  }
  EXPECT_EQ(Body().state, 0);
  EXPECT_GT(frames, 800);
  EXPECT_EQ(mapWide, 384);
  EXPECT_EQ(stagePhase, 0);
  EXPECT_FALSE(graphSlots[kNuffeldheeNameSheet.slot].loaded);
  for (int i = 0; i < enemyPool.capacity; ++i)
    EXPECT_FALSE(Enemy(i).state != 0 && Enemy(i).serial == serial) << i;
}


// A look at the wall in motion: not a check, a scene. Run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='NuffeldheeScene*'
// and it writes pictures of its phases to /tmp/k2-nuffeldhee/.
class NuffeldheeScene : public EnemyFixture {};

TEST_F(NuffeldheeScene, DISABLED_PicturesOfEveryPhase) {
  ScenePictures pictures("/tmp/k2-nuffeldhee");
  stageId = 1;
  for (const StageSheet& s : kStageSheets)
    if (s.stageId == 1) LoadLaidOutSheet(s.layout);
  LoadLaidOutSheet(kNuffeldheeSheet);
  LoadLaidOutSheet(kNuffeldheeNameSheet);
  ASSERT_EQ(LoadTileMap(12, kWallMap, "data\\st_01_01.fmf", 8, 0), 0);
  mapWide = 480;
  invincibleTimer = 1 << 20;
  GameObject& c = Enemy(kControllerSlot);
  c.state = 2;
  c.type = kStandIn;
  const int body = SpawnPart(kNuffeldhee, kControllerSlot, 0);
  ASSERT_GE(body, 0);

  // The ship sways from side to side below the wall, firing.
  int frame = 0;
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      Ship().x = CosAt(frame * 2) * 8 * 150;
      Ship().y = 420 * kPx;
      padState = frame % 600 < 300 ? shotMask : 0;
      RunGameStep();
    }
  };
  steps(420);
  pictures.Take("coming_down");
  while (Enemy(body).mode == 0) steps(1);
  steps(60);
  pictures.Take("fight_begins");
  steps(240);
  pictures.Take("tentacles_out");
  steps(400);
  pictures.Take("tentacles_roaming");
  const int turret = LivePart(body, 1);
  while (Enemy(turret).counterA % 256 != 30) steps(1);
  pictures.Take("turrets_lightning");
  const int head = [&] {
    int s = LivePart(body, 3);
    while (s >= 0 && Enemy(s).type != kNuffeldheeHead) s = LivePart(s, 0);
    return s;
  }();
  ASSERT_GE(head, 0);
  RetireEnemy(head);
  steps(45);
  pictures.Take("left_head_down_collapsing");
  steps(200);
  pictures.Take("one_tentacle_left");
  RetireEnemy(body);
  steps(60);
  pictures.Take("heart_dying");
  steps(700);
  pictures.Take("wall_fading");
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
