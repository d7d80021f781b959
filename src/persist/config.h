// The configuration the rest of the game reads: volumes, display options, statistics.
#pragma once

extern int bgmVolume;  // music volume 0..255
extern int seVolume;   // sound-effect volume 0..255

// Reads "save\config.dat", or starts from fresh values when there is none.
void LoadConfig();
