// The effects as a player hears them over the music: each sits at its loudness (its loudest
// 50 ms, within 1.5 dB of its mark) with headroom to spare (no sample over -1 dBFS), the
// low ones keep enough overtones that a speaker playing nothing under 200 Hz loses at most
// 9 dB of them, and the effects that must never be confused differ in colour.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/sound_measure.h"
#include "platform/sound_decode.h"

namespace {

const std::string kSoundDir = std::string(K2_PROGRAM_DIR) + "/sound/";

std::vector<float> LoadEffect(const std::string& name) {
  std::ifstream in(kSoundDir + name + ".wav", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PcmData pcm;
  std::vector<float> s;
  if (!DecodeWav(bytes.data(), bytes.size(), &pcm) || pcm.channels != 1) return s;
  for (int16_t v : pcm.samples) s.push_back(v / 32768.0f);
  return s;
}

// The stage tunes average -17.5 dBFS. What plays all the time sits about at it; what the
// player must not miss sits over it; the ship's death is the loudest thing in the game.
struct Loudness {
  const char* name;
  double loudDb;
} const kLoudness[] = {
    {"wav_shot", -19.5},      {"wav_hit", -17},       {"wav_guard", -17},
    {"wav_get1", -14},      {"wav_powerup", -13},   {"wav_extend", -12},
    {"wav_bom1", -15},      {"wav_bom2", -13},      {"wav_bom3", -10.5},
    {"wav_bom4", -9.8},      {"wav_bom5", -8.5},       {"wav_bomjiki", -8},
    {"wav_前兆大爆発", -10}, {"wav_前兆必殺", -10},  {"wav_地震", -11},
    {"wav_地震長", -11},     {"wav_心音", -11},       {"wav_噴血", -14},
    {"wav_ドア開く", -13},   {"wav_エレベータ", -16}, {"wav_敵ショット_マシンガン", -20},
};

TEST(SoundLevels, EachEffectSitsAtItsLoudnessWithHeadroom) {
  for (const Loudness& l : kLoudness) {
    SCOPED_TRACE(l.name);
    std::vector<float> s = LoadEffect(l.name);
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(measure::LoudestDb(s), l.loudDb, 1.5);
    EXPECT_LE(measure::PeakDb(s), -1.0);
  }
}

TEST(SoundLevels, ExplosionsGrowLouderAndLongerWithTheirSize) {
  const char* kSizes[] = {"wav_bom1", "wav_bom2", "wav_bom3", "wav_bom4", "wav_bom5"};
  double lastLoud = -100, lastLength = 0;
  for (const char* name : kSizes) {
    SCOPED_TRACE(name);
    std::vector<float> s = LoadEffect(name);
    ASSERT_FALSE(s.empty());
    EXPECT_GT(measure::LoudestDb(s), lastLoud + 0.5);
    EXPECT_GT(double(s.size()), lastLength * 1.2);
    lastLoud = measure::LoudestDb(s);
    lastLength = double(s.size());
  }
  // The ship's death is louder than the heaviest of them.
  EXPECT_GT(measure::LoudestDb(LoadEffect("wav_bomjiki")), lastLoud);
}

TEST(SoundLevels, LowSoundsCarryOvertonesForSmallSpeakers) {
  const char* kLow[] = {"wav_心音", "wav_地震", "wav_地震長", "wav_bom3",
                        "wav_bom4", "wav_bom5", "wav_ドア開く", "wav_エレベータ"};
  for (const char* name : kLow) {
    SCOPED_TRACE(name);
    std::vector<float> s = LoadEffect(name);
    ASSERT_FALSE(s.empty());
    const double full = measure::LoudestDb(s);
    EXPECT_GT(measure::LoudestDb(measure::HighPass(s, 200.0)), full - 9.0);
  }
}

TEST(SoundLevels, EffectsThatMustNotBeConfusedDifferInColour) {
  // Third-octave shapes correlating above 0.7 read as the same sound in a busy mix.
  struct Pair {
    const char* a;
    const char* b;
  } const kApart[] = {
      {"wav_shot", "wav_hit"},     {"wav_shot", "wav_bomjiki"}, {"wav_hit", "wav_bomjiki"},
      {"wav_bomjiki", "wav_bom1"}, {"wav_bomjiki", "wav_bom2"}, {"wav_bomjiki", "wav_bom3"},
      {"wav_bomjiki", "wav_bom4"}, {"wav_bomjiki", "wav_bom5"}, {"wav_shot", "wav_bom3"},
  };
  for (const Pair& p : kApart) {
    SCOPED_TRACE(std::string(p.a) + " / " + p.b);
    std::vector<float> a = LoadEffect(p.a), b = LoadEffect(p.b);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_LT(measure::ShapeSimilarity(measure::BandShape(a), measure::BandShape(b)), 0.7);
  }
}

// The measurements themselves, on sounds whose answers are known.
TEST(SoundLevels, MeasurementsReadKnownSignals) {
  std::vector<float> sine(measure::kRate / 2), low(measure::kRate / 2);
  for (size_t i = 0; i < sine.size(); ++i) {
    sine[i] = 0.5f * float(std::sin(2 * measure::kPi * 1000.0 * double(i) / measure::kRate));
    low[i] = 0.5f * float(std::sin(2 * measure::kPi * 50.0 * double(i) / measure::kRate));
  }
  EXPECT_NEAR(measure::PeakDb(sine), -6.02, 0.05);
  EXPECT_NEAR(measure::LoudestDb(sine), -9.03, 0.1);  // a sine's RMS is 3 dB under its peak
  EXPECT_NEAR(measure::LoudestDb(measure::HighPass(sine, 200.0)), -9.03, 0.2);
  EXPECT_LT(measure::LoudestDb(measure::HighPass(low, 200.0)), -9.03 - 20.0);
  EXPECT_GT(measure::ShapeSimilarity(measure::BandShape(sine), measure::BandShape(sine)), 0.999);
  EXPECT_LT(measure::ShapeSimilarity(measure::BandShape(sine), measure::BandShape(low)), 0.5);
}

}  // namespace
