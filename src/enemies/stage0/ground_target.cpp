// The ground target 168: a passive installation on a deep layer. It scrolls with the ground
// its walker runs on, is shot at where it is drawn, and leaves a wreck that scrolls on.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kWreckFrame = 4;

// The walker that placed it is the ground it sits on: its depth and its scroll speed. A
// walker can end, and its slot go to something else, while its last targets are still in
// view; they then scroll on at the speed last seen (ff3). The walker's type, kept in paramE,
// tells the walker from a stranger in its slot. A target placed by hand lies still.
bool WalkerLive(const GameObject& t) {
  if (!IsEnemySlot(t.spawner)) return false;
  const GameObject& w = Enemy(t.spawner);
  return w.state != 0 && w.type == t.paramE;
}

int GroundSpeed(GameObject& t) {
  if (WalkerLive(t)) t.ff3 = Enemy(t.spawner).yv;
  return t.ff3;
}

void SetUpGroundTarget(int slot) {
  GameObject& t = Enemy(slot);
  ApplyEnemyConstants(slot);
  t.angle = t.drawAngle = 0;
  t.drawKind = 1;
  const bool walker = IsEnemySlot(t.spawner);
  t.paramE = walker ? Enemy(t.spawner).type : 0;
  t.ff3 = walker ? Enemy(t.spawner).yv : 0;
  PlaceOnLayer(t, (walker ? Enemy(t.spawner).z : playZ) - 3 * kPx);
  t.scale = int(65536 * t.depthScale);
  t.y = int(-208 * kPx * t.depthScale);  // just above the top of the field at its depth
  TakeSerial(slot);
  t.state = 2;
}

void StepGroundTarget(int slot) {
  GameObject& t = Enemy(slot);
  t.counterA += 1;
  t.y += GroundSpeed(t);
  const int sx = ProjectX(t.x, t.z);
  if (BehindEye(t.z) || sx < boundLeft || sx > boundRight || PassedBelowField(t.y, t.z, 64))
    t.state = 0;
}

void DieGroundTarget(int slot) {
  GameObject& t = Enemy(slot);
  t.frame = kWreckFrame;
  t.y += GroundSpeed(t);
  if (WalkerLive(t)) t.z = Enemy(t.spawner).z - 10;
  EnemyDeath(slot, 10, int(t.depthScale * 544), 0, 0, 1);
}

const EnemyTypeEntry kGroundTargetTypes[] = {
    {kGroundTarget, {SetUpGroundTarget, StepGroundTarget, DieGroundTarget, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kGroundTargetFamily = {"ground target", kGroundTargetTypes,
                                                int(std::size(kGroundTargetTypes))};
