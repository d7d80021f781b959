// FMF stage maps, read into a tile-map slot at the size a stage asks for. The first two
// bytes choose the size (so the fuzzer tries small and full-sized grids), the rest is the file.
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "stages/tile_maps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int columns = 1 + data[0] % kMapMaxColumns;
  const int rows = 1 + (data[1] * 7) % kMapMaxRows;
  PutFuzzFile("data/fuzz.fmf", data + 2, size - 2);
  LoadTileMap(columns, data[0] & 1, "data\\fuzz.fmf", rows, data[1] & 1);
  return 0;
}
