// Writing what the synthesizer renders: 16-bit PCM WAV for the effects and Ogg Vorbis for the
// tunes. Both are pure functions of their samples, so the files come out byte for byte the
// same on every build.
#pragma once

#include <cstdint>
#include <vector>

namespace snd {

// Mono or stereo (interleaved) samples -1..1 at 44.1 kHz into a RIFF WAVE file.
std::vector<uint8_t> EncodeWav16(const std::vector<float>& samples, int channels);

// Interleaved stereo samples at 44.1 kHz into an Ogg Vorbis file (variable bit rate of the
// given quality, -0.1..1). The stream's length is exactly the samples' length.
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, float quality,
                                     int serial);

// The largest sample value of the decoded file (what a player will hear); 0 if it cannot be
// decoded.
float DecodedPeak(const std::vector<uint8_t>& ogg);

}  // namespace snd
