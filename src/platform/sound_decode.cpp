// WAV and Ogg Vorbis decoding for the mixer.
#include "platform/sound_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace {

// Little-endian reads: the bytes 01 02 03 04 give 0x04030201. The top byte is widened first so the
// shift by 24 stays unsigned.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// vorbisfile reads through these from a byte buffer instead of a FILE.
struct MemorySource {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  size_t at = 0;
};

// Returns whole elements only, like fread: with size 4, count 10 and 6 bytes left, 4 bytes are
// copied and 1 is returned.
size_t MemRead(void* out, size_t size, size_t count, void* src) {
  MemorySource* m = static_cast<MemorySource*>(src);
  if (size == 0) return 0;
  size_t want = size * count;
  size_t left = m->size - m->at;
  size_t n = std::min(want, left) / size * size;
  std::memcpy(out, m->bytes + m->at, n);
  m->at += n;
  return n / size;
}

// A target before 0 or past the end fails with -1 and leaves the position where it was.
int MemSeek(void* src, ogg_int64_t offset, int whence) {
  MemorySource* m = static_cast<MemorySource*>(src);
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(m->at) : int64_t(m->size);
  int64_t to = base + offset;
  if (to < 0 || to > int64_t(m->size)) return -1;
  m->at = size_t(to);
  return 0;
}

long MemTell(void* src) { return long(static_cast<MemorySource*>(src)->at); }

}  // namespace

// Walks the chunks after the 12-byte header; a fmt chunk must come before the first data chunk,
// which ends decoding.
bool DecodeWav(const uint8_t* bytes, size_t size, PcmData* out) {
  if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return false;
  int channels = 0, bits = 0, rate = 0;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= size) {
    const uint8_t* chunk = bytes + at;
    size_t length = U32(chunk + 4);
    size_t body = at + 8;
    // A chunk claiming more bytes than the file holds is cut to what is present.
    size_t avail = std::min(length, size - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (avail < 16) return false;
      int tag = U16(bytes + body);
      channels = U16(bytes + body + 2);
      rate = int(U32(bytes + body + 4));
      bits = U16(bytes + body + 14);
      // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
      if (tag == 0xFFFE && avail >= 26) tag = U16(bytes + body + 24);
      if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
          rate < 1000 || rate > 384000)
        return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      // Stereo 16-bit gives 4 bytes a frame, so 10 available bytes yield 2 frames and the last 2
      // bytes are dropped.
      int frameBytes = channels * bits / 8;
      size_t frames = avail / frameBytes;
      out->rate = rate;
      out->channels = channels;
      out->samples.resize(frames * channels);
      const uint8_t* p = bytes + body;
      if (bits == 8) {
        // Unsigned 8-bit is centred on 128: byte 0 becomes -32768 and 255 becomes 32512.
        for (size_t i = 0; i < out->samples.size(); ++i) out->samples[i] = int16_t((p[i] - 128) << 8);
      } else {
        for (size_t i = 0; i < out->samples.size(); ++i) out->samples[i] = int16_t(U16(p + 2 * i));
      }
      return true;
    }
    // A chunk of length 5 is followed by one pad byte, so the next starts 6 bytes after its body.
    at = body + length + (length & 1);  // chunks are padded to even sizes
  }
  return false;
}

bool LooksLikeOgg(const uint8_t* bytes, size_t size) {
  return size >= 4 && std::memcmp(bytes, "OggS", 4) == 0;
}

// Kept on the heap so the source address handed to vorbisfile stays fixed for the reader's life.
struct OggReader::Impl {
  MemorySource source;
  OggVorbis_File file;
};

OggReader::OggReader() = default;

OggReader::~OggReader() {
  if (impl) {
    ov_clear(&impl->file);
    delete impl;
  }
}

// A reader opens at most once; a second Open fails.
bool OggReader::Open(const uint8_t* bytes, size_t size) {
  if (impl || !LooksLikeOgg(bytes, size)) return false;
  impl = new Impl;
  impl->source = MemorySource{bytes, size, 0};
  // No close callback: the bytes belong to the caller.
  ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
  if (ov_open_callbacks(&impl->source, &impl->file, nullptr, 0, callbacks) != 0) {
    delete impl;  // ov_open_callbacks cleans up after itself on failure
    impl = nullptr;
    return false;
  }
  vorbis_info* info = ov_info(&impl->file, -1);
  ogg_int64_t total = ov_pcm_total(&impl->file, -1);
  // Chained streams whose links differ in format cannot be played as one sound.
  if (!info || (info->channels != 1 && info->channels != 2) || total <= 0 ||
      ov_streams(&impl->file) != 1) {
    // After a successful open the stream must be cleared before the Impl goes.
    ov_clear(&impl->file);
    delete impl;
    impl = nullptr;
    return false;
  }
  rate = int(info->rate);
  channels = info->channels;
  frames = total;
  position = 0;
  return true;
}

bool OggReader::Seek(int64_t frame) {
  if (!impl) return false;
  // With 1000 frames, Seek(5000) lands on 1000; seeking to the current frame skips vorbisfile
  // entirely.
  frame = std::clamp<int64_t>(frame, 0, frames);
  if (frame == position) return true;
  if (ov_pcm_seek(&impl->file, frame) != 0) return false;
  position = frame;
  return true;
}

int OggReader::Read(float* out, int maxFrames) {
  if (!impl) return 0;
  int done = 0;
  while (done < maxFrames) {
    float** pcm = nullptr;
    int section = 0;
    // May return fewer frames than asked, hence the loop; pcm holds one array per channel,
    // interleaved below.
    long n = ov_read_float(&impl->file, &pcm, maxFrames - done, &section);
    if (n == OV_HOLE) continue;  // a gap in the data: vorbisfile resynchronises by itself
    if (n <= 0) break;
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) out[(done + i) * channels + c] = pcm[c][i];
    done += int(n);
  }
  position += done;
  return done;
}

// Samples are preallocated as zeros from the reported length; reading stops early on end or error
// and still returns true.
bool DecodeOggWhole(const uint8_t* bytes, size_t size, PcmData* out) {
  OggReader reader;
  if (!reader.Open(bytes, size)) return false;
  out->rate = reader.rate;
  out->channels = reader.channels;
  out->samples.assign(size_t(reader.frames) * reader.channels, 0);
  std::vector<float> chunk(4096 * 2);
  size_t at = 0;
  while (at < out->samples.size()) {
    int n = reader.Read(chunk.data(), 4096);
    if (n <= 0) break;
    // Capped so a stream yielding more than its reported length cannot overrun the buffer.
    size_t count = std::min(size_t(n) * reader.channels, out->samples.size() - at);
    for (size_t i = 0; i < count; ++i) {
      // Scaled, clamped, then rounded half away from zero: 0.25 becomes 8192, -1.0 becomes -32768.
      float v = std::clamp(chunk[i] * 32768.0f, -32768.0f, 32767.0f);
      out->samples[at + i] = int16_t(v < 0 ? v - 0.5f : v + 0.5f);
    }
    at += count;
  }
  return true;
}
