// What stage 16's ground objects share: they sit on the deep layer of the walker that placed
// them (a few position units in front of it, so they are drawn over its floor), scroll with
// it, are shot where they are drawn, and fire from where they are drawn — their projected
// point on the screen — so their bullets fly on the ship's plane.
#pragma once

#include "enemies/blocks.h"
#include "objects/math.h"
#include "objects/pools.h"

// The walker an object rides with is remembered by its type (paramE) and the scroll speed
// last seen (ff3): a walk can end and its slot go to something else while its last ground
// objects are still in view, and they must scroll on at the ground's speed, never at a
// stranger's. An object placed by hand has no walker and lies still.
bool GroundWalkerLive(const GameObject& o);

// The ground's scroll speed this frame (y position units per frame).
int GroundSpeed(GameObject& o);

// Puts a freshly placed object on its walker's layer, `depthOffset` position units in front
// of it (on the ship's plane when there is no walker): z, depthScale, scale at its natural
// size on screen, y just above the top of the field at that depth, and the walker's type and
// speed. Returns the depth.
int PlaceOnGround(int slot, int depthOffset);

// Takes the walker of another ground object (a crawler takes its hatch's).
void RideWithWalkerOf(int slot, const GameObject& other);

// The projected position on the screen, in px.
inline int GroundScreenX(const GameObject& o) { return ProjectX(o.x, o.z); }
inline int GroundScreenY(const GameObject& o) { return ProjectY(o.y, o.z); }

// The firing point: the projected position on the screen (position units), 16 units in
// front of the ship's plane, where it is drawn and heard as on the screen.
void PlaceGroundMuzzle(int slot);

// 1 when the projected position has passed 64 px below the field: the moment a ground object
// (or its wreck) is freed.
int GroundPassedBelow(const GameObject& o);
