// Stage 1's scenery sheets as the generator wrote them: every image the citadel's areas cut
// is painted, floors and walls meet themselves where they scroll, animated images move, the
// backgrounds stay dark enough for bullets, and the pictures of the turning platform and
// hazards show a wall exactly where their maps kill the ship.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/stage1_scenery_sheets.h"

namespace {

using namespace sheet_reading;

// How the game lays each image that is not a free-standing prop.
struct Laid {
  const SheetLayout* sheet;
  int sequence;
  bool opaque;      // a whole floor or wall: no colour key anywhere
  bool tilesAcross; // laid side by side: the right column meets the left one
  bool background;  // lies behind the play: held dark for the bullets
};

constexpr Laid kLaid[] = {
    {&kAbyssSheet, kSeqAbyssFloor, true, true, true},
    {&kAbyssSheet, kSeqVeinCable, false, false, false},
    {&kGateSheet, kSeqGateFloor, true, true, true},
    {&kGateSheet, kSeqGateWall, true, true, true},
    {&kGateSheet, kSeqVeinColumn, false, false, false},
    {&kOrganChamberSheet, kSeqOrganFloor, true, true, true},
    {&kOrganChamberSheet, kSeqOrganWall, true, true, true},
    {&kOrganChamberSheet, kSeqBrassPipe, false, false, false},
    {&kGutSheet, kSeqGutFloor, true, true, true},
    {&kGutSheet, kSeqGutWall, true, true, true},
    {&kCitadelFarSheet, kSeqCitadelFar, true, true, true},
};

CellRect FirstFrame(const SheetLayout& sheet, int sequence) {
  for (int i = 0; i < sheet.runCount; ++i)
    if (sheet.runs[i].sequence == sequence) return FrameRect(sheet.runs[i], 0);
  ADD_FAILURE() << sheet.path << " has no sequence " << sequence;
  return CellRect{0, 0, 1, 1};
}

// The sheets painted whatever the maps say (the map pictures are checked against their maps).
bool IsMapPicture(const SheetLayout* sheet) {
  return sheet == &kPlatformSheet || sheet == &kHazardASheet || sheet == &kHazardBSheet;
}

TEST(Stage1SceneryArt, EveryFrameOfEveryCutImageIsPainted) {
  for (const SheetLayout* sheet : kStage1ScenerySheets) {
    if (IsMapPicture(sheet)) continue;
    const PixelImage& img = LoadSheet(*sheet);
    ASSERT_EQ(img.w, sheet->width) << sheet->path;
    ASSERT_EQ(img.h, sheet->height) << sheet->path;
    for (int i = 0; i < sheet->runCount; ++i)
      for (int f = 0; f < sheet->runs[i].frames; ++f) {
        const CellRect r = FrameRect(sheet->runs[i], f);
        int ink = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
          for (int x = r.x; x < r.x + r.w; ++x) ink += At(img, x, y) != 0;
        EXPECT_GT(ink, r.w * r.h / 5) << sheet->path << " sequence " << sheet->runs[i].sequence << " frame " << f;
      }
  }
}

TEST(Stage1SceneryArt, FloorsAndWallsAreWholeAndMeetThemselvesWhereTheyScroll) {
  for (const Laid& s : kLaid) {
    const PixelImage& img = LoadSheet(*s.sheet);
    const CellRect r = FirstFrame(*s.sheet, s.sequence);
    if (s.opaque) {
      int holes = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) holes += At(img, x, y) == 0;
      EXPECT_EQ(holes, 0) << s.sheet->path << " sequence " << s.sequence;
    }
    // Across the seam the picture changes no more than between neighbouring lines anywhere
    // else (with room for edges and the dither). Every laid image scrolls downward.
    for (bool columns : {false, true}) {
      if (columns && !s.tilesAcross) continue;
      const int n = columns ? r.w : r.h;
      double typical = 0.0;
      for (int i = 0; i + 1 < n; ++i) typical += LineDifference(img, r, i, i + 1, columns);
      typical /= n - 1;
      EXPECT_LE(LineDifference(img, r, n - 1, 0, columns), 2.0 * typical + 3.0)
          << s.sheet->path << " sequence " << s.sequence << (columns ? " across" : " downward");
    }
  }
}

TEST(Stage1SceneryArt, AnimatedImagesChangeFromFrameToFrame) {
  for (const SheetLayout* sheet : kStage1ScenerySheets) {
    const PixelImage& img = LoadSheet(*sheet);
    for (int i = 0; i < sheet->runCount; ++i) {
      const CellRun& run = sheet->runs[i];
      for (int f = 1; f < run.frames; ++f) {
        const CellRect a = FrameRect(run, f - 1), b = FrameRect(run, f);
        int changed = 0;
        for (int y = 0; y < a.h; ++y)
          for (int x = 0; x < a.w; ++x) {
            const uint32_t p = At(img, a.x + x, a.y + y), q = At(img, b.x + x, b.y + y);
            const int d = Luma(p) - Luma(q);
            changed += d > 12 || d < -12 || (p == 0) != (q == 0);
          }
        EXPECT_GT(changed, a.w * a.h / 50) << sheet->path << " sequence " << run.sequence << " frame " << f;
      }
    }
  }
}

TEST(Stage1SceneryArt, BackgroundSurfacesStayDarkSoBulletsRead) {
  // Bullets have white cores and saturated rims far above these levels.
  for (const Laid& s : kLaid) {
    if (!s.background) continue;
    const PixelImage& img = LoadSheet(*s.sheet);
    const CellRect r = FirstFrame(*s.sheet, s.sequence);
    std::vector<int> levels;
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) levels.push_back(Luma(At(img, x, y)));
    std::sort(levels.begin(), levels.end());
    long sum = 0;
    for (int v : levels) sum += v;
    EXPECT_LT(sum / static_cast<long>(levels.size()), 60) << s.sheet->path << " sequence " << s.sequence;
    EXPECT_LT(levels[levels.size() * 99 / 100], 150) << s.sheet->path << " sequence " << s.sequence;
  }
}

// The body layer of a compiled map: 20 bytes of header, then layer 0 row by row.
bool ReadMapBody(const char* gamePath, int columns, int rows, std::vector<uint8_t>* body) {
  std::ifstream in(ProgramPath(gamePath), std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t cells = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  if (bytes.size() < 20 + 3 * cells) return false;
  body->assign(bytes.begin() + 20, bytes.begin() + 20 + static_cast<long>(cells));
  return true;
}

struct MapPicture {
  const SheetLayout* sheet;
  const char* map;
  int columns, rows;
};

constexpr MapPicture kMapPictures[] = {
    {&kPlatformSheet, "data\\st_01_00.fmf", 32, 32},
    {&kHazardASheet, "data\\st_01_02_1.fmf", 8, 64},
    {&kHazardBSheet, "data\\st_01_02_2.fmf", 8, 64},
};

TEST(Stage1SceneryArt, MapPicturesShowAWallOnEverySolidCellAndNoneOnOpenOnes) {
  int pictured = 0;
  for (const MapPicture& m : kMapPictures) {
    std::vector<uint8_t> body;
    if (!ReadMapBody(m.map, m.columns, m.rows, &body)) continue;  // that map is not drawn yet
    ++pictured;
    const PixelImage& img = LoadSheet(*m.sheet);
    ASSERT_EQ(img.w, m.sheet->width);
    ASSERT_EQ(img.h, m.sheet->height);
    const int cw = img.w / m.columns, ch = img.h / m.rows;
    long wallLuma = 0, wallCount = 0, openLuma = 0, openCount = 0;
    for (int r = 0; r < m.rows; ++r)
      for (int c = 0; c < m.columns; ++c) {
        const bool solid = body[static_cast<size_t>(r * m.columns + c)] == 0;
        int keyed = 0;
        long luma = 0;
        // The cell's middle: its rim is shared with thorns and the shadows of neighbours.
        for (int y = r * ch + ch / 4; y < (r + 1) * ch - ch / 4; ++y)
          for (int x = c * cw + cw / 4; x < (c + 1) * cw - cw / 4; ++x) {
            const uint32_t p = At(img, x, y);
            keyed += p == 0;
            luma += Luma(p);
          }
        if (solid) {
          EXPECT_EQ(keyed, 0) << m.sheet->path << " solid cell " << c << ", " << r << " shows holes";
          wallLuma += luma, wallCount += (cw / 2) * (ch / 2);
        } else {
          openLuma += luma, openCount += (cw / 2) * (ch / 2);
        }
      }
    // A player tells walls from open space at a glance: walls are far brighter.
    if (wallCount > 0 && openCount > 0) {
      EXPECT_GT(wallLuma * openCount, 2 * openLuma * wallCount) << m.sheet->path;
    }
  }
  if (pictured == 0) GTEST_SKIP() << "no map of the platform or the hazards yet";
}

TEST(Stage1SceneryArt, AFreshRunPaintsTheSameBytesAsTheBuild) {
  namespace fs = std::filesystem;
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root = fs::temp_directory_path() / ("k2-citadel-again-" + std::to_string(static_cast<long>(::getpid())));
  const std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only art_stage1_scenery";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const auto bytes = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  for (const SheetLayout* sheet : kStage1ScenerySheets) {
    const fs::path again = ProgramPath(sheet->path).replace(0, std::string(K2_PROGRAM_DIR).size(), root.string());
    if (!fs::exists(again)) {
      // Only a map picture whose map is not there yet is left to the stand-ins.
      EXPECT_TRUE(IsMapPicture(sheet)) << sheet->path;
      continue;
    }
    EXPECT_EQ(bytes(again), bytes(ProgramPath(sheet->path))) << sheet->path;
  }
  fs::remove_all(root);
}

}  // namespace
