// Where the images of stage 1's regular enemies lie. Read by the game and by the asset
// generator, which paints every frame where it is cut.
//
// "data\teki_stage_01_002.bmp" is loaded by stage set-up into slot 18 and cut into the
// sequences of the stage-0 regular enemies that the stage-1 maps place again, painted anew
// in the citadel's flesh and brass: the rising carrier 155 with its pods (68..72), the
// fliers 161 (73), the jet 180 (83) and the carrier with jointed arms 177 (91..95). The
// maps place no other of them: the other stage-0 sequences are taken by the stage-1 bosses
// (74..82, 87..90, 96..116) or by the risers (64, 65), whose sheets are cut while an area
// runs and released after it. The platform riders 213..218 draw from the common sheet.
//
// "data\teki_stage_01_001.bmp" is loaded by the area-1 controller 2050 into slot 19: the
// risers 210, 212 (64) with the wings 211 (65) and the props of area 1 (300..302).
//
// Every run has the frames of its stage-0 counterpart, so the behaviours pick them alike.
#pragma once

#include "stages/sheet_layout.h"

inline constexpr int kStage1EnemySheetWidth = 1024;
inline constexpr int kStage1EnemySheetHeight = 1024;

// {set, sequence, frames, x, y, w, h, columns, stepX, stepY}
inline constexpr CellRun kStage1EnemyRuns[] = {
    {kEnemySeqs, 68, 8, 0, 0, 128, 192, 0, 0, 0},      // the carrier 155 rising from the depth
    {kEnemySeqs, 91, 8, 0, 192, 96, 192, 0, 0, 0},     // the carrier 177 with jointed arms
    {kEnemySeqs, 69, 8, 768, 192, 64, 64, 4, 0, 0},    // the carrier's missile pods 156
    {kEnemySeqs, 92, 8, 0, 384, 64, 160, 0, 0, 0},     // the arm segments 178, root..
    {kEnemySeqs, 93, 8, 512, 384, 64, 144, 0, 0, 0},   // ..middle..
    {kEnemySeqs, 94, 8, 0, 544, 64, 144, 0, 0, 0},     // ..hand
    {kEnemySeqs, 95, 8, 512, 544, 128, 96, 4, 0, 0},   // the arm carrier's stern 179
    {kEnemySeqs, 83, 8, 0, 736, 96, 96, 0, 0, 0},      // the jet 180
    {kEnemySeqs, 70, 8, 768, 736, 48, 48, 5, 0, 0},    // the pod joints 157
    {kEnemySeqs, 72, 8, 0, 832, 64, 80, 0, 0, 0},      // the rising carrier's stern 159
    {kEnemySeqs, 73, 8, 512, 832, 64, 64, 0, 0, 0},    // the fliers 161
    {kEnemySeqs, 71, 8, 0, 912, 48, 48, 0, 0, 0},      // the pod guns 158
};

// The props of area 1 on "data\teki_stage_01_001.bmp".
enum Stage1Area1Image {
  kSeqRiser = 64,           // 8 frames, 128 x 128: the risers 210, 212, nose up (angle + 256)
  kSeqRiserWing = 65,       // 8 frames, 128 x 128: wing 211, the left one (flip 0); 0, 1 its beat
  kSeqGunEyeMount = 300,    // 4 frames, 256 x 256: the brass eye-mount 2054 that aims in 3D
  kSeqGantryArm = 301,      // 1 frame, 256 x 128: the gantry arm 2055 that carries a 2903
  kSeqVeinDrape = 302,      // 4 frames, 128 x 256: a breathing drape of veins (2056)
};

inline constexpr CellRun kStage1Area1EnemyRuns[] = {
    {kEnemySeqs, kSeqRiser, 8, 0, 0, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqRiserWing, 8, 0, 128, 128, 128, 0, 0, 0},
    {kEnemySeqs, kSeqGunEyeMount, 4, 0, 256, 256, 256, 0, 0, 0},
    {kEnemySeqs, kSeqGantryArm, 1, 0, 512, 256, 128, 0, 0, 0},
    {kEnemySeqs, kSeqVeinDrape, 4, 256, 512, 128, 256, 0, 0, 0},
};

inline constexpr SheetLayout kStage1Area1EnemySheet = {
    "data\\teki_stage_01_001.bmp", 19, 1024, 1024, kStage1Area1EnemyRuns,
    int(sizeof kStage1Area1EnemyRuns / sizeof kStage1Area1EnemyRuns[0])};
