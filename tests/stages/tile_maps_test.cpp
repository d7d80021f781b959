// The map loader against small FMF files written by the test, and the two cell hit tests.
#include "stages/tile_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "objects/math.h"
#include "objects/pools.h"
#include "platform/driver.h"
#include "platform/scratch_folder.h"
#include "play/stage_state.h"

namespace {

// An FMF file of columns x rows with every cell 255 until set.
struct FmfBuilder {
  int columns;
  int rows;
  std::vector<uint8_t> layers[3];

  FmfBuilder(int c, int r) : columns(c), rows(r) {
    for (auto& l : layers) l.assign(size_t(c) * size_t(r), 255);
  }
  FmfBuilder& Set(int layer, int column, int row, int value) {
    layers[layer][size_t(row) * size_t(columns) + size_t(column)] = uint8_t(value);
    return *this;
  }
  // The header is filled with junk on purpose: the loader must not read it.
  std::string Bytes() const {
    std::string b(20, '\x7f');
    for (const auto& l : layers) b.append(l.begin(), l.end());
    return b;
  }
};

class TileMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;  // the missing-file box goes to standard error
    ConfigureKit(headless);
    BuildTrigTables();
    SetPoolCapacities();
    ClearAllPools();
    stageId = 0;
  }
  void TearDown() override { ConfigureKit(DriverOptions{}); }

  int Load(const FmfBuilder& map, int slot, int withMarkers = 0) {
    folder.Write("data/t.fmf", map.Bytes());
    return LoadTileMap(map.columns, slot, "data\\t.fmf", map.rows, withMarkers);
  }

  ScratchFolder folder;
};

TEST_F(TileMapsTest, SpawnListRunsFromTheBottomRowLeftToRight) {
  FmfBuilder map(16, 16);
  map.Set(1, 9, 15, 48).Set(2, 9, 15, 3);   // bottom row, right of ...
  map.Set(1, 0, 15, 56).Set(2, 0, 15, 7);   // ... this one
  map.Set(1, 15, 2, 200);                   // not in the chip table
  map.Set(1, 8, 0, 7).Set(2, 8, 0, 240);    // top row; 240 is only a parameter here
  ASSERT_EQ(Load(map, 2), 0);
  const TileMap& m = tileMaps[2];
  ASSERT_EQ(m.spawnCount, 4);
  EXPECT_EQ(m.columns, 16);
  EXPECT_EQ(m.rows, 16);
  EXPECT_EQ(m.markerCount, 0);

  struct Expected { int trigger, x, rowY, param, type; };
  const Expected expected[] = {
      {65536, -491520, 15 * 65536 + 32768, 7, 2019},
      {65536 + 9, (1 * 65536) | 32768, 15 * 65536 + 32768, 3, 160},
      {14 * 65536 + 15, (7 * 65536) | 32768, 2 * 65536 + 32768, 255, 0},
      {16 * 65536 + 8, 32768, 32768, 240, 100},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.spawns[i].trigger, expected[i].trigger);
    EXPECT_EQ(m.spawns[i].x, expected[i].x);
    EXPECT_EQ(m.spawns[i].y, 0);
    EXPECT_EQ(m.spawns[i].rowY, expected[i].rowY);
    EXPECT_EQ(m.spawns[i].param, expected[i].param);
    EXPECT_EQ(m.spawns[i].type, expected[i].type);
    EXPECT_EQ(m.spawns[i].index, i);
  }
  EXPECT_EQ(m.spawns[4].trigger, 0);  // the rest of the list is cleared
}

TEST_F(TileMapsTest, ExtraStagesReadTheirOwnChipTable) {
  FmfBuilder map(4, 1);
  map.Set(1, 0, 0, 16).Set(1, 1, 0, 56);
  stageId = 16;
  Load(map, 0);
  EXPECT_EQ(tileMaps[0].spawns[0].type, 230);
  EXPECT_EQ(tileMaps[0].spawns[1].type, 0);
  stageId = 1;
  Load(map, 0);
  EXPECT_EQ(tileMaps[0].spawns[0].type, 0);
  EXPECT_EQ(tileMaps[0].spawns[1].type, 2019);
}

TEST_F(TileMapsTest, BodyCellsAreAddressedByColumnThenRow) {
  FmfBuilder map(3, 2);
  map.Set(0, 2, 0, 0).Set(0, 0, 1, 17);
  Load(map, 1);
  EXPECT_EQ(tileMaps[1].cells[2][0], 0);
  EXPECT_EQ(tileMaps[1].cells[0][1], 17);
  EXPECT_EQ(tileMaps[1].cells[1][1], 255);
}

TEST_F(TileMapsTest, MarkersAreParametersFrom224To254SortedByValue) {
  FmfBuilder map(8, 4);
  map.Set(2, 1, 3, 250).Set(2, 5, 3, 224).Set(2, 2, 1, 240);
  map.Set(2, 3, 2, 223).Set(2, 4, 2, 255);  // neither is a marker
  map.Set(2, 6, 0, 254);                     // a real 254 counts
  Load(map, 0, 1);
  const TileMap& m = tileMaps[0];
  ASSERT_EQ(m.markerCount, 4);
  EXPECT_EQ(m.spawnCount, 0);  // parameters alone place nothing
  const int values[] = {224, 240, 250, 254};
  const int columns[] = {5, 2, 1, 6};
  const int rows[] = {3, 1, 3, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(m.markers[i].value, values[i]);
    EXPECT_EQ(m.markers[i].column, columns[i]);
    EXPECT_EQ(m.markers[i].row, rows[i]);
  }
  for (int i = 4; i < 32; ++i) {
    EXPECT_EQ(m.markers[i].value, 254);
  }

  Load(map, 0, 0);
  EXPECT_EQ(tileMaps[0].markerCount, 0);
}

TEST_F(TileMapsTest, MissingFileGivesAnEmptyMapThatIsNeverSolid) {
  tileMaps[3].spawnCount = 9;
  EXPECT_EQ(LoadTileMap(4, 3, "data\\nowhere.fmf", 2, 1), -1);
  const TileMap& m = tileMaps[3];
  EXPECT_EQ(m.columns, 4);
  EXPECT_EQ(m.rows, 2);
  EXPECT_EQ(m.spawnCount, 0);
  EXPECT_EQ(m.markerCount, 0);
  EXPECT_EQ(m.markers[0].value, 254);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(m.cells[c][r], 255);
    }
}

TEST_F(TileMapsTest, ShortFilesReadAsFarAsTheyGo) {
  FmfBuilder map(4, 2);
  map.Set(0, 0, 0, 0).Set(0, 1, 0, 5);
  std::string bytes = map.Bytes().substr(0, 20 + 2);  // the first two body cells only
  folder.Write("data/short.fmf", bytes);
  EXPECT_EQ(LoadTileMap(4, 0, "data\\short.fmf", 2, 0), 0);
  EXPECT_EQ(tileMaps[0].cells[0][0], 0);
  EXPECT_EQ(tileMaps[0].cells[1][0], 5);
  EXPECT_EQ(tileMaps[0].cells[2][0], 255);
  EXPECT_EQ(tileMaps[0].spawnCount, 0);

  folder.Write("data/stub.fmf", "FMF_\x01");  // not even a whole header
  EXPECT_EQ(LoadTileMap(4, 0, "data\\stub.fmf", 2, 0), 0);
  EXPECT_EQ(tileMaps[0].cells[0][0], 255);
}

// 1024 objects and 1024 marker cells: the lists keep the first 256 and 32 and nothing
// spills into the next slot.
TEST_F(TileMapsTest, OverfullMapsStopAtTheirListSizes) {
  tileMaps[4].spawnCount = 77;
  tileMaps[4].columns = 5;
  FmfBuilder map(32, 32);
  for (int r = 0; r < 32; ++r)
    for (int c = 0; c < 32; ++c) map.Set(1, c, r, 7).Set(2, c, r, 230);
  Load(map, 3, 1);
  const TileMap& m = tileMaps[3];
  EXPECT_EQ(m.spawnCount, 256);
  EXPECT_EQ(m.spawns[255].index, 255);
  EXPECT_EQ(m.spawns[255].trigger, 8 * 65536 + 31);  // row 24, the eighth from the bottom
  EXPECT_EQ(m.markerCount, 32);
  EXPECT_EQ(m.markers[31].row, 31);  // all 32 from the bottom row
  EXPECT_EQ(tileMaps[4].spawnCount, 77);
  EXPECT_EQ(tileMaps[4].columns, 5);
}

TEST_F(TileMapsTest, ArgumentsOutsideTheSlotsAreRefused) {
  FmfBuilder map(4, 4);
  map.Set(1, 0, 0, 7);
  folder.Write("data/t.fmf", map.Bytes());
  EXPECT_EQ(LoadTileMap(4, 5, "data\\t.fmf", 4, 0), -1);
  EXPECT_EQ(LoadTileMap(4, -1, "data\\t.fmf", 4, 0), -1);
  EXPECT_EQ(LoadTileMap(kMapMaxColumns + 1, 0, "data\\t.fmf", 4, 0), -1);
  EXPECT_EQ(tileMaps[0].columns, 0);
  EXPECT_EQ(tileMaps[0].spawnCount, 0);
  EXPECT_EQ(LoadTileMap(4, 0, "data\\t.fmf", 0, 0), -1);
  EXPECT_EQ(LoadTileMap(4, 0, "data\\t.fmf", kMapMaxRows, 0), 0);  // the largest fits
}

// A 4 x 2 map carried by an enemy at (1000, 2000) px: it spans x 872..1128 px, y 1936..2064.
class MapCellHitTest : public TileMapsTest {
 protected:
  void SetUp() override {
    TileMapsTest::SetUp();
    FmfBuilder map(4, 2);
    map.Set(0, 0, 0, 0).Set(0, 3, 1, 0).Set(0, 1, 0, 9);
    Load(map, 2);
    GameObject& e = enemyPool.slot[6];
    e.state = 2;
    e.x = 1000 * 1024;
    e.y = 2000 * 1024;
    e.paramA = 2;
  }
};

TEST_F(MapCellHitTest, EdgesAndCells) {
  const int left = (1000 - 128) * 1024;  // cx = 0 here
  const int top = (2000 - 64) * 1024;
  struct Case { int x, y, hit, column, row; };
  const Case cases[] = {
      {left, top, 1, 0, 0},                      // the left edge belongs to column 0
      {left - 1, top, 0, 0, 0},                  // one unit left of it is outside
      {left, top - 1, 0, 0, 0},
      {left + 65536, top, 0, 1, 0},              // non-zero body value: empty
      {left + 3 * 65536, top + 65536, 1, 3, 1},
      {left + 4 * 65536 - 1, top + 2 * 65536 - 1, 1, 3, 1},  // last unit inside
      {left + 4 * 65536, top + 65536, 0, 4, 1},  // past the right edge
      {left + 3 * 65536, top + 2 * 65536, 0, 3, 2},
      {left + 2 * 65536, top + 65536, 0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.x - left) << ", " << (c.y - top));
    MapCellResult r = MapCellHit(6, c.x, c.y);
    EXPECT_EQ(r.hit, c.hit);
    EXPECT_EQ(r.column, c.column);
    EXPECT_EQ(r.row, c.row);
  }
}

TEST_F(MapCellHitTest, AnEnemyNamingNoMapSlotHitsNothing) {
  enemyPool.slot[6].paramA = 9;
  EXPECT_EQ(MapCellHit(6, 1000 * 1024 - 100 * 1024, 2000 * 1024).hit, 0);
  EXPECT_EQ(MapCellHitRotated(6, 1000 * 1024 - 100 * 1024, 2000 * 1024).hit, 0);
  enemyPool.slot[6].paramA = -1;
  EXPECT_EQ(MapCellHit(6, 1000 * 1024 - 100 * 1024, 2000 * 1024).hit, 0);
}

// A 4 x 1 strip solid only in its left column (x -128..-64 px from the enemy). rad2 = pi/2 is
// the unturned map; each further quarter turn of rad2 turns the strip a quarter clockwise.
TEST_F(MapCellHitTest, RotatedTestTurnsTheMapWithTheEnemy) {
  FmfBuilder strip(4, 1);
  strip.Set(0, 0, 0, 0);
  Load(strip, 1);
  GameObject& e = enemyPool.slot[6];
  e.paramA = 1;
  struct Case { double rad2; int dx, dy, hit, column; };
  const Case cases[] = {
      {pi / 2, -100, 0, 1, 0},   // unturned: left of the enemy is the solid column
      {pi / 2, 100, 0, 0, 3},
      {pi, 0, -100, 1, 0},       // a quarter turn: the solid end now lies above
      {pi, -100, 0, 0, 2},       // the strip stands upright: left is outside its width
      {pi * 3 / 2, 100, 0, 1, 0},  // half a turn: the solid end lies on the right
      {pi * 3 / 2, -100, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rad2 << " " << c.dx << ", " << c.dy);
    e.rad2 = c.rad2;
    MapCellResult r = MapCellHitRotated(6, e.x + c.dx * 1024, e.y + c.dy * 1024);
    EXPECT_EQ(r.hit, c.hit);
    if (c.hit) {
      EXPECT_EQ(r.column, c.column);
    }
  }
}

}  // namespace
