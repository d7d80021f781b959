// Where the images of stage 17's regular enemies lie. Read by the game and by the asset
// generator, which paints every frame where it is cut.
//
// "data\teki_stage_x2_d.bmp" is loaded by stage set-up into slot 18 and cut into enemySeqs
// 64..72. Sizes and directions as for stage 16 (extra1_enemy_sheet.h): about three times
// the hit box, deep-layer enemies scaled by their depth to keep that size on screen, nose
// up for angle + 256, nose down for angle - 256, pointing right for the angle itself.
// Unless a line says otherwise a run is a loop of living frames whose frame 0 is the rest
// pose. The circling flier 237 and the waypoint flier 241 share one picture (69).
#pragma once

#include "stages/sheet_layout.h"

inline constexpr int kExtra2EnemySheetWidth = 2048;
inline constexpr int kExtra2EnemySheetHeight = 1024;

// {set, sequence, frames, x, y, w, h, columns, stepX, stepY}
inline constexpr CellRun kExtra2EnemyRuns[] = {
    {kEnemySeqs, 72, 4, 0, 0, 192, 320, 0, 0, 0},      // descending fortress 239, seen from above
    {kEnemySeqs, 67, 4, 768, 0, 192, 96, 2, 0, 0},     // battleship 235, bow right (flip 0): 0 whole .. 3 nearly broken
    {kEnemySeqs, 69, 4, 1152, 0, 144, 144, 0, 0, 0},   // circling flier 237 and waypoint flier 241, nose down
    {kEnemySeqs, 70, 4, 1152, 144, 144, 144, 0, 0, 0}, // twin-gun spinner 238, nose down
    {kEnemySeqs, 71, 2, 768, 192, 160, 160, 0, 0, 0},  // rolling tank 234, nose down: 0 alive, 1 the wreck
    {kEnemySeqs, 65, 2, 0, 320, 96, 96, 0, 0, 0},      // deep turret 232: 0 alive, 1 the wreck
    {kEnemySeqs, 66, 5, 192, 320, 96, 96, 0, 0, 0},    // ring gun 233: 0..3 turning, 4 the wreck
    {kEnemySeqs, 64, 2, 672, 352, 64, 64, 0, 0, 0},    // swarmer 231, nose down: 0, 1 the wing beat
};
