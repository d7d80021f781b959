// The armada's ground objects on the deep layer: the turret 232, the ring gun 233, the
// rolling tank 234 and the battleship 235.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/extra2/ids.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour: the stand-in walker
constexpr int kWalkerSlot = 5;
constexpr int kGroundDepth = 900 * kPx;  // the layer below the ship's plane
constexpr int kScroll = 448;

class Extra2GroundTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    NewField(0);
  }

  // An empty field: the ship low in the middle, out of reach, and the walker of the deep
  // layer, standing in for the area controller that walks it, scrolling at `scroll`.
  void NewField(int scroll) {
    ClearAllPools();
    PlaceShipAndOptions();
    invincibleTimer = 1 << 20;
    Ship().x = 0;
    Ship().y = 440 * kPx;
    GameObject& w = PlaceActive(kWalkerSlot, kInert, 0, -752 * kPx, 1);
    w.z = playZ + kGroundDepth;
    w.yv = scroll;
  }

  // A ground object as the walker leaves it: state 1, its column on the layer, its map byte.
  GameObject& Place(int slot, int type, int x, int spawnParam = 0) {
    GameObject& e = Enemy(slot);
    ClearSlot(enemyPool, slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawnParam = spawnParam;
    e.spawner = kWalkerSlot;
    return e;
  }

  // Moves the object on its layer so that its picture is drawn at `screenY` px: the first
  // layer y that projects there.
  void DrawAt(GameObject& e, int screenY) {
    long long lo = -(1 << 30), hi = 1 << 30;
    while (lo < hi) {
      const long long mid = lo + (hi - lo) / 2;
      if (ProjectY(int(mid), e.z) >= screenY) hi = mid; else lo = mid + 1;
    }
    e.y = int(lo);
  }

  void ClearBullets() {
    for (int i = 0; i < bulletPool.capacity; ++i) ClearSlot(bulletPool, i);
  }

  void ClearParticles() {
    for (int i = 0; i < particlePool.capacity; ++i) ClearSlot(particlePool, i);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  std::vector<const GameObject*> Bullets() {
    std::vector<const GameObject*> b;
    for (int i = 0; i < bulletPool.capacity; ++i)
      if (bulletPool.slot[i].state != 0) b.push_back(&bulletPool.slot[i]);
    return b;
  }

  int Particles(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    return n;
  }

  // Runs until the next frame on which bullets are fired; the frame's counterA, or -1.
  int RunToVolley(GameObject& e, int limit = 1000) {
    for (int i = 0; i < limit && e.state == 2; ++i) {
      const size_t before = Bullets().size();
      UpdateEnemies();
      if (Bullets().size() > before) return e.counterA;
    }
    return -1;
  }
};

// ---- what all four share --------------------------------------------------------------------

struct GroundCase {
  int type;
  int depthOffset;     // position units nearer the eye than the walker
  int firstHitFrame;   // the first active frame on which a shot counts (tank: map byte 0)
  int wreckFrame;
  int deathMargin;     // px below the field the wreck must pass
};

const GroundCase kGroundCases[] = {
    {kDeepTurret, 16, 120, 1, 64},
    {kRingGun, 16, 121, 4, 64},
    {kRollingTank, 32, 256 + 61, 1, 128},
    {kGroundBattleship, 16, 61, 0, 128},
};

TEST_F(Extra2GroundTest, GroundObjectsSitOnTheWalkersLayerScrollWithItAndLeaveBelowTheView) {
  for (const GroundCase& c : kGroundCases) {
    SCOPED_TRACE(c.type);
    NewField(kScroll);
    GameObject& e = Place(20, c.type, -40 * kPx);
    UpdateEnemies();
    ASSERT_EQ(e.state, 2);
    const int z = playZ + kGroundDepth - c.depthOffset;
    const double ds = DepthScaleAt(z);
    EXPECT_EQ(e.z, z);
    EXPECT_DOUBLE_EQ(e.depthScale, ds);
    EXPECT_EQ(e.scale, int(ds * 65536));
    EXPECT_EQ(e.y, int(ds * -208 * kPx));
    EXPECT_EQ(e.hitClass, 12);  // shot where it is drawn
    EXPECT_EQ(e.drawKind, 1);
    EXPECT_GT(e.serial, 10);
    const int y0 = e.y;
    Run(10);
    EXPECT_EQ(e.y, y0 + 10 * kScroll);
    DrawAt(e, boundBottom + 65);
    UpdateEnemies();
    EXPECT_EQ(e.state, 0) << "freed without reward below the view";
  }
}

TEST_F(Extra2GroundTest, GroundObjectsCannotBeShotDownBeforeTheirCoverEnds) {
  for (const GroundCase& c : kGroundCases) {
    SCOPED_TRACE(c.type);
    GameObject& e = Place(20, c.type, -40 * kPx);
    UpdateEnemies();
    for (int frame = 1; frame < c.firstHitFrame; ++frame) {
      UpdateEnemies();
      e.hp -= e.hpMax - 1;  // heavy fire every frame
      ASSERT_GE(e.hp, 0) << "active frame " << frame;
    }
    UpdateEnemies();
    e.hp -= e.hpMax - 1;
    EXPECT_LT(e.hp, e.hpMax - e.hpMax / 2);
    ClearSlot(enemyPool, 20);
  }
}

TEST_F(Extra2GroundTest, WrecksKeepScrollingOnTheirGroundUntilPastTheBottom) {
  for (const GroundCase& c : kGroundCases) {
    SCOPED_TRACE(c.type);
    NewField(kScroll);
    GameObject& e = Place(20, c.type, 30 * kPx);
    UpdateEnemies();
    Run(3);
    DrawAt(e, 200);
    const int z0 = e.z;
    e.state = 3;
    const int y0 = e.y;
    UpdateEnemies();
    EXPECT_EQ(e.frame, c.wreckFrame);
    EXPECT_EQ(e.y, y0 + kScroll);  // no fall: it lies on its ground
    EXPECT_EQ(e.z, z0);
    int frames = 0;
    while (e.state == 3 && frames < 20000) {
      ASSERT_EQ(e.frame, c.wreckFrame);
      UpdateEnemies();
      ++frames;
    }
    EXPECT_EQ(e.state, 0);
    EXPECT_GT(ProjectY(e.y, e.z), boundBottom + c.deathMargin);
    NewField(0);
  }
}

// ---- 232, the turret --------------------------------------------------------------------

// Wherever the ship is, the turret's bullet leaves 32 px below the turret's picture and
// goes straight down the screen.
TEST_F(Extra2GroundTest, TurretShotStartsBelowItsPictureAndFliesStraightDownWhereverTheShipIs) {
  const int shipAt[][2] = {{0, 440}, {-300, 100}, {300, 300}, {-150, 20}};
  for (const auto& s : shipAt) {
    SCOPED_TRACE(s[0]);
    Ship().x = s[0] * kPx;
    Ship().y = s[1] * kPx;
    GameObject& t = Place(20, kDeepTurret, -120 * kPx);
    UpdateEnemies();
    DrawAt(t, 150);
    ASSERT_EQ(RunToVolley(t), 60);
    const std::vector<const GameObject*> b = Bullets();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->type, 0);
    EXPECT_EQ(b[0]->speed, 64);
    EXPECT_EQ(b[0]->angle, 256);
    EXPECT_EQ(b[0]->x, ProjectX(t.x, t.z) * kPx);
    EXPECT_EQ(b[0]->y, (ProjectY(t.y, t.z) + 32) * kPx);
    EXPECT_EQ(RunToVolley(t), 160);  // one every 100 frames
    NewField(0);
  }
}

// The flash shows where the shot leaves, on the ship's plane: down on the layer it would be
// drawn beside the gun.
TEST_F(Extra2GroundTest, TurretFlashShowsWhereItsShotLeaves) {
  GameObject& t = Place(20, kDeepTurret, 150 * kPx);
  UpdateEnemies();
  DrawAt(t, 150);
  while (t.counterA < 100) UpdateEnemies();
  for (int i = 0; i < 3; ++i) UpdateParticles();
  const GameObject* flash = nullptr;
  for (int i = 0; i < particlePool.capacity && !flash; ++i)
    if (particlePool.slot[i].state != 0 && particlePool.slot[i].type == 12) flash = &particlePool.slot[i];
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->x, ProjectX(t.x, t.z) * kPx);
  EXPECT_EQ(flash->y, (ProjectY(t.y, t.z) + 32) * kPx);
  EXPECT_EQ(ScreenX(flash->x, flash->z), ScreenX(flash->x, playZ));
  EXPECT_EQ(ScreenY(flash->y, flash->z), ScreenY(flash->y, playZ));
}

TEST_F(Extra2GroundTest, TurretHoldsItsFireWhileItsMuzzleIsAboveTheTop) {
  GameObject& t = Place(20, kDeepTurret, 0);
  UpdateEnemies();
  DrawAt(t, -60);
  Run(300);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(Particles(12), 0);  // no flash either
  DrawAt(t, -20);  // its muzzle, 32 px below, is in
  Run(100);
  EXPECT_EQ(Bullets().size(), 1u);
}

// ---- 233, the ring gun ------------------------------------------------------------------

TEST_F(Extra2GroundTest, RingGunTurnsThroughFourFramesAndThrowsARingOfEightEvery160Frames) {
  GameObject& g = Place(20, kRingGun, 80 * kPx);
  UpdateEnemies();
  DrawAt(g, 120);
  std::vector<int> frames;
  for (int i = 0; i < 16; ++i) {
    UpdateEnemies();
    frames.push_back(g.frame);
  }
  for (int f : frames) EXPECT_LT(f, 4);
  EXPECT_EQ(frames[3], 1);  // a new frame every fourth step
  EXPECT_EQ(frames[15], 0);
  ASSERT_EQ(RunToVolley(g), 60);
  const std::vector<const GameObject*> b = Bullets();
  ASSERT_EQ(b.size(), 8u);
  for (size_t k = 0; k < b.size(); ++k) {
    EXPECT_EQ(b[k]->type, 1);
    EXPECT_EQ(b[k]->speed, 64);
    EXPECT_EQ(b[k]->angle, int(k) * 128);
    EXPECT_EQ(b[k]->x, ProjectX(g.x, g.z) * kPx);
    EXPECT_EQ(b[k]->y, ProjectY(g.y, g.z) * kPx);
  }
  EXPECT_EQ(RunToVolley(g), 220);
}

// ---- 234, the rolling tank --------------------------------------------------------------

TEST_F(Extra2GroundTest, TankWaitsAsLongAsItsMapByteSays) {
  const int cases[][2] = {{0, 256}, {255, 256}, {16, 320}, {0x35, 448}, {0xF0, 1216}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    GameObject& t = Place(20, kRollingTank, -100 * kPx, c[0]);
    UpdateEnemies();
    const int x0 = t.x;
    Run(c[1] - 1);
    EXPECT_EQ(t.mode, 0);
    UpdateEnemies();
    EXPECT_EQ(t.mode, 1);
    EXPECT_EQ(t.x, x0);
    UpdateEnemies();
    EXPECT_EQ(t.x, x0 + 3 * kPx);
    ClearSlot(enemyPool, 20);
  }
}

TEST_F(Extra2GroundTest, TankFacesAndRolls312PxTowardTheMiddleThenStops) {
  struct Case {
    int x, angle, dirX;
  };
  for (const Case& c : {Case{-200 * kPx, 0, 1}, Case{200 * kPx, 512, -1}, Case{0, 256, 0}}) {
    SCOPED_TRACE(c.x);
    GameObject& t = Place(20, kRollingTank, c.x);
    UpdateEnemies();
    EXPECT_EQ(t.angle, c.angle);
    EXPECT_EQ(t.drawAngle, WrapAngle(c.angle - 256));
    EXPECT_EQ(t.dirX, c.dirX);
    Run(256 + 104);
    EXPECT_EQ(t.mode, 2);
    EXPECT_EQ(t.x, c.x + c.dirX * 312 * kPx);
    Run(50);
    EXPECT_EQ(t.x, c.x + c.dirX * 312 * kPx);
    ClearSlot(enemyPool, 20);
  }
}

TEST_F(Extra2GroundTest, TankFiresFourShellsThreeFramesApartAtTheShipFromItsGun) {
  Ship().x = 250 * kPx;
  Ship().y = 420 * kPx;
  GameObject& t = Place(20, kRollingTank, -200 * kPx);
  UpdateEnemies();
  DrawAt(t, 100);
  ASSERT_EQ(RunToVolley(t, 2000), 60);
  const std::vector<const GameObject*> b = Bullets();
  ASSERT_EQ(b.size(), 4u);
  const int mx = (ProjectX(t.x, t.z) + 32) * kPx, my = ProjectY(t.y, t.z) * kPx;
  for (size_t k = 0; k < b.size(); ++k) {
    EXPECT_EQ(b[k]->type, 2);
    EXPECT_EQ(b[k]->speed, 96);
    EXPECT_EQ(b[k]->wt, int(k) * 3);  // fired together, released 3 frames apart
    EXPECT_EQ(b[k]->x, mx);
    EXPECT_EQ(b[k]->y, my);
    EXPECT_EQ(b[k]->angle, AngleTo(Ship().x, Ship().y, mx, my));
  }
  EXPECT_EQ(RunToVolley(t), 180);
}

// ---- 235, the battleship ----------------------------------------------------------------

TEST_F(Extra2GroundTest, BattleshipLiesWithItsBowTowardTheMiddle) {
  struct Case {
    int x, angle, dirX, flip;
  };
  for (const Case& c : {Case{-200 * kPx, 0, 1, 0}, Case{200 * kPx, 512, -1, 1}, Case{0, 256, 0, 0}}) {
    GameObject& b = Place(20, kGroundBattleship, c.x);
    UpdateEnemies();
    EXPECT_EQ(b.angle, c.angle) << c.x;
    EXPECT_EQ(b.drawAngle, 0);
    EXPECT_EQ(b.dirX, c.dirX);
    EXPECT_EQ(b.flip, c.flip);
    EXPECT_EQ(b.hitW, 60);
    EXPECT_EQ(b.hitH, 30);
    ClearSlot(enemyPool, 20);
  }
}

// Its damage stages are tested one after another in one frame: a hit that takes it through
// several at once shows the last with a single burst of debris.
TEST_F(Extra2GroundTest, BattleshipShowsEachDamageStageWithOneBurstHoweverManyAHitPasses) {
  struct Case {
    std::vector<int> hpAfterHits;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {{2500, 2399, 1599, 799}, {0, 1, 2, 3}},
      {{700}, {3}},
      {{1700, 100}, {1, 3}},
      {{2400, 1600, 800}, {0, 1, 2}},  // "below" is strict
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hpAfterHits.size());
    GameObject& b = Place(20, kGroundBattleship, -100 * kPx);
    UpdateEnemies();
      DrawAt(b, 150);
    Run(60);  // its cover is over
    int shown = 0;
    for (size_t i = 0; i < c.hpAfterHits.size(); ++i) {
      b.hp = c.hpAfterHits[i];
      ClearParticles();
      UpdateEnemies();
      EXPECT_EQ(b.frame, c.frames[i]) << "hit " << i;
      EXPECT_EQ(Particles(42), b.frame != shown ? 24 : 0) << "hit " << i;
      shown = b.frame;
    }
    NewField(0);
  }
}

TEST_F(Extra2GroundTest, BattleshipDebrisFliesFromAroundTheHullInItsDrawOrder) {
  GameObject& b = Place(20, kGroundBattleship, -100 * kPx);
  UpdateEnemies();
  DrawAt(b, 150);
  Run(60);
  b.hp = 2000;
  const int cursor = randomCursor;
  UpdateEnemies();
  ASSERT_EQ(Particles(42), 24);
  // The first piece: distance, then speed, then heading.
  const GameObject* first = nullptr;
  for (int i = 0; i < particlePool.capacity && !first; ++i)
    if (particlePool.slot[i].type == 42) first = &particlePool.slot[i];
  ASSERT_NE(first, nullptr);
  const int d = randomTable[(cursor + 1) % 1024] % 32;
  EXPECT_EQ(first->x, b.x + cosTable[0] * d * 8);
  EXPECT_EQ(first->y, b.y + sinTable[0] * d * 8);
  EXPECT_EQ(first->z, b.z - 4);
  EXPECT_EQ(first->speed, (randomTable[(cursor + 2) % 1024] % 38) * 8 + 160);
  EXPECT_EQ(first->angle, randomTable[(cursor + 3) % 1024] % 1024);
}

TEST_F(Extra2GroundTest, BattleshipFiresAThreeWaySpreadAndARingOnItsEighthDyingFrame) {
  GameObject& b = Place(20, kGroundBattleship, 150 * kPx);
  UpdateEnemies();
  DrawAt(b, 150);
  ASSERT_EQ(RunToVolley(b), 60);
  std::vector<const GameObject*> shots = Bullets();
  ASSERT_EQ(shots.size(), 3u);
  const int mx = (ProjectX(b.x, b.z) + 32) * kPx;  // aft: its bow points left
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(shots[k]->type, 6);
    EXPECT_EQ(shots[k]->speed, 64);
    EXPECT_EQ(shots[k]->angle, 192 + int(k) * 64);
    EXPECT_EQ(shots[k]->x, mx);
  }
  ClearBullets();
  b.state = 3;
  Run(7);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(b.alpha, 255 - 14);
  UpdateEnemies();
  shots = Bullets();
  ASSERT_EQ(shots.size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(shots[k]->type, 3);
    EXPECT_EQ(shots[k]->angle, int(k) * 128);
  }
  Run(20);
  EXPECT_EQ(Bullets().size(), 8u);  // once only
}

}  // namespace
