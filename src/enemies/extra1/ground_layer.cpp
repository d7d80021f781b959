#include "enemies/extra1/ground_layer.h"

#include "objects/play_state.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kFreeMarginPx = 64;
// The firing point is a point on the screen, so it is put just in front of the ship's plane
// rather than on the layer: a screen position taken at the layer's depth would be projected
// a second time, and the muzzle flash that follows it would burn far inward of the gun.
constexpr int kFiringDepth = 16;

}  // namespace

bool GroundWalkerLive(const GameObject& o) {
  if (!IsEnemySlot(o.spawner)) return false;
  const GameObject& w = Enemy(o.spawner);
  return w.state != 0 && w.type == o.paramE;
}

int GroundSpeed(GameObject& o) {
  if (GroundWalkerLive(o)) o.ff3 = Enemy(o.spawner).yv;
  return o.ff3;
}

int PlaceOnGround(int slot, int depthOffset) {
  GameObject& o = Enemy(slot);
  const bool walker = IsEnemySlot(o.spawner);
  o.paramE = walker ? Enemy(o.spawner).type : 0;
  o.ff3 = walker ? Enemy(o.spawner).yv : 0;
  PlaceOnLayer(o, (walker ? Enemy(o.spawner).z : playZ) - depthOffset);
  o.scale = DepthScaleToScale(o.depthScale);
  o.y = int(o.depthScale * -208 * kPx);  // just above the top of the field at its depth
  return o.z;
}

void RideWithWalkerOf(int slot, const GameObject& other) {
  GameObject& o = Enemy(slot);
  o.spawner = other.spawner;
  o.paramE = other.paramE;
  o.ff3 = other.ff3;
}

void PlaceGroundMuzzle(int slot) {
  GameObject& o = Enemy(slot);
  o.targetX = GroundScreenX(o) * kPx;
  o.targetY = GroundScreenY(o) * kPx;
  o.targetZ = playZ - kFiringDepth;
}

int GroundPassedBelow(const GameObject& o) { return PassedBelowField(o.y, o.z, kFreeMarginPx); }
