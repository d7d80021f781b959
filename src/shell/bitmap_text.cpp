#include "shell/bitmap_text.h"

#include "platform/kit.h"
#include "shell/file_error.h"

int fontGlyphs[4][256];
int digitGlyphs[32];

namespace {

struct FontMetrics {
  int advance;       // in DrawText
  int otherAdvance;  // in the scaled and number routines
  int height;
};

// Font 2 steps 20 in plain text but 24 in numbers and scaled text; fonts 1 and 2 step
// narrower than their cells, so neighbouring glyphs overlap their blank margins.
FontMetrics Metrics(int font) {
  switch (font) {
    case 1: return {12, 12, 16};
    case 2: return {20, 24, 32};
    case 3: return {6, 6, 8};
    default: return {8, 8, 16};
  }
}

// Any font number outside 0..3 draws with font 0, the font its metrics come from.
int Glyph(int font, unsigned char c) {
  if (font < 0 || font > 3) font = 0;
  return fontGlyphs[font][c];
}

void DrawGlyph(int font, int cx, int cy, unsigned char c, double scale) {
  if (c == 255) return;
  DrawImageRotated(cx, cy, scale, 0.0, Glyph(font, c), 1, 0);
}

void DrawNumberWith(int value, int x, int y, int lastCell, int alpha, int style,
                    int minusCell) {
  int font = style % 10;
  FontMetrics m = Metrics(font);
  int adv = m.otherAdvance;
  int cy = y + m.height / 2;
  // Work in 64 bits so the most negative int still has a magnitude.
  long long v = value;
  bool negative = v < 0;
  if (negative) v = -v;
  SetBlendMode(kBlendAlpha, alpha);
  if (negative) DrawGlyph(font, x + minusCell * adv + adv / 2, cy, '-', 1.0);
  int digits = 1;
  for (long long t = v / 10; t > 0; t /= 10) ++digits;
  long long rest = v;
  for (int j = 0; j <= lastCell; ++j) {
    int cx = x + adv / 2 + (lastCell - j) * adv;
    if (j < digits) {
      DrawGlyph(font, cx, cy, static_cast<unsigned char>('0' + rest % 10), 1.0);
    } else if (style >= 10) {
      DrawGlyph(font, cx, cy, '0', 1.0);
    }
    rest /= 10;
  }
}

}  // namespace

void LoadFonts() {
  static const struct {
    const char* path;
    int cellW, cellH;
  } files[4] = {{"data\\font_08x16.bmp", 8, 16},
                {"data\\font_16x16.bmp", 16, 16},
                {"data\\font_32x32.bmp", 32, 32},
                {"data\\font_06x08.bmp", 6, 8}};
  for (int f = 0; f < 4; ++f) {
    if (LoadImageGrid(files[f].path, 255, 16, 16, files[f].cellW, files[f].cellH,
                      fontGlyphs[f]) != 0) {
      FatalFileError(files[f].path);
    }
    fontGlyphs[f][255] = -1;
  }
  if (LoadImageGrid("data\\font_digit.bmp", 32, 16, 2, 16, 32, digitGlyphs) != 0) {
    FatalFileError("data\\font_digit.bmp");
  }
}

void DrawText(int font, int x, int y, const char* text) {
  FontMetrics m = Metrics(font);
  int cx = x + m.advance / 2;
  for (const char* p = text; *p; ++p) {
    SetBlendMode(kBlendAlpha, 255);
    DrawGlyph(font, cx, y + m.height / 2, static_cast<unsigned char>(*p), 1.0);
    cx += m.advance;
  }
}

void DrawTextScaled(int font, int x, int y, const char* text, int scale, int alpha) {
  FontMetrics m = Metrics(font);
  int step = scale * m.otherAdvance / 255;
  int cx = x + m.otherAdvance / 2;
  for (const char* p = text; *p; ++p) {
    SetBlendMode(kBlendAlpha, alpha);
    DrawGlyph(font, cx, y + m.height / 2, static_cast<unsigned char>(*p), scale / 255.0);
    cx += step;
  }
}

void DrawNumber(int value, int x, int y, int lastCell, int style) {
  DrawNumberWith(value, x, y, lastCell, 255, style, 0);
}

// The alpha variant puts its minus sign one cell further right than DrawNumber does.
void DrawNumberAlpha(int value, int x, int y, int lastCell, int alpha, int style) {
  DrawNumberWith(value, x, y, lastCell, alpha, style, 1);
}

void DrawDigitText(int x, int y, const char* text, int scale) {
  int step = scale * 16 / 255;
  int i = 0;
  for (const char* p = text; *p; ++p, ++i) {
    int c = static_cast<unsigned char>(*p);
    if (c < 32 || c > 63) c = 32;
    DrawImageRotated(x + 8 + i * step, y + 16, scale / 255.0, 0.0, digitGlyphs[c - 32], 1, 0);
  }
}
