// Stage 0, area 4: the machine deck. The controller 2021 walks map 3 from a layer 480 px
// below the ship's plane (the carriers it releases rise from there); its scenery (2038) is
// the industrial deck far below with turning fans, gantries crossing the shaft between the
// deck and the ship, and the haze of machinery at the bottom. Map 3 places 2022 near its
// end: the glow of the core chamber coming up from below, which walks map 4 and, after a
// quiet stretch, opens the last area (2023).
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
#include "stages/layers_3d.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

constexpr int kDeckLayer = 480 * kPx;  // the walkers' layer below the ship's plane
constexpr int kDeckScroll = 768;       // 16 rows of map in about 1365 frames
constexpr int kDeckMap = 3;
constexpr int kCoreMap = 4;
constexpr int kQuietBeforeCore = 900;  // frames between the last record of map 4 and area 5

enum DeckKind { kHaze, kDeckFloor, kGantry, kFan };
enum { kSpawnedCoreGlow = 0 };
enum { kSpawnedArea5 = 0 };

// ---- 2038, the deck's scenery --------------------------------------------------------------

void PlaceDeckPieces(int slot) {
  SceneryLook haze;
  haze.sequence = kSeqBackdropDeep;
  haze.imageW = haze.imageH = 512;
  haze.z = playZ + 2600 * kPx;
  haze.scale = 0x70000;
  haze.y = 240 * kPx;
  haze.yv = 64;  // far down the shaft it hardly moves
  haze.bright = 200;
  haze.alpha = 255;
  haze.fadeIn = true;
  haze.kind = kHaze;
  PlaceScenery(kDeckScenery, slot, 0, haze);

  SceneryLook floor;
  floor.sequence = kSeqMachineFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + 520 * kPx;
  floor.scale = 0x14000;
  floor.yv = kDeckScroll;
  floor.chainStep = 638 * kPx;
  floor.bright = 64;
  floor.kind = kDeckFloor;
  PlaceSceneryRun(kDeckScenery, slot, 10, floor, 2);

  SceneryLook gantry;
  gantry.sequence = kSeqGantry;
  gantry.imageW = 1024;
  gantry.imageH = 256;
  gantry.z = playZ + 240 * kPx;
  gantry.y = YAtTopOfView(gantry.z) - 700 * kPx;
  gantry.yv = kDeckScroll * 2;  // nearer, and driven along the shaft faster than the deck
  gantry.chainStep = 1900 * kPx;
  gantry.bright = 48;
  gantry.kind = kGantry;
  PlaceScenery(kDeckScenery, slot, 2, gantry);
}

void StepDeckScenery(int slot) {
  GameObject& o = Enemy(slot);
  // Every stretch of deck floor gets a fan turning somewhere on it.
  if (o.paramF == kDeckFloor && o.wt == 0 && OwnerWantsMore(o)) {
    SceneryLook fan;
    fan.sequence = kSeqFan;
    fan.frames = 4;
    fan.period = 3;
    fan.imageW = fan.imageH = 128;
    fan.scale = 0x18000;
    fan.x = o.x + ((NextRandom() % 7) * 120 - 360) * kPx;
    fan.y = o.y;
    fan.z = o.z - 4 * kPx;
    fan.yv = o.yv;
    fan.bright = 64;
    fan.kind = kFan;
    // The fan belongs to the same owner: it goes when the deck goes.
    const int n = PlaceScenery(kDeckScenery, o.paramC, 3, fan);
    if (n >= 0) Enemy(n).paramE = 0;
  }
  StepScenery(slot);
}

// ---- 2021, the area controller and walker -------------------------------------------------

void SetUpArea4(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 4);
  LoadAreaSheet(kBackdropDeepSheet);
  LoadAreaSheet(kDeckSheet);
  FreeShipControls();
  mapWide = 320;
  StartLayerWalk(c, playZ + kDeckLayer, kDeckScroll, kDeckMap);
  PlaceDeckPieces(slot);
}

void StepArea4(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case 0:
      StepLayerWalk(slot);
      break;
    case 1:
      // Map 3 places the core's glow (2022) near its end; if that record was lost to a full
      // pool the stage must still go on, so the controller places it itself.
      if (CountType(kStage0Area4Scenery) > 0 ||
          SpawnOnce(slot, kSpawnedCoreGlow, kStage0Area4Scenery, 5) >= 0)
        SetMode(c, 2);
      break;
    case 2:
      // The deck runs on under the glow until the core chamber takes over.
      if (checkpointArea == 5) {
        c.ff3 = 1;
        SetMode(c, 3);
      }
      break;
    case 3:
      if (CountSceneryIn(kSeqMachineFloor, kSeqFan) == 0 &&
          CountSceneryIn(kSeqBackdropDeep, kSeqBackdropDeep) == 0) {
        ReleaseAreaSheet(kDeckSheet);
        ReleaseAreaSheet(kBackdropDeepSheet);
        SetMode(c, 4);
      }
      break;
    default:
      // 4: idle; its yv still carries the ground objects it placed.
      break;
  }
}

// ---- 2022, the core's glow, walking map 4 ------------------------------------------------

constexpr int kGlowAlpha = 150;

void SetUpCoreGlow(int slot) {
  GameObject& g = Enemy(slot);
  LoadAreaSheet(kBackdropCoreSheet);
  // Placed by the map in some column: the walk needs the middle, the glow too.
  g.x = 0;
  const bool onDeck = IsEnemySlot(g.spawner) && Enemy(g.spawner).type == kStage0Area4;
  StartLayerWalk(g, playZ + kDeckLayer, onDeck ? Enemy(g.spawner).yv : kDeckScroll, kCoreMap);
  g.y = -1400 * kPx;
  g.sequence = kSeqBackdropCore;
  g.frame = 0;
  g.drawKind = 1;
  g.scale = 0x30000;
  g.blend = 1;  // light added to the deck
  g.alpha = 0;
  g.hitClass = 1;
  g.mode = 0;
  g.wt = 0;
  TakeSerial(slot);
  g.state = 2;
}

void StepCoreGlow(int slot) {
  GameObject& g = Enemy(slot);
  if (g.mode < 2 && g.alpha < kGlowAlpha) g.alpha += 1;
  switch (g.mode) {
    case 0:
      StepLayerWalk(slot);
      break;
    case 1:
      g.wt += 1;
      g.y += g.yv;
      if (g.wt >= kQuietBeforeCore && SpawnOnce(slot, kSpawnedArea5, kStage0Area5, 0) >= 0)
        SetMode(g, 2);
      break;
    case 2:
      g.y += g.yv;
      g.alpha -= 2;
      if (g.alpha <= 0) {
        g.alpha = 0;
        g.sequence = 0;
        ReleaseAreaSheet(kBackdropCoreSheet);
        SetMode(g, 3);
      }
      break;
    default:
      // 3: invisible and idle; its yv still carries the ground objects it placed.
      break;
  }
}

const EnemyTypeEntry kArea4Types[] = {
    {kStage0Area4, {SetUpArea4, StepArea4, nullptr, nullptr, kSpawnNoLink}},
    {kStage0Area4Scenery, {SetUpCoreGlow, StepCoreGlow, nullptr, nullptr, kSpawnNoLink}},
    {kDeckScenery, {nullptr, StepDeckScenery, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage0Area4Family = {"stage 0 area 4", kArea4Types,
                                               int(std::size(kArea4Types))};
