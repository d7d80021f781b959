// A look at the last boss of stage 0 in motion: not a check, a scene. It is disabled in the
// normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='LastBossScene*'
// and it writes pictures of the boss's phases to /tmp/k2-last-boss/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enemies/last_boss_fixture.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"
#include "objects/math.h"
#include "play/renderer.h"

namespace {

class LastBossScene : public LastBossFixture {};

TEST_F(LastBossScene, DISABLED_PicturesOfEveryPhase) {
  namespace fs = std::filesystem;
  ScratchFolder folder;
  fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "data", folder.Path() + "/data");
  fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "sound", folder.Path() + "/sound");
  fs::create_directories(folder.Path() + "/save");
  const std::string out = "/tmp/k2-last-boss";
  fs::create_directories(out);
  DriverOptions o;
  o.headless = true;
  o.unpaced = true;
  EndKit();
  ConfigureKit(o);
  InitKit();
  LoadCommonGraphics();

  int shot = 0;
  // Every live enemy's hit box over the picture: red where it hurts the ship, yellow where
  // shots hit it, grey where shots pass through.
  auto boxes = [&] {
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = enemyPool.slot[i];
      if (e.state != 2 || e.type < 900 || e.type >= 2000) continue;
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

  const int body = PlaceBody();
  steps(120);
  picture("rising");
  RunUntil([&] { return Enemy(body).mode == 2; }, 2000);
  steps(200);
  picture("hover_spew");
  RunUntil([&] { return Enemy(body).mode == 4; }, 1000);
  steps(150);
  picture("rush_jaws");
  steps(400);
  picture("hover_whips");
  EndOfHover(body, 6);
  steps(600);
  picture("last_phase_tentacles");
  steps(300);
  picture("last_phase_tongue");
  Shoot(LivePart(body, 3), 100000);
  steps(120);
  picture("core_settling");
  const int core = First(kLastBossCore);
  ASSERT_GE(core, 0);
  RunUntil([&] { return Enemy(core).mode == 1; }, 2000);
  steps(200);
  picture("core_transforming");
  RunUntil([&] { return Enemy(core).mode == 2; }, 2000);
  steps(400);
  picture("core_beams");
  steps(200);
  picture("core_creatures");
  Enemy(core).wt = 2160;
  RunUntil([&] { return Enemy(core).mode == 3; }, 10);
  steps(420);
  picture("core_tentacles");
  Shoot(core, 100000);
  steps(300);
  picture("core_dying");
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
