// Props of the 2900 family: the same kind of script object as stage 0's lift and shaft
// props, which some of them set going. No stage places them except the riding light 2903,
// which the stage scripts borrow; the test range shows the rest.
//
// 2900, a walker: walks the spawn list of the map slot in paramA, like the area controllers
//   that run their own walk, and goes once every record is placed.
// 2901, a spout of torn plates: throws stage 0's tumbling pieces 2003 out of the depth.
// 2902, a stretch of shaft: runs stage 0's shaft scenery 2008 (ribs and blinking lamps)
//   past below the ship for a while.
// 2903, a riding light: a picture that rides on the object that placed it, at a fixed
//   offset, pulsing as it glows, and fading with its carrier. The carrier chooses the
//   picture after SpawnPart (sequence, frames in paramA, frames per image in paramB,
//   offsets, scale, blend); the light goes when its carrier is gone.
// 2904, a beacon and 2905, a gear: pictures drifting past on a deep layer.
// 2906, a string of three beacons; 2907, a pair of gears turning against each other.
// 3000, a depth object: an invisible marker that swings through the depth carrying a
//   riding light. It keeps drawKind 0 and a sequence, so only the flat drawing path could
//   show it, and that path skips its type.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/shared/catalogue_props.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/script_common.h"
#include "objects/math.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

// ---- 2900, the walker --------------------------------------------------------------------

void SetUpWalker(int slot) {
  GameObject& w = Enemy(slot);
  w.sequence = 0;
  w.drawKind = 0;
  w.hitClass = 1;
  w.x = 0;
  w.y = 0;
  w.z = playZ;
  if (w.yv == 0) w.yv = kCatalogueWalkSpeed;
  w.paramB = 0;
  w.spin = 0;
  w.state = 2;
}

void StepWalker(int slot) {
  int finished = 0;
  WalkSpawnList(slot, 1.0, &finished);
  if (finished) FreeSlot(slot);
}

// ---- 2901, the spout of torn plates ------------------------------------------------------

constexpr int kSpoutFrames = 360;

void SetUpSpout(int slot) {
  GameObject& s = Enemy(slot);
  s.sequence = 0;
  s.drawKind = 0;
  s.hitClass = 1;
  s.z = playZ + Px(240);
  s.y = Px(120);
  s.wt = 0;
  s.state = 2;
}

void StepSpout(int slot) {
  GameObject& s = Enemy(slot);
  s.wt += 1;
  s.x = s.offX + SinAt(s.wt * 3) * 96 * 8;
  if (s.wt % 24 == 0) SpawnPart(kLiftTumbler, slot, 0);
  if (s.wt >= kSpoutFrames) FreeSlot(slot);
}

void InitSpoutOwner(GameObject& s) { s.offX = s.x; }

void SetUpSpoutAt(int slot) {
  InitSpoutOwner(Enemy(slot));
  SetUpSpout(slot);
}

// ---- 2902, the stretch of shaft ----------------------------------------------------------

constexpr int kShaftRunFrames = 720;   // it wants more pieces this long
constexpr int kShaftEndFrames = 1500;  // and is gone this long after it began
constexpr int kShaftScroll = 1536;

void SetUpShaftStretch(int slot) {
  GameObject& o = Enemy(slot);
  o.sequence = 0;
  o.drawKind = 0;
  o.hitClass = 1;
  o.ff3 = 0;
  o.wt = 0;
  o.state = 2;

  SceneryLook rib;
  rib.sequence = kSeqShaftRib;
  rib.imageW = 512;
  rib.imageH = 128;
  rib.z = playZ + 420 * kPx;
  rib.scale = 0x18000;
  rib.y = YAtTopOfView(rib.z) - 200 * kPx;
  rib.yv = kShaftScroll;
  rib.chainStep = 900 * kPx;
  rib.bright = 40;
  PlaceScenery(kShaftScenery, slot, 0, rib);

  SceneryLook lamp;
  lamp.sequence = kSeqShaftLamp;
  lamp.frames = 4;
  lamp.period = 6;
  lamp.z = playZ + 160 * kPx;
  lamp.y = YAtTopOfView(lamp.z) - 300 * kPx;
  lamp.yv = kShaftScroll;
  lamp.chainStep = 600 * kPx;
  lamp.zigzag = true;
  lamp.x = -220 * kPx;
  PlaceScenery(kShaftScenery, slot, 1, lamp);
}

void StepShaftStretch(int slot) {
  GameObject& o = Enemy(slot);
  o.wt += 1;
  if (o.wt >= kShaftRunFrames) o.ff3 = 1;  // the pieces showing run out, no more follow
  if (o.wt >= kShaftEndFrames) FreeSlot(slot);
}

// ---- 2903, the riding light --------------------------------------------------------------

void InitRidingProp(int slot, int parentSlot, int) {
  GameObject& p = Enemy(slot);
  const GameObject& carrier = Enemy(parentSlot);
  p.x = carrier.x;
  p.y = carrier.y;
  p.z = carrier.z;
  p.drawKind = 1;
  p.hitClass = 1;
  p.paramA = 2;   // frames
  p.paramB = 20;  // frames per image
  p.alpha = 0;
}

void StepRidingProp(int slot) {
  GameObject& p = Enemy(slot);
  GameObject* carrier = ParentOf(slot);
  if (!carrier || carrier->state == 0) {
    FreeSlot(slot);
    return;
  }
  p.wt += 1;
  p.x = carrier->x + p.offX;
  p.y = carrier->y + p.offY;
  p.z = carrier->z + p.offZ;
  if (p.paramA > 1 && p.paramB > 0) p.frame = (p.wt / p.paramB) % p.paramA;
  // A slow glow between half and full strength, never brighter than its carrier shows.
  const int pulse = 192 + cosTable[WrapAngle(p.wt * 6)] / 2;
  p.alpha = pulse * carrier->alpha / 255;
}

// ---- 2904 beacons and 2905 gears, drifting on a deep layer -------------------------------

constexpr int kDriftDepth = 360;  // px below the ship's plane
constexpr int kDriftSpeed = 1280;

// The look of a drifting picture; x, y, z are already where it starts.
void LookDrifter(GameObject& d) {
  d.sequence = d.type == kCatalogueBeacon ? kSeqCatalogueBeacon : kSeqCatalogueGear;
  d.frame = 0;
  d.drawKind = 1;
  d.hitClass = 1;
  // Far below and dimmed, so they read as the depth of the field and not as enemies.
  d.bright = -56;
  d.yv = kDriftSpeed;
  d.spin = d.type == kCatalogueGear ? (d.flip ? -6 : 6) : 0;
  d.wt = 0;
}

void SetUpDrifter(int slot) {
  GameObject& d = Enemy(slot);
  d.z = playZ + Px(kDriftDepth);
  d.y = YAtTopOfView(d.z) - Px(64);
  LookDrifter(d);
  d.state = 2;
}

// Spawned by a string or a pair: placed by part number about where its owner stands.
void InitDrifter(int slot, int parentSlot, int part) {
  GameObject& d = Enemy(slot);
  const GameObject& owner = Enemy(parentSlot);
  d.z = owner.z;
  if (d.type == kCatalogueBeacon) {
    d.x = owner.x;
    d.y = owner.y - Px(160) * part;
  } else {
    d.x = owner.x + (part == 0 ? -Px(60) : Px(60));
    d.y = owner.y + (part == 0 ? 0 : Px(40));
    d.flip = part & 1;
  }
  LookDrifter(d);
}

void StepDrifter(int slot) {
  GameObject& d = Enemy(slot);
  d.wt += 1;
  if (d.type == kCatalogueBeacon) {
    d.frame = (d.wt / 8) % kCatalogueBeaconFrames;
  } else {
    d.drawAngle = WrapAngle(d.drawAngle + d.spin);
  }
  d.y += d.yv;
  if (PassedBelowField(d.y, d.z, 160)) FreeSlot(slot);
}

// ---- 2906, a string of beacons; 2907, a pair of gears ------------------------------------

// The owner is an invisible point that drifts with its pictures and goes once they have
// all passed below.
void SetUpGroupOwner(int slot) {
  GameObject& o = Enemy(slot);
  o.sequence = 0;
  o.drawKind = 0;
  o.hitClass = 1;
  o.z = playZ + Px(kDriftDepth);
  o.y = YAtTopOfView(o.z) - Px(64);
  o.yv = kDriftSpeed;
  o.state = 2;
  if (o.type == kCatalogueBeaconString) {
    for (int k = 0; k < 3; ++k) SpawnPart(kCatalogueBeacon, slot, k);
  } else {
    SpawnPart(kCatalogueGear, slot, 0);
    SpawnPart(kCatalogueGear, slot, 1);
  }
}

void StepGroupOwner(int slot) {
  GameObject& o = Enemy(slot);
  o.y += o.yv;
  // The last of its pictures hangs 320 px above it.
  if (PassedBelowField(o.y - Px(400), o.z, 160)) FreeSlot(slot);
}

// ---- 3000, the depth object --------------------------------------------------------------

constexpr int kDepthObjectFrames = 900;

void SetUpDepthObject(int slot) {
  GameObject& o = Enemy(slot);
  o.sequence = kSeqCatalogueBeacon;  // what the flat path would show, were it not skipped
  o.frame = 0;
  o.drawKind = 0;
  o.hitClass = 1;
  o.alpha = 255;
  o.offX = o.x;
  o.y = Px(200);
  o.z = playZ + Px(kDepthObjectSwing);
  o.wt = 0;
  o.state = 2;
  const int light = SpawnPart(kRidingProp, slot, 0);
  if (light >= 0) {
    GameObject& l = Enemy(light);
    l.sequence = kSeqCatalogueBeacon;
    l.paramA = kCatalogueBeaconFrames;
    l.paramB = 6;
    l.blend = 1;
  }
}

// It swings from deep below up to just under the ship's plane and back, drifting across.
void StepDepthObject(int slot) {
  GameObject& o = Enemy(slot);
  o.wt += 1;
  o.x = o.offX + SinAt(o.wt * 2) * 120 * 8;
  o.z = playZ + Px(kDepthObjectSwing / 2 + 16) +
        CosAt(o.wt * 3) * (kDepthObjectSwing / 2 - 16) * 8;
  if (o.wt >= kDepthObjectFrames) FreeSlot(slot);
}

const EnemyTypeEntry kCataloguePropTypes[] = {
    {kCatalogueWalker, {SetUpWalker, StepWalker, nullptr, nullptr, kSpawnNoLink}},
    {kCatalogueSpout, {SetUpSpoutAt, StepSpout, nullptr, nullptr, kSpawnNoLink}},
    {kCatalogueShaftStretch, {SetUpShaftStretch, StepShaftStretch, nullptr, nullptr, kSpawnNoLink}},
    {kRidingProp, {nullptr, StepRidingProp, nullptr, InitRidingProp, kSpawnBornActive}},
    {kCatalogueBeacon,
     {SetUpDrifter, StepDrifter, nullptr, InitDrifter, kSpawnBornActive | kSpawnNoLink}},
    {kCatalogueGear,
     {SetUpDrifter, StepDrifter, nullptr, InitDrifter, kSpawnBornActive | kSpawnNoLink}},
    {kCatalogueBeaconString, {SetUpGroupOwner, StepGroupOwner, nullptr, nullptr, kSpawnNoLink}},
    {kCatalogueGearPair, {SetUpGroupOwner, StepGroupOwner, nullptr, nullptr, kSpawnNoLink}},
    {kDepthObject, {SetUpDepthObject, StepDepthObject, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kCataloguePropsFamily = {"catalogue props", kCataloguePropTypes,
                                                  int(std::size(kCataloguePropTypes))};
