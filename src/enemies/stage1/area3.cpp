// Stage 1, area 3: the turning platform. The controller 2059 is the platform itself — a
// brass wheel 2048 px across whose picture is its map (map slot 0), drawn at the ship's
// plane. It comes down from above with a gate of its rim turned toward the ship, tours the
// way-points of its map while it turns, so that its spokes sweep through the room the ship
// is in (the ship crosses a spoke only at its door), then turns the ship's room to face it
// again and leaves upward, its rim passing over the ship through that gate. Touching a wall
// of the wheel costs a life. While it moves it walks its own map and puts the riders on it;
// the prop 2062 keeps the abyss far below and the brass hub on the axle.
#include <cmath>
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/ids.h"
#include "enemies/stage1/map_hazard.h"
#include "enemies/stage1/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/stage1_scenery_sheets.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kPlatformMap = 0;
// Where it starts: centred above the field with all of its 2048 px out of sight.
constexpr int kEntryY = -1200 * kPx;
// Gone again: the rim (1024 px from the centre) is above the field.
constexpr int kGoneY = -1320 * kPx;
constexpr int kEntrySpeed = 2048;
constexpr int kTourSpeed = 1152;
constexpr int kLeaveSpeed = 2048;
constexpr int kGlideAccel = 24;
// A way-point is reached this close.
constexpr int kReachedPx = 20;
// Its turn: a quarter turn every ten seconds at full speed.
constexpr double kTurnSpeed = 2.0 * 3.14159265358979323846 / 2400.0;
constexpr double kTurnAccel = kTurnSpeed / 240.0;
// How fast it turns the ship's room toward the ship (gates and rooms lie every quarter turn).
constexpr double kDockTurn = 0.004;
constexpr double kQuarter = 3.14159265358979323846 / 2.0;
// The walk reads the map 3 px of rows per frame: the whole map in about 680 frames, the
// rows nearest the ship first, each well before its part of the wheel comes round.
constexpr int kWalkRate = 3072;
// The drawn picture is half the map's size.
constexpr int kPictureScale = 0x20000;

enum PlatformMode { kComing = 0, kTouring = 1, kDocking = 2, kLeaving = 3, kEnded = 4 };
enum { kSpawnedProp = 0, kSpawnedHub = 1, kSpawnedArea4 = 2, kWalkDone = 4 };

int IsRider(int type) { return type >= kPlatformGun && type <= kGunshipSideGun; }

double WrapHalfTurn(double a) {
  a = std::fmod(a, 2.0 * pi);
  if (a > pi) a -= 2.0 * pi;
  if (a <= -pi) a += 2.0 * pi;
  return a;
}

// The rotation at which the middle of the room the ship is in faces the ship: the wheel's
// rim gate of that room then lies on the line from the centre to the ship, and the spokes on
// either side stay a quarter turn apart around it. Rooms are centred at an eighth of a turn
// plus quarter turns on the map; the picture and the hit test turn the map by rad2 - 1/4.
double DockedRotation(const GameObject& p) {
  const GameObject& ship = Ship();
  const double toShip = std::atan2(double(ship.y - p.y), double(ship.x - p.x));
  double local = std::fmod(toShip - p.rad2 + kQuarter, 2.0 * pi);
  if (local < 0) local += 2.0 * pi;
  const double room = std::floor(local / kQuarter) * kQuarter + kQuarter / 2.0;
  return toShip + kQuarter - room;
}

void TurnToward(GameObject& p, double target, double step) {
  const double d = WrapHalfTurn(target - p.rad2);
  p.rad2 = WrapRadians(p.rad2 + (d > step ? step : d < -step ? -step : d));
}

// A way-point of the map: its cell's centre, the map laid over the field with its middle
// on the middle of the field.
int WayPointX(const TileMap& m, int k) { return ((m.markers[k].column - m.columns / 2) * 64 + 32) * kPx; }
int WayPointY(const TileMap& m, int k) {
  return ((m.markers[k].row - m.rows / 2) * 64 + 32 + 240) * kPx;
}

// One frame of the walk: riders land in the wheel's own coordinates (their cell's offset
// from the map's centre), anything else at its column over the field, as a walker places it.
void WalkPlatformMap(int slot) {
  GameObject& p = Enemy(slot);
  if (p.counterB & (1 << kWalkDone)) return;
  const TileMap& m = tileMaps[p.paramA];
  const int count = m.spawnCount < kMaxSpawns ? m.spawnCount : kMaxSpawns;
  p.spin += kWalkRate;
  if (p.paramB >= 0 && p.paramB < count) {
    const SpawnRecord& r = m.spawns[p.paramB];
    if (p.spin > r.trigger && r.index == p.paramB) {
      const int n = FindFreeSlot(enemyPool, 1);
      if (n >= 0) {
        ClearSlot(enemyPool, n);
        GameObject& e = Enemy(n);
        e.state = 1;
        e.type = r.type;
        e.x = r.x;
        e.y = IsRider(r.type) ? r.rowY - m.rows * 32768 : r.y;
        e.spawnParam = r.param;
        e.hitClass = 0;
        e.spawner = slot;
      }
      p.paramB += 1;  // a record that found the pool full is lost
    }
  }
  if (p.paramB >= count || p.paramB < 0) p.counterB |= 1 << kWalkDone;
}

void SetUpPlatform(int slot) {
  SetUpAreaController(slot, 3);
  GameObject& p = Enemy(slot);
  LoadAreaSheet(kPlatformSheet);
  LoadAreaSheet(kAbyssSheet);
  FreeShipControls();
  const TileMap& m = tileMaps[kPlatformMap];
  p.x = m.markerCount > 0 ? WayPointX(m, 0) : 0;
  p.y = kEntryY;
  p.z = playZ + Px(1);  // just behind the ship's plane: the ship and its shots pass over it
  p.drawKind = 8;
  p.sequence = kSeqPlatform;
  p.scale = kPictureScale;
  p.paramA = kPlatformMap;
  p.paramB = 0;
  p.spin = 0;
  p.rad2 = DockedRotation(p);
  p.rad3 = 0;
  p.counterA = 0;  // the next way-point
  p.alpha = 255;
  p.bright = 0;
  const int prop = SpawnOnce(slot, kSpawnedProp, kArea3Prop, 0);
  if (prop >= 0) {
    Enemy(prop).paramC = slot;
    Enemy(prop).paramD = kStage1Area3;
  }
}

// The hub on the axle: a piece of the prop's family that rides the wheel's centre.
void PlaceHub(int slot) {
  SceneryLook hub;
  hub.sequence = kSeqPlatformHub;
  hub.imageW = hub.imageH = 256;
  hub.z = Enemy(slot).z - Px(2);
  hub.scale = 0x18000;  // as wide as the hub's cells
  hub.bright = 32;
  hub.kind = 1;
  const int n = PlaceScenery(kArea3Prop, slot, 1, hub);
  if (n >= 0) Enemy(slot).counterB |= 1 << kSpawnedHub;
}

void StepPlatform(int slot) {
  GameObject& p = Enemy(slot);
  const TileMap& m = tileMaps[p.paramA];
  p.wt += 1;
  if (!(p.counterB & (1 << kSpawnedHub))) PlaceHub(slot);
  if (mapWide != 480) mapWide += mapWide < 480 ? 2 : -2;
  WalkPlatformMap(slot);
  switch (p.mode) {
    case kComing: {
      // A gate of the rim stays turned toward the ship while the rim comes over it.
      TurnToward(p, DockedRotation(p), kDockTurn);
      const int tx = m.markerCount > 0 ? WayPointX(m, 0) : 0;
      const int ty = m.markerCount > 0 ? WayPointY(m, 0) : Px(-300);
      Glide(p.x, p.xv, tx, kEntrySpeed, kGlideAccel);
      Glide(p.y, p.yv, ty, kEntrySpeed, kGlideAccel);
      if (std::abs(p.x - tx) < Px(kReachedPx) && std::abs(p.y - ty) < Px(kReachedPx)) {
        p.counterA = 1;
        SetMode(p, kTouring);
      }
      break;
    }
    case kTouring: {
      if (p.counterA >= m.markerCount) {
        SetMode(p, kDocking);
        break;
      }
      // It turns one way for the first half of the tour and the other way for the rest.
      const double want = p.counterA * 2 <= m.markerCount ? kTurnSpeed : -kTurnSpeed;
      p.rad3 += p.rad3 < want ? kTurnAccel : -kTurnAccel;
      if (std::fabs(p.rad3 - want) < kTurnAccel) p.rad3 = want;
      p.rad2 = WrapRadians(p.rad2 + p.rad3);
      const int tx = WayPointX(m, p.counterA);
      const int ty = WayPointY(m, p.counterA);
      Glide(p.x, p.xv, tx, kTourSpeed, kGlideAccel);
      Glide(p.y, p.yv, ty, kTourSpeed, kGlideAccel);
      if (std::abs(p.x - tx) < Px(kReachedPx) && std::abs(p.y - ty) < Px(kReachedPx))
        p.counterA += 1;
      break;
    }
    case kDocking: {
      // The turn runs down, then the ship's room is turned to face the ship.
      p.rad3 = std::fabs(p.rad3) < kTurnAccel ? 0 : p.rad3 - (p.rad3 > 0 ? kTurnAccel : -kTurnAccel);
      p.rad2 = WrapRadians(p.rad2 + p.rad3);
      if (p.rad3 == 0) TurnToward(p, DockedRotation(p), kDockTurn);
      Glide(p.x, p.xv, p.x, kTourSpeed, kGlideAccel);
      Glide(p.y, p.yv, p.y, kTourSpeed, kGlideAccel);
      if (p.rad3 == 0 && std::fabs(WrapHalfTurn(DockedRotation(p) - p.rad2)) < 0.01 && p.wt >= 60)
        SetMode(p, kLeaving);
      break;
    }
    case kLeaving:
      TurnToward(p, DockedRotation(p), kDockTurn);
      Glide(p.y, p.yv, kGoneY - Px(200), kLeaveSpeed, kGlideAccel);
      Glide(p.x, p.xv, p.x, kLeaveSpeed, kGlideAccel);
      if (p.y < kGoneY && (p.counterB & (1 << kWalkDone))) {
        p.ff3 = 1;  // the abyss below fades away with it
        if (SpawnOnce(slot, kSpawnedArea4, kStage1Area4, 2) >= 0) {
          ReleaseAreaSheet(kPlatformSheet);
          SetMode(p, kEnded);
          // Its riders go with it; the prop puts the abyss away once it has faded.
          p.state = 3;
        }
      }
      break;
    default:
      break;
  }
  if (p.mode < kEnded) MissOnMapContact(slot, true);
}

// State 3: a few frames for the riders to see it go, then the slot is free.
void EndPlatform(int slot) {
  GameObject& p = Enemy(slot);
  p.alpha = 0;
  p.wt += 1;
  if (p.wt > 8) FreeSlot(slot);
}

// ---- 2062, the abyss below and the hub on the axle ---------------------------------------

enum AbyssPiece { kHolder = 0, kHub = 1, kFloor = 2, kCable = 3, kLamp = 4, kShred = 5 };

void PlaceAbyss(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqAbyssFloor;
  floor.imageW = floor.imageH = 512;
  floor.z = playZ + Px(2600);
  floor.scale = 0x40000;
  floor.yv = 512;
  floor.chainStep = 2044 * kPx;
  floor.bright = 0;
  floor.kind = kFloor;
  PlaceSceneryRun(kArea3Prop, slot, 0, floor, 2);

  SceneryLook cable;
  cable.sequence = kSeqVeinCable;
  cable.imageW = 128;
  cable.imageH = 512;
  cable.z = playZ + Px(1300);
  cable.scale = 0x18000;
  cable.yv = 768;
  cable.chainStep = 1900 * kPx;
  cable.zigzag = true;
  cable.bright = 24;
  cable.kind = kCable;
  cable.x = -340 * kPx;
  cable.y = YAtTopOfView(cable.z) + 300 * kPx;
  cable.fadeIn = true;
  PlaceScenery(kArea3Prop, slot, 2, cable);
  cable.x = 420 * kPx;
  cable.y -= 1000 * kPx;
  PlaceScenery(kArea3Prop, slot, 3, cable);

  SceneryLook lamp;
  lamp.sequence = kSeqBrassLamp;
  lamp.frames = 4;
  lamp.period = 9;
  lamp.z = playZ + Px(800);
  lamp.scale = 0x14000;
  lamp.yv = 896;
  lamp.chainStep = 1100 * kPx;
  lamp.zigzag = true;
  lamp.blend = 1;  // the lamps glow
  lamp.kind = kLamp;
  lamp.x = -250 * kPx;
  lamp.y = YAtTopOfView(lamp.z) - 100 * kPx;
  PlaceScenery(kArea3Prop, slot, 4, lamp);

  SceneryLook shred;
  shred.sequence = kSeqMembraneShred;
  shred.frames = 4;
  shred.period = 12;
  shred.z = playZ + Px(500);
  shred.yv = 1280;
  shred.chainStep = 760 * kPx;
  shred.zigzag = true;
  shred.spin = 1;
  shred.alpha = 200;
  shred.bright = 16;
  shred.kind = kShred;
  shred.x = 180 * kPx;
  shred.y = YAtTopOfView(shred.z) - 60 * kPx;
  PlaceScenery(kArea3Prop, slot, 5, shred);
}

void StepAbyssHolder(int slot) {
  GameObject& h = Enemy(slot);
  if (h.wt == 0) PlaceAbyss(slot);
  h.wt += 1;
  if (h.ff3 == 0 && !OwnerWantsMore(h)) h.ff3 = 1;  // the platform is leaving: no new pieces
  if (h.ff3 == 1 && CountSceneryIn(kSeqAbyssFloor, kSeqBrassLamp) == 0) {
    ReleaseAreaSheet(kAbyssSheet);
    FreeSlot(slot);
  }
}

// The hub turns with the wheel at its centre.
void StepHub(int slot) {
  GameObject& o = Enemy(slot);
  if (IsEnemySlot(o.paramC) && OwnerWantsMore(o)) {
    const GameObject& p = Enemy(o.paramC);
    o.x = p.x;
    o.y = p.y;
    o.z = p.z - Px(2);
    o.drawAngle = WrapAngle(int(p.rad2 * 512.0 / pi) - 256);
  }
  StepAreaScenery(slot);
}

void StepAbyss(int slot) {
  switch (Enemy(slot).paramF) {
    case kHolder: StepAbyssHolder(slot); break;
    case kHub: StepHub(slot); break;
    default: StepAreaScenery(slot); break;
  }
}

const EnemyTypeEntry kArea3Types[] = {
    {kStage1Area3, {SetUpPlatform, StepPlatform, EndPlatform, nullptr, kSpawnNoLink}},
    {kArea3Prop, {nullptr, StepAbyss, nullptr, nullptr, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kStage1Area3Family = {"stage 1 area 3", kArea3Types,
                                               int(std::size(kArea3Types))};
