// Each finished stage at its busiest, as the autopilot flies it (the ship kept alive so the
// flight reaches the last boss): the flight is flown once to find the 600 frames with the
// most enemies, bullets and particles alive, then
//
//   BM_StageStep/stageN   the game steps of that stretch, flown again from the stage's start
//   BM_StageDraw/stageN   DrawFrame of its busiest frame
//
// Targets: at least 20,000 steps per second and at most 5 ms of drawing, on one core.
#include <benchmark/benchmark.h>

#include <time.h>

#include <map>
#include <vector>

#include "objects/pools.h"
#include "platform/kit.h"
#include "play/flight.h"
#include "play/renderer.h"
#include "play/stage_state.h"
#include "shell/headless_start.h"

namespace {

constexpr int kStretch = 600;
constexpr int kLongestFlight = 60000;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

int LiveObjects() {
  return AliveCount(enemyPool) + AliveCount(bulletPool) + AliveCount(particlePool);
}

struct Busiest {
  int stretchStart;  // first frame of the busiest stretch
  int frame;         // the busiest single frame
  int objects;       // live objects on it
};

const Busiest& FindBusiest(int stage) {
  static std::map<int, Busiest> byStage;
  static bool started = false;
  if (byStage.count(stage)) return byStage[stage];
  Busiest& found = byStage[stage];
  if (!started) StartHeadless(ProgramFolderAboveExecutable());
  started = true;
  StartFlight(stage, 1, 1);
  std::vector<int> live;
  while (int(live.size()) < kLongestFlight && FlyFrame() == kRunning) live.push_back(LiveObjects());
  EndFlight();
  long sum = 0, best = -1;
  for (int f = 0; f < int(live.size()); ++f) {
    sum += live[f];
    if (f >= kStretch) sum -= live[f - kStretch];
    if (f >= kStretch - 1 && sum > best) {
      best = sum;
      found.stretchStart = f - kStretch + 2;  // frames count from 1
    }
    if (live[f] > found.objects) {
      found.objects = live[f];
      found.frame = f + 1;
    }
  }
  return found;
}

void FlyTo(int stage, int frame) {
  StartFlight(stage, 1, 1);
  for (int f = 1; f < frame; ++f) FlyFrame();
}

void BM_StageStep(benchmark::State& state, int stage) {
  const Busiest& b = FindBusiest(stage);
  double total = 0;
  for (auto _ : state) {
    FlyTo(stage, b.stretchStart);
    const double start = ThreadSeconds();
    for (int i = 0; i < kStretch; ++i) FlyFrame();
    const double t = ThreadSeconds() - start;
    state.SetIterationTime(t);
    total += t;
    EndFlight();
  }
  state.counters["steps/s"] = double(state.iterations()) * kStretch / total;
  state.counters["from frame"] = b.stretchStart;
}
BENCHMARK_CAPTURE(BM_StageStep, stage0, 0)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageStep, stage1, 1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageStep, stage16, 16)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageStep, stage17, 17)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StageDraw(benchmark::State& state, int stage) {
  const Busiest& b = FindBusiest(stage);
  FlyTo(stage, b.frame + 1);
  for (auto _ : state) {
    ClearScreen();
    const double start = ThreadSeconds();
    DrawFrame();
    state.SetIterationTime(ThreadSeconds() - start);
  }
  state.counters["frame"] = b.frame;
  state.counters["objects"] = b.objects;
  EndFlight();
}
BENCHMARK_CAPTURE(BM_StageDraw, stage0, 0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageDraw, stage1, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageDraw, stage16, 16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StageDraw, stage17, 17)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
