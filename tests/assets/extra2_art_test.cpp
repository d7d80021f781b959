// Stage 17's enemy, boss and boss-name sheets as the generator wrote them: every cell lies
// inside its sheet and apart from the others; every frame is a drawing closed by a dark rim
// on the colour key that changes from the frame before (and loops that come round are not
// stuck); nothing is as bright as a bullet; the points the behaviours fire from and stand on
// are painted; and a fresh run writes the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "persist/file_bytes.h"
#include "platform/bmp_file.h"
#include "stages/extra2_boss_sheets.h"
#include "stages/extra2_enemy_sheet.h"
#include "stages/stage_data.h"

namespace {

using namespace sheet_reading;

namespace fs = std::filesystem;

const SheetLayout& EnemySheet() {
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kExtra2EnemyRuns) return s.layout;
  ADD_FAILURE() << "stage 17's enemy sheet is not a stage sheet";
  return kStageSheets[0].layout;
}

std::vector<const SheetLayout*> Sheets() {
  return {&EnemySheet(), &kJuctabedldgeSheet, &kJuctabedldgeNameSheet};
}

// Hue in degrees, -1 for greys: here a colour needs its channels 60 apart.
int Hue(uint32_t p) { return sheet_reading::Hue(p, 60); }

std::string Where(const SheetLayout& sheet, const CellRun& run, int f) {
  return std::string(sheet.path) + " sequence " + std::to_string(run.sequence) + " frame " + std::to_string(f);
}

int Differing(const PixelImage& img, CellRect a, CellRect b) {
  int changed = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (At(img, a.x + x, a.y + y) != At(img, b.x + x, b.y + y)) ++changed;
  return changed;
}

TEST(Extra2ArtSheets, EveryCellLiesInsideItsSheetApartFromTheOthers) {
  for (const SheetLayout* sheet : Sheets()) {
    std::vector<CellRect> cells;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect c = FrameRect(sheet->runs[i], f);
        const std::string where = Where(*sheet, sheet->runs[i], f);
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet->width && c.y + c.h <= sheet->height) << where;
        for (const CellRect& o : cells)
          EXPECT_FALSE(c.x < o.x + o.w && o.x < c.x + c.w && c.y < o.y + o.h && o.y < c.y + c.h)
              << where << " overlaps another cell";
        cells.push_back(c);
      }
  }
}

// Each frame fills a fair part of its cell without touching the cell's edge (where turning
// and scaling would show a straight cut), is closed by a dark rim against the colour key,
// changes from the frame before, and holds every colour below the bullets: no white, and
// none of the bullets' own bright magenta, cyan or yellow.
TEST(Extra2ArtSheets, EveryFrameIsADarkRimmedDrawingBelowTheBulletsThatChangesFromTheFrameBefore) {
  for (const SheetLayout* sheet : Sheets()) {
    const PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 0; f < run.frames; ++f) {
        const CellRect c = FrameRect(run, f);
        const std::string where = Where(*sheet, run, f);
        int ink = 0, edgeInk = 0, brightRim = 0, white = 0, bulletHue = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
          for (int x = c.x; x < c.x + c.w; ++x) {
            const uint32_t p = At(img, x, y);
            if (p == 0) continue;
            ++ink;
            if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) ++edgeInk;
            else if (Silhouette(img, x, y) && Luma(p) > 48) ++brightRim;
            if (std::min({Channel(p, 16), Channel(p, 8), Channel(p, 0)}) >= 225) ++white;
            const int h = Hue(p);
            if (h >= 0 && Luma(p) > 120 && ((h >= 45 && h <= 70) || (h >= 170 && h <= 200) || (h >= 290 && h <= 330)))
              ++bulletHue;
          }
        EXPECT_GT(ink * 10, c.w * c.h) << where;
        EXPECT_EQ(edgeInk, 0) << where;
        EXPECT_EQ(brightRim, 0) << where;
        EXPECT_EQ(white, 0) << where << ": as bright as a bullet's core";
        EXPECT_EQ(bulletHue, 0) << where << ": in a bullet's colour";
        if (f == 0) continue;
        EXPECT_GT(Differing(img, c, FrameRect(run, f - 1)), 40) << where << " hardly differs from the frame before";
      }
    }
  }
}

// The living loops come round: their last frame leads back into the first, not into a copy
// of itself, so nothing stands still while it lives. (The ring gun's last frame is its wreck;
// its loop is the four before.)
struct Loop {
  const SheetLayout& (*sheet)();
  int sequence;
  int frames;
};
const SheetLayout& Boss() { return kJuctabedldgeSheet; }
const Loop kLoops[] = {
    {EnemySheet, 64, 2}, {EnemySheet, 66, 4}, {EnemySheet, 69, 4},
    {EnemySheet, 70, 4}, {EnemySheet, 72, 4}, {Boss, 256, 4},
};

TEST(Extra2ArtSheets, LivingLoopsKeepMovingRoundTheirEnd) {
  for (const Loop& loop : kLoops) {
    const SheetLayout& sheet = loop.sheet();
    const PixelImage img = Load(sheet);
    const CellRun* run = FindIn(sheet, loop.sequence);
    ASSERT_NE(run, nullptr) << loop.sequence;
    ASSERT_GE(run->frames, loop.frames) << loop.sequence;
    const CellRect first = FrameRect(*run, 0), last = FrameRect(*run, loop.frames - 1);
    EXPECT_GT(Differing(img, first, last), 40) << Where(sheet, *run, loop.frames - 1);
    if (loop.frames > 2) {
      // Not a blink between two pictures: the middle of the loop is a picture of its own.
      const CellRect mid = FrameRect(*run, loop.frames / 2);
      EXPECT_GT(Differing(img, first, mid), 40) << Where(sheet, *run, loop.frames / 2);
    }
  }
}

// The pictures keep the points the behaviours use, in px from the middle of the cell: the
// flier's chin gun (48 below) and wing guns (24 out, 60 below), the spinner's gun muzzles
// (61 px out at 100/1024 of a turn either side of its nose), the tank's gun 32 px ahead, the
// battleship's gun 32 px toward its stern, the boss's mortar (17 left, 137 up), its keel gun
// (14 left, 32 down) and the six barbettes where its turrets stand, and the turret's muzzle
// 24 px ahead when its guns are out.
struct Point {
  const SheetLayout& (*sheet)();
  int sequence;
  int frame;
  int dx, dy;
  const char* what;
};
const Point kPoints[] = {
    {EnemySheet, 69, 0, 0, 46, "the flier's chin gun"},
    {EnemySheet, 69, 0, -24, 56, "the flier's left wing gun"},
    {EnemySheet, 69, 0, 24, 56, "the flier's right wing gun"},
    {EnemySheet, 70, 0, -34, 48, "the spinner's left gun"},
    {EnemySheet, 70, 0, 34, 48, "the spinner's right gun"},
    {EnemySheet, 71, 0, 0, 32, "the tank's gun"},
    {EnemySheet, 67, 0, -36, 20, "the battleship's gun"},
    {Boss, 256, 0, -17, -137, "the mortar"},
    {Boss, 256, 0, -14, 28, "the keel gun"},
    {Boss, 256, 0, 54, -182, "barbette 0"},
    {Boss, 256, 0, 102, 44, "barbette 1"},
    {Boss, 256, 0, 12, 72, "barbette 2"},
    {Boss, 256, 0, 54, 128, "barbette 3"},
    {Boss, 256, 0, -118, 12, "barbette 4"},
    {Boss, 256, 0, -92, -157, "barbette 5"},
    {Boss, 257, 1, 24, -6, "the turret's upper gun"},
    {Boss, 257, 1, 24, 6, "the turret's lower gun"},
};

TEST(Extra2ArtSheets, ThePointsTheBehavioursUseArePainted) {
  for (const Point& p : kPoints) {
    const SheetLayout& sheet = p.sheet();
    const PixelImage img = Load(sheet);
    const CellRun* run = FindIn(sheet, p.sequence);
    ASSERT_NE(run, nullptr) << p.what;
    const CellRect c = FrameRect(*run, p.frame);
    EXPECT_NE(At(img, c.x + c.w / 2 + p.dx, c.y + c.h / 2 + p.dy), 0u) << p.what << " is not painted";
  }
  // Shut, the turret shows no gun ahead of its dome.
  const CellRun* turret = FindIn(kJuctabedldgeSheet, 257);
  ASSERT_NE(turret, nullptr);
  const PixelImage img = Load(kJuctabedldgeSheet);
  const CellRect shut = FrameRect(*turret, 0);
  EXPECT_EQ(At(img, shut.x + shut.w / 2 + 31, shut.y + shut.h / 2 - 6), 0u) << "the shut turret's gun shows";
}

TEST(Extra2Art, AFreshRunWritesTheSameBytesAsTheBuild) {
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root = fs::temp_directory_path() / ("k2-extra2-art-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : {"art_extra2_enemies", "art_extra2_boss", "art_extra2_boss_name"}) {
    const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const SheetLayout* sheet : Sheets()) {
    const std::string rel = RelativePath(*sheet);
    const std::vector<uint8_t> again = ReadAll((root / rel).string());
    EXPECT_FALSE(again.empty()) << rel;
    EXPECT_EQ(again, ReadAll((fs::path(K2_PROGRAM_DIR) / rel).string())) << rel;
  }
  fs::remove_all(root);
}

}  // namespace
