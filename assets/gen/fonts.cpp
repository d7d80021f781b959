// The five bitmap fonts of the game's text. Each sheet is a grid of cells, code c in column
// c mod 16 and row c div 16; a cell's background is the colour key, so only the ink draws.
//
//   font_08x16  Unifont as it is: the plain text face.
//   font_16x16  Unifont redrawn 1.5 times as wide with a bold pen, set 12 pixels apart.
//   font_32x32  Unifont redrawn large and bold with a gradient: titles and menus.
//   font_06x08  a hand-drawn 6 x 8 face for the HUD and the tables.
//   font_digit  large digits and signs, codes 32..63 only.
//
// The ink is white or nearly (the game tints and fades text); the larger faces carry a hard
// dark outline and a drop shadow so they stay legible over bright stage art.
#include <algorithm>
#include <cmath>

#include "font_6x8.h"
#include "generator.h"
#include "paint.h"
#include "unifont.h"

namespace {

struct GlyphStyle {
  Rgb top;             // fill colour at the top of the cell ...
  Rgb bottom;          // ... and at the bottom
  Rgb outline;         // a dark rim; never pure black, which would not draw
  float outlineRadius;
  bool shadow;         // the rim repeated one pixel down and right
};

constexpr Rgb kOutline{10.0f, 9.0f, 16.0f};

// Font 1: bright, slightly cool at the foot.
constexpr GlyphStyle kMediumStyle{{255, 255, 255}, {214, 222, 236}, kOutline, 1.0f, false};
// Font 2: white on top fading to pale steel, so titles have some body.
constexpr GlyphStyle kLargeStyle{{255, 255, 255}, {170, 184, 208}, kOutline, 1.0f, true};
// Digit font: the same metal look as the titles.
constexpr GlyphStyle kDigitStyle{{255, 255, 255}, {176, 190, 212}, kOutline, 1.0f, true};

struct SheetGrid {
  int cellW;
  int cellH;
  int columns;
  int rows;
};

// The fill's coverage blends the gradient into a hard dark rim. The rim is solid, so every
// pixel the fill touches is opaque: a colour-keyed sheet has no partial transparency.
void PaintStyledCell(PixelImage* sheet, int x0, int y0, const Mask& fill, const GlyphStyle& s) {
  Mask rim = MaskGrow(fill, s.outlineRadius, 0.25f);
  if (s.shadow) {
    Mask shifted = NewMask(fill.w, fill.h);
    MaskUnion(&shifted, rim, 1, 1);
    MaskUnion(&rim, shifted);
  }
  for (int y = 0; y < fill.h; ++y) {
    float t = fill.h > 1 ? static_cast<float>(y) / static_cast<float>(fill.h - 1) : 0.0f;
    Rgb ink = Mix(s.top, s.bottom, t);
    for (int x = 0; x < fill.w; ++x) {
      if (rim.At(x, y) <= 0.0f) continue;
      float cover = fill.At(x, y);
      cover = cover > 1.0f ? 1.0f : cover;
      SetPixel(sheet, x0 + x, y0 + y, Pack(Mix(s.outline, ink, cover)));
    }
  }
}

// A Unifont glyph redrawn with a pen into a cell, its 8- or 16-pixel box centred across
// the cell and starting at row oy. The pen's ink (before any rim) is kept within maxInk
// pixels across: the few glyphs that use the full width of their box (M, W, @, some kana)
// are drawn a little narrower instead of running into their neighbours.
Mask StrokedGlyph(const UnifontGlyph& g, const SheetGrid& grid, float sx, float sy, float oy,
                  float rx, float ry, float maxInk) {
  int inkX0 = 0;
  int inkW = GlyphInkWidth(g, &inkX0);
  if (inkW > 1) sx = std::min(sx, (maxInk - 2.0f * rx) / static_cast<float>(inkW - 1));
  Mask m = NewMask(grid.cellW, grid.cellH);
  float ox = (static_cast<float>(grid.cellW) - static_cast<float>(g.width) * sx) * 0.5f;
  MaskGlyphStrokes(&m, g, ox, oy, sx, sy, rx, ry);
  return m;
}

const UnifontGlyph* SheetGlyph(const UnifontSet& font, int code) {
  uint32_t cp = SingleByteToUnicode(code);
  return cp ? FindGlyph(font, cp) : nullptr;
}

bool MakeFont0(const GenContext& ctx, const UnifontSet& font) {
  const SheetGrid grid{8, 16, 16, 16};
  PixelImage sheet = NewImage(grid.cellW * grid.columns, grid.cellH * grid.rows);
  for (int code = 0; code < 256; ++code) {
    const UnifontGlyph* g = SheetGlyph(font, code);
    if (!g) continue;
    Mask m = NewMask(grid.cellW, grid.cellH);
    MaskGlyphPixels(&m, *g, 0, 0, 1, 1);
    PaintMask(&sheet, m, (code % 16) * grid.cellW, (code / 16) * grid.cellH,
              MakeRgb(255, 255, 255));
  }
  return WriteBmp24(ctx, "data/font_08x16.bmp", sheet);
}

bool MakeFont1(const GenContext& ctx, const UnifontSet& font) {
  const SheetGrid grid{16, 16, 16, 16};
  PixelImage sheet = NewImage(grid.cellW * grid.columns, grid.cellH * grid.rows);
  for (int code = 0; code < 256; ++code) {
    const UnifontGlyph* g = SheetGlyph(font, code);
    if (!g) continue;
    // Rows stay one pixel tall and on the pixel grid (ry 0.5 at scale 1), so small
    // counters such as in "e" and "a" stay open; only the width is drawn with a broad pen.
    Mask m = StrokedGlyph(*g, grid, 1.5f, 1.0f, 0.0f, 0.8f, 0.5f, 10.0f);
    PaintStyledCell(&sheet, (code % 16) * grid.cellW, (code / 16) * grid.cellH, m, kMediumStyle);
  }
  return WriteBmp24(ctx, "data/font_16x16.bmp", sheet);
}

// Name entry's "delete" key: a key cap pointing left with a cross in it. Like the letters
// it stays within 20 pixels across, rim and shadow included.
Mask DeleteSymbol(const SheetGrid& grid) {
  Mask m = NewMask(grid.cellW, grid.cellH);
  const float pts[] = {9.0f, 16.0f, 14.0f, 10.0f, 23.0f, 10.0f, 23.0f, 22.0f, 14.0f, 22.0f};
  for (int i = 0; i < 5; ++i) {
    int j = (i + 1) % 5;
    MaskCapsule(&m, pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1], 1.2f, 1.2f);
  }
  MaskCapsule(&m, 15.5f, 13.0f, 20.0f, 19.0f, 1.2f, 1.2f);
  MaskCapsule(&m, 20.0f, 13.0f, 15.5f, 19.0f, 1.2f, 1.2f);
  return m;
}

// Name entry's "end" key: a return arrow.
Mask EndSymbol(const SheetGrid& grid) {
  Mask m = NewMask(grid.cellW, grid.cellH);
  MaskCapsule(&m, 22.5f, 8.0f, 22.5f, 19.0f, 1.4f, 1.4f);
  MaskCapsule(&m, 22.5f, 19.0f, 13.0f, 19.0f, 1.4f, 1.4f);
  MaskPolygon(&m, {8.5f, 19.0f, 15.0f, 13.0f, 15.0f, 25.0f});
  return m;
}

bool MakeFont2(const GenContext& ctx, const UnifontSet& font) {
  const SheetGrid grid{32, 32, 16, 16};
  PixelImage sheet = NewImage(grid.cellW * grid.columns, grid.cellH * grid.rows);
  for (int code = 0; code < 256; ++code) {
    Mask m;
    if (code == 128) {
      m = DeleteSymbol(grid);
    } else if (code == 129) {
      m = EndSymbol(grid);
    } else {
      const UnifontGlyph* g = SheetGlyph(font, code);
      if (!g) continue;
      // With the rim and the shadow at most 20 pixels across: DrawText's advance.
      m = StrokedGlyph(*g, grid, 2.25f, 2.0f, 0.0f, 1.7f, 1.35f, 17.0f);
    }
    PaintStyledCell(&sheet, (code % 16) * grid.cellW, (code / 16) * grid.cellH, m, kLargeStyle);
  }
  return WriteBmp24(ctx, "data/font_32x32.bmp", sheet);
}

bool MakeFont3(const GenContext& ctx) {
  const SheetGrid grid{6, 8, 16, 16};
  PixelImage sheet = NewImage(grid.cellW * grid.columns, grid.cellH * grid.rows);
  for (int code = 0; code < 256; ++code) {
    const char* const* rows = SmallFontGlyph(code);
    if (!rows) continue;
    for (int y = 0; y < 8; ++y) {
      if (!rows[y]) continue;
      for (int x = 0; x < 5 && rows[y][x]; ++x)
        if (rows[y][x] == '#')
          SetPixel(&sheet, (code % 16) * grid.cellW + x, (code / 16) * grid.cellH + y, 0xFFFFFF);
    }
  }
  return WriteBmp24(ctx, "data/font_06x08.bmp", sheet);
}

bool MakeDigitFont(const GenContext& ctx, const UnifontSet& font) {
  const SheetGrid grid{16, 32, 16, 2};
  PixelImage sheet = NewImage(grid.cellW * grid.columns, grid.cellH * grid.rows);
  for (int code = 32; code < 64; ++code) {
    const UnifontGlyph* g = SheetGlyph(font, code);
    if (!g) continue;
    Mask m = StrokedGlyph(*g, grid, 1.75f, 2.0f, 0.0f, 1.5f, 1.3f, 12.0f);
    int i = code - 32;
    PaintStyledCell(&sheet, (i % 16) * grid.cellW, (i / 16) * grid.cellH, m, kDigitStyle);
  }
  return WriteBmp24(ctx, "data/font_digit.bmp", sheet);
}

bool GenerateFonts(const GenContext& ctx) {
  const UnifontSet& font = CachedUnifont(ctx.unifontHex);
  if (font.empty()) return false;
  bool ok = MakeFont0(ctx, font);
  ok = MakeFont1(ctx, font) && ok;
  ok = MakeFont2(ctx, font) && ok;
  ok = MakeFont3(ctx) && ok;
  ok = MakeDigitFont(ctx, font) && ok;
  return ok;
}

}  // namespace

K2_GENERATOR("fonts", GenerateFonts);
