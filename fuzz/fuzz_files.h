// For the targets whose loader reads a file by its game path rather than bytes: a program
// folder of the target's own under /tmp, made once, into which each input is written.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/kit_core.h"

inline const std::string& FuzzProgramFolder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/k2-fuzz-XXXXXX";
    std::string made = mkdtemp(pattern) ? pattern : "/tmp";
    std::filesystem::create_directories(made + "/save");
    std::filesystem::create_directories(made + "/data");
    kit::SetProgramFolder(made);
    return made;
  }();
  return folder;
}

// Writes the input as <program folder>/<relative> and gives back its real path.
inline std::string PutFuzzFile(const char* relative, const uint8_t* data, size_t size) {
  const std::string path = FuzzProgramFolder() + "/" + relative;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}
