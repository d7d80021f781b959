// The command line. A player starts the game without options; tests and tools use these to
// run it without a window, drive it from a script and collect pictures of chosen frames.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/driver.h"
#include "platform/input_script.h"
#include "platform/kit_core.h"
#include "version.h"

namespace {

// Printed to standard output for --help and -h, and by Usage to standard error after every
// rejected command line.
const char kUsage[] =
    "usage: kestrune2 [options]\n"
    "  --windowed          start in a window without asking\n"
    "  --fullscreen        start full screen without asking\n"
    "  --replay FILE       play back a replay file (a saved replay_NN.dat) after the\n"
    "                      splash, then go on to the title\n"
    "  --headless          no window and no sound device (implies --windowed); the clock\n"
    "                      advances 17 ms per frame, so runs repeat exactly\n"
    "  --unpaced           do not hold frames to 17 ms\n"
    "  --frames N          end (exit code 0) after N frames\n"
    "  --input FILE        pad and keys from a script instead of the devices; a line is\n"
    "                      FIRST[-LAST] WORD [KEY ...]  (frames from 1, WORD decimal or 0x hex,\n"
    "                      KEY DirectInput codes in decimal, # starts a comment)\n"
    "  --shot-at F1,F2,..  save the pictures of these frames as PNG files ...\n"
    "  --out DIR           ... into DIR/frame_NNNNNN.png (both options together)\n"
    "  --version           the game's version and the version of its data\n"
    "  --help              this text\n";

// Returns 2 so that ParseDriverOptions can end with return Usage(...) and still keep its promise
// of 2 after the usage; an empty problem prints the usage alone.
int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "kestrune2: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// A whole decimal number >= 1.
bool ParseFrameNumber(const std::string& text, long* out) {
  // Twelve digits at most keep the value below 10^12. Signs are refused by the digit test, and "0"
  // or "000" by the check against 1.
  if (text.empty() || text.size() > 12) return false;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return false;
  *out = value;
  return true;
}

// Each comma-separated item must be a frame number, so an empty item ("3,,5", "3,") fails the
// whole list and leaves *out untouched. "30,10,30" becomes {10, 30}: sorted and without repeats,
// which FlipScreen's binary search needs.
bool ParseFrameList(const std::string& text, std::vector<long>* out) {
  std::vector<long> frames;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string item = text.substr(start, comma == std::string::npos ? std::string::npos
                                                                     : comma - start);
    long frame = 0;
    if (!ParseFrameNumber(item, &frame)) return false;
    frames.push_back(frame);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  *out = frames;
  return true;
}

}  // namespace

// Works on a local copy and writes *out only when it returns 0. A repeated option overwrites the
// earlier one ("--frames 5 --frames 9" keeps 9). --help and --version answer as soon as they are
// reached, but any bad argument before them has already returned 2.
int ParseDriverOptions(int argc, char** argv, DriverOptions* out) {
  DriverOptions options;
  bool windowed = false;
  bool fullScreen = false;
  bool haveShots = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasInlineValue = false;
    // Both "--frames 100" and "--frames=100".
    if (arg.rfind("--", 0) == 0) {
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg.resize(eq);
        hasInlineValue = true;
      }
    }
    // Decides whether the next argument is consumed as the value. An inline but empty value
    // ("--frames=") still counts as given and is then refused by the option's own check.
    bool takesValue = arg == "--frames" || arg == "--input" || arg == "--shot-at" ||
                      arg == "--out" || arg == "--replay";
    if (hasInlineValue && !takesValue) return Usage("option " + arg + " takes no value");
    if (takesValue && !hasInlineValue) {
      if (i + 1 >= argc) return Usage("option " + arg + " needs a value");
      value = argv[++i];
    }

    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 1;
    } else if (arg == "--version") {
      std::printf("Kestrune 2 %s\ndata %s\n", kGameVersion, kDataVersion);
      return 1;
    } else if (arg == "--replay") {
      if (value.empty()) return Usage("--replay needs a file name");
      options.replayFile = value;
    } else if (arg == "--windowed") {
      windowed = true;
    } else if (arg == "--fullscreen") {
      fullScreen = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--unpaced") {
      options.unpaced = true;
    } else if (arg == "--frames") {
      if (!ParseFrameNumber(value, &options.frameLimit))
        return Usage("--frames needs a whole number of frames, 1 or more: " + value);
    } else if (arg == "--input") {
      if (value.empty()) return Usage("--input needs a file name");
      options.inputScript = value;
    } else if (arg == "--shot-at") {
      if (!ParseFrameList(value, &options.shotFrames))
        return Usage("--shot-at needs frame numbers (1 or more) separated by commas: " + value);
      haveShots = true;
    } else if (arg == "--out") {
      if (value.empty()) return Usage("--out needs a folder");
      options.outDir = value;
    } else {
      return Usage("unknown option " + arg);
    }
  }

  // These checks run after the loop, so the order of the options on the command line does not
  // matter.
  if (windowed && fullScreen) return Usage("--windowed and --fullscreen exclude each other");
  if (options.headless && fullScreen) return Usage("--headless runs without a screen");
  // True exactly when one of the two was given without the other.
  if (haveShots != !options.outDir.empty()) return Usage("--shot-at and --out go together");
  // Headless with full screen was refused above, so these two assignments never conflict.
  if (windowed || options.headless) options.fullScreenAnswer = 0;
  if (fullScreen) options.fullScreenAnswer = 1;

  // A broken script is reported now, before any window opens.
  if (!options.inputScript.empty()) {
    InputScript script;
    std::string error;
    // The parsed script is thrown away; only the message matters here, and LoadInputScript already
    // prefixes it with the file and the line.
    if (LoadInputScript(options.inputScript, &script, &error) != 0) {
      std::fprintf(stderr, "kestrune2: %s\n", error.c_str());
      return 2;
    }
  }
  *out = options;
  return 0;
}

// The script is read again here rather than handed over from the parser, so that a caller
// that builds its options by hand (tests, tools) gets the same checks.
void ConfigureKit(const DriverOptions& options) {
  // Stays empty when no script file is named.
  InputScript script;
  if (!options.inputScript.empty()) {
    std::string error;
    if (LoadInputScript(options.inputScript, &script, &error) != 0) {
      std::fprintf(stderr, "kestrune2: %s\n", error.c_str());
      // ConfigureKit has no result to return, so a bad script ends the process with the same code
      // 2 that ParseDriverOptions returns for it.
      std::exit(2);
    }
  }
  // InstallOptions decides from options.inputScript, not from this script, whether pad and keys
  // come from the script or from the devices.
  kit::InstallOptions(options, std::move(script));
}
