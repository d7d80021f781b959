// What the script of stage 17 — the ash armada — shares between its four areas: the walk
// that places a map's enemies (ground guns on the layer the controller lies on, fliers on
// the ship's plane), the count of what a controller placed that is still about, and the
// scenery holders: invisible objects of the scenery types that lay out a stretch of
// pictures and keep it going while their area lasts. One holder outlives the areas: the
// burnt plain far below with its smoke, which runs from the first area the stage starts
// in until the storm under the boss takes its place.
#pragma once

#include "enemies/blocks.h"

namespace armada {

// The script's common pace: the map walks move 640 units a frame (a map row every 102
// frames, a 32-row map in about 55 seconds).
constexpr int kScroll = 640;
// The ground layers the walks of areas 1 and 3 lie on, below the ship's plane.
constexpr int kBattlefieldDepth = Px(700);
constexpr int kHullDepth = Px(500);

// The field's own width for the whole stage.
constexpr int kFieldWide = 480;

// 1 for the types that stand on a ground layer (they take the layer's depth and scroll).
bool IsGroundType(int type);

// One frame of a controller's walk along its map (paramA), from the layer it lies on:
// ground types land under their screen column on the layer (x scaled by the layer's
// depthScale), fliers on the ship's plane at the map's own column. Returns 1 once every
// record has been used.
int WalkArmadaMap(int slot);

// Enemies this controller placed that are still active or dying.
int PlacedStillAbout(int controllerSlot);

// ---- scenery holders ----
// What a scenery object is (its paramF): a holder lays out one stretch and owns it; a
// piece is a picture (tiles that bring their own decorations are pieces too).
enum SceneryKind {
  kPiece = 0,
  kFarHolder,          // the plain far below and its smoke, for the whole stage
  kBattlefieldHolder,  // area 1: craters, trenches and wrecks under the walk
  kHullHolder,         // area 3: the flagship's armour under the walk, its vents and masts
  kDeckHolder,         // area 2: a carrier's deck passing far below
  kLightsHolder,       // area 2: searchlights sweeping on the deck
  kStormHolder,        // area 4: the storm of fire far below the boss
  kEmberHolder,        // area 4: clouds lit by embers drifting between
  kCraterTile,         // a piece of battlefield that lays a wreck on itself
  kHullTile,           // a piece of hull that sets a vent in itself
};

// The holder part numbers of each scenery type (pieces use parts from 8 upward).
enum HolderPart {
  kSceneryFarPart = 0,         // 2822
  kSceneryBattlefieldPart = 1, // 2822
  kSceneryHullPart = 2,        // 2822
  kCarrierDeckPart = 0,        // 2824
  kCarrierLightsPart = 1,      // 2824
  kCarrierFarPart = 2,         // 2824
  kStormPart = 0,              // 2826
  kEmberPart = 1,              // 2826
};

// The holder of the plain far below, or -1.
int FarHolder();
// Spawns the far holder (of the controller's scenery type, as part `part`) unless one is
// there already.
void EnsureFarHolder(int controllerSlot, int sceneryType, int part);
// The plain's stretch is over: its holder goes and its pieces fade.
void EndFarHolder();

}  // namespace armada
