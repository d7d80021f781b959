#include "platform/system_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/kit.h"
#include "platform/scratch_folder.h"

namespace {

TEST(SystemFont, DecodesUtf8AndReplacesWhatIsMalformed) {
  struct Case {
    const char* name;
    const char* bytes;
    std::vector<uint32_t> expected;
  };
  const Case cases[] = {
      {"ascii", "Az", {0x41, 0x7A}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE3\x81\x82\xEF\xBD\xB1", {0x3042, 0xFF71}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"overlong", "\xC0\x80!", {0xFFFD, 0xFFFD, '!'}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
      {"lone continuation", "\x80" "a", {0xFFFD, 'a'}},
      {"cut short at the end", "a\xE3\x81", {'a', 0xFFFD, 0xFFFD}},
      {"invalid lead byte", "\xFF" "b", {0xFFFD, 'b'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> decoded;
    const char* p = c.bytes;
    for (uint32_t cp; (cp = sysfont::DecodeUtf8(&p)) != 0;) decoded.push_back(cp);
    EXPECT_EQ(decoded, c.expected);
    EXPECT_EQ(*p, 0);
  }
}

// A font of two glyphs with one lit pixel each, so every drawn pixel can be accounted for:
// 'A' (8 wide) lights its top-left pixel, U+3042 (16 wide) its bottom-right one.
std::string TinyFont() {
  std::string bytes("K2FONT1\0", 8);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(char(v >> (8 * i)));
  };
  u32(2);
  u32('A');
  bytes.push_back(8);
  std::string rowsA(16, '\0');
  rowsA[0] = char(0x80);
  bytes += rowsA;
  u32(0x3042);
  bytes.push_back(16);
  std::string rowsA2(32, '\0');
  rowsA2[31] = 0x01;
  bytes += rowsA2;
  return bytes;
}

class SystemTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("data/kit_font.bin", TinyFont());
    sysfont::ForgetFont();
    canvas::Reset();
    SetDrawTarget(kBackBuffer);
    ClearScreen();
  }
  void TearDown() override {
    SetTextSize(16);
    sysfont::ForgetFont();
    canvas::Reset();
  }

  static uint32_t At(int x, int y) { return canvas::ScreenPixels()[y * canvas::kScreenW + x]; }

  // The pixels of a colour inside a rectangle, as (x, y) pairs.
  static std::vector<std::pair<int, int>> Where(uint32_t color, int x0, int y0, int w, int h) {
    std::vector<std::pair<int, int>> found;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (At(x, y) == color) found.emplace_back(x, y);
    return found;
  }

  static int Count(uint32_t color) { return int(Where(color, 0, 0, 640, 480).size()); }

  ScratchFolder folder_;
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;

TEST_F(SystemTextTest, StrokesWithAnEdgeAllRound) {
  ASSERT_EQ(DrawSystemText(10, 20, "A\xE3\x81\x82", kWhite, kRed), 0);
  // 'A' at (10, 20); U+3042 starts 8 pixels on, its pixel at (18 + 15, 20 + 15).
  EXPECT_EQ(Where(kWhite, 0, 0, 640, 480), (std::vector<std::pair<int, int>>{{10, 20}, {33, 35}}));
  EXPECT_EQ(Where(kRed, 9, 19, 3, 3).size(), 8u);
  EXPECT_EQ(Where(kRed, 32, 34, 3, 3).size(), 8u);
  EXPECT_EQ(Count(kRed), 16);
}

TEST_F(SystemTextTest, ScalesGlyphsToTheTextSize) {
  ASSERT_EQ(SetTextSize(32), 0);
  ASSERT_EQ(DrawSystemText(10, 20, "AA", kWhite, kRed), 0);
  // Each lit pixel becomes 2 x 2, and the second 'A' sits 16 pixels on.
  EXPECT_EQ(Where(kWhite, 0, 0, 640, 480),
            (std::vector<std::pair<int, int>>{{10, 20}, {11, 20}, {26, 20}, {27, 20},
                                              {10, 21}, {11, 21}, {26, 21}, {27, 21}}));
  EXPECT_EQ(Count(kRed), 2 * 12);
  EXPECT_EQ(SetTextSize(0), -1);
}

TEST_F(SystemTextTest, EdgeColourZeroIsABlackEdge) {
  // Drawn over a grey screen, so a black edge shows.
  DrawFilledBox(0, 0, 640, 480, 0x808080);
  ASSERT_EQ(DrawSystemText(100, 100, "A", kWhite, 0), 0);
  EXPECT_EQ(At(100, 100), kWhite);
  EXPECT_EQ(Where(0x000000, 99, 99, 3, 3).size(), 8u);
}

TEST_F(SystemTextTest, MissingGlyphsShowAsABoxAndLinesBreak) {
  ASSERT_EQ(DrawSystemText(0, 0, "Z\nA", kWhite, kRed), 0);
  // The box of 'Z': an outline from (1, 2) to (6, 13), hollow inside.
  EXPECT_EQ(At(1, 2), kWhite);
  EXPECT_EQ(At(6, 13), kWhite);
  EXPECT_EQ(At(1, 13), kWhite);
  EXPECT_NE(At(3, 7), kWhite);
  EXPECT_EQ(At(0, 16), kWhite);  // 'A' on the second line, 16 pixels down
}

TEST_F(SystemTextTest, WithoutAFontNothingIsDrawnAndNothingBreaks) {
  folder_.Write("data/kit_font.bin", "not a font");
  sysfont::ForgetFont();
  EXPECT_EQ(DrawSystemText(10, 10, "A", kWhite, kRed), -1);
  std::filesystem::remove(folder_.Path() + "/data/kit_font.bin");
  sysfont::ForgetFont();
  EXPECT_EQ(DrawSystemText(10, 10, "A", kWhite, kRed), -1);
  EXPECT_EQ(Count(0), 640 * 480);
}

TEST_F(SystemTextTest, TruncatedFontFileIsRefused) {
  std::string font = TinyFont();
  folder_.Write("data/kit_font.bin", font.substr(0, font.size() - 1));
  sysfont::ForgetFont();
  EXPECT_FALSE(sysfont::FontReady());
}

}  // namespace
