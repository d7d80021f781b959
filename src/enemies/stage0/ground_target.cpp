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
// target placed by hand, without a walker, lies still on the ship's plane.
int GroundDepth(const GameObject& t) { return IsEnemySlot(t.spawner) ? Enemy(t.spawner).z : playZ; }
int GroundSpeed(const GameObject& t) { return IsEnemySlot(t.spawner) ? Enemy(t.spawner).yv : 0; }

void SetUpGroundTarget(int slot) {
  GameObject& t = Enemy(slot);
  ApplyEnemyConstants(slot);
  t.angle = t.drawAngle = 0;
  t.drawKind = 1;
  PlaceOnLayer(t, GroundDepth(t) - 3 * kPx);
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
  t.z = GroundDepth(t) - 10;
  EnemyDeath(slot, 10, int(t.depthScale * 544), 0, 0, 1);
}

const EnemyTypeEntry kGroundTargetTypes[] = {
    {kGroundTarget, {SetUpGroundTarget, StepGroundTarget, DieGroundTarget, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kGroundTargetFamily = {"ground target", kGroundTargetTypes,
                                                int(std::size(kGroundTargetTypes))};
