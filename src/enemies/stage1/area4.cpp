// Stage 1, area 4: the organ chamber where boss 1090 waits. The controller 2060 opens the
// chamber (two props 2061: its floor with valves that open and shut, and its walls of organs
// with brass pipes and curtains of membrane), fades the stage tune, puts up the warning bands
// with the boss's tune, then the name, then lets the boss in. The boss rides on the
// controller, which stands still. When the boss starts to leave or to die it says so in its
// `optionIndex`; 360 frames later the gut of area 5 (2065) begins. Once the boss has gone
// the chamber scrolls away and the sheets are put away (area 6 loads the chamber again).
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

constexpr int kStripesAt = 240;
constexpr int kNameAt = 360;
constexpr int kBossAt = 480;
constexpr int kArea5After = 360;
constexpr int kBossTune = 11;
constexpr int kStageTune = 1;

enum Area4Mode { kEntrance = 0, kFighting = 1, kBossDone = 2, kAfterBoss = 3 };
enum { kSpawnedBoss = 0, kSpawnedArea5 = 1, kSpawnedFloor = 2, kSpawnedWalls = 3,
       kReleasedBody = 8, kReleasedChamber = 9, kReleasedName = 10 };

void SetUpArea4(int slot) {
  SetUpAreaController(slot, 4);
  LoadAreaSheet(kMoffaririsSheet);
  LoadAreaSheet(kOrganChamberSheet);
  LoadAreaSheet(kMoffaririsNameSheet);
  FreeShipControls();
  mapWide = 480;  // the field's own width, whichever area came before
  // The boss rides on the controller's speed: the controller holds still.
  GameObject& c = Enemy(slot);
  c.xv = c.yv = 0;
  SpawnOnce(slot, kSpawnedFloor, kArea4Prop, 0);
  SpawnOnce(slot, kSpawnedWalls, kArea4Prop, 1);
}

void StepArea4(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  SpawnOnce(slot, kSpawnedFloor, kArea4Prop, 0);
  SpawnOnce(slot, kSpawnedWalls, kArea4Prop, 1);
  switch (c.mode) {
    case kEntrance:
      if (c.wt < kStripesAt) FadeMusic(6);
      if (c.wt == kStripesAt) {
        PlayMusic(kBossTune);
        StageCaption(1, 0);
      }
      if (c.wt == kNameAt) StageCaption(2, 0);
      if (c.wt >= kBossAt && SpawnBoss(slot, kSpawnedBoss, kMoffariris, 2) >= 0)
        SetMode(c, kFighting);
      break;
    case kFighting: {
      // The boss says it is done (leaving or dying) with optionIndex 1; one that vanished
      // without a word does not hold the stage up either.
      const GameObject* boss = WatchedBoss(slot, kMoffariris);
      if (!boss || boss->optionIndex == 1) {
        SetMode(c, kBossDone);
        c.wt = 1;  // the frame it was seen is the first of the wait
      }
      break;
    }
    case kBossDone:
      if (c.wt >= kArea5After && SpawnOnce(slot, kSpawnedArea5, kStage1Area5, 3) >= 0) {
        PlayMusic(kStageTune);
        SetMode(c, kAfterBoss);
      }
      break;
    default:
      if (WatchedBoss(slot, kMoffariris)) break;
      c.ff3 = 1;  // the chamber scrolls away
      ReleaseSheetOnce(c, kReleasedBody, kMoffaririsSheet);
      ReleaseSheetOnce(c, kReleasedName, kMoffaririsNameSheet);
      if (CountSceneryIn(kSeqOrganFloor, kSeqMembraneCurtain) == 0) {
        ReleaseSheetOnce(c, kReleasedChamber, kOrganChamberSheet);
        FreeSlot(slot);
      }
      break;
  }
}

// ---- 2061, the chamber: part 0 its floor and valves, part 1 its walls -----------------------

enum ChamberPiece { kHolder = 0, kPiece = 1 };
constexpr int kChamberScroll = 512;

void PlaceFloor(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqOrganFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + Px(2000);
  floor.scale = 0x30000;
  floor.yv = kChamberScroll;
  floor.chainStep = 1534 * kPx;
  floor.bright = 8;
  floor.kind = kPiece;
  PlaceSceneryRun(kArea4Prop, slot, 0, floor, 2);

  for (int k = 0; k < 3; ++k) {
    SceneryLook valve;
    valve.sequence = kSeqHeartValve;
    valve.frames = 4;
    valve.period = 16 + 4 * k;
    valve.imageW = valve.imageH = 128;
    valve.z = playZ + Px(1400);
    valve.x = Px(-260 + 260 * k);
    valve.y = YAtTopOfView(valve.z) - Px(200 + 500 * k);
    valve.scale = 0x18000;
    valve.yv = kChamberScroll;
    valve.chainStep = 1500 * kPx;
    valve.bright = 48;
    valve.kind = kPiece;
    valve.fadeIn = true;
    PlaceScenery(kArea4Prop, slot, 2 + k, valve);
  }
}

void PlaceWalls(int slot) {
  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqOrganWall;
    wall.form = kSideWall;
    wall.z = playZ + Px(700);
    wall.halfDepth = 600;
    wall.halfLength = 512;
    wall.x = Px(side ? 340 : -340);
    wall.y = YAtTopOfView(wall.z + Px(600)) - Px(512);
    wall.yv = kChamberScroll;
    wall.chainStep = 1022 * kPx;
    wall.bright = -8;
    wall.kind = kPiece;
    wall.fadeIn = true;
    PlaceScenery(kArea4Prop, slot, side, wall);

    SceneryLook pipe;
    pipe.sequence = kSeqBrassPipe;
    pipe.imageW = 128;
    pipe.imageH = 384;
    pipe.z = playZ + Px(400);
    pipe.x = Px(side ? 230 : -230);
    pipe.y = YAtTopOfView(pipe.z) - Px(side ? 300 : 0);
    pipe.scale = 0x10000;
    pipe.yv = kChamberScroll;
    pipe.chainStep = 1100 * kPx;
    pipe.bright = 32;
    pipe.kind = kPiece;
    pipe.fadeIn = true;
    PlaceScenery(kArea4Prop, slot, 2 + side, pipe);
  }
  SceneryLook curtain;
  curtain.sequence = kSeqMembraneCurtain;
  curtain.form = kWobbleSprite;
  curtain.imageW = curtain.imageH = 384;
  curtain.z = playZ + Px(1000);
  curtain.y = YAtTopOfView(curtain.z) - Px(300);
  curtain.yv = kChamberScroll;
  curtain.chainStep = 1600 * kPx;
  curtain.zigzag = true;
  curtain.x = Px(-120);
  curtain.alpha = 200;
  curtain.bright = 24;
  curtain.kind = kPiece;
  curtain.fadeIn = true;
  PlaceScenery(kArea4Prop, slot, 4, curtain);
}

void StepChamber(int slot) {
  GameObject& o = Enemy(slot);
  if (o.paramF != kHolder) {
    StepAreaScenery(slot);
    return;
  }
  if (o.wt == 0) {
    o.paramC = o.parent;
    o.paramD = kStage1Area4;
    if (o.auxG == 0) {
      PlaceFloor(slot);
    } else {
      PlaceWalls(slot);
    }
  }
  o.wt += 1;
  if (!OwnerWantsMore(o)) FreeSlot(slot);
}

void InitChamber(int slot, int parentSlot, int part) {
  Enemy(slot).parent = parentSlot;
  Enemy(slot).auxG = part;
}

const EnemyTypeEntry kArea4Types[] = {
    {kStage1Area4, {SetUpArea4, StepArea4, nullptr, nullptr, kSpawnNoLink}},
    {kArea4Prop, {nullptr, StepChamber, nullptr, InitChamber, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kStage1Area4Family = {"stage 1 area 4", kArea4Types,
                                               int(std::size(kArea4Types))};
