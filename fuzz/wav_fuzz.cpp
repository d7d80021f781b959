// WAV sound effects as the mixer loads them.
#include <cstddef>
#include <cstdint>

#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PcmData pcm;
  DecodeWav(data, size, &pcm);
  return 0;
}
