#include "enemies/stage1/area5_hazard.h"

#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage1/ids.h"
#include "enemies/stage1/map_hazard.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "stages/stage1_scenery_sheets.h"
#include "stages/tile_maps.h"

// Slot fields of a bar:
//   paramA, paramB, spin  the walk: map slot, next record, distance travelled
//   counterA              its sway's lag in frames
//   spawner               the area controller

namespace {

constexpr int kFirstMap = 2;  // st_01_02_1; the right bar's st_01_02_2 is the next slot
constexpr int kSwayPeriod = 640;
// The sway in radians: from 0.03 (about 60 px at the bar's ends) growing to 0.07 by the
// time the last teeth pass.
constexpr double kSwayStart = 0.03;
constexpr double kSwayGrowth = 0.04;
constexpr int kSwayGrowFrames = 3000;

bool RidesTheBar(int type) { return type >= kPlatformGun && type <= kGunshipSideGun; }

// A rider's spot is kept relative to the bar's middle, as the map has it upright: it turns
// with the bar from its set-up on. Fliers from below only take their column.
void SeatRider(int slot, int placed) {
  const GameObject& bar = Enemy(slot);
  GameObject& e = Enemy(placed);
  if (!RidesTheBar(e.type)) return;
  const TileMap& m = tileMaps[bar.paramA];
  const SpawnRecord& r = m.spawns[bar.paramB - 1];
  e.x = r.x;
  e.y = r.rowY - m.rows * 32768;
}

}  // namespace

double BarTurn(int wt, int lagFrames) {
  const int t = wt - lagFrames;
  const int grow = wt < kSwayGrowFrames ? wt : kSwayGrowFrames;
  const double amplitude = kSwayStart + kSwayGrowth * grow / kSwayGrowFrames;
  const int phase = int((long long)(t < 0 ? 0 : t) * 1024 / kSwayPeriod % 1024);
  return pi / 2 + amplitude * sinTable[phase] / 128.0;
}

void InitHazard(int slot, int parentSlot, int part) {
  GameObject& b = Enemy(slot);
  const int side = part & 1;
  b.paramA = kFirstMap + side;
  b.paramB = 0;
  b.spin = 0;
  b.counterA = side ? kBarSwayLag : 0;
  b.sequence = side ? kSeqHazardB : kSeqHazardA;
  b.frame = 0;
  b.x = side ? kBarOffsetX : -kBarOffsetX;
  b.y = kBarStartY;
  b.z = playZ + 2 * kPx;  // just behind the ship: what it shows is where it kills
  b.yv = kBarScroll;
  b.drawKind = 8;
  b.scale = 0x20000;  // the maps are painted at 32 px a cell
  b.alpha = 255;
  b.hitClass = 1;
  b.hp = b.hpMax = 100;
  b.spawner = parentSlot;
  b.rad2 = BarTurn(0, b.counterA);
  TakeSerial(slot);
  // A bar that comes late (the pool was full a frame before) falls in with the other.
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    if (i == slot || o.state == 0 || o.type != kArea5Hazard || o.paramA == b.paramA) continue;
    b.y = o.y;
    b.wt = o.wt;
    b.spin = o.spin;
    break;
  }
}

void SetUpHazard(int slot) {
  GameObject& b = Enemy(slot);
  b.state = 2;
  MissOnMapContact(slot, true);
}

void StepHazard(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  b.rad2 = BarTurn(b.wt, b.counterA);
  int finished = 0;
  const int placed = WalkSpawnList(slot, 1.0, &finished);
  if (placed >= 0) SeatRider(slot, placed);
  if (finished) b.mode = 1;
  MissOnMapContact(slot, true);
  // Gone once its upper end has passed below the field, with whatever still rides on it.
  if (b.y - kBarLength / 2 > (boundBottom + 64) * kPx) FreeGroup(slot);
}
