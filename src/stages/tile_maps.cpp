#include "stages/tile_maps.h"

#include <cmath>
#include <cstdint>

#include "objects/math.h"
#include "objects/pools.h"
#include "platform/kit.h"
#include "play/stage_state.h"

TileMap tileMaps[kMapSlots];

namespace {

struct ChipType {
  int chip;
  int type;
};

// The chips the map designer places, and the enemy each becomes.
constexpr ChipType kMainStageChips[] = {
    {7, 100},    {8, 2000},   {48, 160},   {49, 164},   {50, 155},   {51, 150},   {52, 165},
    {53, 168},   {54, 170},   {55, 1020},  {56, 2019},  {57, 2020},  {58, 2021},  {59, 2022},
    {60, 2023},  {61, 2030},  {64, 1040},  {65, 173},   {66, 177},   {67, 180},   {80, 213},
    {81, 216},   {82, 215},   {83, 214},   {84, 217},   {112, 1000}, {113, 320},  {126, 1020},
};
constexpr ChipType kExtraStageChips[] = {
    {16, 230},  {17, 232},  {18, 233},  {19, 234},  {20, 235},  {21, 240},
    {22, 237},  {23, 238},  {32, 239},  {136, 190}, {137, 193}, {138, 192},
    {139, 200}, {140, 194}, {141, 196}, {142, 198}, {143, 197},
};

constexpr int kEmptyByte = 255;

// The three layers as read, [layer][row][column]; a byte the file did not have is 255.
unsigned char readLayers[kFmfLayers][kMapMaxRows][kMapMaxColumns];

void EmptyMap(TileMap& m, int columns, int rows) {
  m.columns = columns;
  m.rows = rows;
  m.spawnCount = 0;
  m.markerCount = 0;
  for (SpawnRecord& r : m.spawns) r = SpawnRecord{0, 0, 0, 0, 0, 0, 0};
  for (MapMarker& k : m.markers) k = MapMarker{kEmptyMarker, 0, 0};
  for (auto& column : m.cells)
    for (unsigned char& c : column) c = kEmptyByte;
}

// The exchange sort the way-points have always been ordered with: the empty entries (254)
// end up behind the filled ones, and a real 254 sorts among them.
void SortMarkers(MapMarker (&markers)[kMaxMarkers]) {
  for (int p = 0; p < kMaxMarkers - 1; ++p) {
    for (int q = p + 1; q < kMaxMarkers; ++q) {
      if (markers[q].value < markers[p].value) {
        MapMarker swap = markers[p];
        markers[p] = markers[q];
        markers[q] = swap;
      }
    }
  }
}

// Outside the map is never a hit; inside, a body cell of value 0 is.
MapCellResult CellAt(const TileMap& m, int64_t cx, int64_t cy) {
  int64_t column = cx / 65536;
  int64_t row = cy / 65536;
  MapCellResult result{0, int(column), int(row)};
  if (cx < 0 || cy < 0 || column > m.columns - 1 || row > m.rows - 1) return result;
  result.hit = m.cells[column][row] == 0 ? 1 : 0;
  return result;
}

// The map an enemy carries; an index outside the five slots carries none.
const TileMap* MapOf(const GameObject& enemy) {
  if (enemy.paramA < 0 || enemy.paramA >= kMapSlots) return nullptr;
  return &tileMaps[enemy.paramA];
}

}  // namespace

int MapChipType(int chip) {
  const ChipType* table = stageId < 16 ? kMainStageChips : kExtraStageChips;
  int count = stageId < 16 ? CountOf(kMainStageChips) : CountOf(kExtraStageChips);
  for (int i = 0; i < count; ++i)
    if (table[i].chip == chip) return table[i].type;
  return 0;
}

int LoadTileMap(int columns, int map, const char* path, int rows, int withMarkers) {
  if (map < 0 || map >= kMapSlots) return -1;
  TileMap& m = tileMaps[map];
  // The slots hold no more than kMapMaxColumns x kMapMaxRows; a size beyond that (or none)
  // cannot be read into them, and guessing a smaller one would shift every row.
  if (columns < 1 || columns > kMapMaxColumns || rows < 1 || rows > kMapMaxRows) {
    EmptyMap(m, 0, 0);
    return -1;
  }

  int file = OpenDataFile(path);
  if (file == -1) ShowMessageBox("エラー", "読み込めません", kBoxOk);
  // The header is skipped unread: the caller knows the size, whatever the file claims. A
  // file that ends early leaves the rest at 255, and extra bytes are never read, so no
  // file can make the loader read or write beyond the grid.
  for (int i = 0; i < kFmfHeaderSize; ++i) ReadDataChar(file);
  for (int layer = 0; layer < kFmfLayers; ++layer) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        int c = ReadDataChar(file);
        readLayers[layer][row][column] = c < 0 ? kEmptyByte : (unsigned char)c;
      }
    }
  }
  if (file != -1) CloseDataFile(file);

  EmptyMap(m, columns, rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) m.cells[column][row] = readLayers[0][row][column];

  // Bottom row first, each row left to right: the list comes out in rising trigger order,
  // which is the order the scroll spawners walk it. Records past 256 and markers past 32
  // have nowhere to go and are dropped.
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < columns; ++column) {
      int chip = readLayers[1][row][column];
      int param = readLayers[2][row][column];
      if (chip != kEmptyByte && m.spawnCount < kMaxSpawns) {
        SpawnRecord& r = m.spawns[m.spawnCount];
        r.trigger = (rows - row) * 65536 + column;
        r.x = ((column - columns / 2) * 65536) | 32768;
        r.y = 0;
        r.rowY = row * 65536 + 32768;
        r.param = param;
        r.type = MapChipType(chip);
        r.index = m.spawnCount;
        m.spawnCount += 1;
      }
      if (withMarkers == 1 && param != kEmptyByte && param > 223 && m.markerCount < kMaxMarkers) {
        m.markers[m.markerCount] = MapMarker{param, column, row};
        m.markerCount += 1;
      }
    }
  }
  if (withMarkers == 1) SortMarkers(m.markers);
  return file == -1 ? -1 : 0;
}

MapCellResult MapCellHit(int enemySlot, int x, int y) {
  const GameObject& e = enemyPool.slot[enemySlot];
  const TileMap* m = MapOf(e);
  if (!m) return MapCellResult{0, -1, -1};
  int64_t cx = int64_t(x) + int64_t(m->columns) * 32768 - e.x;
  int64_t cy = int64_t(y) + int64_t(m->rows) * 32768 - e.y;
  return CellAt(*m, cx, cy);
}

MapCellResult MapCellHitRotated(int enemySlot, int x, int y) {
  const GameObject& e = enemyPool.slot[enemySlot];
  const TileMap* m = MapOf(e);
  if (!m) return MapCellResult{0, -1, -1};
  // The turn in angle steps; a rotation too wild to convert (never set by a behaviour that
  // keeps its angles in range) counts as none rather than overflowing.
  double turn = e.rad2 * 512.0 / pi - 256.0;
  int turnSteps = std::fabs(turn) < 1e9 ? int(turn) : 0;
  int a = (AngleTo(x, y, e.x, e.y) - turnSteps) % 1024;
  if (a < 0) a += 1024;
  double dy = double((int64_t(y) - e.y) / 1024);
  double dx = double((int64_t(x) - e.x) / 1024);
  int64_t d = int64_t(std::sqrt(dy * dy + dx * dx));
  int64_t cx = d * cosTable[a] * 8 + int64_t(m->columns) * 32768;
  int64_t cy = (d * sinTable[a] + int64_t(m->rows) * 4096) * 8;
  return CellAt(*m, cx, cy);
}
