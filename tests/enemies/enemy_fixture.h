// A stage as set-up leaves it, for the enemy framework's tests: the ship fixture's fresh
// game with the ship and its options placed, plus the enemy pool's serial start, bare
// map slots and a stage number that has no plan of its own.
#pragma once

#include <gtest/gtest.h>

#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/items.h"
#include "objects/particles.h"
#include "objects/shots.h"
#include "objects/ship_fixture.h"
#include "play/stage_state.h"
#include "stages/tile_maps.h"

class EnemyFixture : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    enemyPool.nextSerial = 10;
    stageId = 99;
    gameOverTimer = 0;
    invincibleTimer = 0;
    stagePhase = 0;
    missTotal = 0;
    for (TileMap& m : tileMaps) {
      m.spawnCount = 0;
      m.columns = m.rows = 0;
    }
  }

  GameObject& Enemy(int slot) { return enemyPool.slot[slot]; }

  // An active enemy of `type` (a type without behaviour unless said otherwise) at a point.
  GameObject& PlaceActive(int slot, int type, int x, int y, int hitClass = 8) {
    GameObject& e = PlaceEnemy(slot, x, y, playZ, 100, hitClass);
    e.type = type;
    return e;
  }

  // One whole game step in the stage loop's order, with the stage loop's game-over count.
  void RunGameStep() {
    ++inputPosition;
    UpdateFireRequest();
    UpdateFriends();
    UpdateEnemies();
    UpdatePlayerShots();
    UpdateEnemyBullets();
    UpdateParticles();
    UpdateItems();
    if (gameOverTimer > 0) ++gameOverTimer;
  }
};
