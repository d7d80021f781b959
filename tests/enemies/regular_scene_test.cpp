// A look at the climbers and the crawler of stage 0 in motion: not a check, a scene. It is
// disabled in the normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='RegularScene*'
// and it writes pictures to /tmp/k2-regular/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enemies/enemy_fixture.h"
#include "enemies/scene_pictures.h"
#include "enemies/stage0/ids.h"
#include "objects/math.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"
#include "play/renderer.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"

namespace {

// Plays three scenes through the full game step and saves a picture after set numbers of frames: a
// rising snake with a jet, an arm carrier and its volleys, and a crawler on the ground object in
// slot 2. Pools are cleared and the ship and options placed again between scenes. At the end the
// kit is restored to default driver options.
constexpr int kPx = 1024;

class RegularScene : public EnemyFixture {};

TEST_F(RegularScene, DISABLED_PicturesOfTheClimbersAndTheCrawler) {
  ScenePictures pictures("/tmp/k2-regular");
  LoadLaidOutSheet(kStageSheets[0].layout);
  LoadLaidOutSheet(kStageSheets[1].layout);
  // A count far above the 2,676 steps these scenes take, so hits on the ship don't interrupt them.
  invincibleTimer = 1 << 20;

  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) RunGameStep();
  };
  auto place = [&](int slot, int type, int x, int spawner) {
    ClearSlot(enemyPool, slot);
    Enemy(slot).state = 1;
    Enemy(slot).type = type;
    Enemy(slot).x = x;
    Enemy(slot).spawner = spawner;
  };

  place(20, kRisingSnake, -80 * kPx, -1);
  place(60, kJet, 120 * kPx, -1);
  steps(200);
  pictures.Take("snake_and_jet");
  // Shoves the snake's head 60 px sideways so the next picture shows how its tail follows.
  Enemy(20).x += 60 * kPx;
  steps(6);
  pictures.Take("snake_jerked");
  steps(400);
  pictures.Take("snake_later");
  ClearAllPools();
  PlaceShipAndOptions();

  place(20, kArmCarrier, 0, -1);
  steps(300);
  pictures.Take("arm_carrier");
  steps(900);
  pictures.Take("arm_carrier_volleys");
  ClearAllPools();
  PlaceShipAndOptions();

  // Slot 2 becomes a live object of type 100 sitting 500 px deep with yv 2048, and the crawler
  // names it as its spawner.
  GameObject& w = Enemy(2);
  w.state = 2;
  w.type = 100;
  w.z = playZ + 500 * kPx;
  w.yv = 2048;
  place(20, kCrawler, 0, 2);
  steps(450);
  pictures.Take("crawler_first_stop");
  steps(120);
  pictures.Take("crawler_tentacles");
  steps(300);
  pictures.Take("crawler_tentacles_later");

  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
