// The data-version file the game checks at start-up against the version it was built for.
#include "generator.h"

namespace {

bool GenerateVersionFile(const GenContext& ctx) {
  const std::string text = "kes_02_c79.1\r\n";
  return WriteOutput(ctx, "data/kestrune_02.dat", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

K2_GENERATOR("version", GenerateVersionFile);
