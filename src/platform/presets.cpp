/*
 * Preset answers drawn from the driver options, with headless runs never asking for full screen.
 */
#include "platform/kit.h"
#include "platform/kit_internal.h"

int FullScreenAnswerPreset() {
  const DriverOptions& o = kit::Options();
  if (o.headless) return 0;
  return o.fullScreenAnswer;
}

const char* ReplayFilePreset() { return kit::Options().replayFile.c_str(); }
