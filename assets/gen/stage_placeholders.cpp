// Stand-ins for what the four stages load before their own art and maps exist: the stage
// enemy and bullet sheets, the sheets the stage script loads (boss bodies and names, scenery
// textures), stage 17's two 3D textures and every stage map, each at the size
// the game reads it with (src/stages/stage_data.h). With them every stage sets up and runs
// its ship, options and stage anchor instead of ending the program at a missing file.
//
// A file some other step writes in the same run (a map from assets/maps, a stage's real
// artwork) is left alone, so these stand-ins drop out by themselves as the stages arrive.
//
// Looks: the sprite sheets are colour key with one dim, shadowy blob in each 64-pixel cell,
// so anything drawn from them reads as "something unfinished" without ever competing with
// the bullets; the textures are dark plated metal, low in contrast and never pure black
// (which the game treats as transparent).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "generator.h"
#include "maps/map_text.h"
#include "stages/area_sheets.h"
#include "stages/stage_data.h"

namespace {

namespace fs = std::filesystem;

// When this run started: a file written after it came from an earlier step of the run.
const fs::file_time_type kRunStart = fs::file_time_type::clock::now();

enum PaletteIndex : uint8_t {
  kKey,         // pure black: transparent
  kBlobFill,    // a deep bruise
  kBlobCore,    // a touch lighter in the middle
  kBlobRim,     // the dim rim
  kPlate,       // floor plate
  kSeamLight,   // the lit edge of a seam
  kSeamDark,    // its shadowed edge
  kRivet,
  kWallPlate,   // the wall: the floor's metal gone purple with age
  kWallSeam,
  kWallDark,
};
const std::vector<uint32_t> kPalette = {
    0x000000, 0x1C1420, 0x261A2A, 0x3A2840, 0x16181E, 0x24262E,
    0x0C0D11, 0x30323A, 0x1C141E, 0x2C2030, 0x100B12,
};

struct Picture {
  int w, h;
  std::vector<uint8_t> px;
  uint8_t& At(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

Picture NewPicture(int w, int h) { return Picture{w, h, std::vector<uint8_t>(size_t(w) * size_t(h), kKey)}; }

// One soft, slightly lopsided blob per 64 x 64 cell; its shape varies with the cell so a
// sheet does not look stamped.
Picture SpriteSheet(int w, int h) {
  Picture p = NewPicture(w, h);
  for (int cy = 0; cy + 64 <= h; cy += 64)
    for (int cx = 0; cx + 64 <= w; cx += 64) {
      const int cell = (cy / 64) * 17 + cx / 64;
      const float squash = 0.8f + 0.05f * float(cell % 5);
      const float lobe = 0.10f + 0.03f * float(cell % 3);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          const float dx = (float(x) - 31.5f) / 22.0f, dy = (float(y) - 31.5f) / (22.0f * squash);
          const float angle = std::atan2(dy, dx);
          const float radius = 1.0f + lobe * std::sin(3.0f * angle + float(cell));
          const float d = std::sqrt(dx * dx + dy * dy) / radius;
          uint8_t c = kKey;
          if (d < 0.45f) c = kBlobCore;
          else if (d < 0.88f) c = kBlobFill;
          else if (d < 1.0f) c = kBlobRim;
          p.At(cx + x, cy + y) = c;
        }
    }
  return p;
}

// Plates of 64 pixels with lit and shadowed seams and a rivet in each corner.
Picture PlatedTexture(int w, int h, uint8_t plate, uint8_t light, uint8_t dark) {
  Picture p = NewPicture(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int u = x % 64, v = y % 64;
      uint8_t c = plate;
      if (u == 0 || v == 0) c = light;
      else if (u == 63 || v == 63) c = dark;
      else if ((u == 5 || u == 58) && (v == 5 || v == 58)) c = kRivet;
      p.At(x, y) = c;
    }
  return p;
}

// 1 when another step of this run wrote the file already.
bool WrittenThisRun(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return false;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  return !ec && written >= kRunStart;
}

std::string RelativePath(const char* gamePath) {
  std::string s = gamePath;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

bool WritePicture(const GenContext& ctx, const std::string& rel, const Picture& p) {
  return WriteOutput(ctx, rel, EncodeBmp8(p.w, p.h, p.px.data(), kPalette));
}

bool WriteSheet(const GenContext& ctx, const SheetLayout& layout) {
  const std::string rel = RelativePath(layout.path);
  if (WrittenThisRun(fs::path(ctx.outDir) / rel)) return true;
  const bool texture = rel.find("tex3d") != std::string::npos || rel.find("hai_") != std::string::npos;
  Picture p;
  if (!texture) p = SpriteSheet(layout.width, layout.height);
  else if (layout.height == 256) p = PlatedTexture(layout.width, layout.height, kPlate, kSeamLight, kSeamDark);
  else p = PlatedTexture(layout.width, layout.height, kWallPlate, kWallSeam, kWallDark);
  return WritePicture(ctx, rel, p);
}

bool WriteSheets(const GenContext& ctx) {
  bool ok = true;
  for (const StageSheet& s : kStageSheets) ok = WriteSheet(ctx, s.layout) && ok;
  for (const AreaSheet& s : kAreaSheets) ok = WriteSheet(ctx, *s.layout) && ok;
  return ok;
}

// An empty map of the right size: every chip of every layer 255 (nothing there), written by
// the maps compiler from the smallest text it takes.
bool WriteMaps(const GenContext& ctx) {
  bool ok = true;
  for (const StageMapFile& m : kStageMapFiles) {
    const std::string rel = RelativePath(m.path);
    const std::string name = fs::path(rel).stem().string();
    std::error_code ec;
    if (fs::exists(fs::path(ctx.sourceDir) / "maps" / (name + ".txt"), ec)) continue;
    if (WrittenThisRun(fs::path(ctx.outDir) / rel)) continue;
    const std::string text = "size " + std::to_string(m.columns) + " " + std::to_string(m.rows) + "\n";
    std::vector<uint8_t> fmf;
    std::string error;
    if (!CompileMapText(text, name, &fmf, &error)) {
      std::fprintf(stderr, "k2assetgen: placeholder map %s: %s\n", name.c_str(), error.c_str());
      ok = false;
      continue;
    }
    ok = WriteOutput(ctx, rel, fmf) && ok;
  }
  return ok;
}

bool GenerateStagePlaceholders(const GenContext& ctx) {
  const bool sheets = WriteSheets(ctx);
  const bool maps = WriteMaps(ctx);
  return sheets && maps;
}

}  // namespace

K2_GENERATOR("stage_placeholders", GenerateStagePlaceholders);
