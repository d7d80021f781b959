// Inside the kit: what its parts (backends, canvas, sound, files) share. Not for the game.
#pragma once

#include <string>

#include "platform/driver.h"

namespace kit {

const DriverOptions& Options();

// The folder that holds the executable, with a trailing '/'.
const std::string& ProgramFolder();
// Whether that folder is an installed game's share/kestrune2 (see ProgramIsInstalled).
bool Installed();

// Frames presented so far (FlipScreen calls); the frame being drawn is this + 1.
long FramesPresented();

// The sound side of the kit, started by InitKit and stopped by EndKit. With headless set,
// or when no audio device opens, sound runs silently with the same bookkeeping.
void StartSound(bool headless);
void StopSound();

}  // namespace kit
