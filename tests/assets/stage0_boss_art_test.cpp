// The pictures of stage 0's two bosses and their name captions, as the generator wrote them:
// every frame a boss or part can show is cut from inside its sheet, holds a drawing that
// stays clear of the cell's edge and is closed by a dark rim, and parts that loop change
// from one frame to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/stage0_boss_sheets.h"

namespace {

using namespace sheet_reading;

struct Shown {
  const SheetLayout* sheet;
  int set;
  int sequence;
  int frames;  // how many frames the part steps through
};

// Every sequence a body or part of the two bosses is drawn with, and the frames its
// behaviour picks from (the name captions show one image each).
const Shown kShown[] = {
    {&kMidBossSheet, kEnemySeqs, 96, 1},   {&kMidBossSheet, kEnemySeqs, 97, 1},
    {&kMidBossSheet, kEnemySeqs, 98, 1},   {&kMidBossSheet, kEnemySeqs, 99, 1},
    {&kMidBossSheet, kEnemySeqs, 100, 1},  {&kMidBossSheet, kEnemySeqs, 101, 1},
    {&kMidBossSheet, kEnemySeqs, 102, 1},  {&kMidBossSheet, kEnemySeqs, 103, 1},
    {&kMidBossSheet, kEnemySeqs, 104, 1},  {&kMidBossSheet, kEnemySeqs, 105, 4},
    {&kMidBossSheet, kEnemySeqs, 106, 1},  {&kMidBossSheet, kEnemySeqs, 107, 1},
    {&kLastBossSheet, kEnemySeqs, 96, 1},  {&kLastBossSheet, kEnemySeqs, 97, 1},
    {&kLastBossSheet, kEnemySeqs, 98, 1},  {&kLastBossSheet, kEnemySeqs, 99, 1},
    {&kLastBossSheet, kEnemySeqs, 100, 1}, {&kLastBossSheet, kEnemySeqs, 101, 1},
    {&kLastBossSheet, kEnemySeqs, 102, 1}, {&kLastBossSheet, kEnemySeqs, 110, 1},
    {&kLastBossSheet, kEnemySeqs, 106, 1}, {&kLastBossSheet, kEnemySeqs, 107, 4},
    {&kLastBossSheet, kEnemySeqs, 108, 1}, {&kLastBossSheet, kEnemySeqs, 109, 1},
    {&kLastBossSheet, kEnemySeqs, 111, 12}, {&kLastBossSheet, kEnemySeqs, 112, 8},
    {&kLastBossSheet, kEnemySeqs, 113, 8}, {&kLastBossSheet, kEnemySeqs, 114, 1},
    {&kLastBossSheet, kEnemySeqs, 115, 1}, {&kLastBossSheet, kEnemySeqs, 116, 1},
    {&kLastBossSheet, kEnemySeqs, 123, 1}, {&kLastBossSheet, kEnemySeqs, 124, 1},
    {&kLastBossSheet, kEnemySeqs, 125, 1}, {&kLastBossSheet, kEnemySeqs, 126, 1},
    {&kLastBossSheet, kEnemySeqs, 127, 4}, {&kLastBossSheet, kEnemySeqs, 128, 1},
    {&kMidBossNameSheet, kMessageSeqs, 64, 1}, {&kMidBossNameSheet, kMessageSeqs, 65, 1},
    {&kMidBossNameSheet, kMessageSeqs, 66, 1}, {&kLastBossNameSheet, kMessageSeqs, 64, 1},
    {&kLastBossNameSheet, kMessageSeqs, 65, 1}, {&kLastBossNameSheet, kMessageSeqs, 66, 1},
};

const SheetLayout* const kSheets[] = {&kMidBossSheet, &kLastBossSheet, &kMidBossNameSheet,
                                      &kLastBossNameSheet};


TEST(Stage0BossSheets, EveryShownSequenceIsCutInsideItsSheetWithTheFramesItStepsThrough) {
  for (const Shown& s : kShown) {
    int found = 0;
    for (int i = 0; i < s.sheet->runCount; ++i) {
      const CellRun& run = s.sheet->runs[i];
      if (run.set != s.set || run.sequence != s.sequence) continue;
      ++found;
      EXPECT_GE(run.frames, s.frames) << s.sheet->path << " sequence " << s.sequence;
    }
    EXPECT_EQ(found, 1) << s.sheet->path << " sequence " << s.sequence;
  }
  for (const SheetLayout* sheet : kSheets) {
    EXPECT_LE(sheet->width, 2048) << sheet->path;
    EXPECT_LE(sheet->height, 2048) << sheet->path;
    std::vector<CellRect> cells;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        CellRect c = FrameRect(sheet->runs[i], f);
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet->width && c.y + c.h <= sheet->height)
            << sheet->path << " sequence " << sheet->runs[i].sequence << " frame " << f;
        for (const CellRect& other : cells)
          EXPECT_FALSE(Overlap(c, other)) << sheet->path << " sequence " << sheet->runs[i].sequence
                                          << " frame " << f << " overlaps another cell";
        cells.push_back(c);
      }
  }
}

TEST(Stage0BossSheets, EveryFrameIsADrawingClosedByADarkRimAndClearOfItsEdge) {
  for (const SheetLayout* sheet : kSheets) {
    PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect c = FrameRect(sheet->runs[i], f);
        int ink = 0, edgeInk = 0, rim = 0, brightRim = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
          for (int x = c.x; x < c.x + c.w; ++x) {
            uint32_t p = At(img, x, y);
            if (p == 0) continue;
            ++ink;
            if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) {
              ++edgeInk;
              continue;
            }
            bool silhouette = At(img, x - 1, y) == 0 || At(img, x + 1, y) == 0 ||
                              At(img, x, y - 1) == 0 || At(img, x, y + 1) == 0;
            if (!silhouette) continue;
            ++rim;
            if (Luma(p) > 48) ++brightRim;
          }
        const std::string where = std::string(sheet->path) + " sequence " +
                                  std::to_string(sheet->runs[i].sequence) + " frame " + std::to_string(f);
        // A tenth of the cell at least: cells are sized to their drawings.
        EXPECT_GT(ink * 10, c.w * c.h) << where;
        // Turned and scaled by the game, a cut edge would show as a straight line.
        EXPECT_EQ(edgeInk, 0) << where;
        EXPECT_EQ(brightRim, 0) << where << ": " << brightRim << " of " << rim << " rim pixels are light";
      }
  }
}

TEST(Stage0BossSheets, LoopingPartsChangeEveryFrame) {
  for (const SheetLayout* sheet : {&kMidBossSheet, &kLastBossSheet}) {
    PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 0; f < run.frames && run.frames > 1; ++f) {
        const CellRect a = FrameRect(run, f), b = FrameRect(run, (f + 1) % run.frames);
        int changed = 0;
        for (int y = 0; y < a.h; ++y)
          for (int x = 0; x < a.w; ++x)
            if (At(img, a.x + x, a.y + y) != At(img, b.x + x, b.y + y)) ++changed;
        // Enough to see at game scale: a few dozen pixels at the very least.
        EXPECT_GT(changed, 40) << sheet->path << " sequence " << run.sequence << " frames " << f << " and "
                               << (f + 1) % run.frames;
      }
    }
  }
}

}  // namespace
