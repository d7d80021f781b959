// The enemy pool's per-frame update with the pool full, in enemy steps per second: every
// one of the 512 slots live each frame. Two scenes:
//   Inert: 510 active solid bodies without behaviour scattered over the field, with the
//          ship and a shield bubble up: the dispatch and the contact epilogue alone.
//   Targets: the test range's drifting targets and gunners in every free slot, so each
//          frame runs 500 real behaviours (steering, animation, aimed fire) as well.
// The whole game step must stay above 20,000 steps per second; this is its enemy share.
#include <benchmark/benchmark.h>

#include "enemies/framework.h"
#include "enemies/test_range.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "persist/keys.h"
#include "play/game_flow.h"
#include "play/stage_state.h"

namespace {

void FreshStage() {
  BuildTrigTables();
  ShuffleRandomTable();
  SetProjectionConstants();
  SetPoolCapacities();
  ClearAllPools();
  ResetGame();
  stageIndex = 0;
  boundLeft = -992, boundRight = 992, boundTop = 0, boundBottom = 480;
  DefaultKeys();
  PlaceShipAndOptions();
  enemyPool.nextSerial = 10;
  ShieldUp(64);
}

// A spread of points over the field from the fixed random table.
int FieldX() { return (NextRandom() % 480 - 240) * 1024; }
int FieldY() { return (NextRandom() % 400) * 1024; }

void BM_UpdateEnemiesInert(benchmark::State& state) {
  FreshStage();
  for (int i = 2; i < enemyPool.capacity; ++i) {
    GameObject& e = enemyPool.slot[i];
    e.state = 2;
    e.type = 100;
    e.x = FieldX();
    e.y = FieldY();
    e.z = playZ;
    e.hitW = e.hitH = 16;
    e.hitClass = 8;
    e.pushBack = 0;  // keep the scene still from frame to frame
  }
  invincibleTimer = 1 << 30;  // contact is tested, but no miss changes the scene
  for (auto _ : state) UpdateEnemies();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateEnemiesInert);

void BM_UpdateEnemiesTargets(benchmark::State& state) {
  FreshStage();
  invincibleTimer = 1 << 30;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh pool every 100 frames: targets drift away and the bullet pool fills up.
    ClearAllPools();
    PlaceShipAndOptions();
    for (int i = 16; i < enemyPool.capacity; ++i)
      SpawnEnemy(8, 256, FieldX(), FieldY(), playZ, i % 8 == 0 ? kTestGunner : kTestTarget, 160);
    UpdateEnemies();  // their set-up frame
    state.ResumeTiming();
    for (int frame = 0; frame < 100; ++frame) UpdateEnemies();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_UpdateEnemiesTargets);

}  // namespace

BENCHMARK_MAIN();
