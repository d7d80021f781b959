// The parts without a hit box that enemies and bosses hang below themselves: a root 123 on
// its host, a joint 124 that hangs from the root like a pendulum, and two tips 125 that
// splay from the joint. They are never shot and never touch the ship; they only follow.
// The host sets the root's paramA after spawning it: how far the joint hangs, in steps of
// 16 px (the crawler 165 hangs it 64 px, the stage-1 boss's spore sac 1091 16 px).
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kMaxReach = 16;  // steps of 16 px

void InitHanging(int slot, int parentSlot, int part) {
  GameObject& h = Enemy(slot);
  const GameObject& parent = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  h.x = parent.x;
  h.y = parent.y;
  h.offZ = 1;  // just behind what it hangs on
  h.z = parent.z + h.offZ;
  h.angle = 256;
  h.flip = part & 1;
  h.drawKind = 1;
}

// ---- root 123 -----------------------------------------------------------------------------

void SetUpRoot(int slot) {
  GameObject& r = Enemy(slot);
  r.paramA = Clamp(r.paramA, kMaxReach, 0);
  SpawnPart(kHangingJoint, slot, 0);
  r.state = 2;
}

void StepRoot(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& r = Enemy(slot);
  if (const GameObject* host = KeepDepthToParent(slot)) {
    r.x = host->x;
    r.y = host->y;
  }
}

// ---- joint 124 ----------------------------------------------------------------------------

void SetUpJoint(int slot) {
  SpawnPart(kHangingTip, slot, 0);
  SpawnPart(kHangingTip, slot, 1);
  Enemy(slot).state = 2;
}

// Straight down below the root, swinging a sixteenth of a turn to either side.
void StepJoint(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& j = Enemy(slot);
  const GameObject* root = KeepDepthToParent(slot);
  if (!root) return;
  j.wt += 1;
  j.angle = WrapAngle(256 + SinAt(j.wt * 4) / 2);
  j.drawAngle = WrapAngle(j.angle + 256);
  const Point p = PointFrom(root->x, root->y, root->paramA * 16, j.angle);
  j.x = p.x;
  j.y = p.y;
}

// ---- tips 125 -----------------------------------------------------------------------------

// 16 px beyond the joint, splayed a sixteenth of a turn to its side.
void StepTip(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& t = Enemy(slot);
  const GameObject* joint = KeepDepthToParent(slot);
  if (!joint) return;
  t.angle = WrapAngle(joint->angle + (2 * t.flip - 1) * 64);
  t.drawAngle = WrapAngle(t.angle + 256);
  const Point p = PointFrom(joint->x, joint->y, 16, t.angle);
  t.x = p.x;
  t.y = p.y;
}

// Nothing to show when they go: they vanish with what they hang on (no dying step).
const EnemyTypeEntry kHangingPartTypes[] = {
    {kHangingRoot, {SetUpRoot, StepRoot, nullptr, InitHanging, 0}},
    {kHangingJoint, {SetUpJoint, StepJoint, nullptr, InitHanging, 0}},
    {kHangingTip, {nullptr, StepTip, nullptr, InitHanging, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kHangingPartsFamily = {"hanging parts", kHangingPartTypes,
                                                int(std::size(kHangingPartTypes))};
