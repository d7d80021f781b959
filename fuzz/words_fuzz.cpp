// save\name.dat and save\url.txt, read at start-up as their first words.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_files.h"
#include "persist/player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PutFuzzFile("save/name.dat", data, size);
  PutFuzzFile("save/url.txt", data, size);
  LoadPlayerAndServer();
  if (std::strlen(playerName) > size_t(kPlayerNameLength)) __builtin_trap();
  if (serverAddress[0] && !ValidServerAddress(serverAddress)) __builtin_trap();
  return 0;
}
