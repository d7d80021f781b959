// Where the images of stage 16's regular enemies lie. Read by the game and by the asset
// generator, which paints every frame where it is cut.
//
// "data\teki_stage_x1_d.bmp" is loaded by stage set-up into slot 18 and cut into enemySeqs
// 64..73. A sprite is drawn at scale 1 on the ship's plane, so it fills about three times
// its hit box; deep-layer enemies are drawn scaled by their depth so that they keep this
// size on screen. Directions as for the other stages: a type drawn at angle + 256 is
// painted nose up, at angle - 256 nose down, at its angle itself pointing right, at a fixed
// drawAngle as it stands. Unless a line says otherwise a run is a loop of living frames
// (breathing, blinking, turning) whose frame 0 is the rest pose.
#pragma once

#include "stages/sheet_layout.h"

inline constexpr int kExtra1EnemySheetWidth = 2048;
inline constexpr int kExtra1EnemySheetHeight = 1024;

// {set, sequence, frames, x, y, w, h, columns, stepX, stepY}
inline constexpr CellRun kExtra1EnemyRuns[] = {
    {kEnemySeqs, 64, 4, 0, 0, 256, 256, 0, 0, 0},      // gunship 190, nose up
    {kEnemySeqs, 68, 4, 1024, 0, 256, 256, 0, 0, 0},   // rising gunship 200, as it stands, nose down
    {kEnemySeqs, 65, 4, 0, 256, 128, 128, 0, 0, 0},    // beam gun 191, muzzle up
    {kEnemySeqs, 67, 4, 512, 256, 160, 160, 0, 0, 0},  // spinner 192, nose up (it spins)
    {kEnemySeqs, 66, 1, 1152, 256, 160, 160, 0, 0, 0}, // machine-gunner 193, nose down; only frame 0 is drawn
    {kEnemySeqs, 69, 4, 1312, 256, 64, 64, 0, 0, 0},   // escort 195, nose down
    {kEnemySeqs, 70, 2, 0, 416, 160, 160, 0, 0, 0},    // ground gun 196: 0 alive, 1 the wreck
    {kEnemySeqs, 73, 2, 320, 416, 160, 160, 0, 0, 0},  // hatch 198, pointing right: 0 shut, 1 the wreck
    {kEnemySeqs, 72, 2, 640, 416, 96, 96, 0, 0, 0},    // ground target 197: 0 whole, 1 the wreck
    {kEnemySeqs, 71, 5, 832, 416, 64, 64, 0, 0, 0},    // crawler 199, pointing right: 0..3 crawling, 4 dead
};
