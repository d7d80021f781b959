// The scenery of stage 1 — the citadel of flesh the ship enters after the shaft: membranes,
// veins and organs held in brass. Every image the area controllers and their props draw is
// cut from these sheets into enemySeqs 310..361 and 387; each controller loads its sheets
// when its area begins and releases them when the area is over. Area 1 also shows the core
// chamber of stage 0 ("data\tex3d_00_04.bmp", stage0_scenery_sheets.h) falling away below.
// Read by the game and by the asset generator, which paints every image where it is cut.
//
// Two sheets are pictures of maps: the turning platform of area 3 is the body layer of
// "data\st_01_00.fmf" (32 x 32 cells of 64 px) and the two hazards of area 5 are those of
// "data\st_01_02_1.fmf" and "data\st_01_02_2.fmf" (8 x 64 cells each), painted at half size
// (32 px a cell) and drawn at scale 2, so what kills the ship is exactly what shows as wall.
#pragma once

#include "stages/sheet_layout.h"

enum Stage1SceneryImage {
  // "data\tex3d_01_01.bmp" (slot 31): around the turning platform of area 3 (2059, 2062)
  kSeqAbyssFloor = 310,     // the citadel's depths far below the platform, 512 x 512
  kSeqPlatformHub = 311,    // a brass hub of the platform's axle, 256 x 256
  kSeqMembraneShred = 312,  // 4 frames, 128 x 128: drifting shreds of membrane
  kSeqVeinCable = 313,      // a vein cable hanging into the depth, 128 x 512
  kSeqBrassLamp = 314,      // 4 frames, 64 x 64: a brass lamp that blinks

  // "data\tex3d_01_05.bmp" (slot 37): the gate of area 2 behind boss 1080 (2057, 2058)
  kSeqGateFloor = 320,      // the gate's ground, 1024 x 512
  kSeqGateWall = 321,       // a gate wall panel of flesh with brass studs, 512 x 512
  kSeqVeinColumn = 322,     // 2 frames, 128 x 512: a column of veins that pulses
  kSeqRibArch = 323,        // a brass-bound rib arch, 256 x 128

  // "data\tex3d_01_03.bmp" (slot 35): the organ chamber of areas 4 and 6 (2060, 2061, 2080, 2081)
  kSeqOrganFloor = 330,     // the chamber floor, 1024 x 512
  kSeqOrganWall = 331,      // a wall of organs, 512 x 512
  kSeqHeartValve = 332,     // 4 frames, 128 x 128: a valve that opens and shuts
  kSeqBrassPipe = 333,      // a brass pipe, 128 x 384
  kSeqMembraneCurtain = 334,  // a curtain of membrane, 384 x 384

  // "data\tex3d_01_02_1.bmp" (slot 32) and "data\tex3d_01_02_2.bmp" (slot 33): the two
  // turning hazards of area 5 (2066), each the picture of its map
  kSeqHazardA = 340,        // 256 x 2048, drawn at scale 2: "data\st_01_02_1.fmf"
  kSeqHazardB = 341,        // 256 x 2048, drawn at scale 2: "data\st_01_02_2.fmf"

  // "data\tex3d_01_04.bmp" (slot 36): the gut of areas 5 and 7 (2065, 2067..2069, 2085, 2086)
  kSeqGutFloor = 350,       // the gut's floor, 1024 x 512
  kSeqGutWall = 351,        // a wall of ribs, 512 x 512
  kSeqSphincter = 352,      // 2 frames, 256 x 256: a ring of muscle, open and closing
  kSeqCilia = 353,          // 4 frames, 128 x 128: cilia that sway
  kSeqBrassStrut = 354,     // a brass strut, 512 x 128

  // "data\tex3d_x1_04.bmp" (slot 38): the citadel's outer wall far below area 1 (2050);
  // the extra stage 16 shows it again
  kSeqCitadelFar = 360,     // 512 x 512

  // "data\tex3d_01_00.bmp" (slot 30): the turning platform itself (2059, drawKind 8)
  kSeqPlatform = 387,       // 1024 x 1024, drawn at scale 2: "data\st_01_00.fmf"
};

inline constexpr CellRun kPlatformRuns[] = {
    {kEnemySeqs, kSeqPlatform, 1, 0, 0, 1024, 1024, 0, 0, 0},
};
inline constexpr CellRun kAbyssRuns[] = {
    {kEnemySeqs, kSeqAbyssFloor, 1, 0, 0, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqPlatformHub, 1, 512, 0, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqVeinCable, 1, 768, 0, 128, 512, 0, 0, 0},
    {kEnemySeqs, kSeqMembraneShred, 4, 0, 512, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqBrassLamp, 4, 512, 512, 64, 64, 0, 0, 0},
};
inline constexpr CellRun kGateRuns[] = {
    {kEnemySeqs, kSeqGateFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqGateWall, 1, 0, 512, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqVeinColumn, 2, 512, 512, 128, 512, 0, 0, 0},
    {kEnemySeqs, kSeqRibArch, 1, 768, 512, 256, 128, 0, 0, 0},
};
inline constexpr CellRun kOrganChamberRuns[] = {
    {kEnemySeqs, kSeqOrganFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqOrganWall, 1, 0, 512, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqHeartValve, 4, 512, 512, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqBrassPipe, 1, 512, 640, 128, 384, 0, 0, 0},
    {kEnemySeqs, kSeqMembraneCurtain, 1, 640, 640, 384, 384, 0, 0, 0},
};
inline constexpr CellRun kHazardARuns[] = {{kEnemySeqs, kSeqHazardA, 1, 0, 0, 256, 2048, 0, 0, 0}};
inline constexpr CellRun kHazardBRuns[] = {{kEnemySeqs, kSeqHazardB, 1, 0, 0, 256, 2048, 0, 0, 0}};
inline constexpr CellRun kGutRuns[] = {
    {kEnemySeqs, kSeqGutFloor, 1, 0, 0, 1024, 512, 0, 0, 0},
    {kEnemySeqs, kSeqGutWall, 1, 0, 512, 512, 512, 0, 0, 0},
    {kEnemySeqs, kSeqSphincter, 2, 512, 512, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqCilia, 4, 512, 768, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqBrassStrut, 1, 512, 896, 512, 128, 0, 0, 0},
};
inline constexpr CellRun kCitadelFarRuns[] = {{kEnemySeqs, kSeqCitadelFar, 1, 0, 0, 512, 512, 0, 0, 0}};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kPlatformSheet = K2_LAYOUT("data\\tex3d_01_00.bmp", 30, 1024, 1024, kPlatformRuns);
inline constexpr SheetLayout kAbyssSheet = K2_LAYOUT("data\\tex3d_01_01.bmp", 31, 1024, 1024, kAbyssRuns);
inline constexpr SheetLayout kHazardASheet = K2_LAYOUT("data\\tex3d_01_02_1.bmp", 32, 256, 2048, kHazardARuns);
inline constexpr SheetLayout kHazardBSheet = K2_LAYOUT("data\\tex3d_01_02_2.bmp", 33, 256, 2048, kHazardBRuns);
inline constexpr SheetLayout kOrganChamberSheet = K2_LAYOUT("data\\tex3d_01_03.bmp", 35, 1024, 1024, kOrganChamberRuns);
inline constexpr SheetLayout kGutSheet = K2_LAYOUT("data\\tex3d_01_04.bmp", 36, 1024, 1024, kGutRuns);
inline constexpr SheetLayout kGateSheet = K2_LAYOUT("data\\tex3d_01_05.bmp", 37, 1024, 1024, kGateRuns);
inline constexpr SheetLayout kCitadelFarSheet = K2_LAYOUT("data\\tex3d_x1_04.bmp", 38, 512, 512, kCitadelFarRuns);
#undef K2_LAYOUT

// Every scenery sheet of stage 1, for the generator and the tests.
inline constexpr const SheetLayout* kStage1ScenerySheets[] = {
    &kPlatformSheet, &kAbyssSheet, &kHazardASheet, &kHazardBSheet,
    &kOrganChamberSheet, &kGutSheet, &kGateSheet, &kCitadelFarSheet,
};
