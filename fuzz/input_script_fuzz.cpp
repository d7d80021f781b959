// The headless driver's input scripts (--input).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputScript script;
  std::string error;
  // The script is queried only when parsing returns 0; the error text is not checked.
  if (ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz", &script,
                       &error) == 0) {
    // Looks up early frames, a later one and 1<<30, far beyond the rest, discarding every result.
    for (long frame : {1L, 2L, 100L, 1L << 30}) InputScriptAt(script, frame);
  }
  return 0;
}
