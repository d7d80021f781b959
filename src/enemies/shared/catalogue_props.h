// Names and numbers of the 2900 family's props (enemies/shared/catalogue_props.cpp), for
// the test range that shows them and for their tests.
#pragma once

#include "enemies/shared/ids.h"

constexpr int kCatalogueSpout = kCatalogueProp1;          // 2901: throws stage 0's tumblers 2003
constexpr int kCatalogueShaftStretch = kCatalogueProp2;   // 2902: runs stage 0's shaft scenery 2008
constexpr int kCatalogueBeacon = kCatalogueProp4;         // 2904: a beacon drifting in the depth
constexpr int kCatalogueGear = kCatalogueProp5;           // 2905: a gear drifting in the depth
constexpr int kCatalogueBeaconString = kCatalogueProp6;   // 2906: three beacons in a string
constexpr int kCatalogueGearPair = kCatalogueProp7;       // 2907: two gears turning together

// The walker's pace when the one who places it leaves its yv at 0 (a map's pace).
constexpr int kCatalogueWalkSpeed = 448;

// How deep the depth object 3000 swings, px below the ship's plane at its deepest.
constexpr int kDepthObjectSwing = 600;

// Their pictures, on the catalogue sheet (stages/catalogue_sheet.h).
constexpr int kSeqCatalogueBeacon = 85;
constexpr int kCatalogueBeaconFrames = 4;
constexpr int kSeqCatalogueGear = 86;
