// The last boss of stage 0 on an empty stage: the generated sheets within reach (the body
// loads its own), an untouchable ship, and helpers that find the boss's parts, shoot them
// and fast-forward its phases.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/enemy_fixture.h"
#include "enemies/stage0/ids.h"
#include "enemies/shared/ids.h"
#include "objects/play_state.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "stages/graphics_registry.h"
#include "stages/stage0_boss_sheets.h"

class LastBossFixture : public EnemyFixture {
 protected:
  static constexpr int kPx = 1024;
  static constexpr int kBodySlot = 20;

  void SetUp() override {
    EnemyFixture::SetUp();
    kit::SetProgramFolder(K2_PROGRAM_DIR);
    ReleaseSheet(kLastBossSheet.slot);
    mapWide = 640;
    invincibleTimer = 1 << 20;  // the ship never dies here
  }

  void TearDown() override {
    ReleaseSheet(kLastBossSheet.slot);
    kit::SetProgramFolder("");
    EnemyFixture::TearDown();
  }

  // The body as the map places it: a walker's record in a free slot, set up on the next
  // update.
  int PlaceBody() {
    GameObject& b = Enemy(kBodySlot);
    ClearSlot(enemyPool, kBodySlot);
    b.state = 1;
    b.type = kLastBoss;
    b.x = 96 * kPx;
    b.y = 0;
    b.hitClass = 0;
    b.spawner = 3;
    UpdateEnemies();
    return kBodySlot;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) UpdateEnemies();
  }

  // Steps until the predicate holds (at most `limit` frames); the frames it took, or -1.
  template <class F>
  int RunUntil(F done, int limit) {
    for (int i = 1; i <= limit; ++i) {
      UpdateEnemies();
      if (done()) return i;
    }
    return -1;
  }

  std::vector<int> Live(int type) {
    std::vector<int> slots;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) slots.push_back(i);
    return slots;
  }

  int First(int type) {
    const std::vector<int> s = Live(type);
    return s.empty() ? -1 : s[0];
  }

  // One player shot of `damage` right on the enemy, resolved at once.
  void Shoot(int slot, int damage) {
    const GameObject& e = Enemy(slot);
    GameObject& s = shotPool.slot[0];
    ClearSlot(shotPool, 0);
    s.state = 1;
    s.x = e.x;
    s.y = e.y;
    s.z = e.z;
    s.hitW = s.hitH = 1;
    s.damage = damage;
    s.power = 0;
    UpdatePlayerShots();
  }

  // The body brought to the end of a hovering phase: the next frame decides what follows.
  void EndOfHover(int body, int rounds) {
    GameObject& b = Enemy(body);
    b.mode = 2;
    b.wt = 720;
    b.paramB = rounds;
  }

  // The body in its last phase, heart open.
  int BodyInLastPhase() {
    const int body = PlaceBody();
    RunUntil([&] { return Enemy(body).mode == 2; }, 2000);
    EndOfHover(body, 6);
    Run(2);
    return body;
  }
};
