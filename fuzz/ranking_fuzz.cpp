// save\rank_list.dat. A whole file is 1.2 MB; a short input also stands for a file whose
// rows begin with its first part (the rest of the rows zero) and whose tail is its second
// part, so the fuzzer reaches the rows and the check value without growing a huge input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "persist/ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto table = std::make_unique<RankingTable>();
  std::vector<uint8_t> bytes(data, data + size);
  if (DecodeRanking(bytes, *table) == 0) ScoreSort(0, *table);
  if (size >= 1 && size < size_t(kRankingRowsBytes)) {
    const size_t split = 1 + (size - 1) * data[0] / 256;
    std::vector<uint8_t> file(data + 1, data + split);
    file.resize(size_t(kRankingRowsBytes), 0);
    file.insert(file.end(), data + split, data + size);
    if (DecodeRanking(file, *table) == 0) ScoreSort(0, *table);
  }
  return 0;
}
