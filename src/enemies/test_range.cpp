// The test range's three types: the controller, the drifting target and the gunner.
#include "enemies/test_range.h"

#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/shared/catalogue_props.h"
#include "enemies/shared/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kMaxTargets = 6;
constexpr int kGunnerRow = 112 * kPx;

// Common enemy sequences (loaded with the common sheets, so they exist in any stage).
constexpr int kTargetSequence = 10;  // four frames
constexpr int kGunnerSequence = 12;  // four frames
constexpr int kSequenceFrames = 4;

constexpr int kBulletPlain = 0;
constexpr int kBulletRing = 2;

GameObject& Slot(int slot) { return enemyPool.slot[slot]; }

void Animate(int slot, int period) {
  AnimateStep(slot, enemyPool, period);
  if (Slot(slot).frame >= kSequenceFrames) Slot(slot).frame = 0;
}

int CountAlive(int type) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i)
    n += enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type;
  return n;
}

// ---- controller ---------------------------------------------------------------------------

// The wedge of targets the range's walker places: eight, 20 frames apart at its pace.
void FillCatalogueMap() {
  TileMap& m = tileMaps[kCatalogueMap];
  constexpr int kWedge = 8;
  for (int k = 0; k < kWedge; ++k) {
    SpawnRecord& r = m.spawns[k];
    r.trigger = (k + 1) * 20 * kCatalogueWalkSpeed;
    r.x = (k % 2 == 0 ? -1 : 1) * (40 + (k / 2) * 56) * kPx;
    r.y = 0;
    r.rowY = k * 65536 + 32768;
    r.param = 0;
    r.type = kTestTarget;
    r.index = k;
  }
  m.spawnCount = kWedge;
}

void SetUpController(int slot) {
  GameObject& c = Slot(slot);
  c.x = c.y = c.z = 0;
  c.hitClass = 1;
  c.sequence = 0;
  c.drawKind = 0;
  c.wt = 0;
  c.paramA = kCatalogueHeavy;  // the next step of the catalogue round
  c.counterA = 0;              // frames into the current step
  c.mode = 0;                  // 0 before the first round, 1 in a round
  TakeSerial(slot);
  c.state = 2;
}

// The pieces of a step, placed together at its start.
void BeginCatalogueStep(int slot) {
  GameObject& c = Slot(slot);
  switch (c.paramA) {
    case kCatalogueHeavy:
      SpawnEnemy(0, 256, 0, -256 * kPx, playZ, kHeavyBody, 0);
      break;
    case kCatalogueShrapnel:
      SpawnEnemy(0, 256, (NextRandom() % 2 == 0 ? -120 : 120) * kPx, -128 * kPx, playZ,
                 kShrapnelTurret, 0);
      break;
    case kCatalogueProps: {
      FillCatalogueMap();
      const int walker = SpawnEnemy(0, 256, 0, 0, playZ, kCatalogueWalker, 0);
      if (walker >= 0) Slot(walker).paramA = kCatalogueMap;
      SpawnEnemy(0, 256, -96 * kPx, 0, playZ, kCatalogueSpout, 0);
      SpawnEnemy(0, 256, 0, 0, playZ, kCatalogueShaftStretch, 0);
      SpawnEnemy(0, 256, 200 * kPx, 0, playZ, kCatalogueBeacon, 0);
      SpawnEnemy(0, 256, -260 * kPx, 0, playZ, kCatalogueGear, 0);
      SpawnEnemy(0, 256, -180 * kPx, 0, playZ, kCatalogueBeaconString, 0);
      SpawnEnemy(0, 256, 120 * kPx, 0, playZ, kCatalogueGearPair, 0);
      SpawnEnemy(0, 256, 0, 0, playZ, kDepthObject, 0);
      break;
    }
    default:
      break;
  }
}

// A step is over when what it brought is gone, or after its time at most.
bool CatalogueStepOver(const GameObject& c) {
  switch (c.paramA) {
    case kCatalogueHeavy:
      return c.counterA > 60 && (CountAlive(kHeavyBody) == 0 || c.counterA >= 3600);
    case kCatalogueShrapnel:
      return c.counterA > 60 && (CountAlive(kShrapnelTurret) == 0 || c.counterA >= 2700);
    case kCatalogueProps:
      return c.counterA >= 960;
    default:
      return c.counterA >= 600;
  }
}

// The targets and the gunner keep out of the way of the heavy fights.
bool RangeQuiet(const GameObject& c) {
  return c.mode == 1 && (c.paramA == kCatalogueHeavy || c.paramA == kCatalogueShrapnel);
}

void StepCatalogue(int slot) {
  GameObject& c = Slot(slot);
  if (c.mode == 0) {
    if (c.wt < kCatalogueStartFrame) return;
    c.mode = 1;
    c.paramA = kCatalogueHeavy;
    c.counterA = 0;
    BeginCatalogueStep(slot);
    return;
  }
  c.counterA += 1;
  if (!CatalogueStepOver(c)) return;
  c.paramA = (c.paramA + 1) % kCatalogueStepCount;
  c.counterA = 0;
  BeginCatalogueStep(slot);
}

void StepController(int slot) {
  GameObject& c = Slot(slot);
  c.wt += 1;
  StepCatalogue(slot);
  if (RangeQuiet(c)) return;
  if (c.wt % 64 == 32 && CountAlive(kTestTarget) < kMaxTargets) {
    const int column = (NextRandom() % 11 - 5) * 36 * kPx;
    SpawnEnemy(8, 256, column, -48 * kPx, playZ, kTestTarget, 160);
  }
  if (c.wt % 720 == 240 && CountAlive(kTestGunner) == 0) SpawnPart(kTestGunner, slot, 0);
}

// ---- drifting target ----------------------------------------------------------------------

void SetUpTarget(int slot) {
  GameObject& t = Slot(slot);
  t.offX = t.x;  // its home column
  t.hitW = t.hitH = 24;
  t.power = 1000;
  t.drops[0] = 1;
  t.drops[1] = 1;
  t.drops[2] = 2;
  t.sequence = kTargetSequence;
  t.frame = 0;
  t.deathKind = 7;
  t.drawKind = 1;
  t.drawAngle = 0;
  t.pushBack = 32;
  t.hitClass = 8;
  t.paramA = (64 + NextRandom() % 112) * kPx;  // the row it hovers at, clear of the ship
  t.mode = 0;
  t.wt = 0;
  TakeSerial(slot);
  t.state = 2;
}

void StepTarget(int slot) {
  GameObject& t = Slot(slot);
  Animate(slot, 4);
  t.wt += 1;
  switch (t.mode) {
    case 0:  // drifting in, not yet to be shot down
      t.hp = t.hpMax;
      SteerX(1024, slot, t.offX, enemyPool, 64);
      SteerY(4096, slot, t.paramA, enemyPool, 128);
      if (t.wt >= 60) {
        t.mode = 1;
        t.wt = 0;
      }
      break;
    case 1:  // swaying about its column
      SteerX(1024, slot, t.offX + CosAt(t.wt * 4) * 512, enemyPool, 32);
      SteerY(1024, slot, t.paramA, enemyPool, 32);
      if (t.wt >= 480) {
        t.mode = 2;
        t.wt = 0;
      }
      break;
    default:  // drifting out past the ship's row
      SteerY(4096, slot, (boundBottom + 320) * kPx, enemyPool, 64);
      break;
  }
  Move(t);
  if (t.mode == 2 && IsOutsideField(slot)) t.state = 0;
}

void DieTarget(int slot) { EnemyDeath(slot, 40, 0, 0, 1, 0); }

// ---- gunner -------------------------------------------------------------------------------

void InitGunner(int slot, int parentSlot, int part) {
  GameObject& g = Slot(slot);
  g.x = 0;
  g.y = -64 * kPx;
  g.z = playZ;
}

void SetUpGunner(int slot) {
  GameObject& g = Slot(slot);
  g.hp = g.hpMax = 1200;
  g.power = 5000;
  g.hitW = g.hitH = 40;
  g.hitClass = 8;
  g.drops[0] = 1;
  g.drops[1] = 2;
  g.drops[2] = 4;
  g.sequence = kGunnerSequence;
  g.frame = 0;
  g.deathKind = 8;
  g.drawKind = 1;
  g.pushBack = 16;
  g.angle = 256;
  g.mode = 0;
  g.wt = 0;
  g.counterA = 0;
  TakeSerial(slot);
  g.state = 2;
}

// A 240-frame cycle: three aimed fans of five, then two rings of twenty.
void FirePattern(int slot) {
  GameObject& g = Slot(slot);
  g.counterA += 1;
  const int c = g.counterA % 240;
  if (c == 10) MuzzleFlash(slot, 2);
  if (c == 30 || c == 38 || c == 46) {
    PlayIfInView(slot, kSoundMachineGun);
    const int aim = AngleTo(Ship().x, Ship().y, g.targetX, g.targetY);
    for (int k = -2; k <= 2; ++k)
      SpawnEnemyBullet(40, WrapAngle(aim + 24 * k), g.targetX, g.targetY, kBulletPlain, 0, 0);
  }
  if (c == 120) MuzzleFlash(slot, 1);
  if (c == 150 || c == 180) {
    PlayIfInView(slot, kSoundEnemyShot);
    const int start = NextRandom() % 64;
    for (int i = 0; i < 20; ++i)
      SpawnEnemyBullet(24, WrapAngle(start + i * 1024 / 20), g.x, g.y, kBulletRing, 0, 0);
  }
}

void StepGunner(int slot) {
  GameObject& g = Slot(slot);
  Animate(slot, 3);
  FaceShip(slot, 8);
  g.drawAngle = WrapAngle(g.angle + 256);
  PlaceMuzzle(slot, 32);
  g.wt += 1;
  if (g.mode == 0) {  // entry, not yet to be shot down
    g.hp = g.hpMax;
    // Gentle enough not to overshoot its row into the ship's.
    SteerX(2048, slot, 0, enemyPool, 64);
    SteerY(2048, slot, kGunnerRow, enemyPool, 64);
    if (g.wt >= 90) {
      g.mode = 1;
      g.wt = 0;
    }
  } else {  // above the ship, firing
    SteerX(1024, slot, Clamp(Ship().x, 160 * kPx, -160 * kPx), enemyPool, 16);
    SteerY(1024, slot, kGunnerRow, enemyPool, 32);
    FirePattern(slot);
  }
  Move(g);
}

void DieGunner(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

const EnemyTypeEntry kTestRangeTypes[] = {
    {kTestTarget, {SetUpTarget, StepTarget, DieTarget, nullptr, 0}},
    {kTestGunner, {SetUpGunner, StepGunner, DieGunner, InitGunner, kSpawnNoLink}},
    {kTestRangeController, {SetUpController, StepController, nullptr, nullptr, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kTestRangeFamily = {"test range", kTestRangeTypes,
                                             int(std::size(kTestRangeTypes))};

int PlaceTestRange() {
  const int slot = FindFreeSlot(enemyPool, 0);
  if (slot < 0) return -1;
  enemyPool.slot[slot].state = 1;
  enemyPool.slot[slot].type = kTestRangeController;
  return slot;
}
