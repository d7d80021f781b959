// Stage 1, area 5: the gut. The controller 2065 opens a gullet of ribbed flesh (2067) with
// shreds of lining tumbling through the depth (2068) and two sphincters far below (2069),
// then sends down the area itself: two long bars of flesh (2066), one each side of the
// field, that scroll down together and sway as they go. Touching a bar costs a life; their
// teeth bite into the corridor between them, so the ship weaves from side to side while the
// guns, beam guns, gunners and snakes riding on the bars, and the fliers the bars bring up,
// fire into the corridor. Once both bars have passed and the gut has scrolled away, the
// controller puts its sheets away and opens the organ chamber of area 6 (2080).
#include <cmath>
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/area5_common.h"
#include "enemies/stage1/area5_hazard.h"
#include "enemies/stage1/ids.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

constexpr int kHazardsAt = 90;        // the gut alone for a moment before the bars come
// After the bars the deep gut still scrolls on for a while; past this many frames what is
// left of it fades out rather than keep the organ chamber waiting.
constexpr int kGutFadesAfter = 360;
constexpr int kSheetsLingerMax = 1200;  // frames the sheets wait for scenery to go, at most

enum { kSpawnedBarA = 0, kSpawnedBarB = 1, kSpawnedArea6 = 2 };

// ---- scenery -------------------------------------------------------------------------------
// 2067: the gullet, a floor of gut far below, ribs and cilia nearer; chains while 2065 runs.
// 2068: shreds of lining turning in 3D as they sink past; each goes back above the field
//       while the area runs. 2069: two sphincters far below, opening and closing.

constexpr int kGutScroll = 1536;  // the bars' pace, on the ship's plane
constexpr int kTumblerCount = 9;

void PlaceGullet(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqGutFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + 1500 * kPx;
  floor.scale = 0x18000;  // 1536 x 768 px of floor
  floor.yv = kGutScroll;
  floor.chainStep = 766 * kPx;
  floor.bright = 40;
  PlaceSceneryRun(kArea5Scenery, slot, 0, floor, 2);

  SceneryLook ribs;
  ribs.sequence = kSeqGutWall;
  ribs.imageW = ribs.imageH = 512;
  ribs.x = -200 * kPx;
  ribs.z = playZ + 800 * kPx;
  ribs.y = YAtTopOfView(ribs.z) - 256 * kPx;
  ribs.scale = 0x14000;
  ribs.yv = kGutScroll;
  ribs.chainStep = 900 * kPx;
  ribs.zigzag = true;
  ribs.bright = 48;
  PlaceScenery(kArea5Scenery, slot, 2, ribs);

  SceneryLook strut;
  strut.sequence = kSeqBrassStrut;
  strut.imageW = 512;
  strut.imageH = 128;
  strut.z = playZ + 600 * kPx;
  strut.y = YAtTopOfView(strut.z) - 900 * kPx;
  strut.scale = 0x18000;
  strut.yv = kGutScroll;
  strut.chainStep = 1700 * kPx;
  strut.bright = 64;
  PlaceScenery(kArea5Scenery, slot, 3, strut);

  for (int side = 0; side < 2; ++side) {
    SceneryLook cilia;
    cilia.sequence = kSeqCilia;
    cilia.frames = 4;
    cilia.period = 10;
    cilia.imageW = cilia.imageH = 128;
    cilia.x = (side ? 260 : -260) * kPx;
    cilia.z = playZ + 450 * kPx;
    cilia.y = YAtTopOfView(cilia.z) - (side ? 500 : 120) * kPx;
    cilia.scale = 0x20000;
    cilia.yv = kGutScroll;
    cilia.chainStep = 640 * kPx;
    cilia.bright = 72;
    const int n = PlaceScenery(kArea5Scenery, slot, 4 + side, cilia);
    if (n >= 0) Enemy(n).flip = side;
  }
}

// A shred at a fresh place above the field, turning its own way.
void ThrowTumbler(GameObject& t) {
  const int r = NextRandom();
  const int depth = 200 + NextRandom() % 700;
  t.z = playZ + depth * kPx;
  t.x = ((r % 9) * 90 - 360) * kPx;
  t.y = YAtTopOfView(t.z) - (64 + NextRandom() % 400) * kPx;
  t.yv = kGutScroll + 256 + NextRandom() % 1024;
  t.counterC = NextRandom() % 9 - 4;  // turn steps of the three angles, hundredths of a radian
  t.auxE = NextRandom() % 7 - 3;
  t.auxF = NextRandom() % 5 + 1;
  t.frame = NextRandom() % 4;
}

void PlaceTumblers(int slot) {
  for (int k = 0; k < kTumblerCount; ++k) {
    SceneryLook shred;
    shred.sequence = kSeqCilia;
    shred.form = kTumbler;
    shred.imageW = shred.imageH = 128;
    shred.bright = 56;
    shred.fadeIn = true;
    const int n = PlaceScenery(kArea5Tumbler, slot, 6 + k, shred);
    if (n < 0) continue;
    GameObject& t = Enemy(n);
    ThrowTumbler(t);
    // The first ones are already on their way down through the field.
    t.y += (k * 70) * kPx;
    t.rad0 = k * 0.7;
    t.rad1 = k * 0.4;
  }
}

void StepTumbler(int slot) {
  GameObject& t = Enemy(slot);
  t.rad0 = WrapRadians(t.rad0 + t.counterC * 0.01);
  t.rad1 = WrapRadians(t.rad1 + t.auxE * 0.01);
  t.rad2 = WrapRadians(t.rad2 + t.auxF * 0.005);
  // Out below: back above the field while the gut runs on, else gone.
  if (ProjectY(t.y - t.auxA, t.z) > boundBottom + 32 && OwnerWantsMore(t)) ThrowTumbler(t);
  StepScenery(slot);
}

void PlaceSphincters(int slot) {
  for (int side = 0; side < 2; ++side) {
    SceneryLook ring;
    ring.sequence = kSeqSphincter;
    ring.frames = 2;
    ring.period = 45;
    ring.imageW = ring.imageH = 256;
    ring.x = (side ? 300 : -340) * kPx;
    ring.z = playZ + 1300 * kPx;
    ring.y = (side ? 60 : 360) * kPx;
    ring.scale = 0x1C000;
    ring.yv = 128;  // far below, it hardly moves
    ring.bright = 64;
    ring.fadeIn = true;
    ring.spin = side ? 1 : -1;
    PlaceScenery(kArea5Prop, slot, 15 + side, ring);
  }
}

void StepGutScenery(int slot) { StepScenery(slot); }

// ---- 2065, the area controller -------------------------------------------------------------

void SetUpArea5(int slot) {
  SetUpAreaController(slot, 5);
  LoadAreaSheet(kHazardASheet);
  LoadAreaSheet(kHazardBSheet);
  LoadAreaSheet(kGutSheet);
  FreeShipControls();
  mapWide = 320;
  PlaceGullet(slot);
  PlaceTumblers(slot);
  PlaceSphincters(slot);
}

// Every sheet of the area is put away once nothing shows it; 1 when all are.
int PutSheetsAway() {
  if (CountSceneryIn(kSeqHazardA, kSeqBrassStrut) > 0) return 0;
  for (const SheetLayout* s : {&kHazardASheet, &kHazardBSheet, &kGutSheet})
    if (SheetLoaded(*s)) ReleaseAreaSheet(*s);
  return 1;
}

void StepArea5(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case 0:
      if (c.wt >= kHazardsAt) {
        // Both bars in the same frame: their sway and their teeth are laid out together (a bar
        // that found the pool full comes a frame later and falls in step with the other).
        SpawnOnce(slot, kSpawnedBarA, kArea5Hazard, 0);
        SpawnOnce(slot, kSpawnedBarB, kArea5Hazard, 1);
        if ((c.counterB & 3) == 3) SetMode(c, 1);
      }
      break;
    case 1:
      if (CountType(kArea5Hazard) == 0) {
        c.ff3 = 1;  // the gut ends here: no new scenery, the single pieces fade
        SetMode(c, 2);
      }
      break;
    case 2:
      if (c.wt == kGutFadesAfter) {
        // Every piece becomes a single one that its owner no longer wants: it fades.
        for (int i = 0; i < enemyPool.capacity; ++i) {
          GameObject& o = enemyPool.slot[i];
          if (o.state != 0 && o.type >= kArea5Scenery && o.type <= kArea5Prop) o.paramE = 0;
        }
      }
      if (c.wt > kSheetsLingerMax) {
        // Whatever scenery still lingers goes now rather than hold up the stage.
        for (int i = 0; i < enemyPool.capacity; ++i) {
          const GameObject& o = enemyPool.slot[i];
          if (o.state != 0 && o.sequence >= kSeqHazardA && o.sequence <= kSeqBrassStrut &&
              o.type >= kArea5Hazard && o.type <= kArea5Prop)
            FreeSlot(i);
        }
      }
      // The organ chamber loads sheets of its own; this area's are put away first.
      if (PutSheetsAway()) SetMode(c, 3);
      break;
    case 3:
      if (SpawnOnce(slot, kSpawnedArea6, kStage1Area6, 20) >= 0) SetMode(c, 4);
      break;
    default:  // 4: idle for the rest of the stage
      break;
  }
}

const EnemyTypeEntry kArea5Types[] = {
    {kStage1Area5, {SetUpArea5, StepArea5, nullptr, nullptr, kSpawnNoLink}},
    {kArea5Hazard, {SetUpHazard, StepHazard, nullptr, InitHazard, kSpawnNoLink}},
    {kArea5Scenery, {nullptr, StepGutScenery, nullptr, nullptr, kSpawnBornActive}},
    {kArea5Tumbler, {nullptr, StepTumbler, nullptr, nullptr, kSpawnBornActive}},
    {kArea5Prop, {nullptr, StepGutScenery, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage1Area5Family = {"stage 1 area 5", kArea5Types,
                                               int(std::size(kArea5Types))};
