// The 2900 props: the walker 2900 places a spawn list's records in order when each is due
// and goes when the list is done; the props that set other props going place what they
// should; and the depth object 3000 is never drawn by the flat drawing path, though the
// light it carries is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemies/enemy_fixture.h"
#include "enemies/shared/catalogue_props.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "platform/canvas.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "play/renderer.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kPx = 1024;
constexpr int kMap = 2;
constexpr int kPlacedType = 1990;  // anything with a set-up will do: the range's target

class CataloguePropsTest : public EnemyFixture {
 protected:
  int CountOf(int type) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) n += Enemy(i).state != 0 && Enemy(i).type == type;
    return n;
  }
};

TEST_F(CataloguePropsTest, TheWalkerPlacesEachRecordWhenItIsDueAndGoesAtTheEnd) {
  // Three records due after 10, 25 and 25 frames at the walker's pace, the third one a
  // column further right.
  const int due[] = {10, 25, 25};
  TileMap& m = tileMaps[kMap];
  for (int k = 0; k < 3; ++k) {
    m.spawns[k] = SpawnRecord{due[k] * kCatalogueWalkSpeed - 1, (k - 1) * 64 * kPx, 0, 0, k, kPlacedType, k};
  }
  m.spawnCount = 3;
  const int w = SpawnEnemy(0, 256, 0, 0, playZ, kCatalogueWalker, 0);
  ASSERT_GE(w, 0);
  Enemy(w).paramA = kMap;
  std::vector<int> placedAt, placedX, placedParam;
  for (int frame = 1; frame <= 40; ++frame) {
    std::vector<bool> had(enemyPool.capacity);
    for (int i = 0; i < enemyPool.capacity; ++i) had[i] = Enemy(i).state != 0;
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (!had[i] && Enemy(i).state != 0 && Enemy(i).type == kPlacedType) {
        EXPECT_EQ(Enemy(i).spawner, w);
        placedAt.push_back(frame);
        placedX.push_back(Enemy(i).x / kPx);
        placedParam.push_back(Enemy(i).spawnParam);
      }
  }
  // One record a frame at most, in list order; the frame the walker sets itself up walks
  // nothing.
  EXPECT_EQ(placedAt, (std::vector<int>{11, 26, 27}));
  EXPECT_EQ(placedParam, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(placedX[2] - placedX[1], 64);
  EXPECT_EQ(Enemy(w).state, 0) << "the walker stays";
}

TEST_F(CataloguePropsTest, AWalkerWithAnEmptyListGoesAtOnce) {
  tileMaps[kMap].spawnCount = 0;
  const int w = SpawnEnemy(0, 256, 0, 0, playZ, kCatalogueWalker, 0);
  Enemy(w).paramA = kMap;
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(Enemy(w).state, 0);
}

TEST_F(CataloguePropsTest, PropsSetTheirPiecesGoing) {
  struct Case {
    int type;
    int piece;
    int atLeast;  // pieces in use at some frame within the first 120
  };
  const Case cases[] = {
      {kCatalogueSpout, kLiftTumbler, 2},
      {kCatalogueShaftStretch, kShaftScenery, 2},
      {kCatalogueBeaconString, kCatalogueBeacon, 3},
      {kCatalogueGearPair, kCatalogueGear, 2},
      {kDepthObject, kRidingProp, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ClearAllPools();
    PlaceShipAndOptions();
    ASSERT_GE(SpawnEnemy(0, 256, 0, 0, playZ, c.type, 0), 0);
    int most = 0;
    for (int frame = 0; frame < 120; ++frame) {
      UpdateEnemies();
      most = std::max(most, CountOf(c.piece));
    }
    EXPECT_GE(most, c.atLeast);
  }
}

TEST_F(CataloguePropsTest, TheGearsOfAPairTurnAgainstEachOther) {
  SpawnEnemy(0, 256, 0, 0, playZ, kCatalogueGearPair, 0);
  UpdateEnemies();
  std::vector<int> gears;
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (Enemy(i).state == 2 && Enemy(i).type == kCatalogueGear) gears.push_back(i);
  ASSERT_EQ(gears.size(), 2u);
  std::vector<int> before = {Enemy(gears[0]).drawAngle, Enemy(gears[1]).drawAngle};
  UpdateEnemies();
  const int turn0 = AngleDelta(before[0], Enemy(gears[0]).drawAngle);
  const int turn1 = AngleDelta(before[1], Enemy(gears[1]).drawAngle);
  EXPECT_NE(turn0, 0);
  EXPECT_EQ(turn0, -turn1);
}

// ---- drawing ----------------------------------------------------------------------------

class DepthObjectDrawingTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    std::vector<uint32_t> px(16 * 16, 0xFFFFFF);
    white = canvas::ImageFromPixels(16, 16, px.data(), 16);
    cmx = 0;
  }
  void TearDown() override {
    DeleteAllImages();
    SetBlendMode(kBlendNone, 255);
    ConfigureKit(DriverOptions{});
  }
  static int LitPixels() {
    int n = 0;
    for (int i = 0; i < canvas::kScreenW * canvas::kScreenH; ++i) n += canvas::ScreenPixels()[i] != 0;
    return n;
  }
  int white = -1;
};

TEST_F(DepthObjectDrawingTest, TheFlatPathSkipsTheDepthObjectButDrawsTheLightItCarries) {
  const int o = SpawnEnemy(0, 256, 0, 0, playZ, kDepthObject, 0);
  ASSERT_GE(o, 0);
  for (int frame = 0; frame < 100; ++frame) UpdateEnemies();
  GameObject& d = Enemy(o);
  ASSERT_EQ(d.state, 2);
  ASSERT_EQ(d.drawKind, 0);
  d.handle = white;  // a picture it would show, were it drawn

  ClearScreen();
  DrawObject(enemyPool, o);
  EXPECT_EQ(LitPixels(), 0) << "the depth object was drawn";

  // The same object of another type is drawn: it is the type that is skipped.
  d.type = kCatalogueBeacon;
  ClearScreen();
  DrawObject(enemyPool, o);
  EXPECT_GT(LitPixels(), 0);
  d.type = kDepthObject;

  // Its light is drawn in depth.
  const int light = d.children[0];
  ASSERT_EQ(Enemy(light).type, kRidingProp);
  ASSERT_EQ(Enemy(light).state, 2);
  Enemy(light).handle = white;
  ClearScreen();
  DrawObject(enemyPool, light);
  EXPECT_GT(LitPixels(), 0);

  // And in a whole frame's drawing list the depth object adds nothing either.
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (i != o) Enemy(i).state = 0;
  for (ObjectPool* pool : {&friendPool, &particlePool, &itemPool})
    for (int i = 0; i < pool->capacity; ++i) pool->slot[i].state = 0;
  ClearScreen();
  DrawObjects();
  EXPECT_EQ(LitPixels(), 0);
}

}  // namespace
