// Stage 0, area 3: the bone gallery. The controller 2030 is itself the walker of the area:
// it lies on the gallery's ground layer, 512 px below the ship's plane, and reads map 2 from
// there, so the towers, crawlers and ground targets it places stand on the ground and scroll
// with it. Its scenery: a floor of bone tiles (2031, each carrying a vertebra and a gutter,
// 2032) and the gallery's two walls (2033). Then the machine deck of area 4 (2021).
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

constexpr int kGroundDepth = 512 * kPx;  // the ground layer, below the ship's plane
// 0.75 px per frame on the ground: 16 rows of map take about 1365 frames.
constexpr int kGalleryScroll = 768;
constexpr int kGalleryMap = 2;
// After its last record the area waits for the ground to clear, but not for ever.
constexpr int kLingerMax = 1200;

enum { kSpawnedArea4 = 0 };

// ---- scenery ---------------------------------------------------------------------------

constexpr int kTileLength = 574;  // px of floor per tile in the layer
constexpr int kTileRows = 3;

void PlaceGalleryPieces(int slot) {
  // Six tiles, two across and three along, lie under the field from the first frame on
  // (the ground crawls by too slowly to wait for it to scroll in); each hands on to the
  // tile three rows further up.
  for (int column = 0; column < 2; ++column) {
    SceneryLook tile;
    tile.sequence = kSeqBoneFloor;
    tile.imageW = tile.imageH = 512;
    tile.scale = 0x12000;  // 576 px in the layer
    tile.x = (column ? 288 : -288) * kPx;
    tile.z = playZ + 530 * kPx;
    tile.yv = kGalleryScroll;
    tile.chainStep = kTileLength * kPx;
    tile.bright = 56;
    tile.kind = column;
    PlaceSceneryRun(kGalleryFloor, slot, column * kTileRows, tile, kTileRows);
  }
  for (int side = 0; side < 2; ++side) {
    SceneryLook wall;
    wall.sequence = kSeqBoneWall;
    wall.form = kSideWall;
    wall.x = (side ? 300 : -300) * kPx;
    wall.z = playZ + 290 * kPx;
    wall.halfDepth = 240;
    wall.halfLength = 512;
    wall.y = YAtTopOfView(wall.z + 240 * kPx) - 512 * kPx;
    wall.yv = kGalleryScroll;
    wall.chainStep = 1022 * kPx;
    wall.bright = 48;
    PlaceScenery(kGalleryWall, slot, 8 + side, wall);
  }
}

// 2031: every tile, new or handed on, lays a vertebra and a gutter on itself.
void StepGalleryFloor(int slot) {
  GameObject& t = Enemy(slot);
  // The two columns' tiles are mirrored against each other, every other row too.
  if (t.wt == 0) t.flip = (t.paramF + t.y / (kTileLength * kPx)) & 1;
  if (t.wt == 0 && OwnerWantsMore(t)) {
    SpawnPart(kGalleryGutter, slot, 0);
    SpawnPart(kGalleryGutter, slot, 1);
  }
  StepScenery(slot);
}

void InitGalleryGutter(int slot, int parentSlot, int part) {
  GameObject& g = Enemy(slot);
  const GameObject& tile = Enemy(parentSlot);
  const int r = NextRandom();
  g.offX = ((r % 5) * 48 - 96) * kPx;
  g.offY = ((part == 0 ? -140 : 110) + (r % 7) * 8) * kPx;
  g.sequence = part == 0 ? kSeqVertebra : kSeqGutter;
  g.scale = 0x10000;
  g.drawAngle = part == 0 ? (r % 4) * 256 : 0;
  g.flip = r % 2;
  g.drawKind = 1;
  g.hitClass = 1;
  g.bright = 56;
  g.x = tile.x + g.offX;
  g.y = tile.y + g.offY;
  g.z = tile.z - 6 * kPx;
  g.state = 2;
}

void StepGalleryGutter(int slot) {
  GameObject& g = Enemy(slot);
  GameObject* tile = ParentOf(slot);
  if (!tile || tile->state == 0 || tile->type != kGalleryFloor) {
    FreeSlot(slot);
    return;
  }
  g.x = tile->x + g.offX;
  g.y = tile->y + g.offY;
}

void StepGalleryWall(int slot) { StepScenery(slot); }

// ---- 2030, the area controller and walker -------------------------------------------------

// Ground objects and fliers this controller placed that are still about.
int PlacedStillAbout(int slot) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    n += o.state != 0 && o.spawner == slot && o.type < 2000;
  }
  return n;
}

void SetUpArea3(int slot) {
  GameObject& c = Enemy(slot);
  SetUpAreaController(slot, 3);
  LoadAreaSheet(kGallerySheet);
  FreeShipControls();
  mapWide = 320;
  StartLayerWalk(c, playZ + kGroundDepth, kGalleryScroll, kGalleryMap);
  PlaceGalleryPieces(slot);
}

void StepArea3(int slot) {
  GameObject& c = Enemy(slot);
  switch (c.mode) {
    case 0:
      StepLayerWalk(slot);
      break;
    case 1:
      c.wt += 1;
      if ((c.wt > 240 && PlacedStillAbout(slot) == 0) || c.wt > kLingerMax) {
        if (SpawnOnce(slot, kSpawnedArea4, kStage0Area4, 10) >= 0) {
          c.ff3 = 1;  // the gallery ends here
          SetMode(c, 2);
        }
      }
      break;
    case 2:
      if (CountSceneryIn(kSeqBoneFloor, kSeqGutter) == 0) {
        ReleaseAreaSheet(kGallerySheet);
        SetMode(c, 3);
      }
      break;
    default:
      // 3: idle; its yv still carries the ground objects it placed.
      break;
  }
}

const EnemyTypeEntry kArea3Types[] = {
    {kStage0Area3, {SetUpArea3, StepArea3, nullptr, nullptr, kSpawnNoLink}},
    {kGalleryFloor, {nullptr, StepGalleryFloor, nullptr, nullptr, kSpawnBornActive}},
    {kGalleryGutter, {nullptr, StepGalleryGutter, nullptr, InitGalleryGutter, kSpawnBornActive}},
    {kGalleryWall, {nullptr, StepGalleryWall, nullptr, nullptr, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kStage0Area3Family = {"stage 0 area 3", kArea3Types,
                                               int(std::size(kArea3Types))};
