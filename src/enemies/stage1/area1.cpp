// Stage 1, area 1: the ship leaves the core chamber of stage 0, which falls away into the
// depth below it, and climbs over the citadel's outer wall. The controller 2050 releases
// the risers in waves — first the one from the depth (210) alone, then the one from below
// (212), then both together, in denser waves with breathers between them — and hands over
// to the gate of area 2 (2057). Its props: the brass eye-mount 2054 far below that follows
// the ship through the depth, carrying two gantry arms 2055 with a light on each (2903), and
// 2056, the scenery of the area (the falling chamber, the citadel's wall, drapes of veins).
#include <algorithm>
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/ids.h"
#include "enemies/stage1/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/stage0_scenery_sheets.h"
#include "stages/stage1_enemy_sheet.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

// One release of the script: at `at` frames of the controller, a riser of `type`; the riser
// from below comes up in the column `x` (px), the one from the depth picks its own spot.
struct Release {
  int at;
  int type;
  int x;
};

// The waves: each new enemy alone first, then in pairs, then together, then in numbers.
constexpr Release kWaves[] = {
    // the riser from the depth, alone, then two
    {240, kDeepRiser, 0},
    {420, kDeepRiser, 0},
    {450, kDeepRiser, 0},
    // the riser from below, on one side and then the other
    {660, kLowRiser, -140},
    {800, kLowRiser, 140},
    // three from the depth at once
    {1020, kDeepRiser, 0},
    {1040, kDeepRiser, 0},
    {1060, kDeepRiser, 0},
    // both kinds together
    {1320, kLowRiser, -180},
    {1320, kLowRiser, 180},
    {1390, kDeepRiser, 0},
    {1450, kLowRiser, 0},
    // a breather, then a line from below and two from the depth behind it
    {1680, kLowRiser, -210},
    {1700, kLowRiser, -70},
    {1720, kLowRiser, 70},
    {1740, kLowRiser, 210},
    {1810, kDeepRiser, 0},
    {1840, kDeepRiser, 0},
    // four from the depth, then from below on both sides and the middle
    {2040, kDeepRiser, 0},
    {2060, kDeepRiser, 0},
    {2080, kDeepRiser, 0},
    {2100, kDeepRiser, 0},
    {2160, kLowRiser, -120},
    {2160, kLowRiser, 120},
    {2280, kLowRiser, 0},
    // the last and thickest wave
    {2460, kLowRiser, -200},
    {2460, kLowRiser, 200},
    {2520, kLowRiser, -100},
    {2520, kLowRiser, 100},
    {2580, kDeepRiser, 0},
    {2600, kDeepRiser, 0},
    {2620, kDeepRiser, 0},
    {2700, kLowRiser, -160},
    {2700, kLowRiser, 160},
    {2760, kDeepRiser, 0},
    {2790, kDeepRiser, 0},
};
constexpr int kWaveCount = int(std::size(kWaves));
// A quiet stretch after the last wave, then the gate.
constexpr int kHandOverAt = 3300;
// The eye-mounts pass far below twice.
constexpr int kFirstEyeAt = 90;
constexpr int kSecondEyeAt = 1560;

enum { kSpawnedArea2 = 1, kFirstEye = 2, kSecondEye = 3,
       kReleasedChamber = 8, kReleasedCitadel = 9, kReleasedRisers = 10 };
enum { kReleasing = 0, kHandedOver = 1 };

void PlaceFallingChamber(int slot);
void PlaceCitadel(int slot);

void SetUpArea1(int slot) {
  SetUpAreaController(slot, 1);
  GameObject& c = Enemy(slot);
  LoadAreaSheet(kCoreChamberSheet);
  LoadAreaSheet(kStage1Area1EnemySheet);
  LoadAreaSheet(kCitadelFarSheet);
  FreeShipControls();
  mapWide = 480;
  c.angle = 256;  // the risers come out facing down the field
  c.counterA = 0;  // the next release
  PlaceFallingChamber(slot);
  PlaceCitadel(slot);
}

void ReleaseRiser(int slot, const Release& r) {
  const int n = SpawnPart(r.type, slot, 1);
  if (n >= 0 && r.type == kLowRiser) Enemy(n).x = Px(r.x);
}

int RisersLeft() { return CountType(kDeepRiser) + CountType(kRiserWing) + CountType(kLowRiser); }

// An eye-mount far below, coming into view from above.
void PlaceEyeMount(int slot, int bit, int x) {
  if (Enemy(slot).counterB & (1 << bit)) return;
  SceneryLook eye;
  eye.sequence = kSeqGunEyeMount;
  eye.frames = 4;
  eye.period = 10;
  eye.imageW = eye.imageH = 256;
  eye.z = playZ + Px(900);
  eye.x = Px(x);
  eye.y = YAtTopOfView(eye.z) - Px(180);
  eye.yv = 1536;
  eye.bright = 48;
  if (PlaceScenery(kArea1AimingProp, slot, 2 + bit, eye) >= 0) Enemy(slot).counterB |= 1 << bit;
}

void StepArea1(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case kReleasing:
      // A release whose pool was full is simply skipped: the wave goes on without it.
      while (c.counterA < kWaveCount && kWaves[c.counterA].at <= c.wt) {
        ReleaseRiser(slot, kWaves[c.counterA]);
        c.counterA += 1;
      }
      if (c.wt >= kFirstEyeAt) PlaceEyeMount(slot, kFirstEye, -150);
      if (c.wt >= kSecondEyeAt) PlaceEyeMount(slot, kSecondEye, 170);
      if (c.wt >= kHandOverAt && SpawnOnce(slot, kSpawnedArea2, kStage1Area2, 4) >= 0) {
        c.ff3 = 1;  // no new scenery of this area
        SetMode(c, kHandedOver);
      }
      break;
    default:
      // Each sheet goes once nothing shows its images any more.
      if (CountSceneryIn(kSeqCoreFloor, kSeqCoreVessel) == 0)
        ReleaseSheetOnce(c, kReleasedChamber, kCoreChamberSheet);
      if (CountSceneryIn(kSeqCitadelFar, kSeqCitadelFar) == 0)
        ReleaseSheetOnce(c, kReleasedCitadel, kCitadelFarSheet);
      if (RisersLeft() == 0 && CountSceneryIn(kSeqGunEyeMount, kSeqVeinDrape) == 0)
        ReleaseSheetOnce(c, kReleasedRisers, kStage1Area1EnemySheet);
      if ((c.counterB >> kReleasedChamber & 7) == 7) FreeSlot(slot);
      break;
  }
}

// ---- 2054, the eye-mount; 2055, its gantry arms ---------------------------------------------

void StepEyeMount(int slot) {
  GameObject& m = Enemy(slot);
  if (m.wt == 0) {
    SpawnPart(kArea1Prop, slot, 0);
    SpawnPart(kArea1Prop, slot, 1);
  }
  // It follows the ship through the depth between them.
  const GameObject& ship = Ship();
  const int xv = m.xv, yv = m.yv, zv = m.zv;
  AimSlot3D(enemyPool, slot, m.x, m.y, m.z, ship.x, ship.y, ship.z, 1024);
  m.xv = xv;
  m.yv = yv;
  m.zv = zv;
  const int want = WrapAngle(int(m.rad2 * 512.0 / pi) + 256);
  m.drawAngle = WrapAngle(m.drawAngle + Sign(AngleDelta(want, m.drawAngle)) * 3);
  StepAreaScenery(slot);
}

// The arms reach out on both sides of the mount and sway; each carries a light at its end.
void InitGantryArm(int slot, int parentSlot, int part) {
  GameObject& a = Enemy(slot);
  const GameObject& m = Enemy(parentSlot);
  a.flip = part & 1;
  a.sequence = kSeqGantryArm;
  a.drawKind = 1;
  a.hitClass = 1;
  a.bright = m.bright;
  a.x = m.x;
  a.y = m.y;
  a.z = m.z + Px(4);  // under the mount
  a.paramA = part ? 512 : 0;  // the sway's phase
  a.state = 2;
}

void StepGantryArm(int slot) {
  GameObject& a = Enemy(slot);
  const GameObject* m = ParentOf(slot);
  if (!m || m->state == 0 || m->type != kArea1AimingProp) {
    FreeSlot(slot);
    return;
  }
  if (a.wt == 0) {
    const int n = SpawnPart(kRidingProp, slot, 0);
    if (n >= 0) {
      GameObject& light = Enemy(n);
      // A small eye of the mount's own kind, glowing at the arm's end.
      light.sequence = kSeqGunEyeMount;
      light.paramA = 4;
      light.paramB = 12;
      light.blend = 1;
      light.scale = 0x4000;
      light.offZ = -Px(2);
    }
  }
  a.wt += 1;
  const int side = 2 * a.flip - 1;
  const int heading = WrapAngle((a.flip ? 0 : 512) + cosTable[WrapAngle(a.wt * 2 + a.paramA)] / 8);
  const Point at = PointFrom(m->x, m->y, 150, heading);
  a.x = at.x;
  a.y = at.y;
  a.z = m->z + Px(4);
  a.drawAngle = WrapAngle(heading + (side > 0 ? 0 : 512));
  a.alpha = m->alpha;
  // The light sits at the arm's far end.
  if (LivePart(slot, 0) >= 0) {
    GameObject& light = Enemy(LivePart(slot, 0));
    light.offX = cosTable[heading] * 8 * 110;
    light.offY = sinTable[heading] * 8 * 110;
  }
}

// ---- 2056, the scenery of the area --------------------------------------------------------

enum Area1Piece { kChamber = 1, kCitadel = 2, kDrape = 3 };

// The core chamber of stage 0, left behind: it sinks away below the ship and fades.
void PlaceFallingChamber(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqCoreFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + Px(2300);
  floor.y = Px(240);
  floor.scale = 0x60000;
  floor.bright = 160;
  floor.kind = kChamber;
  const int f = PlaceScenery(kArea1Scenery, slot, 1, floor);
  if (f >= 0) Enemy(f).zv = 1536;
  for (int side = 0; side < 2; ++side) {
    SceneryLook vessel;
    vessel.sequence = kSeqCoreVessel;
    vessel.frames = 2;
    vessel.period = 20;
    vessel.imageW = vessel.imageH = 256;
    vessel.x = Px(side ? 330 : -330);
    vessel.y = Px(side ? 120 : 380);
    vessel.z = playZ + Px(900);
    vessel.scale = 0x18000;
    vessel.bright = 120;
    vessel.kind = kChamber;
    const int v = PlaceScenery(kArea1Scenery, slot, 2 + side, vessel);
    if (v >= 0) {
      Enemy(v).zv = 2048;
      Enemy(v).flip = side;
    }
  }
}

void PlaceCitadel(int slot) {
  SceneryLook wall;
  wall.sequence = kSeqCitadelFar;
  wall.imageW = wall.imageH = 512;
  wall.z = playZ + Px(3600);
  wall.scale = 0x50000;
  wall.yv = 1024;
  wall.chainStep = 2556 * kPx;
  wall.bright = 0;
  wall.kind = kCitadel;
  PlaceSceneryRun(kArea1Scenery, slot, 4, wall, 2);

  SceneryLook drape;
  drape.sequence = kSeqVeinDrape;
  drape.frames = 4;
  drape.period = 14;
  drape.imageW = 128;
  drape.imageH = 256;
  drape.z = playZ + Px(700);
  drape.x = Px(-300);
  drape.y = YAtTopOfView(drape.z) - Px(900);
  drape.yv = 1536;
  drape.chainStep = 1400 * kPx;
  drape.zigzag = true;
  drape.bright = 32;
  drape.kind = kDrape;
  drape.fadeIn = true;
  PlaceScenery(kArea1Scenery, slot, 6, drape);
}

void StepArea1Scenery(int slot) {
  GameObject& o = Enemy(slot);
  switch (o.paramF) {
    case kChamber:
      // Sinking and fading, gone after about eight seconds.
      StepAreaScenery(slot);
      if (Enemy(slot).state == 0) return;
      if (o.wt > 120) o.alpha = std::max(0, o.alpha - 1);
      if (o.wt > 120 && o.alpha == 0) FreeSlot(slot);
      break;
    default:
      StepAreaScenery(slot);
      break;
  }
}

const EnemyTypeEntry kArea1Types[] = {
    {kStage1Area1, {SetUpArea1, StepArea1, nullptr, nullptr, kSpawnNoLink}},
    {kArea1AimingProp, {nullptr, StepEyeMount, nullptr, nullptr, kSpawnBornActive | kSpawnNoLink}},
    {kArea1Prop, {nullptr, StepGantryArm, nullptr, InitGantryArm, kSpawnBornActive}},
    {kArea1Scenery,
     {nullptr, StepArea1Scenery, nullptr, nullptr, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kStage1Area1Family = {"stage 1 area 1", kArea1Types,
                                               int(std::size(kArea1Types))};
