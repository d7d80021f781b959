// A look at the climbers and the crawler of stage 0 in motion: not a check, a scene. It is
// disabled in the normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='RegularScene*'
// and it writes pictures to /tmp/k2-regular/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enemies/enemy_fixture.h"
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

constexpr int kPx = 1024;

class RegularScene : public EnemyFixture {};

TEST_F(RegularScene, DISABLED_PicturesOfTheClimbersAndTheCrawler) {
  namespace fs = std::filesystem;
  kit::SetProgramFolder(K2_PROGRAM_DIR);
  ScratchFolder folder;
  fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "data", folder.Path() + "/data");
  fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "sound", folder.Path() + "/sound");
  fs::create_directories(folder.Path() + "/save");
  const std::string out = "/tmp/k2-regular";
  fs::create_directories(out);
  DriverOptions o;
  o.headless = true;
  o.unpaced = true;
  EndKit();
  ConfigureKit(o);
  InitKit();
  LoadCommonGraphics();
  LoadLaidOutSheet(kStageSheets[0].layout);
  LoadLaidOutSheet(kStageSheets[1].layout);
  invincibleTimer = 1 << 20;

  int shot = 0;
  auto boxes = [&] {
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = enemyPool.slot[i];
      if (e.state != 2 || e.type >= 2000 || e.type == 100) continue;
      const uint32_t colour = e.hitClass >= 8 ? 0xFF4040u : e.hitClass >= 2 ? 0xFFFF40u : 0x808080u;
      const int x0 = ScreenX(e.x - e.hitW * kPx, e.z), x1 = ScreenX(e.x + e.hitW * kPx, e.z);
      const int y0 = ScreenY(e.y - e.hitH * kPx, e.z), y1 = ScreenY(e.y + e.hitH * kPx, e.z);
      DrawLineSegment(x0, y0, x1, y0, colour, 1);
      DrawLineSegment(x1, y0, x1, y1, colour, 1);
      DrawLineSegment(x1, y1, x0, y1, colour, 1);
      DrawLineSegment(x0, y1, x0, y0, colour, 1);
    }
  };
  auto picture = [&](const char* name) {
    ClearScreen();
    DrawFrame();
    boxes();
    const std::string file = "save\\" + std::string(name) + ".png";
    SaveDrawScreen(0, 0, 640, 480, file.c_str(), 2);
    fs::copy_file(folder.Path() + "/save/" + name + ".png",
                  out + "/" + std::to_string(++shot) + "_" + name + ".png",
                  fs::copy_options::overwrite_existing);
  };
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
  picture("snake_and_jet");
  Enemy(20).x += 60 * kPx;
  steps(6);
  picture("snake_jerked");
  steps(400);
  picture("snake_later");
  ClearAllPools();
  PlaceShipAndOptions();

  place(20, kArmCarrier, 0, -1);
  steps(300);
  picture("arm_carrier");
  steps(900);
  picture("arm_carrier_volleys");
  ClearAllPools();
  PlaceShipAndOptions();

  GameObject& w = Enemy(2);
  w.state = 2;
  w.type = 100;
  w.z = playZ + 500 * kPx;
  w.yv = 2048;
  place(20, kCrawler, 0, 2);
  steps(450);
  picture("crawler_first_stop");
  steps(120);
  picture("crawler_tentacles");
  steps(300);
  picture("crawler_tentacles_later");

  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
  kit::SetProgramFolder("");
}

}  // namespace
