// The kit's own font (DrawSystemText and the kit's message boxes): Unifont bitmaps for the
// Latin, punctuation, symbol and Japanese blocks, so help texts in Japanese can be shown.
//
// File layout, little-endian: "K2FONT1\0", u32 count, then count entries in ascending code
// point order: u32 code point, u8 width (8 or 16), 16 rows of bits (one byte per row for
// width 8, two for width 16), most significant bit leftmost.
#include <cstdio>

#include "generator.h"
#include "unifont.h"

namespace {

struct CodeRange {
  uint32_t first;
  uint32_t last;
};

// Latin-1, general punctuation, arrows, enclosed numbers, box drawing, CJK symbols with
// kana, the unified ideographs and the full-/half-width forms: what Japanese text needs.
constexpr CodeRange kRanges[] = {
    {0x0020, 0x007E}, {0x00A0, 0x00FF}, {0x2000, 0x206F}, {0x2190, 0x21FF},
    {0x2460, 0x24FF}, {0x2500, 0x25FF}, {0x3000, 0x30FF}, {0x4E00, 0x9FFF},
    {0xFF00, 0xFFEF},
};

void PutU32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

bool GenerateKitFont(const GenContext& ctx) {
  const UnifontSet& base = CachedUnifont(ctx.unifontHex);
  const UnifontSet& jp = CachedUnifont(ctx.unifontJpHex);
  if (base.empty()) return false;

  std::vector<uint8_t> body;
  uint32_t count = 0;
  for (const CodeRange& r : kRanges) {
    for (uint32_t cp = r.first; cp <= r.last; ++cp) {
      // The Japanese file draws kanji the way Japanese readers expect; the main file
      // fills in whatever it lacks.
      const UnifontGlyph* g = FindGlyph(jp, cp);
      if (!g) g = FindGlyph(base, cp);
      if (!g) continue;
      PutU32(&body, cp);
      body.push_back(static_cast<uint8_t>(g->width));
      for (int y = 0; y < 16; ++y) {
        body.push_back(static_cast<uint8_t>(g->rows[y] >> 8));
        if (g->width == 16) body.push_back(static_cast<uint8_t>(g->rows[y] & 0xFF));
      }
      ++count;
    }
  }

  static const char kMagic[8] = {'K', '2', 'F', 'O', 'N', 'T', '1', '\0'};
  std::vector<uint8_t> file(kMagic, kMagic + 8);
  PutU32(&file, count);
  file.insert(file.end(), body.begin(), body.end());
  return WriteOutput(ctx, "data/kit_font.bin", file);
}

}  // namespace

K2_GENERATOR("kit_font", GenerateKitFont);
