// The scenery of stage 17, the ash armada: what lies below the fleet as it flies. Far below
// for the whole stage, the burnt plain with bands of smoke drifting between it and the ship;
// in area 1 the battlefield (craters, trenches, burnt wrecks) under the ground guns; in area
// 2 a carrier's deck passing far below with its searchlights; in area 3 the flagship's
// armour under its own guns, with glowing vents and masts standing up from it; in area 4
// the storm of fire under the boss, clouds lit by embers drifting through it.
//
// Every stretch is laid out by a holder (an invisible object of these types) and kept going
// while the holder lasts; a holder goes when its area's controller is done with it, and
// then its pieces fade. 2822 and 2826 are complete when spawned; 2824 sets itself up on its
// first frame.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra2/armada_script.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/script_common.h"
#include "objects/math.h"
#include "objects/pools.h"
#include "stages/extra2_scenery_sheets.h"

using namespace armada;

namespace {

constexpr int kFirstPiecePart = 8;

// ---- the plain far below and its smoke (the whole stage) --------------------------------

constexpr int kPlainDepth = Px(2400);
// The smoke hangs between the ship and every floor of the stage, so it veils them all.
constexpr int kSmokeDepth = Px(300);

void PlaceFarPlain(int holder) {
  SceneryLook plain;
  plain.sequence = kSeqAshPlain;
  plain.imageW = plain.imageH = 512;
  plain.z = playZ + kPlainDepth;
  // 4608 px in the layer: this deep a layer shows at about a seventh, so that is the
  // field's width and the camera's swing on the screen.
  plain.scale = 0x90000;
  plain.yv = 320;
  plain.chainStep = 4606 * kPx;  // its own length in the layer, less a seam
  // 2400 px down, the depth would darken it by some 298 steps (one every 8 px), to black;
  // it is painted dark already, so all of that is given back: it shows as painted.
  plain.bright = 298;
  PlaceSceneryRun(kExtra2Scenery, holder, kFirstPiecePart, plain, 2);

  SceneryLook smoke;
  smoke.sequence = kSeqSmokeBand;
  smoke.imageW = 512;
  smoke.imageH = 256;
  smoke.z = playZ + kSmokeDepth;
  smoke.scale = 0x20000;
  smoke.x = Px(-160);
  smoke.y = YAtTopOfView(smoke.z) + Px(200);
  smoke.yv = 900;  // nearer than the floors: it slides by faster
  smoke.chainStep = Px(700);
  smoke.zigzag = true;
  smoke.blend = 0;  // translucent: alpha below
  smoke.alpha = 80;
  smoke.fadeIn = true;
  const int n = PlaceScenery(kExtra2Scenery, holder, kFirstPiecePart + 4, smoke);
  if (n >= 0) Enemy(n).xv = 96;  // the smoke drifts across as it goes by
}

// ---- area 1: the battlefield ---------------------------------------------------------

void PlaceBattlefield(int holder) {
  SceneryLook field;
  field.sequence = kSeqCraterField;
  field.imageW = 1024;
  field.imageH = 512;
  field.z = playZ + kBattlefieldDepth + Px(8);
  field.scale = 0x10000;
  field.yv = kScroll;
  field.chainStep = 510 * kPx;
  field.bright = -16;
  field.kind = kCraterTile;
  PlaceSceneryRun(kExtra2Scenery, holder, kFirstPiecePart, field, 3);
}

// Each stretch of battlefield gets a burnt wreck lying somewhere on it.
void LayWreck(const GameObject& tile) {
  SceneryLook wreck;
  wreck.sequence = kSeqWreckHull;
  wreck.imageW = wreck.imageH = 256;
  wreck.scale = 0x14000;
  const int r = NextRandom();
  wreck.x = tile.x + ((r % 9) * 80 - 320) * kPx;
  wreck.y = tile.y + ((r / 9) % 5 * 40 - 80) * kPx;
  wreck.z = tile.z - Px(4);
  wreck.yv = tile.yv;
  wreck.bright = -16;
  const int n = PlaceScenery(tile.type, tile.paramC, kFirstPiecePart + 6, wreck);
  if (n >= 0) Enemy(n).drawAngle = (r / 45) % 4 * 256 + (r / 180) % 64 - 32;
}

// ---- area 3: the flagship's hull -----------------------------------------------------

void PlaceHull(int holder) {
  SceneryLook hull;
  hull.sequence = kSeqHullPlates;
  hull.imageW = 1024;
  hull.imageH = 512;
  hull.z = playZ + kHullDepth + Px(8);
  hull.scale = 0x10000;
  hull.yv = kScroll;
  hull.chainStep = 510 * kPx;
  hull.bright = -16;
  hull.kind = kHullTile;
  PlaceSceneryRun(kExtra2Scenery, holder, kFirstPiecePart, hull, 3);

  // Masts stand up from the armour: nearer the ship, so they slide by faster.
  SceneryLook mast;
  mast.sequence = kSeqAntennaMast;
  mast.imageW = 128;
  mast.imageH = 512;
  mast.z = playZ + Px(260);
  mast.x = Px(-250);
  mast.y = YAtTopOfView(mast.z) - Px(400);
  mast.scale = 0x10000;
  mast.yv = kScroll;
  mast.chainStep = Px(1100);
  mast.zigzag = true;
  mast.bright = -8;
  PlaceScenery(kExtra2Scenery, holder, kFirstPiecePart + 4, mast);
}

// Each stretch of hull has a vent glowing and smoking in it.
void SetVent(const GameObject& tile) {
  SceneryLook vent;
  vent.sequence = kSeqExhaustVent;
  vent.frames = 4;
  vent.period = 6;
  vent.imageW = vent.imageH = 128;
  vent.scale = 0x18000;
  const int r = NextRandom();
  vent.x = tile.x + ((r % 7) * 96 - 288) * kPx;
  vent.y = tile.y;
  vent.z = tile.z - Px(4);
  vent.yv = tile.yv;
  PlaceScenery(tile.type, tile.paramC, kFirstPiecePart + 6, vent);
}

// ---- area 2: the carrier's deck --------------------------------------------------------

constexpr int kDeckDepth = Px(900);
constexpr int kDeckScroll = 1024;  // the carrier passes the other way under the fleet

void PlaceDeck(int holder) {
  SceneryLook deck;
  deck.sequence = kSeqCarrierDeck;
  deck.imageW = 1024;
  deck.imageH = 512;
  deck.z = playZ + kDeckDepth;
  deck.scale = 0x9000;  // a little narrower than the field: the plain shows either side
  deck.yv = kDeckScroll;
  deck.chainStep = kEndToEnd;
  deck.fadeIn = true;
  deck.bright = -16;
  deck.y = YAtTopOfView(deck.z) - Px(300);
  PlaceScenery(kExtra2Scenery2, holder, kFirstPiecePart, deck);
}

void PlaceLights(int holder) {
  SceneryLook light;
  light.sequence = kSeqSearchlight;
  light.frames = 4;
  light.period = 10;
  light.imageW = light.imageH = 128;
  light.z = playZ + kDeckDepth - Px(8);
  light.scale = 0x20000;
  light.x = Px(-140);
  light.y = YAtTopOfView(light.z) - Px(500);
  light.yv = kDeckScroll;
  light.chainStep = Px(760);
  light.zigzag = true;
  light.blend = 1;  // added light
  light.alpha = 150;
  PlaceScenery(kExtra2Scenery2, holder, kFirstPiecePart, light);
}

// ---- area 4: the storm under the boss --------------------------------------------------

void PlaceStorm(int holder) {
  SceneryLook storm;
  storm.sequence = kSeqStormFar;
  storm.imageW = storm.imageH = 512;
  storm.z = playZ + kPlainDepth;
  storm.scale = 0x90000;  // as wide as the plain's
  storm.yv = 384;
  storm.chainStep = 4606 * kPx;
  storm.bright = 298;  // as the plain's: the depth would turn it black
  PlaceSceneryRun(kExtra2Scenery4, holder, kFirstPiecePart, storm, 2);
}

void PlaceEmbers(int holder) {
  SceneryLook cloud;
  cloud.sequence = kSeqEmberCloud;
  cloud.frames = 4;
  cloud.period = 12;
  cloud.imageW = cloud.imageH = 256;
  cloud.z = playZ + Px(1600);
  cloud.scale = 0x30000;
  cloud.x = Px(200);
  cloud.y = YAtTopOfView(cloud.z) + Px(300);
  cloud.yv = 768;
  cloud.chainStep = Px(900);
  cloud.zigzag = true;
  cloud.blend = 1;  // added light
  cloud.alpha = 110;
  cloud.bright = 199;  // 1600 px down: the depth would take all but a fifth of its glow
  cloud.fadeIn = true;
  PlaceScenery(kExtra2Scenery4, holder, kFirstPiecePart, cloud);
}

// ---- holders and pieces ---------------------------------------------------------------

int HolderKindOf(int type, int part) {
  switch (type) {
    case kExtra2Scenery:
      return part == kSceneryFarPart ? kFarHolder
             : part == kSceneryBattlefieldPart ? kBattlefieldHolder
                                                : kHullHolder;
    case kExtra2Scenery2:
      return part == kCarrierDeckPart ? kDeckHolder
             : part == kCarrierLightsPart ? kLightsHolder
                                          : kFarHolder;
    default:
      return part == kStormPart ? kStormHolder : kEmberHolder;
  }
}

// SpawnPart's values: a holder is an invisible, untouchable object that knows its owner.
void InitScenery(int slot, int parentSlot, int part) {
  GameObject& o = Enemy(slot);
  o.hitClass = 1;
  o.sequence = 0;
  o.drawKind = 0;
  o.depthScale = 1.0;
  if (part >= kFirstPiecePart) return;  // a piece: PlaceScenery gives it its look
  o.paramF = HolderKindOf(o.type, part);
  o.paramC = o.paramF == kFarHolder ? -1 : parentSlot;
  o.paramD = IsEnemySlot(parentSlot) ? Enemy(parentSlot).type : -1;
}

bool IsHolder(const GameObject& o) {
  return o.paramF >= kFarHolder && o.paramF <= kEmberHolder && o.sequence == 0;
}

void LayOut(int slot) {
  switch (Enemy(slot).paramF) {
    case kFarHolder: PlaceFarPlain(slot); break;
    case kBattlefieldHolder: PlaceBattlefield(slot); break;
    case kHullHolder: PlaceHull(slot); break;
    case kDeckHolder: PlaceDeck(slot); break;
    case kLightsHolder: PlaceLights(slot); break;
    case kStormHolder: PlaceStorm(slot); break;
    default: PlaceEmbers(slot); break;
  }
}

void StepHolder(int slot) {
  GameObject& o = Enemy(slot);
  if (o.wt == 0) LayOut(slot);
  o.wt += 1;
  // The plain is nobody's: it goes when the storm takes over.
  if (o.paramF == kFarHolder ? o.ff3 != 0 : !OwnerWantsMore(o)) FreeSlot(slot);
}

void StepArmadaScenery(int slot) {
  GameObject& o = Enemy(slot);
  if (IsHolder(o)) {
    StepHolder(slot);
    return;
  }
  // A new stretch of battlefield or hull brings its own wreck or vent.
  if (o.wt == 0 && OwnerWantsMore(o)) {
    if (o.paramF == kCraterTile) LayWreck(o);
    if (o.paramF == kHullTile) SetVent(o);
  }
  StepAreaScenery(slot);
}

// 2824 is born waiting for its first frame.
void SetUpCarrierScenery(int slot) {
  Enemy(slot).state = 2;
  StepArmadaScenery(slot);
}

const EnemyTypeEntry kSceneryTypes[] = {
    {kExtra2Scenery, {nullptr, StepArmadaScenery, nullptr, InitScenery, kSpawnBornActive}},
    {kExtra2Scenery2, {SetUpCarrierScenery, StepArmadaScenery, nullptr, InitScenery, 0}},
    {kExtra2Scenery4, {nullptr, StepArmadaScenery, nullptr, InitScenery, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kExtra2SceneryFamily = {"stage 17 scenery", kSceneryTypes,
                                                 int(std::size(kSceneryTypes))};
