// The art steps of the asset generator: a fresh run writes exactly the bytes the build put
// into the program folder, and the menu pictures are whole where the game needs them whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "stages/sheet_layout.h"
#include "stages/stage0_scenery_sheets.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string RealPath(const char* gamePath) {
  std::string path = std::string(K2_PROGRAM_DIR) + "/" + gamePath;
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  return path;
}

const char* const kArtSteps[] = {
    "art_effects", "art_enemies",  "art_hud",          "art_items",        "art_items_bonus",
    "art_manual",  "art_messages", "art_ship",         "art_ship_option",  "art_ship_shield",
    "art_shots",   "art_shots_bullets", "art_stage0_scenery", "art_stage_name", "art_title",
    "art_title_menu", "art_wall"};

TEST(ArtFiles, AFreshRunWritesTheSameBytesAsTheBuild) {
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  const fs::path root =
      fs::temp_directory_path() / ("k2-art-again-" + std::to_string(static_cast<long>(::getpid())));
  for (const char* step : kArtSteps) {
    std::string cmd = "\"" + tool + "\" --out \"" + root.string() + "\" --only " + step;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), root);
    EXPECT_EQ(ReadBytes(e.path()), ReadBytes(fs::path(K2_PROGRAM_DIR) / rel)) << rel;
    ++files;
  }
  // Eleven common sheets, the title and its menu sheet, manual, wall and stage banner, and
  // stage 0's scenery sheets.
  EXPECT_EQ(files, kCommonSheetCount + 5 + static_cast<int>(std::size(kStage0ScenerySheets)));
  fs::remove_all(root);
}

TEST(ArtFiles, FullScreenPicturesHaveNoColourKeyHoles) {
  for (const char* path : {"data\\title.bmp", "data\\manual.bmp", "data\\wall.bmp"}) {
    PixelImage img;
    ASSERT_TRUE(ReadBmpFile(RealPath(path), &img)) << path;
    int holes = 0;
    for (uint32_t p : img.pixels)
      if ((p & 0xFFFFFF) == 0) ++holes;
    EXPECT_EQ(holes, 0) << path;
  }
}

TEST(ArtFiles, EveryMenuPictureCellHasInkAndTransparentMargins) {
  for (int i = 0; i < kMenuPictureCount; ++i) {
    const PictureLayout& pic = kMenuPictures[i];
    PixelImage img;
    ASSERT_TRUE(ReadBmpFile(RealPath(pic.path), &img)) << pic.path;
    for (int c = 0; c < pic.cellCount; ++c) {
      const CellRect& r = pic.cells[c].rect;
      int ink = 0, edgeInk = 0;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          if ((img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] & 0xFFFFFF) == 0)
            continue;
          ++ink;
          if (x == r.x || y == r.y || x == r.x + r.w - 1 || y == r.y + r.h - 1) ++edgeInk;
        }
      // Labels are drawn over the title picture: their margins must let it show through.
      EXPECT_GT(ink, 0) << pic.path << " " << pic.cells[c].name;
      EXPECT_EQ(edgeInk, 0) << pic.path << " " << pic.cells[c].name;
    }
  }
}

}  // namespace
