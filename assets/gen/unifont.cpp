/*
 * Reads Unifont .hex lines into a map from code point to a 16-row bitmap, caches each parsed file
 * by path for the run, and maps the game's single-byte codes to Unicode. ParseLine checks and
 * decodes one line; LoadUnifontHex keeps every line it accepts, and a later line with the same
 * code point overwrites the earlier glyph. CachedUnifont loads each path at most once: a failed
 * load stays cached as an empty set, so later callers get that empty set without another read.
 */
#include "unifont.h"

#include <cstdio>
#include <fstream>

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One "CODE:BITS" line; false for anything that is not a glyph we can use.
bool ParseLine(const std::string& line, uint32_t* code, UnifontGlyph* glyph) {
  size_t colon = line.find(':');
  // A colon at 0 leaves no code point, and more than 8 hex digits would not fit in 32 bits.
  if (colon == std::string::npos || colon == 0 || colon > 8) return false;
  uint32_t cp = 0;
  for (size_t i = 0; i < colon; ++i) {
    int v = HexValue(line[i]);
    if (v < 0) return false;
    cp = cp * 16 + static_cast<uint32_t>(v);
  }
  std::string bits = line.substr(colon + 1);
  while (!bits.empty() && (bits.back() == '\r' || bits.back() == ' ')) bits.pop_back();
  int digitsPerRow = 0;
  // 32 digits are 16 rows of 2 digits (8 pixels wide); 64 are 16 rows of 4 digits (16 pixels
  // wide).
  if (bits.size() == 32) digitsPerRow = 2;
  else if (bits.size() == 64) digitsPerRow = 4;
  else return false;
  UnifontGlyph g;
  g.width = digitsPerRow * 4;
  for (int y = 0; y < 16; ++y) {
    uint32_t row = 0;
    for (int d = 0; d < digitsPerRow; ++d) {
      int v = HexValue(bits[static_cast<size_t>(y * digitsPerRow + d)]);
      if (v < 0) return false;
      row = row * 16 + static_cast<uint32_t>(v);
    }
    // Narrow rows are shifted left 8 so bit 15 is the leftmost pixel for both widths, e.g. "3C"
    // becomes 0x3C00.
    g.rows[y] = static_cast<uint16_t>(digitsPerRow == 2 ? row << 8 : row);
  }
  *code = cp;
  *glyph = g;
  return true;
}

}  // namespace

bool LoadUnifontHex(const std::string& path, UnifontSet* out) {
  std::ifstream in(path);
  if (!in) return false;
  out->clear();
  std::string line;
  while (std::getline(in, line)) {
    uint32_t code = 0;
    UnifontGlyph glyph;
    if (ParseLine(line, &code, &glyph)) (*out)[code] = glyph;
  }
  return !out->empty();
}

const UnifontSet& CachedUnifont(const std::string& path) {
  // Function-local static shared by every caller; returned references stay valid because inserting
  // into a std::map never moves existing entries.
  static std::map<std::string, UnifontSet> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  UnifontSet& set = cache[path];
  if (!path.empty() && !LoadUnifontHex(path, &set)) {
    std::fprintf(stderr, "k2assetgen: cannot read Unifont glyphs from %s "
                         "(scripts/install-deps installs the unifont package)\n", path.c_str());
    set.clear();
  }
  return set;
}

const UnifontGlyph* FindGlyph(const UnifontSet& set, uint32_t code) {
  auto it = set.find(code);
  return it == set.end() ? nullptr : &it->second;
}

uint32_t SingleByteToUnicode(int code) {
  if (code >= 0x20 && code <= 0x7E) return static_cast<uint32_t>(code);
  // 0xA1 maps to U+FF61 and 0xDF to U+FF9F.
  if (code >= 0xA1 && code <= 0xDF) return 0xFF61u + static_cast<uint32_t>(code - 0xA1);
  return 0;
}
