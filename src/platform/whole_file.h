// Files written whole or not at all: the bytes go to a temporary file beside the target,
// which is then renamed over it, so a crash or a full disk never leaves half a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes);
