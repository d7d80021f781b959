// The sheets of stage 0's two bosses: their bodies and parts ("data\teki_stage_00_boss01.bmp"
// for the mid-boss, "data\teki_stage_00_boss02.bmp" for the last boss and its core, both
// loaded into slot 26 by the boss itself) and their name captions (slot 7). Read by the game
// and by the asset generator, which paints every frame where it is cut.
#pragma once

#include "stages/sheet_layout.h"

// The boss name sheets share one cut: messageSeqs 64 and 65 are the two lines of the name,
// 66 the large emblem behind it.
inline constexpr CellRun kBossNameRuns[] = {
    {kMessageSeqs, 64, 1, 0, 0, 384, 64, 0, 0, 0},
    {kMessageSeqs, 65, 1, 0, 64, 384, 64, 0, 0, 0},
    {kMessageSeqs, 66, 1, 0, 128, 448, 256, 0, 0, 0},
};

// Mid-boss 1020 and its parts: sequences 96..107, four 128 x 128 frames each.
inline constexpr CellRun kMidBossRuns[] = {
#define K2_BOSS_RUN(s, first) {kEnemySeqs, s, 4, (((s - first) % 2) * 512), ((s - first) / 2) * 128, 128, 128, 0, 0, 0}
    K2_BOSS_RUN(96, 96),  K2_BOSS_RUN(97, 96),  K2_BOSS_RUN(98, 96),  K2_BOSS_RUN(99, 96),
    K2_BOSS_RUN(100, 96), K2_BOSS_RUN(101, 96), K2_BOSS_RUN(102, 96), K2_BOSS_RUN(103, 96),
    K2_BOSS_RUN(104, 96), K2_BOSS_RUN(105, 96), K2_BOSS_RUN(106, 96), K2_BOSS_RUN(107, 96),
};

// Last boss 1040, its core 1054 and all their parts: sequences 96..128, four 96 x 96 frames
// each, two sequences to a row.
inline constexpr CellRun kLastBossRuns[] = {
#define K2_LAST_RUN(s) {kEnemySeqs, s, 4, (((s - 96) % 2) * 512), ((s - 96) / 2) * 96, 96, 96, 0, 0, 0}
    K2_LAST_RUN(96),  K2_LAST_RUN(97),  K2_LAST_RUN(98),  K2_LAST_RUN(99),  K2_LAST_RUN(100),
    K2_LAST_RUN(101), K2_LAST_RUN(102), K2_LAST_RUN(103), K2_LAST_RUN(104), K2_LAST_RUN(105),
    K2_LAST_RUN(106), K2_LAST_RUN(107), K2_LAST_RUN(108), K2_LAST_RUN(109), K2_LAST_RUN(110),
    K2_LAST_RUN(111), K2_LAST_RUN(112), K2_LAST_RUN(113), K2_LAST_RUN(114), K2_LAST_RUN(115),
    K2_LAST_RUN(116), K2_LAST_RUN(117), K2_LAST_RUN(118), K2_LAST_RUN(119), K2_LAST_RUN(120),
    K2_LAST_RUN(121), K2_LAST_RUN(122), K2_LAST_RUN(123), K2_LAST_RUN(124), K2_LAST_RUN(125),
    K2_LAST_RUN(126), K2_LAST_RUN(127), K2_LAST_RUN(128),
#undef K2_LAST_RUN
#undef K2_BOSS_RUN
};

inline constexpr SheetLayout kMidBossSheet = {"data\\teki_stage_00_boss01.bmp", 26, 1024, 1024,
                                              kMidBossRuns, int(sizeof kMidBossRuns / sizeof kMidBossRuns[0])};
inline constexpr SheetLayout kLastBossSheet = {"data\\teki_stage_00_boss02.bmp", 26, 1024, 1664,
                                               kLastBossRuns, int(sizeof kLastBossRuns / sizeof kLastBossRuns[0])};
inline constexpr SheetLayout kMidBossNameSheet = {"data\\bos_name_00_hyuhha.bmp", 7, 512, 384,
                                                  kBossNameRuns, 3};
inline constexpr SheetLayout kLastBossNameSheet = {"data\\bos_name_00_jai.bmp", 7, 512, 384,
                                                   kBossNameRuns, 3};
