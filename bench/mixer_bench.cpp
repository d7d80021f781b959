// The mixer's cost on the audio thread: one device callback (512 frames) with a streamed tune
// and a busy battle's worth of effects cutting in. The device needs a callback every 11.6 ms;
// the real-time factor counter says how many times faster than that the mix is made.
//
// Reads the generated sounds of the build folder (the folder above bench/).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/kit_internal.h"
#include "platform/mixer.h"

namespace {

constexpr int kCallbackFrames = 512;

const char* const kEffects[] = {
    "sound\\wav_shot.wav", "sound\\wav_hit.wav", "sound\\wav_bom1.wav", "sound\\wav_bom2.wav",
    "sound\\wav_bom3.wav", "sound\\wav_guard.wav", "sound\\wav_get1.wav",
    "sound\\wav_敵ショット_マシンガン.wav", "sound\\wav_敵ショット_中01.wav",
    "sound\\wav_レーザー.wav"};

bool UseBuildFolder() {
  static const std::string build =
      std::filesystem::path(kit::ProgramFolder()).parent_path().parent_path().string();
  kit::SetProgramFolder(build);
  int probe = LoadSoundHandle("sound\\wav_hit.wav", 1, -1);
  DeleteSoundHandle(probe);
  return probe != -1;
}

void MixBattle(benchmark::State& state, const char* tune) {
  kit::ResetMixer();
  if (!UseBuildFolder()) {
    state.SkipWithError("no generated sounds beside the benchmark (build the assets first)");
    return;
  }
  SetSoundLoadMode(3);
  int music = LoadSoundHandle(tune, 3, -1);
  std::vector<int> effects;
  for (const char* e : kEffects) effects.push_back(LoadSoundHandle(e, 3, -1));
  PlaySoundHandle(music, kPlayLoop, 1);
  std::vector<int16_t> out(kCallbackFrames * 2);
  long callback = 0;
  for (auto _ : state) {
    // Every callback some effect starts over, as shots and hits do in a fight.
    int h = effects[size_t(callback) % effects.size()];
    StopSoundHandle(h);
    PlaySoundHandle(h, kPlayBack, 1);
    kit::RenderMixS16(out.data(), kCallbackFrames);
    benchmark::DoNotOptimize(out.data());
    ++callback;
  }
  state.SetItemsProcessed(state.iterations() * kCallbackFrames);
  state.counters["realtime_x"] = benchmark::Counter(
      double(state.iterations()) * kCallbackFrames / kit::kMixRate, benchmark::Counter::kIsRate);
  kit::ResetMixer();
}

void BM_MixStageTuneAndEffects(benchmark::State& state) {
  MixBattle(state, "sound\\ogg_stage_00.ogg");
}
BENCHMARK(BM_MixStageTuneAndEffects)->Unit(benchmark::kMicrosecond);

// The clock-driven bookkeeping of a run without a device: what each sound call costs there.
int fakeNow = 0;
int FakeClock() { return fakeNow; }

void BM_SilentBookkeeping(benchmark::State& state) {
  kit::ResetMixer();
  if (!UseBuildFolder()) {
    state.SkipWithError("no generated sounds beside the benchmark (build the assets first)");
    return;
  }
  kit::SetMixerClock(FakeClock);
  int music = LoadSoundHandle("sound\\ogg_stage_01.ogg", 3, -1);
  int shot = LoadSoundHandle("sound\\wav_shot.wav", 3, -1);
  PlaySoundHandle(music, kPlayLoop, 1);
  for (auto _ : state) {
    fakeNow += 17;  // one frame
    StopSoundHandle(shot);
    PlaySoundHandle(shot, kPlayBack, 1);
    benchmark::DoNotOptimize(IsSoundHandlePlaying(music));
  }
  kit::ResetMixer();
}
BENCHMARK(BM_SilentBookkeeping);

}  // namespace

BENCHMARK_MAIN();
