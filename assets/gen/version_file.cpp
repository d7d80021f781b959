// The data-version file the game checks at start-up against the version it was built for.
#include "generator.h"
#include "version.h"

namespace {

bool GenerateVersionFile(const GenContext& ctx) {
  const std::string text = std::string(kDataVersion) + "\r\n";
  return WriteOutput(ctx, "data/kestrune_02.dat", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

K2_GENERATOR("version", GenerateVersionFile);
