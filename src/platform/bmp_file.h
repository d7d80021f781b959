// Windows bitmap files: what the artwork is stored in and what screenshots are saved as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/whole_file.h"

// Pixels are 0x00RRGGBB, rows top to bottom.
struct PixelImage {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> pixels;
};

// Reads uncompressed 1-, 4-, 8-bit palettised and 16-, 24-, 32-bit BMP files (top-down or
// bottom-up). Returns false on anything malformed or truncated.
bool DecodeBmp(const uint8_t* data, size_t size, PixelImage* out);
bool ReadBmpFile(const std::string& path, PixelImage* out);

std::vector<uint8_t> EncodeBmp24(int w, int h, const uint32_t* pixels, int pitch);
// 8-bit palettised; palette holds up to 256 colours 0x00RRGGBB.
std::vector<uint8_t> EncodeBmp8(int w, int h, const uint8_t* indices,
                                const std::vector<uint32_t>& palette);
