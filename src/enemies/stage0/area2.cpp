// Stage 0, area 2: the mid-boss chamber and the hive behind it. The controller 2035 opens a
// chamber of fused-bone pillars and breathing membranes, calls the mid-boss 1020 and waits
// for it to report its end (stagePhase 1); then the hive (2016) takes over: flesh walls
// with launcher pods that spit small fliers (169) at the ship and spiked grinders rolling
// down the sides, until the bone gallery of area 3 (2030) begins.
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
#include "objects/ship.h"
#include "play/stage_state.h"
#include "stages/layers_3d.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

// The chamber drifts slowly while the mid-boss fights; the hive runs at the shaft's pace.
constexpr int kChamberScroll = 768;
constexpr int kHiveScroll = 1536;

// ---- 2035, the area controller ---------------------------------------------------------

enum { kSpawnedMidBoss = 0, kSpawnedHive = 1 };
enum ChamberPiece { kChamberFloorPiece, kPillarPiece };

constexpr int kMidBossAt = 60;

void PlaceChamberPieces(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqChamberFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + 1100 * kPx;
  floor.scale = 0x14000;  // 1280 x 640 px of floor
  floor.yv = kChamberScroll;
  floor.chainStep = 638 * kPx;
  floor.bright = 32;
  floor.kind = kChamberFloorPiece;
  PlaceSceneryRun(kChamberPillar, slot, 10, floor, 3);

  SceneryLook pillar;
  pillar.sequence = kSeqChamberPillar;
  pillar.imageW = 128;
  pillar.imageH = 512;
  pillar.x = -250 * kPx;
  pillar.z = playZ + 380 * kPx;
  pillar.y = YAtTopOfView(pillar.z) - 256 * kPx;
  pillar.yv = kChamberScroll;
  pillar.chainStep = 560 * kPx;
  pillar.zigzag = true;
  pillar.bright = 40;
  pillar.kind = kPillarPiece;
  PlaceScenery(kChamberPillar, slot, 1, pillar);

  // Membranes breathe along both sides, drawn past the field's edges.
  for (int side = 0; side < 2; ++side) {
    SceneryLook membrane;
    membrane.sequence = kSeqChamberMembrane;
    membrane.form = kWobbleSprite;
    membrane.imageW = membrane.imageH = 512;
    membrane.z = playZ + 350 * kPx;
    membrane.x = (side ? 720 : -720) * kPx;
    membrane.y = YAtTopOfView(membrane.z) + (side ? 0 : 300) * kPx;
    membrane.yv = kChamberScroll;
    membrane.chainStep = kEndToEnd;
    membrane.bright = 24;
    PlaceScenery(kChamberMembrane, slot, 2 + side, membrane);
  }
}

void SetUpArea2(int slot) {
  SetUpAreaController(slot, 2);
  LoadAreaSheet(kChamberSheet);
  FreeShipControls();
  // Room for the mid-boss to sway beside the ship.
  mapWide = 480;
  PlaceChamberPieces(slot);
}

void StepArea2(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case 0:
      if (c.wt >= kMidBossAt && SpawnOnce(slot, kSpawnedMidBoss, kMidBoss, 4) >= 0) SetMode(c, 1);
      break;
    case 1:
      // The mid-boss reports its end, dead or escaped, with stagePhase 1.
      if (stagePhase == 1) {
        stagePhase = 0;
        c.ff3 = 1;  // the chamber ends here
        SetMode(c, 2);
      }
      break;
    case 2:
      if (SpawnOnce(slot, kSpawnedHive, kHive, 5) >= 0) SetMode(c, 3);
      break;
    case 3:
      if (CountSceneryIn(kSeqChamberFloor, kSeqChamberMembrane) == 0) {
        ReleaseAreaSheet(kChamberSheet);
        SetMode(c, 4);
      }
      break;
    default:  // 4: idle for the rest of the stage
      break;
  }
}

void StepChamberScenery(int slot) { StepScenery(slot); }

// ---- 2016, the hive ---------------------------------------------------------------------

enum HiveKind { kHiveWallLeft, kHiveWallRight, kHiveFloorPiece, kHivePod };
enum { kSpawnedArea3 = 0 };
constexpr int kHiveFrames = 1800;
constexpr int kHiveToGallery = 240;

void PlaceHiveWall(int slot, int part, int side) {
  SceneryLook wall;
  wall.sequence = kSeqHiveWall;
  wall.imageW = wall.imageH = 512;
  wall.x = (side ? 330 : -330) * kPx;
  wall.z = playZ + 250 * kPx;
  wall.y = YAtTopOfView(wall.z) - 256 * kPx - side * 200 * kPx;
  wall.yv = kHiveScroll;
  wall.chainStep = 510 * kPx;
  wall.bright = 24;
  wall.kind = side ? kHiveWallRight : kHiveWallLeft;
  const int n = PlaceScenery(kHiveProp, slot, part, wall);
  if (n >= 0) Enemy(n).flip = side;
}

int PlacePod(int hiveSlot, int fromSlot, int part, int x, int y);

void SetUpHive(int slot) {
  GameObject& h = Enemy(slot);
  LoadAreaSheet(kHiveSheet);
  mapWide = 320;  // the hive is a corridor again after the chamber
  h.sequence = 0;
  h.drawKind = 0;
  h.hitClass = 1;
  h.wt = 0;
  h.mode = 0;
  PlaceHiveWall(slot, 0, 0);
  PlaceHiveWall(slot, 1, 1);

  SceneryLook floor;
  floor.sequence = kSeqHiveFloor;
  floor.imageW = floor.imageH = 512;
  floor.z = playZ + 1000 * kPx;
  floor.scale = 0x20000;
  floor.yv = kHiveScroll;
  floor.chainStep = 1022 * kPx;
  floor.kind = kHiveFloorPiece;
  PlaceSceneryRun(kHiveProp, slot, 10, floor, 2);

  // The first pod waits in the middle, alone, so the player learns what pods do.
  PlacePod(slot, slot, 3, 0, -80 * kPx);
  SpawnPart(kHiveGrinder, slot, 4);
  h.state = 2;
}

void StepHive(int slot) {
  GameObject& h = Enemy(slot);
  h.wt += 1;
  switch (h.mode) {
    case 0:
      if (h.wt >= kHiveFrames) {
        h.ff3 = 1;  // no new walls, pods or grinders
        SetMode(h, 1);
      }
      break;
    case 1:
      if (h.wt >= kHiveToGallery && SpawnOnce(slot, kSpawnedArea3, kStage0Area3, 5) >= 0)
        SetMode(h, 2);
      break;
    default:
      if (CountSceneryIn(kSeqHiveWall, kSeqHiveFloor) == 0) {
        ReleaseAreaSheet(kHiveSheet);
        FreeSlot(slot);
      }
      break;
  }
}

// ---- 2017, hive walls, floor and launcher pods --------------------------------------------
// Every new stretch of wall carries a pod at the field's edge and, now and then, starts a
// grinder down its side; pods and grinders come only while the hive still runs (its ff3).

constexpr int kPodHp = 600;

int PlacePod(int hiveSlot, int fromSlot, int part, int x, int y) {
  const int n = SpawnPart(kHiveProp, fromSlot, part);
  if (n < 0) return -1;
  GameObject& p = Enemy(n);
  p.state = 2;
  p.paramF = kHivePod;
  p.paramC = hiveSlot;
  p.paramD = kHive;
  p.x = x;
  p.y = y;
  p.z = playZ + 4 * kPx;
  p.yv = kHiveScroll;
  p.sequence = kSeqHivePod;
  p.frame = 0;
  p.drawKind = 1;
  p.scale = 0xC000;  // 96 px
  p.hitW = p.hitH = 40;
  // A pod is a target: shooting it stops its fliers.
  p.hitClass = 10;
  p.hp = p.hpMax = kPodHp;
  p.power = 500;
  p.drops[0] = 0;
  p.drops[1] = 0;
  p.drops[2] = 2;
  p.deathKind = 7;
  p.counterA = NextRandom() % 60;
  TakeSerial(n);
  return n;
}

void StepPod(int slot) {
  GameObject& p = Enemy(slot);
  p.wt += 1;
  p.y += p.yv;
  const int sy = ProjectY(p.y, p.z);
  if (sy > 24 && sy < 300) {
    // Open, spit three fliers at the ship, shut; again while the pod is in reach.
    p.counterA = (p.counterA + 1) % 240;
    p.frame = p.counterA >= 40 && p.counterA < 110 ? 1 : 0;
    if (p.counterA == 60 || p.counterA == 72 || p.counterA == 84) {
      p.angle = AngleToPlayer(slot);
      SpawnPart(kSmallFlier, slot, p.counterA / 12 - 5);
    }
  } else {
    p.frame = 0;
  }
  if (sy > boundBottom + 64) FreeSlot(slot);
}

void StepHiveWall(int slot) {
  GameObject& w = Enemy(slot);
  if (w.wt == 0 && OwnerWantsMore(w)) {
    const int side = w.paramF == kHiveWallRight ? 1 : -1;
    const int r = NextRandom();
    PlacePod(w.paramC, slot, 1, side * 196 * kPx, w.y + (r % 200 - 100) * kPx);
    if (r % 4 == 0) {
      const int g = SpawnPart(kHiveGrinder, slot, 2);
      if (g >= 0) Enemy(g).flip = side > 0;
    }
  }
  StepScenery(slot);
}

void StepHiveProp(int slot) {
  switch (Enemy(slot).paramF) {
    case kHivePod: StepPod(slot); break;
    case kHiveWallLeft:
    case kHiveWallRight: StepHiveWall(slot); break;
    default: StepScenery(slot); break;
  }
}

void DieHiveProp(int slot) { EnemyDeath(slot, 40, 0, 0, 1, 1); }

// ---- 2018, the grinder ---------------------------------------------------------------------
// A spiked sphere rolling down one side of the hive on the ship's plane. It cannot be shot;
// touching it costs a life, so it narrows the room the fliers leave.

constexpr int kGrinderRadius = 40;

void InitGrinder(int slot, int parentSlot, int) {
  GameObject& g = Enemy(slot);
  const GameObject& from = Enemy(parentSlot);
  g.flip = from.type == kHive ? NextRandom() % 2 : from.flip;
  g.offX = (g.flip ? 200 : -200) * kPx;
  g.x = g.offX;
  g.y = -120 * kPx;
  g.z = playZ;
  g.yv = kHiveScroll + 1024;
  g.sequence = kSeqHiveGrinder;
  g.drawKind = 1;
  g.scale = 0x8000;  // 96 px
  g.hitClass = 1;
  g.hitW = g.hitH = kGrinderRadius;
  g.state = 2;
}

void StepGrinder(int slot) {
  GameObject& g = Enemy(slot);
  g.wt += 1;
  // It leans in toward the middle and back as it rolls.
  g.x = g.offX - (g.flip ? 1 : -1) * (cosTable[WrapAngle(g.wt * 3 + 512)] + 128) * 160;
  g.y += g.yv;
  g.drawAngle = WrapAngle(g.drawAngle + (g.flip ? -10 : 10));
  const GameObject& ship = Ship();
  if (ship.state == 2 && invincibleTimer == 0 && gameOverTimer == 0 &&
      CircleHit(g.x, g.y, g.z, kGrinderRadius, ship.x, ship.y, ship.z, ship.hitW))
    Miss();
  if (g.y > (boundBottom + 256) * kPx) FreeSlot(slot);
}

const EnemyTypeEntry kArea2Types[] = {
    {kStage0Area2, {SetUpArea2, StepArea2, nullptr, nullptr, kSpawnNoLink}},
    {kChamberPillar, {nullptr, StepChamberScenery, nullptr, nullptr, kSpawnBornActive}},
    {kChamberMembrane, {nullptr, StepChamberScenery, nullptr, nullptr, kSpawnBornActive}},
    {kHive, {SetUpHive, StepHive, nullptr, nullptr, 0}},
    {kHiveProp, {nullptr, StepHiveProp, DieHiveProp, nullptr, kSpawnBornActive}},
    {kHiveGrinder, {nullptr, StepGrinder, nullptr, InitGrinder, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage0Area2Family = {"stage 0 area 2", kArea2Types,
                                               int(std::size(kArea2Types))};
