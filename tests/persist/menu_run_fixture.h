// A program folder of the test's own for the menus: the build's data and sound linked in, an
// empty save folder, the headless kit driven by an input script, the fonts loaded. The menus
// are endless loops until their input ends them, so a script always ends with Esc a while
// after its last line: a menu that fails to leave then ends the process, and the guard below
// turns that exit into a failure instead of a silent pass.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "persist/keys.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/kit_internal.h"
#include "shell/bitmap_text.h"

namespace menurun {

inline bool& ExitIsFailure() {
  static bool armed = false;
  return armed;
}

inline void ExitGuard() {
  if (ExitIsFailure()) {
    std::fprintf(stderr, "FAIL: the screen under test did not leave before its script ran out\n");
    std::fflush(stderr);
    _exit(1);
  }
}

}  // namespace menurun

class MenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool guardInstalled = false;
    if (!guardInstalled) {
      std::atexit(menurun::ExitGuard);
      guardInstalled = true;
    }
    char pattern[] = "/tmp/k2-menus-test-XXXXXX";
    folder_ = mkdtemp(pattern) ? pattern : "";
    ASSERT_FALSE(folder_.empty());
    std::filesystem::create_directory_symlink(std::string(K2_PROGRAM_DIR) + "/data",
                                              folder_ + "/data");
    std::filesystem::create_directory_symlink(std::string(K2_PROGRAM_DIR) + "/sound",
                                              folder_ + "/sound");
    std::filesystem::create_directories(folder_ + "/save");
    kit::SetProgramFolder(folder_);
    DefaultKeys();
  }

  void TearDown() override {
    menurun::ExitIsFailure() = false;
    EndKit();
    ConfigureKit(DriverOptions{});
    kit::SetProgramFolder("");
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // From now on the pad and keys follow this script, its frame 1 being the next frame drawn.
  // Esc follows `slack` frames after the last frame the script names.
  void Script(const std::string& text, long slack = 120) {
    long last = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      long first = 0, end = 0;
      const int got = std::sscanf(line.c_str(), "%ld-%ld", &first, &end);
      if (got >= 1 && (got == 2 ? end : first) > last) last = got == 2 ? end : first;
    }
    const std::string path = folder_ + "/input.txt";
    std::ofstream(path) << text << "\n" << last + slack << " 0 1\n";
    EndKit();
    DriverOptions options;
    options.headless = true;
    options.unpaced = true;
    options.inputScript = path;
    ConfigureKit(options);
    ASSERT_EQ(InitKit(), 0);
    LoadFonts();
    menurun::ExitIsFailure() = true;
  }

  // Frames presented since the script began.
  long Frames() const { return kit::FramesPresented(); }

  std::string SavePath(const char* name) const { return folder_ + "/save/" + name; }

  std::vector<uint8_t> ReadSave(const char* name) const {
    std::ifstream in(SavePath(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  void WriteSave(const char* name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(SavePath(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};
