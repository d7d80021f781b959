// The object renderer: the depth order (with its handling of equal depths), which pools go
// into it, where the projections put things, and the blend and tint rules, checked on the
// pixels of the headless canvas.
#include "play/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/canvas.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "play/debug_state.h"
#include "play/hud.h"
#include "platform/kit_core.h"
#include "shell/bitmap_text.h"

namespace {

constexpr int kPx = 1024;

struct Box {
  int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;  // inclusive
  bool Empty() const { return x2 < 0; }
  double CentreX() const { return (x1 + x2 + 1) / 2.0; }
  double CentreY() const { return (y1 + y2 + 1) / 2.0; }
  int W() const { return x2 - x1 + 1; }
  int H() const { return y2 - y1 + 1; }
};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    BuildTrigTables();
    SetProjectionConstants();
    SetPoolCapacities();
    ClearAllPools();
    cmx = 0;
    shakeX = shakeY = 0;
    white = Solid(8, 8, 0xFFFFFF);
    ClearScreen();
  }
  void TearDown() override {
    DeleteAllImages();
    SetBlendMode(kBlendNone, 255);
    SetDrawTint(255, 255, 255);
  }

  static int Solid(int w, int h, uint32_t colour) {
    std::vector<uint32_t> px(size_t(w) * h, colour);
    return canvas::ImageFromPixels(w, h, px.data(), w);
  }

  static uint32_t Pixel(int x, int y) { return canvas::ScreenPixels()[y * canvas::kScreenW + x]; }

  // Where anything but black was drawn.
  static Box Drawn() {
    Box b;
    for (int y = 0; y < canvas::kScreenH; ++y)
      for (int x = 0; x < canvas::kScreenW; ++x)
        if (Pixel(x, y) != 0) {
          b.x1 = std::min(b.x1, x);
          b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x);
          b.y2 = std::max(b.y2, y);
        }
    return b;
  }

  GameObject& Place(ObjectPool& pool, int slot, int kind, int x, int y, int z) {
    ClearSlot(pool, slot);
    GameObject& o = pool.slot[slot];
    o.state = 2;
    o.drawKind = kind;
    o.x = x;
    o.y = y;
    o.z = z;
    o.handle = white;
    return o;
  }

  int white = -1;
};

// ---- the depth order -------------------------------------------------------------------

DrawList ListOf(std::initializer_list<int> keys) {
  DrawList list{};
  for (int k : keys) {
    list.key[list.count] = k;
    list.pool[list.count] = kEnemyPool;
    list.slot[list.count] = list.count;  // the slot names the entry's first place
    ++list.count;
  }
  return list;
}

std::vector<int> Order(const DrawList& list) {
  return std::vector<int>(list.slot, list.slot + list.count);
}

TEST_F(RendererTest, TheSortPutsTheFarthestFirstAndSettlesEqualDepthsItsOwnWay) {
  struct Case {
    std::initializer_list<int> keys;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{5, 5, 9}, {2, 1, 0}},        // A and B change places
      {{5, 5}, {0, 1}},              // but not on their own
      {{5, 7, 5, 7}, {1, 3, 2, 0}},  // the 7s keep their order, the 5s swap
      {{1, 2, 3, 4}, {3, 2, 1, 0}},
      {{4, 3, 2, 1}, {0, 1, 2, 3}},
      {{-3, 0, -1000000, 2000000}, {3, 1, 0, 2}},
      {{}, {}},
      {{7}, {0}},
  };
  for (const Case& c : cases) {
    DrawList list = ListOf(c.keys);
    SortDrawList(list);
    EXPECT_EQ(Order(list), c.order);
    for (int i = 0; i + 1 < list.count; ++i) EXPECT_GE(list.key[i], list.key[i + 1]);
  }
}

TEST_F(RendererTest, TheListTakesLiveObjectsPoolByPoolButNoShotsOrBullets) {
  Place(itemPool, 1, 1, 0, 0, 1);
  Place(particlePool, 5, 1, 0, 0, 2);
  Place(friendPool, 0, 1, 0, 0, 3);
  Place(enemyPool, 3, 1, 0, 0, 4);
  Place(enemyPool, 7, 1, 0, 0, 5).state = 1;  // any state but 0
  Place(shotPool, 0, 1, 0, 0, 6);
  Place(bulletPool, 0, 1, 0, 0, 7);
  Place(enemyPool, 9, 1, 0, 0, 8).state = 0;
  enemyPool.slot[600].state = 2;  // beyond the capacity
  DrawList list{};
  BuildDrawList(list);
  ASSERT_EQ(list.count, 5);
  const int pools[] = {kEnemyPool, kEnemyPool, kFriendPool, kParticlePool, kItemPool};
  const int slots[] = {3, 7, 0, 5, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.pool[i], pools[i]);
    EXPECT_EQ(list.slot[i], slots[i]);
  }
}

TEST_F(RendererTest, OfThreeOverlappingObjectsTheFirstOfTwoEqualDepthsEndsOnTop) {
  // [A(z 5), B(z 5), C(z 9)] draws C, B, A: A is drawn last.
  const int red = Solid(8, 8, 0xFF0000), green = Solid(8, 8, 0x00FF00);
  Place(enemyPool, 0, 0, 0, 100 * kPx, 5).handle = red;    // A
  Place(enemyPool, 1, 0, 0, 100 * kPx, 5).handle = green;  // B
  Place(enemyPool, 2, 0, 0, 100 * kPx, 9);                 // C
  DrawObjects();
  EXPECT_EQ(Pixel(240, 100), 0xFF0000u);
}

// ---- projection ------------------------------------------------------------------------

TEST_F(RendererTest, ASpriteOnThePlayPlaneLandsWhereItsFlatPositionIs) {
  GameObject& o = Place(enemyPool, 0, 0, 10 * kPx, 100 * kPx, playZ);
  o.scale = 0x40000;  // 8 px x 4
  DrawObject(enemyPool, 0);
  const Box flat = Drawn();
  ASSERT_FALSE(flat.Empty());
  EXPECT_NEAR(flat.CentreX(), 250, 0.5);
  EXPECT_NEAR(flat.CentreY(), 100, 0.5);

  ClearScreen();
  o.drawKind = 1;
  DrawObject(enemyPool, 0);
  const Box projected = Drawn();
  ASSERT_FALSE(projected.Empty());
  EXPECT_NEAR(projected.CentreX(), flat.CentreX(), 1.0);
  EXPECT_NEAR(projected.CentreY(), flat.CentreY(), 1.0);
  EXPECT_NEAR(projected.W(), 32, 1);
  EXPECT_NEAR(projected.H(), 32, 1);
}

TEST_F(RendererTest, ADeeperSpriteIsSmallerAndNearerTheCentre) {
  GameObject& o = Place(enemyPool, 0, 1, 100 * kPx, 40 * kPx, playZ + 1000 * kPx);
  o.scale = 0x40000;
  DrawObject(enemyPool, 0);
  const Box b = Drawn();
  ASSERT_FALSE(b.Empty());
  // (playZ - 1000 px) / (playZ + 1000 px - 1000 px): about 29 %.
  EXPECT_NEAR(b.W(), 32 * 415.0 / 1415.0, 1.5);
  EXPECT_NEAR(b.CentreX(), 240 + 100 * 415.0 / 1415.0, 1.0);
  EXPECT_NEAR(b.CentreY(), 240 - 200 * 415.0 / 1415.0, 1.0);
}

TEST_F(RendererTest, NothingAtOrBehindTheEyeIsProjected) {
  for (int kind : {1, 8, 3, 9}) {
    GameObject& o = Place(enemyPool, 0, kind, 0, 240 * kPx, 1000 * kPx);
    o.hitW = o.hitH = 8;
    for (int i = 28; i < 32; ++i) {
      o.histX[i] = (i % 2 ? 4 : -4) * kPx;
      o.histY[i] = (i < 30 ? -4 : 4) * kPx;
    }
    ClearScreen();
    DrawObject(enemyPool, 0);
    EXPECT_TRUE(Drawn().Empty()) << "kind " << kind << " at 1000 px";
  }
  GameObject& o = Place(enemyPool, 0, 1, 0, 240 * kPx, 1001 * kPx);
  o.scale = 0x400;  // so small a sprite at the eye stays on the screen
  DrawObject(enemyPool, 0);
  EXPECT_FALSE(Drawn().Empty()) << "kind 1 at 1001 px";
}

TEST_F(RendererTest, APanelWithACornerBehindTheEyeIsNotDrawn) {
  // A floor 80 px wide and 100 px deep, a little below the eye: turned by rad7 its width
  // runs across the screen and its depth stays along the view.
  GameObject& o = Place(enemyPool, 0, 2, 0, 260 * kPx, 1100 * kPx);
  o.hitW = 40;
  o.hitH = 50;  // its edges lie 50 and 150 px in front of the eye
  o.rad7 = pi / 2;
  DrawObject(enemyPool, 0);
  const Box floor = Drawn();
  ASSERT_FALSE(floor.Empty());
  EXPECT_GT(floor.H(), 100) << "the near edge is drawn far lower than the far one";

  ClearScreen();
  o.hitH = 200;  // the far edge 300 px ahead, the near one 100 px behind the eye
  DrawObject(enemyPool, 0);
  EXPECT_TRUE(Drawn().Empty());
}

TEST_F(RendererTest, AWobbleCloserThanTheEyeFadesByItsDepth) {
  // 950 px: f = ((-1000 + 950) x 255) / 100 = -127, so alpha 255 draws at 128.
  GameObject& o = Place(enemyPool, 0, 7, 0, 0x3C000 - 24 * kPx, 950 * kPx);
  o.histX[1] = 8;
  o.histY[1] = 8;
  DrawObject(enemyPool, 0);
  const Box b = Drawn();
  ASSERT_FALSE(b.Empty());
  const uint32_t p = Pixel(int(b.CentreX()), int(b.CentreY()));
  EXPECT_NEAR(int(p & 0xFF), 128, 1);
  EXPECT_NEAR(int(p >> 16 & 0xFF), 128, 1);
}

TEST_F(RendererTest, ObjectsFarBehindThePlayPlaneAreShadedDarker) {
  Place(enemyPool, 0, 1, 0, 240 * kPx, playZ + 32 * kPx);
  DrawObject(enemyPool, 0);
  const Box near = Drawn();
  ASSERT_FALSE(near.Empty());
  EXPECT_EQ(Pixel(int(near.CentreX()), int(near.CentreY())), 0xFFFFFFu);

  ClearScreen();
  // 512 px further back: t = 512 x 255, so the tint falls by 63 to 193.
  Place(enemyPool, 0, 1, 0, 240 * kPx, playZ + 544 * kPx).scale = 0x30000;
  DrawObject(enemyPool, 0);
  const Box far = Drawn();
  ASSERT_FALSE(far.Empty());
  EXPECT_NEAR(int(Pixel(int(far.CentreX()), int(far.CentreY())) & 0xFF), 193, 1);
}

// ---- blend and tint ---------------------------------------------------------------------

TEST_F(RendererTest, SubtractAndMultiplyIgnoreAlphaOnlyInTheFlatPool) {
  SetBlendMode(kBlendNone, 255);
  const uint32_t grey = MakeColor(100, 100, 100);
  DrawFilledBox(0, 0, 480, 480, grey);
  GameObject& b = Place(bulletPool, 0, 0, 0, 100 * kPx, playZ);
  b.blend = 2;
  b.alpha = 0;
  DrawFlatPool(bulletPool);
  EXPECT_EQ(Pixel(240, 100), 0u) << "the flat pool subtracts at full strength";

  DrawFilledBox(0, 0, 480, 480, grey);
  GameObject& e = Place(enemyPool, 0, 0, 0, 100 * kPx, playZ);
  e.blend = 2;
  e.alpha = 0;
  DrawObject(enemyPool, 0);
  EXPECT_EQ(Pixel(240, 100), grey) << "an object subtracts by its alpha";
}

TEST_F(RendererTest, AHealthPartIsTintedGreenThroughOrangeToRed) {
  struct Case {
    int hp;
    uint32_t colour;
  } const cases[] = {{800, 0x00FF00}, {400, 0xFF8000}, {200, 0xFF0000}, {0, 0xFF0000}};
  for (const Case& c : cases) {
    ClearScreen();
    GameObject& o = Place(particlePool, 1, 4, 0, 100 * kPx, 1000);
    o.type = 240;
    o.hp = c.hp;
    o.hpMax = 800;
    DrawObject(particlePool, 1);
    EXPECT_EQ(Pixel(240, 100), c.colour) << c.hp;
  }
  // A part without a maximum counts as healthy rather than dividing by zero.
  ClearScreen();
  GameObject& o = Place(particlePool, 1, 4, 0, 100 * kPx, 1000);
  o.type = 240;
  DrawObject(particlePool, 1);
  EXPECT_EQ(Pixel(240, 100), 0x00FF00u);
}

TEST_F(RendererTest, ThePlayerShotsAreDrawnWhereTheirMarkerFallsInTheOrder) {
  const int red = Solid(8, 8, 0xFF0000);
  Place(shotPool, 0, 1, 0, 100 * kPx, playZ).handle = red;
  Place(enemyPool, 0, 5, 0, -0x100000, playZ - 4 * kPx).handle = 0;  // the marker
  Place(friendPool, 0, 0, 0, 100 * kPx, playZ);                      // the ship, behind it
  DrawObjects();
  EXPECT_EQ(Pixel(240, 100), 0xFF0000u);

  ClearScreen();
  enemyPool.slot[0].z = playZ + 4 * kPx;  // the marker behind the ship
  DrawObjects();
  EXPECT_EQ(Pixel(240, 100), 0xFFFFFFu);
}

TEST_F(RendererTest, EveryObjectLeavesTheBlendAndTintReset) {
  GameObject& o = Place(enemyPool, 0, 1, 0, 240 * kPx, playZ + 800 * kPx);
  o.blend = 1;
  o.alpha = 10;
  DrawObject(enemyPool, 0);
  // A sprite drawn afterwards is neither faint, nor added, nor shaded.
  DrawFilledBox(0, 0, 40, 40, MakeColor(50, 50, 50));
  DrawImageRotated(20, 20, 1.0, 0.0, white, 1, 0);
  EXPECT_EQ(Pixel(20, 20), 0xFFFFFFu);
  EXPECT_EQ(Pixel(2, 2), MakeColor(50, 50, 50));
}

// ---- HUD ---------------------------------------------------------------------------------

TEST(HudTest, TheShieldGaugeShowsSecondsAndHundredthsOfItsStrength) {
  struct Case {
    int wt;
    int d[4];
  } const cases[] = {
      {960, {0, 2, 0, 0}},          // 120 frames: two seconds
      {100, {0, 0, 2, 0}},          // 12 frames: 0.20 s
      {1920, {0, 4, 0, 0}},
      {-50, {0, 0, 0, 0}},
      {8 * 3725, {6, 2, 0, 8}},     // 62.08 s
      {8 * 600000, {0, 0, 0, 0}},   // cut at 594000 frames: 9900 s, of which two digits show
  };
  for (const Case& c : cases) {
    const ShieldDigits g = ShieldGaugeDigits(c.wt);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.d[i], c.d[i]) << c.wt << " digit " << i;
  }
}

// The debug overlay lists the live counts FRIEND, FRIEND BULLET, ENEMY, ENEMY BULLET,
// PARTICLE, ITEM, one line of 8 pixels each from y = 336, then ALL. With live objects in one
// pool alone, only that pool's line and ALL may change against empty pools.
TEST(HudTest, TheDebugOverlayListsThePoolsInItsOwnOrder) {
  DriverOptions headless;
  headless.headless = true;
  headless.unpaced = true;
  ConfigureKit(headless);
  kit::SetProgramFolder(K2_PROGRAM_DIR);
  ASSERT_EQ(InitKit(), 0);
  LoadFonts();
  SetPoolCapacities();
  const int savedDebug = debugMode;
  debugMode = 1;
  auto overlay = [] {
    ClearScreen();
    DrawHud();
    const uint32_t* px = canvas::ScreenPixels();
    return std::vector<uint32_t>(px + 336 * canvas::kScreenW, px + 392 * canvas::kScreenW);
  };
  ClearAllPools();
  const std::vector<uint32_t> empty = overlay();
  const struct {
    ObjectPool* pool;
    int line;
  } cases[] = {{&friendPool, 0},   {&shotPool, 1},     {&enemyPool, 2},
               {&bulletPool, 3},   {&particlePool, 4}, {&itemPool, 5}};
  for (const auto& c : cases) {
    ClearAllPools();
    for (int slot = 10; slot < 17; ++slot) c.pool->slot[slot].state = 1;
    const std::vector<uint32_t> shown = overlay();
    for (int line = 0; line < 7; ++line) {
      const bool same = std::equal(shown.begin() + line * 8 * canvas::kScreenW,
                                   shown.begin() + (line + 1) * 8 * canvas::kScreenW,
                                   empty.begin() + line * 8 * canvas::kScreenW);
      EXPECT_EQ(same, line != c.line && line != 6) << "pool on line " << c.line << ", line " << line;
    }
  }
  ClearAllPools();
  debugMode = savedDebug;
  EndKit();
  ConfigureKit(DriverOptions{});
  kit::SetProgramFolder("");
}

}  // namespace
