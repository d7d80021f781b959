// Stage 16's enemy, boss and boss-name sheets as the generator wrote them: every cell lies
// inside its sheet apart from the others and holds a drawing closed by a dark rim that never
// touches the cell's edge; living loops change from frame to frame and wrecks differ from
// the living thing; the pictures carry their guns where the behaviours fire from; nothing
// outshines a bullet's white core; and a fresh run writes the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/extra1_boss_sheets.h"
#include "stages/extra1_enemy_sheet.h"
#include "stages/stage_data.h"

namespace {

using namespace sheet_reading;

namespace fs = std::filesystem;

const SheetLayout& EnemySheet() {
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kExtra1EnemyRuns) return s.layout;
  ADD_FAILURE() << "stage 16's enemy sheet is not a stage sheet";
  return kStageSheets[0].layout;
}

const SheetLayout* const kSheets[] = {&EnemySheet(), &kJuctaSheet, &kJuctaNameSheet};

bool OnSilhouette(const PixelImage& img, int x, int y) { return Silhouette(img, x, y); }

std::string Where(const SheetLayout& sheet, int sequence, int frame) {
  return std::string(sheet.path) + " sequence " + std::to_string(sequence) + " frame " + std::to_string(frame);
}

TEST(Extra1ArtSheets, EveryCellLiesInsideItsSheetApartFromTheOthers) {
  for (const SheetLayout* sheet : kSheets) {
    std::vector<CellRect> cells;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect c = FrameRect(sheet->runs[i], f);
        const std::string where = Where(*sheet, sheet->runs[i].sequence, f);
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet->width && c.y + c.h <= sheet->height) << where;
        for (const CellRect& o : cells)
          EXPECT_FALSE(c.x < o.x + o.w && o.x < c.x + c.w && c.y < o.y + o.h && o.y < c.y + c.h)
              << where << " overlaps another cell";
        cells.push_back(c);
      }
  }
}

// Every frame is a drawing of fair size on the colour key, closed by a dark rim (so it
// stands on the bright ice and on the dark deep alike), clear of its cell's edge (where
// the game's turning would show a straight cut), and a frame is never a copy of the one
// before: the living loops breathe, blink and glow, the wrecks differ from the living.
TEST(Extra1ArtSheets, EveryFrameIsADrawingClosedByADarkRimThatChangesFromTheFrameBefore) {
  for (const SheetLayout* sheet : kSheets) {
    const PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 0; f < run.frames; ++f) {
        const CellRect c = FrameRect(run, f);
        const std::string where = Where(*sheet, run.sequence, f);
        int ink = 0, edgeInk = 0, brightRim = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
          for (int x = c.x; x < c.x + c.w; ++x) {
            const uint32_t p = At(img, x, y);
            if (p == 0) continue;
            ++ink;
            if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) ++edgeInk;
            else if (OnSilhouette(img, x, y) && Luma(p) > 48) ++brightRim;
          }
        EXPECT_GT(ink * 10, c.w * c.h) << where;
        EXPECT_EQ(edgeInk, 0) << where;
        EXPECT_EQ(brightRim, 0) << where;
        if (f == 0) continue;
        const CellRect b = FrameRect(run, f - 1);
        int changed = 0;
        for (int y = 0; y < c.h; ++y)
          for (int x = 0; x < c.w; ++x)
            if (At(img, c.x + x, c.y + y) != At(img, b.x + x, b.y + y)) ++changed;
        EXPECT_GT(changed, c.w * c.h / 100) << where << " hardly differs from the frame before";
      }
    }
  }
}

// Glows and frost may gleam, but the bullets' white cores stay the brightest thing on the
// screen, and only a sliver of any sprite comes near them. (The caption is lettering shown
// over the field for a moment, and may shine.)
TEST(Extra1ArtSheets, NothingOutshinesABullet) {
  for (const SheetLayout* sheet : {&EnemySheet(), &kJuctaSheet}) {
    const PixelImage img = Load(*sheet);
    int brightest = 0, ink = 0, bright = 0;
    for (uint32_t p : img.pixels) {
      if ((p & 0xFFFFFF) == 0) continue;
      const int l = Luma(p & 0xFFFFFF);
      brightest = std::max(brightest, l);
      ++ink;
      if (l > 170) ++bright;
    }
    EXPECT_LT(brightest, 225) << sheet->path;
    EXPECT_LT(bright * 50, ink) << sheet->path;
  }
}

// Where the behaviours fire from and hang their parts, the pictures must have something to
// fire from: offsets from the middle of each frame, as the sprite is painted.
struct Muzzle {
  const SheetLayout* sheet;
  int sequence;
  int dx, dy;
  const char* what;
};
const Muzzle kMuzzles[] = {
    {&EnemySheet(), 64, 0, -58, "the gunship's gun, 60 px ahead"},
    {&EnemySheet(), 64, -110, -32, "the gunship's left wing tip, where a beam gun hangs"},
    {&EnemySheet(), 64, 110, -32, "the gunship's right wing tip, where a beam gun hangs"},
    {&EnemySheet(), 65, 0, -58, "the beam gun's lens, 64 px ahead"},
    {&EnemySheet(), 67, 0, -18, "the spinner's snout, 19 px ahead"},
    {&EnemySheet(), 68, -28, -18, "the rising gunship's turret, 33 px out to port"},
    {&kJuctaSheet, 256, 0, 140, "the boss's beam lens, 144 px ahead"},
    {&kJuctaSheet, 256, -18, -28, "the boss's deck under its left gun"},
    {&kJuctaSheet, 256, 18, -28, "the boss's deck under its right gun"},
    {&kJuctaSheet, 261, -36, -15, "the turret's outer port"},
    {&kJuctaSheet, 261, 36, -15, "the turret's outer port"},
    {&kJuctaSheet, 261, 23, -10, "the turret's inner port"},
};

TEST(Extra1ArtSheets, TheGunsSitWhereTheyFireFrom) {
  for (const Muzzle& m : kMuzzles) {
    const PixelImage img = Load(*m.sheet);
    const CellRun* run = FindIn(*m.sheet, m.sequence);
    ASSERT_NE(run, nullptr) << m.what;
    for (int f = 0; f < run->frames; ++f) {
      const CellRect c = FrameRect(*run, f);
      EXPECT_NE(At(img, c.x + c.w / 2 + m.dx, c.y + c.h / 2 + m.dy), 0u) << Where(*m.sheet, m.sequence, f) << ": "
                                                                         << m.what;
    }
  }
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(Extra1ArtSheets, AFreshRunWritesTheSameBytesAsTheBuild) {
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root = fs::temp_directory_path() / ("k2-extra1-art-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : {"art_extra1_enemies", "art_extra1_boss", "art_extra1_boss_name_jucta"}) {
    const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const SheetLayout* sheet : kSheets) {
    const std::string rel = RelativePath(*sheet);
    const std::vector<uint8_t> again = ReadBytes(root / rel);
    EXPECT_FALSE(again.empty()) << rel;
    EXPECT_EQ(again, ReadBytes(fs::path(K2_PROGRAM_DIR) / rel)) << rel;
  }
  fs::remove_all(root);
}

}  // namespace
