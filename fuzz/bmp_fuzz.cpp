// BMP images as the kit reads every sheet, picture and font of data/.
#include <cstddef>
#include <cstdint>

#include "platform/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PixelImage image;
  if (DecodeBmp(data, size, &image)) {
    // A decoded image is whole: every pixel it claims is there.
    if (image.pixels.size() != size_t(image.w) * size_t(image.h)) __builtin_trap();
  }
  return 0;
}
