// The scenery of stage 0 — a vertical shaft of bone and sinew with lifts and machinery, seen
// from above as the ship climbs it. Every image the area controllers and their props draw
// on the deep layers is cut from these sheets into enemySeqs 256..299; each controller
// loads its sheet when its area begins and releases it when the area is over. Read by the
// game and by the asset generator, which paints every image where it is cut.
#pragma once

#include "stages/sheet_layout.h"

// ---- the sequences, by what they show ----
enum Stage0SceneryImage {
  // "data\tex3d_00_00.bmp" (slot 30): the opening lift (2001 and its pieces)
  kSeqLiftDeck = 256,       // the lift platform from above, 512 x 512: riveted deck, brass rim
  kSeqLiftGirder = 257,     // a girder of the lift frame with sinew cables, 128 x 512
  kSeqLiftDoor = 258,       // one leaf of the lift's hatch, 256 x 256 (turned in 3D as it opens)
  kSeqLiftHousing = 259,    // the winch housing on the cage, 256 x 256
  kSeqLiftShard = 260,      // 4 frames, 64 x 64: tumbling metal and bone fragments
  kSeqLiftMachine = 261,    // the large winch machine, 192 x 264
  kSeqLiftGear = 262,       // a gear wheel, 128 x 128 (spins)

  // "data\tex3d_00_01.bmp" (slot 31): the shaft of area 1 (2007, 2008)
  kSeqShaftWall = 263,      // a long wall panel of the shaft, 512 x 1024: bone plates, sinew
  kSeqShaftFloor = 264,     // the grating far below, 512 x 512
  kSeqShaftRib = 265,       // a bone rib spanning the shaft, 512 x 128
  kSeqShaftLamp = 266,      // 4 frames, 64 x 64: a warning lamp that blinks

  // "data\tex3d_00_02.bmp" (slot 32): scenery of area 1's second half (2009, 2010, 2013, 2014)
  kSeqSinewPanel = 268,     // a wall panel overgrown with muscle, 512 x 512
  kSeqPipeBundle = 269,     // a bundle of pipes, 128 x 1024
  kSeqValveWheel = 270,     // a valve wheel, 128 x 128 (turns)
  kSeqVent = 271,           // 4 frames, 64 x 64: a vent that breathes
  kSeqBracket = 272,        // a machinery bracket, 256 x 256

  // "data\tex3d_00_05.bmp" (slot 35): the hive of area 2 (2016, 2017, 2018)
  kSeqHiveWall = 273,       // a flesh hive wall, 512 x 512
  kSeqHivePod = 274,        // 2 frames, 128 x 128: a launcher pod, shut and open
  kSeqHiveGrinder = 275,    // a spiked grinder sphere, 192 x 192
  kSeqHiveFloor = 276,      // the hive floor, 512 x 512

  // "data\tex3d_00_06.bmp" (slot 36): the mid-boss chamber of area 2 (2035, 2036, 2037)
  kSeqChamberFloor = 278,   // the chamber floor, 1024 x 512
  kSeqChamberPillar = 279,  // a pillar of fused bone, 128 x 512
  kSeqChamberMembrane = 280,  // a membrane wall, 512 x 512

  // "data\tex3d_00_03.bmp" (slot 33): the bone gallery of area 3 (2030, 2031, 2032, 2033)
  kSeqBoneFloor = 282,      // ground of bone tiles where the towers stand, 512 x 512
  kSeqBoneWall = 283,       // a gallery wall, 256 x 1024
  kSeqVertebra = 284,       // a vertebra of a column, 256 x 256
  kSeqGutter = 285,         // a gutter of sinew, 256 x 256

  // "data\tex3d_00_07.bmp" (slot 37): the machine deck of area 4 (2021, 2038)
  kSeqMachineFloor = 287,   // the industrial deck far below, 1024 x 512
  kSeqGantry = 288,         // a gantry crossing the shaft, 1024 x 256
  kSeqFan = 289,            // 4 frames, 128 x 128: a fan that turns

  // "data\hai_00_02.bmp" (slot 38) and "data\hai_00_03.bmp" (slot 39): far backdrops of area 4
  kSeqBackdropDeep = 291,   // haze of machinery at the bottom of the shaft, 512 x 512
  kSeqBackdropCore = 292,   // the glow of the core chamber below, 512 x 512

  // "data\tex3d_00_04.bmp" (slot 34): the core chamber of area 5 (2023, 2024, 2026..2028, 2034)
  kSeqCoreFloor = 293,      // the chamber floor around the core, 1024 x 512
  kSeqCoreWall = 294,       // a wall of ribs and vessels, 512 x 512
  kSeqCoreCannonBase = 295, // a cannon's turning base, 256 x 256
  kSeqCoreCannon = 296,     // its barrel, 128 x 256
  kSeqCoreVessel = 297,     // 2 frames, 256 x 256: a vessel that pulses
};

// ---- where each image lies ----
inline constexpr CellRun kLiftRuns[] = {
    {kEnemySeqs, kSeqLiftDeck, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqLiftGirder, 1, 512, 0, 128, 512, 0, 0, 0},
    {kEnemySeqs, kSeqLiftDoor, 1, 640, 0, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqLiftHousing, 1, 640, 256, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqLiftShard, 4, 512, 512, 64, 64, 0, 0, 0},
    {kEnemySeqs, kSeqLiftMachine, 1, 0, 512, 192, 264, 0, 0, 0},
    {kEnemySeqs, kSeqLiftGear, 1, 768, 512, 128, 128, 0, 0, 0},
};
inline constexpr CellRun kShaftRuns[] = {
    {kEnemySeqs, kSeqShaftWall, 1, 0, 0, 512, 1024, 0, 0, 0},
    {kEnemySeqs, kSeqShaftFloor, 1, 512, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqShaftRib, 1, 512, 512, 512, 128, 0, 0, 0},
    {kEnemySeqs, kSeqShaftLamp, 4, 512, 640, 64, 64, 0, 0, 0},
};
inline constexpr CellRun kMachineryRuns[] = {
    {kEnemySeqs, kSeqSinewPanel, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqPipeBundle, 1, 512, 0, 128, 1024, 0, 0, 0},
    {kEnemySeqs, kSeqValveWheel, 1, 640, 0, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqVent, 4, 640, 128, 64, 64, 2, 0, 0},
    {kEnemySeqs, kSeqBracket, 1, 768, 0, 256, 256, 0, 0, 0},
};
inline constexpr CellRun kHiveRuns[] = {
    {kEnemySeqs, kSeqHiveWall, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqHivePod, 2, 512, 0, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqHiveGrinder, 1, 768, 0, 192, 192, 0, 0, 0},
    {kEnemySeqs, kSeqHiveFloor, 1, 0, 512, 512, 512, 0, 0, 0},
};
inline constexpr CellRun kChamberRuns[] = {
    {kEnemySeqs, kSeqChamberFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqChamberPillar, 1, 0, 512, 128, 512, 0, 0, 0},
    {kEnemySeqs, kSeqChamberMembrane, 1, 128, 512, 512, 512, 0, 0, 0},
};
inline constexpr CellRun kGalleryRuns[] = {
    {kEnemySeqs, kSeqBoneFloor, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqBoneWall, 1, 512, 0, 256, 1024, 0, 0, 0},
    {kEnemySeqs, kSeqVertebra, 1, 768, 0, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqGutter, 1, 768, 256, 256, 256, 0, 0, 0},
};
inline constexpr CellRun kDeckRuns[] = {
    {kEnemySeqs, kSeqMachineFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqGantry, 1, 0, 512, 1024, 256, 0, 0, 0},
    {kEnemySeqs, kSeqFan, 4, 0, 768, 128, 128, 0, 0, 0},
};
inline constexpr CellRun kBackdropDeepRuns[] = {{kEnemySeqs, kSeqBackdropDeep, 1, 0, 0, 512, 512, 0, 0, 0}};
inline constexpr CellRun kBackdropCoreRuns[] = {{kEnemySeqs, kSeqBackdropCore, 1, 0, 0, 512, 512, 0, 0, 0}};
inline constexpr CellRun kCoreChamberRuns[] = {
    {kEnemySeqs, kSeqCoreFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqCoreWall, 1, 0, 512, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqCoreCannonBase, 1, 512, 512, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqCoreCannon, 1, 768, 512, 128, 256, 0, 0, 0},
    {kEnemySeqs, kSeqCoreVessel, 2, 512, 768, 256, 256, 0, 0, 0},
};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kLiftSheet = K2_LAYOUT("data\\tex3d_00_00.bmp", 30, 1024, 1024, kLiftRuns);
inline constexpr SheetLayout kShaftSheet = K2_LAYOUT("data\\tex3d_00_01.bmp", 31, 1024, 1024, kShaftRuns);
inline constexpr SheetLayout kMachinerySheet = K2_LAYOUT("data\\tex3d_00_02.bmp", 32, 1024, 1024, kMachineryRuns);
inline constexpr SheetLayout kGallerySheet = K2_LAYOUT("data\\tex3d_00_03.bmp", 33, 1024, 1024, kGalleryRuns);
inline constexpr SheetLayout kCoreChamberSheet = K2_LAYOUT("data\\tex3d_00_04.bmp", 34, 1024, 1024, kCoreChamberRuns);
inline constexpr SheetLayout kHiveSheet = K2_LAYOUT("data\\tex3d_00_05.bmp", 35, 1024, 1024, kHiveRuns);
inline constexpr SheetLayout kChamberSheet = K2_LAYOUT("data\\tex3d_00_06.bmp", 36, 1024, 1024, kChamberRuns);
inline constexpr SheetLayout kDeckSheet = K2_LAYOUT("data\\tex3d_00_07.bmp", 37, 1024, 1024, kDeckRuns);
inline constexpr SheetLayout kBackdropDeepSheet = K2_LAYOUT("data\\hai_00_02.bmp", 38, 512, 512, kBackdropDeepRuns);
inline constexpr SheetLayout kBackdropCoreSheet = K2_LAYOUT("data\\hai_00_03.bmp", 39, 512, 512, kBackdropCoreRuns);
#undef K2_LAYOUT

// Every scenery sheet, for the generator and the tests.
inline constexpr const SheetLayout* kStage0ScenerySheets[] = {
    &kLiftSheet, &kShaftSheet, &kMachinerySheet, &kGallerySheet, &kCoreChamberSheet,
    &kHiveSheet, &kChamberSheet, &kDeckSheet, &kBackdropDeepSheet, &kBackdropCoreSheet,
};
