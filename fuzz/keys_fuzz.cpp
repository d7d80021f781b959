// save\key.dat: the button assignment read at start-up. SHOT and HOLD must come out usable
// whatever the file holds.
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "persist/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PutFuzzFile("save/key.dat", data, size);
  LoadKeys();
  for (int mask : {shotMask, holdMask})
    if (mask == 0 || (mask & (mask - 1)) != 0) __builtin_trap();
  return 0;
}
