// Stage 16's ground objects on the deep layer: the ground gun 196, the ground target 197,
// the hatch 198 and its crawlers 199, on the layer of a stand-in walker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/extra1/ids.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kInert = 100;  // a type without behaviour: the stand-in walker
constexpr int kWalkerSlot = 5;
constexpr int kGroundDepth = 1000 * kPx;
// Per-frame y step given to the walker; while an object lies on the ground the tests expect its y
// to grow by exactly this much each frame, wrecks included.
constexpr int kScroll = 448;

// Every test starts with the ship at (0, 440 px) and a walker in slot 5 whose z is kGroundDepth
// behind playZ; objects are placed with that slot as spawner, so they take its layer and its yv.
class Extra1GroundTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    Ship().x = 0;
    Ship().y = 440 * kPx;
    // Loops that run several cases call ClearAllPools between them and then put back the ship, its
    // options and this walker, so each case starts from the same layout.
    PlaceWalker(kScroll);
  }

  GameObject& PlaceWalker(int yv) {
    GameObject& w = PlaceActive(kWalkerSlot, kInert, 0, -752 * kPx, 1);
    w.z = playZ + kGroundDepth;
    w.yv = yv;
    return w;
  }

  // One UpdateEnemies runs before returning, so the object is already set up, in state 2;
  // spawnParam carries the map byte, such as 0xF0 or 0x13.
  GameObject& Place(int slot, int type, int x, int spawnParam = 0) {
    GameObject& e = Enemy(slot);
    ClearSlot(enemyPool, slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawnParam = spawnParam;
    e.spawner = kWalkerSlot;
    UpdateEnemies();
    return e;
  }

  // Stands the object still on the ground with its projected y at `sy` px.
  void StandAt(GameObject& e, int sy) {
    // With the walker's yv at zero the object stays where it is put; tests that then want movement
    // set yv back to kScroll.
    Enemy(kWalkerSlot).yv = 0;
    // Starting far above and stepping down a quarter pixel at a time, the loop stops at the first
    // y whose projection reaches sy, so the projected y is sy itself, as the hatch test asserts.
    e.y = -4096 * kPx;
    while (ProjectY(e.y, e.z) < sy) e.y += kPx / 4;
  }

  // Each live bullet is copied and then freed, so every call returns only what was fired since the
  // last call and the pool never fills during long loops.
  std::vector<GameObject> TakeBullets() {
    std::vector<GameObject> out;
    for (int i = 0; i < bulletPool.capacity; ++i) {
      if (bulletPool.slot[i].state == 0) continue;
      out.push_back(bulletPool.slot[i]);
      bulletPool.slot[i].state = 0;
    }
    return out;
  }

  int Count(int type) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) n += Enemy(i).state != 0 && Enemy(i).type == type;
    return n;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }
};

// Folds the difference onto a 1024-step circle centred on zero: angle 1000 against heading 10
// gives 990, which becomes -34; angle 10 against 1000 gives 34.
int Offset(int angle, int heading) {
  int d = WrapAngle(angle - heading);
  return d >= 512 ? d - 1024 : d;
}

// depthOffset is how far in front of the walker's layer a type stands: its z is playZ +
// kGroundDepth - depthOffset, so the hatch stands 64 in front and the gun and the target 16.
struct GroundCase {
  int type, depthOffset;
};
const GroundCase kGroundCases[] = {
    {kGroundGun, 16}, {kGroundTarget16, 16}, {kGroundHatch, 64}};

TEST_F(Extra1GroundTest, GroundObjectsSitOnTheWalkersLayerScrollWithItAndAreFreedBelowTheField) {
  for (const GroundCase& c : kGroundCases) {
    SCOPED_TRACE(c.type);
    GameObject& e = Place(20, c.type, 90 * kPx, 0xF0);
    ASSERT_EQ(e.state, 2);
    const double ds = DepthScaleAt(playZ + kGroundDepth - c.depthOffset);
    EXPECT_EQ(e.z, playZ + kGroundDepth - c.depthOffset);
    EXPECT_DOUBLE_EQ(e.depthScale, ds);
    EXPECT_EQ(e.scale, int(ds * 65536));
    EXPECT_EQ(e.y, int(ds * -208 * kPx));
    EXPECT_EQ(e.x, 90 * kPx);
    EXPECT_EQ(e.hitClass, 12);  // shot where it is drawn
    // It cannot be shot for its first 120 frames, and scrolls with the ground.
    int last = -1, y = e.y;
    for (int frame = 1; frame <= 200; ++frame) {
      e.hp = 0;
      UpdateEnemies();
      if (e.hp == e.hpMax) last = frame;
      EXPECT_EQ(e.y, y + kScroll);
      y = e.y;
    }
    EXPECT_EQ(last, 120);
    const int score0 = score;
    // The assert, checked before each frame, shows the object is freed before its projected y
    // passes boundBottom + 64; the unchanged score shows that leaving pays nothing.
    while (e.state == 2) {
      ASSERT_LE(ProjectY(e.y, e.z), boundBottom + 64);
      UpdateEnemies();
    }
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(score, score0);
    ClearAllPools();
    PlaceShipAndOptions();
    PlaceWalker(kScroll);
  }
}

TEST_F(Extra1GroundTest, WrecksLieOnTheGroundAndScrollOnUntilTheyAreBelowTheField) {
  struct Case {
    // wreckFrame is the sprite frame the wreck must keep; sink is what its first wreck frame adds
    // to z.
    int type, wreckFrame, sink;
  } cases[] = {{kGroundGun, 1, 0}, {kGroundTarget16, 1, 0}, {kGroundHatch, 1, 63},
               {kHatchCrawler, 4, 33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int slot = 20;
    // The crawler case first places a hatch in slot 20, then spawns a crawler from it and wrecks
    // that crawler.
    if (c.type == kHatchCrawler) {
      Place(20, kGroundHatch, 0, 0xF4);
      slot = SpawnPart(kHatchCrawler, 20, 0);
      ASSERT_GE(slot, 0);
      UpdateEnemies();
    } else {
      Place(20, c.type, 0);
    }
    GameObject& e = Enemy(slot);
    Run(5);
    e.state = 3;  // shot down
    e.counterC = 0;
    const int y0 = e.y, z0 = e.z;
    UpdateEnemies();
    EXPECT_EQ(e.frame, c.wreckFrame);
    EXPECT_EQ(e.z, z0 + c.sink);
    EXPECT_EQ(e.y, y0 + kScroll);  // it does not fall: it lies on its ground
    int frames = 0;
    // The 20000-frame cap turns a wreck that never leaves into a failure instead of a hang.
    while (e.state == 3 && frames < 20000) {
      UpdateEnemies();
      ++frames;
      if (e.state == 3) {
        EXPECT_EQ(e.frame, c.wreckFrame);
      }
    }
    EXPECT_EQ(e.state, 0);
    EXPECT_GT(ProjectY(e.y, e.z), boundBottom + 64);
    ClearAllPools();
    PlaceShipAndOptions();
    PlaceWalker(kScroll);
  }
}

TEST_F(Extra1GroundTest, GroundGunFansFiveAtTheShipOnlyWhileItIsInTheUpperField) {
  GameObject& g = Place(20, kGroundGun, -60 * kPx);
  int volleys = 0;
  while (g.state == 2) {
    UpdateEnemies();
    const std::vector<GameObject> v = TakeBullets();
    if (v.empty()) continue;
    ++volleys;
    const int sx = ProjectX(g.x, g.z), sy = ProjectY(g.y, g.z);
    // Each volley comes when counterA % 128 is 60, and only while the gun's projected y lies
    // strictly between 64 and 192.
    EXPECT_EQ(g.counterA % 128, 60);
    EXPECT_GT(sy, 64);
    EXPECT_LT(sy, 192);
    ASSERT_EQ(v.size(), 5u);
    // The aim is taken from the projected position, scaled back to kPx; bullet speeds peak at the
    // middle of the fan, and angles step by 8 from -16 to 16.
    const int aim = AngleTo(Ship().x, Ship().y, sx * kPx, sy * kPx);
    const int speeds[5] = {56, 68, 80, 68, 56};
    for (int i = 0; i < 5; ++i) {
      // From where it is drawn, on the ship's plane.
      EXPECT_EQ(v[i].x, sx * kPx);
      EXPECT_EQ(v[i].y, sy * kPx);
      EXPECT_EQ(v[i].type, 2);
      EXPECT_EQ(v[i].speed, speeds[i]);
      EXPECT_EQ(Offset(v[i].angle, aim), 8 * (i - 2));
    }
  }
  EXPECT_GE(volleys, 3);
}

// The flash burns on the gun as drawn, not somewhere inward of it.
TEST_F(Extra1GroundTest, GroundGunsMuzzleFlashBurnsWhereTheGunIsDrawn) {
  GameObject& g = Place(20, kGroundGun, -150 * kPx);
  // At projected y 120 the gun is inside its firing band; whole game steps run here so that
  // particles advance as well as enemies.
  StandAt(g, 120);
  do {
    RunGameStep();
  } while (g.counterA % 128 != 0);
  RunGameStep();
  RunGameStep();
  int flashes = 0;
  for (int i = 0; i < particlePool.capacity; ++i) {
    const GameObject& p = particlePool.slot[i];
    if (p.state == 0 || p.type != 12) continue;
    ++flashes;
    EXPECT_NEAR(ProjectX(p.x, p.z), ProjectX(g.x, g.z), 1);
    EXPECT_NEAR(ProjectY(p.y, p.z), ProjectY(g.y, g.z), 1);
  }
  // Exactly one type-12 particle must exist, within 1 px of the gun's projected x and y.
  EXPECT_EQ(flashes, 1);
}

TEST_F(Extra1GroundTest, HatchTakesItsFacingAndItsFirstCrawlersDelayFromTheMapByte) {
  struct Case {
    int byte, angle, delay, firstAt;
  } cases[] = {{0x00, 0, 0, 48}, {0x13, 192, 60, 96}, {255, 256, 0, 48}, {0x2F, 960, 120, 144}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    GameObject& h = Place(20, kGroundHatch, 0, c.byte);
    EXPECT_EQ(h.angle, c.angle);
    EXPECT_EQ(h.drawAngle, c.angle);
    EXPECT_EQ(h.paramA, c.delay);
    StandAt(h, 150);
    std::vector<int> releasedAt;
    for (int frame = 0; frame < 250; ++frame) {
      const int before = Count(kHatchCrawler);
      UpdateEnemies();
      if (Count(kHatchCrawler) > before) releasedAt.push_back(h.wt);
    }
    ASSERT_FALSE(releasedAt.empty());
    EXPECT_EQ(releasedAt[0], c.firstAt);
    for (size_t i = 1; i < releasedAt.size(); ++i)
      EXPECT_EQ(releasedAt[i] - releasedAt[i - 1], 48);
    ClearAllPools();
    PlaceShipAndOptions();
    PlaceWalker(kScroll);
  }
}

// However long it has waited, a hatch drawn at y 192 px or lower lets nothing out.
TEST_F(Extra1GroundTest, AHatchReleasesNothingWhileItsProjectedYIs192OrMore) {
  // 191 is the control: one pixel above the limit, crawlers must appear within the 1000 frames.
  for (int sy : {192, 300, 191}) {
    SCOPED_TRACE(sy);
    GameObject& h = Place(20, kGroundHatch, 0, 0x04);
    StandAt(h, sy);
    ASSERT_EQ(ProjectY(h.y, h.z), sy);
    Run(1000);
    EXPECT_EQ(Count(kHatchCrawler) > 0, sy < 192);
    ClearAllPools();
    PlaceShipAndOptions();
    PlaceWalker(kScroll);
  }
}

TEST_F(Extra1GroundTest, CrawlersCrawlOnTheGroundAlongTheHatchesFacingAndSpitAtTheShip) {
  // Byte 0x02 gives facing 128, which the crawler's angle checks confirm.
  GameObject& h = Place(20, kGroundHatch, 30 * kPx, 0x02);  // facing down and to the right
  StandAt(h, 100);
  while (Count(kHatchCrawler) == 0) UpdateEnemies();
  const int slot = h.children[0];
  GameObject& c = Enemy(slot);
  ASSERT_EQ(c.type, kHatchCrawler);
  EXPECT_EQ(c.state, 2);
  EXPECT_EQ(c.serial, h.serial);
  EXPECT_EQ(c.angle, 128);
  EXPECT_EQ(c.drawAngle, 128);
  EXPECT_EQ(c.spawner, kWalkerSlot);
  EXPECT_GT(c.z, h.z);
  EXPECT_LE(c.z, h.z + 16);
  EXPECT_DOUBLE_EQ(c.depthScale, DepthScaleAt(c.z));
  EXPECT_EQ(c.scale, int(c.depthScale * 65536));
  EXPECT_EQ(c.x, h.x);
  EXPECT_EQ(c.y, h.y);
  // After StandAt stopped the ground, scrolling is restored so each crawler step is its own 12 ×
  // depthScale along angle 128 plus kScroll in y.
  Enemy(kWalkerSlot).yv = kScroll;
  int last = -1, spits = 0;
  for (int frame = 1; frame <= 400 && c.state == 2; ++frame) {
    const int x0 = c.x, y0 = c.y;
    c.hp = 0;
    UpdateEnemies();
    if (c.hp == c.hpMax) last = frame;
    EXPECT_EQ(c.x - x0, int(CosAt(128) * 12 * c.depthScale));
    EXPECT_EQ(c.y - y0, kScroll + int(SinAt(128) * 12 * c.depthScale));
    EXPECT_LT(c.frame, 4);
    for (const GameObject& b : TakeBullets()) {
      if (b.type != 4) continue;  // the hatch's own crawlers fire too
      // A bullet counts as this crawler's only if it starts at the crawler's projected position,
      // which separates it from bullets fired by other crawlers.
      if (b.x != ProjectX(c.x, c.z) * kPx || b.y != ProjectY(c.y, c.z) * kPx) continue;
      ++spits;
      EXPECT_GT(c.counterA % 64, 56);
      EXPECT_EQ(c.counterA % 2, 0);
      const int sy = ProjectY(c.y, c.z);
      EXPECT_GT(sy, 64);
      EXPECT_LT(sy, 220);
      const int aim = AngleTo(Ship().x, Ship().y, b.x, b.y);
      EXPECT_GE(Offset(b.angle, aim), -16);
      EXPECT_LT(Offset(b.angle, aim), 16);
      EXPECT_GE(b.speed, 56);
      EXPECT_LT(b.speed, 64);
    }
  }
  // Like the ships, a crawler cannot be shot for its first 30 frames.
  EXPECT_EQ(last, 30);
  EXPECT_GT(spits, 0);
}

}  // namespace
