// Stage 1, area 2: the citadel's gate, closed by the wall of flesh and brass that is boss
// 1080. The controller 2057 brings up the gate (its prop 2058: the gate's ground, its walls,
// pulsing columns of veins and rib arches), calls the boss with its tune and the warning
// bands at once and its name soon after, and waits. When the boss begins to die the tune
// fades; 720 frames later the wheel of area 3 (2059) comes down and the stage tune is back.
// Once the boss has gone for good the gate scrolls away and its sheets are put away.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/ids.h"
#include "enemies/stage1/script_common.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

constexpr int kStripesAt = 10;
constexpr int kNameAt = 120;
constexpr int kArea3After = 720;
constexpr int kBossTune = 11;
constexpr int kStageTune = 1;
// The boss's tune dies away over the first part of the wait.
constexpr int kFadeFrames = 300;

enum Area2Mode { kEntrance = 0, kFighting = 1, kBossDying = 2, kAfterBoss = 3 };
enum { kSpawnedBoss = 0, kSpawnedArea3 = 1, kSpawnedGate = 2,
       kReleasedBody = 8, kReleasedGate = 9, kReleasedName = 10 };

void SetUpArea2(int slot) {
  SetUpAreaController(slot, 2);
  LoadAreaSheet(kNuffeldheeSheet);
  LoadAreaSheet(kGateSheet);
  LoadAreaSheet(kNuffeldheeNameSheet);
  FreeShipControls();
  mapWide = 480;  // the field's own width, whichever area came before
  SpawnOnce(slot, kSpawnedGate, kArea2Prop, 0);
}

void StepArea2(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  SpawnOnce(slot, kSpawnedGate, kArea2Prop, 0);
  switch (c.mode) {
    case kEntrance:
      if (c.wt == kStripesAt) {
        PlayMusic(kBossTune);
        StageCaption(1, 0);
      }
      if (c.wt >= kStripesAt) SpawnBoss(slot, kSpawnedBoss, kNuffeldhee, 2);
      if (c.wt == kNameAt) {
        StageCaption(2, 0);
        SetMode(c, kFighting);
      }
      break;
    case kFighting: {
      if (!(c.counterB & (1 << kSpawnedBoss))) {
        SpawnBoss(slot, kSpawnedBoss, kNuffeldhee, 2);
        break;
      }
      // The boss is beaten when it starts to die; one that vanished without dying (its
      // slot taken over) does not hold the stage up either.
      const GameObject* boss = WatchedBoss(slot, kNuffeldhee);
      if (!boss || boss->state == 3) {
        SetMode(c, kBossDying);
        c.wt = 1;  // the frame it was seen is the first of the wait
      }
      break;
    }
    case kBossDying:
      if (c.wt < kFadeFrames) FadeMusic(6);
      if (c.wt >= kArea3After && SpawnOnce(slot, kSpawnedArea3, kStage1Area3, 3) >= 0) {
        PlayMusic(kStageTune);
        SetMode(c, kAfterBoss);
      }
      break;
    default:
      // The gate stays while the boss burns, then scrolls away; then the sheets go.
      if (WatchedBoss(slot, kNuffeldhee)) break;
      c.ff3 = 1;
      ReleaseSheetOnce(c, kReleasedBody, kNuffeldheeSheet);
      ReleaseSheetOnce(c, kReleasedName, kNuffeldheeNameSheet);
      if (CountSceneryIn(kSeqGateFloor, kSeqRibArch) == 0) {
        ReleaseSheetOnce(c, kReleasedGate, kGateSheet);
        FreeSlot(slot);
      }
      break;
  }
}

// ---- 2058, the gate ------------------------------------------------------------------------

enum GatePiece { kHolder = 0, kFloor = 1, kWall = 2, kColumn = 3, kArch = 4 };
// The gate drifts down slowly behind the boss.
constexpr int kGateScroll = 384;

void PlaceGate(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqGateFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + Px(1800);
  floor.scale = 0x30000;
  floor.yv = kGateScroll;
  floor.chainStep = 1534 * kPx;
  floor.bright = 16;
  floor.kind = kFloor;
  PlaceSceneryRun(kArea2Prop, slot, 0, floor, 2);

  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqGateWall;
    wall.form = kSideWall;
    wall.z = playZ + Px(800);
    wall.halfDepth = 700;
    wall.halfLength = 512;
    wall.x = Px(side ? 330 : -330);
    wall.y = YAtTopOfView(wall.z + Px(700)) - Px(512);
    wall.yv = kGateScroll;
    wall.chainStep = 1022 * kPx;
    wall.bright = -8;
    wall.kind = kWall;
    wall.fadeIn = true;
    PlaceScenery(kArea2Prop, slot, 2 + side, wall);

    SceneryLook column;
    column.sequence = kSeqVeinColumn;
    column.frames = 2;
    column.period = 24;
    column.imageW = 128;
    column.imageH = 512;
    column.z = playZ + Px(1100);
    column.x = Px(side ? 250 : -250);
    column.y = Px(side ? 120 : 360);
    column.scale = 0x14000;
    column.yv = kGateScroll;
    column.chainStep = 1500 * kPx;
    column.bright = 40;
    column.kind = kColumn;
    column.fadeIn = true;
    PlaceScenery(kArea2Prop, slot, 4 + side, column);
  }

  SceneryLook arch;
  arch.sequence = kSeqRibArch;
  arch.imageW = 256;
  arch.imageH = 128;
  arch.z = playZ + Px(500);
  arch.scale = 0x28000;
  arch.y = YAtTopOfView(arch.z) - Px(100);
  arch.yv = kGateScroll;
  arch.chainStep = 900 * kPx;
  arch.bright = 24;
  arch.kind = kArch;
  arch.fadeIn = true;
  PlaceScenery(kArea2Prop, slot, 6, arch);
}

// The holder lives as long as the controller wants its gate; the pieces chain themselves.
void StepGate(int slot) {
  GameObject& o = Enemy(slot);
  if (o.paramF != kHolder) {
    StepAreaScenery(slot);
    return;
  }
  if (o.wt == 0) {
    o.paramC = o.parent;
    o.paramD = kStage1Area2;
    PlaceGate(slot);
  }
  o.wt += 1;
  if (o.ff3 == 0 && !OwnerWantsMore(o)) o.ff3 = 1;
  if (o.ff3 == 1) FreeSlot(slot);
}

void InitGate(int slot, int parentSlot, int) { Enemy(slot).parent = parentSlot; }

const EnemyTypeEntry kArea2Types[] = {
    {kStage1Area2, {SetUpArea2, StepArea2, nullptr, nullptr, kSpawnNoLink}},
    {kArea2Prop, {nullptr, StepGate, nullptr, InitGate, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kStage1Area2Family = {"stage 1 area 2", kArea2Types,
                                               int(std::size(kArea2Types))};
