// The scenery of stage 17 — the ash armada: a fleet of war machines over a burnt plain,
// under smoke lit from below by fires. Every image the area controllers and their props
// draw is cut from these sheets into enemySeqs 386..397. Stage set-up loads two of them for
// the whole stage (slots 32 and 33, cut whole into 386 and 387: stage_data.h); the area
// controllers load the others when their area begins and release them when it is over.
// Read by the game and by the asset generator, which paints every image where it is cut.
// Floors tile top to bottom (a scrolling floor is two or three copies in a row); frames of
// a prop are a loop whose frame 0 is the rest pose.
#pragma once

#include "stages/sheet_layout.h"

enum Extra2SceneryImage {
  // Loaded by stage set-up for the whole stage:
  kSeqSmokeBand = 386,      // "data\tex3d_x2_02.bmp" (slot 32), 512 x 256: a band of smoke
                            // that drifts between the layers (drawn translucent)
  kSeqAshPlain = 387,       // "data\tex3d_x2_03.bmp" (slot 33), 512 x 512: the burnt plain,
                            // tiles in both directions

  // "data\tex3d_x2_00.bmp" (slot 30), area 1 (2820, 2822): the battlefield
  kSeqCraterField = 388,    // 1024 x 512: craters, trenches and burnt wrecks, tiles top to bottom
  kSeqWreckHull = 389,      // 256 x 256: a broken hull lying on the plain

  // "data\tex3d_x2_04.bmp" (slot 34), area 2 (2823, 2824): above the fleet
  kSeqCarrierDeck = 390,    // 1024 x 512: the deck plates of a carrier, tiles top to bottom
  kSeqSearchlight = 391,    // 4 frames, 128 x 128: a searchlight that sweeps (drawn added)

  // "data\tex3d_x2_01.bmp" (slot 31), area 3 (2821, 2822): the flagship's hull
  kSeqHullPlates = 392,     // 1024 x 512: armour plates with hatches and rivets, tiles top to bottom
  kSeqExhaustVent = 393,    // 4 frames, 128 x 128: a vent glowing and smoking
  kSeqAntennaMast = 394,    // 128 x 512: a mast with aerials

  // "data\tex3d_x2_05.bmp" (slot 35), area 4 (2825, 2826): under the boss
  kSeqStormFar = 395,       // 512 x 512: the plain far below under a storm of fire
  kSeqEmberCloud = 396,     // 4 frames, 256 x 256: a cloud lit by embers (drawn added)
};

inline constexpr CellRun kSmokeBandRuns[] = {{kEnemySeqs, kSeqSmokeBand, 1, 0, 0, 512, 256, 0, 0, 0}};
inline constexpr CellRun kAshPlainRuns[] = {{kEnemySeqs, kSeqAshPlain, 1, 0, 0, 512, 512, 0, 0, 0}};
inline constexpr CellRun kBattlefieldRuns[] = {
    {kEnemySeqs, kSeqCraterField, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqWreckHull, 1, 0, 512, 256, 256, 0, 0, 0},
};
inline constexpr CellRun kCarrierDeckRuns[] = {
    {kEnemySeqs, kSeqCarrierDeck, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqSearchlight, 4, 0, 512, 128, 128, 0, 0, 0},
};
inline constexpr CellRun kFlagshipHullRuns[] = {
    {kEnemySeqs, kSeqHullPlates, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqExhaustVent, 4, 0, 512, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqAntennaMast, 1, 512, 512, 128, 512, 0, 0, 0},
};
inline constexpr CellRun kStormRuns[] = {
    {kEnemySeqs, kSeqStormFar, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqEmberCloud, 4, 512, 0, 256, 256, 2, 0, 0},
};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kSmokeBandSheet = K2_LAYOUT("data\\tex3d_x2_02.bmp", 32, 512, 256, kSmokeBandRuns);
inline constexpr SheetLayout kAshPlainSheet = K2_LAYOUT("data\\tex3d_x2_03.bmp", 33, 512, 512, kAshPlainRuns);
inline constexpr SheetLayout kBattlefieldSheet = K2_LAYOUT("data\\tex3d_x2_00.bmp", 30, 1024, 768, kBattlefieldRuns);
inline constexpr SheetLayout kCarrierDeckSheet = K2_LAYOUT("data\\tex3d_x2_04.bmp", 34, 1024, 640, kCarrierDeckRuns);
inline constexpr SheetLayout kFlagshipHullSheet = K2_LAYOUT("data\\tex3d_x2_01.bmp", 31, 1024, 1024, kFlagshipHullRuns);
inline constexpr SheetLayout kStormSheet = K2_LAYOUT("data\\tex3d_x2_05.bmp", 35, 1024, 512, kStormRuns);
#undef K2_LAYOUT

// The scenery sheets the area controllers of stage 17 load (set-up loads the other two).
inline constexpr const SheetLayout* kExtra2ScenerySheets[] = {
    &kBattlefieldSheet, &kCarrierDeckSheet, &kFlagshipHullSheet, &kStormSheet,
};
