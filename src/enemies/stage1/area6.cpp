// Stage 1, area 6: the organ chamber and boss 1100. The controller 2080 opens a chamber of
// organs (2081: the floor far below and a wall of organs either side, with valves that open
// and shut and brass pipes), fades the stage tune, puts up the warning and calls the boss,
// which rides on the controller: the chamber heaves slowly from side to side and carries
// the boss with it. When the boss is destroyed (stagePhase 1) the controller answers with 2
// and hands the stage to the last area (2085); an escaping boss ends the stage itself.
//
// Handing the boss sheets over. Area 7 draws its insects from the same bodies' sheet (slot
// 26) and brings its own parts' sheet (27) and name (7). Boss 1100 dies slowly: its wreck
// shows from slot 26 for a long while after it reports, and its parts burn for a second or
// so. So slot 26 is never released here: it stays loaded into area 7, which loads it only
// when the stage starts there; the parts' sheet and the name are released only once no
// part and no caption shows them any more, and only then is area 7 called, so it can load
// its own into the empty slots.
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/area5_common.h"
#include "enemies/stage1/ids.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

// The entrance, in frames of the controller's wt.
constexpr int kWarningAt = 60;
constexpr int kBossAt = 480;
constexpr int kNameAt = 660;
constexpr int kBossTune = 11;
// The chamber heaves about 20 px either way, once in 1024 frames.
constexpr int kHeavePeriod = 1024;

enum { kSpawnedBoss = 0, kReleasedName = 1, kSpawnedArea7 = 2 };
enum ChamberKind { kChamberFloor, kChamberWall, kChamberValve, kChamberPipe };

// ---- 2081, the chamber -----------------------------------------------------------------------

void PlaceChamber(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqOrganFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + 1800 * kPx;
  floor.y = 240 * kPx;
  floor.scale = 0x30000;
  floor.bright = 120;
  floor.fadeIn = true;
  floor.kind = kChamberFloor;
  PlaceScenery(kArea6Scenery, slot, 0, floor);

  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqOrganWall;
    wall.form = kSideWall;
    wall.x = (side ? 460 : -460) * kPx;
    wall.y = 240 * kPx;
    wall.z = playZ + 900 * kPx;
    wall.halfDepth = 900;
    wall.halfLength = 700;
    wall.bright = 110;
    wall.fadeIn = true;
    wall.kind = kChamberWall;
    const int n = PlaceScenery(kArea6Scenery, slot, 1 + side, wall);
    if (n >= 0) Enemy(n).flip = side;
  }
}

// Each wall hangs a valve and a pipe on itself on its first frame; they fade after it.
void StepChamber(int slot) {
  GameObject& o = Enemy(slot);
  if (o.paramF == kChamberWall && o.wt == 0 && OwnerWantsMore(o)) {
    const int side = o.flip ? 1 : -1;
    SceneryLook valve;
    valve.sequence = kSeqHeartValve;
    valve.frames = 4;
    valve.period = 12;
    valve.imageW = valve.imageH = 128;
    valve.x = side * 330 * kPx;
    valve.y = (o.flip ? 120 : 330) * kPx;
    valve.z = playZ + 700 * kPx;
    valve.scale = 0x20000;
    valve.bright = 100;
    valve.fadeIn = true;
    valve.kind = kChamberValve;
    PlaceScenery(kArea6Scenery, slot, 0, valve);

    SceneryLook pipe;
    pipe.sequence = kSeqBrassPipe;
    pipe.imageW = 128;
    pipe.imageH = 384;
    pipe.x = side * 250 * kPx;
    pipe.y = (o.flip ? 380 : 90) * kPx;
    pipe.z = playZ + 420 * kPx;
    pipe.scale = 0x18000;
    pipe.bright = 90;
    pipe.fadeIn = true;
    pipe.kind = kChamberPipe;
    const int n = PlaceScenery(kArea6Scenery, slot, 1, pipe);
    if (n >= 0) Enemy(n).flip = o.flip;
  }
  StepScenery(slot);
}

// ---- 2080, the area controller -------------------------------------------------------------

void SetUpArea6(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 6);
  LoadAreaSheet(kOrganChamberSheet);
  LoadAreaSheet(kInsectBodiesSheet);
  LoadAreaSheet(kHerakregaaruPartsSheet);
  LoadAreaSheet(kHerakregaaruNameSheet);
  FreeShipControls();
  // Room for the boss to sweep from side to side above the ship.
  mapWide = 480;
  // The boss keeps its depth 2 px in front of its controller: on the ship's plane.
  c.z = playZ + 2 * kPx;
  PlaceChamber(slot);
}

// The boss's name goes once its caption is over (the caption draws from it to the end).
void ReleaseNameWhenShown(GameObject& c) {
  if (c.counterB & (1 << kReleasedName)) return;
  if (ReleaseSheetWhenUnused(kHerakregaaruNameSheet)) c.counterB |= 1 << kReleasedName;
}

void StepArea6(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  // The chamber heaves; the boss, riding on the controller, heaves with it.
  c.paramC = (c.paramC + 1) % kHeavePeriod;
  c.xv = sinTable[c.paramC * 1024 / kHeavePeriod];
  c.yv = 0;
  Move(c);
  switch (c.mode) {
    case 0:
      // The stage tune dies away before the boss's own begins (fading on past its start
      // would fade the boss tune instead).
      if (c.wt < kBossAt) FadeMusic(6);
      if (c.wt == kWarningAt) StageCaption(0, 0);
      if (c.wt == kBossAt) {
        PlayMusic(kBossTune);
        StageCaption(1, 0);
      }
      if (c.wt >= kBossAt) SpawnOnce(slot, kSpawnedBoss, kHerakregaaru, 0);
      if (c.wt == kNameAt) {
        StageCaption(2, 0);
        SetMode(c, 1);
      }
      break;
    case 1:
      SpawnOnce(slot, kSpawnedBoss, kHerakregaaru, 0);
      if (c.wt > 60) ReleaseNameWhenShown(c);
      // The boss destroyed: answered once, and the stage goes on to the last area. (255,
      // the boss escaping, ends the stage without us.)
      if (stagePhase == 1) {
        stagePhase = 2;
        c.ff3 = 1;  // the chamber fades
        SetMode(c, 2);
      }
      break;
    case 2:
      ReleaseNameWhenShown(c);
      if ((c.counterB & (1 << kReleasedName)) &&
          ReleaseSheetWhenUnused(kHerakregaaruPartsSheet) &&
          SpawnOnce(slot, kSpawnedArea7, kStage1Area7, 21) >= 0)
        SetMode(c, 3);
      break;
    case 3:
      if (CountSceneryIn(kSeqOrganFloor, kSeqMembraneCurtain) == 0) {
        ReleaseAreaSheet(kOrganChamberSheet);
        SetMode(c, 4);
      }
      break;
    default:
      // 4: idle; it stays, since the dying boss still rides on it.
      break;
  }
}

const EnemyTypeEntry kArea6Types[] = {
    {kStage1Area6, {SetUpArea6, StepArea6, nullptr, nullptr, kSpawnNoLink}},
    {kArea6Scenery, {nullptr, StepChamber, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage1Area6Family = {"stage 1 area 6", kArea6Types,
                                               int(std::size(kArea6Types))};
