// The ranking list the server sends back: text from the network, parsed into the places the
// ranking view draws. Whatever arrives, every name and date must stay inside its field,
// end with its terminator and hold only bytes the fonts can draw.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "persist/net_ranking.h"

namespace {

bool Drawable(const char* field, size_t size) {
  const size_t n = strnlen(field, size);
  if (n == size) return false;  // no terminator inside the field
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(field[i]);
    if (!((c >= 32 && c <= 126) || (c >= 0xA1 && c <= 0xDF))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A ranking table is 1.2 MB; one kept for the whole run lets the fuzzer spend its time in
  // the parser. Places an input leaves alone keep what an earlier input wrote, which had to
  // pass the same checks.
  static RankingTable* const table = new RankingTable();
  ParseNetRanking(std::string(reinterpret_cast<const char*>(data), size), *table);
  for (const RankingRow& row : table->rows) {
    if (!Drawable(row.name[0], kRankingNameSize) || !Drawable(row.date[0], kRankingDateSize))
      std::abort();
  }
  return 0;
}
