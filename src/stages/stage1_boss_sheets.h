// The sheets of stage 1's four bosses and their name captions. Each boss area's controller
// loads them when its area begins and releases them when the boss is gone: the bodies into
// slots 26 and 27, the name into slot 7. Read by the game and by the asset generator, which
// paints every frame where it is cut.
//
// Cells are sized to the artwork as for stage 0: a sprite is drawn at scale 1 on the ship's
// plane, so a part fills about three times its hit box. A picture turns by its drawAngle, so
// its painted direction follows from how its part sets it: parts drawn at angle - 256 are
// painted pointing down (their front toward the bottom of the cell), parts drawn at
// angle + 256 pointing up, parts drawn at angle itself pointing right, and parts drawn at
// angle 0 as they hang. Parts painted for one side show the left one (flip 0), the game
// mirrors them for the right; the legs 1113 (drawn at angle + 512 x flip) lie along the
// cell, hinge left and foot right. Unless a line says otherwise a run holds four frames of a
// breathing, pulsing loop whose frame 0 is the rest pose. Frames with a meaning:
// - 75, the wall's turrets 1082: frame 2 at rest, 3..7 knocked further in by hits, 0 and 1
//   swinging back out past the rest.
// - 87, the larva 1093: frames 0 and 1 alternate every two frames (wriggling).
// - 96, boss 1100: frame 0 alive, frame 1 the dying wreck.
// - 105, the fingers 1107: frame 0 the eye shut, 1, 2, 3 opening wider.
// - 108: frames 0..3 the rear body 1111 (and the husks 1121), frames 4..7 the wings 1112.
// - 115, the fliers 1114: frames 0 and 1 alternate every two frames.
#pragma once

#include "stages/sheet_layout.h"
#include "stages/stage0_boss_sheets.h"  // kBossNameRuns

// Boss 1080, "data\teki_stage_01_boss01.bmp" (slot 26). Its body is invisible (sequence 0):
// what the player sees is the wall 1081, painted from the cells of its map
// ("data\st_01_01.fmf", 12 x 8 cells of 64 px: 768 x 512 px; solid cells are the wall).
inline constexpr CellRun kNuffeldheeRuns[] = {
    {kEnemySeqs, 74, 2, 0, 0, 768, 512, 0, 0, 0},      // the wall 1081: two frames of a pulse
    {kEnemySeqs, 77, 4, 1536, 0, 128, 128, 2, 0, 0},   // tentacle head 1084
    {kEnemySeqs, 78, 4, 1792, 0, 96, 96, 2, 0, 0},     // tentacle segment 1083
    {kEnemySeqs, 75, 8, 0, 512, 96, 64, 0, 0, 0},      // turret 1082, recoil frames
};

// Boss 1090, "data\teki_stage_01_boss02.bmp" (slot 26).
inline constexpr CellRun kMoffaririsRuns[] = {
    {kEnemySeqs, 80, 4, 0, 0, 256, 256, 0, 0, 0},      // body 1090
    {kEnemySeqs, 81, 4, 1024, 0, 384, 192, 2, 0, 0},   // lower body 1091
    {kEnemySeqs, 82, 4, 0, 384, 384, 192, 2, 0, 0},    // upper body 1092
    {kEnemySeqs, 89, 4, 768, 384, 96, 96, 0, 0, 0},    // spore 904 (drawn growing)
    {kEnemySeqs, 88, 4, 768, 480, 64, 64, 0, 0, 0},    // eye 1094
    {kEnemySeqs, 87, 2, 1024, 480, 48, 48, 0, 0, 0},   // larva 1093
    {kEnemySeqs, 90, 1, 1152, 480, 64, 64, 0, 0, 0},   // glow puff 1095, drawn added
};

// Bosses 1100 and 1110 share "data\teki_stage_01_boss03_00.bmp" (slot 26): the large
// bodies. Their parts lie on "data\teki_stage_01_boss03_01.bmp" (1100) and
// "data\teki_stage_01_boss03_02.bmp" (1110), both for slot 27.
inline constexpr CellRun kInsectBodiesRuns[] = {
    {kEnemySeqs, 107, 4, 0, 0, 384, 384, 0, 0, 0},     // front body 1110, head up
    {kEnemySeqs, 96, 2, 1536, 0, 384, 384, 1, 0, 0},   // body 1100, frame 1 the wreck
    {kEnemySeqs, 108, 8, 0, 384, 320, 320, 4, 0, 0},   // rear body 1111 (0..3), wing 1112 (4..7), up
};
inline constexpr CellRun kHerakregaaruPartRuns[] = {
    {kEnemySeqs, 97, 4, 0, 0, 320, 320, 0, 0, 0},      // pendant 1101
    {kEnemySeqs, 101, 4, 1280, 0, 160, 416, 0, 0, 0},  // arm 1105, hanging down
    {kEnemySeqs, 98, 4, 0, 416, 96, 384, 0, 0, 0},     // stalk 1102, hanging down
    {kEnemySeqs, 99, 4, 384, 416, 160, 192, 0, 0, 0},  // upper gun 1103
    {kEnemySeqs, 100, 4, 1024, 416, 192, 192, 0, 0, 0},  // cannon 1104, muzzle left
    {kEnemySeqs, 104, 4, 384, 608, 80, 80, 0, 0, 0},   // gun 1106, pointing right
    {kEnemySeqs, 105, 4, 704, 608, 96, 96, 0, 0, 0},   // finger 1107, eye frames, tip up
};
inline constexpr CellRun kDagockaiPartRuns[] = {
    {kEnemySeqs, 109, 4, 0, 0, 224, 64, 2, 0, 0},      // leg 1113, hinge left, foot right
    {kEnemySeqs, 116, 4, 448, 0, 48, 160, 0, 0, 0},    // feeler 1118, root up
    {kEnemySeqs, 111, 4, 640, 0, 48, 128, 0, 0, 0},    // spine 1116, root up
    {kEnemySeqs, 114, 4, 832, 0, 64, 128, 0, 0, 0},    // beam gun 1119, muzzle up
    {kEnemySeqs, 113, 4, 1088, 0, 128, 128, 0, 0, 0},  // head 1117, jaws up
    {kEnemySeqs, 110, 4, 0, 160, 96, 96, 0, 0, 0},     // tail segment 1115, toward the body up
    {kEnemySeqs, 112, 4, 384, 160, 96, 96, 0, 0, 0},   // rear gun 1120, muzzle down
    {kEnemySeqs, 115, 4, 768, 160, 96, 96, 0, 0, 0},   // flier 1114, head up
};

// The last boss's caption names two: the front body (messageSeqs 64..66, shown by the
// area controller) and the rear body (67..69, shown when it rises alone).
inline constexpr CellRun kDagockaiNameRuns[] = {
    {kMessageSeqs, 64, 1, 0, 0, 384, 64, 0, 0, 0},
    {kMessageSeqs, 65, 1, 0, 64, 384, 64, 0, 0, 0},
    {kMessageSeqs, 66, 1, 0, 128, 448, 256, 0, 0, 0},
    {kMessageSeqs, 67, 1, 0, 384, 384, 64, 0, 0, 0},
    {kMessageSeqs, 68, 1, 0, 448, 384, 64, 0, 0, 0},
    {kMessageSeqs, 69, 1, 0, 512, 448, 256, 0, 0, 0},
};

#define K2_LAYOUT(path, slot, w, h, runs) \
  SheetLayout { path, slot, w, h, runs, int(sizeof runs / sizeof runs[0]) }
inline constexpr SheetLayout kNuffeldheeSheet =
    K2_LAYOUT("data\\teki_stage_01_boss01.bmp", 26, 2048, 576, kNuffeldheeRuns);
inline constexpr SheetLayout kMoffaririsSheet =
    K2_LAYOUT("data\\teki_stage_01_boss02.bmp", 26, 2048, 768, kMoffaririsRuns);
inline constexpr SheetLayout kInsectBodiesSheet =
    K2_LAYOUT("data\\teki_stage_01_boss03_00.bmp", 26, 2048, 1024, kInsectBodiesRuns);
inline constexpr SheetLayout kHerakregaaruPartsSheet =
    K2_LAYOUT("data\\teki_stage_01_boss03_01.bmp", 27, 2048, 800, kHerakregaaruPartRuns);
inline constexpr SheetLayout kDagockaiPartsSheet =
    K2_LAYOUT("data\\teki_stage_01_boss03_02.bmp", 27, 2048, 320, kDagockaiPartRuns);
inline constexpr SheetLayout kNuffeldheeNameSheet =
    K2_LAYOUT("data\\bos_name_01_nuffeldhee.bmp", 7, 512, 384, kBossNameRuns);
inline constexpr SheetLayout kMoffaririsNameSheet =
    K2_LAYOUT("data\\bos_name_01_moffariris.bmp", 7, 512, 384, kBossNameRuns);
inline constexpr SheetLayout kHerakregaaruNameSheet =
    K2_LAYOUT("data\\bos_name_01_herakregaaru.bmp", 7, 512, 384, kBossNameRuns);
inline constexpr SheetLayout kDagockaiNameSheet =
    K2_LAYOUT("data\\bos_name_01_dagockai.bmp", 7, 512, 768, kDagockaiNameRuns);
#undef K2_LAYOUT
