// GNU Unifont glyphs read from its .hex files: one line per code point, "XXXX:" followed by
// 32 hex digits (an 8 x 16 glyph) or 64 (16 x 16), rows top to bottom, most significant bit
// leftmost. Every font the game and the kit draw with starts from these bitmaps.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct UnifontGlyph {
  int width = 0;           // 8 or 16
  uint16_t rows[16] = {};  // bit 15 is the leftmost pixel, for both widths

  bool Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= 16) return false;
    return (rows[y] >> (15 - x)) & 1;
  }
};

// Ordered by code point, so anything iterated into an output file comes out the same way
// on every run.
using UnifontSet = std::map<uint32_t, UnifontGlyph>;

// Parses a .hex file. Lines that are not an 8- or 16-pixel-wide glyph (wider glyphs of
// a few scripts, comments, blank lines) are skipped. Returns false when the file cannot be
// read or holds no glyph at all.
bool LoadUnifontHex(const std::string& path, UnifontSet* out);

// The file's glyphs, parsed once per run and shared by the generator steps. An empty set
// (and a message on standard error) when the file is missing.
const UnifontSet& CachedUnifont(const std::string& path);

// nullptr when the set has no glyph for the code point.
const UnifontGlyph* FindGlyph(const UnifontSet& set, uint32_t code);

// The character a single byte stands for in the game's text (Shift-JIS single-byte codes):
// ASCII 0x20..0x7E as is, half-width katakana 0xA1..0xDF as U+FF61..U+FF9F. 0 for bytes
// that have no printable character.
uint32_t SingleByteToUnicode(int code);
