// The screens around the stages run as the program runs them: a headless kit over a private
// program folder that sees the generated data/ and sound/ of the build and has its own
// empty save/, the fixed tables, fonts, effects and keys loaded, and pad and keys coming
// from an input script whose frame 1 is the next frame drawn.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"
#include "play/debug_state.h"
#include "play/stage_state.h"
#include "shell/bitmap_text.h"
#include "shell/sound.h"

class FlowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "data", folder.Path() + "/data");
    fs::create_directory_symlink(fs::path(K2_PROGRAM_DIR) / "sound", folder.Path() + "/sound");
    fs::create_directories(folder.Path() + "/save");
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    viewWidth = 384;
    DefaultKeys();  // SHOT 0x10, HOLD 0x20
    InitMusicList();
    Script("");
    replayMode = 0;
    debugMode = 0;
    debugKeyLatch = 0;
    for (int& v : debugViews) v = 0;
  }
  void TearDown() override {
    StopSoundHandle(musicHandle);
    DeleteSoundHandle(musicHandle);
    musicHandle = -1;
    replayMode = 0;
    debugMode = 0;
    DeleteAllImages();
    EndKit();
    ConfigureKit(DriverOptions{});
  }

  // Pad and keys from now on come from this script (FIRST[-LAST] WORD [KEY ...] lines);
  // frame 1 is the next frame drawn. The kit is started afresh for it, with the fonts and
  // effects loaded again.
  void Script(const std::string& text) {
    DriverOptions o;
    o.headless = true;
    o.unpaced = true;
    o.inputScript = folder.Write("input.txt", text.empty() ? "# nothing held\n" : text);
    StopSoundHandle(musicHandle);
    musicHandle = -1;
    EndKit();
    ConfigureKit(o);
    InitKit();
    LoadSoundEffects();
    LoadFonts();
  }

  // Frames drawn since the last Script.
  static long Frames() { return kit::FramesPresented(); }

  ScratchFolder folder;
};
