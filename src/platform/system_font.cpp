#include "platform/system_font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/canvas.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

struct Glyph {
  uint32_t codePoint;
  int width;
  uint8_t rows[32];
};

struct FontState {
  int tried = 0;  // 0 not yet read, 1 read (glyphs may still be empty when the file is bad)
  std::vector<Glyph> glyphs;
};

FontState font;
int textSize = 16;

constexpr int kGlyphRows = 16;

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The whole file or nothing: a truncated or malformed font leaves the kit without a font,
// which only means no kit text appears.
std::vector<Glyph> ReadFontFile(const std::string& path) {
  std::vector<Glyph> glyphs;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return glyphs;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);

  if (bytes.size() < 12 || std::memcmp(bytes.data(), "K2FONT1\0", 8) != 0) return {};
  uint32_t count = ReadU32(&bytes[8]);
  size_t at = 12;
  if (count > bytes.size()) return {};  // each entry takes far more than a byte
  glyphs.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    if (at + 5 > bytes.size()) return {};
    Glyph glyph{};
    glyph.codePoint = ReadU32(&bytes[at]);
    glyph.width = bytes[at + 4];
    at += 5;
    if (glyph.width != 8 && glyph.width != 16) return {};
    size_t rowBytes = size_t(glyph.width / 8) * kGlyphRows;
    if (at + rowBytes > bytes.size()) return {};
    std::memcpy(glyph.rows, &bytes[at], rowBytes);
    at += rowBytes;
    glyphs.push_back(glyph);
  }
  // Lookups are binary searches; do not trust the file's order blindly.
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; });
  return glyphs;
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Whether a code point is drawn two cells wide when the font lacks it (CJK and the like).
bool WideByDefault(uint32_t cp) {
  return cp >= 0x1100 && !(cp >= 0xFF61 && cp <= 0xFF9F);  // half-width katakana stay narrow
}

// A stand-in for a missing glyph: an outlined box, so the reader sees something is missing.
void MissingGlyph(int width, uint8_t* rows) {
  int bytesPerRow = width / 8;
  std::memset(rows, 0, size_t(bytesPerRow) * kGlyphRows);
  for (int y = 2; y <= 13; ++y) {
    for (int x = 1; x <= width - 2; ++x) {
      bool border = y == 2 || y == 13 || x == 1 || x == width - 2;
      if (border) rows[y * bytesPerRow + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
  }
}

bool Bit(const uint8_t* rows, int width, int x, int y) {
  int bytesPerRow = width / 8;
  return (rows[y * bytesPerRow + x / 8] & (0x80 >> (x % 8))) != 0;
}

}  // namespace

namespace sysfont {

uint32_t DecodeUtf8(const char** p) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(*p);
  unsigned char c = s[0];
  if (c == 0) return 0;
  if (c < 0x80) {
    *p += 1;
    return c;
  }
  int length;
  uint32_t cp;
  uint32_t least;
  if ((c & 0xE0) == 0xC0) {
    length = 2, cp = c & 0x1F, least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    length = 3, cp = c & 0x0F, least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    length = 4, cp = c & 0x07, least = 0x10000;
  } else {
    *p += 1;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    // A zero byte fails this test too, so a truncated sequence never reads past the end.
    if (!Continuation(s[i])) {
      *p += 1;
      return 0xFFFD;
    }
    cp = cp << 6 | (s[i] & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    *p += 1;
    return 0xFFFD;
  }
  *p += length;
  return cp;
}

bool FontReady() {
  if (!font.tried) {
    font.tried = 1;
    font.glyphs = ReadFontFile(kit::ProgramFolder() + "data/kit_font.bin");
  }
  return !font.glyphs.empty();
}

void ForgetFont() {
  font.tried = 0;
  font.glyphs.clear();
}

bool FindGlyph(uint32_t codePoint, int* width, const uint8_t** rows) {
  if (!FontReady()) return false;
  auto it = std::lower_bound(font.glyphs.begin(), font.glyphs.end(), codePoint,
                             [](const Glyph& g, uint32_t cp) { return g.codePoint < cp; });
  if (it == font.glyphs.end() || it->codePoint != codePoint) return false;
  *width = it->width;
  *rows = it->rows;
  return true;
}

void LayOutText(const char* utf8, int size, bool edge, TextMask* out) {
  *out = TextMask{};
  if (!utf8 || size <= 0) return;

  // First pass: the glyphs of each line and their pixel widths.
  struct Placed {
    int x, line, width;
    const uint8_t* rows;
  };
  std::vector<Placed> placed;
  std::vector<uint8_t> boxes;  // rows of stand-in glyphs, referenced by offset below
  std::vector<std::pair<size_t, size_t>> boxRefs;  // (placed index, offset in boxes)
  int line = 0;
  int x = 0;
  int widest = 0;
  const char* p = utf8;
  for (uint32_t cp; (cp = DecodeUtf8(&p)) != 0;) {
    if (cp == '\n') {
      widest = std::max(widest, x);
      x = 0;
      ++line;
      continue;
    }
    if (cp < 0x20 || cp == 0x7F) continue;
    int width = 0;
    const uint8_t* rows = nullptr;
    if (!FindGlyph(cp, &width, &rows)) {
      width = WideByDefault(cp) ? 16 : 8;
      if (cp != ' ') {
        boxRefs.emplace_back(placed.size(), boxes.size());
        boxes.resize(boxes.size() + 32);
        MissingGlyph(width, &boxes[boxRefs.back().second]);
      }
    }
    int cellW = std::max(1, width * size / 16);
    placed.push_back({x, line, width, rows});
    x += cellW;
  }
  widest = std::max(widest, x);
  for (auto& [index, offset] : boxRefs) placed[index].rows = &boxes[offset];

  int margin = edge ? 1 : 0;
  out->w = widest + 2 * margin;
  out->h = (line + 1) * size + 2 * margin;
  if (widest == 0) {
    *out = TextMask{};
    return;
  }
  out->cells.assign(size_t(out->w) * size_t(out->h), 0);

  // Second pass: strokes, each target pixel taking the nearest glyph bit.
  for (const Placed& g : placed) {
    if (!g.rows) continue;  // a space the font lacks
    int cellW = std::max(1, g.width * size / 16);
    for (int ty = 0; ty < size; ++ty) {
      int sy = ty * kGlyphRows / size;
      uint8_t* row = &out->cells[size_t(margin + g.line * size + ty) * size_t(out->w)];
      for (int tx = 0; tx < cellW; ++tx) {
        int sx = std::min(g.width - 1, tx * 16 / size);
        if (Bit(g.rows, g.width, sx, sy)) row[margin + g.x + tx] = 2;
      }
    }
  }
  if (!edge) return;

  // The edge: every empty pixel touching a stroke pixel, diagonals included.
  for (int y = 0; y < out->h; ++y) {
    for (int x2 = 0; x2 < out->w; ++x2) {
      uint8_t& cell = out->cells[size_t(y) * size_t(out->w) + size_t(x2)];
      if (cell != 0) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          int nx = x2 + dx;
          int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= out->w || ny >= out->h) continue;
          touches = out->cells[size_t(ny) * size_t(out->w) + size_t(nx)] == 2;
        }
      }
      if (touches) cell = 1;
    }
  }
}

}  // namespace sysfont

int SetTextSize(int size) {
  if (size <= 0 || size > 480) return -1;
  textSize = size;
  return 0;
}

// The edge is always drawn, black when the edge colour is 0: the start-up line passes 0 and
// expects readable text over any picture.
int DrawSystemText(int x, int y, const char* utf8, uint32_t color, uint32_t edgeColor) {
  if (!utf8 || !sysfont::FontReady()) return -1;
  sysfont::TextMask mask;
  sysfont::LayOutText(utf8, textSize, true, &mask);
  if (mask.cells.empty()) return 0;
  std::vector<uint8_t> layer(mask.cells.size());
  for (size_t i = 0; i < layer.size(); ++i) layer[i] = mask.cells[i] == 1;
  canvas::DrawMask(x - 1, y - 1, layer.data(), mask.w, mask.h, edgeColor);
  for (size_t i = 0; i < layer.size(); ++i) layer[i] = mask.cells[i] == 2;
  canvas::DrawMask(x - 1, y - 1, layer.data(), mask.w, mask.h, color);
  return 0;
}
