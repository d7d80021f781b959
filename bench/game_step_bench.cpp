// How fast the game advances and draws, headless, on one core.
//
//   BM_StepFullPools   game steps with every pool full: 512 enemy bullets, 736 particles
//                      (all but the 32 message slots), 64 player shots, 32 items and a crowd
//                      of enemies above the ship (160, a busy boss fight; 480, the enemy pool
//                      all but full), refilled before every step (the refill is not timed).
//                      The ship is kept invulnerable so the scene stays.
//   BM_StepTestRange   game steps on the test range as a player meets it, the ship firing.
//   BM_DrawFullScene   DrawFrame of the full scene (both crowds): sort, objects, bullets, HUD.
//
// Targets: at least 20,000 steps per second with full pools (480 enemies); the full scene drawn in at most
// 8 ms.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <string>

#include "enemies/framework.h"
#include "enemies/test_range.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "play/debug_state.h"
#include "play/renderer.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "play/test_range.h"
#include "shell/bitmap_text.h"
#include "shell/program.h"
#include "shell/headless_start.h"
#include "shell/sound.h"

namespace {

constexpr int kPx = 1024;

int FireWord() { return 0x10; }

// The refills between steps are kept out of the figures by timing the steps themselves, in
// the processor time of this thread: pausing the benchmark's own clock costs more than a
// step on a virtual machine, and wall time counts whatever else the machine is running.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}
struct Clock {
  using time_point = double;
  static double now() { return ThreadSeconds(); }
};
double Seconds(double from) { return ThreadSeconds() - from; }



void StartUp() {
  static bool done = false;
  if (done) return;
  done = true;
  StartHeadless(ProgramFolderAboveExecutable());
}

void KeepShipSafe() {
  invincibleTimer = 200;  // below the 240 at which items stop feeding the shield
  gameOverTimer = 0;
  GameObject& ship = friendPool.slot[0];
  ship.hp = 3;
  shipsLeft = 3;
}

int CountType(int type) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i)
    n += enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type;
  return n;
}

// Tops every pool up to full, in fixed patterns (no random draws of the game's own).
void Refill(int round, int crowd) {
  KeepShipSafe();
  // A crowd of tough targets over the upper field.
  for (int k = CountType(kTestTarget); k < crowd; ++k) {
    const int i = (round + k) % crowd;
    const int slot = SpawnEnemy(8, 256, ((i % 16) * 28 - 210) * kPx, ((i / 16) % 20 * 12 + 10) * kPx,
                                playZ, kTestTarget, 1000000);
    if (slot < 0) break;
  }
  // Bullets of the common kinds drifting slowly across the middle.
  static const int kBulletTypes[] = {0, 2, 3, 5, 6};
  for (int i = round; SpawnEnemyBullet(2, (i * 97) & 1023, ((i * 37) % 440 - 220) * kPx,
                                       ((i * 53) % 200 + 40) * kPx, kBulletTypes[i % 5], 0,
                                       0) >= 0;
       ++i) {
  }
  // Explosions, smoke, debris and sparks.
  static const int kParticleTypes[] = {0, 1, 2, 6, 7, 16, 19};
  for (int i = round; SpawnParticle(i % 64, (i * 131) & 1023, ((i * 29) % 440 - 220) * kPx,
                                    ((i * 41) % 440 + 20) * kPx, playZ - 8 * kPx, 0, 0,
                                    kParticleTypes[i % 7]) >= 0;
       ++i) {
  }
  // Player shots climbing from the ship's row.
  for (int i = 0; i < shotPool.capacity; ++i) {
    GameObject& s = shotPool.slot[i];
    if (s.state != 0) continue;
    ClearSlot(shotPool, i);
    s.state = 1;
    s.damage = 4;
    s.power = 1;
    s.speed = 112;
    s.sequence = i % 8;
    s.hitW = s.hitH = 16;
    s.angle = s.drawAngle = 768;
    s.yv = 112 * sinTable[768];
    s.x = ((i * 7) % 200 - 100) * kPx;
    s.y = (300 + (i * 11) % 140) * kPx;
    s.z = playZ;
    s.scale = 0x18000;
    s.drawKind = 1;
  }
  // Items tumbling down.
  for (int i = 0; i < itemPool.capacity; ++i) {
    GameObject& it = itemPool.slot[i];
    if (it.state != 0) continue;
    ClearSlot(itemPool, i);
    it.state = 2;
    it.type = it.sequence = 1 + i % 2;
    it.x = ((i * 53) % 400 - 200) * kPx;
    it.y = ((i * 17) % 100) * kPx;
    it.z = playZ;
    it.yv = -1024;
    it.hitW = it.hitH = 32;
    it.zLimit = 0x4000;
    it.scale = 0x10000;
    it.drawKind = 1;
  }
}

void SetUpFullScene(int crowd) {
  StartUp();
  ResetTestRangeGame();
  SetUpTestRange();
  SetLiveInputSource(FireWord);
  friendPool.slot[0].y = 440 * kPx;  // below the crowd
  for (int i = 0; i < 4; ++i) {
    Refill(i, crowd);
    StepGame();
  }
  Refill(4, crowd);
}

void BM_StepFullPools(benchmark::State& state) {
  const int crowd = int(state.range(0));
  SetUpFullScene(crowd);
  int round = 0;
  double total = 0;
  for (auto _ : state) {
    Refill(++round, crowd);
    const Clock::time_point start = Clock::now();
    StepGame();
    const double t = Seconds(start);
    state.SetIterationTime(t);
    total += t;
  }
  state.counters["steps/s"] = double(state.iterations()) / total;
  state.counters["bullets"] = AliveCount(bulletPool);
  state.counters["particles"] = AliveCount(particlePool);
  state.counters["enemies"] = AliveCount(enemyPool);
  state.counters["shots"] = AliveCount(shotPool);
  SetLiveInputSource(nullptr);
}
BENCHMARK(BM_StepFullPools)->Arg(160)->Arg(480)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StepTestRange(benchmark::State& state) {
  StartUp();
  int steps = 0;
  double total = 0;
  for (auto _ : state) {
    if (steps % 3000 == 0) {
      ResetTestRangeGame();
      SetUpTestRange();
      SetLiveInputSource(FireWord);
    }
    KeepShipSafe();
    const Clock::time_point start = Clock::now();
    StepGame();
    const double t = Seconds(start);
    state.SetIterationTime(t);
    total += t;
    ++steps;
  }
  state.counters["steps/s"] = double(state.iterations()) / total;
  SetLiveInputSource(nullptr);
}
BENCHMARK(BM_StepTestRange)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DrawFullScene(benchmark::State& state) {
  SetUpFullScene(int(state.range(0)));
  StepGame();  // every object has picked its image
  int entries = 0;
  for (int p : {kEnemyPool, kFriendPool, kParticlePool, kItemPool}) entries += AliveCount(*allPools[p]);
  for (auto _ : state) {
    ClearScreen();
    const Clock::time_point start = Clock::now();
    DrawFrame();
    state.SetIterationTime(Seconds(start));
  }
  state.counters["sorted"] = entries;
  state.counters["bullets"] = AliveCount(bulletPool);
  SetLiveInputSource(nullptr);
}
BENCHMARK(BM_DrawFullScene)->Arg(160)->Arg(480)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
