// Reading the generated sheets as the art tests look at them: the pictures in the program
// folder, their pixels, what a pixel's colour says (channels, luma, hue), where a sequence
// is cut and whether a pixel lies on a drawing's edge. Shared by the tests under
// tests/assets/.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/bmp_file.h"
#include "stages/sheet_layout.h"

namespace sheet_reading {

// A game path ("data\\x.bmp") as a path relative to the program folder.
inline std::string RelativePath(const char* gamePath) {
  std::string rel = gamePath;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  return rel;
}
inline std::string RelativePath(const SheetLayout& sheet) { return RelativePath(sheet.path); }

// The same in the program folder the build made.
inline std::string ProgramPath(const char* gamePath) {
  return std::string(K2_PROGRAM_DIR) + "/" + RelativePath(gamePath);
}

inline PixelImage Load(const char* gamePath) {
  const std::string path = ProgramPath(gamePath);
  PixelImage img;
  EXPECT_TRUE(ReadBmpFile(path, &img)) << path;
  return img;
}
inline PixelImage Load(const SheetLayout& sheet) { return Load(sheet.path); }

// The same, each sheet read once for all the checks of a test program.
inline const PixelImage& LoadSheet(const SheetLayout& sheet) {
  static std::map<std::string, PixelImage> loaded;
  auto found = loaded.find(sheet.path);
  if (found != loaded.end()) return found->second;
  return loaded.emplace(sheet.path, Load(sheet)).first->second;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The colour of a pixel; outside the picture, the colour key.
inline uint32_t At(const PixelImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return 0;
  return img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] & 0xFFFFFF;
}

inline int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

inline int Luma(uint32_t c) { return (299 * Channel(c, 16) + 587 * Channel(c, 8) + 114 * Channel(c, 0)) / 1000; }

// Hue in degrees of a pixel, -1 for greys: colours whose channels lie less than minSpread
// apart.
inline int Hue(uint32_t p, int minSpread = 40) {
  const int r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  if (mx - mn < minSpread) return -1;
  int h;
  if (mx == r) h = 60 * (g - b) / (mx - mn);
  else if (mx == g) h = 120 + 60 * (b - r) / (mx - mn);
  else h = 240 + 60 * (r - g) / (mx - mn);
  return (h + 360) % 360;
}

// Whether a pixel has the colour key beside it: it lies on the edge of a drawing.
inline bool Silhouette(const PixelImage& img, int x, int y) {
  return At(img, x - 1, y) == 0 || At(img, x + 1, y) == 0 || At(img, x, y - 1) == 0 || At(img, x, y + 1) == 0;
}

inline bool Overlap(const CellRect& a, const CellRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The run of a sequence in a sheet, of one set or of any, or none.
inline const CellRun* FindIn(const SheetLayout& sheet, int set, int sequence) {
  for (int i = 0; i < sheet.runCount; ++i)
    if (sheet.runs[i].set == set && sheet.runs[i].sequence == sequence) return &sheet.runs[i];
  return nullptr;
}
inline const CellRun* FindIn(const SheetLayout& sheet, int sequence) {
  for (int i = 0; i < sheet.runCount; ++i)
    if (sheet.runs[i].sequence == sequence) return &sheet.runs[i];
  return nullptr;
}

// Mean difference per channel between two rows (or, turned, two columns) of a cell.
inline double LineDifference(const PixelImage& img, const CellRect& r, int a, int b, bool columns) {
  double sum = 0.0;
  const int n = columns ? r.h : r.w;
  for (int i = 0; i < n; ++i) {
    const uint32_t p = columns ? At(img, r.x + a, r.y + i) : At(img, r.x + i, r.y + a);
    const uint32_t q = columns ? At(img, r.x + b, r.y + i) : At(img, r.x + i, r.y + b);
    for (int shift = 0; shift < 24; shift += 8) sum += std::abs(Channel(p, shift) - Channel(q, shift));
  }
  return sum / (3.0 * n);
}

}  // namespace sheet_reading
