// Levels and colours of the generated sounds, for tuning the effects against the music by
// measurement: every effect's loudest sample, loudest 50 ms, what a small speaker (nothing
// under 200 Hz) keeps of it and where its energy sits; every tune's average and loud level;
// and how alike in colour the effects are that must never be mistaken for one another.
// All levels are as the files hold them and, in brackets, at the default volume settings.
//
// Usage: sound_levels PROGRAM_FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "../tests/assets/sound_measure.h"
#include "platform/sound_decode.h"

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The mixer's volume curve (each halving of the number is 10 dB) at the default settings.
double VolumeDb(int volume) { return 10.0 / (20.0 * std::log10(2.0)) * 20.0 * std::log10(volume / 255.0); }
const double kEffectDb = VolumeDb(96), kMusicDb = VolumeDb(128);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_levels PROGRAM_FOLDER\n");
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
