// A busy stretch of stage 0 with every regular enemy of this set on screen at once, the ship
// firing all the while: every image stays inside its painted sequence, and the same start
// plays the same game twice, frame for frame.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "play/state_hash.h"

namespace {

constexpr int kInert = 100;

class Stage0SceneTest : public EnemyFixture {
 protected:
  void Place(int slot, int type, int xPx, int spawnParam = 0, int spawner = -1) {
    GameObject& e = Enemy(slot);
    ClearSlot(enemyPool, slot);
    e.state = 1;
    e.type = type;
    e.x = xPx * kPx;
    e.spawnParam = spawnParam;
    e.spawner = spawner;
  }

  void Stage() {
    GameObject& walker = PlaceActive(5, kInert, 0, -752 * kPx, 1);
    walker.z = playZ + 1000 * kPx;
    walker.yv = 448;
    GameObject& prop = PlaceActive(6, kInert, -150 * kPx, 40 * kPx, 1);
    prop.angle = 300;
    Place(20, kSpinningStar, 100);
    Place(40, kCarrier, -60);
    Place(60, kStreamEmitter, -120, 0x10);
    Place(61, kStreamEmitter, 120, 0x31);
    Place(62, kGunship, 0);
    Place(63, kGroundTarget, 40, 0, 5);
    Place(64, kTowerBase, -40, 0, 5);
    Enemy(64).spawner = 5;
    const int root = SpawnPart(kHangingRoot, 62, 0);
    if (root >= 0) Enemy(root).paramA = 2;
    SpawnEnemy(512, 200, 0, 100 * kPx, playZ + 256 * kPx, kBossMissile, 200);
  }

  // Frames the art holds for a sequence: the missile has four, every other sheet eight.
  static int FramesOf(int sequence) { return sequence == 32 ? 4 : 8; }
};

TEST_F(Stage0SceneTest, ImagesStayInTheirSequencesAndTheSameStartPlaysTheSameGame) {
  std::vector<uint64_t> first;
  for (int run = 0; run < 2; ++run) {
    ClearAllPools();
    PlaceShipAndOptions();
    enemyPool.nextSerial = 10;
    randomCursor = 0;
    inputPosition = 32;
    invincibleTimer = 1 << 20;  // the ship stays to watch it all
    Stage();
    for (int frame = 0; frame < 1500; ++frame) {
      padState = 0x10;  // fire throughout
      if (frame % 200 == 0) SpawnPart(kSmallFlier, 6, 0);
      RunGameStep();
      for (int i = 0; i < enemyPool.capacity; ++i) {
        const GameObject& e = Enemy(i);
        if (e.state == 0 || e.type == kInert) continue;
        ASSERT_GE(e.frame, 0) << "type " << e.type << " frame " << frame;
        ASSERT_LT(e.frame, FramesOf(e.sequence)) << "type " << e.type << " frame " << frame;
      }
      const uint64_t h = HashGameState();
      if (run == 0) {
        first.push_back(h);
      } else {
        ASSERT_EQ(h, first[frame]) << "the runs part at frame " << frame;
      }
    }
  }
}

}  // namespace
