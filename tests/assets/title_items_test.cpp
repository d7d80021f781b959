// The title's menu items as the title lays the ones the cursor is not on: the glow added at
// half strength over the background, then the base multiplied over it. Every item must read
// against the title's dark red; the item that does nothing yet (2) reads too, but quieter
// than the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/sheet_layout.h"

namespace {

using namespace sheet_reading;

CellRect Cell(const PictureLayout& l, const std::string& name) {
  for (int i = 0; i < l.cellCount; ++i)
    if (name == l.cells[i].name) return l.cells[i].rect;
  ADD_FAILURE() << name;
  return CellRect{0, 0, 0, 0};
}

// How far the letters of item k stand out: the mean luma of its brightest tenth of pixels
// less the backdrop's, the item laid over a flat backdrop of the title's dark red.
int LetterContrast(const PixelImage& sheet, const PictureLayout& l, int k) {
  constexpr int kBackdrop[3] = {58, 14, 24};
  const CellRect base = Cell(l, "base " + std::to_string(k));
  const CellRect glow = Cell(l, "glow " + std::to_string(k));
  std::vector<int> lumas;
  for (int y = 0; y < base.h; ++y)
    for (int x = 0; x < base.w; ++x) {
      const uint32_t g = sheet.pixels[size_t(glow.y + y) * sheet.w + glow.x + x];
      const uint32_t b = sheet.pixels[size_t(base.y + y) * sheet.w + base.x + x];
      int rgb[3];
      for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const int added = std::min(255, kBackdrop[c] + Channel(g, shift) * 128 / 255);
        const int bc = (b & 0xFFFFFF) == 0 ? 255 : Channel(b, shift);  // the key multiplies by white
        rgb[c] = added * bc / 255;
      }
      lumas.push_back((299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000);
    }
  std::sort(lumas.rbegin(), lumas.rend());
  long sum = 0;
  const size_t n = lumas.size() / 10;
  for (size_t i = 0; i < n; ++i) sum += lumas[i];
  const int backdrop = (299 * kBackdrop[0] + 587 * kBackdrop[1] + 114 * kBackdrop[2]) / 1000;
  return int(sum / long(n)) - backdrop;
}

TEST(TitleItems, EveryItemReadsAndTheClosedOneIsQuieter) {
  const PictureLayout* l = FindPicture("data\\menu_title.bmp");
  ASSERT_NE(l, nullptr);
  PixelImage sheet;
  ASSERT_TRUE(ReadBmpFile(std::string(K2_PROGRAM_DIR) + "/data/menu_title.bmp", &sheet));
  int quietestOpen = 1 << 30;
  for (int k = 0; k < 7; ++k) {
    if (k == 2) continue;
    quietestOpen = std::min(quietestOpen, LetterContrast(sheet, *l, k));
  }
  const int closed = LetterContrast(sheet, *l, 2);
  EXPECT_GE(closed, 40) << "the closed item is hard to see";
  EXPECT_LT(closed, quietestOpen) << "the closed item looks as open as the others";
}

}  // namespace
