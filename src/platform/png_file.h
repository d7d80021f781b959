// PNG files for screenshots of the headless driver and the art contact sheets.
#pragma once

#include <cstdint>
#include <string>

// pixels are 0x00RRGGBB, pitch in pixels. Returns false on failure.
bool WritePngFile(const std::string& path, int w, int h, const uint32_t* pixels, int pitch);
// The same with an alpha channel: pixels are 0xAARRGGBB (the desktop icons).
bool WritePngFileWithAlpha(const std::string& path, int w, int h, const uint32_t* pixels,
                           int pitch);
