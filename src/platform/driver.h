// The program's command line: how tests and tools drive the game (headless runs, input
// scripts, screenshots, a frame limit). Without options the game runs as a player knows it.
#pragma once

#include <string>
#include <vector>

struct DriverOptions {
  int fullScreenAnswer = -1;  // -1 ask the player, 0 windowed, 1 full screen
  bool headless = false;      // no window, no audio device, virtual clock
  bool unpaced = false;       // EndFrame does not wait
  long frameLimit = 0;        // end with code 0 after this many frames; 0 = no limit
  std::string inputScript;    // pad words and keys per frame instead of the devices
  std::vector<long> shotFrames;
  std::string outDir;         // where the frames of shotFrames are written
  std::string replayFile;     // a replay slot file to play after the splash, then the title
};

// Parses argv[1..]. Returns 0 to start the game, 1 when the command line was answered
// (--help, --version: printed to standard output, nothing to start), or 2 after printing the
// usage to standard error.
int ParseDriverOptions(int argc, char** argv, DriverOptions* out);

// Hands the options to the kit; call before anything else of the kit.
void ConfigureKit(const DriverOptions& options);
