// The HUD panel's wells are calm, even floors under the small white text: no speck or streak
// stands out of its surroundings anywhere on them (the emblem in the big well aside).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/bmp_file.h"

namespace {

int Luma(const PixelImage& img, int x, int y) {
  const uint32_t c = img.pixels[size_t(y) * img.w + x];
  return (299 * int((c >> 16) & 0xFF) + 587 * int((c >> 8) & 0xFF) + 114 * int(c & 0xFF)) / 1000;
}

// The panel's wells (inclusive rows) and their floor columns, kept 4 pixels inside the edges
// where the walls' shading starts; and the emblem in the big well.
struct Rows {
  int y0, y1;
};
constexpr Rows kWells[] = {{10, 92}, {98, 163}, {169, 217}, {223, 417}, {423, 470}};
constexpr int kFloorX0 = 18, kFloorX1 = 145;
constexpr float kEmblemX = 81.5f, kEmblemY = 276.0f, kEmblemReach = 44.0f;

// The floor's grain changes by a luma step or two from pixel to pixel; a speck of another
// material stood 13 above its neighbours. Anything over this is not grain.
constexpr double kMostAGrainMay = 5.0;

TEST(PanelFrame, WellFloorsHaveNoSpecksOrStreaks) {
  PixelImage panel;
  ASSERT_TRUE(ReadBmpFile(std::string(K2_PROGRAM_DIR) + "/data/waku.bmp", &panel));
  ASSERT_EQ(panel.w, 160);
  ASSERT_EQ(panel.h, 480);
  int specks = 0;
  double worst = 0.0;
  int worstX = 0, worstY = 0;
  for (const Rows& well : kWells)
    for (int y = well.y0 + 4; y <= well.y1 - 4; ++y)
      for (int x = kFloorX0; x <= kFloorX1; ++x) {
        if (std::hypot(float(x) - kEmblemX, float(y) - kEmblemY) < kEmblemReach) continue;
        // Against the mean of the 5 x 5 pixels around it.
        int sum = 0;
        for (int j = -2; j <= 2; ++j)
          for (int i = -2; i <= 2; ++i)
            if (i != 0 || j != 0) sum += Luma(panel, x + i, y + j);
        const double off = std::fabs(Luma(panel, x, y) - sum / 24.0);
        if (off > kMostAGrainMay) ++specks;
        if (off > worst) worst = off, worstX = x, worstY = y;
      }
  EXPECT_EQ(specks, 0) << "the worst stands " << worst << " out at panel pixel (" << worstX
                       << ", " << worstY << ")";
}

}  // namespace
