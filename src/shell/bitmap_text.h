// All text and numbers of the game, drawn glyph by glyph from the bitmap fonts. Characters
// are single bytes; a byte is the cell index in its font (half-width katakana sit at their
// single-byte Shift-JIS codes 0xA1..0xDF).
#pragma once

extern int fontGlyphs[4][256];  // code 255 has no glyph
extern int digitGlyphs[32];     // codes 32..63

// Cuts the five font bitmaps; a missing one ends the program with the file-error box.
void LoadFonts();

void DrawText(int font, int x, int y, const char* text);
void DrawTextScaled(int font, int x, int y, const char* text, int scale, int alpha);
// Right-aligned in lastCell + 1 cells; style mod 10 is the font, style >= 10 pads with zeros.
void DrawNumber(int value, int x, int y, int lastCell, int style);
void DrawNumberAlpha(int value, int x, int y, int lastCell, int alpha, int style);
void DrawDigitText(int x, int y, const char* text, int scale);
