/*
 * Writes and reads back the audio files the generator produces. EncodeWav16 builds a whole RIFF
 * WAVE image in memory. EncodeOggVorbis drives libvorbis and libogg by hand: the three header
 * packets first, then blocks of audio, then the end-of-stream mark, copying every finished page
 * into one byte vector. DecodedPeak decodes such a vector through libvorbisfile's callback
 * interface, using the small Reading cursor defined here, to find the loudest sample a player
 * would produce.
 */
#include "sound/audio_files.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace snd {

namespace {

// Little-endian, lowest byte first, as RIFF requires.
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Put16(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

}  // namespace

std::vector<uint8_t> EncodeWav16(const std::vector<float>& samples, int channels) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  // The fixed 44-byte header (RIFF, fmt and data chunk heads) followed by two bytes per sample.
  std::vector<uint8_t> b(44 + size_t(dataBytes));
  uint8_t* p = b.data();
  std::memcpy(p, "RIFF", 4);
  // The RIFF size counts everything after its own eight bytes: the 36 remaining header bytes plus
  // the data.
  Put32(p + 4, 36 + dataBytes);
  std::memcpy(p + 8, "WAVEfmt ", 8);
  Put32(p + 16, 16);
  Put16(p + 20, 1);  // PCM
  Put16(p + 22, uint32_t(channels));
  Put32(p + 24, 44100);
  // Bytes per second: e.g. stereo gives 44100 × 2 × 2 = 176400.
  Put32(p + 28, 44100u * channels * 2);
  // Block align: bytes per frame, one 16-bit value per channel.
  Put16(p + 32, uint32_t(channels * 2));
  Put16(p + 34, 16);
  std::memcpy(p + 36, "data", 4);
  Put32(p + 40, dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Scaling by 32767 keeps both ends symmetric: -1 becomes -32767, never -32768.
    long v = std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f);
    // Casting through int16_t to uint16_t keeps the two's-complement bit pattern, so -32767 is
    // stored as 0x8001.
    Put16(p + 44 + 2 * i, uint32_t(uint16_t(int16_t(v))));
  }
  return b;
}

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, float quality,
                                     int serial) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // On an unsupported quality the function returns an empty vector, with nothing else initialised.
  if (vorbis_encode_init_vbr(&vi, 2, 44100, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The caller's serial becomes the stream's serial number, so equal inputs give equal bytes.
  ogg_stream_init(&os, serial);

  ogg_page og;
  auto put = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &id, &comments, &codebooks);
  ogg_stream_packetin(&os, &id);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &og)) put(og);  // the audio starts on a page of its own

  const size_t frames = stereo.size() / 2;
  size_t at = 0;
  bool submittedEnd = false, pagedEnd = false;
  while (!pagedEnd) {
    if (at < frames) {
      // Up to 8192 frames are handed to the encoder per pass; after each hand-over every block it
      // can finish is drained.
      int n = int(std::min<size_t>(8192, frames - at));
      float** buffer = vorbis_analysis_buffer(&vd, n);
      for (int i = 0; i < n; ++i) {
        // The encoder takes planar channels, so the interleaved pairs are split here.
        buffer[0][i] = stereo[2 * (at + i)];
        buffer[1][i] = stereo[2 * (at + i) + 1];
      }
      vorbis_analysis_wrote(&vd, n);
      at += size_t(n);
    } else if (!submittedEnd) {
      vorbis_analysis_wrote(&vd, 0);  // end of stream: the last page's granule trims the tail
      submittedEnd = true;
    } else {
      // Only reached when the end was submitted but no end-of-stream page has come out yet.
      break;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &og)) {
          put(og);
          // The loop stops only once the page carrying the end-of-stream flag has been written.
          if (ogg_page_eos(&og)) pagedEnd = true;
        }
      }
    }
  }
  while (ogg_stream_flush(&os, &og)) put(og);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

namespace {

struct Reading {
  const std::vector<uint8_t>* bytes;
  size_t at;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
  Reading* r = static_cast<Reading*>(source);
  // Behaves like fread: returns whole items, clipped to the bytes left; a size of zero reads
  // nothing. Returning 0 at the end tells vorbisfile the stream is over.
  size_t n = size ? std::min(size * count, r->bytes->size() - r->at) / size : 0;
  std::memcpy(out, r->bytes->data() + r->at, n * size);
  r->at += n * size;
  return n;
}

}  // namespace

float DecodedPeak(const std::vector<uint8_t>& ogg) {
  Reading source{&ogg, 0};
  OggVorbis_File file;
  // Read front to back without seeking: all that is wanted is every sample once.
  ov_callbacks callbacks{ReadBytes, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return 0.0f;
  float peak = 0.0f;
  float** pcm;
  int section;
  long n;
  while ((n = ov_read_float(&file, &pcm, 4096, &section)) != 0) {
    // A negative return is an error or gap in the stream; it is skipped and reading goes on.
    if (n < 0) continue;
    // The channel count is taken from the link currently being read.
    for (int c = 0; c < ov_info(&file, -1)->channels; ++c)
      for (long i = 0; i < n; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
  }
  ov_clear(&file);
  return peak;
}

}  // namespace snd
