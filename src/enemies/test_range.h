// The test range: what a stage number without a stage plays, so the ship, the shots, the
// items, the shield, a miss and the game-over sequence can all be tried without a real
// stage. An invisible controller keeps a few targets drifting in (they take hits, burst and
// scatter items) and now and then sends a gunner that fires aimed fans and rings at the
// ship. None of this appears in the four real stages.
#pragma once

constexpr int kTestTarget = 1990;          // drifts in, hovers, drifts out; drops items
constexpr int kTestGunner = 1991;          // hovers above the ship and fires at it
constexpr int kTestRangeController = 9000; // the invisible controller

// Stage set-up for a stage without a plan: the controller in the first free enemy slot
// (state 1; it sets itself up on the first frame). Returns its slot, or -1 when the pool is
// full.
int PlaceTestRange();
