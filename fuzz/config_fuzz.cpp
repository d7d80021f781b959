// save\config.dat: the configuration and statistics, with its check value.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "persist/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ConfigFile config{};
  int computed = 0, stored = 0;
  DecodeConfig(std::vector<uint8_t>(data, data + size), &config, &computed, &stored);
  return 0;
}
