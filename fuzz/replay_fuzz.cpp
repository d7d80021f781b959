// save\replay_NN.dat: the header the load menu lists and the checks made before playback.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "persist/replays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ReplayFile file = DecodeReplayHeader(std::vector<uint8_t>(data, data + size));
  // The name is shown as text: it must end within its field.
  if (std::memchr(file.name, 0, sizeof file.name) == nullptr) __builtin_trap();
  ReplayStartValid(file.startStageIndex, file.startArea);
  return 0;
}
