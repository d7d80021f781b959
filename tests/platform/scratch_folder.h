// A private program folder for one test: made empty, handed to the kit, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kit_core.h"

class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/k2-kit-test-XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "";
    kit::SetProgramFolder(path_);
  }
  ~ScratchFolder() {
    kit::SetProgramFolder("");
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

  // Writes bytes to a file under the folder (relative name with '/'), making its folders.
  std::string Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  std::string path_;
};
