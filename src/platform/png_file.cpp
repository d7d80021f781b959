/*
 * Writes 8-bit PNG files from 32-bit pixels through libpng, as RGB or with alpha. Both public
 * functions share WritePng, which opens the file, arms libpng's error jump, writes the header,
 * then repacks each source row into a byte buffer and writes rows top to bottom. A libpng error
 * during writing removes the partial file.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

bool WritePng(const std::string& path, int w, int h, const uint32_t* pixels, int pitch,
              bool alpha) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng jumps back here from any later failing call, so this one branch closes the file and
  // deletes it rather than leaving a broken PNG.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    std::remove(path.c_str());
    return false;
  }
  png_init_io(png, f);
  const int channels = alpha ? 4 : 3;
  png_set_IHDR(png, info, uint32_t(w), uint32_t(h), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(size_t(w) * size_t(channels));
  for (int y = 0; y < h; ++y) {
    // pitch counts pixels, not bytes, so row y starts y * pitch pixels in, and pitch may exceed w.
    const uint32_t* src = pixels + size_t(y) * size_t(pitch);
    for (int x = 0; x < w; ++x) {
      uint8_t* out = &row[size_t(channels) * size_t(x)];
      // Channels are taken from the bit positions, so 0x00FF8040 becomes the bytes FF, 80, 40.
      out[0] = uint8_t(src[x] >> 16);
      out[1] = uint8_t(src[x] >> 8);
      out[2] = uint8_t(src[x]);
      if (alpha) out[3] = uint8_t(src[x] >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes are flushed at close, so its failure also counts as a failed write.
  return std::fclose(f) == 0;
}

}  // namespace

bool WritePngFile(const std::string& path, int w, int h, const uint32_t* pixels, int pitch) {
  return WritePng(path, w, h, pixels, pitch, false);
}

bool WritePngFileWithAlpha(const std::string& path, int w, int h, const uint32_t* pixels,
                           int pitch) {
  return WritePng(path, w, h, pixels, pitch, true);
}
