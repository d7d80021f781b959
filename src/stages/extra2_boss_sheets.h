// The sheets of stage 17's boss 1130 and its name caption, loaded by the area-4 controller
// 2825 when its area begins and released when the boss is gone: the body into slot 26,
// the name into slot 7. Read by the game and by the asset generator, which paints every
// frame where it is cut. Each run is a loop of living frames whose frame 0 is the rest
// pose, unless a line says otherwise.
#pragma once

#include "stages/sheet_layout.h"
#include "stages/stage0_boss_sheets.h"  // kBossNameRuns

// Boss 1130, "data\teki_stage_x2_boss01.bmp" (slot 26): a flying fortress about 400 px
// across, drawn as it stands (heading down the screen), its six turrets 1131 set on its deck
// up to 190 px from its centre and its engines smoking above it. The turrets turn toward the
// ship and are drawn at their angle: painted pointing right. They are set to frame 1 when
// they are placed: frame 0 is the hatch shut, 1 the gun out.
inline constexpr CellRun kJuctabedldgeRuns[] = {
    {kEnemySeqs, 256, 4, 0, 0, 512, 512, 2, 0, 0},     // body 1130
    {kEnemySeqs, 257, 2, 1024, 0, 96, 96, 0, 0, 0},    // turret 1131: 0 shut, 1 out
};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kJuctabedldgeSheet =
    K2_LAYOUT("data\\teki_stage_x2_boss01.bmp", 26, 1216, 1024, kJuctabedldgeRuns);
inline constexpr SheetLayout kJuctabedldgeNameSheet =
    K2_LAYOUT("data\\bos_name_x2_juctabedldge.bmp", 7, 512, 384, kBossNameRuns);
#undef K2_LAYOUT
