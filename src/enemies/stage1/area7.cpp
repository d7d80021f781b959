// Stage 1, area 7: the citadel's stomach and the last boss. The controller 2085 opens the
// stomach (2086: its floor far below, ribbed walls either side, and a great sphincter in
// the middle of the floor that the boss climbs out of), lets three husks of dead insects
// (1121) sink past while the tune dies away, puts up the warning and calls the last boss
// 1110 with its tune, the warning bands and its name. The boss's rear body (1111) shows its
// own name later from the same sheet and ends the stage with stagePhase 255.
//
// Its sheets: the stomach ("data\tex3d_01_04.bmp", slot 36, released by area 5 long
// before), the boss's parts (slot 27) and names (slot 7), both emptied by area 6 before it
// calls this area. The insects' bodies (slot 26) are still loaded when the stage comes from
// area 6 (the wreck of boss 1100 shows from it while it burns out); this controller loads
// that sheet only when the stage starts here.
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

// The entrance, in frames of the controller's wt: the husks first, in the quiet.
constexpr int kWarningAt = 240;
constexpr int kBossAt = 600;
constexpr int kNameAt = 720;
constexpr int kBossTune = 11;
constexpr int kHuskCount = 3;

struct HuskPlace {
  int at;        // the controller's wt
  int x, y;      // px
  int depth;     // px below the ship's plane
  int heading;   // its angle
};
constexpr HuskPlace kHusks[kHuskCount] = {
    {30, -170, -240, 900, 728},
    {150, 190, -300, 450, 832},
    {270, -30, -260, 1300, 760},
};

enum { kSpawnedHusk0 = 0, kSpawnedBoss = kHuskCount };
enum StomachKind { kStomachFloor, kStomachWall, kStomachSphincter };

// ---- 2086, the stomach -----------------------------------------------------------------------

void PlaceStomach(int slot) {
  SceneryLook floor;
  floor.sequence = kSeqGutFloor;
  floor.imageW = 1024;
  floor.imageH = 512;
  floor.z = playZ + 2000 * kPx;
  floor.y = 240 * kPx;
  floor.scale = 0x38000;
  floor.bright = 140;
  floor.fadeIn = true;
  floor.kind = kStomachFloor;
  PlaceScenery(kArea7Scenery, slot, 0, floor);

  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqGutWall;
    wall.form = kSideWall;
    wall.x = (side ? 470 : -470) * kPx;
    wall.y = 240 * kPx;
    wall.z = playZ + 1000 * kPx;
    wall.halfDepth = 1000;
    wall.halfLength = 720;
    wall.bright = 120;
    wall.fadeIn = true;
    wall.kind = kStomachWall;
    const int n = PlaceScenery(kArea7Scenery, slot, 1 + side, wall);
    if (n >= 0) Enemy(n).flip = side;
  }

  SceneryLook ring;
  ring.sequence = kSeqSphincter;
  ring.frames = 2;
  ring.period = 40;
  ring.imageW = ring.imageH = 256;
  ring.y = 330 * kPx;
  ring.z = playZ + 1500 * kPx;
  ring.scale = 0x30000;
  ring.bright = 100;
  ring.fadeIn = true;
  ring.spin = 1;
  ring.kind = kStomachSphincter;
  PlaceScenery(kArea7Scenery, slot, 3, ring);
}

void StepStomach(int slot) { StepScenery(slot); }

// ---- 2085, the area controller -------------------------------------------------------------

void SetUpArea7(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 7);
  LoadAreaSheet(kGutSheet);
  LoadSheetUnlessLoaded(kInsectBodiesSheet);
  LoadAreaSheet(kDagockaiPartsSheet);
  LoadAreaSheet(kDagockaiNameSheet);
  FreeShipControls();
  mapWide = 480;
  c.z = playZ + 2 * kPx;
  PlaceStomach(slot);
}

void PlaceHusk(int slot, int k) {
  const HuskPlace& h = kHusks[k];
  GameObject& c = Enemy(slot);
  if (c.wt < h.at) return;
  const int n = SpawnOnce(slot, kSpawnedHusk0 + k, kDagockaiHusk, k);
  if (n < 0) return;
  GameObject& husk = Enemy(n);
  husk.x = h.x * kPx;
  husk.y = h.y * kPx;
  husk.z = playZ + h.depth * kPx;
  husk.angle = h.heading;
  husk.drawAngle = WrapAngle(h.heading + 256);
  husk.paramA = k;
}

void StepArea7(int slot) {
  GameObject& c = Enemy(slot);
  c.wt += 1;
  switch (c.mode) {
    case 0:
      for (int k = 0; k < kHuskCount; ++k) PlaceHusk(slot, k);
      if (c.wt < kBossAt) FadeMusic(6);
      if (c.wt == kWarningAt) StageCaption(0, 0);
      if (c.wt == kBossAt) {
        PlayMusic(kBossTune);
        StageCaption(1, 0);
      }
      if (c.wt >= kBossAt) SpawnOnce(slot, kSpawnedBoss, kDagockai, 4);
      if (c.wt == kNameAt) {
        StageCaption(2, 0);
        SetMode(c, 1);
      }
      break;
    case 1:
      SpawnOnce(slot, kSpawnedBoss, kDagockai, 4);
      // The name sheet stays: the rear body shows its own name from it later in the fight.
      if (stagePhase == 255) {
        c.ff3 = 1;  // the stomach fades
        SetMode(c, 2);
      }
      break;
    case 2:
      // The stage ends 60 frames after the boss's end; what can go is put away before.
      if (CountSceneryIn(kSeqGutFloor, kSeqBrassStrut) == 0 && SheetLoaded(kGutSheet))
        ReleaseAreaSheet(kGutSheet);
      {
        // Each sheet goes as soon as nothing shows it (the last husks may still be sinking).
        int left = SheetLoaded(kGutSheet);
        left += !ReleaseSheetWhenUnused(kDagockaiNameSheet);
        left += !ReleaseSheetWhenUnused(kDagockaiPartsSheet);
        left += !ReleaseSheetWhenUnused(kInsectBodiesSheet);
        if (left == 0) SetMode(c, 3);
      }
      break;
    default:  // 3: idle
      break;
  }
}

const EnemyTypeEntry kArea7Types[] = {
    {kStage1Area7, {SetUpArea7, StepArea7, nullptr, nullptr, kSpawnNoLink}},
    {kArea7Scenery, {nullptr, StepStomach, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage1Area7Family = {"stage 1 area 7", kArea7Types,
                                               int(std::size(kArea7Types))};
