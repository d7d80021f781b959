// Inside the kit: reading the sound files the game ships — WAV effects and Ogg Vorbis
// tunes — into samples the mixer can play. No SDL here, so tools and tests can use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Whole decoded sound: interleaved 16-bit samples, one or two channels.
struct PcmData {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;
  int64_t Frames() const { return channels ? int64_t(samples.size()) / channels : 0; }
};

// A RIFF WAVE file of 8-bit (unsigned) or 16-bit (signed) PCM, mono or stereo. Returns false
// on anything else or anything truncated; a data chunk longer than the file is cut to it.
bool DecodeWav(const uint8_t* bytes, size_t size, PcmData* out);

// True when the bytes start like an Ogg stream.
bool LooksLikeOgg(const uint8_t* bytes, size_t size);

// An Ogg Vorbis stream decoded piece by piece from bytes the caller keeps alive for the
// reader's whole life. Tunes are played this way so a long tune never sits decoded in memory.
struct OggReader {
  OggReader();
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  bool Open(const uint8_t* bytes, size_t size);  // false for anything but Vorbis, 1 or 2 ch
  bool Seek(int64_t frame);                      // sample-exact
  // Up to maxFrames frames as interleaved floats of the stream's channels; 0 at the end.
  int Read(float* out, int maxFrames);

  int rate = 0;
  int channels = 0;
  int64_t frames = 0;      // the stream's exact length
  int64_t position = 0;    // the frame the next Read starts at

  struct Impl;
  Impl* impl = nullptr;
};

// The whole Ogg Vorbis stream decoded at once.
bool DecodeOggWhole(const uint8_t* bytes, size_t size, PcmData* out);
