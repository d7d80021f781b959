#include "shell/bitmap_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/kit.h"

namespace {

// Every glyph is a 2 x 2 block in a colour of its own, so the screen shows where each
// glyph's centre fell: a block drawn at centre (cx, cy) covers pixels cx-1..cx, cy-1..cy.
class BitmapTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas::Reset();
    SetClipRect(0, 0, 640, 480);
    SetDrawTarget(kBackBuffer);
    ClearScreen();
    for (int f = 0; f < 4; ++f) {
      for (int c = 0; c < 256; ++c) fontGlyphs[f][c] = Block(ColourOf(f, c));
    }
    for (int i = 0; i < 32; ++i) digitGlyphs[i] = Block(ColourOf(4, 32 + i));
  }

  static uint32_t ColourOf(int font, int c) { return 0x010000u * (font + 1) * 40 + 0x100u * c + 7; }

  static int Block(uint32_t colour) {
    uint32_t px[4] = {colour, colour, colour, colour};
    return canvas::ImageFromPixels(2, 2, px, 2);
  }

  static uint32_t At(int x, int y) { return canvas::ScreenPixels()[y * canvas::kScreenW + x]; }

  // Centres (x) of every glyph of code c of font f in the row y, from left to right.
  static std::vector<int> CentresOf(int font, int c, int y) {
    std::vector<int> xs;
    for (int x = 1; x < canvas::kScreenW; ++x) {
      if (At(x, y) == ColourOf(font, c) && At(x - 1, y) == ColourOf(font, c)) xs.push_back(x);
    }
    return xs;
  }
};

TEST_F(BitmapTextTest, NumberWithLeadingZeros) {
  DrawNumber(7, 0, 0, 8, 10);
  EXPECT_EQ(CentresOf(0, '7', 8), std::vector<int>({68}));
  EXPECT_EQ(CentresOf(0, '0', 8), std::vector<int>({4, 12, 20, 28, 36, 44, 52, 60}));
}

TEST_F(BitmapTextTest, NumberWithoutZerosAndTooManyDigits) {
  DrawNumber(7, 0, 0, 8, 0);
  EXPECT_EQ(CentresOf(0, '7', 8), std::vector<int>({68}));
  EXPECT_TRUE(CentresOf(0, '0', 8).empty());
  ClearScreen();
  DrawNumber(123456, 0, 0, 3, 0);  // only the last four digits fit
  EXPECT_TRUE(CentresOf(0, '1', 8).empty());
  EXPECT_TRUE(CentresOf(0, '2', 8).empty());
  EXPECT_EQ(CentresOf(0, '3', 8), std::vector<int>({4}));
  EXPECT_EQ(CentresOf(0, '6', 8), std::vector<int>({28}));
}

TEST_F(BitmapTextTest, MinusSignPlacement) {
  DrawNumber(-45, 0, 0, 3, 0);
  EXPECT_EQ(CentresOf(0, '-', 8), std::vector<int>({4}));
  EXPECT_EQ(CentresOf(0, '4', 8), std::vector<int>({20}));
  EXPECT_EQ(CentresOf(0, '5', 8), std::vector<int>({28}));
  ClearScreen();
  DrawNumberAlpha(-45, 0, 0, 3, 255, 0);
  EXPECT_EQ(CentresOf(0, '-', 8), std::vector<int>({12}));
}

TEST_F(BitmapTextTest, FontMetrics) {
  struct { int font; int style; int firstCentre; int step; int cy; } cases[] = {
      {1, 1, 6, 12, 8}, {2, 2, 12, 24, 16}, {3, 3, 3, 6, 4}, {0, 7, 4, 8, 8}};
  for (auto c : cases) {
    ClearScreen();
    DrawNumber(11, 0, 0, 1, c.style);
    int font = c.font == 0 && c.style == 7 ? 0 : c.font;
    EXPECT_EQ(CentresOf(font, '1', c.cy), std::vector<int>({c.firstCentre, c.firstCentre + c.step}))
        << "style " << c.style;
  }
  // Plain text in font 2 steps 20, not 24.
  ClearScreen();
  DrawText(2, 0, 0, "AA");
  EXPECT_EQ(CentresOf(2, 'A', 16), std::vector<int>({10, 30}));
}

TEST_F(BitmapTextTest, ScaledTextStepsByTheScale) {
  DrawTextScaled(0, 0, 0, "AAA", 128, 255);
  // Scale 128/255 is a hair over one half: each 2 x 2 block shrinks to about a pixel around
  // its centre, and the centres step trunc(128 * 8 / 255) = 4 pixels from x = 4.
  std::vector<int> runStarts;
  for (int x = 0; x < 40; ++x)
    if (At(x, 7) == ColourOf(0, 'A') && (x == 0 || At(x - 1, 7) != ColourOf(0, 'A')))
      runStarts.push_back(x);
  EXPECT_EQ(runStarts, std::vector<int>({3, 7, 11}));
  EXPECT_NE(At(5, 7), ColourOf(0, 'A'));  // drawn at half size, not full
}

TEST_F(BitmapTextTest, DigitTextDrawsLettersAsBlanks) {
  SetBlendMode(kBlendAlpha, 255);
  DrawDigitText(0, 0, "1A", 255);
  EXPECT_EQ(CentresOf(4, '1', 16), std::vector<int>({8}));
  EXPECT_EQ(CentresOf(4, ' ', 16), std::vector<int>({24}));
}

TEST_F(BitmapTextTest, CodeWithoutGlyphDrawsNothing) {
  const char text[] = {'\xff', 0};
  DrawText(0, 0, 0, text);
  EXPECT_TRUE(CentresOf(0, 255, 8).empty());
}

}  // namespace
