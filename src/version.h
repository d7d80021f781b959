// The game's version and the version of the data it was built with. The generator writes
// the data version into "data\kestrune_02.dat"; the game leaves quietly at start-up when the
// data it finds carries another one.
#pragma once

inline constexpr const char kGameVersion[] = "c79.1";
inline constexpr const char kDataVersion[] = "kes_02_c79.1";
