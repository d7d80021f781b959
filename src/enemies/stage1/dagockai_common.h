// What the last boss of stage 1 and its parts share between their files: the side a part
// hangs on, the parent a part may still lean on, the exhaust the bodies and wings puff, the
// breathing of their pictures and the part numbers the bodies use.
#pragma once

#include "enemies/blocks.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"

namespace dagockai {

// Part numbers on the rear body 1111 (legs share 0 and 1 with the wings: the number also
// gives their side).
constexpr int kLeftWingPart = 0;
constexpr int kRightWingPart = 1;
constexpr int kTailPart = 2;
constexpr int kHeadPart = 3;
constexpr int kFirstFeelerPart = 4;  // 4 and 5
// On the front body 1110: the rear body, and the fliers it lets out.
constexpr int kRearPart = 0;
constexpr int kFlierPart = 16;
// On a wing: its two guns, and its four legs from 5 on.
constexpr int kBeamGunPart = 3;
constexpr int kRearGunPart = 4;
constexpr int kFirstWingLegPart = 5;

// The rear body's legs: how long they may grow (scale, 16.16) and where they settle.
constexpr int kBodyLegGrowth = 32768;
constexpr int kBodyLegSettle = -480;

// Sequence 108 shows the rear body in frames 0..3 and a wing in frames 4..7.
constexpr int kWingFrames = 4;

// -1 for a left part (flip 0), +1 for a right one (flip 1).
inline int Side(const GameObject& e) { return 2 * e.flip - 1; }

// The part's parent while it is still the object the part was spawned on: in use and of
// the same group. A freed parent whose slot was taken again is no parent any more.
inline GameObject* Holder(int slot) {
  GameObject* p = ParentOf(slot);
  if (!p || p->state == 0 || p->serial != Enemy(slot).serial) return nullptr;
  return p;
}

// The parent is dying or gone: the part dies too (state 3). Returns 1 when it did.
inline int FollowParentDown(int slot) {
  const GameObject* p = Holder(slot);
  if (p && p->state != 3) return 0;
  Enemy(slot).state = 3;
  return 1;
}

// Places the object at `offset` (x 128-scaled table units, i.e. offset / 8 px) from a point
// along `angle`: the way the chains and guns of this boss measure their joints.
inline Point Along(int x, int y, int offset, int angle) {
  return Point{x + CosAt(angle) * offset, y + SinAt(angle) * offset};
}

// Exhaust out of the back: on even frames a flare of type 41 48 px behind, spread by up
// to 32 either side of straight back.
inline void PuffExhaust(const GameObject& e) {
  const int r = NextRandom();
  const int r2 = NextRandom();
  const Point p = PointFrom(e.x, e.y, 48, WrapAngle(e.angle + 512 + (r % 64) - 32));
  SpawnParticle((r2 % 32) + 64, WrapAngle(e.angle + 512), p.x, p.y, e.z + 16, 0, 0, 41);
}

// Turns with inertia toward a heading: angleOffset gathers one unit a frame toward it (at
// most `limit` either way) and the heading moves by angleOffset / `divisor`.
inline void TurnWithInertia(GameObject& e, int target, int limit, int divisor) {
  const int toward = Sign(AngleDelta(WrapAngle(target), e.angle));
  e.angleOffset = Clamp(e.angleOffset + toward, limit, -limit);
  e.angle = WrapAngle(e.angle + e.angleOffset / divisor);
}

// A slow four-frame breathing loop from `first` on.
inline void Breathe(GameObject& e, int first) {
  e.frameTimer = (e.frameTimer + 1) % 32;
  e.frame = first + e.frameTimer / 8;
}

}  // namespace dagockai
