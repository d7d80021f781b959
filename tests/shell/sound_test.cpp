// The game's sound side: effect table, music list, PlayMusic, FadeMusic and the volumes,
// against small stand-in files in a program folder of the test's own.
#include "shell/sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "persist/config.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "platform/sound_fixture.h"

namespace {

constexpr int kStandInRate = 8000;

int fakeNow = 0;
int FakeClock() { return fakeNow; }

class GameSoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Per process: CTest runs the cases of this suite side by side.
    folder = std::filesystem::path(::testing::TempDir()) /
             ("k2_game_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sound");
    // Every tune a 15-second stand-in: longer than any loop point of the list.
    std::vector<float> level(size_t(kStandInRate) * 15, 0.1f);
    std::vector<uint8_t> wav = soundfix::MakeWav(level, 1, kStandInRate, 8);
    for (const char* name : {"ogg_stage_00.ogg", "ogg_stage_01.ogg", "ogg_stage_ex01.ogg",
                             "ogg_stage_ex02.ogg", "ogg_boss.ogg", "ogg_title.ogg",
                             "ogg_clear.ogg", "ogg_over.ogg", "wav_hit.wav", "wav_get1.wav",
                             "wav_変形_作動2.wav"})
      std::ofstream(folder / "sound" / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
  }

  void SetUp() override {
    kit::ResetMixer();
    kit::SetProgramFolder(folder.string());
    for (int& h : effectHandles) h = 0;
    musicHandle = -1;
    musicVolume = effectVolume = musicFade = 0;
    InitMusicList();
  }
  void TearDown() override {
    kit::ResetMixer();
    kit::SetProgramFolder("");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  static std::filesystem::path folder;
};
std::filesystem::path GameSoundTest::folder;

TEST_F(GameSoundTest, FullMusicVolumeStartsAtFullAndOneFadeStepTakesItDownByTwo) {
  musicVolume = 255;
  PlayMusic(0);
  ASSERT_NE(musicHandle, -1);
  EXPECT_EQ(IsSoundHandlePlaying(musicHandle), 1);
  EXPECT_EQ(musicFade, 2040);
  EXPECT_EQ(kit::SoundVolume(musicHandle), 255);
  FadeMusic(16);
  EXPECT_EQ(musicFade, 2024);
  EXPECT_EQ(kit::SoundVolume(musicHandle), 253);
}

TEST_F(GameSoundTest, FadesEndTheTuneAfterTheirLengthButNeverAtVolumeZero) {
  struct Case {
    int volume, rate, fewest, most;
  } cases[] = {{255, 16, 120, 136}, {255, 6, 320, 360}, {100, 16, 110, 120}};
  for (const Case& c : cases) {
    musicVolume = c.volume;
    PlayMusic(12);
    int handle = musicHandle, steps = 0, last = kit::SoundVolume(handle);
    while (musicHandle != -1 && steps < 1000) {
      FadeMusic(c.rate);
      ++steps;
      if (musicHandle == -1) break;
      int now = kit::SoundVolume(handle);
      EXPECT_LE(now, last);
      last = now;
    }
    EXPECT_GE(steps, c.fewest) << "volume " << c.volume << " rate " << c.rate;
    EXPECT_LE(steps, c.most) << "volume " << c.volume << " rate " << c.rate;
    EXPECT_EQ(IsSoundHandlePlaying(handle), 0);
    EXPECT_EQ(kit::SoundVolume(handle), -1);  // freed
    FadeMusic(c.rate);                        // nothing left to fade: harmless
  }

  musicVolume = 0;
  PlayMusic(0);
  for (int i = 0; i < 2000; ++i) FadeMusic(16);
  EXPECT_NE(musicHandle, -1);
  EXPECT_EQ(musicFade, 0);
  EXPECT_EQ(IsSoundHandlePlaying(musicHandle), 1);
}

TEST_F(GameSoundTest, AStaleTuneHandleIsFreedAgainWithoutHarm) {
  musicVolume = 200;
  PlayMusic(0);
  int stale = musicHandle;
  // The end of a stage frees the tune but leaves the number behind.
  StopSoundHandle(musicHandle);
  DeleteSoundHandle(musicHandle);
  LoadSoundEffects();  // sounds loaded meanwhile must not be hit by the second free
  ASSERT_GT(effectHandles[0], 0);
  PlayMusic(1);
  EXPECT_NE(musicHandle, stale);
  EXPECT_EQ(IsSoundHandlePlaying(musicHandle), 1);
  EXPECT_EQ(kit::SoundVolume(effectHandles[0]), 255);
  EXPECT_EQ(kit::SoundVolume(musicHandle), 200);
}

TEST_F(GameSoundTest, TunesLoopFromTheirLoopPointOrPlayOnce) {
  fakeNow = 0;
  kit::SetMixerClock(FakeClock);
  musicVolume = 255;
  struct Case {
    int id;
    bool loops;
    int loopMs;
  } cases[] = {{0, true, 13400}, {1, true, 0 /* past the stand-in's end: whole */},
               {9, true, 11294}, {12, true, 0}, {13, false, 0}, {14, false, 0}};
  for (const Case& c : cases) {
    PlayMusic(c.id);
    fakeNow += 16000;  // one second past the stand-in's end
    EXPECT_EQ(IsSoundHandlePlaying(musicHandle), c.loops ? 1 : 0) << "tune " << c.id;
    if (c.loops) {
      int64_t loopFrame = int64_t(c.loopMs) * kStandInRate / 1000;
      // Within a frame: the stand-in's 8 kHz does not divide the mix rate evenly.
      EXPECT_NEAR(kit::SoundPlayFrame(musicHandle), loopFrame + kStandInRate, 1) << "tune " << c.id;
    }
  }
}

TEST_F(GameSoundTest, EffectTableLoadsWhatIsThereAndVolumesReachEveryHandle) {
  LoadSoundEffects();
  EXPECT_GT(effectHandles[0], 0);
  EXPECT_GT(effectHandles[2], 0);
  EXPECT_GT(effectHandles[29], 0);
  EXPECT_EQ(effectHandles[1], -1);  // no such file here
  EXPECT_EQ(effectHandles[28], 0);  // start-up leaves it empty
  EXPECT_EQ(effectHandles[30], 0);

  LoadEffectSlot(64, "sound\\wav_hit.wav");
  seVolume = 90;
  bgmVolume = 170;
  musicVolume = 255;
  PlayMusic(11);
  ApplyVolumes();
  EXPECT_EQ(effectVolume, 90);
  EXPECT_EQ(musicVolume, 170);
  for (int slot : {0, 2, 29, 64}) EXPECT_EQ(kit::SoundVolume(effectHandles[slot]), 90);
  EXPECT_EQ(kit::SoundVolume(musicHandle), 170);

  LoadEffectSlot(65, "sound\\wav_get1.wav");  // a stage's effect takes the volume at once
  EXPECT_EQ(kit::SoundVolume(effectHandles[65]), 90);
  LoadEffectSlot(66, "sound\\wav_none.wav");
  EXPECT_EQ(effectHandles[66], -1);
}

TEST_F(GameSoundTest, PlaySoundOnceCutsThePreviousPlay) {
  LoadSoundEffects();
  for (int i = 0; i < 5; ++i) PlaySoundOnce(effectHandles[0]);
  EXPECT_EQ(kit::SoundPlayCount(effectHandles[0]), 1);
  PlaySoundOnce(effectHandles[1]);  // a slot that failed to load: nothing happens
  PlaySoundOnce(effectHandles[28]);
}

TEST_F(GameSoundTest, MusicListHoldsTheTunesUnderTheirIds) {
  int filled = 0;
  for (const MusicTrack& t : musicList) filled += t.file != nullptr;
  EXPECT_EQ(filled, 8);
  EXPECT_STREQ(musicList[1].file, "ogg_stage_01.ogg");
  EXPECT_EQ(musicList[1].loopMs, 63428);
  EXPECT_EQ(musicList[13].loops, 0);
  EXPECT_EQ(musicList[14].loops, 0);
  EXPECT_EQ(musicList[14].loopMs, 12000);
  EXPECT_EQ(musicList[5].file, nullptr);
}

TEST_F(GameSoundTest, ATuneThatCannotBeLoadedEndsTheProgramQuietly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto playMissing = [](int id) {
    DriverOptions options;
    options.headless = true;  // the message goes to standard error
    ConfigureKit(options);
    PlayMusic(id);
  };
  EXPECT_EXIT(playMissing(2), ::testing::ExitedWithCode(0), "sound");     // an id without a tune
  EXPECT_EXIT(playMissing(99), ::testing::ExitedWithCode(0), "sound");    // an id outside the list
}

}  // namespace
