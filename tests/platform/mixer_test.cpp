// The mixer, pulled by hand: what a listener would hear from overlapping plays, loops,
// volumes, stops and deleted handles.
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/kit.h"
#include "platform/sound_decode.h"
#include "platform/sound_fixture.h"

namespace {

using soundfix::MakeWav;

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::ResetMixer(); }
  void TearDown() override { kit::ResetMixer(); }

  static int Load(const std::vector<uint8_t>& bytes, int buffers = 3) {
    return kit::LoadSoundFromMemory(bytes.data(), bytes.size(), buffers);
  }
  // n frames of the mix, interleaved stereo.
  static std::vector<float> Render(int frames) {
    std::vector<float> out(size_t(frames) * 2);
    kit::RenderMix(out.data(), frames);
    return out;
  }
  // A steady level is easiest to reason about: n frames of the value v, mono.
  static std::vector<uint8_t> Level(float v, int frames) {
    return MakeWav(std::vector<float>(frames, v), 1, kit::kMixRate);
  }
};

TEST_F(MixerTest, ThreePlaysOverlapAndAFourthCutsTheOldest) {
  int h = Load(Level(0.1f, 44100));
  ASSERT_GT(h, 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
    Render(1000);
  }
  EXPECT_EQ(kit::SoundPlayCount(h), 3);
  EXPECT_NEAR(Render(1)[0], 0.3f, 1e-3);

  EXPECT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
  EXPECT_EQ(kit::SoundPlayCount(h), 3);
  std::vector<float> after = Render(1000);
  EXPECT_NEAR(after[2 * 999], 0.3f, 1e-3);  // still three plays' worth, not four
  EXPECT_EQ(kit::SoundPlayFrame(h), 1000);   // the newest is the fourth play

  // The survivors end one after another: the second play (started at frame 1000) first.
  Render(45100 + 500 - 4001);
  EXPECT_EQ(kit::SoundPlayCount(h), 2);
}

TEST_F(MixerTest, LoopReturnsToTheLoopPointSampleForSample) {
  // Every frame carries its own number, so any slip of the loop shows as a wrong value.
  const int frames = 3000;
  std::vector<int16_t> ramp(frames);
  for (int i = 0; i < frames; ++i) ramp[i] = int16_t(i * 7 - 10000);
  int h = Load(soundfix::MakeWavS16(ramp, 1, kit::kMixRate));
  ASSERT_GT(h, 0);
  ASSERT_EQ(PlaySoundHandle(h, kPlayLoop, 1), 0);
  ASSERT_EQ(SetSoundHandleLoopPoint(40, h), 0);  // 40 ms: frame 1764, set after the start
  const int loopFrame = 40 * kit::kMixRate / 1000;
  std::vector<float> out = Render(frames + 2 * (frames - loopFrame) + 10);
  auto expected = [&](int64_t source) { return ramp[source] / 32768.0f; };
  for (int k = 200; k < int(out.size() / 2); ++k) {
    int64_t source = k < frames ? k : loopFrame + (k - frames) % (frames - loopFrame);
    ASSERT_EQ(out[2 * k], expected(source)) << "output frame " << k;
  }
  EXPECT_EQ(IsSoundHandlePlaying(h), 1);

  // -1 takes the loop point away: the sound loops whole.
  ASSERT_EQ(SetSoundHandleLoopPoint(-1, h), 0);
  ASSERT_EQ(StopSoundHandle(h), 0);
  ASSERT_EQ(PlaySoundHandle(h, kPlayLoop, 1), 0);
  out = Render(frames + 300);
  EXPECT_EQ(out[2 * (frames + 250)], expected(250));
}

TEST_F(MixerTest, StreamedTuneLoopsExactlyLikeTheDecodedFile) {
  // Long enough that the tune streams: each play decodes as it goes.
  const int frames = 44100 * 7;
  std::vector<float> stereo(size_t(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    stereo[2 * i] = 0.4f * std::sin(i * 0.031f) * std::sin(i * 0.00007f);
    stereo[2 * i + 1] = 0.3f * std::sin(i * 0.047f);
  }
  std::vector<uint8_t> ogg = soundfix::MakeOgg(stereo);
  ASSERT_FALSE(ogg.empty());
  OggReader reader;
  ASSERT_TRUE(reader.Open(ogg.data(), ogg.size()));
  ASSERT_EQ(reader.frames, frames);
  std::vector<float> decoded(size_t(frames) * 2);
  ASSERT_EQ(reader.Read(decoded.data(), frames), frames);

  SetSoundLoadMode(3);
  int h = Load(ogg);
  ASSERT_GT(h, 0);
  ASSERT_EQ(PlaySoundHandle(h, kPlayLoop, 1), 0);
  ASSERT_EQ(SetSoundHandleLoopPoint(2500, h), 0);
  const int loopFrame = 2500 * 441 / 10;
  std::vector<float> out = Render(frames + 20000);
  for (int k = 100; k < frames + 20000; ++k) {
    int64_t source = k < frames ? k : loopFrame + (k - frames);
    ASSERT_EQ(out[2 * k], decoded[2 * source]) << "output frame " << k;
    ASSERT_EQ(out[2 * k + 1], decoded[2 * source + 1]) << "output frame " << k;
  }
}

TEST_F(MixerTest, VolumeFollowsEvenLoudnessSteps) {
  int h = Load(Level(0.5f, 44100));
  ASSERT_EQ(SetSoundHandleVolume(128, h), 0);  // about half the number: 10 dB down
  ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
  float half = Render(1000)[2 * 999];
  EXPECT_NEAR(20 * std::log10(half / 0.5f), -10.0, 0.2);

  ASSERT_EQ(SetSoundHandleVolume(255, h), 0);
  EXPECT_NEAR(Render(1000)[2 * 999], 0.5f, 1e-4);
  ASSERT_EQ(SetSoundHandleVolume(0, h), 0);
  EXPECT_EQ(Render(1000)[2 * 999], 0.0f);
  EXPECT_EQ(IsSoundHandlePlaying(h), 1);  // silent, but still playing

  // A volume given before a play holds for the play; out-of-range values are clamped.
  ASSERT_EQ(SetSoundHandleVolume(999, h), 0);
  EXPECT_NEAR(Render(1000)[2 * 999], 0.5f, 1e-4);
}

TEST_F(MixerTest, StartsStopsAndVolumeChangesDoNotClick) {
  // A loud tone: without ramps a stop would jump by up to 0.8 in one sample.
  std::vector<float> tone(44100);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.8f * std::sin(i * 2 * 3.14159265f * 440 / 44100);
  // Start mid-wave so the first sample is far from zero.
  std::vector<float> shifted(tone.begin() + 25, tone.end());
  int h = Load(MakeWav(shifted, 1, kit::kMixRate));
  const float tonesLargestStep = 0.8f * 2 * 3.14159265f * 440 / 44100;
  const float limit = tonesLargestStep + 0.02f;

  std::vector<float> out;
  auto append = [&](int n) {
    std::vector<float> part = Render(n);
    out.insert(out.end(), part.begin(), part.end());
  };
  out.assign(2, 0.0f);  // silence before the start
  ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
  append(5000);
  SetSoundHandleVolume(60, h);
  append(5000);
  SetSoundHandleVolume(255, h);
  append(5000);
  ASSERT_EQ(StopSoundHandle(h), 0);
  EXPECT_EQ(IsSoundHandlePlaying(h), 0);  // at once, though it fades for a few ms
  append(2000);
  float largest = 0;
  for (size_t i = 2; i < out.size(); i += 2) largest = std::fmax(largest, std::fabs(out[i] - out[i - 2]));
  EXPECT_LT(largest, limit);
  EXPECT_EQ(out[out.size() - 2], 0.0f);  // and then it is silent
}

TEST_F(MixerTest, DeletedAndUnknownHandlesAreHarmless) {
  int h = Load(Level(0.2f, 1000));
  ASSERT_EQ(PlaySoundHandle(h, kPlayLoop, 1), 0);
  EXPECT_EQ(DeleteSoundHandle(h), 0);
  EXPECT_EQ(DeleteSoundHandle(h), -1);
  EXPECT_EQ(IsSoundHandlePlaying(h), 0);
  for (int bad : {h, 0, -1, 123456}) {
    EXPECT_EQ(PlaySoundHandle(bad, kPlayBack, 1), -1);
    EXPECT_EQ(StopSoundHandle(bad), -1);
    EXPECT_EQ(SetSoundHandleVolume(100, bad), -1);
    EXPECT_EQ(SetSoundHandleLoopPoint(10, bad), -1);
    EXPECT_EQ(IsSoundHandlePlaying(bad), 0);
  }
  Render(1000);
  EXPECT_EQ(Render(1)[0], 0.0f);  // the deleted sound faded out

  // A new sound never takes an old handle's number, so a stale handle cannot hit it.
  int next = Load(Level(0.2f, 1000));
  EXPECT_NE(next, h);
  EXPECT_EQ(DeleteAllSoundHandles(), 0);
  EXPECT_EQ(DeleteAllSoundHandles(), 0);
  EXPECT_EQ(IsSoundHandlePlaying(next), 0);
}

TEST_F(MixerTest, OneShotEndsAndLowRateEightBitSoundsPlayAtTheirOwnSpeed) {
  // 8-bit, 22.05 kHz: each source frame lasts two mixed frames.
  std::vector<uint8_t> wav = MakeWav(std::vector<float>(1000, 0.5f), 1, 22050, 8);
  int h = Load(wav);
  ASSERT_GT(h, 0);
  ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
  std::vector<float> out = Render(1990);
  EXPECT_NEAR(out[2 * 1000], 0.5f, 0.01f);
  EXPECT_EQ(IsSoundHandlePlaying(h), 1);
  Render(20);
  EXPECT_EQ(IsSoundHandlePlaying(h), 0);
}

TEST_F(MixerTest, StereoKeepsItsSides) {
  int h = Load(MakeWav({0.5f, -0.25f, 0.5f, -0.25f, 0.5f, -0.25f}, 2, kit::kMixRate));
  ASSERT_EQ(PlaySoundHandle(h, kPlayLoop, 1), 0);
  std::vector<float> out = Render(400);
  EXPECT_NEAR(out[2 * 300], 0.5f, 1e-4);
  EXPECT_NEAR(out[2 * 300 + 1], -0.25f, 1e-4);
}

TEST_F(MixerTest, ResumeWithoutRestartGoesOnWhereTheStopLeftIt) {
  int h = Load(Level(0.2f, 44100));
  ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 1), 0);
  Render(5000);
  ASSERT_EQ(StopSoundHandle(h), 0);
  Render(1000);
  ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 0), 0);
  EXPECT_EQ(kit::SoundPlayFrame(h), 5000);
  ASSERT_EQ(PlaySoundHandle(h, kPlayBack, 0), 0);  // already playing: nothing new
  EXPECT_EQ(kit::SoundPlayCount(h), 1);
}

TEST_F(MixerTest, FilesThatAreNotSoundsAreRefused) {
  std::vector<uint8_t> wav = MakeWav(std::vector<float>(100, 0.1f), 1, kit::kMixRate);
  std::vector<uint8_t> wide = wav;
  wide[34] = 24;  // 24-bit samples are not played
  std::vector<uint8_t> headerOnly(wav.begin(), wav.begin() + 40);
  std::vector<uint8_t> noise(500, 0x5A);
  std::vector<uint8_t> brokenOgg = {'O', 'g', 'g', 'S', 0, 0, 0, 0};
  for (const auto* bytes : {&wide, &headerOnly, &noise, &brokenOgg})
    EXPECT_EQ(Load(*bytes), -1);
  EXPECT_EQ(kit::LoadSoundFromMemory(nullptr, 0, 3), -1);
  EXPECT_EQ(LoadSoundHandle("sound\\no_such_file.wav", 3, -1), -1);

  // A data chunk that claims more than the file holds plays what is there.
  std::vector<uint8_t> cut(wav.begin(), wav.end() - 50);
  EXPECT_GT(Load(cut), 0);
}

int fakeNow = 0;
int FakeClock() { return fakeNow; }

TEST_F(MixerTest, WithoutADeviceTheClockMovesThePlays) {
  fakeNow = 1000;
  kit::SetMixerClock(FakeClock);
  int once = Load(Level(0.2f, 44100));          // one second
  int looped = Load(Level(0.2f, 44100));
  ASSERT_EQ(PlaySoundHandle(once, kPlayBack, 1), 0);
  ASSERT_EQ(PlaySoundHandle(looped, kPlayLoop, 1), 0);
  ASSERT_EQ(SetSoundHandleLoopPoint(500, looped), 0);  // frame 22050
  fakeNow += 600;
  EXPECT_EQ(IsSoundHandlePlaying(once), 1);
  EXPECT_EQ(kit::SoundPlayFrame(once), 600 * 441 / 10);
  fakeNow += 500;
  EXPECT_EQ(IsSoundHandlePlaying(once), 0);
  EXPECT_EQ(IsSoundHandlePlaying(looped), 1);
  EXPECT_EQ(kit::SoundPlayFrame(looped), 22050 + (1100 * 441 / 10 - 44100));
  // A stop takes effect at once even though nobody mixes.
  ASSERT_EQ(StopSoundHandle(looped), 0);
  EXPECT_EQ(IsSoundHandlePlaying(looped), 0);
  // The 31-bit clock wrapping around does not throw the plays about.
  ASSERT_EQ(PlaySoundHandle(once, kPlayBack, 1), 0);
  fakeNow = 5;
  EXPECT_EQ(kit::SoundPlayFrame(once), 0);
  fakeNow = 105;
  EXPECT_EQ(kit::SoundPlayFrame(once), 4410);
}

}  // namespace
