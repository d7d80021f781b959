// The catalogue sheet as the generator wrote it: every sequence the catalogue's types show is
// cut once, inside the sheet, without overlap; every frame is a drawing closed by a dark rim
// that fills its cell without touching its edge and changes from the frame before; and the
// machines stay darker than the bullets that fly over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/sheet_reading.h"
#include "platform/bmp_file.h"
#include "stages/catalogue_sheet.h"

namespace {

using namespace sheet_reading;

// The sequences and the frames the behaviours step through.
struct Shown {
  int sequence, frames;
};
const Shown kShown[] = {
    {78, 2}, {79, 1}, {80, 1}, {81, 1}, {82, 2}, {83, 1}, {84, 1},  // the heavy carrier
    {87, 2}, {88, 4},                                              // the shrapnel turret
    {85, 4}, {86, 1},                                              // beacon, gear
};

TEST(CatalogueSheet, EveryShownSequenceIsCutOnceInsideTheSheetWithoutOverlap) {
  const SheetLayout& sheet = kCatalogueSheet;
  for (const Shown& s : kShown) {
    int found = 0;
    for (int i = 0; i < sheet.runCount; ++i) {
      const CellRun& run = sheet.runs[i];
      if (run.set != kEnemySeqs || run.sequence != s.sequence) continue;
      ++found;
      EXPECT_EQ(run.frames, s.frames) << "sequence " << s.sequence;
    }
    EXPECT_EQ(found, 1) << "sequence " << s.sequence;
  }
  std::vector<CellRect> cells;
  for (int i = 0; i < sheet.runCount; ++i)
    for (int f = 0; f < sheet.runs[i].frames; ++f) {
      const CellRect c = FrameRect(sheet.runs[i], f);
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet.width && c.y + c.h <= sheet.height)
          << "sequence " << sheet.runs[i].sequence << " frame " << f << " lies outside the sheet";
      for (const CellRect& o : cells)
        EXPECT_FALSE(c.x < o.x + o.w && o.x < c.x + c.w && c.y < o.y + o.h && o.y < c.y + c.h)
            << "sequence " << sheet.runs[i].sequence << " frame " << f << " overlaps another cell";
      cells.push_back(c);
    }
}

TEST(CatalogueSheet, EveryFrameIsAClosedDrawingThatChangesFromTheFrameBeforeAndStaysBelowBulletBrightness) {
  const SheetLayout& sheet = kCatalogueSheet;
  PixelImage img = Load(sheet);
  ASSERT_EQ(img.w, sheet.width);
  ASSERT_EQ(img.h, sheet.height);
  for (int i = 0; i < sheet.runCount; ++i) {
    const CellRun& run = sheet.runs[i];
    for (int f = 0; f < run.frames; ++f) {
      const CellRect c = FrameRect(run, f);
      const std::string where = "sequence " + std::to_string(run.sequence) + " frame " + std::to_string(f);
      int ink = 0, edgeInk = 0, brightRim = 0, glaring = 0;
      long luma = 0;
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x) {
          const uint32_t p = At(img, x, y);
          if (p == 0) continue;
          ++ink;
          luma += Luma(p);
          glaring += Luma(p) > 235;
          if (x == c.x || y == c.y || x == c.x + c.w - 1 || y == c.y + c.h - 1) ++edgeInk;
          else if (Silhouette(img, x, y) && Luma(p) > 48) ++brightRim;
        }
      EXPECT_GT(ink * 6, c.w * c.h) << where;
      EXPECT_EQ(edgeInk, 0) << where;
      EXPECT_EQ(brightRim, 0) << where;
      // Bullets are the brightest things on screen: a machine is mid-toned on the whole and
      // never more than a few glints at full white.
      ASSERT_GT(ink, 0) << where;
      EXPECT_LT(luma / ink, 150) << where;
      EXPECT_LT(glaring * 50, ink) << where;
      if (f == 0) continue;
      const CellRect b = FrameRect(run, f - 1);
      int changed = 0;
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
          if (At(img, c.x + x, c.y + y) != At(img, b.x + x, b.y + y)) ++changed;
      EXPECT_GT(changed, 40) << where << " hardly differs from the frame before";
    }
  }
}

}  // namespace
