// The sounds the build generates: every effect and tune the game names is there and decodes,
// the tunes have the lengths their loop points need and loop without a seam, and played
// through the mixer nothing clips and nothing that should sound is silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "platform/sound_decode.h"
#include "shell/sound.h"

namespace {

const std::string kProgramDir = K2_PROGRAM_DIR;

// Effects that stages and enemies load for themselves, beside the start-up table.
const char* const kStageEffectFiles[] = {
    "sound\\wav_エレベータ.wav", "sound\\wav_ドア開く.wav", "sound\\wav_金属衝突.wav",
    "sound\\wav_地震長.wav"};

std::string RealPath(const std::string& gamePath) {
  std::string p = gamePath;
  std::replace(p.begin(), p.end(), '\\', '/');
  return kProgramDir + "/" + p;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> EffectFiles() {
  std::vector<std::string> files;
  for (const char* f : kStartupEffectFiles)
    if (f) files.push_back(f);
  for (const char* f : kStageEffectFiles) files.push_back(f);
  return files;
}

struct Tune {
  int id;
  std::string path;
  bool loops;
  int loopMs;
};

std::vector<Tune> Tunes() {
  InitMusicList();
  std::vector<Tune> tunes;
  for (int id = 0; id < kMusicTracks; ++id)
    if (musicList[id].file)
      tunes.push_back({id, std::string("sound\\") + musicList[id].file, musicList[id].loops != 0,
                       musicList[id].loopMs});
  return tunes;
}

struct Decoded {
  int rate = 0;
  std::vector<float> stereo;
  int64_t Frames() const { return int64_t(stereo.size() / 2); }
};

Decoded DecodeTune(const std::vector<uint8_t>& bytes) {
  Decoded d;
  OggReader reader;
  if (!reader.Open(bytes.data(), bytes.size()) || reader.channels != 2) return d;
  d.rate = reader.rate;
  d.stereo.resize(size_t(reader.frames) * 2);
  int64_t at = 0;
  while (at < reader.frames) {
    int n = reader.Read(d.stereo.data() + at * 2, int(std::min<int64_t>(65536, reader.frames - at)));
    if (n <= 0) break;
    at += n;
  }
  d.stereo.resize(size_t(at) * 2);
  return d;
}

double RmsDb(const float* stereo, int64_t frames) {
  double sum = 0;
  for (int64_t i = 0; i < frames * 2; ++i) sum += double(stereo[i]) * stereo[i];
  return 10 * std::log10(sum / double(frames * 2) + 1e-20);
}

TEST(SoundFiles, EveryEffectTheGameNamesIsAShortCleanWav) {
  for (const std::string& game : EffectFiles()) {
    SCOPED_TRACE(game);
    std::vector<uint8_t> bytes = ReadAll(RealPath(game));
    PcmData pcm;
    ASSERT_TRUE(DecodeWav(bytes.data(), bytes.size(), &pcm));
    EXPECT_EQ(pcm.rate, 44100);
    double seconds = double(pcm.Frames()) / pcm.rate;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 6.0);
    // Starts and ends at rest, so a play cut in or out never clicks on its own.
    EXPECT_LT(std::abs(pcm.samples.front()), 2000);
    EXPECT_EQ(pcm.samples.back(), 0);
  }
}

TEST(SoundFiles, TunesAreLongEnoughForTheirLoopPointsAndLoopWithoutASeam) {
  struct Length {
    int id;
    double fewest, most;  // seconds
  } lengths[] = {{0, 90, 150}, {1, 90, 150}, {8, 90, 150}, {9, 90, 150}, {11, 60, 90},
                 {12, 50, 75}, {13, 5, 9},   {14, 15, 25}};
  std::vector<Tune> tunes = Tunes();
  ASSERT_EQ(tunes.size(), std::size(lengths));
  for (const Tune& t : tunes) {
    SCOPED_TRACE(t.path);
    Decoded d = DecodeTune(ReadAll(RealPath(t.path)));
    ASSERT_EQ(d.rate, 44100);
    const double seconds = double(d.Frames()) / d.rate;
    const Length* want = std::find_if(std::begin(lengths), std::end(lengths),
                                      [&](const Length& l) { return l.id == t.id; });
    ASSERT_NE(want, std::end(lengths));
    EXPECT_GE(seconds, want->fewest);
    EXPECT_LE(seconds, want->most);
    // The loop point lies inside the file, a good stretch before its end; the game-over
    // tune does not loop but is still longer than its listed point.
    const int64_t loopFrame = int64_t(t.loopMs) * d.rate / 1000;
    EXPECT_LT(loopFrame + 5 * d.rate, d.Frames());
    if (!t.loops) continue;

    // Across the seam (last frame -> loop point) the wave moves no more than it does from
    // sample to sample just before it.
    const int64_t end = d.Frames();
    for (int c = 0; c < 2; ++c) {
      float local = 0;
      for (int64_t i = end - 64; i < end - 1; ++i)
        local = std::max(local, std::fabs(d.stereo[2 * (i + 1) + c] - d.stereo[2 * i + c]));
      float seam = std::fabs(d.stereo[2 * loopFrame + c] - d.stereo[2 * (end - 1) + c]);
      EXPECT_LE(seam, 2.0f * local + 0.01f) << "channel " << c;
    }
    // And the music goes on through it: neither side of the seam falls silent.
    const int64_t window = d.rate / 10;
    EXPECT_GT(RmsDb(&d.stereo[2 * (end - window)], window), -40.0);
    EXPECT_GT(RmsDb(&d.stereo[2 * loopFrame], window), -40.0);
  }
}

class SoundThroughMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::ResetMixer();
    kit::SetProgramFolder(kProgramDir);
  }
  void TearDown() override {
    kit::ResetMixer();
    kit::SetProgramFolder("");
  }
  struct Levels {
    float peak = 0;
    double rmsDb = -200;
  };
  static Levels Render(int frames) {
    std::vector<float> out(size_t(frames) * 2);
    kit::RenderMix(out.data(), frames);
    Levels l;
    for (float s : out) l.peak = std::max(l.peak, std::fabs(s));
    l.rmsDb = RmsDb(out.data(), frames);
    return l;
  }
};

int fakeNow = 0;
int FakeClock() { return fakeNow; }

TEST_F(SoundThroughMixer, EffectsSoundWithoutClippingAndThenFallSilent) {
  for (const std::string& game : EffectFiles()) {
    SCOPED_TRACE(game);
    int h = LoadSoundHandle(game.c_str(), 3, -1);
    ASSERT_GT(h, 0);
    ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
    // Listened to in 50 ms pieces until it ends: its loudest piece is clearly heard.
    float peak = 0;
    double loudest = -200;
    for (int piece = 0; piece < 120 && IsSoundHandlePlaying(h); ++piece) {
      Levels l = Render(kit::kMixRate / 20);
      peak = std::max(peak, l.peak);
      loudest = std::max(loudest, l.rmsDb);
    }
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(loudest, -30.0);
    EXPECT_EQ(IsSoundHandlePlaying(h), 0);  // it ended within six seconds
    DeleteSoundHandle(h);
  }
}

TEST_F(SoundThroughMixer, TunesPlayAtAHealthyLevelAndStreamOnAcrossTheLoop) {
  SetSoundLoadMode(3);
  for (const Tune& t : Tunes()) {
    SCOPED_TRACE(t.path);
    int h = LoadSoundHandle(t.path.c_str(), 3, -1);
    ASSERT_GT(h, 0);
    ASSERT_EQ(PlaySoundHandle(h, t.loops ? kPlayLoop : kPlayBack, 1), 0);
    if (t.loops) SetSoundHandleLoopPoint(t.loopMs, h);
    Levels opening = Render(kit::kMixRate * 3);
    EXPECT_LT(opening.peak, 1.0f);
    EXPECT_GT(opening.rmsDb, -40.0);

    // Let the clock carry the tune (no mixing) to a second before its end, then listen on.
    const int64_t frames = int64_t(DecodeTune(ReadAll(RealPath(t.path))).Frames());
    fakeNow = 0;
    kit::SetMixerClock(FakeClock);
    IsSoundHandlePlaying(h);  // the clock's first reading
    fakeNow = int(frames * 1000 / kit::kMixRate) - 3000 - 1000;
    ASSERT_EQ(IsSoundHandlePlaying(h), 1);
    kit::SetMixerClock(nullptr);
    Levels end = Render(kit::kMixRate * 2);
    EXPECT_LT(end.peak, 1.0f);
    if (t.loops) {
      EXPECT_EQ(IsSoundHandlePlaying(h), 1);
      EXPECT_GT(end.rmsDb, -40.0);
      EXPECT_GE(kit::SoundPlayFrame(h), int64_t(t.loopMs) * kit::kMixRate / 1000);
    } else {
      EXPECT_EQ(IsSoundHandlePlaying(h), 0);
    }
    DeleteSoundHandle(h);
  }
}

TEST(SoundFiles, TheGeneratorWritesTheSameEffectsEveryTime) {
  const std::string again =
      ::testing::TempDir() + "k2_effects_again_" + std::to_string(::getpid());
  std::filesystem::remove_all(again);
  const std::string command = "\"" + kProgramDir + "/tools/k2assetgen\" --out \"" + again +
                              "\" --only sound_effects";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const std::string& game : EffectFiles()) {
    std::string name = game.substr(std::string("sound\\").size());
    EXPECT_EQ(ReadAll(again + "/sound/" + name), ReadAll(RealPath(game))) << name;
  }
  std::filesystem::remove_all(again);
}

}  // namespace
