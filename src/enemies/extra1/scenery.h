// The scenery of stage 16, the hive under the ice: the ship goes down an ice shaft over a
// frozen foundry (area 1), through the hive's comb (area 2) into the forge at its bottom
// (area 3), and meets the boss over the far wall of the deep (area 4). The area controllers
// place it with these calls when their area begins; the pieces run on while their owner
// wants them (its `ff3` 0) and fade away afterwards, so a controller puts its sheets away
// once CountSceneryIn finds none of its images left.
#pragma once

#include "enemies/blocks.h"

// Area 1: the frozen ground far below (2803 lays it with its ruins and shards), the two ice
// walls of the shaft (2806) and what hangs in it (2807: girders and violet lamps). The
// whole shaft scrolls at the pace the controller keeps in its `paramC`: the ship sinks
// slowly while fliers are about and drops fast between the waves.
void PlaceIceShaft(int controllerSlot);

// Area 2: the hive. 2808 walks map `map` on the comb floor far below and lays the floor;
// 2811 raises the resin columns and the comb walls with their larva cells.
void PlaceHive(int controllerSlot, int map);

// Area 3: the forge at the bottom of the hive. 2808 walks map `map` on the forge's floor;
// two 2811 hang the chains and raise the resin columns.
void PlaceForge(int controllerSlot, int map);

// Area 4: the far wall of the deep seen under the boss (two 2810).
void PlaceFarWall(int controllerSlot);

// The scroll speed of area 1's shaft, position units per frame, slow and fast.
constexpr int kShaftSlow = 768;
constexpr int kShaftFast = 3072;

// The deep walks of areas 2 and 3: the layer's depth below the ship's plane and the pace.
constexpr int kFloorWalkDepth = 500 * kPx;
constexpr int kFloorWalkScroll = 1024;

// The deep walker 2808 of a controller that is still walking, or -1.
int FloorWalker(int controllerSlot);

// Enemies still about that the controller's own walk or its deep walkers placed.
int AreaEnemiesAbout(int controllerSlot);
