// Stage 0's scenery sheets as the generator wrote them: every image the stage script cuts is
// painted, the surfaces the game lays as floors and walls are whole and meet themselves where
// they scroll, animated images move, and the backgrounds stay dark enough for bullets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

using namespace sheet_reading;

// Mean difference per channel between two rows of a cell.
double RowDifference(const PixelImage& img, const CellRect& r, int ya, int yb) {
  return LineDifference(img, r, ya, yb, false);
}

// How the game lays each image that is not a free-standing prop.
struct Surface {
  const SheetLayout* sheet;
  int sequence;
  bool opaque;        // a whole floor or wall: no colour key anywhere
  bool tilesDownward; // scrolls as a strip of copies: the bottom row meets the top row
};

constexpr Surface kSurfaces[] = {
    {&kLiftSheet, kSeqLiftDeck, true, false},
    {&kLiftSheet, kSeqLiftGirder, false, true},
    {&kLiftSheet, kSeqLiftDoor, true, false},
    {&kShaftSheet, kSeqShaftWall, true, true},
    {&kShaftSheet, kSeqShaftFloor, true, true},
    {&kMachinerySheet, kSeqSinewPanel, true, true},
    {&kMachinerySheet, kSeqPipeBundle, false, true},
    {&kHiveSheet, kSeqHiveWall, true, true},
    {&kHiveSheet, kSeqHiveFloor, true, true},
    {&kChamberSheet, kSeqChamberFloor, true, true},
    {&kChamberSheet, kSeqChamberPillar, false, true},
    {&kChamberSheet, kSeqChamberMembrane, true, true},
    {&kGallerySheet, kSeqBoneFloor, true, true},
    {&kGallerySheet, kSeqBoneWall, true, true},
    {&kGallerySheet, kSeqGutter, true, true},
    {&kDeckSheet, kSeqMachineFloor, true, true},
    {&kBackdropDeepSheet, kSeqBackdropDeep, true, true},
    {&kBackdropCoreSheet, kSeqBackdropCore, true, true},
    {&kCoreChamberSheet, kSeqCoreFloor, true, true},
    {&kCoreChamberSheet, kSeqCoreWall, true, true},
};

CellRect FirstFrame(const Surface& s) {
  for (int i = 0; i < s.sheet->runCount; ++i)
    if (s.sheet->runs[i].sequence == s.sequence) return FrameRect(s.sheet->runs[i], 0);
  ADD_FAILURE() << s.sheet->path << " has no sequence " << s.sequence;
  return CellRect{0, 0, 1, 1};
}

TEST(Stage0SceneryArt, EveryFrameOfEveryCutImageIsPainted) {
  for (const SheetLayout* sheet : kStage0ScenerySheets) {
    const PixelImage& img = LoadSheet(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect r = FrameRect(sheet->runs[i], f);
        int ink = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
          for (int x = r.x; x < r.x + r.w; ++x) ink += At(img, x, y) != 0;
        // A prop fills at least a good part of its cell; an empty or sliver cell is a
        // painter that missed its rectangle.
        EXPECT_GT(ink, r.w * r.h / 4) << sheet->path << " sequence " << sheet->runs[i].sequence << " frame " << f;
      }
  }
}

TEST(Stage0SceneryArt, FloorsAndWallsAreWholeAndMeetThemselvesWhereTheyScroll) {
  for (const Surface& s : kSurfaces) {
    const PixelImage& img = LoadSheet(*s.sheet);
    const CellRect r = FirstFrame(s);
    if (s.opaque) {
      int holes = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) holes += At(img, x, y) == 0;
      EXPECT_EQ(holes, 0) << s.sheet->path << " sequence " << s.sequence;
    }
    if (s.tilesDownward) {
      // Across the seam the picture changes no more than between neighbouring rows
      // anywhere else (with room for edges and the dither).
      double typical = 0.0;
      for (int y = 0; y + 1 < r.h; ++y) typical += RowDifference(img, r, y, y + 1);
      typical /= r.h - 1;
      EXPECT_LE(RowDifference(img, r, r.h - 1, 0), 2.0 * typical + 3.0)
          << s.sheet->path << " sequence " << s.sequence;
    }
  }
}

TEST(Stage0SceneryArt, AnimatedImagesChangeFromFrameToFrame) {
  for (const SheetLayout* sheet : kStage0ScenerySheets) {
    const PixelImage& img = LoadSheet(*sheet);
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 1; f < run.frames; ++f) {
        const CellRect a = FrameRect(run, f - 1), b = FrameRect(run, f);
        int changed = 0;
        for (int y = 0; y < a.h; ++y)
          for (int x = 0; x < a.w; ++x) {
            const int d = Luma(At(img, a.x + x, a.y + y)) - Luma(At(img, b.x + x, b.y + y));
            changed += d > 12 || d < -12 || (At(img, a.x + x, a.y + y) == 0) != (At(img, b.x + x, b.y + y) == 0);
          }
        EXPECT_GT(changed, a.w * a.h / 50) << sheet->path << " sequence " << run.sequence << " frame " << f;
      }
    }
  }
}

TEST(Stage0SceneryArt, BackgroundSurfacesStayDarkSoBulletsRead) {
  // Bullets have white cores and saturated rims far above these levels.
  for (const Surface& s : kSurfaces) {
    const PixelImage& img = LoadSheet(*s.sheet);
    const CellRect r = FirstFrame(s);
    std::vector<int> levels;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (At(img, x, y) != 0) levels.push_back(Luma(At(img, x, y)));
    ASSERT_FALSE(levels.empty());
    std::sort(levels.begin(), levels.end());
    long sum = 0;
    for (int v : levels) sum += v;
    EXPECT_LT(sum / static_cast<long>(levels.size()), 70) << s.sheet->path << " sequence " << s.sequence;
    EXPECT_LT(levels[levels.size() * 99 / 100], 170) << s.sheet->path << " sequence " << s.sequence;
  }
}

}  // namespace
