#include "enemies/extra2/armada_blocks.h"

#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "shell/sound.h"
#include "stages/layers_3d.h"

namespace {

// The walker that placed the object, while that slot still holds it: a walker can end and
// its slot go to something else while its last ground objects are in view. The walker's
// type (paramE) tells it from a stranger.
const GameObject* LiveWalker(const GameObject& o) {
  if (!IsEnemySlot(o.spawner)) return nullptr;
  const GameObject& w = Enemy(o.spawner);
  return w.state != 0 && w.type == o.paramE ? &w : nullptr;
}

}  // namespace

void SetUpOnGround(int slot, int depthOffset) {
  GameObject& o = Enemy(slot);
  ApplyEnemyConstants(slot);
  o.drawKind = 1;
  const bool walker = IsEnemySlot(o.spawner) && o.spawner != slot;
  if (!walker) o.spawner = -1;
  o.paramE = walker ? Enemy(o.spawner).type : 0;
  o.ff3 = walker ? Enemy(o.spawner).yv : 0;
  PlaceOnLayer(o, (walker ? Enemy(o.spawner).z : playZ) - depthOffset);
  o.scale = DepthScaleToScale(o.depthScale);
  o.y = int(o.depthScale * -208 * kPx);  // just above the top edge, at its depth
  TakeSerial(slot);
}

int GroundSpeed(int slot) {
  GameObject& o = Enemy(slot);
  if (const GameObject* w = LiveWalker(o)) o.ff3 = w->yv;
  return o.ff3;
}

void RideGround(int slot) { Enemy(slot).y += GroundSpeed(slot); }

void PlaceScreenMuzzle(int slot, int dxPx, int dyPx) {
  GameObject& o = Enemy(slot);
  o.targetX = (ProjectX(o.x, o.z) + dxPx) * kPx;
  o.targetY = (ProjectY(o.y, o.z) + dyPx) * kPx;
  o.targetZ = playZ - 16;
}

void PlayIfScreenMuzzleInView(int slot, SoundEffect effect) {
  const GameObject& o = Enemy(slot);
  if (IsOutOfView(o.targetX, o.targetY, o.z - 16) == 0) PlaySoundOnce(effectHandles[effect]);
}

int DrawnBelowTop(int slot) {
  const GameObject& o = Enemy(slot);
  return ProjectY(o.y, o.z) > 0;
}

int LeaveBelowView(int slot) {
  GameObject& o = Enemy(slot);
  if (!PassedBelowField(o.y, o.z, 64)) return 0;
  o.state = 0;
  return 1;
}

void SetUpFlier(int slot) {
  GameObject& e = Enemy(slot);
  e.state = 2;
  e.dirX = 1;
  e.dirY = 0;
  e.xv = e.yv = 0;
  e.drawKind = 1;
  TakeSerial(slot);
}

int ClimbAway(int slot, int homeX, int limitX, int accelX, int limitY, int accelY) {
  GameObject& e = Enemy(slot);
  SteerX(limitX, slot, homeX, enemyPool, accelX);
  SteerY(limitY, slot, Px(-1024), enemyPool, accelY);
  if (e.y >= Px(boundTop - 256)) return 0;
  e.state = 0;
  return 1;
}

void RingFromMuzzle(int slot, int count, int speed, int bulletType) {
  for (int k = 0; k < count; ++k) FireFromMuzzle(slot, speed, k * 1024 / count, bulletType);
}
