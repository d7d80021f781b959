// Where the images of stage 0's regular enemies lie on "data\teki_stage_00_d.bmp": the runs
// stage set-up cuts into enemySeqs 64 and up. Read by the game and by the asset generator,
// which paints every frame where it is cut.
#pragma once

#include "stages/sheet_layout.h"

// Every sequence the stage's enemies name (64..95), eight 64 x 64 frames each, two
// sequences to a row.
inline constexpr CellRun kStage0EnemyRuns[] = {
#define K2_STAGE0_RUN(s) {kEnemySeqs, s, 8, ((s - 64) % 2) * 512, ((s - 64) / 2) * 64, 64, 64, 0, 0, 0}
    K2_STAGE0_RUN(64), K2_STAGE0_RUN(65), K2_STAGE0_RUN(66), K2_STAGE0_RUN(67),
    K2_STAGE0_RUN(68), K2_STAGE0_RUN(69), K2_STAGE0_RUN(70), K2_STAGE0_RUN(71),
    K2_STAGE0_RUN(72), K2_STAGE0_RUN(73), K2_STAGE0_RUN(74), K2_STAGE0_RUN(75),
    K2_STAGE0_RUN(76), K2_STAGE0_RUN(77), K2_STAGE0_RUN(78), K2_STAGE0_RUN(79),
    K2_STAGE0_RUN(80), K2_STAGE0_RUN(81), K2_STAGE0_RUN(82), K2_STAGE0_RUN(83),
    K2_STAGE0_RUN(84), K2_STAGE0_RUN(85), K2_STAGE0_RUN(86), K2_STAGE0_RUN(87),
    K2_STAGE0_RUN(88), K2_STAGE0_RUN(89), K2_STAGE0_RUN(90), K2_STAGE0_RUN(91),
    K2_STAGE0_RUN(92), K2_STAGE0_RUN(93), K2_STAGE0_RUN(94), K2_STAGE0_RUN(95),
#undef K2_STAGE0_RUN
};
