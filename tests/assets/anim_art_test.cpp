// Animation as the generated sheets show it: the machines of the catalogue and the targets
// and gunner of the test range change visibly from one frame to the next, the power-up
// capsule turns without leaving its cell, and the pickup ring is soft light round a bright
// core line rather than a hard one-pixel circle.
//
// "Visibly" is measured, not eyed: a pixel counts as changed when one of its channels moves
// by more than 24 of 255, and neighbouring frames must change at least 6% of the pixels
// either frame paints. The old sheets changed 4 to 5% (running lights, a faint sweep) or a
// handful of pixels (the targets), which is what read as frames repeating.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "stages/catalogue_sheet.h"
#include "stages/sheet_layout.h"

namespace {

constexpr int kChannelStep = 24;
constexpr int kChangedPercent = 6;

PixelImage Load(const char* gamePath) {
  std::string path = std::string(K2_PROGRAM_DIR) + "/" + gamePath;
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  PixelImage img;
  EXPECT_TRUE(ReadBmpFile(path, &img)) << path;
  return img;
}

uint32_t At(const PixelImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return 0;
  return img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] & 0xFFFFFF;
}

int Channel(uint32_t c, int i) { return int((c >> (8 * i)) & 0xFF); }

int Luma(uint32_t c) { return (299 * Channel(c, 2) + 587 * Channel(c, 1) + 114 * Channel(c, 0)) / 1000; }

struct FrameChange {
  int changed = 0, painted = 0;
};

FrameChange Compare(const PixelImage& img, CellRect a, CellRect b) {
  FrameChange r;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const uint32_t p = At(img, a.x + x, a.y + y), q = At(img, b.x + x, b.y + y);
      if (p == 0 && q == 0) continue;
      ++r.painted;
      int step = 0;
      for (int i = 0; i < 3; ++i) step = std::max(step, std::abs(Channel(p, i) - Channel(q, i)));
      r.changed += step > kChannelStep;
    }
  return r;
}

const CellRun* RunIn(const SheetLayout& sheet, int set, int sequence) {
  for (int i = 0; i < sheet.runCount; ++i)
    if (sheet.runs[i].set == set && sheet.runs[i].sequence == sequence) return &sheet.runs[i];
  return nullptr;
}

// Every sequence that animates by looping or by switching states; single images are turned
// or moved by the game instead.
struct Living {
  const char* sheet;
  int set, sequence;
  const char* what;
};
const Living kLiving[] = {
    {"data\\teki_catalogue.bmp", kEnemySeqs, 78, "heavy carrier: running lights, lens, thrusters"},
    {"data\\teki_catalogue.bmp", kEnemySeqs, 82, "arm hand: shut, then open and firing"},
    {"data\\teki_catalogue.bmp", kEnemySeqs, 85, "beacon: the beam going round"},
    {"data\\teki_catalogue.bmp", kEnemySeqs, 87, "shrapnel turret: shut, then burst open"},
    {"data\\teki_catalogue.bmp", kEnemySeqs, 88, "shrapnel: tumbling"},
    {"data\\teki_stage_xx.bmp", kEnemySeqs, 10, "the range's target: legs, breath, eye"},
    {"data\\teki_stage_xx.bmp", kEnemySeqs, 12, "the range's gunner: jets, breath, recoil"},
    {"data\\item.bmp", kItemSeqs, 0, "power-up capsule: rolling"},
};

const SheetLayout* SheetNamed(const char* path) {
  if (std::string(path) == kCatalogueSheet.path) return &kCatalogueSheet;
  return FindSheet(path);
}

TEST(Animation, NeighbouringFramesOfEveryLivingSequenceDifferVisibly) {
  for (const Living& l : kLiving) {
    const SheetLayout* sheet = SheetNamed(l.sheet);
    ASSERT_NE(sheet, nullptr) << l.sheet;
    const CellRun* run = RunIn(*sheet, l.set, l.sequence);
    ASSERT_NE(run, nullptr) << l.what;
    const PixelImage img = Load(sheet->path);
    // The power-up's play frames are 0..7; the rest of its run is the pickup burst.
    const int frames = l.set == kItemSeqs ? 8 : run->frames;
    ASSERT_GE(frames, 2) << l.what;
    for (int f = 0; f < frames; ++f) {
      const int next = (f + 1) % frames;
      if (frames == 2 && f == 1) break;  // the same pair again
      const FrameChange c = Compare(img, FrameRect(*run, f), FrameRect(*run, next));
      ASSERT_GT(c.painted, 0) << l.what;
      EXPECT_GE(c.changed * 100, c.painted * kChangedPercent)
          << l.what << ": frame " << f << " to " << next << " changes " << c.changed << " of " << c.painted
          << " pixels";
    }
  }
}

TEST(Animation, ThePowerUpTurnsInsideItsCellWithoutChangingItsOutline) {
  const SheetLayout* sheet = FindSheet("data\\item.bmp");
  ASSERT_NE(sheet, nullptr);
  const CellRun* run = RunIn(*sheet, kItemSeqs, 0);
  ASSERT_NE(run, nullptr);
  const PixelImage img = Load(sheet->path);
  // It turns about its own axis: every frame is a new picture, the silhouette stays put
  // (no frame grows, shrinks or drifts), and nothing touches the cell's edge.
  std::vector<CellRect> frames;
  for (int f = 0; f < 8; ++f) frames.push_back(FrameRect(*run, f));
  int box0[4] = {0, 0, 0, 0};
  for (int f = 0; f < 8; ++f) {
    const CellRect c = frames[static_cast<size_t>(f)];
    int box[4] = {c.w, c.h, -1, -1};
    int edge = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        if (At(img, c.x + x, c.y + y) == 0) continue;
        box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
        edge += x == 0 || y == 0 || x == c.w - 1 || y == c.h - 1;
      }
    EXPECT_EQ(edge, 0) << "frame " << f << " touches the edge of its cell";
    ASSERT_GE(box[2], 0) << "frame " << f << " is empty";
    // Wider than tall: a capsule lying across the cell.
    EXPECT_GT(box[2] - box[0], (box[3] - box[1]) * 3 / 2) << "frame " << f;
    if (f == 0) std::copy(box, box + 4, box0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], box0[i], 1) << "frame " << f << " side " << i;
    for (int g = 0; g < f; ++g) {
      const FrameChange c2 = Compare(img, frames[static_cast<size_t>(g)], c);
      EXPECT_GT(c2.changed, 0) << "frames " << g << " and " << f << " are the same picture";
    }
  }
}

// The luma along a ray of whole pixel steps (dx, dy) from the cell's centre to its edge.
std::vector<int> Ray(const PixelImage& img, CellRect c, int dx, int dy) {
  std::vector<int> out;
  for (int x = c.w / 2, y = c.h / 2; x >= 0 && y >= 0 && x < c.w && y < c.h; x += dx, y += dy)
    out.push_back(Luma(At(img, c.x + x, c.y + y)));
  return out;
}

TEST(Animation, ThePickupRingIsABrightCoreLineWithAGlowThatFallsOffOnBothSides) {
  const SheetLayout* sheet = FindSheet("data\\item.bmp");
  ASSERT_NE(sheet, nullptr);
  const PixelImage img = Load(sheet->path);
  for (int sequence : {0, 1}) {  // the power-up's ring and the meat's, at full size
    const CellRun* run = RunIn(*sheet, kItemSeqs, sequence);
    ASSERT_NE(run, nullptr);
    // Frames 10..15: the ring, once the flash of the pickup has opened into it.
    for (int f = 10; f < 16; ++f) {
      const CellRect c = FrameRect(*run, f);
      const int kSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
      for (int k = 0; k < 8; ++k) {
        const std::string where = "sequence " + std::to_string(sequence) + " frame " + std::to_string(f) +
                                  " ray " + std::to_string(k);
        const std::vector<int> ray = Ray(img, c, kSteps[k][0], kSteps[k][1]);
        const size_t peak = size_t(std::max_element(ray.begin(), ray.end()) - ray.begin());
        const int top = ray[peak];
        ASSERT_GT(top, 60) << where << ": no ring";
        // Soft steps toward the background on either side: a hard circle goes from its
        // colour to nothing in one pixel.
        auto soft = [&](int dir) {
          int steps = 0;
          for (int i = int(peak) + dir; i >= 0 && i < int(ray.size()) && ray[size_t(i)] > 0; i += dir)
            steps += ray[size_t(i)] < top * 85 / 100 && ray[size_t(i)] > top * 10 / 100;
          return steps;
        };
        EXPECT_GE(soft(+1), 2) << where << " (outside)";
        EXPECT_GE(soft(-1), 2) << where << " (inside)";
        // The core line stands out of its own glow.
        ASSERT_GE(peak, 2u) << where;
        ASSERT_LT(peak + 2, ray.size()) << where;
        EXPECT_GT(top * 2, 3 * std::max(ray[peak - 2], ray[peak + 2])) << where;
      }
    }
  }
}

}  // namespace
