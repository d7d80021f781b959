// The rising gunship 200: it lies on the ground far below, scrolling in with it, and once it
// is well into the field it lifts off and rises to the ship's plane, where it holds its
// screen column and fires volleys at the ship — a wide five-way fan and a four-way fan that
// fills the gaps, by turns — then climbs away.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra1/fliers.h"
#include "enemies/extra1/ground_layer.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kDepthOffset = 8;
constexpr int kWideBullet = 2;
constexpr int kGapBullet = 3;
constexpr int kLiftOffRow = 100;  // px on screen

void SetUpRisingGunship(int slot) {
  GameObject& e = Enemy(slot);
  BornFlier(slot);
  PlaceOnGround(slot, kDepthOffset);
  e.angle = 256;
  e.drawAngle = 0;
  // The screen column it stands under, which it keeps when it has risen.
  e.offX = int(e.x / e.depthScale);
}

// Three waves two frames apart, by turns of five bullets over three eighths of a turn and of
// four bullets between them.
void Volley(int slot) {
  GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundEnemyShot);
  const int aim = MuzzleAngleToShip(slot);
  for (int delay = 0; delay <= 4; delay += 2) {
    if (e.paramB == 0) {
      for (int d : {-192, -96, 0, 96, 192}) FireFromMuzzle(slot, 80, aim + d, kWideBullet, delay);
    } else {
      for (int d : {-144, -48, 48, 144}) FireFromMuzzle(slot, 80, aim + d, kGapBullet, delay);
    }
  }
  e.paramB ^= 1;
}

void Rise(GameObject& e) {
  const int plane = playZ + 1 * kPx;
  e.zv = Clamp(e.zv + 64 * Sign(plane - e.z), 4096, -4096);
  e.z += e.zv;
  if (e.z < plane) {
    e.z = plane;
    e.zv = e.zv * 95 / 100;
  }
  // Kept at its natural size on screen all the way up.
  PlaceOnLayer(e, e.z);
  e.scale = DepthScaleToScale(e.depthScale);
}

void StepRisingGunship(int slot) {
  GameObject& e = Enemy(slot);
  switch (e.mode) {
    case 0:  // on the ground, scrolling in; it cannot be shot there
      HoldInvulnerable(e);
      e.y += GroundSpeed(e);
      if (GroundScreenY(e) > kLiftOffRow) SetMode(e, 1);
      return;
    case 1:  // rising, then holding its column and firing from the plane
      Rise(e);
      SteerX(1024, slot, e.offX, enemyPool, 64);
      SteerY(1024, slot, 144 * kPx, enemyPool, 64);
      e.counterA = (e.counterA + 1) % 1024;
      PlaceMuzzleAt(slot, 33, WrapAngle(e.angle + 349), -32);
      if (e.z < playZ + 2 * kPx && e.counterA % 24 == 0) Volley(slot);
      CountMode(e, 360, 2);
      break;
    default:
      ClimbAway(slot);
      return;
  }
  Move(e);
}

// Kind 1: it breaks up whole.
void DieRisingGunship(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

const EnemyTypeEntry kRisingGunshipTypes[] = {
    {kRisingGunship, {SetUpRisingGunship, StepRisingGunship, DieRisingGunship, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kRisingGunshipFamily = {"rising gunship", kRisingGunshipTypes,
                                                 int(std::size(kRisingGunshipTypes))};
