// A stage as set-up leaves it, for the ship, shot and item tests: fixed tables built, pools
// empty, the play state of a fresh game, the ship and its options placed.
#pragma once

#include <gtest/gtest.h>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "persist/keys.h"
#include "play/game_flow.h"
#include "play/stage_state.h"

class ShipFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    ClearAllPools();
    ResetGame();
    stageIndex = 0;
    padState = 0;
    fireRequest = 0;
    weaponMode = 2;
    shotsDisabled = inputDisabled = 0;
    inputPosition = 32;
    boundLeft = -992, boundRight = 992, boundTop = 0, boundBottom = 480;
    cmx = 0;
    shakeX = shakeY = shakeVX = shakeVY = shakeTimer = 0;
    DefaultKeys();  // SHOT 0x10, HOLD 0x20, HOLD2 0x40
    PlaceShipAndOptions();
  }

  GameObject& Ship() { return friendPool.slot[0]; }

  // Frames of the friend pool with the stage loop's game-over count around them.
  void RunFriends(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++inputPosition;
      UpdateFriends();
      if (gameOverTimer > 0) ++gameOverTimer;
    }
  }

  // A shootable enemy in the given slot.
  GameObject& PlaceEnemy(int slot, int x, int y, int z, int hp, int hitClass = 8) {
    GameObject& e = enemyPool.slot[slot];
    ClearSlot(enemyPool, slot);
    e.state = 2;
    e.type = 100;
    e.x = x;
    e.y = y;
    e.z = z;
    e.hp = e.hpMax = hp;
    e.hitClass = hitClass;
    e.hitW = e.hitH = 16;
    e.power = 100;
    return e;
  }
};
