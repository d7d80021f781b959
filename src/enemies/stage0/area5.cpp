// Stage 0, area 5: the core chamber and the last boss. The controller 2023 brings up the
// chamber (a deep floor, 2026, with pulsing vessels, 2034, and a cannon, 2027; a turning
// cannon base, 2028, with the two rib walls, 2024, each carrying a light, 2903), fades the
// stage tune, puts up the warning, lets the ground rumble, and calls the last boss 1040
// with its tune, the warning bands and its name. It then waits for the stage to be cleared
// (stagePhase 255, set by the boss's core 1054) and puts its sheets away.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/layers_3d.h"
#include "stages/stage0_boss_sheets.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

// The entrance, in frames of the controller's wt.
constexpr int kWarningAt = 60;
constexpr int kQuakeAt = 300;
constexpr int kBossAt = 480;
constexpr int kNameAt = 660;
// The name caption is gone 600 frames after it starts; its sheet goes a little later.
constexpr int kNameSheetFreeAt = kNameAt + 640;
constexpr int kBossTune = 11;
constexpr int kPropsFadeFrames = 40;

enum { kSpawnedBoss = 0, kReleasedName = 1 };

// ---- the chamber ---------------------------------------------------------------------------

void PlaceChamber(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqCoreFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + 2300 * kPx;
  floor.y = 240 * kPx;
  floor.scale = 0x60000;
  floor.bright = 180;
  floor.fadeIn = true;
  PlaceScenery(kCoreFloor, slot, 0, floor);

  SceneryLook base;
  base.sequence = kSeqCoreCannonBase;
  base.imageW = base.imageH = 256;
  base.x = 0;
  base.y = -40 * kPx;
  base.z = playZ + 700 * kPx;
  base.bright = 96;
  base.fadeIn = true;
  PlaceScenery(kCoreCannonBase, slot, 1, base);
}

void SetUpArea5(int slot) {
  SetUpAreaController(slot, 5);
  LoadAreaSheet(kCoreChamberSheet);
  LoadAreaSheet(kLastBossNameSheet);
  LoadStageEffect(kSoundLongQuake, "sound\\wav_地震長.wav");
  FreeShipControls();
  // The chamber starts as wide as the shaft; the boss widens it as it rises.
  mapWide = 320;
  PlaceChamber(slot);
}

void StepArea5(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case 0:
      // The stage tune dies away before the boss's own begins (fading on past its start
      // would fade the boss tune instead).
      if (c.wt < kBossAt) FadeMusic(6);
      if (c.wt == kWarningAt) StageCaption(0, 0);
      if (c.wt == kQuakeAt) {
        PlayEffect(kSoundLongQuake);
        shakeTimer = 120;
        shakeX = 256 + NextRandom() % 256;
        shakeY = 256 + NextRandom() % 256;
      }
      if (c.wt == kBossAt) {
        PlayMusic(kBossTune);
        StageCaption(1, 0);
      }
      if (c.wt >= kBossAt) SpawnOnce(slot, kSpawnedBoss, kLastBoss, 2);
      if (c.wt == kNameAt) {
        StageCaption(2, 0);
        SetMode(c, 1);
      }
      break;
    case 1:
      if (!(c.counterB & (1 << kSpawnedBoss))) SpawnOnce(slot, kSpawnedBoss, kLastBoss, 2);
      if (c.wt >= kNameSheetFreeAt - kNameAt && !(c.counterB & (1 << kReleasedName))) {
        ReleaseAreaSheet(kLastBossNameSheet);
        c.counterB |= 1 << kReleasedName;
      }
      if (stagePhase == 255) {
        c.ff3 = 1;  // the chamber's props fade out
        SetMode(c, 2);
      }
      break;
    case 2:
      // The stage ends 60 frames after the core's end; the props are gone before that.
      if (c.wt >= kPropsFadeFrames && CountSceneryIn(kSeqCoreFloor, kSeqCoreVessel) == 0) {
        if (!(c.counterB & (1 << kReleasedName))) ReleaseAreaSheet(kLastBossNameSheet);
        c.counterB |= 1 << kReleasedName;
        ReleaseAreaSheet(kCoreChamberSheet);
        ReleaseStageEffect(kSoundLongQuake);
        SetMode(c, 3);
      }
      break;
    default:
      break;
  }
}

// ---- 2026, the floor; 2034, vessels; 2027, the cannon -------------------------------------

void StepCoreFloor(int slot) {
  GameObject& f = Enemy(slot);
  if (f.wt == 0) {
    for (int side = 0; side < 2; ++side) {
      SceneryLook vessel;
      vessel.sequence = kSeqCoreVessel;
      vessel.frames = 2;
      vessel.period = 20;
      vessel.imageW = vessel.imageH = 256;
      vessel.x = (side ? 330 : -330) * kPx;
      vessel.y = (side ? 80 : 360) * kPx;
      vessel.z = playZ + 900 * kPx;
      vessel.scale = 0x18000;
      vessel.bright = 120;
      vessel.fadeIn = true;
      const int n = PlaceScenery(kCoreVessel, f.paramC, 2 + side, vessel);
      if (n >= 0) Enemy(n).flip = side;
    }
    SceneryLook cannon;
    cannon.sequence = kSeqCoreCannon;
    cannon.imageW = 128;
    cannon.imageH = 256;
    cannon.x = 0;
    cannon.y = 560 * kPx;
    cannon.z = playZ + 1100 * kPx;
    cannon.scale = 0x14000;
    cannon.bright = 120;
    cannon.fadeIn = true;
    PlaceScenery(kCoreCannon, f.paramC, 4, cannon);
  }
  StepScenery(slot);
}

void StepCoreVessel(int slot) { StepScenery(slot); }

// The cannon on the floor follows the boss (or the core once it is out) with its barrel;
// without either it points up the shaft.
void StepCoreCannon(int slot) {
  GameObject& g = Enemy(slot);
  int tx = 0, ty = -1000 * kPx;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    if ((o.type == kLastBoss || o.type == kLastBossCore) && o.state == 2) {
      tx = o.x;
      ty = o.y;
      break;
    }
  }
  // The point is on the ship's plane, the cannon deep below: aim at where it shows.
  const int sx = ProjectX(tx, playZ) * 1024 * 1;
  const int sy = ProjectY(ty, playZ) * 1024;
  const int gx = ProjectX(g.x, g.z) * 1024;
  const int gy = ProjectY(g.y, g.z) * 1024;
  const int want = WrapAngle(AngleTo(sx, sy, gx, gy) + 256);
  g.drawAngle = WrapAngle(g.drawAngle + Sign(AngleDelta(want, g.drawAngle)) * 2);
  StepScenery(slot);
}

// ---- 2028, the cannon base; 2024, the rib walls --------------------------------------------

void StepCoreCannonBase(int slot) {
  GameObject& b = Enemy(slot);
  if (b.wt == 0) {
    for (int side = 0; side < 2; ++side) {
      SceneryLook wall;
      wall.sequence = kSeqCoreWall;
      wall.form = kSideWall;
      wall.x = (side ? 420 : -420) * kPx;
      wall.y = 240 * kPx;
      wall.z = playZ + 1150 * kPx;
      wall.halfDepth = 1100;
      wall.halfLength = 800;
      wall.bright = 140;
      wall.fadeIn = true;
      PlaceScenery(kCoreWall, b.paramC, 5 + side, wall);
    }
  }
  // It turns its housing toward the ship, through the depth between them.
  const GameObject& ship = Ship();
  AimSlot3D(enemyPool, slot, b.x, b.y, b.z, ship.x, ship.y, ship.z, 1024);
  b.xv = b.yv = b.zv = 0;
  const int want = WrapAngle(int(b.rad2 * 512.0 / pi) + 256);
  b.drawAngle = WrapAngle(b.drawAngle + Sign(AngleDelta(want, b.drawAngle)) * 3);
  StepScenery(slot);
}

void StepCoreWall(int slot) {
  GameObject& w = Enemy(slot);
  if (w.wt == 0) {
    // A light rides on each wall, pulsing with the chamber.
    const int n = SpawnPart(kRidingProp, slot, 0);
    if (n >= 0) {
      GameObject& light = Enemy(n);
      light.sequence = kSeqCoreVessel;
      light.offX = (w.x > 0 ? -160 : 160) * kPx;
      light.offY = (w.x > 0 ? 200 : -120) * kPx;
      light.offZ = -500 * kPx;
      light.scale = 0x10000;
      light.blend = 1;
      light.bright = 96;
    }
  }
  StepScenery(slot);
}

const EnemyTypeEntry kArea5Types[] = {
    {kStage0Area5, {SetUpArea5, StepArea5, nullptr, nullptr, kSpawnNoLink}},
    {kCoreWall, {nullptr, StepCoreWall, nullptr, nullptr, kSpawnBornActive}},
    {kCoreFloor, {nullptr, StepCoreFloor, nullptr, nullptr, kSpawnBornActive}},
    {kCoreCannon, {nullptr, StepCoreCannon, nullptr, nullptr, kSpawnBornActive}},
    {kCoreCannonBase, {nullptr, StepCoreCannonBase, nullptr, nullptr, kSpawnBornActive}},
    {kCoreVessel, {nullptr, StepCoreVessel, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage0Area5Family = {"stage 0 area 5", kArea5Types,
                                               int(std::size(kArea5Types))};
