// Checks on what the asset generator wrote into the program folder: the grids the game cuts
// its fonts from, glyphs wherever text needs them, the kit font's layout, the splash and
// panel pictures, and the same bytes on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bmp_file.h"

namespace {

std::string DataPath(const std::string& name) {
  return std::string(K2_PROGRAM_DIR) + "/data/" + name;
}

// A missing file reads as an empty vector rather than failing here.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A failed read is only an EXPECT, so the test goes on with an empty image. Callers that index
// pixels assert a nonzero width first.
PixelImage LoadPicture(const std::string& name) {
  PixelImage img;
  EXPECT_TRUE(ReadBmpFile(DataPath(name), &img)) << name;
  return img;
}

// The top byte is masked off so only the RGB value counts. 0 is the colour key, and x and y are
// not bounds-checked.
uint32_t At(const PixelImage& img, int x, int y) {
  return img.pixels[static_cast<size_t>(y) * img.w + x] & 0xFFFFFF;
}

// Rec. 601 weights in thousandths with integer division. White (255, 255, 255) gives 1000 × 255 /
// 1000 = 255, and pure blue gives 114 × 255 / 1000 = 29.
int Luma(uint32_t c) {
  return (299 * static_cast<int>((c >> 16) & 0xFF) + 587 * static_cast<int>((c >> 8) & 0xFF) +
          114 * static_cast<int>(c & 0xFF)) / 1000;
}

// The inked (not colour-keyed) columns of one cell.
struct Ink {
  int pixels = 0;
  int left = 0;   // empty columns on the left ...
  int right = 0;  // ... and on the right
  int width = 0;
};

// Cells run 16 to a row, so index 17 with 8 × 16 cells starts at x0 = 8, y0 = 16. lo and hi start
// beyond either edge, and any pixel that is not key widens them.
Ink CellInk(const PixelImage& sheet, int cellW, int cellH, int index) {
  Ink ink;
  int x0 = (index % 16) * cellW, y0 = (index / 16) * cellH;
  int lo = cellW, hi = -1;
  for (int y = 0; y < cellH; ++y)
    for (int x = 0; x < cellW; ++x)
      if (At(sheet, x0 + x, y0 + y) != 0) {
        ++ink.pixels;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  // An empty cell leaves hi at -1, and every field of the Ink stays 0.
  if (hi >= 0) {
    ink.left = lo;
    // With 8-pixel cells and ink in columns 2 to 5: left 2, right 8 - 1 - 5 = 2, width 4.
    ink.right = cellW - 1 - hi;
    ink.width = hi - lo + 1;
  }
  return ink;
}

struct FontSheet {
  const char* file;
  int cellW, cellH, columns, rows;
  int firstCode;   // the code of cell 0
  int maxInk;      // the narrowest advance the game sets the font with
  bool hasKana;
};

// The digit sheet starts at code 32 and has two rows, so it covers codes 32 to 63 only. It has no
// kana.
constexpr FontSheet kFonts[] = {
    {"font_08x16.bmp", 8, 16, 16, 16, 0, 8, true},
    {"font_16x16.bmp", 16, 16, 16, 16, 0, 12, true},
    {"font_32x32.bmp", 32, 32, 16, 16, 0, 20, true},
    {"font_06x08.bmp", 6, 8, 16, 16, 0, 5, true},  // the sixth column is letter spacing
    {"font_digit.bmp", 16, 32, 16, 2, 32, 16, false},
};

class FontSheetTest : public ::testing::TestWithParam<FontSheet> {};

TEST_P(FontSheetTest, GridHasTheSizeTheGameCutsAndEveryPrintableCodeHasInk) {
  const FontSheet& f = GetParam();
  PixelImage sheet = LoadPicture(f.file);
  ASSERT_EQ(sheet.w, f.cellW * f.columns);
  ASSERT_EQ(sheet.h, f.cellH * f.rows);
  // For the digit sheet this is 32 + 16 × 2 - 1 = 63.
  const int lastCode = f.firstCode + f.columns * f.rows - 1;
  for (int code = f.firstCode; code <= lastCode; ++code) {
    // Codes that are neither printable nor blank are not checked either way. For a kana sheet
    // these are 0x80 to 0xA0 and 0xFF; for the digit sheet, the space at 32 is blank and 33 to 63
    // are printable.
    bool printable = (code > 0x20 && code < 0x7F) || (f.hasKana && code >= 0xA1 && code <= 0xDF);
    bool blank = code <= 0x20 || code == 0x7F || (code >= 0xE0 && code != 0xFF);
    Ink ink = CellInk(sheet, f.cellW, f.cellH, code - f.firstCode);
    if (printable) {
      EXPECT_GT(ink.pixels, 0) << f.file << " code " << code;
      // Wider ink would run into the neighbouring glyph at the game's spacing.
      EXPECT_LE(ink.width, f.maxInk) << f.file << " code " << code;
    } else if (blank) {
      EXPECT_EQ(ink.pixels, 0) << f.file << " code " << code;
    }
  }
}

// The extension is cut off because a gtest parameter name may hold only letters, digits and
// underscores, so "font_08x16.bmp" becomes "font_08x16".
INSTANTIATE_TEST_SUITE_P(Fonts, FontSheetTest, ::testing::ValuesIn(kFonts),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

// The loop checks the 16 × 16, 32 × 32 and digit faces, but not the plain 8 × 16 face or the 6 × 8
// face.
TEST(FontSheets, RedrawnFacesSetLettersAndDigitsInTheMiddleOfTheirCells) {
  // The game centres each cell on its advance, so off-centre ink would sit unevenly.
  for (const FontSheet& f : {kFonts[1], kFonts[2], kFonts[4]}) {
    PixelImage sheet = LoadPicture(f.file);
    ASSERT_GT(sheet.w, 0);
    for (int code : {'0', '4', '8', 'A', 'H', 'O', 'Z'}) {
      // The digit sheet ends at code 63, so only '0', '4' and '8' are checked on it.
      if (code >= f.firstCode + f.columns * f.rows) continue;
      Ink ink = CellInk(sheet, f.cellW, f.cellH, code - f.firstCode);
      // The drop shadow adds a column on the right, hence the slack of two.
      EXPECT_LE(std::abs(ink.left - ink.right), 2) << f.file << " code " << code;
    }
  }
}

// 'A' is code 65, so its cell starts at x = (65 % 16) × 8 = 8, y = (65 / 16) × 16 = 64. Bit 7 of
// each row byte is the leftmost pixel.
TEST(FontSheets, PlainFaceIsUnifontPixelForPixelAtTheRightCell) {
  // Unifont's "A" (hex 0000000018242442427E424242420000): a wrong grid origin, row order
  // or bit order would all show here.
  const uint8_t rows[16] = {0x00, 0x00, 0x00, 0x00, 0x18, 0x24, 0x24, 0x42,
                            0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x00, 0x00};
  PixelImage sheet = LoadPicture("font_08x16.bmp");
  const int x0 = ('A' % 16) * 8, y0 = ('A' / 16) * 16;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(At(sheet, x0 + x, y0 + y) != 0, ((rows[y] >> (7 - x)) & 1) != 0)
          << "pixel " << x << "," << y;
}

TEST(FontSheets, LargeFaceHasTheNameEntryKeys) {
  PixelImage sheet = LoadPicture("font_32x32.bmp");
  for (int code : {128, 129}) {
    // Codes 128 and 129 must carry more than 40 inked pixels, within the same 20-column limit as
    // this face's letters.
    Ink ink = CellInk(sheet, 32, 32, code);
    EXPECT_GT(ink.pixels, 40) << "code " << code;
    EXPECT_LE(ink.width, 20) << "code " << code;
  }
}

// ---- The kit's font ---------------------------------------------------------------------

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  // Little-endian. Only the top byte is cast before shifting, so its shift by 24 cannot overflow a
  // signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The layout is an 8-byte magic (its last byte a NUL), a 32-bit count, then entries. Each entry is
// a 32-bit code point, a width byte, and width / 8 × 16 bitmap bytes. A 16-wide entry therefore
// takes 5 + 32 = 37 bytes.
TEST(KitFont, EntriesAreWellFormedSortedAndCoverJapanese) {
  std::vector<uint8_t> b = ReadBytes(DataPath("kit_font.bin"));
  ASSERT_GE(b.size(), 12u);
  ASSERT_EQ(std::string(b.begin(), b.begin() + 8), std::string("K2FONT1\0", 8));
  const uint32_t count = U32(b, 8);
  const uint32_t ranges[][2] = {{0x20, 0x7E},     {0xA0, 0xFF},     {0x2000, 0x206F},
                                {0x2190, 0x21FF}, {0x2460, 0x24FF}, {0x2500, 0x25FF},
                                {0x3000, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF00, 0xFFEF}};
  size_t at = 12;
  uint32_t previous = 0;
  std::vector<std::pair<uint32_t, int>> seen;
  for (uint32_t i = 0; i < count; ++i) {
    ASSERT_LE(at + 5, b.size()) << "entry " << i;
    uint32_t cp = U32(b, at);
    int width = b[at + 4];
    ASSERT_TRUE(width == 8 || width == 16) << std::hex << cp;
    if (i > 0) {
      // Code points must rise strictly, which rules out duplicates and lets widthOf binary-search
      // seen.
      ASSERT_GT(cp, previous);
    }
    previous = cp;
    bool inRange = std::any_of(std::begin(ranges), std::end(ranges),
                               [cp](const uint32_t* r) { return cp >= r[0] && cp <= r[1]; });
    EXPECT_TRUE(inRange) << std::hex << cp;
    seen.push_back({cp, width});
    at += 5 + static_cast<size_t>(width / 8) * 16;
  }
  // The last entry must end exactly at the file's end, so trailing or missing bytes both fail.
  EXPECT_EQ(at, b.size()) << "bytes after the last entry";

  // Widths are always 8 or 16, so the pair (cp, 0) sorts just before cp's entry and lower_bound
  // lands on it. A code point that is absent gives 0.
  auto widthOf = [&](uint32_t cp) {
    auto it = std::lower_bound(seen.begin(), seen.end(), std::make_pair(cp, 0));
    return it != seen.end() && it->first == cp ? it->second : 0;
  };
  EXPECT_EQ(widthOf('A'), 8);
  EXPECT_EQ(widthOf(0x3042), 16);  // あ
  EXPECT_EQ(widthOf(0x30AB), 16);  // カ
  EXPECT_EQ(widthOf(0x6F22), 16);  // 漢
  EXPECT_EQ(widthOf(0xFF71), 8);   // ｱ, half-width
  EXPECT_EQ(widthOf(0x300C), 16);  // 「
  EXPECT_GT(count, 20000u);        // the unified ideographs alone are ~21000
}

// ---- Pictures -------------------------------------------------------------------------

TEST(GeneratedPictures, SplashAndPanelHaveTheSizesTheGameDrawsThemAt) {
  struct Size {
    const char* file;
    int w, h;
  };
  // The back fills the screen at scale 2; the panel shows its left 160 x 480.
  for (Size s : {Size{"splash_back.bmp", 320, 240}, Size{"splash_trk.bmp", 256, 64},
                 Size{"splash_sita.bmp", 320, 32}, Size{"waku.bmp", 160, 480}}) {
    PixelImage img = LoadPicture(s.file);
    EXPECT_EQ(img.w, s.w) << s.file;
    EXPECT_EQ(img.h, s.h) << s.file;
  }
}

TEST(GeneratedPictures, OpaqueArtHasNoColourKeyHolesAndOverlaysHaveTransparentMargins) {
  for (const char* file : {"splash_back.bmp", "waku.bmp"}) {
    PixelImage img = LoadPicture(file);
    ASSERT_GT(img.w, 0);
    int holes = 0;
    // Any pixel whose RGB is 0 would be drawn as the colour key and show through.
    for (uint32_t p : img.pixels) holes += (p & 0xFFFFFF) == 0;
    EXPECT_EQ(holes, 0) << file;
  }
  for (const char* file : {"splash_trk.bmp", "splash_sita.bmp"}) {
    PixelImage img = LoadPicture(file);
    ASSERT_GT(img.w, 0);
    // Both corners must be key, and more than a tenth of the pixels must be inked. For 256 × 64
    // that is over 1638 pixels.
    EXPECT_EQ(At(img, 0, 0), 0u) << file;
    EXPECT_EQ(At(img, img.w - 1, img.h - 1), 0u) << file;
    int ink = 0;
    for (uint32_t p : img.pixels) ink += (p & 0xFFFFFF) != 0;
    EXPECT_GT(ink, img.w * img.h / 10) << file;
  }
}

TEST(GeneratedPictures, TextAreasStayDarkEnoughToRead) {
  struct Area {
    const char* file;
    int x0, y0, x1, y1;  // inclusive, in image pixels
  };
  // Each rectangle is inclusive, so the first covers 93 × 8 pixels.
  const Area areas[] = {
      // The kit's video-memory line at screen (192, 272), 23 characters of 8 x 16, halved.
      {"splash_back.bmp", 96, 136, 188, 143},
      // The panel's score block, stage columns and video-memory block (screen x - 480).
      {"waku.bmp", 16, 14, 146, 88},
      {"waku.bmp", 16, 174, 146, 214},
      {"waku.bmp", 16, 424, 146, 468},
  };
  for (const Area& a : areas) {
    PixelImage img = LoadPicture(a.file);
    ASSERT_GT(img.w, a.x1);
    long sum = 0;
    int brightest = 0, n = 0;
    for (int y = a.y0; y <= a.y1; ++y)
      for (int x = a.x0; x <= a.x1; ++x) {
        int l = Luma(At(img, x, y));
        sum += l;
        brightest = std::max(brightest, l);
        ++n;
      }
    // The text is white, so the floor must average under 40 luma, and no single pixel may reach
    // 90.
    EXPECT_LT(sum / n, 40) << a.file << " at " << a.x0 << "," << a.y0;
    EXPECT_LT(brightest, 90) << a.file << " at " << a.x0 << "," << a.y0;
  }
}

TEST(GeneratedFiles, VersionFileHoldsExactlyTheVersionLine) {
  std::vector<uint8_t> b = ReadBytes(DataPath("kestrune_02.dat"));
  // The file must hold only the version line with a CR LF ending, and nothing else.
  EXPECT_EQ(std::string(b.begin(), b.end()), "kes_02_c79.1\r\n");
}

// ---- Determinism ------------------------------------------------------------------------

TEST(GeneratedFiles, TwoRunsWriteTheSameBytes) {
  namespace fs = std::filesystem;
  const std::string tool = std::string(K2_PROGRAM_DIR) + "/tools/k2assetgen";
  // The process id in the folder name keeps concurrent test runs from sharing folders.
  const fs::path root =
      fs::temp_directory_path() / ("k2-gen-twice-" + std::to_string(static_cast<long>(::getpid())));
  const char* steps[] = {"version", "fonts", "kit_font", "splash", "panel_frame"};
  for (const char* run : {"a", "b"})
    for (const char* step : steps) {
      std::string cmd = "\"" + tool + "\" --out \"" + (root / run).string() + "\" --only " + step;
      // Each step runs separately into folders a and b; any nonzero exit stops the test.
      ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
  int files = 0;
  // Every regular file in a is compared with the file at the same relative path in b. A file
  // missing from b reads as empty and fails the comparison.
  for (const auto& e : fs::recursive_directory_iterator(root / "a")) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), root / "a");
    EXPECT_EQ(ReadBytes(e.path().string()), ReadBytes((root / "b" / rel).string())) << rel;
    ++files;
  }
  // Requiring at least 11 files keeps an almost empty output from passing.
  EXPECT_GE(files, 11);
  fs::remove_all(root);
}

}  // namespace
