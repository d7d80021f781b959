/*
 * Turns BMP bytes into 0xRRGGBB pixel images and writes 24-bit or 8-bit palette BMPs back out.
 * DecodeBmp takes an OS/2 core header or a Windows header of at least 40 bytes, uncompressed or
 * with bit-field masks, and always fills the image top row first; ReadBmpFile only loads the whole
 * file and hands it over. Both encoders build their headers with Headers and store rows bottom-up,
 * padded to four bytes.
 */
#include "platform/bmp_file.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// The top byte is widened to unsigned before its shift of 24, so it never shifts into the sign bit
// of an int.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
// Little-endian: the low half goes first, as BMP fields need.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

// The 14-byte file header and the 40-byte info header every file we write starts with.
std::vector<uint8_t> Headers(int w, int h, int bits, int paletteSize, uint32_t imageBytes) {
  std::vector<uint8_t> v;
  // The pixel data begins after both headers and four bytes per palette entry: 54 with no palette,
  // 1078 with 256 entries.
  uint32_t offset = 14 + 40 + paletteSize * 4;
  v.push_back('B');
  v.push_back('M');
  Put32(v, offset + imageBytes);
  Put32(v, 0);
  Put32(v, offset);
  Put32(v, 40);
  Put32(v, uint32_t(w));
  Put32(v, uint32_t(h));  // positive: rows bottom-up
  Put16(v, 1);
  Put16(v, uint32_t(bits));
  Put32(v, 0);  // BI_RGB
  Put32(v, imageBytes);
  // 2835 pixels per metre.
  Put32(v, 2835);  // 72 dpi
  Put32(v, 2835);
  Put32(v, uint32_t(paletteSize));
  Put32(v, 0);
  return v;
}

// Position and width of a channel inside a 16- or 32-bit pixel, from its mask.
struct Channel {
  int shift = 0;
  int bits = 0;
  uint32_t mask = 0;
  explicit Channel(uint32_t m) : mask(m) {
    if (!m) return;
    // The shift is the count of zero bits below the mask, the width the count of its ones after
    // them; a mask of 0x03E0 gives a shift of 5 and a width of 5.
    while (!(m & 1)) { m >>= 1; ++shift; }
    while (m & 1) { m >>= 1; ++bits; }
  }
  uint32_t Expand(uint32_t px) const {
    if (!bits) return 0;
    // A mask may cover the whole 32 bits: widen before shifting and scaling.
    const uint64_t v = (px & mask) >> shift;
    const uint64_t max = (uint64_t(1) << bits) - 1;
    // Scales the channel to 0..255, rounded: with 5 bits, 31 gives 255 and 16 gives (4080 + 15) /
    // 31 = 132.
    return uint32_t((v * 255 + max / 2) / max);
  }
};

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, PixelImage* out) {
  // 26 bytes is enough for every field the OS/2 header branch reads; the Windows branch checks for
  // 54.
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t offset = Read32(data + 10);
  uint32_t infoSize = Read32(data + 14);
  int64_t w, h;
  int bits, compression = 0;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (infoSize == 12) {  // OS/2 core header
    w = Read16(data + 18);
    // Height is signed in both header kinds; a negative height means the rows are stored top-down.
    h = int16_t(Read16(data + 20));
    bits = Read16(data + 24);
  } else if (infoSize >= 40 && size >= 14 + 40) {
    w = int32_t(Read32(data + 18));
    h = int32_t(Read32(data + 22));
    bits = Read16(data + 28);
    compression = int(Read32(data + 30));
    colorsUsed = Read32(data + 46);
  } else {
    return false;
  }
  bool topDown = h < 0;
  if (topDown) h = -h;
  // The 16384 cap keeps w * h and the row sizes far from overflow.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  if (bits == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  if (compression == 3) {  // BI_BITFIELDS: masks follow the 40-byte header
    if (bits != 16 && bits != 32) return false;
    if (size < 14 + 40 + 12) return false;
    for (int i = 0; i < 3; ++i) masks[i] = Read32(data + 54 + 4 * i);
  } else if (compression != 0) {
    return false;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;

  std::vector<uint32_t> palette;
  if (bits <= 8) {
    // A colour count of 0 means the full 2^bits entries.
    size_t entries = colorsUsed ? colorsUsed : (1u << bits);
    if (entries > 256) return false;
    size_t entrySize = infoSize == 12 ? 3 : 4;
    size_t start = 14 + infoSize;
    if (start + entries * entrySize > size) return false;
    for (size_t i = 0; i < entries; ++i) {
      const uint8_t* p = data + start + i * entrySize;
      palette.push_back(uint32_t(p[2]) << 16 | p[1] << 8 | p[0]);
    }
    // Padding the palette to 256 entries lets every 1-, 4- or 8-bit index land inside it; an index
    // past the file's entries reads as black.
    palette.resize(256, 0);
  }

  // Each row is rounded up to whole 32-bit words: 3 pixels at 24 bits are 9 bytes, stored as 12.
  size_t rowBytes = ((size_t(w) * bits + 31) / 32) * 4;
  // Subtracting only after offset <= size is known keeps this check from wrapping around.
  if (offset > size || rowBytes * size_t(h) > size - offset) return false;
  Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  out->w = int(w);
  out->h = int(h);
  out->pixels.assign(size_t(w) * size_t(h), 0);
  for (int64_t row = 0; row < h; ++row) {
    const uint8_t* src = data + offset + rowBytes * size_t(row);
    int64_t y = topDown ? row : h - 1 - row;
    uint32_t* dst = out->pixels.data() + size_t(y) * size_t(w);
    for (int64_t x = 0; x < w; ++x) {
      switch (bits) {
        case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
        case 8: dst[x] = palette[src[x]]; break;
        case 16: {
          uint32_t px = Read16(src + 2 * x);
          dst[x] = red.Expand(px) << 16 | green.Expand(px) << 8 | blue.Expand(px);
          break;
        }
        case 24: dst[x] = uint32_t(src[3 * x + 2]) << 16 | src[3 * x + 1] << 8 | src[3 * x]; break;
        case 32: {
          uint32_t px = Read32(src + 4 * x);
          dst[x] = red.Expand(px) << 16 | green.Expand(px) << 8 | blue.Expand(px);
          break;
        }
      }
    }
  }
  return true;
}

bool ReadBmpFile(const std::string& path, PixelImage* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty file gives size 0, which DecodeBmp refuses before reading any byte.
  return DecodeBmp(bytes.data(), bytes.size(), out);
}

// pitch counts pixels, not bytes, between the starts of rows; each pixel is written as blue,
// green, red.
std::vector<uint8_t> EncodeBmp24(int w, int h, const uint32_t* pixels, int pitch) {
  uint32_t rowBytes = (uint32_t(w) * 3 + 3) & ~3u;
  std::vector<uint8_t> v = Headers(w, h, 24, 0, rowBytes * uint32_t(h));
  v.reserve(v.size() + rowBytes * size_t(h));
  for (int y = h - 1; y >= 0; --y) {
    const uint32_t* row = pixels + size_t(y) * size_t(pitch);
    for (int x = 0; x < w; ++x) {
      v.push_back(uint8_t(row[x]));
      v.push_back(uint8_t(row[x] >> 8));
      v.push_back(uint8_t(row[x] >> 16));
    }
    for (uint32_t pad = uint32_t(w) * 3; pad < rowBytes; ++pad) v.push_back(0);
  }
  return v;
}

std::vector<uint8_t> EncodeBmp8(int w, int h, const uint8_t* indices,
                                const std::vector<uint32_t>& palette) {
  uint32_t rowBytes = (uint32_t(w) + 3) & ~3u;
  int entries = int(palette.size() > 256 ? 256 : palette.size());
  std::vector<uint8_t> v = Headers(w, h, 8, entries, rowBytes * uint32_t(h));
  // Masking the top byte writes each entry as blue, green, red and a zero byte.
  for (int i = 0; i < entries; ++i) Put32(v, palette[i] & 0xFFFFFF);
  for (int y = h - 1; y >= 0; --y) {
    // Unlike EncodeBmp24, the index rows are read packed, exactly w bytes apart.
    v.insert(v.end(), indices + size_t(y) * size_t(w), indices + size_t(y + 1) * size_t(w));
    for (uint32_t pad = uint32_t(w); pad < rowBytes; ++pad) v.push_back(0);
  }
  return v;
}
