// Where the pictures of the catalogue's types that no stage places lie: the heavy carrier
// 42 with its column and arms, the shrapnel turret 133 and its shrapnel 134, and the
// beacon and gear of the 2900 props. Read by the game and by the asset generator, which
// paints every frame where it is cut.
//
// "data\teki_catalogue.bmp" is loaded by the test range into slot 20 and cut into
// enemySeqs 78..88. Sizes are about one and a half times the hit box; every picture faces
// up (the game turns it by angle + 256). Arm segments run from the joint they hang on at
// the bottom of the cell to the next joint at the top.
#pragma once

#include "stages/sheet_layout.h"

inline constexpr int kCatalogueSheetWidth = 1024;
inline constexpr int kCatalogueSheetHeight = 512;

// {set, sequence, frames, x, y, w, h, columns, stepX, stepY}
inline constexpr CellRun kCatalogueRuns[] = {
    {kEnemySeqs, 78, 2, 0, 0, 192, 192, 0, 0, 0},     // heavy carrier body 42: 0, 1 its running lights
    {kEnemySeqs, 87, 2, 384, 0, 192, 192, 0, 0, 0},   // shrapnel turret 133: 0 shut, 1 burst open
    {kEnemySeqs, 79, 1, 768, 0, 80, 352, 0, 0, 0},    // column 43: six sockets down its length
    {kEnemySeqs, 86, 1, 864, 0, 128, 128, 0, 0, 0},   // gear 2905 (turns)
    {kEnemySeqs, 82, 2, 0, 192, 112, 112, 0, 0, 0},   // arm hand 46: 0 shut, 1 open and firing
    {kEnemySeqs, 83, 1, 224, 192, 80, 80, 0, 0, 0},   // carriage 47 that runs down the column
    {kEnemySeqs, 84, 1, 304, 192, 64, 64, 0, 0, 0},   // turret 48 on the carriage, barrel up
    {kEnemySeqs, 80, 1, 368, 192, 64, 96, 0, 0, 0},   // arm root 44: shoulder joint below
    {kEnemySeqs, 81, 1, 432, 192, 64, 96, 0, 0, 0},   // arm joint 45: elbow below
    {kEnemySeqs, 88, 4, 496, 192, 32, 32, 0, 0, 0},   // shrapnel 134: tumbling
    {kEnemySeqs, 85, 4, 0, 352, 64, 64, 0, 0, 0},     // beacon 2904 (and the depth object's light): blinking
};

inline constexpr SheetLayout kCatalogueSheet = {
    "data\\teki_catalogue.bmp", 20, kCatalogueSheetWidth, kCatalogueSheetHeight, kCatalogueRuns,
    int(sizeof(kCatalogueRuns) / sizeof(kCatalogueRuns[0])),
};
