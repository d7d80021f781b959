// Start-up for the programs beside the game (tools, benchmarks): what the program does
// before its title — the kit, the screen, the fixed tables, the pools, sound, the side
// panel, fonts and keys — headless and unpaced, with no version check, splash or saves.
#pragma once

#include <string>

// The program folder (data/, sound/) of a program kept one folder below it, as build/tools
// and build/bench are: the folder above the executable's own.
std::string ProgramFolderAboveExecutable();

// Everything the game needs before its first stage, headless and unpaced.
void StartHeadless(const std::string& programFolder);
