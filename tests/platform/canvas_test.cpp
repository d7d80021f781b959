// The software canvas, checked pixel by pixel: blend arithmetic, tint and colour key, the
// geometry of rotated, stretched and quadrilateral images, clipping, draw targets, image
// handles and the bitmap files images come from and screenshots go to.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "platform/canvas_raster.h"
#include "platform/canvas_state.h"
#include "platform/kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Screen fill used wherever a test must tell untouched pixels from drawn ones; the expected values
// compare against it directly.
constexpr uint32_t kBackground = 0x123456;

// Each test starts and ends from canvas::Reset() with the AVX2 level selected, so a test that
// lowers the instruction set or leaves images, targets or blend state behind does not leak them
// into the next test.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas::Reset();
    canvas::raster::SetSimdLevel(canvas::raster::kAvx2);
  }
  void TearDown() override {
    canvas::raster::SetSimdLevel(canvas::raster::kAvx2);
    canvas::Reset();
  }
};

// Reads the screen row-major at y * kScreenW + x with no bounds check, so callers keep x and y
// inside the screen.
uint32_t Px(int x, int y) { return canvas::ScreenPixels()[y * canvas::kScreenW + x]; }

void FillScreen(uint32_t c) {
  uint32_t* s = canvas::ScreenPixels();
  for (int i = 0; i < canvas::kScreenW * canvas::kScreenH; ++i) s[i] = c;
}

// Copies the whole screen so a picture can be compared with a later one after the screen is
// refilled.
std::vector<uint32_t> Screen() {
  const uint32_t* s = canvas::ScreenPixels();
  return std::vector<uint32_t>(s, s + canvas::kScreenW * canvas::kScreenH);
}

// Builds an image whose pitch equals its width; px must hold at least w * h pixels.
int Image(int w, int h, const std::vector<uint32_t>& px) {
  return canvas::ImageFromPixels(w, h, px.data(), w);
}

int SolidImage(int w, int h, uint32_t c) {
  return Image(w, h, std::vector<uint32_t>(size_t(w) * h, c));
}

// A fixed pseudo-random sequence, so every run sees the same pictures.
struct Lcg {
  // Generator state; each Next() multiplies and adds, wrapping modulo 2^32 through unsigned
  // overflow, so a seed always gives the same sequence.
  uint32_t s;
  uint32_t Next() { return s = s * 1664525u + 1013904223u; }
  // Keeps the top 24 bits of the next value and divides by 2^24, giving a double in [0, 1); a
  // value of 0x80000000 gives 0x800000 / 16777216 = 0.5.
  double Unit() { return (Next() >> 8) / double(1 << 24); }
};

// Each pixel takes the top 24 bits of one step, so colours span 0x000000 to 0xFFFFFF. With
// someBlack a second step is drawn, and its top four bits below 3 (3 chances in 16) force pure
// black, the colour the key skips. Because that second step is taken only with someBlack, the same
// seed gives different pictures with and without it.
std::vector<uint32_t> RandomPixels(int n, uint32_t seed, bool someBlack) {
  Lcg r{seed};
  std::vector<uint32_t> px(static_cast<size_t>(n));
  for (auto& p : px) {
    p = r.Next() >> 8;
    if (someBlack && (r.Next() >> 28) < 3) p = 0;
  }
  return px;
}

// Indexes with the image's pitch rather than its width, since pitch can be wider than the image. A
// handle that ImagePixels rejects yields 0xDEADBEEF, whose top byte is set, so it cannot equal any
// of the 24-bit colours these tests draw and shows up as a mismatch.
uint32_t ImagePixel(int image, int x, int y) {
  const uint32_t* px;
  int w, h, pitch;
  if (!canvas::ImagePixels(image, &px, &w, &h, &pitch)) return 0xDEADBEEF;
  return px[y * pitch + x];
}

// ---- blending -------------------------------------------------------------------------------

struct BlendCase {
  // Blend mode number and its 0 to 255 strength. Worked example for mode 1 at 128 on the red
  // channel: 100 + (200 - 100) * 128 / 255 = 150.2, which rounds to 0x96. Mode 4 at 64 with source
  // and destination both 128: the full product 128 * 128 / 255 = 64.25, faded as 128 + (64.25 -
  // 128) * 64 / 255 = 112 = 0x70.
  int mode, param;
  // Mode 10 blends the inverted source: at 160, a source red of 0x20 inverts to 223, and 255 +
  // (223 - 255) * 160 / 255 rounds to 235 = 0xEB.
  uint32_t src, dst, expected;
};

// Expected values worked out per channel from the blend rules (x/255 rounded to nearest).
const BlendCase kBlendCases[] = {
    {0, 77, 0x102030, 0xFFFFFF, 0x102030},   // none ignores the parameter
    {1, 255, 0x102030, 0xFFFFFF, 0x102030},  // opaque alpha is a copy
    {1, 128, 0xC86432, 0x6432C8, 0x964B7D},
    {1, 1, 0xFF00FF, 0x00FF00, 0x01FE01},
    {2, 255, 0x808080, 0x90A0B0, 0xFFFFFF},  // add saturates
    {2, 100, 0xFF8040, 0x102030, 0x745249},
    {3, 255, 0x808080, 0x4090F0, 0x001070},  // subtract stops at zero
    {3, 200, 0x40FF10, 0x80C020, 0x4E0013},
    {4, 255, 0x80FF00, 0xC0C0C0, 0x60C000},  // full multiply is d*s
    {4, 128, 0x000000, 0xFFFFFF, 0x7F7F7F},  // and fades toward no change
    {4, 64, 0x80FF40, 0x8080FF, 0x7080CF},
    {10, 255, 0x00FF80, 0x123456, 0xFF007F},  // inverted source
    {10, 160, 0x204060, 0xFFFFFF, 0xEBD7C3},
};

TEST_F(CanvasTest, BlendModesGiveTheRuleValuesOnEveryInstructionSet) {
  // A 37-pixel row exercises the vector body and the scalar tail of each blender.
  constexpr int kW = 37;
  // Walks every level from kScalar to kAvx2 by incrementing, which relies on the level constants
  // being consecutive integers.
  for (int level = canvas::raster::kScalar; level <= canvas::raster::kAvx2; ++level) {
    canvas::raster::SetSimdLevel(level);
    for (const BlendCase& c : kBlendCases) {
      SCOPED_TRACE("level " + std::to_string(level) + " mode " + std::to_string(c.mode) +
                   " param " + std::to_string(c.param));
      canvas::Reset();
      int img = SolidImage(kW, 1, c.src);
      FillScreen(c.dst);
      // Both calls return 0 on success; the checks below are meaningless if either is refused,
      // hence ASSERT rather than EXPECT.
      ASSERT_EQ(SetBlendMode(c.mode, c.param), 0);
      // Draws a 37 x 1 source at (3, 2), unkeyed and unmirrored. The three checks after the loop
      // confirm that the pixels just left, just right and just above the row keep the destination
      // colour.
      ASSERT_EQ(DrawImageRect(3, 2, 0, 0, kW, 1, img, 0, 0), 0);
      for (int x = 3; x < 3 + kW; ++x) ASSERT_EQ(Px(x, 2), c.expected) << "x " << x;
      EXPECT_EQ(Px(2, 2), c.dst);
      EXPECT_EQ(Px(3 + kW, 2), c.dst);
      EXPECT_EQ(Px(3, 1), c.dst);
    }
  }
}

TEST_F(CanvasTest, VectorBlendersMatchTheScalarOnesExactly) {
  // Random pictures through every mode, parameter edge, key and tint: the pictures drawn with
  // SSE2 and AVX2 must equal the scalar one bit for bit.
  constexpr int kW = 240, kH = 160;
  const int modes[] = {0, 1, 2, 3, 4, 10};
  const int params[] = {1, 97, 160, 254, 255};
  const std::vector<uint32_t> src = RandomPixels(61 * 47, 7, true);
  const std::vector<uint32_t> dst = RandomPixels(kW * kH, 11, false);
  for (int mode : modes) {
    for (int param : params) {
      for (int keyed = 0; keyed < 2; ++keyed) {
        for (int tinted = 0; tinted < 2; ++tinted) {
          std::vector<uint32_t> reference;
          for (int level = canvas::raster::kScalar; level <= canvas::raster::kAvx2; ++level) {
            // A level the machine cannot run comes back as a different level and is skipped, so
            // the comparison covers only the instruction sets actually available. The first level
            // that runs becomes the reference.
            if (canvas::raster::SetSimdLevel(level) != level) continue;
            canvas::Reset();
            // The target starts from random destination pixels so that each blend mode meets
            // varied destination colours, not a flat fill.
            int target = Image(kW, kH, dst);
            // The odd 61 x 47 size keeps rows from being a multiple of any vector width, and its
            // black pixels give the key something to skip.
            int img = Image(61, 47, src);
            SetDrawTarget(target);
            SetBlendMode(mode, param);
            if (tinted) SetDrawTint(200, 31, 255);
            // The four calls cover the stretched, rotated, quadrilateral and fill paths, so each
            // blender is reached through every drawing routine.
            DrawImageStretched(5, 3, 150, 110, img, keyed);
            DrawImageRotated(180, 100, 1.37, 0.7, img, keyed, 1);
            DrawImageQuad(10, 100, 120, 120, 100, 158, 0, 150, img, keyed);
            DrawFilledBox(200, 0, 240, 160, 0x80C040);
            const uint32_t* px;
            // The size outputs are passed as null; the copy below assumes the target's pitch is
            // kW, which holds because it was built from a kW-wide vector.
            ASSERT_TRUE(canvas::ImagePixels(target, &px, nullptr, nullptr, nullptr));
            std::vector<uint32_t> picture(px, px + kW * kH);
            if (reference.empty()) {
              reference = picture;
            } else {
              ASSERT_TRUE(picture == reference)
                  << "level " << level << " mode " << mode << " param " << param << " keyed "
                  << keyed << " tinted " << tinted;
            }
          }
        }
      }
    }
  }
}

// The tint multiplies each source channel by tint / 255 before blending. Red 0x80 * 128 / 255 =
// 64.25, which gives 0x40, and blue is zeroed. The first draw uses the mode left by Reset, which
// replaces the destination. Under add, 0x40 + 0x10 = 0x50, green saturates at 0xFF and blue
// becomes 0x10.
TEST_F(CanvasTest, TintScalesTheSourceBeforeTheBlend) {
  int img = SolidImage(1, 1, 0x80FF40);
  FillScreen(0x101010);
  SetDrawTint(128, 255, 0);
  DrawImageRect(0, 0, 0, 0, 1, 1, img, 0, 0);
  EXPECT_EQ(Px(0, 0), 0x40FF00u);
  SetBlendMode(kBlendAdd, 255);
  DrawImageRect(1, 0, 0, 0, 1, 1, img, 0, 0);
  EXPECT_EQ(Px(1, 0), 0x50FF10u);
  // Fills take the tint too.
  SetBlendMode(kBlendNone, 255);
  // The fill is tinted the same way: white with a red tint of 128 becomes 0x80, and the zero blue
  // tint removes blue.
  DrawFilledBox(2, 0, 3, 1, 0xFFFFFF);
  EXPECT_EQ(Px(2, 0), 0x80FF00u);
  SetDrawTint(255, 255, 255);
  DrawFilledBox(3, 0, 4, 1, 0xFFFFFF);
  EXPECT_EQ(Px(3, 0), 0xFFFFFFu);
}

TEST_F(CanvasTest, ColourKeySkipsPureBlackInEveryMode) {
  // Pure black is skipped; (1,1,1) is not; the key looks at the image, not the tinted colour.
  int img = Image(3, 1, {0x000000, 0x010101, 0x000001});
  const int modes[] = {0, 1, 2, 3, 4, 10};
  for (int mode : modes) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    FillScreen(0x808080);
    SetBlendMode(mode, 255);
    SetDrawTint(255, 255, 0);
    DrawImageRect(0, 0, 0, 0, 3, 1, img, 1, 0);
    EXPECT_EQ(Px(0, 0), 0x808080u);
    // At strength 255 modes 0 and 1 are plain copies, so the tinted source appears unchanged:
    // 0x010101 loses its blue to give 0x010100.
    if (mode == 0 || mode == 1) {
      EXPECT_EQ(Px(1, 0), 0x010100u);
      EXPECT_EQ(Px(2, 0), 0x000000u);  // tinted to black, yet drawn
    }
    if (mode == 10) {
      // Mode 10 inverts the tinted black of the third pixel to white, which shows the pixel was
      // drawn even though its tinted colour is black.
      EXPECT_EQ(Px(2, 0), 0xFFFFFFu);
    }
    SetDrawTint(255, 255, 255);
    DrawImageRect(0, 1, 0, 0, 3, 1, img, 0, 0);  // unkeyed, black is a colour like any
    if (mode == 0) {
      EXPECT_EQ(Px(0, 1), 0x000000u);
    }
    if (mode == 10) {
      EXPECT_EQ(Px(0, 1), 0xFFFFFFu);
    }
  }
}

// Strength zero must leave every pixel unchanged for each mode, for both images and fills. Only 5
// and -1 are checked as refused numbers.
TEST_F(CanvasTest, ParameterZeroChangesNothingAndBadModesAreRefused) {
  int img = SolidImage(4, 4, 0xFFFFFF);
  FillScreen(kBackground);
  for (int mode : {1, 2, 3, 4, 10}) {
    SetBlendMode(mode, 0);
    DrawImageRotated(10, 10, 3.0, 0.4, img, 0, 0);
    DrawFilledBox(0, 0, 20, 20, 0xFFFFFF);
  }
  EXPECT_EQ(Screen(), std::vector<uint32_t>(canvas::kScreenW * canvas::kScreenH, kBackground));
  EXPECT_EQ(SetBlendMode(5, 100), -1);
  EXPECT_EQ(SetBlendMode(-1, 100), -1);
}

// ---- geometry ------------------------------------------------------------------------------

TEST_F(CanvasTest, RotatedImageAtNaturalSizeCoversExactlyItsPixels) {
  std::vector<uint32_t> px = RandomPixels(32 * 32, 3, false);
  int img = Image(32, 32, px);
  FillScreen(kBackground);
  // A 32 x 32 image centred on (100, 100) at scale 1 and angle 0 covers 100 - 16 = 84 through 84 +
  // 31 = 115 on both axes. The mirrored draw reads column 115 - x.
  DrawImageRotated(100, 100, 1.0, 0.0, img, 0, 0);
  for (int y = 80; y < 120; ++y)
    for (int x = 80; x < 120; ++x) {
      bool in = x >= 84 && x <= 115 && y >= 84 && y <= 115;
      ASSERT_EQ(Px(x, y), in ? px[(y - 84) * 32 + (x - 84)] : kBackground) << x << "," << y;
    }
  FillScreen(kBackground);
  DrawImageRotated(100, 100, 1.0, 0.0, img, 0, 1);  // mirrored
  for (int y = 84; y <= 115; ++y)
    for (int x = 84; x <= 115; ++x) ASSERT_EQ(Px(x, y), px[(y - 84) * 32 + (115 - x)]);
}

TEST_F(CanvasTest, QuarterTurnAndDoubleScaleLandOnExactPixels) {
  // 4 x 2, every texel different: a quarter turn clockwise puts the top row on the right.
  std::vector<uint32_t> px = {0x110000, 0x220000, 0x330000, 0x440000,
                              0x001100, 0x002200, 0x003300, 0x004400};
  int img = Image(4, 2, px);
  FillScreen(kBackground);
  // The 4 x 2 image becomes 2 wide and 4 tall. Its rows land on y 8 to 11 (10 - 2 to 10 + 1), with
  // the top row in column 10 and the bottom row in column 9.
  DrawImageRotated(10, 10, 1.0, kPi / 2, img, 0, 0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      uint32_t want = kBackground;
      if (y >= 8 && y <= 11 && x == 10) want = px[y - 8];
      if (y >= 8 && y <= 11 && x == 9) want = px[4 + y - 8];
      ASSERT_EQ(Px(x, y), want) << x << "," << y;
    }
  FillScreen(kBackground);
  // At scale 2 the image spans 8 x 4 pixels, from x 16 to 23 and y 18 to 21. Pixel (x, y) shows
  // texel ((y - 18) / 2, (x - 16) / 2), e.g. (19, 21) shows row 1, column 1.
  DrawImageRotated(20, 20, 2.0, 0.0, img, 0, 0);  // each texel becomes 2 x 2
  for (int y = 14; y < 26; ++y)
    for (int x = 14; x < 26; ++x) {
      bool in = x >= 16 && x < 24 && y >= 18 && y < 22;
      ASSERT_EQ(Px(x, y), in ? px[(y - 18) / 2 * 4 + (x - 16) / 2] : kBackground)
          << x << "," << y;
    }
}

TEST_F(CanvasTest, RotatedImagesSampleTheNearestTexelWithNoHoles) {
  // Against the inverse map computed in floating point: every pixel whose centre maps
  // clearly inside the image shows that texel, every pixel clearly outside is untouched.
  constexpr int kW = 13, kH = 9;
  std::vector<uint32_t> px(kW * kH);
  // Each texel gets a distinct red value i + 1 (117 texels, all below 256) plus a blue of 0x40, so
  // no texel is black and none can be confused with the zero fill.
  for (int i = 0; i < kW * kH; ++i) px[i] = 0x010000u * uint32_t(i + 1) + 0x40;
  int img = Image(kW, kH, px);
  Lcg r{99};
  for (int round = 0; round < 60; ++round) {
    double cx = 20 + r.Unit() * 600, cy = 20 + r.Unit() * 440;
    // Scales range from 0.3 to 4.3 and angles from -10 to 10 radians, so the draws cover both
    // shrinking and magnifying as well as several full turns.
    double scale = 0.3 + r.Unit() * 4, angle = (r.Unit() - 0.5) * 20;
    int mirror = int(r.Next() >> 31);
    FillScreen(0);
    DrawImageRotated(cx, cy, scale, angle, img, 0, mirror);
    double c = std::cos(angle), s = std::sin(angle);
    for (int y = 0; y < canvas::kScreenH; ++y)
      for (int x = 0; x < canvas::kScreenW; ++x) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        // Rotates the pixel-centre offset back by the angle and divides by the scale; adding half
        // the image size then gives texel coordinates, with u flipped when mirrored.
        double u = (dx * c + dy * s) / scale, v = (-dx * s + dy * c) / scale;
        u = mirror ? kW / 2.0 - u : kW / 2.0 + u;
        v += kH / 2.0;
        constexpr double e = 1e-3;
        // Centres within e of a texel boundary or the image edge are checked neither way, since
        // rounding there may fall on either side.
        bool clearlyIn = u > e && u < kW - e && v > e && v < kH - e &&
                         std::fabs(u - std::round(u)) > e && std::fabs(v - std::round(v)) > e;
        bool clearlyOut = u < -e || u > kW + e || v < -e || v > kH + e;
        if (clearlyIn) {
          ASSERT_EQ(Px(x, y), px[int(v) * kW + int(u)])
              << "round " << round << " at " << x << "," << y;
        }
        if (clearlyOut) {
          ASSERT_EQ(Px(x, y), 0u) << "round " << round << " at " << x << "," << y;
        }
      }
  }
}

TEST_F(CanvasTest, ImageRectDrawsTheSubRectangleMirroredOrNot) {
  std::vector<uint32_t> px = RandomPixels(8 * 6, 5, false);
  int img = Image(8, 6, px);
  FillScreen(kBackground);
  DrawImageRect(10, 20, 2, 1, 5, 3, img, 0, 0);
  DrawImageRect(30, 20, 2, 1, 5, 3, img, 0, 1);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 5; ++i) {
      // The unmirrored copy reads source column 2 + i of row 1 + k; the mirrored one reads the
      // same rectangle from its right end, column 6 - i.
      ASSERT_EQ(Px(10 + i, 20 + k), px[(1 + k) * 8 + 2 + i]);
      ASSERT_EQ(Px(30 + i, 20 + k), px[(1 + k) * 8 + 2 + 4 - i]);
    }
  EXPECT_EQ(Px(15, 20), kBackground);
  EXPECT_EQ(Px(10, 23), kBackground);
  // A source rectangle reaching past the image draws only the part that exists.
  FillScreen(kBackground);
  // The source x range -2 to 3 keeps only columns 0 to 3, drawn at 102 to 105, so 100 and 101 stay
  // untouched. The source rows 4 to 7 keep only rows 4 and 5 of the six-row image, so screen row
  // 102 stays untouched.
  DrawImageRect(100, 100, -2, 4, 6, 4, img, 0, 0);
  EXPECT_EQ(Px(101, 100), kBackground);
  EXPECT_EQ(Px(102, 100), px[4 * 8 + 0]);
  EXPECT_EQ(Px(105, 101), px[5 * 8 + 3]);
  EXPECT_EQ(Px(102, 102), kBackground);
}

TEST_F(CanvasTest, StretchedImageFillsItsRectangleAndReversedCornersMirror) {
  std::vector<uint32_t> px = {0x100000, 0x200000, 0x300000, 0x400000};  // 2 x 2
  int img = Image(2, 2, px);
  FillScreen(kBackground);
  // A 2 x 2 image stretched over 6 x 4 pixels gives 3 x 2 pixels per texel; the right and bottom
  // corners are exclusive.
  DrawImageStretched(10, 10, 16, 14, img, 0);  // 3 x 2 pixels per texel
  for (int y = 9; y < 15; ++y)
    for (int x = 9; x < 17; ++x) {
      bool in = x >= 10 && x < 16 && y >= 10 && y < 14;
      ASSERT_EQ(Px(x, y), in ? px[(y - 10) / 2 * 2 + (x - 10) / 3] : kBackground) << x << "," << y;
    }
  FillScreen(kBackground);
  // Left and right corners swapped mirror the image horizontally: the top-left pixel shows texel 1
  // and the bottom-right shows texel 2.
  DrawImageStretched(16, 10, 10, 14, img, 0);
  EXPECT_EQ(Px(10, 10), px[1]);
  EXPECT_EQ(Px(15, 13), px[2]);
  // Magnified rows, long enough for the vector paths: pixel i shows texel floor((i + 0.5) * 0.4).
  std::vector<uint32_t> strip = RandomPixels(16, 41, false);
  int wide = Image(16, 1, strip);
  for (int level = canvas::raster::kScalar; level <= canvas::raster::kAvx2; ++level) {
    canvas::raster::SetSimdLevel(level);
    FillScreen(kBackground);
    DrawImageStretched(100, 50, 140, 51, wide, 0);
    // Sixteen texels over forty pixels is 0.4 texels per pixel. Sampling at pixel centres gives
    // floor((i + 0.5) * 0.4) = (2i + 1) / 5; for example, pixel 7 shows texel 3.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Px(100 + i, 50), strip[(2 * i + 1) / 5]) << i;
    EXPECT_EQ(Px(140, 50), kBackground);
  }
  // A one-texel image over the whole screen: every pixel, none lost at the rims.
  int dot = SolidImage(1, 1, 0xABCDEF);
  FillScreen(kBackground);
  DrawImageStretched(0, 0, 640, 480, dot, 0);
  EXPECT_EQ(Screen(), std::vector<uint32_t>(canvas::kScreenW * canvas::kScreenH, 0xABCDEF));
}

TEST_F(CanvasTest, FullScreenQuadEqualsTheStretchedImage) {
  int img = Image(16, 12, RandomPixels(16 * 12, 21, false));
  FillScreen(kBackground);
  // An axis-aligned quad with the screen corners must pick the same texels as the stretched draw,
  // so any difference points at the quad's interpolation.
  DrawImageQuad(0, 0, 640, 0, 640, 480, 0, 480, img, 0);
  std::vector<uint32_t> quad = Screen();
  FillScreen(kBackground);
  DrawImageStretched(0, 0, 640, 480, img, 0);
  EXPECT_TRUE(Screen() == quad);
}

TEST_F(CanvasTest, QuadSeamIsDrawnExactlyOnce) {
  // Additive drawing shows a double-drawn pixel as 200 and a gap as 0.
  int img = SolidImage(8, 8, 0x646464);
  SetBlendMode(kBlendAdd, 255);
  FillScreen(0);
  // The quad covers pixels 10 to 49 on both axes. Its two halves meet on the diagonal where pixel
  // centres lie exactly on the edge, so both a doubled pixel (0xC8) and a missing one (0) would be
  // caught.
  DrawImageQuad(10, 10, 50, 10, 50, 50, 10, 50, img, 0);  // seam on the pixel centres x == y
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      bool in = x >= 10 && x < 50 && y >= 10 && y < 50;
      ASSERT_EQ(Px(x, y), in ? 0x646464u : 0u) << x << "," << y;
    }
  // A diamond whose diagonal runs through the centres of column 100.
  FillScreen(0);
  DrawImageQuad(100.5, 50.5, 150.5, 100.5, 100.5, 150.5, 50.5, 100.5, img, 0);
  for (int y = 40; y < 160; ++y)
    for (int x = 40; x < 160; ++x) {
      // Pixel centres sit at x + 0.5, so the L1 distance from the diamond centre (100.5, 100.5) is
      // |x - 100| + |y - 100|. Pixels at exactly 50 have their centres on the edge and may go
      // either way, but must still be drawn at most once.
      double d = std::fabs(x - 100.0) + std::fabs(y - 100.0);
      uint32_t p = Px(x, y);
      ASSERT_TRUE(p == 0 || p == 0x646464u) << x << "," << y;
      if (d < 50) {
        ASSERT_EQ(p, 0x646464u) << x << "," << y;
      }
      if (d > 50) {
        ASSERT_EQ(p, 0u) << x << "," << y;
      }
    }
}

TEST_F(CanvasTest, ClipRectangleLimitsAllDrawingWithoutMovingIt) {
  int img = Image(24, 24, RandomPixels(24 * 24, 8, false));
  FillScreen(kBackground);
  DrawImageRotated(50, 40, 1.6, 0.9, img, 0, 0);
  std::vector<uint32_t> full = Screen();
  FillScreen(kBackground);
  // The clip is exclusive on the right and bottom: pixels x 40 to 54 and y 30 to 46. FillScreen
  // writes memory directly, so the clip set here still holds for the draws that follow.
  SetClipRect(40, 30, 55, 47);
  DrawImageRotated(50, 40, 1.6, 0.9, img, 0, 0);
  DrawFilledBox(0, 0, 640, 480, 0x0000FF);  // the box shows the clip's extent
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      bool in = x >= 40 && x < 55 && y >= 30 && y < 47;
      ASSERT_EQ(Px(x, y), in ? 0x0000FFu : kBackground) << x << "," << y;
    }
  FillScreen(kBackground);
  SetClipRect(40, 30, 55, 47);
  DrawImageRotated(50, 40, 1.6, 0.9, img, 0, 0);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      bool in = x >= 40 && x < 55 && y >= 30 && y < 47;
      // Inside the clip the pixels must equal the unclipped picture exactly, which shows the clip
      // only masks pixels and does not shift the sampling.
      ASSERT_EQ(Px(x, y), in ? full[y * canvas::kScreenW + x] : kBackground) << x << "," << y;
    }
  // A clip reaching past the screen is cut to it.
  SetClipRect(-100, -100, 10000, 10000);
  DrawFilledBox(-5, -5, 700, 500, 0x00FF00);
  EXPECT_EQ(Px(0, 0), 0x00FF00u);
  EXPECT_EQ(Px(639, 479), 0x00FF00u);
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndAndThickLinesBlendEachPixelOnce) {
  FillScreen(0);
  // Lines exclude their end point: (2, 5) to (8, 5) covers x 2 to 7, and the diagonal below stops
  // at (24, 24).
  DrawLineSegment(2, 5, 8, 5, 0xFF0000, 1);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(Px(x, 5), x >= 2 && x < 8 ? 0xFF0000u : 0u) << x;
  DrawLineSegment(20, 20, 25, 25, 0x00FF00, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Px(20 + i, 20 + i), 0x00FF00u);
  EXPECT_EQ(Px(25, 25), 0u);
  FillScreen(0);
  // A width of 3 covers the row of the line and one row on each side, y 9 to 11.
  DrawLineSegment(10, 10, 30, 10, 0xFFFFFF, 3);
  for (int y = 7; y < 14; ++y)
    EXPECT_EQ(Px(20, y), y >= 9 && y <= 11 ? 0xFFFFFFu : 0u) << y;
  FillScreen(0);
  SetBlendMode(kBlendAdd, 255);
  // Under add, any pixel blended twice would read 0xA0A0A0 rather than 0x505050. The expected
  // count is 7 times the length, hypot(170, 90) ≈ 192.4, about 1347 pixels.
  DrawLineSegment(30, 40, 200, 130, 0x505050, 7);
  int drawn = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 250; ++x) {
      uint32_t p = Px(x, y);
      ASSERT_TRUE(p == 0 || p == 0x505050u) << x << "," << y;
      drawn += p != 0;
    }
  // The band is about 7 wide and 192 long.
  EXPECT_NEAR(drawn, 7 * std::hypot(170.0, 90.0), 40);
}

TEST_F(CanvasTest, MaskDrawsItsColourEvenWhenBlack) {
  const uint8_t mask[] = {0, 1, 1, 0, 255, 0, 0, 0, 0, 9};
  FillScreen(kBackground);
  // The mask is 5 x 2 at x = -1, so its first column falls off the screen. Any nonzero entry, 1, 9
  // or 255 alike, paints the full colour, so black lands where the mask is set: (0, 3), (1, 3),
  // (3, 3) and (3, 4).
  canvas::DrawMask(-1, 3, mask, 5, 2, 0x000000);
  EXPECT_EQ(Px(0, 3), 0u);
  EXPECT_EQ(Px(1, 3), 0u);
  EXPECT_EQ(Px(2, 3), kBackground);
  EXPECT_EQ(Px(3, 3), 0u);
  EXPECT_EQ(Px(3, 4), 0u);
  EXPECT_EQ(Px(0, 4), kBackground);
}

TEST_F(CanvasTest, WildArgumentsStayInsideTheClip) {
  // Extreme, degenerate and non-finite geometry must neither crash nor touch a pixel
  // outside the clip rectangle.
  int img = Image(7, 5, RandomPixels(7 * 5, 13, true));
  FillScreen(kBackground);
  SetClipRect(100, 100, 200, 180);
  SetBlendMode(kBlendAdd, 200);
  const double nan = std::nan("");
  // Geometry values range from zero and tiny fractions through huge magnitudes to NaN; pick also
  // gives each a random sign.
  const double big[] = {0, 1e-9, 1e-5, 0.3, 150, 1e5, 1e9, 1e15, -1e15, nan, 1e300};
  Lcg r{77};
  auto pick = [&] { return big[r.Next() % (sizeof big / sizeof big[0])] * ((r.Next() & 1) ? 1 : -1); };
  for (int i = 0; i < 400; ++i) {
    DrawImageRotated(150 + pick(), 140 + pick(), pick(), pick(), img, 1, int(r.Next() & 1));
    DrawImageQuad(pick(), pick(), 150 + pick(), pick(), pick(), 140 + pick(), pick(), pick(), img, 0);
    DrawImageQuad(120, 110, 180, 170, 180, 110, 120, 170, img, 1);  // crossed corners
  }
  const int ints[] = {0, 1, -1, 150, 100000, -100000, INT32_MAX, INT32_MIN};
  auto pickInt = [&] { return ints[r.Next() % (sizeof ints / sizeof ints[0])]; };
  for (int i = 0; i < 400; ++i) {
    DrawImageStretched(pickInt(), pickInt(), pickInt(), pickInt(), img, 1);
    DrawImageRect(pickInt(), pickInt(), pickInt(), pickInt(), pickInt(), pickInt(), img, 0, 1);
    // Masking with 15 keeps the width in 0 to 15 even when pickInt returns a negative value.
    DrawLineSegment(pickInt(), pickInt(), pickInt(), pickInt(), 0x0F0F0F, pickInt() & 15);
    DrawFilledBox(pickInt(), pickInt(), pickInt(), pickInt(), 0x010203);
  }
  const uint8_t mask[4] = {1, 1, 1, 1};
  // The position near INT32_MAX makes x + w overflow int if it is computed directly, and INT32_MIN
  // does the same going left.
  canvas::DrawMask(INT32_MAX - 1, INT32_MAX - 1, mask, 2, 2, 0xFFFFFF);
  canvas::DrawMask(INT32_MIN, 150, mask, 2, 2, 0xFFFFFF);
  for (int y = 0; y < canvas::kScreenH; ++y)
    for (int x = 0; x < canvas::kScreenW; ++x)
      if (x < 100 || x >= 200 || y < 100 || y >= 180) {
        ASSERT_EQ(Px(x, y), kBackground) << x << "," << y;
      }
}

// ---- targets and images --------------------------------------------------------------------

TEST_F(CanvasTest, DrawingIntoACreatedImageLeavesTheScreenAlone) {
  FillScreen(kBackground);
  int target = CreateImage(8, 6);
  ASSERT_GE(target, 0);
  // Set before the target change, this clip must not survive it; the fill below reaching every
  // corner of the image shows the reset.
  SetClipRect(0, 0, 1, 1);
  ASSERT_EQ(SetDrawTarget(target), 0);  // resets the clip to the whole image
  DrawFilledBox(-10, -10, 100, 100, 0x00FF00);
  // Covers pixels 2 and 3 on both axes, so the red source lands only on image pixels (2, 2) to (3,
  // 3).
  SetClipRect(2, 2, 4, 4);
  int img = SolidImage(4, 4, 0xFF0000);
  DrawImageRect(0, 0, 0, 0, 4, 4, img, 0, 0);
  ASSERT_EQ(SetDrawTarget(kBackBuffer), 0);
  EXPECT_EQ(Screen(), std::vector<uint32_t>(canvas::kScreenW * canvas::kScreenH, kBackground));
  EXPECT_EQ(ImagePixel(target, 0, 0), 0x00FF00u);
  EXPECT_EQ(ImagePixel(target, 7, 5), 0x00FF00u);
  EXPECT_EQ(ImagePixel(target, 2, 2), 0xFF0000u);
  EXPECT_EQ(ImagePixel(target, 3, 3), 0xFF0000u);
  EXPECT_EQ(ImagePixel(target, 4, 3), 0x00FF00u);
  // The target draws like any image, and ClearScreen clears only the current target.
  DrawImageRect(100, 100, 0, 0, 8, 6, target, 0, 0);
  EXPECT_EQ(Px(107, 105), 0x00FF00u);
  SetDrawTarget(target);
  ClearScreen();
  EXPECT_EQ(ImagePixel(target, 3, 3), 0u);
  EXPECT_EQ(Px(107, 105), 0x00FF00u);
  // Deleting the current target sends drawing back to the screen.
  DeleteImage(target);
  DrawFilledBox(0, 0, 1, 1, 0xFFFFFF);
  EXPECT_EQ(Px(0, 0), 0xFFFFFFu);
  EXPECT_EQ(SetDrawTarget(target), -1);
  EXPECT_EQ(SetDrawTarget(12345), -1);
}

TEST_F(CanvasTest, CaptureCopiesAScreenRegionIntoAnImage) {
  std::vector<uint32_t> pattern = RandomPixels(canvas::kScreenW * canvas::kScreenH, 4, false);
  std::copy(pattern.begin(), pattern.end(), canvas::ScreenPixels());
  int img = CreateImage(10, 5);
  // The region (3, 4) to (13, 9) is exactly 10 x 5, the size of the image.
  ASSERT_EQ(CaptureScreenToImage(3, 4, 13, 9, img), 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x)
      ASSERT_EQ(ImagePixel(img, x, y), pattern[(4 + y) * canvas::kScreenW + 3 + x]);
  // A region larger than the image fills what fits; a bad handle fails.
  ASSERT_EQ(CaptureScreenToImage(630, 470, 700, 500, img), 0);
  EXPECT_EQ(ImagePixel(img, 9, 4), pattern[474 * canvas::kScreenW + 639]);
  EXPECT_EQ(CaptureScreenToImage(0, 0, 10, 5, img + 1), -1);
}

TEST_F(CanvasTest, SavedScreenRegionReadsBackEqual) {
  std::vector<uint32_t> pattern = RandomPixels(canvas::kScreenW * canvas::kScreenH, 12, false);
  std::copy(pattern.begin(), pattern.end(), canvas::ScreenPixels());
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                               ("k2_canvas_save_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string file = (dir / "shot.bmp").string();
  // x 80 to 560 and y 0 to 480 give a 480 x 480 file, read back through the independent BMP
  // reader.
  ASSERT_EQ(canvas::detail::SaveTargetRegion(80, 0, 560, 480, file, 0), 0);
  PixelImage back;
  ASSERT_TRUE(ReadBmpFile(file, &back));
  ASSERT_EQ(back.w, 480);
  ASSERT_EQ(back.h, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 480; ++x)
      ASSERT_EQ(back.pixels[y * 480 + x], pattern[y * canvas::kScreenW + 80 + x]);
  // A zero-width region fails, and so does a path whose directory does not exist.
  EXPECT_EQ(canvas::detail::SaveTargetRegion(10, 10, 10, 20, file, 0), -1);
  EXPECT_EQ(canvas::detail::SaveTargetRegion(0, 0, 10, 10, (dir / "no/such/dir.bmp").string(), 0),
            -1);
  std::filesystem::remove_all(dir);
}

TEST_F(CanvasTest, SubImagesSharePixelsAndOutliveTheirSource) {
  int64_t before = canvas::BytesHeld();
  int src = SolidImage(4, 4, 0x111111);
  int sub = DeriveSubImage(1, 2, 3, 2, src);
  ASSERT_GE(sub, 0);
  // Deriving the sub-image adds no bytes: only the 4 x 4 x 4 = 64 bytes of the source are held.
  EXPECT_EQ(canvas::BytesHeld() - before, 4 * 4 * 4);  // no copy
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(sub, &w, &h), 0);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  SetDrawTarget(src);
  // The box at source pixel (2, 3) is sub-image pixel (1, 1), because the sub-image starts at (1,
  // 2).
  DrawFilledBox(2, 3, 3, 4, 0xABCDEF);
  SetDrawTarget(kBackBuffer);
  EXPECT_EQ(ImagePixel(sub, 1, 1), 0xABCDEFu);
  // The shared pixels stay alive after the source is deleted, still 64 bytes, until the last image
  // using them is deleted.
  ASSERT_EQ(DeleteImage(src), 0);
  EXPECT_EQ(ImagePixel(sub, 1, 1), 0xABCDEFu);
  EXPECT_EQ(canvas::BytesHeld() - before, 4 * 4 * 4);
  FillScreen(0);
  DrawImageRect(0, 0, 0, 0, 3, 2, sub, 0, 0);
  EXPECT_EQ(Px(1, 1), 0xABCDEFu);
  ASSERT_EQ(DeleteImage(sub), 0);
  EXPECT_EQ(canvas::BytesHeld(), before);
  int other = SolidImage(2, 2, 1);
  // Columns 1 to 2 lie past the edge of a two-wide image; zero width and a deleted source are
  // refused as well.
  EXPECT_EQ(DeriveSubImage(1, 1, 2, 1, other), -1);  // past the edge
  EXPECT_EQ(DeriveSubImage(0, 0, 0, 1, other), -1);
  EXPECT_EQ(DeriveSubImage(0, 0, 1, 1, src), -1);   // deleted source
}

TEST_F(CanvasTest, BadAndStaleHandlesAreRefused) {
  EXPECT_EQ(DeleteImage(-1), -1);
  EXPECT_EQ(DeleteImage(777777), -1);
  int a = CreateImage(2, 2);
  ASSERT_EQ(DeleteImage(a), 0);
  EXPECT_EQ(DeleteImage(a), -1);
  int b = CreateImage(2, 2);  // may reuse a's slot, never a's handle
  EXPECT_NE(a, b);
  EXPECT_EQ(GetImageSize(a, nullptr, nullptr), -1);
  EXPECT_EQ(DrawImageRotated(5, 5, 1, 0, a, 0, 0), -1);
  EXPECT_EQ(DrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, a, 0), -1);
  EXPECT_EQ(CreateImage(0, 5), -1);
  // Both a zero width and an oversized height are refused with -1.
  EXPECT_EQ(CreateImage(5, 100000), -1);
  // After deleting all images, every earlier handle is invalid and no bytes remain held.
  ASSERT_EQ(DeleteAllImages(), 0);
  EXPECT_EQ(GetImageSize(b, nullptr, nullptr), -1);
  EXPECT_EQ(canvas::BytesHeld(), 0);
}

TEST_F(CanvasTest, VideoMemoryFreeDropsByTheImageBytes) {
  int total = 0, free0 = 0, free1 = 0, free2 = 0;
  ASSERT_EQ(GetVideoMemory(&total, &free0), 0);
  EXPECT_EQ(total, 256 * 1024 * 1024);
  int img = CreateImage(100, 50);
  GetVideoMemory(nullptr, &free1);
  // Each image costs four bytes per pixel: 100 * 50 * 4 = 20000 bytes, which come back on
  // deletion.
  EXPECT_EQ(free0 - free1, 100 * 50 * 4);
  DeleteImage(img);
  GetVideoMemory(nullptr, &free2);
  EXPECT_EQ(free2, free0);
}

// ---- image files ---------------------------------------------------------------------------

class CanvasFileTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Per process: CTest runs the cases of this suite side by side.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("k2_canvas_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    CanvasTest::TearDown();
  }
  // Writes the bytes in binary mode, truncating any earlier file of the same name, and returns the
  // full path for the loader.
  std::string Write(const char* name, const std::vector<uint8_t>& bytes) {
    std::string path = (dir_ / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_TRUE(out.good());
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(CanvasFileTest, PalettisedAndTrueColourBitmapsLoad) {
  const std::vector<uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
  const int w = 5, h = 3;  // odd width: rows carry padding
  std::vector<uint8_t> idx(w * h);
  // i * 7 % 5 cycles through all five palette indices in a scrambled order, so each palette entry
  // is used.
  for (int i = 0; i < w * h; ++i) idx[i] = uint8_t(i * 7 % 5);
  int img8 = canvas::ImageFromFile(Write("p8.bmp", EncodeBmp8(w, h, idx.data(), palette)).c_str());
  ASSERT_GE(img8, 0);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(ImagePixel(img8, i % w, i / w), palette[idx[i]]);

  std::vector<uint32_t> px = RandomPixels(w * h, 17, true);
  int img24 = canvas::ImageFromFile(Write("t24.bmp", EncodeBmp24(w, h, px.data(), w)).c_str());
  ASSERT_GE(img24, 0);
  // The black pixels from RandomPixels load as black; keying happens only when drawing.
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(ImagePixel(img24, i % w, i / w), px[i]);
}

TEST_F(CanvasFileTest, BrokenFilesFailCleanly) {
  std::vector<uint32_t> px = RandomPixels(9 * 9, 2, false);
  std::vector<uint8_t> bytes = EncodeBmp24(9, 9, px.data(), 9);
  int64_t held = canvas::BytesHeld();
  // The truncations range from one byte short of the full file down to an empty file. Each must
  // fail with -1, and the unchanged BytesHeld afterwards shows that failed loads keep no memory.
  for (size_t cut : {bytes.size() - 1, bytes.size() / 2, size_t(54), size_t(10), size_t(0)}) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    EXPECT_EQ(canvas::ImageFromFile(Write("cut.bmp", part).c_str()), -1) << cut;
  }
  EXPECT_EQ(canvas::ImageFromFile((dir_ / "missing.bmp").string().c_str()), -1);
  EXPECT_EQ(canvas::BytesHeld(), held);
}

TEST_F(CanvasFileTest, GridCutsCellsLeftToRightTopToBottom) {
  std::vector<uint32_t> px = RandomPixels(12 * 8, 31, false);
  std::string path = Write("sheet.bmp", EncodeBmp24(12, 8, px.data(), 12));
  int cells[5];
  // Five 4 x 4 cells are cut from three columns and two rows of the 12 x 8 sheet. Cell c starts at
  // column c % 3 and row c / 3; cell 4, for example, begins at pixel (4, 4).
  ASSERT_EQ(canvas::detail::ImageGridFromFile(path.c_str(), 5, 3, 2, 4, 4, cells), 0);
  for (int c = 0; c < 5; ++c)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        ASSERT_EQ(ImagePixel(cells[c], x, y), px[(c / 3 * 4 + y) * 12 + c % 3 * 4 + x]);
  EXPECT_EQ(canvas::BytesHeld(), 12 * 8 * 4);  // one sheet, shared by the cells
  for (int c : cells) DeleteImage(c);
  EXPECT_EQ(canvas::BytesHeld(), 0);
  int more[4];
  // Four columns of 4 need 16 pixels of a 12-wide sheet, and seven cells exceed the 3 x 2 grid.
  // Neither failure may leave any bytes held.
  EXPECT_EQ(canvas::detail::ImageGridFromFile(path.c_str(), 4, 4, 1, 4, 4, more), -1);  // too wide
  EXPECT_EQ(canvas::detail::ImageGridFromFile(path.c_str(), 7, 3, 2, 4, 4, more), -1);  // count
  EXPECT_EQ(canvas::BytesHeld(), 0);
}

}  // namespace
