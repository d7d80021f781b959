// The pictures of stage 1's bosses as the generator wrote them: every frame is cut from
// inside its sheet and holds a drawing closed by a dark rim, loops change from frame to
// frame, nothing outshines a bullet, the gate wall is painted exactly where its map is
// solid, the haze the brood-mother breathes stays soft and dim, the wreck is burnt out, and
// a fresh run writes the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/stage1_boss_sheets.h"

namespace {

using namespace sheet_reading;

namespace fs = std::filesystem;

const SheetLayout* const kSheets[] = {&kNuffeldheeSheet, &kMoffaririsSheet, &kInsectBodiesSheet,
                                      &kHerakregaaruPartsSheet, &kDagockaiPartsSheet};

const CellRun* SeqRun(const SheetLayout& sheet, int sequence) { return FindIn(sheet, kEnemySeqs, sequence); }

// The wall (74) runs to its cell's edges on purpose: it is a slab of masonry whose top and
// sides lie out of sight. The glow puff (90) is drawn added and has no rim.
bool IsWall(const SheetLayout& sheet, const CellRun& run) {
  return &sheet == &kNuffeldheeSheet && run.sequence == 74;
}
bool IsGlow(const SheetLayout& sheet, const CellRun& run) {
  return &sheet == &kMoffaririsSheet && run.sequence == 90;
}

TEST(Stage1BossSheets, EveryCellLiesInsideItsSheetAndApartFromTheOthers) {
  for (const SheetLayout* sheet : kSheets) {
    EXPECT_LE(sheet->width, 2048) << sheet->path;
    EXPECT_LE(sheet->height, 2048) << sheet->path;
    std::vector<CellRect> cells;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect c = FrameRect(sheet->runs[i], f);
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet->width && c.y + c.h <= sheet->height)
            << sheet->path << " sequence " << sheet->runs[i].sequence << " frame " << f;
        for (const CellRect& other : cells)
          EXPECT_FALSE(Overlap(c, other)) << sheet->path << " sequence " << sheet->runs[i].sequence
                                          << " frame " << f << " overlaps another cell";
        cells.push_back(c);
      }
  }
}

TEST(Stage1BossSheets, EveryFrameIsADrawingClosedByADarkRimAndClearOfItsEdge) {
  for (const SheetLayout* sheet : kSheets) {
    const PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 0; f < run.frames; ++f) {
        const CellRect c = FrameRect(run, f);
        int ink = 0, edgeInk = 0, brightRim = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
          for (int x = c.x; x < c.x + c.w; ++x) {
            const uint32_t p = At(img, x, y);
            if (p == 0) continue;
            ++ink;
            if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) {
              ++edgeInk;
              continue;
            }
            const bool silhouette = At(img, x - 1, y) == 0 || At(img, x + 1, y) == 0 ||
                                    At(img, x, y - 1) == 0 || At(img, x, y + 1) == 0;
            if (silhouette && Luma(p) > 48) ++brightRim;
          }
        const std::string where = std::string(sheet->path) + " sequence " + std::to_string(run.sequence) +
                                  " frame " + std::to_string(f);
        EXPECT_GT(ink * 10, c.w * c.h) << where;
        if (IsWall(*sheet, run) || IsGlow(*sheet, run)) continue;
        // Turned by the game, a drawing cut by its cell would show a straight edge.
        EXPECT_EQ(edgeInk, 0) << where;
        EXPECT_EQ(brightRim, 0) << where;
      }
    }
  }
}

TEST(Stage1BossSheets, LoopingPartsChangeEveryFrame) {
  for (const SheetLayout* sheet : kSheets) {
    const PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 0; f + 1 < run.frames; ++f) {
        const CellRect a = FrameRect(run, f), b = FrameRect(run, f + 1);
        int changed = 0;
        for (int y = 0; y < a.h; ++y)
          for (int x = 0; x < a.w; ++x)
            if (At(img, a.x + x, a.y + y) != At(img, b.x + x, b.y + y)) ++changed;
        EXPECT_GT(changed, 40) << sheet->path << " sequence " << run.sequence << " frames " << f << " and "
                               << f + 1;
      }
    }
  }
}

TEST(Stage1BossSheets, NothingOnABossOutshinesTheWhiteCoreOfABullet) {
  // Glands and brass may gleam, but the bullets' white cores stay the brightest thing a
  // player sees over these bosses.
  for (const SheetLayout* sheet : kSheets) {
    const PixelImage img = Load(*sheet);
    int brightest = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) brightest = std::max(brightest, Luma(At(img, x, y)));
    EXPECT_LT(brightest, 232) << sheet->path;
  }
}

// The wall's cells, read from the map's text the way its author writes it.
std::vector<std::string> WallRows() {
  std::ifstream in(std::string(K2_SOURCE_DIR) + "/assets/maps/st_01_01.txt");
  std::vector<std::string> rows;
  bool inBody = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (first == "layer") {
      std::string name;
      words >> name;
      inBody = name == "body" || name == "0";
      continue;
    }
    if (first == "size" || first == "def") continue;
    if (!inBody) continue;
    std::string row = first == "0" ? "#" : ".";
    for (std::string w; words >> w;) row += w == "0" ? "#" : ".";
    rows.push_back(row);
  }
  return rows;
}

TEST(Stage1BossSheets, TheGateWallIsPaintedWhereItsMapIsSolidAndClearWhereItIsOpen) {
  const std::vector<std::string> rows = WallRows();
  ASSERT_EQ(rows.size(), 8u);
  const PixelImage img = Load(kNuffeldheeSheet);
  const CellRun* run = SeqRun(kNuffeldheeSheet, 74);
  ASSERT_NE(run, nullptr);
  for (int f = 0; f < run->frames; ++f) {
    const CellRect c = FrameRect(*run, f);
    ASSERT_EQ(c.w, 64 * static_cast<int>(rows[0].size()));
    ASSERT_EQ(c.h, 64 * static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t col = 0; col < rows[r].size(); ++col) {
        const int x0 = c.x + 64 * static_cast<int>(col), y0 = c.y + 64 * static_cast<int>(r);
        // The heart hangs in the cavity over the body's point, the middle of the map.
        const float hx = static_cast<float>(x0 - c.x + 32) - c.w * 0.5f;
        const float hy = static_cast<float>(y0 - c.y + 32) - c.h * 0.5f;
        const bool nearHeart = std::hypot(hx, hy) < 80.0f;
        int ink = 0, clear = 0;
        // The middle of the cell: the rim's teeth may reach a little into an open cell.
        for (int y = y0 + 16; y < y0 + 48; ++y)
          for (int x = x0 + 16; x < x0 + 48; ++x) (At(img, x, y) != 0 ? ink : clear) += 1;
        const std::string where = "frame " + std::to_string(f) + " row " + std::to_string(r) + " column " +
                                  std::to_string(col);
        if (rows[r][col] == '#') { EXPECT_EQ(clear, 0) << where << " is solid but shows holes"; }
        else if (!nearHeart) { EXPECT_EQ(ink, 0) << where << " is open but painted"; }
      }
  }
}

TEST(Stage1BossSheets, TheHazeIsSoftDimAndFadesToNothingAtItsRim) {
  const PixelImage img = Load(kMoffaririsSheet);
  const CellRun* run = SeqRun(kMoffaririsSheet, 90);
  ASSERT_NE(run, nullptr);
  const CellRect c = FrameRect(*run, 0);
  int peak = 0, rimPeak = 0;
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) {
      const int l = Luma(At(img, x, y));
      peak = std::max(peak, l);
      if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) rimPeak = std::max(rimPeak, l);
    }
  const int middle = Luma(At(img, c.x + c.w / 2, c.y + c.h / 2));
  EXPECT_GT(middle, 20);
  EXPECT_GE(middle * 10, peak * 8);  // brightest in the middle
  EXPECT_LT(peak, 128);              // the bullets flying through it stay brighter
  EXPECT_EQ(rimPeak, 0);             // scaled up sixteen times, no square edge shows
}

double MeanLuma(const PixelImage& img, const CellRect& c) {
  double sum = 0.0;
  int n = 0;
  for (int y = c.y; y < c.y + c.h; ++y)
    for (int x = c.x; x < c.x + c.w; ++x) {
      const uint32_t p = At(img, x, y);
      if (p == 0) continue;
      sum += Luma(p);
      ++n;
    }
  return n ? sum / n : 0.0;
}

TEST(Stage1BossSheets, TheWreckOfTheBeetleIsBurntOut) {
  const PixelImage img = Load(kInsectBodiesSheet);
  const CellRun* run = SeqRun(kInsectBodiesSheet, 96);
  ASSERT_NE(run, nullptr);
  ASSERT_GE(run->frames, 2);
  EXPECT_LT(MeanLuma(img, FrameRect(*run, 1)), 0.7 * MeanLuma(img, FrameRect(*run, 0)));
}

TEST(Stage1BossArt, AFreshRunWritesTheSameBytesAsTheBuild) {
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root =
      fs::temp_directory_path() / ("k2-stage1-boss-art-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : {"art_stage1_boss_nuffeldhee", "art_stage1_boss_moffariris", "art_stage1_boss_bodies",
                           "art_stage1_boss_herakregaaru_parts", "art_stage1_boss_dagockai_parts"}) {
    const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const SheetLayout* sheet : kSheets) {
    std::string rel = sheet->path;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    const std::vector<uint8_t> again = ReadBytes(root / rel);
    EXPECT_FALSE(again.empty()) << rel;
    EXPECT_EQ(again, ReadBytes(fs::path(K2_PROGRAM_DIR) / rel)) << rel;
  }
  fs::remove_all(root);
}

}  // namespace
