// The explosion sheet (bakuhatu.bmp) against the faults generator effects fall into: a
// fireball whose edge jumps from the colour key to full orange in one pixel (and, drawn
// doubled, shows that step as a staircase), fire that never cools to red nor hands over to
// smoke, decay frames eaten by a noise threshold into holes, sparks too dark to see, and
// debris without an outline that melts into the scenery.
//
// Most of the sheet is drawn with a colour key and no alpha per pixel, so "soft" is read
// from the colours: rings of pixels are counted inwards from the outside (the colour key
// joined to the cell's border), ring 1 being the silhouette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "stages/sheet_layout.h"

namespace {

const char* const kSheet = "data\\bakuhatu.bmp";

PixelImage LoadSheet() {
  std::string path = std::string(K2_PROGRAM_DIR) + "/" + kSheet;
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  PixelImage img;
  EXPECT_TRUE(ReadBmpFile(path, &img)) << path;
  return img;
}

const CellRun* RunOf(int sequence) {
  for (int i = 0; i < kCommonSheetCount; ++i) {
    const SheetLayout& l = kCommonSheets[i];
    if (std::strcmp(l.path, kSheet) != 0) continue;
    for (int r = 0; r < l.runCount; ++r)
      if (l.runs[r].set == kParticleSeqs && l.runs[r].sequence == sequence) return &l.runs[r];
  }
  return nullptr;
}

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
double Luma(uint32_t c) {
  return 0.299 * Channel(c, 16) + 0.587 * Channel(c, 8) + 0.114 * Channel(c, 0);
}

// One frame of a sequence, with each pixel's ring: 0 for the outside, 1 for the silhouette,
// and so on inwards (4-neighbour steps); -1 for colour key enclosed by the body (a hole).
struct Frame {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  std::vector<int> ring;

  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
  int RingAt(int x, int y) const { return ring[static_cast<size_t>(y * w + x)]; }
  bool Key(int x, int y) const { return At(x, y) == 0; }

  // Mean luma of the body's pixels in rings first..last.
  double RingLuma(int first, int last) const {
    double sum = 0;
    int n = 0;
    for (int i = 0; i < w * h; ++i)
      if (ring[static_cast<size_t>(i)] >= first && ring[static_cast<size_t>(i)] <= last &&
          px[static_cast<size_t>(i)] != 0)
        sum += Luma(px[static_cast<size_t>(i)]), ++n;
    return n ? sum / n : 0.0;
  }
  // Mean red and green of the body.
  double GreenPerRed() const {
    double r = 0, g = 0;
    for (uint32_t p : px)
      if (p != 0) r += Channel(p, 16), g += Channel(p, 8);
    return r > 0 ? g / r : 0.0;
  }
  // Sizes of the enclosed pieces of colour key (4-neighbour).
  std::vector<int> Holes() const {
    std::vector<int> sizes;
    std::vector<uint8_t> seen(px.size(), 0);
    for (int start = 0; start < w * h; ++start) {
      if (ring[static_cast<size_t>(start)] != -1 || seen[static_cast<size_t>(start)]) continue;
      int n = 0;
      std::vector<int> stack{start};
      seen[static_cast<size_t>(start)] = 1;
      while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        ++n;
        const int x = i % w, y = i / w;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& q : next) {
          if (q[0] < 0 || q[1] < 0 || q[0] >= w || q[1] >= h) continue;
          const int j = q[1] * w + q[0];
          if (ring[static_cast<size_t>(j)] == -1 && !seen[static_cast<size_t>(j)])
            seen[static_cast<size_t>(j)] = 1, stack.push_back(j);
        }
      }
      sizes.push_back(n);
    }
    return sizes;
  }
};

Frame Cut(const PixelImage& sheet, int sequence, int f) {
  const CellRun* run = RunOf(sequence);
  Frame out;
  if (!run) {
    ADD_FAILURE() << "no sequence " << sequence;
    return out;
  }
  const CellRect c = FrameRect(*run, f);
  out.w = c.w, out.h = c.h;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      out.px.push_back(sheet.pixels[static_cast<size_t>((c.y + y) * sheet.w + c.x + x)] & 0xFFFFFF);
  // The outside: colour key reached from the border.
  const int n = c.w * c.h;
  out.ring.assign(static_cast<size_t>(n), -2);
  std::deque<int> queue;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if ((x == 0 || y == 0 || x == c.w - 1 || y == c.h - 1) && out.Key(x, y)) {
        out.ring[static_cast<size_t>(y * c.w + x)] = 0;
        queue.push_back(y * c.w + x);
      }
  auto step = [&](bool keyOnly) {
    while (!queue.empty()) {
      const int i = queue.front();
      queue.pop_front();
      const int x = i % c.w, y = i / c.w;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& q : next) {
        if (q[0] < 0 || q[1] < 0 || q[0] >= c.w || q[1] >= c.h) continue;
        const int j = q[1] * c.w + q[0];
        if (out.ring[static_cast<size_t>(j)] != -2) continue;
        if (keyOnly && !out.Key(q[0], q[1])) continue;
        out.ring[static_cast<size_t>(j)] = keyOnly ? 0 : out.ring[static_cast<size_t>(i)] + 1;
        queue.push_back(j);
      }
    }
  };
  step(true);
  // Then the rings of the body, counted from the outside.
  for (int i = 0; i < n; ++i)
    if (out.ring[static_cast<size_t>(i)] == 0) queue.push_back(i);
  step(false);
  for (int i = 0; i < n; ++i) {
    int& r = out.ring[static_cast<size_t>(i)];
    if (out.px[static_cast<size_t>(i)] == 0 && r != 0) r = -1;  // key inside the body
    if (r == -2) r = 0;  // cannot happen: every cell touches its border
  }
  return out;
}

// The fireballs, and how much the game enlarges each when it draws it (the large blast
// exactly twice, the ship's explosion up to twice, the blast's pieces one and a half).
struct Fireball {
  int sequence;
  bool enlarged;
  bool smoke;  // cools all the way into grey smoke
};
const Fireball kFireballs[] = {
    {0, false, true},  {1, true, true},   {6, false, true},  {10, false, false},
    {11, false, true}, {13, true, true},  {16, true, true},
};

// The silhouette must be much darker than the body, and brightness must climb over more
// than one ring: ring 1 at most 55 % of the mean inside (rings 4 and deeper) and below ring
// 2, ring 2 below ring 3. Where the game enlarges the cell each ring covers two screen
// pixels or more, so the climb must be gentler: ring 1 at most 45 %, ring 2 at most 60 %.
// (Fire cut by a threshold, as this sheet once was, has its silhouette at 60 % to 90 % of
// its inside.)
TEST(EffectArt, FireballRimsFallOffOverSeveralPixels) {
  const PixelImage sheet = LoadSheet();
  for (const Fireball& fb : kFireballs) {
    const CellRun* run = RunOf(fb.sequence);
    ASSERT_NE(run, nullptr) << fb.sequence;
    for (int f = 0; f < run->frames; ++f) {
      const Frame fr = Cut(sheet, fb.sequence, f);
      const double r1 = fr.RingLuma(1, 1), r2 = fr.RingLuma(2, 2), r3 = fr.RingLuma(3, 3);
      const double inside = fr.RingLuma(4, 1 << 20);
      SCOPED_TRACE("sequence " + std::to_string(fb.sequence) + " frame " + std::to_string(f));
      ASSERT_GT(inside, 0.0) << "the fireball has no inside";
      EXPECT_LE(r1, (fb.enlarged ? 0.45 : 0.55) * inside) << "the silhouette is too bright";
      if (fb.enlarged) {
        EXPECT_LE(r2, 0.6 * inside) << "the second ring is too bright";
      }
      EXPECT_LT(r1, r2);
      EXPECT_LT(r2, r3);
    }
  }
}

// Over its life a fireball cools: white or yellow at first (green at least 85 % of red),
// then each frame no less red than the one before (green per red falling, 0.01 of slack)
// until it glows dark red (below 35 %); from its second frame on no frame is brighter than
// the one before. Those that turn to smoke end grey (green at least 70 % of red) and dim
// (at most half the brightest frame's mean luma).
TEST(EffectArt, FireballsCoolFromWhiteThroughRedIntoSmoke) {
  const PixelImage sheet = LoadSheet();
  for (const Fireball& fb : kFireballs) {
    const CellRun* run = RunOf(fb.sequence);
    ASSERT_NE(run, nullptr) << fb.sequence;
    SCOPED_TRACE("sequence " + std::to_string(fb.sequence));
    std::vector<double> greenPerRed, luma;
    for (int f = 0; f < run->frames; ++f) {
      const Frame fr = Cut(sheet, fb.sequence, f);
      greenPerRed.push_back(fr.GreenPerRed());
      luma.push_back(fr.RingLuma(1, 1 << 20));
    }
    EXPECT_GE(greenPerRed[0], 0.85) << "the first frame is not white-hot";
    const size_t reddest = static_cast<size_t>(
        std::min_element(greenPerRed.begin(), greenPerRed.end()) - greenPerRed.begin());
    EXPECT_LE(greenPerRed[reddest], 0.35) << "it never glows dark red";
    for (size_t f = 1; f <= reddest; ++f)
      EXPECT_LE(greenPerRed[f], greenPerRed[f - 1] + 0.01) << "frame " << f << " is less red";
    for (size_t f = 2; f < luma.size(); ++f)
      EXPECT_LE(luma[f], luma[f - 1] + 1.0) << "frame " << f << " is brighter than the one before";
    if (fb.smoke) {
      EXPECT_GE(greenPerRed.back(), 0.7) << "the last frame is not smoke";
      EXPECT_LE(luma.back(), 0.5 * *std::max_element(luma.begin(), luma.end()));
    }
  }
}

// As fire and smoke age they thin from the rim inwards through a dither, never through
// holes: in the second half of every fireball and smoke sequence no piece of colour key
// inside the body is larger than 2 pixels (single pixels are the dither's own stipple).
TEST(EffectArt, DecayFramesThinWithoutHoles) {
  const PixelImage sheet = LoadSheet();
  for (int sequence : {0, 1, 6, 10, 11, 13, 16, 8, 18, 20, 31}) {
    const CellRun* run = RunOf(sequence);
    ASSERT_NE(run, nullptr) << sequence;
    for (int f = run->frames / 2; f < run->frames; ++f) {
      const std::vector<int> holes = Cut(sheet, sequence, f).Holes();
      const int largest = holes.empty() ? 0 : *std::max_element(holes.begin(), holes.end());
      EXPECT_LE(largest, 2) << "sequence " << sequence << " frame " << f;
    }
  }
}

// Sparks are light: at least 12 lit pixels, at least 70 % of them brighter than 128, and a
// white-hot heart (every channel 220 or more) within two pixels of the middle.
TEST(EffectArt, SparksHaveABrightHeartAndRays) {
  const PixelImage sheet = LoadSheet();
  for (int sequence : {7, 4, 9}) {
    const CellRun* run = RunOf(sequence);
    ASSERT_NE(run, nullptr) << sequence;
    for (int f = 0; f < run->frames; ++f) {
      const Frame fr = Cut(sheet, sequence, f);
      int lit = 0, bright = 0;
      bool heart = false;
      for (int y = 0; y < fr.h; ++y)
        for (int x = 0; x < fr.w; ++x) {
          const uint32_t p = fr.At(x, y);
          if (p == 0) continue;
          ++lit;
          bright += Luma(p) > 128.0;
          if (std::abs(2 * x + 1 - fr.w) <= 4 && std::abs(2 * y + 1 - fr.h) <= 4 &&
              std::min({Channel(p, 16), Channel(p, 8), Channel(p, 0)}) >= 220)
            heart = true;
        }
      SCOPED_TRACE("sequence " + std::to_string(sequence) + " frame " + std::to_string(f));
      EXPECT_GE(lit, 12);
      EXPECT_GE(bright * 10, lit * 7) << bright << " of " << lit << " lit pixels are bright";
      EXPECT_TRUE(heart);
    }
  }
}

// Debris flies over anything, so it is closed by a dark outline: at least 95 % of its
// silhouette darker than luma 40, and the cell's border left empty so the outline is whole.
// Pieces that tumble (more than one frame) must change from frame to frame.
TEST(EffectArt, DebrisHasADarkOutlineAndTumbles) {
  const PixelImage sheet = LoadSheet();
  for (int sequence : {2, 3, 5, 14, 15}) {
    const CellRun* run = RunOf(sequence);
    ASSERT_NE(run, nullptr) << sequence;
    std::vector<uint32_t> previous;
    for (int f = 0; f < run->frames; ++f) {
      const Frame fr = Cut(sheet, sequence, f);
      SCOPED_TRACE("sequence " + std::to_string(sequence) + " frame " + std::to_string(f));
      int rim = 0, dark = 0, border = 0, body = 0;
      for (int y = 0; y < fr.h; ++y)
        for (int x = 0; x < fr.w; ++x) {
          if (fr.Key(x, y)) continue;
          ++body;
          if (x == 0 || y == 0 || x == fr.w - 1 || y == fr.h - 1) ++border;
          if (fr.RingAt(x, y) != 1) continue;
          ++rim;
          dark += Luma(fr.At(x, y)) < 40.0;
        }
      EXPECT_GE(body, fr.w * fr.h / 20) << "the piece is too small to see";
      EXPECT_EQ(border, 0);
      EXPECT_GE(dark * 100, rim * 95) << dark << " of " << rim << " silhouette pixels are dark";
      EXPECT_NE(fr.px, previous) << "the piece does not turn";
      previous = fr.px;
    }
  }
}

}  // namespace
