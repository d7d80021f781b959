// A look at the mid-boss of stage 0 in motion: not a check, a scene. It is disabled in the
// normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='MidBossScene*'
// and it writes pictures of the boss's phases to /tmp/k2-mid-boss/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/stage0/ids.h"
#include "objects/math.h"
#include "objects/trig_lookup.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"
#include "play/renderer.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage0_boss_sheets.h"

namespace {

class MidBossScene : public EnemyFixture {};

TEST_F(MidBossScene, DISABLED_PicturesOfEveryPhase) {
  namespace fs = std::filesystem;
  ScratchFolder folder;
  fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "data", folder.Path() + "/data");
  fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "sound", folder.Path() + "/sound");
  fs::create_directories(folder.Path() + "/save");
  const std::string out = "/tmp/k2-mid-boss";
  fs::create_directories(out);
  DriverOptions o;
  o.headless = true;
  o.unpaced = true;
  EndKit();
  ConfigureKit(o);
  InitKit();
  LoadCommonGraphics();
  InitMusicList();
  ReleaseSheet(kMidBossSheet.slot);
  ReleaseSheet(kMidBossNameSheet.slot);
  mapWide = 480;  // as the area-2 controller leaves it
  invincibleTimer = 1 << 20;  // the ship never dies here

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
  // The ship sways from side to side along the bottom of the field.
  int frame = 0;
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      Ship().x = CosAt(frame * 2) * 8 * 150;
      Ship().y = 400 * kPx;
      RunGameStep();
    }
  };

  constexpr int kBody = 300;
  GameObject& b = Enemy(kBody);
  ClearSlot(enemyPool, kBody);
  b.state = 1;
  b.type = kMidBoss;
  steps(200);
  picture("entrance_name");
  steps(400);
  picture("rising");
  steps(300);
  picture("armour_and_arms");
  steps(650);
  picture("sunk_missiles");
  for (int k : {1, 2})
    if (LivePart(kBody, k) >= 0) RetireEnemy(b.children[k]);
  steps(150);
  picture("whips_growing");
  steps(450);
  picture("whips_lashing");
  if (LivePart(kBody, 0) >= 0) RetireEnemy(b.children[0]);
  steps(200);
  picture("exposed_fans");
  RetireEnemy(kBody);
  steps(300);
  picture("dying");
  steps(700);
  picture("blowing_up");
  ReleaseSheet(kMidBossSheet.slot);
  ReleaseSheet(kMidBossNameSheet.slot);
  if (musicHandle != -1) DeleteSoundHandle(musicHandle);
  musicHandle = -1;
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
