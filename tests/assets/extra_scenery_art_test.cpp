// The scenery sheets of stages 16 and 17 as the generator wrote them: every image the areas
// cut is painted, floors and walls meet themselves where they scroll, props move from frame
// to frame, the layers behind the play stay dark enough for bullets, pictures drawn added
// fade to black before their edges, and a fresh run paints the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/extra1_scenery_sheets.h"
#include "stages/extra2_scenery_sheets.h"

namespace {

using namespace sheet_reading;

// Every sheet the two stages load themselves (tex3d_x1_04 is stage 1's).
const SheetLayout* const kSheets[] = {
    &kFrozenGroundSheet, &kIceShaftSheet,   &kShaftHangingSheet, &kHiveCombSheet,     &kCombWallSheet,
    &kForgeSheet,        &kSmokeBandSheet,  &kAshPlainSheet,     &kBattlefieldSheet,  &kCarrierDeckSheet,
    &kFlagshipHullSheet, &kStormSheet,
};

enum class Drawn {
  kSolid,       // opaque where painted, colour key elsewhere
  kAdded,       // light on black
  kTranslucent  // blended as a whole
};

// How the game lays each image.
struct Image {
  const SheetLayout* sheet;
  int sequence;
  Drawn drawn;
  bool floor;      // a whole floor or wall behind the play: opaque, dark, tiling both ways
  bool loopsDown;  // laid in a row downward, so its bottom meets its top
};

constexpr Image kImages[] = {
    {&kFrozenGroundSheet, kSeqFrozenGround, Drawn::kSolid, true, true},
    {&kFrozenGroundSheet, kSeqFoundryRuin, Drawn::kSolid, false, false},
    {&kIceShaftSheet, kSeqIceWall, Drawn::kSolid, true, true},
    {&kIceShaftSheet, kSeqGirder, Drawn::kSolid, false, false},
    {&kShaftHangingSheet, kSeqVioletLamp, Drawn::kAdded, false, false},
    {&kShaftHangingSheet, kSeqIceShard, Drawn::kSolid, false, false},
    {&kHiveCombSheet, kSeqHiveComb, Drawn::kSolid, true, true},
    {&kHiveCombSheet, kSeqResinColumn, Drawn::kSolid, false, true},
    {&kCombWallSheet, kSeqCombWall, Drawn::kSolid, true, true},
    {&kCombWallSheet, kSeqLarvaPod, Drawn::kSolid, false, false},
    {&kForgeSheet, kSeqForgeFloor, Drawn::kSolid, true, true},
    {&kForgeSheet, kSeqForgeChain, Drawn::kSolid, false, true},
    {&kForgeSheet, kSeqForgePiston, Drawn::kSolid, false, false},
    {&kSmokeBandSheet, kSeqSmokeBand, Drawn::kTranslucent, false, false},
    {&kAshPlainSheet, kSeqAshPlain, Drawn::kSolid, true, true},
    {&kBattlefieldSheet, kSeqCraterField, Drawn::kSolid, true, true},
    {&kBattlefieldSheet, kSeqWreckHull, Drawn::kSolid, false, false},
    {&kCarrierDeckSheet, kSeqCarrierDeck, Drawn::kSolid, true, true},
    {&kCarrierDeckSheet, kSeqSearchlight, Drawn::kAdded, false, false},
    {&kFlagshipHullSheet, kSeqHullPlates, Drawn::kSolid, true, true},
    {&kFlagshipHullSheet, kSeqExhaustVent, Drawn::kSolid, false, false},
    {&kFlagshipHullSheet, kSeqAntennaMast, Drawn::kSolid, false, false},
    {&kStormSheet, kSeqStormFar, Drawn::kSolid, true, true},
    {&kStormSheet, kSeqEmberCloud, Drawn::kAdded, false, false},
};

const CellRun& RunOf(const Image& image) {
  for (int i = 0; i < image.sheet->runCount; ++i)
    if (image.sheet->runs[i].sequence == image.sequence) return image.sheet->runs[i];
  ADD_FAILURE() << image.sheet->path << " has no sequence " << image.sequence;
  return image.sheet->runs[0];
}

std::string Name(const Image& image) { return std::string(image.sheet->path) + " sequence " + std::to_string(image.sequence); }

TEST(ExtraSceneryArt, EveryImageTheSheetsCutIsPaintedAndKnown) {
  std::set<std::pair<const SheetLayout*, int>> known;
  for (const Image& image : kImages) known.insert({image.sheet, image.sequence});
  for (const SheetLayout* sheet : kSheets) {
    const PixelImage& img = LoadSheet(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i)
      EXPECT_TRUE(known.count({sheet, sheet->runs[i].sequence})) << sheet->path << " cuts " << sheet->runs[i].sequence
                                                                   << ", which these checks do not know";
  }
  for (const Image& image : kImages) {
    const PixelImage& img = LoadSheet(*image.sheet);
    const CellRun& run = RunOf(image);
    for (int f = 0; f < run.frames; ++f) {
      const CellRect r = FrameRect(run, f);
      int ink = 0, lit = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          ink += At(img, x, y) != 0;
          lit += Luma(At(img, x, y)) > 40;
        }
      if (image.drawn == Drawn::kAdded)
        EXPECT_GT(lit, r.w * r.h / 50) << Name(image) << " frame " << f << " gives too little light";
      else
        EXPECT_GT(ink, r.w * r.h / 5) << Name(image) << " frame " << f;
    }
  }
}

TEST(ExtraSceneryArt, FloorsAreWholeAndMeetThemselvesWhereTheyScroll) {
  for (const Image& image : kImages) {
    if (!image.floor && !image.loopsDown) continue;
    const PixelImage& img = LoadSheet(*image.sheet);
    const CellRect r = FrameRect(RunOf(image), 0);
    if (image.floor) {
      int holes = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) holes += At(img, x, y) == 0;
      EXPECT_EQ(holes, 0) << Name(image);
    }
    // Across the seam the picture changes no more than between neighbouring lines anywhere
    // else (with room for edges and the dither).
    for (bool columns : {false, true}) {
      if (columns && !image.floor) continue;
      const int n = columns ? r.w : r.h;
      double typical = 0.0;
      for (int i = 0; i + 1 < n; ++i) typical += LineDifference(img, r, i, i + 1, columns);
      typical /= n - 1;
      EXPECT_LE(LineDifference(img, r, n - 1, 0, columns), 2.0 * typical + 3.0)
          << Name(image) << (columns ? " across" : " downward");
    }
  }
}

TEST(ExtraSceneryArt, AnimatedImagesChangeFromFrameToFrame) {
  for (const Image& image : kImages) {
    const PixelImage& img = LoadSheet(*image.sheet);
    const CellRun& run = RunOf(image);
    for (int f = 1; f < run.frames; ++f) {
      const CellRect a = FrameRect(run, f - 1), b = FrameRect(run, f);
      int changed = 0;
      for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
          const uint32_t p = At(img, a.x + x, a.y + y), q = At(img, b.x + x, b.y + y);
          const int d = Luma(p) - Luma(q);
          changed += d > 12 || d < -12 || (p == 0) != (q == 0);
        }
      EXPECT_GT(changed, a.w * a.h / 50) << Name(image) << " frame " << f;
    }
  }
}

TEST(ExtraSceneryArt, BackgroundsStayDarkSoBulletsRead) {
  // Bullets have white cores and saturated rims far above these levels.
  for (const Image& image : kImages) {
    if (!image.floor) continue;
    const PixelImage& img = LoadSheet(*image.sheet);
    const CellRect r = FrameRect(RunOf(image), 0);
    std::vector<int> levels;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) levels.push_back(Luma(At(img, x, y)));
    std::sort(levels.begin(), levels.end());
    long sum = 0;
    for (int v : levels) sum += v;
    EXPECT_LT(sum / static_cast<long>(levels.size()), 60) << Name(image);
    EXPECT_LT(levels[levels.size() * 99 / 100], 150) << Name(image);
  }
}

TEST(ExtraSceneryArt, PicturesDrawnAddedFadeToBlackBeforeTheirEdges) {
  // A lit pixel on the rim would show the cell's square edge wherever the picture is drawn.
  for (const Image& image : kImages) {
    if (image.drawn != Drawn::kAdded) continue;
    const PixelImage& img = LoadSheet(*image.sheet);
    const CellRun& run = RunOf(image);
    for (int f = 0; f < run.frames; ++f) {
      const CellRect r = FrameRect(run, f);
      int brightest = 0;
      for (int i = 0; i < r.w; ++i)
        brightest = std::max({brightest, Luma(At(img, r.x + i, r.y)), Luma(At(img, r.x + i, r.y + r.h - 1))});
      for (int j = 0; j < r.h; ++j)
        brightest = std::max({brightest, Luma(At(img, r.x, r.y + j)), Luma(At(img, r.x + r.w - 1, r.y + j))});
      EXPECT_LE(brightest, 2) << Name(image) << " frame " << f;
    }
  }
}

TEST(ExtraSceneryArt, AFreshRunPaintsTheSameBytesAndOnlyTheseSheets) {
  namespace fs = std::filesystem;
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root = fs::temp_directory_path() / ("k2-extra-scenery-again-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : {"art_extra1_scenery", "art_extra2_scenery"}) {
    const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  const auto bytes = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  std::set<std::string> expected;
  for (const SheetLayout* sheet : kSheets) {
    const std::string real = ProgramPath(sheet->path);
    const std::string again = root.string() + real.substr(std::string(K2_PROGRAM_DIR).size());
    expected.insert(fs::path(again).lexically_normal().string());
    EXPECT_EQ(bytes(again), bytes(real)) << sheet->path;
  }
  // Stage 1's citadel, shown again under boss 1070, is not these steps' to paint.
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) { EXPECT_TRUE(expected.count(e.path().lexically_normal().string())) << e.path(); }
  fs::remove_all(root);
}

}  // namespace
