// What the second pass over the extra stages' art set out to mend, measured on the sheets the
// generator wrote: the ash armada's armour sits a clear step under the ship's bone, so the ship
// always reads over it; the battleship's first wound shows at a glance and every later one adds
// to it; the wrecks burn and smoke; the storm under the last boss has no black holes in it; and
// the hive's comb floor is calm enough for bullets and fliers to read over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/bmp_file.h"
#include "stages/extra1_scenery_sheets.h"
#include "stages/extra2_boss_sheets.h"
#include "stages/extra2_enemy_sheet.h"
#include "stages/extra2_scenery_sheets.h"
#include "stages/stage_data.h"

namespace {

const PixelImage& Load(const char* gamePath) {
  static std::map<std::string, PixelImage> loaded;
  auto found = loaded.find(gamePath);
  if (found != loaded.end()) return found->second;
  std::string path = std::string(K2_PROGRAM_DIR) + "/" + gamePath;
  std::replace(path.begin(), path.end(), '\\', '/');
  PixelImage img;
  EXPECT_TRUE(ReadBmpFile(path, &img)) << path;
  return loaded.emplace(gamePath, std::move(img)).first->second;
}

uint32_t At(const PixelImage& img, int x, int y) {
  return img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] & 0xFFFFFF;
}

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

int Luma(uint32_t c) { return (299 * Channel(c, 16) + 587 * Channel(c, 8) + 114 * Channel(c, 0)) / 1000; }

int Spread(uint32_t c) {
  const int r = Channel(c, 16), g = Channel(c, 8), b = Channel(c, 0);
  return std::max({r, g, b}) - std::min({r, g, b});
}

// A fire's own light: hot red-orange, well clear of the greys round it.
bool Ember(uint32_t c) { return Channel(c, 16) >= 170 && Channel(c, 16) - std::max(Channel(c, 8), Channel(c, 0)) >= 60; }

int Quantile(std::vector<int> v, double q) {
  if (v.empty()) return 0;
  const size_t at = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(at), v.end());
  return v[at];
}

const SheetLayout& EnemySheet() {
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kExtra2EnemyRuns) return s.layout;
  ADD_FAILURE() << "stage 17's enemy sheet is not a stage sheet";
  return kStageSheets[0].layout;
}

CellRect Frame(const SheetLayout& sheet, int sequence, int frame) {
  for (int i = 0; i < sheet.runCount; ++i)
    if (sheet.runs[i].sequence == sequence) {
      EXPECT_LT(frame, sheet.runs[i].frames) << sheet.path << " " << sequence;
      return FrameRect(sheet.runs[i], frame);
    }
  ADD_FAILURE() << sheet.path << " has no sequence " << sequence;
  return CellRect{0, 0, 1, 1};
}

// The ship is bone over teal joints; where it flies over the armada its lit body (the median
// lightness of its pixels) must stay a full step brighter than the lighter run of the ash
// armour (the 75th percentile of lightness of the armada's greys, lamps and rust left out),
// or it melts into the plates under it. A step of 60 in luma holds it apart at game scale.
TEST(ExtraArtPass, TheArmadasArmourSitsAFullStepUnderTheShipsBone) {
  constexpr int kStep = 60;
  const PixelImage& ship = Load("data\\jiki.bmp");
  std::vector<int> bone;
  for (int y = 0; y < ship.h; ++y)
    for (int x = 0; x < ship.w; ++x) {
      const uint32_t p = At(ship, x, y);
      if (p != 0 && Luma(p) > 40) bone.push_back(Luma(p));
    }
  const int shipLight = Quantile(bone, 0.5);
  for (const SheetLayout* sheet : {&EnemySheet(), &kJuctabedldgeSheet}) {
    const PixelImage& img = Load(sheet->path);
    std::vector<int> ash;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const uint32_t p = At(img, x, y);
        if (p != 0 && Spread(p) < 40 && Luma(p) > 40) ash.push_back(Luma(p));
      }
    ASSERT_GT(ash.size(), 1000u) << sheet->path << " has hardly any armour";
    EXPECT_GE(shipLight - Quantile(ash, 0.75), kStep) << sheet->path << ": the armour is as light as the ship ("
                                                       << Quantile(ash, 0.75) << " against " << shipLight << ")";
  }
}

// Frames that differ by a plain-to-see amount: pixels whose colour moved by more than 90
// (summed over the channels), counted against the healthy frame's ink.
double Changed(const PixelImage& img, CellRect a, CellRect b) {
  int ink = 0, moved = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const uint32_t p = At(img, a.x + x, a.y + y), q = At(img, b.x + x, b.y + y);
      if (p != 0) ++ink;
      int d = 0;
      for (int s : {0, 8, 16}) d += std::abs(Channel(p, s) - Channel(q, s));
      if (d > 90) ++moved;
    }
  return static_cast<double>(moved) / std::max(ink, 1);
}

// The battleship's damage is how a player knows the hits land: its first wound must read at a
// glance (more than 8 % of the ship visibly changed), each later stage adding about as much
// again, and each differing from the one before by more than 7 %.
TEST(ExtraArtPass, EachOfTheBattleshipsWoundsShowsAtAGlance) {
  const SheetLayout& sheet = EnemySheet();
  const PixelImage& img = Load(sheet.path);
  for (int f = 1; f < 4; ++f) {
    const CellRect now = Frame(sheet, 67, f);
    EXPECT_GT(Changed(img, Frame(sheet, 67, 0), now), 0.08 * f) << "battleship frame " << f << " against the whole ship";
    EXPECT_GT(Changed(img, Frame(sheet, 67, f - 1), now), 0.07) << "battleship frame " << f << " against frame " << f - 1;
  }
}

// Every wreck and wound burns (the light of a fire in it) and smokes: a plume of grey rising
// out of the picture where the living machine had nothing, at least `smoke` pixels of it (the
// larger the machine, the larger the plume; the tank's thrown turret alone accounts for about
// a hundred and fifty grey pixels outside its living outline, so its bound sits above that).
struct Burning {
  int sequence, frame, alive, smoke;
  const char* what;
};
const Burning kBurning[] = {
    {65, 1, 0, 40, "the deep turret's wreck"},       {66, 4, 0, 50, "the ring gun's wreck"},
    {71, 1, 0, 250, "the tank's wreck"},             {67, 1, 0, 80, "the battleship's first wound"},
    {67, 3, 0, 300, "the battleship's last wound"},
};

TEST(ExtraArtPass, WrecksBurnAndSmoke) {
  const SheetLayout& sheet = EnemySheet();
  const PixelImage& img = Load(sheet.path);
  for (const Burning& b : kBurning) {
    const CellRect c = Frame(sheet, b.sequence, b.frame), alive = Frame(sheet, b.sequence, b.alive);
    int fire = 0, smoke = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const uint32_t p = At(img, c.x + x, c.y + y);
        if (p == 0) continue;
        if (Ember(p)) ++fire;
        if (At(img, alive.x + x, alive.y + y) == 0 && Spread(p) < 40 && Luma(p) > 18) ++smoke;
      }
    EXPECT_GE(fire, 20) << b.what << " does not burn";
    EXPECT_GE(smoke, b.smoke) << b.what << " does not smoke";
  }
}

// The storm lies under the whole fight with the last boss: smoke may shade it, but nowhere
// may it fall to black, which reads as a hole in the world. Every 16 x 16 patch keeps a mean
// lightness of at least 16, and hardly a pixel (under half a percent) is darker than 12.
TEST(ExtraArtPass, TheStormUnderTheBossHasNoBlackHoles) {
  const PixelImage& img = Load(kStormSheet.path);
  const CellRect c = Frame(kStormSheet, kSeqStormFar, 0);
  int darkest = 255, black = 0;
  for (int by = 0; by + 16 <= c.h; by += 16)
    for (int bx = 0; bx + 16 <= c.w; bx += 16) {
      int sum = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const int l = Luma(At(img, c.x + bx + x, c.y + by + y));
          sum += l;
          if (l < 12) ++black;
        }
      darkest = std::min(darkest, sum / 256);
    }
  EXPECT_GE(darkest, 16);
  EXPECT_LT(black * 200, c.w * c.h) << black << " pixels near black";
}

// How busy a floor is where bullets fly over it: the mean, over 16 x 16 patches, of the
// spread (standard deviation) of lightness inside each patch.
double Busyness(const PixelImage& img, CellRect c) {
  double total = 0.0;
  int patches = 0;
  for (int by = 0; by + 16 <= c.h; by += 16)
    for (int bx = 0; bx + 16 <= c.w; bx += 16) {
      double sum = 0.0, sq = 0.0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const double l = Luma(At(img, c.x + bx + x, c.y + by + y));
          sum += l, sq += l * l;
        }
      const double mean = sum / 256.0;
      total += std::sqrt(std::max(0.0, sq / 256.0 - mean * mean));
      ++patches;
    }
  return total / std::max(patches, 1);
}

// The comb floor was the most patterned floor of the game; now it is no busier than the
// frozen ground of the same stage, and under a bound of 4 that keeps its cells a texture
// rather than a pattern competing with the bullets.
TEST(ExtraArtPass, TheCombFloorIsCalm) {
  const double comb = Busyness(Load(kHiveCombSheet.path), Frame(kHiveCombSheet, kSeqHiveComb, 0));
  const double ground = Busyness(Load(kFrozenGroundSheet.path), Frame(kFrozenGroundSheet, kSeqFrozenGround, 0));
  EXPECT_LT(comb, 4.0);
  EXPECT_LE(comb, ground) << "the comb floor is busier than the frozen ground";
}

}  // namespace
