// Stage maps are written as text (assets/maps/*.txt, described in assets/maps/README.md) so a
// change to a map reads as a change in a diff; this turns one such text into the FMF bytes
// the game's map loader reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Compiles the text of the map called name (the file name without ".txt"). On success fills
// fmf with the 20-byte header and the three layers and returns true; otherwise returns false
// with error set to "line N: what is wrong" (or a message about the whole map).
bool CompileMapText(const std::string& text, const std::string& name, std::vector<uint8_t>* fmf,
                    std::string* error);
