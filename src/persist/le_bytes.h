// The save files keep their integers as 32-bit little-endian signed values, whatever the
// machine; these put them into and take them out of a byte buffer.
#pragma once

#include <cstdint>
#include <vector>

inline void PutInt32(std::vector<uint8_t>& out, int value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int b = 0; b < 4; ++b) out.push_back(static_cast<uint8_t>(v >> (8 * b)));
}

inline int GetInt32(const uint8_t* p) {
  return static_cast<int>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                          uint32_t(p[3]) << 24);
}
