// The stage maps: every assets/maps/NAME.txt becomes data/NAME.fmf. A map with a mistake
// stops the build with the file and line, rather than handing the game a map that would be
// read shifted or cut short.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator.h"
#include "map_text.h"

namespace {

bool GenerateMaps(const GenContext& ctx) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(ctx.sourceDir) / "maps";
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return true;  // no maps yet: nothing to build

  std::vector<fs::path> sources;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") sources.push_back(e.path());
  std::sort(sources.begin(), sources.end());

  bool ok = true;
  for (const fs::path& source : sources) {
    std::ifstream in(source, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = source.stem().string();
    std::vector<uint8_t> fmf;
    std::string error;
    if (!in || !CompileMapText(text.str(), name, &fmf, &error)) {
      if (error.empty()) error = "cannot be read";
      std::fprintf(stderr, "k2assetgen: maps/%s: %s\n", source.filename().string().c_str(),
                   error.c_str());
      ok = false;
      continue;
    }
    ok = WriteOutput(ctx, "data/" + name + ".fmf", fmf) && ok;
  }
  return ok;
}

}  // namespace

K2_GENERATOR("maps", GenerateMaps);
