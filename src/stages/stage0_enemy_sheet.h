// Where the images of stage 0's regular enemies lie on "data\teki_stage_00_d.bmp": the runs
// stage set-up cuts into enemySeqs 64 and up. Read by the game and by the asset generator,
// which paints every frame where it is cut.
//
// A sprite is drawn at scale 1 on the ship's plane, so each cell is about twice the hit box
// of the enemy that shows it (larger where limbs, barrels or fins reach past the box). Every
// sequence has eight frames; the behaviours pick them as follows (the rest animate):
// - 76, the crawler: frame 1 is its wreck.
// - 81, the tentacle head: frames 0..7 are its pitch, from looking ahead to looking straight
//   down at the ship below it; 3 is where it starts.
// - 89, the snake's side pods: flip between frames 0 and 1 every frame.
// Cells are packed in shelves of one height; a run whose frames wrap uses `columns`.
#pragma once

#include "stages/sheet_layout.h"

inline constexpr int kStage0EnemySheetWidth = 1024;
inline constexpr int kStage0EnemySheetHeight = 2048;

// {set, sequence, frames, x, y, w, h, columns, stepX, stepY}
inline constexpr CellRun kStage0EnemyRuns[] = {
    // y 0: the crawler 165, its wreck in frame 1.
    {kEnemySeqs, 76, 8, 0, 0, 128, 256, 0, 0, 0},
    // y 256: the carrier 155 that rises from the depth.
    {kEnemySeqs, 68, 8, 0, 256, 128, 192, 0, 0, 0},
    // y 448: the carrier 177 with jointed arms; beside it the stream part 163 and the
    // tentacle head.
    {kEnemySeqs, 91, 8, 0, 448, 96, 192, 0, 0, 0},
    {kEnemySeqs, 74, 8, 768, 448, 32, 32, 0, 0, 0},
    {kEnemySeqs, 81, 8, 768, 480, 64, 64, 4, 0, 0},
    // y 640: the arm segments 178, root to hand.
    {kEnemySeqs, 92, 8, 0, 640, 64, 160, 0, 0, 0},
    {kEnemySeqs, 93, 8, 512, 640, 64, 144, 0, 0, 0},
    // y 800: the last arm segment, the snake's first tail link and the tentacle links.
    {kEnemySeqs, 94, 8, 0, 800, 64, 144, 0, 0, 0},
    {kEnemySeqs, 86, 8, 512, 800, 64, 96, 0, 0, 0},
    {kEnemySeqs, 80, 8, 512, 896, 48, 48, 0, 0, 0},
    // y 944: the spinning star 150.
    {kEnemySeqs, 64, 8, 0, 944, 128, 128, 0, 0, 0},
    // y 1072: the snake's head 173 and the crawler's hatches 166.
    {kEnemySeqs, 85, 8, 0, 1072, 96, 112, 0, 0, 0},
    {kEnemySeqs, 79, 8, 768, 1072, 48, 48, 5, 0, 0},
    // y 1184: the star's arms 151.
    {kEnemySeqs, 65, 8, 0, 1184, 128, 128, 0, 0, 0},
    // y 1312: the gunship 164 and the carrier's pod joints 157.
    {kEnemySeqs, 75, 8, 0, 1312, 96, 96, 0, 0, 0},
    {kEnemySeqs, 70, 8, 768, 1312, 48, 48, 5, 0, 0},
    // y 1408: the jet 180 and the carrier's pod guns 158.
    {kEnemySeqs, 83, 8, 0, 1408, 96, 96, 0, 0, 0},
    {kEnemySeqs, 71, 8, 768, 1408, 48, 48, 5, 0, 0},
    // y 1504: the arm carrier's stern 179.
    {kEnemySeqs, 95, 8, 0, 1504, 128, 96, 0, 0, 0},
    // y 1600: the rising carrier's stern 159 and the star's arm segments 152.
    {kEnemySeqs, 72, 8, 0, 1600, 64, 80, 0, 0, 0},
    {kEnemySeqs, 66, 8, 512, 1600, 64, 64, 0, 0, 0},
    // y 1680: the snake's tail guns 175.
    {kEnemySeqs, 90, 8, 0, 1680, 96, 64, 0, 0, 0},
    // y 1744 on: the 64-pixel parts, two sequences to a row.
    {kEnemySeqs, 67, 8, 0, 1744, 64, 64, 0, 0, 0},    // the star's tip guns 153
    {kEnemySeqs, 69, 8, 512, 1744, 64, 64, 0, 0, 0},  // the carrier's missile pods 156
    {kEnemySeqs, 73, 8, 0, 1808, 64, 64, 0, 0, 0},    // the fliers 161 and 169
    {kEnemySeqs, 82, 8, 512, 1808, 64, 64, 0, 0, 0},  // the tower's storeys 170, 171
    {kEnemySeqs, 84, 8, 0, 1872, 64, 64, 0, 0, 0},    // the tower's turret 172
    {kEnemySeqs, 87, 8, 512, 1872, 64, 64, 0, 0, 0},  // the snake's tail links 2..6
    {kEnemySeqs, 88, 8, 0, 1936, 64, 64, 0, 0, 0},    // the snake's tail tip
    {kEnemySeqs, 89, 8, 512, 1936, 64, 64, 0, 0, 0},  // the snake's side pods 176
};
