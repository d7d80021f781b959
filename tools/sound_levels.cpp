// Levels and colours of the generated sounds, for tuning the effects against the music by
// measurement: every effect's loudest sample, loudest 50 ms, what a small speaker (nothing
// under 200 Hz) keeps of it and where its energy sits; every tune's average and loud level;
// and how alike in colour the effects are that must never be mistaken for one another.
// All levels are as the files hold them and, in brackets, at the default volume settings.
//
// With --mix it listens instead: a stretch of play in the test range (a stage tune with the
// effects at the rates the game plays them, tests/assets/sound_mix.h) mixed by the kit's
// mixer, written as the audio device would hear it to a WAV file, and judged: the peak and
// how often the output stage limits, each effect's margin over the music in its own octave,
// and the music's level against the shots. --from starts the tune that many seconds before.
//
// Usage: sound_levels PROGRAM_FOLDER
//        sound_levels --mix PROGRAM_FOLDER [--tune ID] [--from S] [--seconds N] [--wav FILE]
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../tests/assets/sound_measure.h"
#include "../tests/assets/sound_mix.h"
#include "platform/sound_decode.h"

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The mixer's volume curve (each halving of the number is 10 dB) at the default settings.
double VolumeDb(int volume) { return 10.0 / (20.0 * std::log10(2.0)) * 20.0 * std::log10(volume / 255.0); }
const double kEffectDb = VolumeDb(96), kMusicDb = VolumeDb(128);

// 16-bit stereo PCM at the mix rate.
bool WriteWav(const std::string& path, const std::vector<float>& stereo) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [&](uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](uint16_t v) {
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  const uint32_t bytes = uint32_t(stereo.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(2);
  u32(measure::kRate);
  u32(measure::kRate * 4);
  u16(4);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  for (float v : stereo) {
    long s = std::lrint(std::clamp(v, -1.0f, 32767.0f / 32768.0f) * 32768.0f);
    u16(uint16_t(int16_t(s)));
  }
  return std::fclose(f) == 0;
}

int Mix(int argc, char** argv) {
  std::string folder, wav;
  int tune = 0;
  double seconds = 60, from = 0;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--tune" && i + 1 < argc) tune = std::atoi(argv[++i]);
    else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (a == "--from" && i + 1 < argc) from = std::atof(argv[++i]);
    else if (a == "--wav" && i + 1 < argc) wav = argv[++i];
    else if (folder.empty()) folder = a;
    else return 2;
  }
  if (folder.empty() || seconds <= 0) return 2;
  mixplan::Plan plan = mixplan::TestRangePlan(int(seconds / mixplan::kFrameSeconds));
  plan.musicLeadIn = int(from / mixplan::kFrameSeconds);
  const mixplan::Report r = mixplan::Measure(folder, tune, plan);
  std::printf("mix of tune %d from %.1f s, %.1f s, %zu effect plays, at the default volumes\n",
              tune, plan.musicLeadIn * mixplan::kFrameSeconds, plan.frames * mixplan::kFrameSeconds,
              plan.cues.size());
  std::printf("peak %.1f dBFS; over 0.75 (the output stage limits) %.3f %% of samples\n",
              r.peakDb, 100.0 * r.limitedShare);
  std::printf("while firing: music %.1f dB, shots %.1f dB (music %+.1f dB over them)\n\n",
              r.musicDb, r.shotsDb, r.musicDb - r.shotsDb);
  std::printf("%-10s %5s %7s %13s %9s %9s\n", "effect", "plays", "loud50", "octave (Hz)",
              "worst", "median");
  for (const mixplan::EffectReport& e : r.effects)
    std::printf("%-10s %5d %7.1f %6.0f-%-6.0f %+9.1f %+9.1f\n", e.name.c_str(), e.plays, e.loudDb,
                e.bandLowHz, e.bandHighHz, e.worstMarginDb, e.medianMarginDb);
  if (!wav.empty()) {
    std::vector<float> device =
        mixplan::Render(folder, tune, plan, mixplan::Part::kAll, -1, /*asDevice=*/true);
    if (!WriteWav(wav, device)) {
      std::fprintf(stderr, "sound_levels: cannot write %s\n", wav.c_str());
      return 1;
    }
    std::printf("\nwritten to %s\n", wav.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--mix") {
    int rc = Mix(argc, argv);
    if (rc == 2)
      std::fprintf(stderr, "usage: sound_levels --mix PROGRAM_FOLDER [--tune ID] [--from S] [--seconds N] [--wav FILE]\n");
    return rc;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_levels PROGRAM_FOLDER\n"
                         "       sound_levels --mix PROGRAM_FOLDER [--tune ID] [--from S] [--seconds N] [--wav FILE]\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sound";
  std::map<std::string, std::vector<float>> effects;
  std::map<std::string, std::vector<float>> tunes;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::vector<uint8_t> bytes = ReadAll(entry.path());
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".wav") {
      PcmData pcm;
      if (!DecodeWav(bytes.data(), bytes.size(), &pcm)) continue;
      std::vector<float>& s = effects[name];
      for (int16_t v : pcm.samples) s.push_back(v / 32768.0f);
    } else if (entry.path().extension() == ".ogg") {
      OggReader reader;
      if (!reader.Open(bytes.data(), bytes.size())) continue;
      std::vector<float> stereo(size_t(reader.frames) * reader.channels);
      int64_t at = 0;
      int n;
      while ((n = reader.Read(stereo.data() + at * reader.channels, 65536)) > 0) at += n;
      // Mono sum at the level one channel carries, comparable with a mono effect.
      std::vector<float>& s = tunes[name];
      for (int64_t i = 0; i < at; ++i)
        s.push_back(0.5f * (stereo[size_t(2 * i)] + stereo[size_t(2 * i + 1)]));
    }
  }

  std::printf("%-34s %6s %7s %7s %8s %7s %7s\n", "effect", "sec", "peak", "loud50", "(game)",
              "-200Hz", "centre");
  for (const auto& [name, s] : effects) {
    double loud = measure::LoudestDb(s);
    double small = measure::LoudestDb(measure::HighPass(s, 200.0)) - loud;
    std::printf("%-34s %6.2f %7.1f %7.1f %8.1f %7.1f %7.0f\n", name.c_str(),
                double(s.size()) / measure::kRate, measure::PeakDb(s), loud, loud + kEffectDb,
                small, measure::CentroidHz(measure::BandShape(s)));
  }
  std::printf("\n%-34s %7s %7s %8s %7s\n", "tune", "avg", "loud50", "(game)", "p90-400ms");
  for (const auto& [name, s] : tunes) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    const double avg = measure::ToDb(sum / double(s.size()));
    // The 90th percentile of 400 ms windows: the music's "loud passage" level.
    std::vector<double> windows;
    const size_t w = measure::kRate * 2 / 5;
    for (size_t at = 0; at + w <= s.size(); at += w) {
      double e = 0;
      for (size_t i = at; i < at + w; ++i) e += double(s[i]) * s[i];
      windows.push_back(measure::ToDb(e / double(w)));
    }
    std::sort(windows.begin(), windows.end());
    double p90 = windows.empty() ? -200 : windows[windows.size() * 9 / 10];
    std::printf("%-34s %7.1f %7.1f %8.1f %7.1f\n", name.c_str(), avg, measure::LoudestDb(s),
                avg + kMusicDb, p90);
  }

  const char* kApart[] = {"wav_shot", "wav_hit", "wav_bomjiki", "wav_bom1", "wav_bom2",
                          "wav_bom3", "wav_bom4", "wav_bom5", "wav_guard"};
  std::printf("\ncolour similarity\n%-12s", "");
  for (const char* b : kApart) std::printf(" %7.7s", b + 4);
  std::printf("\n");
  for (const char* a : kApart) {
    if (!effects.count(a)) continue;
    std::printf("%-12s", a + 4);
    for (const char* b : kApart) {
      if (!effects.count(b)) continue;
      std::printf(" %7.2f", measure::ShapeSimilarity(measure::BandShape(effects[a]),
                                                     measure::BandShape(effects[b])));
    }
    std::printf("\n");
  }
  return 0;
}
