// What each numbered stage loads before it starts: its tile maps (file, size, markers) and
// its own sprite sheets with the cells cut from them. One table, read by stage set-up (to
// load and cut) and by the asset generator (to check that a compiled map has the size the
// game will read it with, and later to paint the sheets where they are cut).
//
// Plain data, no kit calls: the generator includes this header as it is.
#pragma once

#include "stages/sheet_layout.h"
#include "stages/stage0_enemy_sheet.h"
#include "stages/stage1_enemy_sheet.h"
#include "stages/extra1_enemy_sheet.h"
#include "stages/extra2_enemy_sheet.h"
#include "stages/extra2_scenery_sheets.h"

// ---- Tile maps --------------------------------------------------------------------------

constexpr int kMapSlots = 5;
// The largest map any stage reads is 32 columns or 64 rows; the slots hold 64 x 64 so a
// stage may grow a little without touching the loader.
constexpr int kMapMaxColumns = 64;
constexpr int kMapMaxRows = 64;
// The bytes before the first layer in an FMF file: "FMF_", the data size, the width and
// height in chips (32-bit little-endian each), chip width, chip height, layers, bits.
constexpr int kFmfHeaderSize = 20;
constexpr int kFmfLayers = 3;
constexpr int kMapChipPixels = 64;

struct StageMapFile {
  int stageId;
  int map;           // map slot 0..kMapSlots-1
  const char* path;  // game path
  int columns;       // the file is read with this size; its header is not consulted
  int rows;
  int withMarkers;   // 1: parameter bytes 224..254 also make way-points
};

inline constexpr StageMapFile kStageMapFiles[] = {
    {0, 0, "data\\st_00_00.fmf", 16, 16, 0},
    {0, 1, "data\\st_00_01.fmf", 16, 16, 0},
    {0, 2, "data\\st_00_02.fmf", 16, 16, 0},
    {0, 3, "data\\st_00_03.fmf", 16, 16, 0},
    {0, 4, "data\\st_00_04.fmf", 16, 16, 0},
    {1, 0, "data\\st_01_00.fmf", 32, 32, 1},
    {1, 1, "data\\st_01_01.fmf", 12, 8, 0},
    {1, 2, "data\\st_01_02_1.fmf", 8, 64, 0},
    {1, 3, "data\\st_01_02_2.fmf", 8, 64, 0},
    {16, 0, "data\\st_x1_00.fmf", 16, 16, 0},
    {16, 1, "data\\st_x1_01.fmf", 16, 16, 0},
    {16, 2, "data\\st_x1_02.fmf", 16, 16, 0},
    {16, 3, "data\\st_x1_03.fmf", 16, 16, 0},
    {16, 4, "data\\st_x1_04.fmf", 16, 16, 0},
    {17, 0, "data\\st_x2_00.fmf", 16, 32, 0},
    {17, 1, "data\\st_x2_01.fmf", 16, 32, 0},
};


// ---- Stage sheets -----------------------------------------------------------------------

// The stage bullet sheets of stages 0 and 1 share one layout: three rows of eight 64 x 64
// bullets, a row of three 64 x 32 beams, and two effect cells for the particles.
inline constexpr CellRun kStageBulletRuns[] = {
    {kBulletSeqs, 64, 8, 0, 0, 64, 64, 0, 0, 0},
    {kBulletSeqs, 65, 8, 0, 64, 64, 64, 0, 0, 0},
    {kBulletSeqs, 66, 8, 0, 448, 64, 64, 0, 0, 0},
    {kBulletSeqs, 67, 3, 0, 128, 64, 32, 0, 0, 0},
    {kParticleSeqs, 64, 1, 0, 416, 32, 32, 0, 0, 0},
    {kParticleSeqs, 65, 1, 128, 192, 64, 64, 0, 0, 0},
};

template <typename T, int N>
constexpr int CountOf(const T (&)[N]) {
  return N;
}

struct StageSheet {
  int stageId;
  SheetLayout layout;
};

// In loading order. The enemy sheets (slot 18) are cut into enemySeqs from 64 upward by the
// runs their stage's artwork brings; a sheet without runs is loaded and kept for the area
// controllers, which cut what they need themselves.
inline constexpr StageSheet kStageSheets[] = {
    {0, {"data\\teki_stage_00_d.bmp", 18, kStage0EnemySheetWidth, kStage0EnemySheetHeight,
         kStage0EnemyRuns, CountOf(kStage0EnemyRuns)}},
    {0, {"data\\tama_st00.bmp", 14, 512, 512, kStageBulletRuns, CountOf(kStageBulletRuns)}},
    {1, {"data\\teki_stage_01_002.bmp", 18, kStage1EnemySheetWidth, kStage1EnemySheetHeight,
         kStage1EnemyRuns, CountOf(kStage1EnemyRuns)}},
    {1, {"data\\tama_st01.bmp", 14, 512, 512, kStageBulletRuns, CountOf(kStageBulletRuns)}},
    {16, {"data\\teki_stage_x1_d.bmp", 18, kExtra1EnemySheetWidth, kExtra1EnemySheetHeight,
          kExtra1EnemyRuns, CountOf(kExtra1EnemyRuns)}},
    {17, {"data\\teki_stage_x2_d.bmp", 18, kExtra2EnemySheetWidth, kExtra2EnemySheetHeight,
          kExtra2EnemyRuns, CountOf(kExtra2EnemyRuns)}},
    // The two 3D textures stage 17 needs from its first frame, each cut whole into one image.
    {17, kSmokeBandSheet},
    {17, kAshPlainSheet},
};
inline constexpr int kStageSheetCount = CountOf(kStageSheets);
inline constexpr int kStageMapFileCount = CountOf(kStageMapFiles);

// A cut that leaves its sheet or its sequence set would hand out an image of nothing or
// write past a sequence; both are caught here, before anything runs.
constexpr bool StageTablesAreSound() {
  for (const StageSheet& s : kStageSheets) {
    for (int r = 0; r < s.layout.runCount; ++r) {
      const CellRun& run = s.layout.runs[r];
      int sequences = run.set == kEnemySeqs ? kEnemySeqCount : kSeqCount;
      int frames = run.set == kEnemySeqs ? kEnemySeqFrames : kSeqFrames;
      if (run.sequence < 0 || run.sequence >= sequences || run.frames < 1 || run.frames > frames)
        return false;
      int columns = run.columns > 0 ? run.columns : run.frames;
      int stepX = run.stepX > 0 ? run.stepX : run.w;
      int stepY = run.stepY > 0 ? run.stepY : run.h;
      int lastColumn = (run.frames < columns ? run.frames : columns) - 1;
      int lastRow = (run.frames - 1) / columns;
      if (run.x < 0 || run.y < 0 || run.x + stepX * lastColumn + run.w > s.layout.width ||
          run.y + stepY * lastRow + run.h > s.layout.height)
        return false;
    }
  }
  for (const StageMapFile& m : kStageMapFiles) {
    if (m.map < 0 || m.map >= kMapSlots || m.columns < 1 || m.columns > kMapMaxColumns ||
        m.rows < 1 || m.rows > kMapMaxRows)
      return false;
  }
  return true;
}
static_assert(StageTablesAreSound(), "a stage map or sheet cut lies outside its bounds");
