// Inside the kit: what kit_core.cpp shares with the two backends (the SDL window and the
// headless one) and with the command line. Not for the game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/driver.h"
#include "platform/input_script.h"

namespace kit {

// The window as the game asked for it (ChangeWindowMode, SetWindowScale, ...). The game
// starts full screen unless it asks for a window before InitKit.
struct WindowRequest {
  bool windowed = false;
  bool resizable = true;
  double scaleX = 1.0;
  double scaleY = 1.0;
  std::string title = "Kestrune 2";
};
const WindowRequest& Window();

// One backend is chosen at InitKit by the headless option. Table dispatch keeps the kit's
// operations in one place and each backend a handful of plain functions.
struct Backend {
  bool (*open)(const WindowRequest& window);  // false after saying why on stderr
  void (*close)();
  void (*present)(const uint32_t* pixels);    // 640 x 480, 0x00RRGGBB
  int (*pump)();                              // -1 once the window was closed
  uint32_t (*padWord)();
  int (*keyDown)(int dik);
  void (*applyWindow)(const WindowRequest& window);  // mode, size or title changed
  int (*milliseconds)();                      // 31 bits
  void (*sleep)(int ms);
};
extern const Backend kSdlBackend;
extern const Backend kHeadlessBackend;

// ConfigureKit's work once the script (if any) has been read.
void InstallOptions(const DriverOptions& options, InputScript script);

// Tests put the program folder elsewhere; "" returns to the default. Without this the
// folder is $K2_PROGRAM_DIR when that is set, else the folder of the executable.
void SetProgramFolder(const std::string& folder);

// Data files still open are closed when the kit ends (data_files.cpp).
void CloseAllDataFiles();

}  // namespace kit
