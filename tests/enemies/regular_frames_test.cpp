// Every regular enemy of stages 0 and 1 keeps its frame inside the frames its sequence has,
// through its whole life and death, on a busy field: the image registry does not check.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "enemies/enemy_fixture.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage1/ids.h"
#include "play/state_hash.h"

namespace {

constexpr int kPx = 1024;
constexpr int kGroundWalker = 2;
constexpr int kPlatformWalker = 3;
constexpr int kController = 5;
constexpr int kStandIn = 100;

// The frames each sequence of these types has (the sheets are painted to match).
const std::map<int, int> kFramesOf = {
    {76, 2},  // crawler and its wreck
    {79, 1}, {80, 1},
    {81, 8},  // the tentacle head's pitch
    {85, 1}, {86, 1}, {87, 1}, {88, 1},
    {89, 2},  // the tail's side pods
    {90, 1}, {91, 1}, {92, 1}, {93, 1}, {94, 1}, {95, 1}, {83, 1},
    {64, 1},
    {65, 2},  // the riser's wings
    {10, 4},  // the platform gun
    {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1},
};

bool IsOurs(int type) {
  return (type >= kCrawler && type <= kHatchTentacle) || (type >= kRisingSnake && type <= kJet) ||
         (type >= kDeepRiser && type <= kGunshipSideGun);
}

class RegularFramesTest : public EnemyFixture {
 protected:
  void Stand(int slot, int z, int yv) {
    GameObject& w = Enemy(slot);
    w.state = 2;
    w.type = kStandIn;
    w.z = z;
    w.yv = yv;
    w.y = 240 * kPx;
    w.serial = 40 + slot;
    w.angle = 768;
  }

  void Place(int slot, int type, int x, int y, int spawner) {
    ClearSlot(enemyPool, slot);
    Enemy(slot).state = 1;
    Enemy(slot).type = type;
    Enemy(slot).x = x;
    Enemy(slot).y = y;
    Enemy(slot).spawner = spawner;
  }
  // Every type on one field: the crawler on its ground, the fliers, the riders on a turning
  // platform, the risers from a controller; the ship swings from side to side and now and
  // then something is shot down. `each` runs after every frame.
  template <typename Each>
  void RunBusyField(int frames, Each each) {
    Stand(kGroundWalker, playZ + 500 * kPx, 2048);
    Stand(kPlatformWalker, playZ + 64 * kPx, 0);
    Stand(kController, playZ, 0);
    Place(20, kCrawler, -100 * kPx, 0, kGroundWalker);
    Place(60, kRisingSnake, 120 * kPx, 0, -1);
    Place(90, kArmCarrier, -60 * kPx, 0, -1);
    Place(120, kJet, 0, 0, -1);
    Place(130, kPlatformGun, 60 * kPx, 0, kPlatformWalker);
    Place(131, kPlatformBeamGun, -60 * kPx, 0, kPlatformWalker);
    Place(132, kPlatformGunner, 0, 60 * kPx, kPlatformWalker);
    Place(133, kPlatformSnake, 0, -60 * kPx, kPlatformWalker);
    Place(150, kPlatformGunship, 0, 100 * kPx, kPlatformWalker);
    SpawnPart(kDeepRiser, kController, 0);
    SpawnPart(kLowRiser, kController, 1);
    for (int frame = 1; frame <= frames; ++frame) {
      Ship().x = ((frame / 90) % 2 ? 160 : -160) * kPx;
      Enemy(kPlatformWalker).rad2 = frame * 0.01;
      if (frame % 150 == 0) {
        for (int i = 0; i < enemyPool.capacity; ++i) {
          GameObject& e = Enemy(i);
          if (e.state == 2 && IsOurs(e.type) && (i + frame / 150) % 7 == 0) {
            e.state = 3;
            e.counterC = 0;
          }
        }
      }
      UpdateEnemies();
      each(frame);
    }
  }
};

TEST_F(RegularFramesTest, FramesStayInsideTheirSequencesThroughLifeAndDeath) {
  int checked = 0;
  RunBusyField(2400, [&](int frame) {
    for (int i = 0; i < bulletPool.capacity; ++i) bulletPool.slot[i].state = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = Enemy(i);
      if (e.state < 2 || !IsOurs(e.type)) continue;
      const auto it = kFramesOf.find(e.sequence);
      ASSERT_NE(it, kFramesOf.end()) << "type " << e.type << " sequence " << e.sequence;
      ASSERT_GE(e.frame, 0) << "type " << e.type;
      ASSERT_LT(e.frame, it->second) << "type " << e.type << " frame " << frame;
      ++checked;
    }
  });
  EXPECT_GT(checked, 10000);
}

// Everything these enemies remember lives in their slots and every choice comes from the
// game's random table: the same field played twice is the same game, frame by frame.
TEST_F(RegularFramesTest, TheSameFieldPlayedTwiceIsTheSameGameFrameByFrame) {
  std::vector<uint64_t> first;
  RunBusyField(1500, [&](int) { first.push_back(HashGameState()); });
  EnemyFixture::SetUp();
  std::vector<uint64_t> second;
  RunBusyField(1500, [&](int) { second.push_back(HashGameState()); });
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i + 1;
}

}  // namespace
