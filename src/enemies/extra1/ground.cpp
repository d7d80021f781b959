// Stage 16's ground objects on the deep layer: the ground gun 196, which fans five bullets at
// the ship while it is in the upper part of the field; the ground target 197, which only
// scrolls; and the hatch 198, which lets out crawlers 199 that crawl across the ground and
// spit bullets at the ship. All are shot where they are drawn and leave wrecks that scroll
// on with the ground.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra1/ground_layer.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kGunDepth = 16;
constexpr int kTargetDepth = 16;
constexpr int kHatchDepth = 64;
constexpr int kWreckFrame = 1;
constexpr int kCrawlerWreckFrame = 4;
constexpr int kFanBullet = 2;
constexpr int kSpitBullet = 4;

// Common set-up: constants, its place on the ground, facing as drawn, a group of its own.
void SetUpOnGround(int slot, int depthOffset) {
  GameObject& g = Enemy(slot);
  ApplyEnemyConstants(slot);
  g.angle = g.drawAngle = 0;
  g.drawKind = 1;
  PlaceOnGround(slot, depthOffset);
  TakeSerial(slot);
  g.state = 2;
}

// One frame of ground life: it scrolls, cannot be shot for its first 120 frames, and is
// freed (no reward) once it has scrolled out below the field. Returns 1 when it was freed.
int ScrollOnGround(int slot) {
  GameObject& g = Enemy(slot);
  g.wt += 1;
  if (g.wt <= 120) HoldInvulnerable(g);
  g.y += GroundSpeed(g);
  if (!GroundPassedBelow(g)) return 0;
  g.state = 0;
  return 1;
}

// A wreck lies on the ground and scrolls on with it until it has passed below the field.
void Wreck(int slot, int frame, int duration) {
  GameObject& g = Enemy(slot);
  g.frame = frame;
  g.y += GroundSpeed(g);
  EnemyDeath(slot, duration, 64, 0, 0, 1);
}

bool Between(int v, int lo, int hi) { return v > lo && v < hi; }

// ---- 196, the ground gun -------------------------------------------------------------------

void SetUpGroundGun(int slot) { SetUpOnGround(slot, kGunDepth); }

// Five bullets at the ship, a sixth of a turn wide, the outer ones slower: a bent line.
void GunFan(int slot) {
  PlayIfInView(slot, kSoundEnemyShot);
  const int aim = MuzzleAngleToShip(slot);
  for (int s = -2; s <= 2; ++s)
    FireFromMuzzle(slot, 80 - 12 * (s < 0 ? -s : s), aim + 8 * s, kFanBullet);
}

void StepGroundGun(int slot) {
  if (ScrollOnGround(slot)) return;
  GameObject& g = Enemy(slot);
  g.counterA = (g.counterA + 1) % 1024;
  PlaceGroundMuzzle(slot);
  const int sy = GroundScreenY(g);
  if (g.counterA % 128 == 0 && Between(sy, 0, 192)) MuzzleFlash(slot, 1);
  if (g.counterA % 128 == 60 && Between(sy, 64, 192)) GunFan(slot);
}

void DieGroundGun(int slot) { Wreck(slot, kWreckFrame, 120); }

// ---- 197, the ground target ----------------------------------------------------------------

void SetUpGroundTarget(int slot) { SetUpOnGround(slot, kTargetDepth); }

void StepGroundTarget(int slot) { ScrollOnGround(slot); }

void DieGroundTarget(int slot) { Wreck(slot, kWreckFrame, 10); }

// ---- 198, the hatch ------------------------------------------------------------------------

// The map byte: the low four bits turn it in sixteenths of a turn (4, a quarter, points it
// down; 255 counts as 4), the high four bits hold back its first crawler by whole seconds.
void SetUpHatch(int slot) {
  GameObject& h = Enemy(slot);
  SetUpOnGround(slot, kHatchDepth);
  const int byte = h.spawnParam == 255 ? 4 : h.spawnParam;
  h.angle = h.drawAngle = (byte % 16) * 64;
  h.paramA = (byte / 16) * 60;
}

void StepHatch(int slot) {
  if (ScrollOnGround(slot)) return;
  GameObject& h = Enemy(slot);
  // Crawlers come out only while the hatch is in the upper part of the field, so none is
  // let out where it could not climb into view before it scrolls away.
  if (h.wt % 48 == 0 && h.wt > h.paramA && GroundScreenY(h) < 192)
    SpawnPart(kHatchCrawler, slot, 0);
}

void DieHatch(int slot) {
  GameObject& h = Enemy(slot);
  if (h.counterC == 0) h.z += 63;  // the wreck sinks to the ground, under its crawlers
  Wreck(slot, kWreckFrame, 180);
}

// ---- 199, the crawler ----------------------------------------------------------------------

void InitCrawler(int slot, int hatchSlot, int part) {
  GameObject& c = Enemy(slot);
  const GameObject& h = Enemy(hatchSlot);
  ApplyEnemyConstants(slot);
  c.x = h.x;
  c.y = h.y;
  c.angle = h.angle;
  c.drawKind = 1;
  RideWithWalkerOf(slot, h);
  PlaceOnLayer(c, h.z + 1 + NextRandom() % 16);
  c.scale = DepthScaleToScale(c.depthScale);
}

void SetUpCrawler(int slot) {
  GameObject& c = Enemy(slot);
  c.drawAngle = c.angle;
  c.state = 2;
}

// A bullet at the ship, up to a sixty-fourth of a turn off either way (angle drawn before
// speed).
void Spit(int slot) {
  PlayIfInView(slot, kSoundMachineGun);
  const int angle = WrapAngle(MuzzleAngleToShip(slot) + NextRandom() % 32 - 16);
  const int speed = 56 + NextRandom() % 8;
  FireFromMuzzle(slot, speed, angle, kSpitBullet);
}

// Out of the field at the sides or the top (in projection, grown by 256 px): a crawler that
// has crawled off sideways or faster than the ground scrolls would never come back.
int StrayedOff(const GameObject& c) {
  const int sx = GroundScreenX(c), sy = GroundScreenY(c);
  return sx < boundLeft - 256 || sx > boundRight + 256 || sy < boundTop - 256;
}

void StepCrawler(int slot) {
  GameObject& c = Enemy(slot);
  c.drawAngle = c.angle;
  AnimateStep(slot, enemyPool, 4);
  c.frame %= 4;
  c.wt += 1;
  if (c.wt <= 30) HoldInvulnerable(c);
  c.xv = int(CosAt(c.angle) * 12 * c.depthScale);
  c.yv = int(SinAt(c.angle) * 12 * c.depthScale);
  c.x += c.xv;
  c.y += GroundSpeed(c) + c.yv;
  c.counterA = (c.counterA + 1) % 1024;
  PlaceGroundMuzzle(slot);
  if (c.counterA % 64 > 56 && c.counterA % 2 == 0 && Between(GroundScreenY(c), 64, 220))
    Spit(slot);
  if (GroundPassedBelow(c) || StrayedOff(c)) c.state = 0;
}

void DieCrawler(int slot) {
  GameObject& c = Enemy(slot);
  if (c.counterC == 0) c.z += 33;
  Wreck(slot, kCrawlerWreckFrame, 10);
}

const EnemyTypeEntry kExtra1GroundTypes[] = {
    {kGroundGun, {SetUpGroundGun, StepGroundGun, DieGroundGun, nullptr, 0}},
    {kGroundTarget16, {SetUpGroundTarget, StepGroundTarget, DieGroundTarget, nullptr, 0}},
    {kGroundHatch, {SetUpHatch, StepHatch, DieHatch, nullptr, 0}},
    {kHatchCrawler, {SetUpCrawler, StepCrawler, DieCrawler, InitCrawler, 0}},
};

}  // namespace

extern const EnemyFamily kExtra1GroundFamily = {"stage 16 ground", kExtra1GroundTypes,
                                                int(std::size(kExtra1GroundTypes))};
