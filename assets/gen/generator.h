// The asset generator: one program, run by the build, that writes every picture, font,
// map, sound and tune the game reads into the program folder. Each family of assets is a
// step in its own file that registers itself with K2_GENERATOR; steps run in name order.
// Everything is deterministic: the same sources give the same bytes on every build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bmp_file.h"

struct GenContext {
  std::string outDir;     // the program folder; files go to outDir + "/data/..." etc.
  std::string sourceDir;  // assets/ of the source tree: maps, scores, presets
  std::string unifontHex; // path of GNU Unifont's .hex glyph file
  std::string unifontJpHex; // Unifont's Japanese glyph file (may be empty)
};

using GeneratorFn = bool (*)(const GenContext&);

struct GeneratorStep {
  GeneratorStep(const char* name, GeneratorFn fn);
};

#define K2_GENERATOR_CAT2(a, b) a##b
#define K2_GENERATOR_CAT(a, b) K2_GENERATOR_CAT2(a, b)
// K2_GENERATOR("fonts", GenerateFonts); at file scope.
#define K2_GENERATOR(name, fn) \
  static GeneratorStep K2_GENERATOR_CAT(k2GeneratorStep_, __LINE__)(name, fn)

// Writes a file under the program folder, creating folders; relPath uses '/'.
// Reports the failure on standard error and returns false.
bool WriteOutput(const GenContext& ctx, const std::string& relPath,
                 const std::vector<uint8_t>& bytes);
bool WriteBmp24(const GenContext& ctx, const std::string& relPath, const PixelImage& image);
