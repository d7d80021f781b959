// The kit's own font: what DrawSystemText and the message boxes write with. The glyphs come
// from data/kit_font.bin beside the program (made by the asset generator), read on first use:
//
//   "K2FONT1\0"  u32 count  then count entries, ascending by code point:
//   u32 code point, u8 width (8 or 16), 16 rows of glyph bits (1 byte a row for width 8,
//   2 for width 16; the most significant bit is the leftmost pixel). Little-endian.
//
// Glyphs are drawn 16 pixels high and scaled (nearest) to the text size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sysfont {

// One code point from UTF-8 text at *p, moving *p past it. Malformed or truncated sequences,
// overlong forms, surrogates and values above U+10FFFF give U+FFFD and move one byte on.
// At the terminating zero returns 0 and does not move.
uint32_t DecodeUtf8(const char** p);

// Reads the font file if that has not been tried yet; false when there is no usable font.
bool FontReady();
// Forgets the font, so the next use reads the file again (after the program folder moved).
void ForgetFont();

// The glyph of a code point: width 8 or 16 and 16 rows of bits (width / 8 bytes a row).
// false when the font lacks it.
bool FindGlyph(uint32_t codePoint, int* width, const uint8_t** rows);

// Text laid out at a size: one byte per pixel, 0 empty, 1 edge, 2 stroke. With an edge the
// picture has a one-pixel margin all round, so the text's own top-left is at (1, 1).
// Lines break at '\n' and are size pixels apart. Glyphs the font lacks show as a box.
struct TextMask {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> cells;
};
void LayOutText(const char* utf8, int size, bool edge, TextMask* out);

}  // namespace sysfont
