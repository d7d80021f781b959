// The scroll walker: an invisible object that travels down a map's spawn list at the
// scroll speed and places the enemies the map designer drew, one record per frame at most,
// each when the distance travelled has passed the record's trigger. The same walk runs
// inside several area controllers (WalkSpawnList).
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "objects/math.h"
#include "objects/pools.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kWalkerType = 2019;

// What every walker starts from; only its scroll speed differs by who placed it.
void SetWalkerDefaults(GameObject& w) {
  w.y = -752 * kPx;
  w.z = playZ + kPx;
  w.hitClass = 1;
  w.sequence = 0;
  w.drawKind = 1;
  w.paramA = 0;  // map slot
  w.paramB = 0;  // next record
}

// Spawned by an area controller: complete at once, walking at the controllers' pace.
void InitWalker(int slot, int parentSlot, int part) {
  GameObject& w = enemyPool.slot[slot];
  SetWalkerDefaults(w);
  w.yv = 448;
}

// Placed by the map itself (chip 56): a slow walker of its own group.
void SetUpWalker(int slot) {
  GameObject& w = enemyPool.slot[slot];
  SetWalkerDefaults(w);
  w.yv = 64;
  TakeSerial(slot);
  w.state = 2;
}

void StepWalker(int slot) {
  int finished = 0;
  WalkSpawnList(slot, 1.0, &finished);
  if (finished) {
    GameObject& w = enemyPool.slot[slot];
    w.state = 3;
    w.wt = 0;
  }
}

// A few frames' grace before the slot goes.
void EndWalker(int slot) {
  GameObject& w = enemyPool.slot[slot];
  w.wt += 1;
  if (w.wt > 8) w.state = 0;
}

const EnemyTypeEntry kWalkerTypes[] = {
    {kWalkerType, {SetUpWalker, StepWalker, EndWalker, InitWalker,
                   kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kScrollWalkerFamily = {"scroll walker", kWalkerTypes,
                                                int(std::size(kWalkerTypes))};

int WalkSpawnList(int walkerSlot, double xScale, int* finished) {
  if (finished) *finished = 0;
  if (walkerSlot < 0 || walkerSlot >= kPoolSlots) return -1;
  GameObject& w = enemyPool.slot[walkerSlot];
  w.spin += w.yv;
  w.y += w.yv;

  // A map slot that does not exist has no records: the walk is over at once.
  if (w.paramA < 0 || w.paramA >= kMapSlots) {
    if (finished) *finished = 1;
    return -1;
  }
  const TileMap& m = tileMaps[w.paramA];
  const int count = m.spawnCount < kMaxSpawns ? m.spawnCount : kMaxSpawns;
  int placed = -1;
  // Only records that exist are read: an empty list must not place the blank record that
  // lies behind it.
  if (w.paramB >= 0 && w.paramB < count) {
    const SpawnRecord& r = m.spawns[w.paramB];
    if (w.spin > r.trigger && r.index == w.paramB) {
      placed = FindFreeSlot(enemyPool, 1);
      if (placed >= 0) {
        GameObject& e = enemyPool.slot[placed];
        e.state = 1;
        e.x = int(r.x * xScale) + w.x;
        e.y = r.y;
        e.spawnParam = r.param;
        e.type = r.type;
        e.hitClass = 0;
        e.spawner = walkerSlot;
      }
      // A record that found the pool full is lost for good.
      w.paramB += 1;
    }
  }
  if (finished && (w.paramB >= count || w.paramB < 0)) *finished = 1;
  return placed;
}
