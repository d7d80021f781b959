// The sheets of stage 16's boss 1070 and its name caption, loaded by the area-4 controller
// 2802 when its area begins and released when the boss is gone: the body into slot 26,
// the name into slot 7. Read by the game and by the asset generator, which paints every
// frame where it is cut. Cells are sized as for the other bosses (about three times the
// hit box); each run is a loop of living frames whose frame 0 is the rest pose.
#pragma once

#include "stages/sheet_layout.h"
#include "stages/stage0_boss_sheets.h"  // kBossNameRuns

// Boss 1070, "data\teki_stage_x1_boss.bmp" (slot 26). The body heads down (angle 256) and
// is drawn at angle - 256: painted nose down, its beam muzzle 144 px below its centre. The
// guns 1071 sit 28 px above it, 18 px to either side; the turrets 1072 further out.
inline constexpr CellRun kJuctaRuns[] = {
    {kEnemySeqs, 256, 4, 0, 0, 512, 384, 2, 0, 0},     // body 1070, nose down
    {kEnemySeqs, 258, 4, 1024, 0, 96, 96, 0, 0, 0},    // gun 1071, muzzle down
    {kEnemySeqs, 261, 4, 1024, 96, 144, 144, 0, 0, 0}, // turret 1072, seen from above
};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kJuctaSheet =
    K2_LAYOUT("data\\teki_stage_x1_boss.bmp", 26, 1600, 768, kJuctaRuns);
inline constexpr SheetLayout kJuctaNameSheet =
    K2_LAYOUT("data\\bos_name_x1_jucta.bmp", 7, 512, 384, kBossNameRuns);
#undef K2_LAYOUT
