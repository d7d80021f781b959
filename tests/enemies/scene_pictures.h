// For the disabled scene tests that write pictures of enemies in motion (run them with
// --gtest_also_run_disabled_tests): the kit started headless on a scratch program folder that
// sees the build's data, the common sheets loaded, and pictures of the frame with every
// enemy's hit box drawn over it — red where it hurts the ship, yellow where shots hit it,
// grey where shots pass through — numbered in the order taken.
#pragma once

#include <filesystem>
#include <string>

#include "enemies/blocks.h"
#include "objects/math.h"
#include "objects/pools.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/scratch_folder.h"
#include "play/renderer.h"
#include "stages/graphics_registry.h"

class ScenePictures {
 public:
  explicit ScenePictures(const std::string& outDir) : out_(outDir) {
    namespace fs = std::filesystem;
    fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "data", folder_.Path() + "/data");
    fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "sound", folder_.Path() + "/sound");
    fs::create_directories(folder_.Path() + "/save");
    fs::create_directories(out_);
    DriverOptions o;
    o.headless = true;
    o.unpaced = true;
    EndKit();
    ConfigureKit(o);
    InitKit();
    LoadCommonGraphics();
  }

  // The frame as the game draws it, with the hit boxes, into OUT/N_NAME.png.
  void Take(const char* name) {
    ClearScreen();
    DrawFrame();
    HitBoxes();
    const std::string file = "save\\" + std::string(name) + ".png";
    SaveDrawScreen(0, 0, 640, 480, file.c_str(), 2);
    std::filesystem::copy_file(folder_.Path() + "/save/" + name + ".png",
                               out_ + "/" + std::to_string(++shot_) + "_" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing);
  }

 private:
  static void HitBoxes() {
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = enemyPool.slot[i];
      // Script objects and the inert stand-ins carry no body worth showing.
      if (e.state != 2 || e.type >= 2000 || e.type == 100) continue;
      const uint32_t colour = e.hitClass >= 8 ? 0xFF4040u : e.hitClass >= 2 ? 0xFFFF40u : 0x808080u;
      const int x0 = ScreenX(e.x - e.hitW * kPx, e.z), x1 = ScreenX(e.x + e.hitW * kPx, e.z);
      const int y0 = ScreenY(e.y - e.hitH * kPx, e.z), y1 = ScreenY(e.y + e.hitH * kPx, e.z);
      DrawLineSegment(x0, y0, x1, y0, colour, 1);
      DrawLineSegment(x1, y0, x1, y1, colour, 1);
      DrawLineSegment(x1, y1, x0, y1, colour, 1);
      DrawLineSegment(x0, y1, x0, y0, colour, 1);
    }
  }

  ScratchFolder folder_;
  std::string out_;
  int shot_ = 0;
};
