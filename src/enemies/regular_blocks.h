// A few more building blocks that the regular enemies of stages 0 and 1 share: the scroll
// spawner an object rides with, a parent that is gone, and the tether that keeps a rope or
// tentacle link within reach of the one before it. They sit beside enemies/blocks.h and are
// written the same way.
#pragma once

#include "enemies/blocks.h"
#include "objects/math.h"

// The walker (or the controller that walks a list) that placed the object, or nullptr when
// the object was placed otherwise. Ground objects scroll with it and riders turn with it.
inline GameObject* SpawnerOf(int slot) {
  if (!IsEnemySlot(slot)) return nullptr;
  const int s = Enemy(slot).spawner;
  return IsEnemySlot(s) && s != slot ? &Enemy(s) : nullptr;
}

// 1 when the parent has left the pool altogether (freed, or its slot already taken by an
// object of another group). A part must not hang on a stranger's position.
inline int ParentGone(int slot) {
  const GameObject* p = ParentOf(slot);
  if (!p) return 1;
  return p->state == 0 || p->serial != Enemy(slot).serial;
}

// Dies with the parent, or with a parent that is gone: state 3. Returns 1 when it did.
inline int DieWithParentOrGone(int slot) {
  if (DieWithParent(slot)) return 1;
  if (!ParentGone(slot)) return 0;
  Enemy(slot).state = 3;
  return 1;
}

// The point (x, y) pulled back onto a circle of `pixels` px around (cx, cy) when it lies
// farther out; it stays on the line from the centre through itself. Distances are compared
// in whole pixels, the pulled point is placed with the angle tables like every other point.
// Returns the point (unchanged when it was within reach).
inline Point Tether(int cx, int cy, int x, int y, int pixels) {
  const long long dx = (static_cast<long long>(x) - cx) / kPx;
  const long long dy = (static_cast<long long>(y) - cy) / kPx;
  if (dx * dx + dy * dy <= static_cast<long long>(pixels) * pixels) return Point{x, y};
  return PointFrom(cx, cy, pixels, AngleTo(x, y, cx, cy));
}
