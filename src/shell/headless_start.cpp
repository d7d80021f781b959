/*
 * Start-up for programs beside the game. The kit is configured headless and unpaced before
 * InitKit. Then the fixed tables, pools, sound, side-panel images, fonts and default keys are set
 * up as the game needs before its first stage.
 */
#include "shell/headless_start.h"

#include <unistd.h>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "play/debug_state.h"
#include "shell/bitmap_text.h"
#include "shell/program.h"
#include "shell/sound.h"

std::string ProgramFolderAboveExecutable() {
  char path[4096];
  // One byte is kept free for the terminator, which readlink does not write.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "..";
  path[n] = 0;
  std::string folder(path);
  // Two cuts at '/': /g/tools/app becomes /g/tools, then /g.
  folder = folder.substr(0, folder.rfind('/'));
  return folder.substr(0, folder.rfind('/'));
}

void StartHeadless(const std::string& programFolder) {
  DriverOptions headless;
  headless.headless = true;
  headless.unpaced = true;
  ConfigureKit(headless);
  kit::SetProgramFolder(programFolder);
  InitKit();
  SetScreenMode(640, 480, 16, 60);
  BuildTrigTables();
  ShuffleRandomTable();
  SetProjectionConstants();
  SetPoolCapacities();
  InitMusicList();
  LoadSoundEffects();
  LoadFrameImages();
  LoadFonts();
  DefaultKeys();
  viewWidth = 384;
  debugMode = 0;
}
