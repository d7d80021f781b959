// What stage 16's fliers share: how they are born, how they leave, and the few timings they
// count alike. Each flier keeps its home column in offX.
#pragma once

#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"

// Its constants, standing still, steering toward its targets from the next frame, drawn as a
// sprite, with a group of its own. It is active from the next frame on.
inline void BornFlier(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.dirX = 1;
  e.dirY = 0;
  e.xv = e.yv = 0;
  e.drawKind = 1;
  e.offX = e.x;  // its home column, where the map put it
  TakeSerial(slot);
  e.state = 2;
}

// A flier that has done its work goes home and climbs away over the top; 1 once it is gone.
inline int ClimbAway(int slot) {
  GameObject& e = Enemy(slot);
  SteerX(1024, slot, e.offX, enemyPool, 64);
  SteerY(2048, slot, -1024 * kPx, enemyPool, 16);
  Move(e);
  if (e.y >= (boundTop - 256) * kPx) return 0;
  e.state = 0;
  return 1;
}

// Counts the frames of a timed mode: `wt` += 1, and once `frames` have passed, the next mode.
inline void CountMode(GameObject& e, int frames, int next) {
  e.wt += 1;
  if (e.wt >= frames) SetMode(e, next);
}
