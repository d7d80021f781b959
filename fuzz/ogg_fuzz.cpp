// Ogg Vorbis music as the mixer loads it whole.
#include <cstddef>
#include <cstdint>

#include "platform/sound_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!LooksLikeOgg(data, size)) return 0;
  PcmData pcm;
  DecodeOggWhole(data, size, &pcm);
  return 0;
}
