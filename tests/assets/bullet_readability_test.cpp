// Bullets must read wherever they fly: over a fireball, over the ship, over every stage's
// scenery. Each bullet image is laid over many patches of those pictures as the game lays it
// (a bullet drawn opaque covers what is under it outside its colour key; one drawn added
// adds its light), and the bullet must stand out from the patch around it.
//
// The measure: the distance between mean colours (scaled so that black to white is 255) of
// the background in a two-pixel band around the bullet's silhouette and, whichever is
// farther, the bullet's inside or its rim. A bright saturated body reads over a dark floor
// or a bone-white hull, its dark rim over a fireball; a bullet fails only where both sink
// into the background. It must reach kOpaqueContrast over every patch. Light added to a
// background can only brighten it, so an added bullet cannot stand out over a fireball or a
// white hull; it is measured over the stages' scenery only (dark by design), where it must
// reach kAddedContrast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/area_sheets.h"
#include "stages/extra2_scenery_sheets.h"
#include "stages/sheet_layout.h"
#include "stages/stage_data.h"

namespace {

using namespace sheet_reading;

constexpr int kOpaqueContrast = 64;
constexpr int kAddedContrast = 48;

uint32_t AddPixels(uint32_t a, uint32_t b) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) out |= uint32_t(std::min(255, Channel(a, shift) + Channel(b, shift))) << shift;
  return out;
}

// The background a bullet flies over: a picture and whether its colour key shows the dark
// of an empty stage (scenery and sprites) or is light added to it (a fireball).
struct Backdrop {
  std::string name;
  PixelImage img;
  CellRect area;  // the part of the picture to sample
  bool fire;      // an added picture: bright over black
};

// A stage's darkest empty field, what shows through where nothing is drawn.
constexpr uint32_t kEmptyField = 0x0C0A10;

uint32_t Under(const Backdrop& b, int x, int y) {
  const uint32_t p = At(b.img, x, y);
  if (p != 0) return p;
  return b.fire ? 0 : kEmptyField;
}

struct Bullet {
  const char* sheet;
  int set, sequence;
  bool added;
};

// The game's enemy bullets and how it draws them: the common ones, then each stage's own.
const Bullet kBullets[] = {
    {"data\\tama_02.bmp", kBulletSeqs, 0, false},  {"data\\tama_02.bmp", kBulletSeqs, 1, false},
    {"data\\tama_02.bmp", kBulletSeqs, 2, false},  {"data\\tama_02.bmp", kBulletSeqs, 3, false},
    {"data\\tama_02.bmp", kBulletSeqs, 4, false},  {"data\\tama_02.bmp", kBulletSeqs, 5, false},
    {"data\\tama_02.bmp", kBulletSeqs, 6, true},   {"data\\tama_02.bmp", kBulletSeqs, 7, false},
    {"data\\tama_02.bmp", kBulletSeqs, 8, true},
    {"data\\tama_st00.bmp", kBulletSeqs, 64, false}, {"data\\tama_st00.bmp", kBulletSeqs, 65, true},
    {"data\\tama_st00.bmp", kBulletSeqs, 66, false}, {"data\\tama_st00.bmp", kBulletSeqs, 67, true},
    {"data\\tama_st01.bmp", kBulletSeqs, 64, false}, {"data\\tama_st01.bmp", kBulletSeqs, 65, true},
    {"data\\tama_st01.bmp", kBulletSeqs, 66, false}, {"data\\tama_st01.bmp", kBulletSeqs, 67, true},
};

const CellRun* RunOf(const char* sheet, int set, int sequence) {
  auto search = [&](const SheetLayout& l) -> const CellRun* {
    if (std::strcmp(l.path, sheet) != 0) return nullptr;
    for (int i = 0; i < l.runCount; ++i)
      if (l.runs[i].set == set && l.runs[i].sequence == sequence) return &l.runs[i];
    return nullptr;
  };
  for (int i = 0; i < kCommonSheetCount; ++i)
    if (const CellRun* r = search(kCommonSheets[i])) return r;
  for (const StageSheet& s : kStageSheets)
    if (const CellRun* r = search(s.layout)) return r;
  return nullptr;
}

std::vector<Backdrop> Backdrops() {
  std::vector<Backdrop> out;
  auto sheetArea = [](const PixelImage& img) { return CellRect{0, 0, img.w, img.h}; };
  // The explosions, every frame of the large and the small fireball.
  PixelImage fire = Load("data\\bakuhatu.bmp");
  for (int seq : {0, 13}) {
    const CellRun* run = RunOf("data\\bakuhatu.bmp", kParticleSeqs, seq);
    EXPECT_NE(run, nullptr) << seq;
    if (!run) continue;
    for (int f = 0; f < run->frames; ++f)
      out.push_back({"fireball " + std::to_string(seq) + " frame " + std::to_string(f), fire,
                     FrameRect(*run, f), true});
  }
  // The ship.
  PixelImage ship = Load("data\\jiki.bmp");
  out.push_back({"the ship", ship, CellRect{0, 0, ship.w, ship.h}, false});
  // The ranking wall, and every stage's scenery.
  PixelImage wall = Load("data\\wall.bmp");
  out.push_back({"the wall", wall, sheetArea(wall), false});
  std::vector<const SheetLayout*> scenery;
  for (const SheetLayout* l : kStage0ScenerySheets) scenery.push_back(l);
  for (const SheetLayout* l : kStage1ScenerySheets) scenery.push_back(l);
  for (const SheetLayout* l : kExtra1ScenerySheets) scenery.push_back(l);
  for (const SheetLayout* l : kExtra2ScenerySheets) scenery.push_back(l);
  scenery.push_back(&kSmokeBandSheet);
  scenery.push_back(&kAshPlainSheet);
  for (const SheetLayout* l : scenery) {
    PixelImage img = Load(l->path);
    out.push_back({l->path, img, sheetArea(img), false});
  }
  return out;
}

struct Score {
  int worst = 1 << 30;
  std::string where;
};

// The three channels of a mean colour.
struct Mean {
  long r = 0, g = 0, b = 0, n = 0;
  void Add(uint32_t p) { r += Channel(p, 16), g += Channel(p, 8), b += Channel(p, 0), ++n; }
};

// How far apart two mean colours lie, scaled to 0..255 (black to white is 255).
int Distance(const Mean& a, const Mean& b) {
  const double dr = double(a.r) / a.n - double(b.r) / b.n, dg = double(a.g) / a.n - double(b.g) / b.n,
               db = double(a.b) / a.n - double(b.b) / b.n;
  return int(std::sqrt((dr * dr + dg * dg + db * db) / 3.0));
}

// How much the bullet cell (its image `cell` of `sprite`) stands out when laid with its top
// left at (ox, oy) of the backdrop.
int Contrast(const PixelImage& sprite, CellRect cell, bool added, const Backdrop& b, int ox, int oy) {
  Mean inside, rim, band;
  auto ink = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= cell.w || y >= cell.h) return false;
    const uint32_t p = At(sprite, cell.x + x, cell.y + y);
    return added ? Luma(p) > 40 : p != 0;
  };
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      const uint32_t under = Under(b, ox + x, oy + y);
      if (ink(x, y)) {
        const uint32_t p = At(sprite, cell.x + x, cell.y + y);
        const uint32_t shown = added ? AddPixels(p, under) : p;
        const bool edge = !ink(x - 1, y) || !ink(x + 1, y) || !ink(x, y - 1) || !ink(x, y + 1);
        (edge ? rim : inside).Add(shown);
        continue;
      }
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx) near = ink(x + dx, y + dy);
      if (near) band.Add(under);
    }
  if (band.n == 0 || inside.n + rim.n == 0) return 1 << 30;
  const Mean& in = inside.n ? inside : rim;
  const Mean& edge = rim.n ? rim : inside;
  return std::max(Distance(in, band), Distance(edge, band));
}

TEST(BulletReadability, EveryBulletStandsOutOverFireballsTheShipAndEveryStagesScenery) {
  const std::vector<Backdrop> backdrops = Backdrops();
  for (const Bullet& bullet : kBullets) {
    const CellRun* run = RunOf(bullet.sheet, bullet.set, bullet.sequence);
    ASSERT_NE(run, nullptr) << bullet.sheet << " " << bullet.sequence;
    const PixelImage sprite = Load(bullet.sheet);
    Score score;
    for (int f : {0, run->frames / 2}) {
      const CellRect cell = FrameRect(*run, f);
      for (const Backdrop& b : backdrops) {
        if (bullet.added && (b.fire || b.name == "the ship" || b.name == "the wall")) continue;
        // Patches a bullet apart across the picture, half a bullet further on each row.
        const int step = std::max(cell.w, cell.h) * 4;
        for (int oy = b.area.y; oy + cell.h <= b.area.y + b.area.h; oy += step)
          for (int ox = b.area.x + (oy / step % 2) * step / 2; ox + cell.w <= b.area.x + b.area.w; ox += step) {
            const int c = Contrast(sprite, cell, bullet.added, b, ox, oy);
            if (c < score.worst) {
              score.worst = c;
              score.where = b.name + " at (" + std::to_string(ox) + ", " + std::to_string(oy) +
                            "), frame " + std::to_string(f);
            }
          }
      }
    }
    const int need = bullet.added ? kAddedContrast : kOpaqueContrast;
    EXPECT_GE(score.worst, need) << bullet.sheet << " bullet " << bullet.sequence
                                 << " sinks into " << score.where;
  }
}

// What the measure above takes for granted, checked on the pictures themselves: every opaque
// bullet ends in a dark rim one pixel wide (dark, but not the colour key, which would cut a
// notch into it), carries a white core of about 40 % of its radius in its middle, and keeps
// its colour at least 25 degrees of hue away from the teal of the ship's joints (177).
TEST(BulletReadability, OpaqueBulletsHaveADarkRimAWhiteCoreAndNoTeal) {
  constexpr int kShipTeal = 177;
  for (const Bullet& bullet : kBullets) {
    if (bullet.added) continue;
    const CellRun* run = RunOf(bullet.sheet, bullet.set, bullet.sequence);
    ASSERT_NE(run, nullptr) << bullet.sheet << " " << bullet.sequence;
    const PixelImage sheet = Load(bullet.sheet);
    for (int f = 0; f < run->frames; ++f) {
      const CellRect c = FrameRect(*run, f);
      const std::string where = std::string(bullet.sheet) + " bullet " + std::to_string(bullet.sequence) +
                                " frame " + std::to_string(f);
      int body = 0, white = 0, brightRim = 0, teal = 0;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) {
          const uint32_t p = At(sheet, x, y);
          if (p == 0) continue;
          ++body;
          const bool rim = At(sheet, x - 1, y) == 0 || At(sheet, x + 1, y) == 0 ||
                           At(sheet, x, y - 1) == 0 || At(sheet, x, y + 1) == 0;
          if (rim && Luma(p) > 48) ++brightRim;
          if (std::min({Channel(p, 16), Channel(p, 8), Channel(p, 0)}) >= 235) ++white;
          const int h = Hue(p);
          if (h >= 0 && Luma(p) >= 60 && std::abs(h - kShipTeal) < 25) ++teal;
        }
      EXPECT_EQ(brightRim, 0) << where << ": the rim is not dark all round";
      EXPECT_EQ(teal, 0) << where << ": teal like the ship's joints";
      const double core = std::sqrt(double(white) / std::max(body, 1));
      EXPECT_GT(core, 0.22) << where << ": the white core is too small";
      EXPECT_LT(core, 0.65) << where << ": the white core swallows the colour";
    }
  }
}

}  // namespace
