// The scenery of stage 16 — the hive under the ice: a drowned foundry of frost-bound steel
// far below, overgrown by a hive of amber resin and lit by violet lamps. Every image the
// area controllers and their props draw is cut from these sheets into enemySeqs 384..399;
// each controller loads its sheets when its area begins and releases them when the area is
// over. The boss area shows "data\tex3d_x1_04.bmp" again (kCitadelFarSheet of
// stage1_scenery_sheets.h, slot 38, enemySeqs 360) far below the boss.
// Read by the game and by the asset generator, which paints every image where it is cut.
// Floors tile top to bottom (a scrolling floor is two or three copies in a row); frames of
// a prop are a loop whose frame 0 is the rest pose.
#pragma once

#include "stages/sheet_layout.h"

enum Extra1SceneryImage {
  // "data\tex3d_x1_01.bmp" (slot 30), area 1 (2800): the frozen foundry ground far below,
  // where the ground guns, targets and hatches stand
  kSeqFrozenGround = 384,   // 1024 x 512, tiles top to bottom
  kSeqFoundryRuin = 385,    // 256 x 256: a broken furnace block seen from above

  // "data\tex3d_x1_02.bmp" (slot 31), area 1: the ice shaft the ship descends
  kSeqIceWall = 386,      // 512 x 1024: an ice-crusted wall panel, tiles top to bottom
  kSeqGirder = 387,         // 512 x 128: a steel girder across the shaft

  // "data\tex3d_x1_03.bmp" (slot 32), area 1: things hanging in the shaft
  kSeqVioletLamp = 388,     // 4 frames, 128 x 128: a lamp in a cage that flickers (drawn added)
  kSeqIceShard = 389,       // 4 frames, 128 x 256: a drifting shard of ice that turns

  // "data\tex3d_x1_05.bmp" (slot 33), areas 2 and 3 (2801, 2808, 2809, 2811): the hive
  kSeqHiveComb = 390,       // 1024 x 512: a floor of resin comb, tiles top to bottom
  kSeqResinColumn = 391,    // 2 frames, 128 x 512: a column of resin that swells and settles

  // "data\tex3d_x1_06.bmp" (slot 34), area 2: the hive's walls
  kSeqCombWall = 392,       // 512 x 512: a wall of comb cells
  kSeqLarvaPod = 393,       // 4 frames, 128 x 128: a sealed cell with something breathing inside

  // "data\tex3d_x1_07.bmp" (slot 35), area 3: the forge at the bottom of the hive
  kSeqForgeFloor = 394,     // 1024 x 512: iron plates with violet molten seams under the ice
  kSeqForgeChain = 395,     // 128 x 512: a hanging chain
  kSeqForgePiston = 396,    // 2 frames, 256 x 256: a piston head, up and down
};

inline constexpr CellRun kFrozenGroundRuns[] = {
    {kEnemySeqs, kSeqFrozenGround, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqFoundryRuin, 1, 0, 512, 256, 256, 0, 0, 0},
};
inline constexpr CellRun kIceShaftRuns[] = {
    {kEnemySeqs, kSeqIceWall, 1, 0, 0, 512, 1024, 0, 0, 0},
    {kEnemySeqs, kSeqGirder, 1, 512, 0, 512, 128, 0, 0, 0},
};
inline constexpr CellRun kShaftHangingRuns[] = {
    {kEnemySeqs, kSeqVioletLamp, 4, 0, 0, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqIceShard, 4, 0, 128, 128, 256, 0, 0, 0},
};
inline constexpr CellRun kHiveCombRuns[] = {
    {kEnemySeqs, kSeqHiveComb, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqResinColumn, 2, 0, 512, 128, 512, 0, 0, 0},
};
inline constexpr CellRun kCombWallRuns[] = {
    {kEnemySeqs, kSeqCombWall, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqLarvaPod, 4, 512, 0, 128, 128, 2, 0, 0},
};
inline constexpr CellRun kForgeRuns[] = {
    {kEnemySeqs, kSeqForgeFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqForgeChain, 1, 0, 512, 128, 512, 0, 0, 0},
    {kEnemySeqs, kSeqForgePiston, 2, 128, 512, 256, 256, 0, 0, 0},
};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kFrozenGroundSheet = K2_LAYOUT("data\\tex3d_x1_01.bmp", 30, 1024, 768, kFrozenGroundRuns);
inline constexpr SheetLayout kIceShaftSheet = K2_LAYOUT("data\\tex3d_x1_02.bmp", 31, 1024, 1024, kIceShaftRuns);
inline constexpr SheetLayout kShaftHangingSheet = K2_LAYOUT("data\\tex3d_x1_03.bmp", 32, 512, 384, kShaftHangingRuns);
inline constexpr SheetLayout kHiveCombSheet = K2_LAYOUT("data\\tex3d_x1_05.bmp", 33, 1024, 1024, kHiveCombRuns);
inline constexpr SheetLayout kCombWallSheet = K2_LAYOUT("data\\tex3d_x1_06.bmp", 34, 768, 512, kCombWallRuns);
inline constexpr SheetLayout kForgeSheet = K2_LAYOUT("data\\tex3d_x1_07.bmp", 35, 1024, 1024, kForgeRuns);
#undef K2_LAYOUT

// Every scenery sheet stage 16 loads itself (tex3d_x1_04 is listed with stage 1's).
inline constexpr const SheetLayout* kExtra1ScenerySheets[] = {
    &kFrozenGroundSheet, &kIceShaftSheet, &kShaftHangingSheet,
    &kHiveCombSheet,       &kCombWallSheet, &kForgeSheet,
};
