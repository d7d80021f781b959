// What the last boss of stage 0 and its core share between their files: the side a part
// hangs on, parts hung at a distance and angle from another object, and the body a deep part
// looks up to (its slot is handed down the chain when the part is spawned, in `auxF`).
#pragma once

#include "enemies/blocks.h"
#include "objects/math.h"
#include "objects/pools.h"

namespace last_boss {

// -1 for a left part (flip 0), +1 for a right one (flip 1).
inline int Side(const GameObject& e) { return 2 * e.flip - 1; }

// Places the object `pixels` px from `from` at `angle`, at `from`'s depth plus its offZ.
inline void HangFrom(GameObject& e, const GameObject& from, int pixels, int angle) {
  const Point p = PointFrom(from.x, from.y, pixels, angle);
  e.x = p.x;
  e.y = p.y;
  e.z = from.z + e.offZ;
}

// The slot an object keeps in auxF (the body or the core it belongs to), when it still
// holds an object of `type`; nullptr otherwise.
inline GameObject* Owner(const GameObject& e, int type) {
  if (!IsEnemySlot(e.auxF)) return nullptr;
  GameObject& o = Enemy(e.auxF);
  return o.state != 0 && o.type == type ? &o : nullptr;
}

// The mode of the owner, or -1 when it is gone.
inline int OwnerMode(const GameObject& e, int type) {
  const GameObject* o = Owner(e, type);
  return o ? o->mode : -1;
}

// A part's copy of the parent at spawn: where it starts, its heading, its side, its owner,
// and its death sound, which the part's own constants row replaces where it names one.
inline void StartOnParent(GameObject& e, const GameObject& p) {
  e.deathKind = p.deathKind;
  e.x = p.x;
  e.y = p.y;
  e.z = p.z;
  e.angle = p.angle;
  e.drawAngle = WrapAngle(p.angle - 256);
  e.flip = p.flip;
  e.auxF = p.auxF;
  e.drawKind = 1;
}

// Thickness passed down a chain of links: each link writes its `scale` into its own ring
// every frame; a link reads its parent's scale of some frames before.
inline void RecordScale(GameObject& e) {
  e.histX[e.histIndex] = e.scale;
  e.histIndex = (e.histIndex + 1) % 32;
}
inline void FillScaleRing(GameObject& e) {
  for (int& h : e.histX) h = e.scale;
}
// The parent's scale `frames` frames before this one (1..31).
inline int ScaleBefore(const GameObject& parent, int frames) {
  return parent.histX[(parent.histIndex + 32 - frames) % 32];
}

}  // namespace last_boss
