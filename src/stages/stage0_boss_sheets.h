// The sheets of stage 0's two bosses: their bodies and parts ("data\teki_stage_00_boss01.bmp"
// for the mid-boss, "data\teki_stage_00_boss02.bmp" for the last boss and its core, both
// loaded into slot 26 by the boss itself) and their name captions (slot 7). Read by the game
// and by the asset generator, which paints every frame where it is cut.
//
// Cells are sized to the artwork: a sprite is drawn at scale 1 on the ship's plane, so a body
// with a 96 x 96 hit box fills a 256- to 288-pixel cell. The bosses turn toward the ship and
// draw their parts at angle - 256, so a picture's front (guns, faces, stings) is painted
// toward the bottom of its cell; limbs, arms and feelers, drawn at angle + 512 on the left,
// reach to the left, and the wing hands and fingers point up. Parts that are painted for one
// side show the left one (flip 0); the game mirrors them for the right. Each run keeps the frames
// its part steps through: the drone, the creature and the claw fingers four, the tongue
// eight (chosen by how far a link hangs), the blobs twelve; the rest four frames of a
// breathing, pulsing loop whose frame 0 is the rest pose a part shows when it holds frame 0.
#pragma once

#include "stages/sheet_layout.h"

// The boss name sheets share one cut: messageSeqs 64 and 65 are the two lines of the name,
// 66 the large emblem behind it.
inline constexpr CellRun kBossNameRuns[] = {
    {kMessageSeqs, 64, 1, 0, 0, 384, 64, 0, 0, 0},
    {kMessageSeqs, 65, 1, 0, 64, 384, 64, 0, 0, 0},
    {kMessageSeqs, 66, 1, 0, 128, 448, 256, 0, 0, 0},
};

// Mid-boss 1020 and its parts: enemySeqs 96..107.
inline constexpr CellRun kMidBossRuns[] = {
    {kEnemySeqs, 96, 4, 0, 0, 256, 256, 0, 0, 0},       // body 1020
    {kEnemySeqs, 97, 4, 0, 256, 224, 192, 0, 0, 0},     // armour 1021
    {kEnemySeqs, 98, 4, 0, 448, 128, 96, 0, 0, 0},      // arms 1022
    {kEnemySeqs, 99, 4, 512, 448, 96, 96, 0, 0, 0},     // shoulder gun 1023
    {kEnemySeqs, 105, 4, 0, 544, 96, 96, 0, 0, 0},      // drone 1029
    {kEnemySeqs, 102, 4, 384, 544, 144, 96, 0, 0, 0},   // claw gun 1026, reaching left
    {kEnemySeqs, 101, 4, 0, 640, 112, 48, 0, 0, 0},     // lower limb 1025, reaching left
    {kEnemySeqs, 100, 4, 448, 640, 96, 48, 0, 0, 0},    // upper limb 1024, reaching left
    {kEnemySeqs, 106, 4, 0, 688, 80, 144, 0, 0, 0},     // plate 1030
    {kEnemySeqs, 107, 4, 320, 688, 80, 176, 0, 0, 0},   // plate 1031
    {kEnemySeqs, 103, 4, 640, 688, 64, 64, 0, 0, 0},    // tentacle roots 1027, whip links 1028
    {kEnemySeqs, 104, 4, 0, 864, 64, 80, 0, 0, 0},      // whip tip 1028
};

// Last boss 1040, its core 1054 and all their parts: enemySeqs 96..128 (103, 104, 105 and
// 117..122 are not used by any of them). The aimed wing gun 1049 has no sequence of its
// own in the enemy table; its picture is 110.
inline constexpr CellRun kLastBossRuns[] = {
    {kEnemySeqs, 96, 4, 0, 0, 288, 288, 0, 0, 0},       // body 1040; spine pod 1057
    {kEnemySeqs, 109, 4, 1152, 0, 144, 144, 0, 0, 0},   // heart 1043
    {kEnemySeqs, 99, 4, 0, 288, 160, 160, 0, 0, 0},     // side wings 1044
    {kEnemySeqs, 114, 4, 640, 288, 128, 192, 0, 0, 0},  // core 1054
    {kEnemySeqs, 97, 4, 1152, 288, 160, 112, 0, 0, 0},  // mouth 1041; pendant 1058
    {kEnemySeqs, 106, 4, 0, 480, 96, 144, 0, 0, 0},     // wing arm 1047
    {kEnemySeqs, 107, 4, 384, 480, 48, 96, 0, 0, 0},    // claw fingers 1048, frame k = finger k
    {kEnemySeqs, 123, 4, 576, 480, 64, 112, 0, 0, 0},   // spine tip 1056; pod 1057 letting go
    {kEnemySeqs, 126, 4, 0, 624, 336, 48, 0, 0, 0},     // feeler 1061, reaching left
    {kEnemySeqs, 124, 4, 1344, 624, 160, 64, 0, 0, 0},  // arm 1059, reaching left
    {kEnemySeqs, 100, 4, 0, 688, 128, 80, 0, 0, 0},     // wing gun 1045
    {kEnemySeqs, 101, 4, 512, 688, 112, 80, 0, 0, 0},   // wing gun 1046
    {kEnemySeqs, 110, 4, 960, 688, 80, 48, 0, 0, 0},    // aimed wing gun 1049, pointing right
    {kEnemySeqs, 115, 4, 1280, 688, 128, 96, 0, 0, 0},  // crest 1055
    {kEnemySeqs, 98, 4, 0, 784, 80, 80, 0, 0, 0},       // tentacle sockets 1042
    {kEnemySeqs, 125, 4, 320, 784, 80, 80, 0, 0, 0},    // bomb gun 1060
    {kEnemySeqs, 127, 4, 640, 784, 80, 80, 0, 0, 0},    // creature 1062
    {kEnemySeqs, 113, 8, 0, 928, 64, 80, 0, 0, 0},     // tongue tip 1053, frame by height
    {kEnemySeqs, 112, 8, 1216, 784, 64, 64, 0, 0, 0},   // tongue 1053, frame by height
    {kEnemySeqs, 111, 12, 0, 864, 48, 48, 0, 0, 0},     // blobs 903 (0..7 small, 8..11 big); puff 1063
    {kEnemySeqs, 102, 4, 576, 864, 64, 64, 0, 0, 0},    // jaw 1050, whip links 1051
    {kEnemySeqs, 108, 4, 832, 864, 64, 64, 0, 0, 0},    // tentacle links 1052
    {kEnemySeqs, 116, 4, 1088, 864, 64, 64, 0, 0, 0},   // spine links 1056
    {kEnemySeqs, 128, 4, 1344, 864, 48, 48, 0, 0, 0},   // core eye 1064
};

inline constexpr SheetLayout kMidBossSheet = {"data\\teki_stage_00_boss01.bmp", 26, 1024, 944,
                                              kMidBossRuns, int(sizeof kMidBossRuns / sizeof kMidBossRuns[0])};
inline constexpr SheetLayout kLastBossSheet = {"data\\teki_stage_00_boss02.bmp", 26, 2048, 1008,
                                               kLastBossRuns, int(sizeof kLastBossRuns / sizeof kLastBossRuns[0])};
inline constexpr SheetLayout kMidBossNameSheet = {"data\\bos_name_00_hyuhha.bmp", 7, 512, 384,
                                                  kBossNameRuns, 3};
inline constexpr SheetLayout kLastBossNameSheet = {"data\\bos_name_00_jai.bmp", 7, 512, 384,
                                                   kBossNameRuns, 3};
