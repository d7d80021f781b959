// Stage 16's scenery: the holders that lay out each area's pictures (2803 for the shaft,
// 2808 for the floors of the hive and the forge — which also walks the ground enemies' map
// on its floor — and 2811 for what stands and hangs over them) and the pieces they place
// (2804 floors, 2805 things lying on them or drifting, 2806 walls, 2807 what hangs, 2810 the
// far wall under the boss). Every piece is a piece of the shared scenery machinery
// (enemies/stage0/script_common.h): it scrolls with its layer, hands on to the next piece
// above while its owner wants more, and fades away once it does not.
//
// Slot fields besides the scenery's own: a holder keeps its controller's slot and type in
// paramC and paramD (so OwnerWantsMore tells it when to stop); a piece of the shaft keeps
// the area-1 controller's slot in auxF and follows the scroll pace the controller sets.
#include "enemies/extra1/scenery.h"

#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/script_common.h"
#include "objects/pools.h"
#include "stages/extra1_scenery_sheets.h"
#include "stages/layers_3d.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

constexpr int kShaftFloorDepth = 900 * kPx;
// How fast the shaft's pieces follow a change of pace (position units per frame per frame).
constexpr int kShaftEase = 24;
// The bit of a piece's counterA that says it follows the shaft's pace (bits 0 and 1 are the
// scenery's own).
constexpr int kFollowsShaft = 16;

// ---- pieces --------------------------------------------------------------------------------

int IsShaftController(int slot) {
  return IsEnemySlot(slot) && Enemy(slot).state != 0 && Enemy(slot).type == kExtra1Area1;
}

// Every piece: in the shaft it eases toward the controller's pace; then the usual step.
void StepPiece(int slot) {
  GameObject& o = Enemy(slot);
  if ((o.counterA & kFollowsShaft) && IsShaftController(o.auxF)) {
    const int want = Enemy(o.auxF).paramC;
    if (o.yv < want) o.yv = o.yv + kShaftEase > want ? want : o.yv + kShaftEase;
    if (o.yv > want) o.yv = o.yv - kShaftEase < want ? want : o.yv - kShaftEase;
  }
  StepAreaScenery(slot);
}

// A piece of the shaft follows the controller's pace from the start.
void Pace(int n, int controllerSlot) {
  if (n < 0) return;
  Enemy(n).counterA |= kFollowsShaft;
  Enemy(n).auxF = controllerSlot;
  Enemy(n).yv = Enemy(controllerSlot).paramC;
}

// ---- holders -------------------------------------------------------------------------------

// Pieces in use that this holder placed (the chain copies keep the owner's slot).
int PiecesOf(int slot) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    n += o.state != 0 && i != slot && o.paramC == slot && o.type >= kExtra1Scenery4 &&
         o.type <= kExtra1Scenery11 && o.type != kExtra1Scenery8;
  }
  return n;
}

// A holder: spawned by its controller, it remembers it and stays until its pieces are gone.
int SpawnHolder(int type, int controllerSlot, int part, int kind) {
  const int n = SpawnPart(type, controllerSlot, part);
  if (n < 0) return -1;
  GameObject& h = Enemy(n);
  h.state = 2;
  h.hitClass = 1;
  h.sequence = 0;
  h.drawKind = 0;
  h.paramC = controllerSlot;
  h.paramD = Enemy(controllerSlot).type;
  h.paramF = kind;
  h.wt = 0;
  return n;
}

// The holder stops its chains once its controller is done with the area, and goes once the
// last of its pieces has faded.
int HolderDone(int slot) {
  GameObject& h = Enemy(slot);
  if (h.ff3 == 0 && !OwnerWantsMore(h)) h.ff3 = 1;
  if (h.ff3 == 1 && PiecesOf(slot) == 0) {
    FreeSlot(slot);
    return 1;
  }
  return 0;
}

// ---- area 1: the ice shaft -------------------------------------------------------------------

void LayFrozenGround(int slot) {
  const int controller = Enemy(slot).paramC;
  SceneryLook ground;
  ground.sequence = kSeqFrozenGround;
  ground.imageW = 1024;
  ground.imageH = 512;
  ground.z = playZ + kShaftFloorDepth;
  ground.scale = 0x18000;  // wider than the view at that depth
  ground.chainStep = 766 * kPx;
  ground.bright = 0;
  ground.yv = Enemy(controller).paramC;
  PlaceSceneryRun(kExtra1Scenery4, slot, 0, ground, 3);
  for (int i = 0; i < enemyPool.capacity; ++i) {
    GameObject& o = enemyPool.slot[i];
    if (o.state != 0 && o.type == kExtra1Scenery4 && o.paramC == slot) {
      o.counterA |= kFollowsShaft;
      o.auxF = controller;
    }
  }

  SceneryLook ruin;
  ruin.sequence = kSeqFoundryRuin;
  ruin.imageW = ruin.imageH = 256;
  ruin.x = -400 * kPx;
  ruin.z = playZ + kShaftFloorDepth - 24 * kPx;
  ruin.y = YAtTopOfView(ruin.z) - 300 * kPx;
  ruin.scale = 0x20000;
  ruin.chainStep = 2280 * kPx;
  ruin.zigzag = true;
  ruin.bright = 0;
  ruin.fadeIn = true;
  Pace(PlaceScenery(kExtra1Scenery5, slot, 3, ruin), controller);

  SceneryLook shard;
  shard.sequence = kSeqIceShard;
  shard.frames = 4;
  shard.period = 14;
  shard.imageW = 128;
  shard.imageH = 256;
  shard.x = 170 * kPx;
  shard.z = playZ + 200 * kPx;
  shard.y = YAtTopOfView(shard.z) - 300 * kPx;
  shard.scale = 0xC000;
  shard.chainStep = 1300 * kPx;
  shard.zigzag = true;
  shard.spin = 1;
  shard.alpha = 190;
  shard.bright = -16;
  Pace(PlaceScenery(kExtra1Scenery5, slot, 4, shard), controller);
}

void StepShaftHolder(int slot) {
  if (Enemy(slot).wt == 0) LayFrozenGround(slot);
  Enemy(slot).wt += 1;
  HolderDone(slot);
}

// ---- areas 2 and 3: the floors and the deep walk ---------------------------------------------

enum FloorKind { kHiveFloor = 0, kForgeFloor = 1 };

void LayFloor(int slot) {
  GameObject& w = Enemy(slot);
  SceneryLook floor;
  floor.sequence = w.paramF == kForgeFloor ? kSeqForgeFloor : kSeqHiveComb;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = w.z + 24 * kPx;  // just under what stands on it
  floor.scale = 0x14000;       // wider than the view at that depth
  floor.chainStep = 638 * kPx;
  floor.yv = w.yv;
  floor.bright = 0;
  PlaceSceneryRun(kExtra1Scenery4, slot, 0, floor, 3);
  if (w.paramF != kForgeFloor) return;
  // The forge's pistons pump in the floor between the plates.
  SceneryLook piston;
  piston.sequence = kSeqForgePiston;
  piston.frames = 2;
  piston.period = 40;
  piston.imageW = piston.imageH = 256;
  piston.x = -340 * kPx;
  piston.z = w.z + 8 * kPx;
  piston.y = YAtTopOfView(piston.z) - 260 * kPx;
  piston.scale = 0x10000;
  piston.yv = w.yv;
  piston.chainStep = 690 * kPx;
  piston.zigzag = true;
  piston.fadeIn = true;
  PlaceScenery(kExtra1Scenery5, slot, 3, piston);
}

// Objects the walk placed that are still about.
int PlacedStillAbout(int slot) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    n += o.state != 0 && o.spawner == slot && o.type < 2000;
  }
  return n;
}

// 2808: lays its floor, walks its map on it, and stays — the ground enemies scroll with its
// pace — until the area is over and the last of them has gone.
void StepFloorWalker(int slot) {
  GameObject& w = Enemy(slot);
  if (w.wt == 0) LayFloor(slot);
  w.wt += 1;
  if (w.mode == 0) {
    int finished = 0;
    WalkSpawnList(slot, w.depthScale, &finished);
    if (finished) SetMode(w, 1);
    return;
  }
  w.y += w.yv;
  if (w.ff3 == 0 && !OwnerWantsMore(w)) w.ff3 = 1;
  if (w.ff3 == 1 && PiecesOf(slot) == 0 && PlacedStillAbout(slot) == 0) FreeSlot(slot);
}

// ---- 2811: what stands and hangs over the floors -------------------------------------------

enum UpperKind { kHiveColumns = 0, kForgeChains = 1, kForgeColumns = 2 };

void RaiseResinColumns(int slot, int x, int part) {
  SceneryLook column;
  column.sequence = kSeqResinColumn;
  column.frames = 2;
  column.period = 50;
  column.imageW = 128;
  column.imageH = 512;
  column.x = x * kPx;
  column.z = playZ + 380 * kPx;
  column.y = YAtTopOfView(column.z) - 300 * kPx;
  column.scale = 0x10000;
  column.yv = 900;
  column.chainStep = 820 * kPx;
  column.zigzag = true;
  column.bright = -8;
  column.fadeIn = true;
  PlaceScenery(kExtra1Scenery7, slot, part, column);
}

void BuildCombWalls(int slot) {
  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqCombWall;
    wall.form = kSideWall;
    wall.x = (side ? 300 : -300) * kPx;
    wall.z = playZ + 160 * kPx;
    wall.halfDepth = 150;
    wall.halfLength = 256;
    wall.y = 420 * kPx;  // there at once, its lower end below the field
    wall.yv = 900;
    wall.chainStep = 510 * kPx;
    wall.bright = -8;
    wall.fadeIn = true;
    const int n = PlaceScenery(kExtra1Scenery6, slot, 1 + side, wall);
    if (n >= 0) Enemy(n).flip = side;
  }
  SceneryLook pod;
  pod.sequence = kSeqLarvaPod;
  pod.frames = 4;
  pod.period = 16;
  pod.imageW = pod.imageH = 128;
  pod.x = 270 * kPx;
  pod.z = playZ + 250 * kPx;
  pod.y = YAtTopOfView(pod.z) - 120 * kPx;
  pod.scale = 0x10000;
  pod.yv = 900;
  pod.chainStep = 560 * kPx;
  pod.zigzag = true;
  pod.fadeIn = true;
  PlaceScenery(kExtra1Scenery5, slot, 3, pod);
}

void HangChains(int slot) {
  SceneryLook chain;
  chain.sequence = kSeqForgeChain;
  chain.imageW = 128;
  chain.imageH = 512;
  chain.x = 170 * kPx;
  chain.z = playZ + 300 * kPx;
  chain.y = YAtTopOfView(chain.z) - 100 * kPx;
  chain.scale = 0x10000;
  chain.yv = 900;
  chain.chainStep = 900 * kPx;
  chain.zigzag = true;
  chain.bright = -16;
  chain.fadeIn = true;
  PlaceScenery(kExtra1Scenery7, slot, 0, chain);
}

void StepUpper(int slot) {
  GameObject& h = Enemy(slot);
  if (h.wt == 0) {
    switch (h.paramF) {
      case kHiveColumns:
        RaiseResinColumns(slot, -200, 0);
        BuildCombWalls(slot);
        break;
      case kForgeChains: HangChains(slot); break;
      default: RaiseResinColumns(slot, -230, 0); break;
    }
  }
  h.wt += 1;
  HolderDone(slot);
}

// ---- 2810: the far wall under the boss -------------------------------------------------------

void StepFarWall(int slot) { StepPiece(slot); }

const EnemyTypeEntry kSceneryTypes[] = {
    {kExtra1Scenery3, {nullptr, StepShaftHolder, nullptr, nullptr, kSpawnBornActive | kSpawnNoLink}},
    {kExtra1Scenery4, {nullptr, StepPiece, nullptr, nullptr, kSpawnBornActive}},
    {kExtra1Scenery5, {nullptr, StepPiece, nullptr, nullptr, kSpawnBornActive}},
    {kExtra1Scenery6, {nullptr, StepPiece, nullptr, nullptr, kSpawnBornActive}},
    {kExtra1Scenery7, {nullptr, StepPiece, nullptr, nullptr, kSpawnBornActive}},
    {kExtra1Scenery8, {nullptr, StepFloorWalker, nullptr, nullptr, kSpawnBornActive | kSpawnNoLink}},
    {kExtra1Scenery10, {nullptr, StepFarWall, nullptr, nullptr, kSpawnBornActive}},
    {kExtra1Scenery11, {nullptr, StepUpper, nullptr, nullptr, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kExtra1SceneryFamily = {"stage 16 scenery", kSceneryTypes,
                                                 int(std::size(kSceneryTypes))};

void PlaceIceShaft(int controllerSlot) {
  SpawnHolder(kExtra1Scenery3, controllerSlot, 0, 0);
  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqIceWall;
    wall.form = kSideWall;
    wall.x = (side ? 300 : -300) * kPx;
    wall.z = playZ + 160 * kPx;
    wall.halfDepth = 150;
    wall.halfLength = 512;
    wall.y = 240 * kPx;  // the shaft is there from the first frame
    wall.chainStep = 1022 * kPx;
    wall.bright = -8;
    wall.fadeIn = true;
    const int n = PlaceScenery(kExtra1Scenery6, controllerSlot, 1 + side, wall);
    Pace(n, controllerSlot);
    if (n >= 0) Enemy(n).flip = side;
  }
  SceneryLook girder;
  girder.sequence = kSeqGirder;
  girder.imageW = 512;
  girder.imageH = 128;
  girder.z = playZ + 600 * kPx;
  girder.y = YAtTopOfView(girder.z) - 100 * kPx;
  girder.scale = 0x1C000;  // across the shaft from wall to wall
  girder.chainStep = 1200 * kPx;
  girder.bright = -16;
  girder.fadeIn = true;
  Pace(PlaceScenery(kExtra1Scenery7, controllerSlot, 3, girder), controllerSlot);
  SceneryLook lamp;
  lamp.sequence = kSeqVioletLamp;
  lamp.frames = 4;
  lamp.period = 7;
  lamp.imageW = lamp.imageH = 128;
  lamp.x = -230 * kPx;
  lamp.z = playZ + 300 * kPx;
  lamp.y = YAtTopOfView(lamp.z) + 120 * kPx;
  lamp.scale = 0x10000;
  lamp.chainStep = 640 * kPx;
  lamp.zigzag = true;
  lamp.blend = 1;  // the lamps glow
  lamp.alpha = 200;
  Pace(PlaceScenery(kExtra1Scenery7, controllerSlot, 4, lamp), controllerSlot);
}

void PlaceHive(int controllerSlot, int map) {
  const int w = SpawnHolder(kExtra1Scenery8, controllerSlot, 0, kHiveFloor);
  if (w >= 0) {
    StartLayerWalk(Enemy(w), playZ + kFloorWalkDepth, kFloorWalkScroll, map);
    SetMode(Enemy(w), 0);
  }
  SpawnHolder(kExtra1Scenery11, controllerSlot, 1, kHiveColumns);
}

void PlaceForge(int controllerSlot, int map) {
  const int w = SpawnHolder(kExtra1Scenery8, controllerSlot, 0, kForgeFloor);
  if (w >= 0) {
    StartLayerWalk(Enemy(w), playZ + kFloorWalkDepth, kFloorWalkScroll, map);
    SetMode(Enemy(w), 0);
  }
  SpawnHolder(kExtra1Scenery11, controllerSlot, 1, kForgeChains);
  SpawnHolder(kExtra1Scenery11, controllerSlot, 2, kForgeColumns);
}

void PlaceFarWall(int controllerSlot) {
  SceneryLook far;
  far.sequence = kSeqCitadelFar;
  far.imageW = far.imageH = 512;
  far.z = playZ + 1400 * kPx;
  far.scale = 0x44000;  // wider than the view at that depth
  far.yv = 1024;
  far.chainStep = 2174 * kPx;
  // The depth darkens whatever lies this far down by some 174 steps (one every 8 px); the
  // wall is painted dark already, so most of that is given back.
  far.bright = 100;
  PlaceSceneryRun(kExtra1Scenery10, controllerSlot, 0, far, 2);
}

int FloorWalker(int controllerSlot) {
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    if (o.state != 0 && o.type == kExtra1Scenery8 && o.paramC == controllerSlot && o.mode == 0)
      return i;
  }
  return -1;
}

int AreaEnemiesAbout(int controllerSlot) {
  int n = PlacedStillAbout(controllerSlot);
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    if (o.state != 0 && o.type == kExtra1Scenery8 && o.paramC == controllerSlot)
      n += PlacedStillAbout(i);
  }
  return n;
}
