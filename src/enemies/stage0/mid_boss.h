// What the mid-boss of stage 0 (1020) and its parts share: where the body is and how close to
// the ship's plane it flies (its guns fire only while it is up in the plane).
#pragma once

#include "enemies/blocks.h"

// The mid-boss body a part belongs to, found through its parents (arm, limb, claw ...); -1
// when the chain breaks before it reaches one.
int MidBossBodyOf(int slot);

// 1 while the object's depth lies within `pixels` px of the ship's plane, either side.
inline int NearPlayPlane(const GameObject& e, int pixels) {
  const int d = e.z - playZ;
  return d <= Px(pixels) && d >= -Px(pixels);
}
