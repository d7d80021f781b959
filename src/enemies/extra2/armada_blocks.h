// What the regular enemies of the ash armada share beside enemies/blocks.h: the ground
// guns' life on a deep layer (placed under their map column at the walker's depth, carried
// along by its scroll, firing from where they are drawn rather than from where they lie) and
// the fliers' common birth, ring volleys and climb away over the top.
#pragma once

#include "enemies/blocks.h"
#include "shell/sound_effects.h"

// ---- ground objects on a deep layer ------------------------------------------------------

// The set-up every ground object shares: its constants, drawKind 1, the depth of the walker
// that placed it less `depthOffset` position units (a small step toward the eye that keeps
// it drawn over its ground), the depthScale and scale that keep it at its natural size
// there, the start y just above the field at that depth, and a fresh group id. It remembers
// the walker's type and speed so that it can tell its ground from a stranger in the
// walker's slot later (paramE, ff3). Leaves `state` to the caller.
void SetUpOnGround(int slot, int depthOffset);

// The ground's scroll speed this frame: the walker's `yv` while the walker is still there,
// else the speed last seen. An object placed by hand lies still.
int GroundSpeed(int slot);

// One frame of riding the ground: y += GroundSpeed.
void RideGround(int slot);

// The muzzle at the object's drawn position moved by (dxPx, dyPx) screen pixels: targetX,
// targetY. Bullets leave the play plane where the player sees the gun, not at the gun's
// place far below. The point is a screen point, so the muzzle flash that follows it is kept
// on the ship's plane (targetZ just in front of it); drawn down on the layer it would show
// beside the gun, pulled toward the middle of the screen.
void PlaceScreenMuzzle(int slot, int dxPx, int dyPx);

// Plays the effect when that screen muzzle, taken at the object's depth less 16, is in view.
void PlayIfScreenMuzzleInView(int slot, SoundEffect effect);

// 1 while the object's drawn y lies below the top edge (ProjectY > 0): ground guns hold
// their fire until they have scrolled into the field.
int DrawnBelowTop(int slot);

// 1 once the object's picture has passed 64 px below the field: it leaves (state 0).
int LeaveBelowView(int slot);

// ---- fliers ----------------------------------------------------------------------------

// The common birth of a flier on its set-up frame: state 2, dirX 1, dirY 0, xv = yv = 0,
// drawKind 1 and a fresh group id. The caller sets what is its own after this.
void SetUpFlier(int slot);

// The climb away: steer to the home column and to y -1024 px; once above the top edge by
// 256 px the slot is freed without reward. Returns 1 when it was freed. The caller moves.
int ClimbAway(int slot, int homeX, int limitX, int accelX, int limitY, int accelY);

// Counts `wt` in a mode that lasts `frames` frames: 1 on the frame the count reaches it,
// when the caller moves on.
inline int ModeOver(GameObject& e, int frames) {
  e.wt += 1;
  return e.wt >= frames;
}

// ---- volleys ---------------------------------------------------------------------------

// `count` bullets spread evenly round the circle, the first at angle 0, from the muzzle.
void RingFromMuzzle(int slot, int count, int speed, int bulletType);
