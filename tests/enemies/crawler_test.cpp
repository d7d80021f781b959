// The armoured crawler 165 on its ground layer, its hatches 166 and their tentacles 167.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "stages/layers_3d.h"

namespace {

// Positions are fixed point with 1024 units to a pixel, so 30 * kPx is 30 px.
constexpr int kPx = 1024;
// The crawler's spawner field points at this slot. The crawler takes its ground from this slot,
// and the group checks below skip it because it is not part of the crawler's group.
constexpr int kWalkerSlot = 2;
constexpr int kStandIn = 100;  // a type that never gets a behaviour: the walker's stand-in
constexpr int kScroll = 2048;  // the ground's 2 px per frame

class CrawlerTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    GameObject& w = Enemy(kWalkerSlot);
    w.state = 2;
    w.type = kStandIn;
    w.z = playZ + 500 * kPx;
    w.yv = kScroll;
  }

  // The slot is cleared first so that fields left from an earlier object don't carry over. State 1
  // is only set up on the next UpdateEnemies, which is why every test updates once before it reads
  // state 2.
  int PlaceCrawler(int x = 0, int slot = 20) {
    ClearSlot(enemyPool, slot);
    Enemy(slot).state = 1;
    Enemy(slot).type = kCrawler;
    Enemy(slot).x = x;
    Enemy(slot).spawner = kWalkerSlot;
    return slot;
  }

  // Runs until the crawler's mode is `mode` (at most `limit` frames); the frames run.
  int RunUntilMode(int c, int mode, int limit = 2000) {
    // If the crawler is already in `mode`, no frame runs and 0 is returned. If the mode never
    // comes, `limit` is returned.
    int n = 0;
    while (Enemy(c).mode != mode && n < limit) {
      UpdateEnemies();
      ++n;
    }
    return n;
  }

  // A tentacle from its root at the hatch to its head.
  std::vector<int> Tentacle(int hatch) {
    // The walk follows part 0 from the hatch to the root and then link by link. It stops at the
    // first missing part, and after 12 steps at most, so a longer chain shows up as a wrong size
    // rather than a hang.
    std::vector<int> links;
    int at = hatch;
    for (int k = 0; k < 12; ++k) {
      const int next = LivePart(at, 0);
      if (next < 0) break;
      links.push_back(next);
      at = next;
    }
    return links;
  }
};

TEST_F(CrawlerTest, ItLiesOnItsWalkersGroundJustAboveTheFieldAndShut) {
  const int c = PlaceCrawler(30 * kPx);
  UpdateEnemies();
  const GameObject& e = Enemy(c);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.z, playZ + 498 * kPx);
  EXPECT_EQ(e.offZ, e.z);
  EXPECT_DOUBLE_EQ(e.depthScale, DepthScaleAt(e.z));
  EXPECT_EQ(e.scale, int(e.depthScale * 65536));
  // The crawler sits 208 px above the origin, scaled by its depth.
  EXPECT_EQ(e.y, int(e.depthScale * -208 * kPx));
  EXPECT_EQ(e.x, 30 * kPx);
  EXPECT_EQ(e.hitClass, 1);
  EXPECT_EQ(e.ff3, kScroll);
  const int aux = LivePart(c, 0);
  ASSERT_GE(aux, 0);
  EXPECT_EQ(Enemy(aux).type, kHangingRoot);
  EXPECT_EQ(Enemy(aux).paramA, 4);
  EXPECT_EQ(Enemy(aux).ff3, kScroll);
  const int h1 = LivePart(c, 1), h2 = LivePart(c, 2);
  ASSERT_GE(h1, 0);
  ASSERT_GE(h2, 0);
  EXPECT_EQ(Enemy(h1).type, kCrawlerHatch);
  EXPECT_NE(Enemy(h1).flip, Enemy(h2).flip);
  // The product is below zero only when the two hatches' x offsets from the body have opposite
  // signs; a hatch exactly at the body's x fails.
  EXPECT_LT((Enemy(h1).x - e.x) * double(Enemy(h2).x - e.x), 0.0);  // one on either side
}

TEST_F(CrawlerTest, ItCrawlsInThreeLurchesThenBacksAwayAndLeavesWithItsGroup) {
  const int c = PlaceCrawler();
  UpdateEnemies();
  const int serial = Enemy(c).serial;
  std::vector<int> lurchSpeeds;
  int mode = Enemy(c).mode, frames = 0, lurchFrames = 0;
  while (Enemy(c).state == 2 && frames < 4000) {
    UpdateEnemies();
    ++frames;
    // This second check stops before a freed slot's mode is counted.
    if (Enemy(c).state != 2) break;
    // Three lurches of 40 frames each give the 120 frames expected below.
    lurchFrames += Enemy(c).mode == 1;
    if (Enemy(c).mode != mode) {
      mode = Enemy(c).mode;
      // The speed is taken on the frame a lurch (mode 1) or the backing away (mode 3) begins: 160,
      // 192, 192 for the lurches, then -128 backing.
      if (mode == 1 || mode == 3) lurchSpeeds.push_back(Enemy(c).speed);
      if (mode == 1 && lurchSpeeds.size() == 1) {
        EXPECT_GT(Enemy(c).y, 320 * kPx);
      }
    }
  }
  EXPECT_EQ(lurchSpeeds, (std::vector<int>{160, 192, 192, -128}));
  EXPECT_EQ(lurchFrames, 3 * 40);
  // Gone with every part: hatches, tentacles and the hanging root.
  EXPECT_EQ(Enemy(c).state, 0);
  // Any live slot other than the walker's that still carries the crawler's serial is a part left
  // behind.
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (i != kWalkerSlot) {
      EXPECT_FALSE(Enemy(i).state != 0 && Enemy(i).serial == serial) << i;
    }
}

TEST_F(CrawlerTest, AtItsFirstStopBothHatchesOpenAndTenLinkTentaclesRiseEndingInAHead) {
  const int c = PlaceCrawler();
  RunUntilMode(c, 2);
  // One more update after mode 2 arrives lets the hatches act on the stop before they are read.
  UpdateEnemies();
  for (int k : {1, 2}) {
    const int hatch = LivePart(c, k);
    ASSERT_GE(hatch, 0);
    EXPECT_EQ(Enemy(hatch).mode, 1);
    EXPECT_EQ(Enemy(hatch).alpha, 0);
    const std::vector<int> links = Tentacle(hatch);
    ASSERT_EQ(links.size(), 10u) << "hatch " << k;
    for (int n = 0; n < 10; ++n) {
      const GameObject& l = Enemy(links[n]);
      EXPECT_EQ(l.paramA, n + 1);
      EXPECT_EQ(l.paramB, c);
      EXPECT_EQ(l.serial, Enemy(c).serial);
      // Only the tenth link, the head, takes hits as class 8 and shows sequence 81; the nine below
      // it are class 1 and sequence 80.
      EXPECT_EQ(l.hitClass, n == 9 ? 8 : 1) << "link " << n + 1;
      EXPECT_EQ(l.sequence, n == 9 ? 81 : 80) << "link " << n + 1;
    }
  }
  // They rise out of the ground toward the viewer and stay strung together.
  for (int i = 0; i < 58; ++i) UpdateEnemies();
  const std::vector<int> links = Tentacle(LivePart(c, 1));
  ASSERT_EQ(links.size(), 10u);
  // Smaller z is nearer the viewer: the head must have risen more than 10 links of 20 px, that is
  // 200 px, out of the body's depth.
  EXPECT_LT(Enemy(links[9]).z, Enemy(c).z - 10 * 20 * kPx);
  for (int n = 1; n < 10; ++n) {
    const double dx = (Enemy(links[n]).x - Enemy(links[n - 1]).x) / double(kPx);
    const double dy = (Enemy(links[n]).y - Enemy(links[n - 1]).y) / double(kPx);
    // Comparing squared distance with 25 squared keeps each pair of neighbours within 25 px in x
    // and y without a square root.
    EXPECT_LE(dx * dx + dy * dy, 25.0 * 25.0) << "link " << n + 1;
  }
}

TEST_F(CrawlerTest, ItStaysArmouredUntilBothTentaclesAreSpent) {
  const int c = PlaceCrawler();
  RunUntilMode(c, 2);
  UpdateEnemies();
  const int root1 = LivePart(LivePart(c, 1), 0);
  const int root2 = LivePart(LivePart(c, 2), 0);
  // Setting state 3 on the tentacle's root marks it dying as if shot down. The body stays class 1
  // while the other tentacle lives.
  Enemy(root1).state = 3;
  for (int i = 0; i < 40; ++i) UpdateEnemies();
  EXPECT_EQ(PartMode(c, 1), 2);
  EXPECT_EQ(Enemy(c).hitClass, 1);
  Enemy(root2).state = 3;
  int frames = 0;
  // Once the second root dies, the body must turn class 12 within 13 frames.
  while (Enemy(c).hitClass != 12 && frames < 40) {
    UpdateEnemies();
    ++frames;
  }
  EXPECT_EQ(Enemy(c).hitClass, 12);
  EXPECT_LE(frames, 13);
  EXPECT_TRUE(Enemy(c).optionIndex & 4);
}

TEST_F(CrawlerTest, AShotOffHeadTakesItsTentacleDownLinkByLinkTowardTheHatch) {
  const int c = PlaceCrawler();
  RunUntilMode(c, 2);
  for (int i = 0; i < 100; ++i) UpdateEnemies();
  const std::vector<int> links = Tentacle(LivePart(c, 1));
  ASSERT_EQ(links.size(), 10u);
  // Link n counts as dying from the first frame it is seen in state 3. With 10 frames per link,
  // link 9 starts at frame 10 and link 1 at frame 90.
  Enemy(links[9]).state = 3;  // the head is shot down
  std::vector<int> dyingFrom(10, -1);
  dyingFrom[9] = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    UpdateEnemies();
    for (int n = 0; n < 9; ++n)
      if (dyingFrom[n] < 0 && Enemy(links[n]).state == 3) dyingFrom[n] = frame;
  }
  for (int n = 8; n >= 0; --n) {
    ASSERT_GT(dyingFrom[n], dyingFrom[n + 1]) << "link " << n + 1;
    EXPECT_EQ(dyingFrom[n] - dyingFrom[n + 1], 10) << "link " << n + 1;
  }
  // The other tentacle is untouched.
  for (int l : Tentacle(LivePart(c, 2))) EXPECT_EQ(Enemy(l).state, 2);
}

TEST_F(CrawlerTest, TheHeadAimsInDepthWithItsEightPitchFramesAndSpitsFourBullets) {
  const int c = PlaceCrawler();
  RunUntilMode(c, 2);
  UpdateEnemies();
  const int head = Tentacle(LivePart(c, 1)).back();
  std::set<int> frames;
  int volleys = 0;
  for (int i = 0; i < 900 && Enemy(head).state == 2; ++i) {
    // The ship switches sides every 100 frames, from -150 px to +150 px and back, so the head
    // keeps re-aiming through several of its pitch frames.
    Ship().x = (i / 100 % 2 ? 150 : -150) * kPx;
    // The bullet pool is emptied before each update, so the bullets found afterwards were fired in
    // this frame.
    for (int b = 0; b < bulletPool.capacity; ++b) bulletPool.slot[b].state = 0;
    UpdateEnemies();
    const GameObject& h = Enemy(head);
    ASSERT_GE(h.frame, 0);
    ASSERT_LT(h.frame, 8);
    frames.insert(h.frame);
    std::vector<int> speeds;
    for (int b = 0; b < bulletPool.capacity; ++b) {
      const GameObject& bullet = bulletPool.slot[b];
      if (bullet.state == 0 || bullet.x == 0) continue;
      if (bullet.angle == h.angle && bullet.type == 4) speeds.push_back(bullet.speed);
    }
    if (!speeds.empty()) {
      ++volleys;
      EXPECT_EQ(speeds, (std::vector<int>{32, 36, 40, 44}));
      // Each volley falls at the same point, 230, of a 280-frame cycle of spin.
      EXPECT_EQ(h.spin % 280, 230);
    }
  }
  EXPECT_GE(frames.size(), 3u);
  EXPECT_GE(volleys, 1);
}

TEST_F(CrawlerTest, WhenItDiesTheHatchesGoAtOnceAndTheWreckKeepsScrolling) {
  const int c = PlaceCrawler();
  RunUntilMode(c, 2);
  for (int i = 0; i < 30; ++i) UpdateEnemies();
  const int h1 = LivePart(c, 1);
  const std::vector<int> links = Tentacle(h1);
  // Setting counterC to 0 starts the forced death at the beginning of its dying count.
  Enemy(c).state = 3;
  Enemy(c).counterC = 0;
  UpdateEnemies();
  EXPECT_EQ(Enemy(h1).state, 0);
  for (int l : links) {
    EXPECT_EQ(Enemy(l).state, 3);
    EXPECT_EQ(Enemy(l).power, 0);  // broken up, not shot down
  }
  EXPECT_EQ(Enemy(c).z, Enemy(c).offZ + kPx);
  int y = Enemy(c).y;
  // For 179 frames the dying body shows frame 0 and moves exactly kScroll each frame; on the next
  // update it shows the wreck frame 1.
  for (int t = 1; t < 180; ++t) {
    UpdateEnemies();
    ASSERT_EQ(Enemy(c).state, 3);
    EXPECT_EQ(Enemy(c).frame, 0);
    EXPECT_EQ(Enemy(c).y - y, kScroll);
    y = Enemy(c).y;
  }
  UpdateEnemies();
  EXPECT_EQ(Enemy(c).frame, 1);  // the wreck
  int frames = 0;
  while (Enemy(c).state == 3 && frames < 3000) {
    UpdateEnemies();
    ++frames;
  }
  // It ends once its projection has passed 640 px (scaled by its depth) below the field,
  // taking its group with it.
  EXPECT_EQ(Enemy(c).state, 0);
  // ProjectY maps the wreck's y at its depth to the screen. It must pass boundBottom by more than
  // 640 px scaled by depthScale.
  EXPECT_GT(ProjectY(Enemy(c).y, Enemy(c).z), boundBottom + int(Enemy(c).depthScale * 640));
  EXPECT_LT(frames, 2500);
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (i != kWalkerSlot) {
      EXPECT_EQ(Enemy(i).state, 0) << i;
    }
}

}  // namespace
