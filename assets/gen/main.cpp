// Runs every registered generator step into the program folder given by --out.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generator.h"

#ifndef K2_ASSET_SOURCE_DIR
// The source folder used when --source is not given; the build can set it to another path.
#define K2_ASSET_SOURCE_DIR "assets"
#endif

namespace {

struct Step {
  std::string name;
  GeneratorFn fn;
};

// A function-local static is built on first use, so GeneratorStep constructors running during
// static initialisation in other files always find the list ready.
std::vector<Step>& Steps() {
  static std::vector<Step> steps;
  return steps;
}

}  // namespace

GeneratorStep::GeneratorStep(const char* name, GeneratorFn fn) { Steps().push_back({name, fn}); }

bool WriteOutput(const GenContext& ctx, const std::string& relPath,
                 const std::vector<uint8_t>& bytes) {
  std::filesystem::path path = std::filesystem::path(ctx.outDir) / relPath;
  std::error_code ec;
  // The error from making folders is ignored; a folder that cannot be made makes the write fail,
  // and that failure is reported.
  std::filesystem::create_directories(path.parent_path(), ec);
  if (!WriteFileWhole(path.string(), bytes)) {
    std::fprintf(stderr, "k2assetgen: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

bool WriteBmp24(const GenContext& ctx, const std::string& relPath, const PixelImage& image) {
  return WriteOutput(ctx, relPath, EncodeBmp24(image.w, image.h, image.pixels.data(), image.w));
}

// Runs every step and counts failures: exit 2 for bad arguments, 1 if any step fails, 0 otherwise.
int main(int argc, char** argv) {
  GenContext ctx;
  ctx.sourceDir = K2_ASSET_SOURCE_DIR;
  ctx.unifontHex = "/usr/share/unifont/unifont.hex";
  ctx.unifontJpHex = "/usr/share/unifont/unifont_jp.hex";
  std::string only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Each option takes the next argument as its value; an option given last with no value falls
    // through to the usage message.
    if (a == "--out" && i + 1 < argc) ctx.outDir = argv[++i];
    else if (a == "--source" && i + 1 < argc) ctx.sourceDir = argv[++i];
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: k2assetgen --out PROGRAM_FOLDER [--source ASSETS] [--only STEP]\n");
      return 2;
    }
  }
  if (ctx.outDir.empty()) {
    std::fprintf(stderr, "k2assetgen: --out is required\n");
    return 2;
  }
  std::vector<Step> steps = Steps();
  // Steps register in whatever order the linker happens to place their files, so they are sorted
  // by name for a stable order.
  std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.name < b.name; });
  int failures = 0;
  for (const Step& s : steps) {
    // --only runs just the step of exactly that name; a name that matches no step runs nothing and
    // still exits 0.
    if (!only.empty() && s.name != only) continue;
    if (!s.fn(ctx)) {
      std::fprintf(stderr, "k2assetgen: step %s failed\n", s.name.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
