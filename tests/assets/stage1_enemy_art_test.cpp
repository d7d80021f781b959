// Stage 1's enemy, bullet and boss-name sheets as the generator wrote them: every cell lies
// inside its sheet and apart from the others; every frame is a drawing closed by a dark rim
// that changes from the frame before; the risers' pictures fit how the game turns and
// places them; the bullets keep their white cores, dark rims and colours; the captions are
// painted where they are cut; and a fresh run writes the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/stage1_enemy_sheet.h"
#include "stages/stage_data.h"

namespace {

using namespace sheet_reading;

namespace fs = std::filesystem;

const SheetLayout& StageLayout(const char* path) {
  for (const StageSheet& s : kStageSheets)
    if (std::strcmp(s.layout.path, path) == 0) return s.layout;
  ADD_FAILURE() << path << " is not a stage sheet";
  return kStageSheets[0].layout;
}
const SheetLayout& EnemySheet() { return StageLayout("data\\teki_stage_01_002.bmp"); }
const SheetLayout& BulletSheet() { return StageLayout("data\\tama_st01.bmp"); }

const SheetLayout* const kNameSheets[] = {&kNuffeldheeNameSheet, &kMoffaririsNameSheet,
                                          &kHerakregaaruNameSheet, &kDagockaiNameSheet};

// ---- Enemies -----------------------------------------------------------------------------

// The opaque sheets: the regulars, the area-1 risers and props, and the captions.
std::vector<const SheetLayout*> OpaqueSheets() {
  std::vector<const SheetLayout*> all = {&EnemySheet(), &kStage1Area1EnemySheet};
  for (const SheetLayout* s : kNameSheets) all.push_back(s);
  return all;
}

TEST(Stage1EnemySheets, EveryCellLiesInsideItsSheetApartFromTheOthers) {
  for (const SheetLayout* sheet : OpaqueSheets()) {
    std::vector<CellRect> cells;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect c = FrameRect(sheet->runs[i], f);
        const std::string where = std::string(sheet->path) + " sequence " +
                                  std::to_string(sheet->runs[i].sequence) + " frame " + std::to_string(f);
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet->width && c.y + c.h <= sheet->height) << where;
        for (const CellRect& o : cells)
          EXPECT_FALSE(c.x < o.x + o.w && o.x < c.x + c.w && c.y < o.y + o.h && o.y < c.y + c.h)
              << where << " overlaps another cell";
        cells.push_back(c);
      }
  }
}

TEST(Stage1EnemySheets, EveryFrameIsADrawingClosedByADarkRimThatChangesFromTheFrameBefore) {
  for (const SheetLayout* sheet : OpaqueSheets()) {
    PixelImage img = Load(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 0; f < run.frames; ++f) {
        const CellRect c = FrameRect(run, f);
        const std::string where =
            std::string(sheet->path) + " sequence " + std::to_string(run.sequence) + " frame " + std::to_string(f);
        int ink = 0, edgeInk = 0, brightRim = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
          for (int x = c.x; x < c.x + c.w; ++x) {
            const uint32_t p = At(img, x, y);
            if (p == 0) continue;
            ++ink;
            if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) ++edgeInk;
            else if (Silhouette(img, x, y) && Luma(p) > 48) ++brightRim;
          }
        // The drawing fills a fair part of its cell and never touches its edge, where the
        // game's turning would show a straight cut.
        EXPECT_GT(ink * 10, c.w * c.h) << where;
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
}

// The risers are turned like every upright sprite (their front toward the ship is the top
// of the cell), their fans leave a muzzle 48 px ahead of the middle, and their wings hang
// 69 px to the side and 19 px ahead of the middle: the left wing must reach out to the
// left and meet the body at its shoulder, or it would float free of it.
TEST(Stage1EnemySheets, TheRisersWingsMeetTheirBodyAndTheirMuzzleLeadsIt) {
  const PixelImage img = Load(kStage1Area1EnemySheet);
  const CellRun* body = FindIn(kStage1Area1EnemySheet, kEnemySeqs, kSeqRiser);
  const CellRun* wing = FindIn(kStage1Area1EnemySheet, kEnemySeqs, kSeqRiserWing);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(wing, nullptr);
  for (int f = 0; f < body->frames; ++f) {
    const CellRect b = FrameRect(*body, f);
    const int mx = b.x + b.w / 2, my = b.y + b.h / 2;
    EXPECT_NE(At(img, mx, my - 46), 0u) << "frame " << f << ": no snout where the fans start";
    const CellRect w = FrameRect(*wing, f);
    int left = 0, right = 0;
    bool meets = false;
    for (int y = 0; y < w.h; ++y)
      for (int x = 0; x < w.w; ++x) {
        if (At(img, w.x + x, w.y + y) == 0) continue;
        // The body's shoulder lies at w/2 + 39: the wing spreads out to the left of it.
        (x < w.w / 2 + 39 ? left : right) += 1;
        // The wing's pixel over the body's: the body's middle is at (w/2 + 69, h/2 + 19).
        const int bx = x - 69, by = y - 19;
        if (bx >= 0 && by >= 0 && bx < b.w && by < b.h && At(img, b.x + bx, b.y + by) != 0) meets = true;
      }
    EXPECT_GT(left, 4 * right) << "frame " << f << ": the wing does not reach out to the left";
    EXPECT_TRUE(meets) << "frame " << f << ": the wing does not touch the body";
  }
}

// ---- Bullets -----------------------------------------------------------------------------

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

TEST(Stage1BulletSheet, BulletsKeepWhiteCoresDarkRimsAndHuesAwayFromTheShipAndTheGlands) {
  const SheetLayout& sheet = BulletSheet();
  PixelImage img = Load(sheet);
  ASSERT_EQ(img.w, 512);
  ASSERT_EQ(img.h, 512);
  for (const BulletLook& look : kBullets) {
    const CellRun* run = FindIn(sheet, look.set, look.sequence);
    ASSERT_NE(run, nullptr) << look.sequence;
    for (int f = 0; f < run->frames; ++f) {
      const CellRect c = FrameRect(*run, f);
      const std::string where = std::string(SequenceSetName(look.set)) + " " + std::to_string(look.sequence) +
                                " frame " + std::to_string(f);
      int ink = 0, edgeInk = 0, brightRim = 0, offHue = 0, coloured = 0, white = 0;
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
          // Nothing between the glands' chartreuse and the ship's teal.
          if (h >= 75 && h <= 200) ++offHue;
        }
      EXPECT_GT(ink, 0) << where;
      EXPECT_EQ(edgeInk, 0) << where;
      EXPECT_EQ(brightRim, 0) << where;
      if (look.core) {
        EXPECT_GT(white, 4) << where << ": no white core";
      }
      EXPECT_GT(coloured, white) << where << ": hardly any colour around the core";
      EXPECT_EQ(offHue, 0) << where;
      if (look.opaque && n > 0) {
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

// ---- Determinism -------------------------------------------------------------------------

TEST(Stage1EnemyArt, AFreshRunWritesTheSameBytesAsTheBuild) {
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root = fs::temp_directory_path() /
                        ("k2-stage1-enemy-art-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : {"art_stage1_enemies", "art_stage1_enemies_area1", "art_stage1_bullets",
                           "art_stage1_boss_name_nuffeldhee", "art_stage1_boss_name_moffariris",
                           "art_stage1_boss_name_herakregaaru", "art_stage1_boss_name_dagockai"}) {
    const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  std::vector<const SheetLayout*> all = OpaqueSheets();
  all.push_back(&BulletSheet());
  for (const SheetLayout* sheet : all) {
    const std::string rel = RelativePath(*sheet);
    const std::vector<uint8_t> again = ReadBytes(root / rel);
    EXPECT_FALSE(again.empty()) << rel;
    EXPECT_EQ(again, ReadBytes(fs::path(K2_PROGRAM_DIR) / rel)) << rel;
  }
  fs::remove_all(root);
}

}  // namespace
