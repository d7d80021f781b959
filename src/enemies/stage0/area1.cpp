// Stage 0, area 1: the controller 2000 and the shaft the ship climbs after the lift. The
// first stretch (2007 with its walls, grating, ribs and lamps) runs while the walker reads
// map 0; the second (2012: sinew walls, pipes and machinery) while a second walker reads
// map 1, and then opens onto the mid-boss chamber of area 2 (2035).
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

// The shaft scrolls past at 1.5 px per frame; perspective slows the deeper layers.
constexpr int kShaftScroll = 1536;

// Map slots the area's two walkers read.
constexpr int kFirstStretchMap = 0;
constexpr int kSecondStretchMap = 1;
// Map 0 is 16 rows of 64 px read at 448 per frame: about 2340 frames. The first stretch
// ends a little after its last record.
constexpr int kFirstStretchFrames = 2520;
constexpr int kWalkerScroll = 448;

// ---- 2000, the area controller --------------------------------------------------------

// SpawnOnce bits of 2000.
enum { kSpawnedShaft = 0, kSpawnedWalker = 1, kSpawnedMachinery = 2 };

void SetUpArea1(int slot) {
  SetUpAreaController(slot, 1);
  // The ship rides the lift up as cargo: no shots, no steering, arms folded.
  weaponMode = 0;
  shotsDisabled = 1;
  inputDisabled = 1;
  SpawnPart(kLiftDeck, slot, 0);
  SpawnPart(kLiftNoises, slot, 1);
  SpawnPart(kLiftNoises, slot, 2);
  mapWide = 320;
}

void StepArea1(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case 0:
      c.wt += 1;
      if (c.wt == 180) SetMode(c, 1);
      break;
    case 1:
      c.wt += 1;
      // The lift reports its end with mode 3; a lift that never came (a full pool) or is
      // already gone holds nothing up.
      if (PartMode(slot, 0) == 3 || LivePart(slot, 0) < 0) SetMode(c, 2);
      break;
    case 2: {
      c.wt += 1;
      if (c.wt >= 180) SpawnOnce(slot, kSpawnedShaft, kShaftProps, 3);
      if (c.wt >= 240) {
        const int w = SpawnOnce(slot, kSpawnedWalker, kStage0Walker, 4);
        if (w >= 0) Enemy(w).paramA = kFirstStretchMap;
      }
      if (c.wt == 300) {
        shotsDisabled = 0;
        inputDisabled = 0;
      }
      if (c.wt == 360) weaponMode = 2;
      if ((c.counterB & (1 << kSpawnedShaft)) && PartMode(slot, 3) == 2) {
        if (SpawnOnce(slot, kSpawnedMachinery, kShaftMachinery, 5) >= 0) SetMode(c, 3);
      }
      break;
    }
    default:  // 3: the area goes on without it
      c.wt += 1;
      break;
  }
}

// ---- 2007, the first stretch of the shaft ------------------------------------------------

enum ShaftPiece { kWallLeft, kWallRight, kGrating, kRib, kLampLeft, kLampRight };

void PlaceShaftPieces(int slot) {
  const int wallZ = playZ + 600 * kPx;
  SceneryLook wall;
  wall.sequence = kSeqShaftWall;
  wall.form = kSideWall;
  wall.z = wallZ;
  wall.halfDepth = 500;
  wall.halfLength = 512;
  wall.y = YAtTopOfView(wallZ + 500 * kPx) - 512 * kPx;
  wall.yv = kShaftScroll;
  wall.chainStep = 1022 * kPx;
  wall.bright = -16;  // the walls pass close by: kept darker than what flies over them
  wall.x = -300 * kPx;
  wall.kind = kWallLeft;
  PlaceScenery(kShaftScenery, slot, 0, wall);
  wall.x = 300 * kPx;
  wall.kind = kWallRight;
  PlaceScenery(kShaftScenery, slot, 1, wall);

  SceneryLook grating;
  grating.sequence = kSeqShaftFloor;
  grating.imageW = grating.imageH = 512;
  grating.z = playZ + 1150 * kPx;
  grating.scale = 0x28000;  // 1280 px of grating in the layer
  grating.yv = kShaftScroll;
  grating.chainStep = 1278 * kPx;
  grating.bright = 24;
  grating.kind = kGrating;
  // The bottom of the shaft is there as soon as the lift has gone.
  PlaceSceneryRun(kShaftScenery, slot, 10, grating, 2);

  SceneryLook rib;
  rib.sequence = kSeqShaftRib;
  rib.imageW = 512;
  rib.imageH = 128;
  rib.z = playZ + 420 * kPx;
  rib.scale = 0x18000;
  rib.y = YAtTopOfView(rib.z) - 200 * kPx;
  rib.yv = kShaftScroll;
  rib.chainStep = 1700 * kPx;
  rib.bright = 40;
  rib.kind = kRib;
  PlaceScenery(kShaftScenery, slot, 3, rib);

  SceneryLook lamp;
  lamp.sequence = kSeqShaftLamp;
  lamp.frames = 4;
  lamp.period = 6;
  lamp.z = playZ + 160 * kPx;
  lamp.y = YAtTopOfView(lamp.z) - 400 * kPx;
  lamp.yv = kShaftScroll;
  lamp.chainStep = 900 * kPx;
  lamp.blend = 1;  // the lamps glow
  lamp.x = -232 * kPx;
  lamp.kind = kLampLeft;
  PlaceScenery(kShaftScenery, slot, 4, lamp);
  lamp.x = 232 * kPx;
  lamp.y -= 450 * kPx;
  lamp.kind = kLampRight;
  PlaceScenery(kShaftScenery, slot, 5, lamp);
}

void SetUpShaftProps(int slot) {
  GameObject& p = Enemy(slot);
  LoadAreaSheet(kShaftSheet);
  p.sequence = 0;
  p.drawKind = 0;
  p.hitClass = 1;
  p.wt = 0;
  p.mode = 0;
  PlaceShaftPieces(slot);
  p.state = 2;
}

void StepShaftProps(int slot) {
  GameObject& p = Enemy(slot);
  p.wt += 1;
  if (p.mode == 0 && p.wt >= kFirstStretchFrames) {
    // The stretch is over: the controller goes on, and no new piece of this shaft is added.
    SetMode(p, 2);
    p.ff3 = 1;
  }
  if (p.mode == 2 && CountSceneryIn(kSeqShaftWall, kSeqShaftLamp) == 0) {
    ReleaseAreaSheet(kShaftSheet);
    FreeSlot(slot);
  }
}

void StepShaftScenery(int slot) { StepScenery(slot); }

// ---- 2012, the second stretch: sinew walls, pipes and machinery -------------------------

enum { kSpawnedStretchWalker = 0, kSpawnedArea2 = 1 };
constexpr int kQuietBeforeChamber = 300;

void PlaceMachineryPieces(int slot) {
  const int wallZ = playZ + 600 * kPx;
  SceneryLook wall;
  wall.sequence = kSeqSinewPanel;
  wall.form = kSideWall;
  wall.z = wallZ;
  wall.halfDepth = 500;
  wall.halfLength = 256;
  wall.y = YAtTopOfView(wallZ + 500 * kPx) - 256 * kPx;
  wall.yv = kShaftScroll;
  wall.chainStep = 510 * kPx;
  wall.bright = -16;  // the walls pass close by: kept darker than what flies over them
  wall.x = -300 * kPx;
  PlaceScenery(kSinewWall, slot, 4, wall);
  wall.x = 300 * kPx;
  PlaceScenery(kSinewWall, slot, 5, wall);

  // Three pipe bundles at three depths run along the shaft.
  static const int kPipeX[3] = {-190, 170, -40};
  static const int kPipeZ[3] = {260, 640, 1050};
  for (int k = 0; k < 3; ++k) {
    SceneryLook pipe;
    pipe.sequence = kSeqPipeBundle;
    pipe.imageW = 128;
    pipe.imageH = 1024;
    pipe.x = kPipeX[k] * kPx;
    pipe.z = playZ + kPipeZ[k] * kPx;
    pipe.y = YAtTopOfView(pipe.z) - 512 * kPx - k * 300 * kPx;
    pipe.yv = kShaftScroll;
    pipe.chainStep = 1022 * kPx;
    pipe.bright = 48;
    PlaceScenery(kPipeBundle, slot, 1 + k, pipe);
  }

  SceneryLook bracket;
  bracket.sequence = kSeqBracket;
  bracket.imageW = bracket.imageH = 256;
  bracket.x = 210 * kPx;
  bracket.z = playZ + 200 * kPx;
  bracket.y = YAtTopOfView(bracket.z) - 128 * kPx;
  bracket.yv = kShaftScroll;
  bracket.chainStep = 1300 * kPx;
  bracket.bright = 40;
  PlaceScenery(kMachineBracket, slot, 0, bracket);
}

void SetUpShaftMachinery(int slot) {
  GameObject& m = Enemy(slot);
  LoadAreaSheet(kMachinerySheet);
  m.sequence = 0;
  m.drawKind = 0;
  m.hitClass = 1;
  m.wt = 0;
  m.mode = 0;
  m.auxE = -1;
  PlaceMachineryPieces(slot);
  m.state = 2;
}

// The walker of the second stretch, while it is still reading its map.
int WalkerRunning(const GameObject& m) {
  if (!IsEnemySlot(m.auxE)) return 0;
  const GameObject& w = Enemy(m.auxE);
  return w.state == 2 && w.type == kStage0Walker;
}

void StepShaftMachinery(int slot) {
  GameObject& m = Enemy(slot);
  m.wt += 1;
  switch (m.mode) {
    case 0:
      if (m.wt >= 60) {
        const int w = SpawnOnce(slot, kSpawnedStretchWalker, kStage0Walker, 6);
        if (w >= 0) {
          Enemy(w).paramA = kSecondStretchMap;
          m.auxE = w;
        }
      }
      if ((m.counterB & (1 << kSpawnedStretchWalker)) && !WalkerRunning(m)) SetMode(m, 1);
      break;
    case 1:
      // The map ends with empty rows: a breath before the chamber.
      if (m.wt >= kQuietBeforeChamber && SpawnOnce(slot, kSpawnedArea2, kStage0Area2, 7) >= 0) {
        m.ff3 = 1;
        SetMode(m, 2);
      }
      break;
    default:
      if (CountSceneryIn(kSeqSinewPanel, kSeqBracket) == 0) {
        ReleaseAreaSheet(kMachinerySheet);
        FreeSlot(slot);
      }
      break;
  }
}

// 2009: the bracket carries a valve wheel and a breathing vent (2010) on every piece.
void StepMachineBracket(int slot) {
  GameObject& b = Enemy(slot);
  if (b.wt == 0) {
    SpawnPart(kMachineFitting, slot, 0);
    SpawnPart(kMachineFitting, slot, 1);
  }
  StepScenery(slot);
}

void InitMachineFitting(int slot, int parentSlot, int part) {
  GameObject& f = Enemy(slot);
  const GameObject& b = Enemy(parentSlot);
  f.offX = part == 0 ? -40 * kPx : 56 * kPx;
  f.offY = part == 0 ? -30 * kPx : 70 * kPx;
  f.x = b.x + f.offX;
  f.y = b.y + f.offY;
  f.z = b.z - 4 * kPx;
  f.sequence = part == 0 ? kSeqValveWheel : kSeqVent;
  f.scale = part == 0 ? 0x8000 : 0x10000;
  f.drawKind = 1;
  f.hitClass = 1;
  f.bright = 48;
  f.state = 2;
}

void StepMachineFitting(int slot) {
  GameObject& f = Enemy(slot);
  GameObject* b = ParentOf(slot);
  if (!b || b->state == 0 || b->type != kMachineBracket) {
    FreeSlot(slot);
    return;
  }
  f.wt += 1;
  f.x = b->x + f.offX;
  f.y = b->y + f.offY;
  f.z = b->z - 4 * kPx;
  if (f.sequence == kSeqValveWheel) {
    f.drawAngle = WrapAngle(f.drawAngle + 6);
  } else {
    f.frame = (f.wt / 10) % 4;
  }
}

void StepMachineryScenery(int slot) { StepScenery(slot); }

const EnemyTypeEntry kArea1Types[] = {
    {kStage0Area1, {SetUpArea1, StepArea1, nullptr, nullptr, 0}},
    {kShaftProps, {SetUpShaftProps, StepShaftProps, nullptr, nullptr, 0}},
    {kShaftScenery, {nullptr, StepShaftScenery, nullptr, nullptr, kSpawnBornActive}},
    {kMachineBracket, {nullptr, StepMachineBracket, nullptr, nullptr, kSpawnBornActive}},
    {kMachineFitting, {nullptr, StepMachineFitting, nullptr, InitMachineFitting, kSpawnBornActive}},
    {kShaftMachinery, {SetUpShaftMachinery, StepShaftMachinery, nullptr, nullptr, 0}},
    {kPipeBundle, {nullptr, StepMachineryScenery, nullptr, nullptr, kSpawnBornActive}},
    {kSinewWall, {nullptr, StepMachineryScenery, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage0Area1Family = {"stage 0 area 1", kArea1Types,
                                               int(std::size(kArea1Types))};
