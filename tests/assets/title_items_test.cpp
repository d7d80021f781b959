// The title's sheet as the title lays it: every picture's glow added over the background,
// then its base multiplied over that. The items the cursor is not on come from their
// half-size cells, the glow at half strength; the logo's glow comes at full strength.
//
// - Every item reads against the title's dark red; the item that does nothing yet (2) reads
//   too, but quieter than the others.
// - The half-size items are the full ones made small evenly: every row and column of the
//   small item holds the light and dark of the two rows or columns of the full one it stands
//   for. Taking every other row and column instead (as drawing the full cell at half size
//   did) lost or doubled whole strokes.
// - The logo's letters are closed in by a dark outline over any picture and shaded without
//   bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/sheet_layout.h"

namespace {

using namespace sheet_reading;

int LumaOf(const int (&rgb)[3]) { return (299 * rgb[0] + 587 * rgb[1] + 114 * rgb[2]) / 1000; }

constexpr int kDarkRed[3] = {58, 14, 24};  // the title's picture behind the items

CellRect Cell(const PictureLayout& l, const std::string& name) {
  for (int i = 0; i < l.cellCount; ++i)
    if (name == l.cells[i].name) return l.cells[i].rect;
  ADD_FAILURE() << "no cell " << name;
  return CellRect{0, 0, 0, 0};
}

struct TitleSheet {
  const PictureLayout* layout = nullptr;
  PixelImage sheet;
  uint32_t At(int x, int y) const { return sheet.pixels[size_t(y) * sheet.w + x]; }
};

TitleSheet LoadSheet() {
  TitleSheet t;
  t.layout = FindPicture("data\\menu_title.bmp");
  EXPECT_NE(t.layout, nullptr);
  EXPECT_TRUE(ReadBmpFile(std::string(K2_PROGRAM_DIR) + "/data/menu_title.bmp", &t.sheet));
  return t;
}

// One picture laid over a flat backdrop: glow added at glowAlpha, base multiplied (its key,
// black, leaves the pixel alone as white would). Row-major colours of the cell's size.
struct Laid {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb;
  uint32_t At(int x, int y) const { return rgb[size_t(y) * w + x]; }
  int LumaAt(int x, int y) const { return Luma(At(x, y)); }
};

Laid Lay(const TitleSheet& t, CellRect glow, CellRect base, int glowAlpha, const int backdrop[3]) {
  Laid out{base.w, base.h, {}};
  for (int y = 0; y < base.h; ++y)
    for (int x = 0; x < base.w; ++x) {
      const uint32_t g = t.At(glow.x + x, glow.y + y), b = t.At(base.x + x, base.y + y);
      uint32_t c = 0;
      for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const int added = std::min(255, backdrop[k] + Channel(g, shift) * glowAlpha / 255);
        const int mul = (b & 0xFFFFFF) == 0 ? 255 : Channel(b, shift);
        c |= uint32_t(added * mul / 255) << shift;
      }
      out.rgb.push_back(c);
    }
  return out;
}

Laid LayHalfItem(const TitleSheet& t, int k) {
  const std::string n = std::to_string(k);
  return Lay(t, Cell(*t.layout, "half glow " + n), Cell(*t.layout, "half base " + n), 128,
             kDarkRed);
}

Laid LayFullItem(const TitleSheet& t, int k) {
  const std::string n = std::to_string(k);
  return Lay(t, Cell(*t.layout, "glow " + n), Cell(*t.layout, "base " + n), 128, kDarkRed);
}

// How far the letters of an item stand out: the mean luma of its brightest tenth of pixels
// less the backdrop's.
int LetterContrast(const Laid& item) {
  std::vector<int> lumas;
  for (uint32_t c : item.rgb) lumas.push_back(Luma(c));
  std::sort(lumas.rbegin(), lumas.rend());
  long sum = 0;
  const size_t n = lumas.size() / 10;
  for (size_t i = 0; i < n; ++i) sum += lumas[i];
  return int(sum / long(n)) - LumaOf(kDarkRed);
}

TEST(TitleItems, EveryItemReadsAndTheClosedOneIsQuieter) {
  const TitleSheet t = LoadSheet();
  ASSERT_NE(t.layout, nullptr);
  int quietestOpen = 1 << 30;
  for (int k = 0; k < 7; ++k) {
    if (k == 2) continue;
    quietestOpen = std::min(quietestOpen, LetterContrast(LayHalfItem(t, k)));
  }
  const int closed = LetterContrast(LayHalfItem(t, 2));
  EXPECT_GE(closed, 40) << "the closed item is hard to see";
  EXPECT_LT(closed, quietestOpen) << "the closed item looks as open as the others";
}

// Whether each row and column of the half-size item carries the light and dark (the luma
// against the backdrop, signed: outline below, letters above) of the two full-size rows or
// columns it stands for, a quarter of it as each small pixel stands for four. The worst miss
// is given as a share of the fullest row or column. Averaging the two layers separately
// differs a little from averaging the finished picture (some 0.18 at the worst); taking
// every other row and column missed by 0.46 to 0.60.
double WorstShareMiss(const Laid& full, const Laid& half, bool columns) {
  const int backdrop = LumaOf(kDarkRed);
  const int lines = columns ? half.w : half.h, along = columns ? half.h : half.w;
  double fullest = 0.0, worst = 0.0;
  std::vector<double> want(lines), got(lines);
  for (int i = 0; i < lines; ++i) {
    for (int a = 0; a < along; ++a) {
      got[i] += columns ? half.LumaAt(i, a) - backdrop : half.LumaAt(a, i) - backdrop;
      for (int d = 0; d < 2; ++d)
        for (int e = 0; e < 2; ++e)
          want[i] += (columns ? full.LumaAt(2 * i + d, 2 * a + e)
                              : full.LumaAt(2 * a + e, 2 * i + d)) -
                     backdrop;
    }
    want[i] /= 4.0;
    fullest = std::max(fullest, std::fabs(want[i]));
  }
  for (int i = 0; i < lines; ++i) worst = std::max(worst, std::fabs(got[i] - want[i]));
  return fullest > 0.0 ? worst / fullest : 1.0;
}

TEST(TitleItems, HalfSizeItemsGiveEveryRowAndColumnItsShare) {
  const TitleSheet t = LoadSheet();
  ASSERT_NE(t.layout, nullptr);
  for (int k = 0; k < 7; ++k) {
    const Laid full = LayFullItem(t, k), half = LayHalfItem(t, k);
    ASSERT_EQ(half.w * 2, full.w);
    ASSERT_EQ(half.h * 2, full.h);
    EXPECT_LT(WorstShareMiss(full, half, true), 0.25) << "columns of item " << k;
    EXPECT_LT(WorstShareMiss(full, half, false), 0.15) << "rows of item " << k;
  }
}

// ---- The logo ------------------------------------------------------------------------------

struct Logo {
  Laid overDark, overLight;
  std::vector<bool> letter;   // the letters' own faces: bright and opaque
  std::vector<bool> picture;  // where the picture behind shows through
  int w = 0, h = 0;
  bool Letter(int x, int y) const { return letter[size_t(y) * w + x]; }
};

Logo LayLogo(const TitleSheet& t) {
  const CellRect glow = Cell(*t.layout, "logo glow"), base = Cell(*t.layout, "logo base");
  const int dark[3] = {20, 8, 12}, light[3] = {200, 190, 180};
  Logo logo{Lay(t, glow, base, 255, dark), Lay(t, glow, base, 255, light), {}, {}, base.w, base.h};
  for (int y = 0; y < base.h; ++y)
    for (int x = 0; x < base.w; ++x) {
      const int lumaDark = logo.overDark.LumaAt(x, y), lumaLight = logo.overLight.LumaAt(x, y);
      // A letter looks bright whatever lies behind it.
      logo.letter.push_back(lumaDark >= 100 && std::abs(lumaLight - lumaDark) <= 12);
      logo.picture.push_back(Luma(t.At(glow.x + x, glow.y + y)) < 128);
    }
  return logo;
}

TEST(TitleLogo, LettersAreBoldAndClosedInByADarkOutline) {
  const TitleSheet t = LoadSheet();
  ASSERT_NE(t.layout, nullptr);
  const Logo logo = LayLogo(t);
  int letters = 0, touching = 0;
  for (bool l : logo.letter) letters += l;
  // Bold letters fill a good part of the 320 x 128 cell.
  EXPECT_GT(letters, 4000);
  // Between a letter and the picture there are at least two pixels of outline.
  for (int y = 0; y < logo.h; ++y)
    for (int x = 0; x < logo.w; ++x) {
      if (!logo.picture[size_t(y) * logo.w + x]) continue;
      for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i) {
          const int xx = x + i, yy = y + j;
          if (i * i + j * j > 4 || xx < 0 || yy < 0 || xx >= logo.w || yy >= logo.h) continue;
          touching += logo.Letter(xx, yy);
        }
    }
  EXPECT_EQ(touching, 0) << "letter pixels lie within two pixels of the picture";
  // The outline is dark over a light picture too.
  int outline = 0, darkOutline = 0;
  for (int y = 1; y + 1 < logo.h; ++y)
    for (int x = 1; x + 1 < logo.w; ++x) {
      if (logo.Letter(x, y)) continue;
      const bool nextToLetter = logo.Letter(x - 1, y) || logo.Letter(x + 1, y) ||
                                logo.Letter(x, y - 1) || logo.Letter(x, y + 1);
      if (!nextToLetter) continue;
      ++outline;
      darkOutline += logo.overLight.LumaAt(x, y) < 100;
    }
  EXPECT_GT(darkOutline, outline * 8 / 10) << "of " << outline << " pixels around the letters";
}

// Down every column of every letter: no stripe (a row darker or lighter than both rows
// around it by more than 10) lies at the same row across more than kBandColumns columns,
// and no colour repeats over more than kFlatRows rows while the shading runs on.
TEST(TitleLogo, LettersAreShadedWithoutBands) {
  constexpr int kBandColumns = 4, kFlatRows = 5, kStripe = 10;
  const TitleSheet t = LoadSheet();
  ASSERT_NE(t.layout, nullptr);
  const Logo logo = LayLogo(t);
  const Laid& laid = logo.overDark;
  std::vector<int> stripe(size_t(logo.w) * logo.h, 0);  // -1 dark, 1 light, 0 none
  int longestFlat = 0;
  for (int x = 0; x < logo.w; ++x)
    for (int y = 0; y < logo.h;) {
      if (!logo.Letter(x, y)) {
        ++y;
        continue;
      }
      int end = y;
      while (end < logo.h && logo.Letter(x, end)) ++end;
      for (int k = y + 1; k + 1 < end; ++k) {
        const int up = laid.LumaAt(x, k - 1), here = laid.LumaAt(x, k);
        const int down = laid.LumaAt(x, k + 1);
        if (here < std::min(up, down) - kStripe) stripe[size_t(k) * logo.w + x] = -1;
        if (here > std::max(up, down) + kStripe) stripe[size_t(k) * logo.w + x] = 1;
      }
      for (int k = y; k < end;) {
        int same = k;
        while (same + 1 < end && laid.At(x, same + 1) == laid.At(x, k)) ++same;
        longestFlat = std::max(longestFlat, same - k + 1);
        k = same + 1;
      }
      y = end;
    }
  int longestBand = 0;
  for (int y = 0; y < logo.h; ++y)
    for (int x = 0; x < logo.w;) {
      const int s = stripe[size_t(y) * logo.w + x];
      int n = 1;
      while (s != 0 && x + n < logo.w && stripe[size_t(y) * logo.w + x + n] == s) ++n;
      if (s != 0) longestBand = std::max(longestBand, n);
      x += n;
    }
  EXPECT_LE(longestBand, kBandColumns) << "a stripe runs across the letters";
  EXPECT_LE(longestFlat, kFlatRows) << "a colour repeats down a letter: banding";
}

}  // namespace
