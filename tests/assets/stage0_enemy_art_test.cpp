// Stage 0's enemy and bullet sheets as the generator wrote them: every sequence its enemies
// show is cut once, from inside the sheet, with the frames their behaviours step through;
// every frame is a drawing closed by a dark rim that changes from the frame before; the
// bullets keep their white cores, dark rims and colours; and a fresh run writes the same
// bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/stage_data.h"

namespace {

using namespace sheet_reading;

namespace fs = std::filesystem;

const SheetLayout& Sheet(const char* path) {
  for (const StageSheet& s : kStageSheets)
    if (std::strcmp(s.layout.path, path) == 0) return s.layout;
  ADD_FAILURE() << path << " is not a stage sheet";
  return kStageSheets[0].layout;
}
const SheetLayout& EnemySheet() { return Sheet("data\\teki_stage_00_d.bmp"); }
const SheetLayout& BulletSheet() { return Sheet("data\\tama_st00.bmp"); }

// The sequences stage 0's regular enemies and their parts are drawn with, and how many
// frames their behaviours step through (eight unless a behaviour picks more).
struct Shown {
  int sequence;
  int frames;
};
const Shown kShown[] = {
    {64, 8}, {65, 8}, {66, 8}, {67, 8}, {68, 8}, {69, 8}, {70, 8}, {71, 8},
    {72, 8}, {73, 8}, {74, 8}, {75, 8}, {76, 8}, {79, 8}, {80, 8},
    {81, 8},  // the tentacle head's eight pitches
    {82, 8}, {83, 8}, {84, 8}, {85, 8}, {86, 8}, {87, 8}, {88, 8}, {89, 8}, {90, 8},
    {91, 8}, {92, 8}, {93, 8}, {94, 8}, {95, 8},
};

TEST(Stage0EnemySheet, EveryShownSequenceIsCutOnceInsideTheSheetWithoutOverlap) {
  const SheetLayout& sheet = EnemySheet();
  EXPECT_EQ(sheet.width, 1024);
  EXPECT_LE(sheet.height, 2048);
  for (const Shown& s : kShown) {
    int found = 0;
    for (int i = 0; i < sheet.runCount; ++i) {
      const CellRun& run = sheet.runs[i];
      if (run.set != kEnemySeqs || run.sequence != s.sequence) continue;
      ++found;
      EXPECT_GE(run.frames, s.frames) << "sequence " << s.sequence;
    }
    EXPECT_EQ(found, 1) << "sequence " << s.sequence;
  }
  std::vector<CellRect> cells;
  for (int i = 0; i < sheet.runCount; ++i)
    for (int f = 0; f < sheet.runs[i].frames; ++f) {
      const CellRect c = FrameRect(sheet.runs[i], f);
      for (const CellRect& o : cells)
        EXPECT_FALSE(c.x < o.x + o.w && o.x < c.x + c.w && c.y < o.y + o.h && o.y < c.y + c.h)
            << "sequence " << sheet.runs[i].sequence << " frame " << f << " overlaps another cell";
      cells.push_back(c);
    }
}

TEST(Stage0EnemySheet, EveryFrameIsADrawingClosedByADarkRimThatChangesFromTheFrameBefore) {
  const SheetLayout& sheet = EnemySheet();
  PixelImage img = Load(sheet);
  ASSERT_EQ(img.w, sheet.width);
  ASSERT_EQ(img.h, sheet.height);
  for (int i = 0; i < sheet.runCount; ++i) {
    const CellRun& run = sheet.runs[i];
    for (int f = 0; f < run.frames; ++f) {
      const CellRect c = FrameRect(run, f);
      const std::string where = "sequence " + std::to_string(run.sequence) + " frame " + std::to_string(f);
      int ink = 0, edgeInk = 0, brightRim = 0;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) {
          const uint32_t p = At(img, x, y);
          if (p == 0) continue;
          ++ink;
          if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) ++edgeInk;
          else if (Silhouette(img, x, y) && Luma(p) > 48) ++brightRim;
        }
      // Cells are sized to their enemies: the drawing fills a good part of its cell, and
      // never touches its edge, where the game's turning would show a straight cut.
      EXPECT_GT(ink * 6, c.w * c.h) << where;
      EXPECT_EQ(edgeInk, 0) << where;
      EXPECT_EQ(brightRim, 0) << where;
      if (f == 0) continue;
      const CellRect b = FrameRect(run, f - 1);
      int changed = 0;
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
          if (At(img, c.x + x, c.y + y) != At(img, b.x + x, b.y + y)) ++changed;
      EXPECT_GT(changed, 40) << where << " hardly differs from the frame before";
    }
  }
}

// The crawler's wreck (frame 1) must read as burnt at a glance: far darker than the
// living crawler.
TEST(Stage0EnemySheet, TheCrawlersWreckIsFarDarkerThanTheCrawler) {
  const SheetLayout& sheet = EnemySheet();
  PixelImage img = Load(sheet);
  const CellRun* run = nullptr;
  for (int i = 0; i < sheet.runCount; ++i)
    if (sheet.runs[i].sequence == 76) run = &sheet.runs[i];
  ASSERT_NE(run, nullptr);
  auto meanLuma = [&](int frame) {
    const CellRect c = FrameRect(*run, frame);
    long sum = 0, n = 0;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x)
        if (uint32_t p = At(img, x, y); p != 0) sum += Luma(p), ++n;
    return n ? sum / n : 0;
  };
  EXPECT_LT(meanLuma(1) * 2, meanLuma(0));
}

// ---- Bullets ----------------------------------------------------------------------------

struct BulletLook {
  int set, sequence;
  bool opaque;  // drawn as it is (white core, dark rim); otherwise added
  bool core;    // has a white heart (all but the smoke)
};
const BulletLook kBullets[] = {
    {kBulletSeqs, 64, true, true},   {kBulletSeqs, 65, false, true},
    {kBulletSeqs, 66, true, true},   {kBulletSeqs, 67, false, true},
    {kParticleSeqs, 64, true, true}, {kParticleSeqs, 65, false, false},
};

TEST(Stage0BulletSheet, BulletsKeepWhiteCoresDarkRimsAndHuesAwayFromTheShipsTeal) {
  const SheetLayout& sheet = BulletSheet();
  PixelImage img = Load(sheet);
  ASSERT_EQ(img.w, 512);
  ASSERT_EQ(img.h, 512);
  for (const BulletLook& look : kBullets) {
    const CellRun* run = nullptr;
    for (int i = 0; i < sheet.runCount; ++i)
      if (sheet.runs[i].set == look.set && sheet.runs[i].sequence == look.sequence) run = &sheet.runs[i];
    ASSERT_NE(run, nullptr) << look.sequence;
    for (int f = 0; f < run->frames; ++f) {
      const CellRect c = FrameRect(*run, f);
      const std::string where = std::string(SequenceSetName(look.set)) + " " + std::to_string(look.sequence) +
                                " frame " + std::to_string(f);
      int ink = 0, edgeInk = 0, brightRim = 0, tealish = 0, coloured = 0, white = 0;
      long cx = 0, cy = 0, n = 0;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) {
          const uint32_t p = At(img, x, y);
          if (p == 0) continue;
          ++ink;
          if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) ++edgeInk;
          else if (look.opaque && Silhouette(img, x, y) && Luma(p) > 48) ++brightRim;
          if (std::min({Channel(p, 16), Channel(p, 8), Channel(p, 0)}) >= 235) ++white, cx += x, cy += y, ++n;
          const int h = Hue(p);
          if (h < 0 || Luma(p) < 60) continue;
          ++coloured;
          if (h >= 140 && h <= 200) ++tealish;
        }
      EXPECT_GT(ink, 0) << where;
      // Added images fade to nothing before their edge; drawn ones stop inside it.
      EXPECT_EQ(edgeInk, 0) << where;
      EXPECT_EQ(brightRim, 0) << where;
      if (look.core) {
        EXPECT_GT(white, 4) << where << ": no white core";
      }
      EXPECT_GT(coloured, white) << where << ": hardly any colour around the core";
      EXPECT_EQ(tealish, 0) << where;
      if (look.opaque && n > 0) {
        // The white core sits in the middle of the body and is about 40 % of its radius:
        // between a quarter and two thirds of it in area terms of radius.
        int body = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
          for (int x = c.x; x < c.x + c.w; ++x)
            if (At(img, x, y) != 0) ++body;
        const double ratio = std::sqrt(static_cast<double>(white) / static_cast<double>(body));
        EXPECT_GT(ratio, 0.22) << where;
        EXPECT_LT(ratio, 0.65) << where;
        EXPECT_NEAR(static_cast<double>(cx) / n, c.x + c.w / 2.0, 3.0) << where;
        EXPECT_NEAR(static_cast<double>(cy) / n, c.y + c.h / 2.0, 3.0) << where;
      }
    }
  }
}

// ---- Determinism ------------------------------------------------------------------------

TEST(Stage0EnemyArt, AFreshRunWritesTheSameBytesAsTheBuild) {
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root = fs::temp_directory_path() /
                        ("k2-stage0-enemy-art-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : {"art_stage0_enemies", "art_stage0_bullets"}) {
    const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const SheetLayout* sheet : {&EnemySheet(), &BulletSheet()}) {
    std::string rel = sheet->path;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    const std::vector<uint8_t> again = ReadBytes(root / rel);
    EXPECT_FALSE(again.empty()) << rel;
    EXPECT_EQ(again, ReadBytes(fs::path(K2_PROGRAM_DIR) / rel)) << rel;
  }
  fs::remove_all(root);
}

}  // namespace
