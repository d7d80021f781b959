// Sound files made on the spot for the mixer's tests: WAV bytes from samples, and Ogg Vorbis
// bytes through libvorbisenc.
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace soundfix {

// Writes the value little-endian, low byte first: 0x12345678 becomes 78 56 34 12, the order WAV
// header fields use.
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
inline void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}

// 16-bit PCM (bits 16) from samples -1..1, or 8-bit (bits 8); samples interleaved.
inline std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int channels, int rate,
                                    int bits = 16) {
  std::vector<uint8_t> data;
  for (float s : samples) {
    if (bits == 8) {
      // 8-bit WAV samples are unsigned, so the clamped sample is scaled by 127 and shifted by 128:
      // -1 gives 1, 0 gives 128 and 1 gives 255.
      data.push_back(uint8_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 127.0f) + 128));
    } else {
      // The clamped sample scaled by 32767 is cast through int16_t so a negative value keeps its
      // two's-complement bits in the uint16_t.
      Put16(data, uint16_t(int16_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f))));
    }
  }
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  // The RIFF size counts every byte after this field: 36 bytes of header fields plus the sample
  // data.
  Put32(b, uint32_t(36 + data.size()));
  for (char c : std::string_view("WAVEfmt ")) b.push_back(uint8_t(c));
  // A PCM fmt chunk is 16 bytes long, and format tag 1 marks uncompressed PCM.
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, uint16_t(channels));
  Put32(b, uint32_t(rate));
  // Byte rate: 44100 Hz stereo 16-bit gives 44100 * 2 * 2 = 176400.
  Put32(b, uint32_t(rate * channels * bits / 8));
  Put16(b, uint16_t(channels * bits / 8));
  Put16(b, uint16_t(bits));
  for (char c : std::string_view("data")) b.push_back(uint8_t(c));
  Put32(b, uint32_t(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// Exact 16-bit sample values (for tests that compare output with the file sample for sample).
inline std::vector<uint8_t> MakeWavS16(const std::vector<int16_t>& samples, int channels, int rate) {
  std::vector<float> f(samples.size());
  // Dividing by 32767 undoes MakeWav's scaling, so each value round-trips, except -32768, which
  // the clamp turns into -32767.
  for (size_t i = 0; i < samples.size(); ++i) f[i] = samples[i] / 32767.0f;
  return MakeWav(f, channels, rate, 16);
}

// Stereo Ogg Vorbis at 44.1 kHz from interleaved samples.
inline std::vector<uint8_t> MakeOgg(const std::vector<float>& stereo) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Returns an empty vector if the encoder rejects stereo 44.1 kHz at VBR quality 0.4.
  if (vorbis_encode_init_vbr(&vi, 2, 44100, 0.4f) != 0) return out;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet h0, h1, h2;
  vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
  ogg_stream_packetin(&os, &h0);
  ogg_stream_packetin(&os, &h1);
  ogg_stream_packetin(&os, &h2);
  ogg_page og;
  auto put = [&](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  while (ogg_stream_flush(&os, &og)) put(og);
  // Frames are left/right pairs, so a trailing odd sample is ignored.
  size_t frames = stereo.size() / 2, at = 0;
  bool eos = false, ended = false;
  while (!eos) {
    size_t n = std::min<size_t>(4096, frames - at);
    // Once every frame is fed, one zero-length write marks the end of the stream; later passes
    // only drain until the end-of-stream page appears.
    if (n == 0) {
      if (ended) break;
      vorbis_analysis_wrote(&vd, 0);
      ended = true;
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) {
        buf[0][i] = stereo[2 * (at + i)];
        buf[1][i] = stereo[2 * (at + i) + 1];
      }
      vorbis_analysis_wrote(&vd, int(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          put(og);
          // The end-of-stream page ends the outer loop.
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace soundfix
