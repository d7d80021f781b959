// The test range: what a stage number without a stage plays, so the ship, the shots, the
// items, the shield, a miss and the game-over sequence can all be tried without a real
// stage. An invisible controller keeps a few targets drifting in (they take hits, burst and
// scatter items) and now and then sends a gunner that fires aimed fans and rings at the
// ship. After a while it goes through the catalogue of types no stage places, one after
// another: the heavy carrier 42 with its arms and turret column, then the shrapnel turret
// 133 (the ship must come near it to see the shrapnel), then the 2900 props with the depth
// object 3000; a rest with targets and the gunner, and round again. None of this appears in
// the four real stages.
#pragma once

constexpr int kTestTarget = 1990;          // drifts in, hovers, drifts out; drops items
constexpr int kTestGunner = 1991;          // hovers above the ship and fires at it
constexpr int kTestRangeController = 9000; // the invisible controller

// The catalogue round: when the first one begins, and its steps in order.
constexpr int kCatalogueStartFrame = 600;
enum CatalogueStep {
  kCatalogueHeavy,     // the heavy carrier, until it is destroyed or has left
  kCatalogueShrapnel,  // the shrapnel turret, likewise
  kCatalogueProps,     // the props, the walker and the depth object, for a while
  kCatalogueRest,      // targets and the gunner only
  kCatalogueStepCount
};
// The map slot whose spawn list the range's walker 2900 walks (filled by the controller:
// a wedge of targets).
constexpr int kCatalogueMap = 4;

// Stage set-up for a stage without a plan: the controller in the first free enemy slot
// (state 1; it sets itself up on the first frame). Returns its slot, or -1 when the pool is
// full.
int PlaceTestRange();
