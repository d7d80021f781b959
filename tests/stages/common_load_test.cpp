// The graphics registry against the generated data folder: the common load fills every
// sequence the game indexes with an image of the right size that shows something, the
// layout table is sound, and the registry's bookkeeping and failure exits behave.
#include "stages/graphics_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/canvas.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "stages/sheet_layout.h"

namespace {

// Each test runs the kit headless against the generated program folder. Every slot is released
// before and after, so no sheet or cell loaded by one test is still there in the next.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    kit::SetProgramFolder(K2_PROGRAM_DIR);
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
  }
  void TearDown() override {
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    kit::SetProgramFolder("");
    // Puts back the default options so later suites do not inherit headless mode.
    ConfigureKit(DriverOptions{});
  }
};

// What the game indexes, by set and sequence: how many frames are used and the cell size
// the game relies on (0 where only the artwork decides).
struct Indexed {
  // w and h are the expected cell size. 0 skips the size check, and only frames 0..frames-1 are
  // checked for a visible image.
  int set, sequence, frames, w, h;
};

const Indexed kIndexed[] = {
    // The ship, its tail links, gun hands, claws, arms, bubbles and side guns.
    {kFriendSeqs, 0, 1, 64, 128}, {kFriendSeqs, 1, 1, 128, 64}, {kFriendSeqs, 2, 1, 64, 64},
    {kFriendSeqs, 3, 1, 64, 32},  {kFriendSeqs, 4, 1, 64, 32},  {kFriendSeqs, 5, 1, 128, 96},
    {kFriendSeqs, 6, 1, 64, 160}, {kFriendSeqs, 7, 1, 96, 96},  {kFriendSeqs, 8, 1, 96, 96},
    {kFriendSeqs, 16, 8, 128, 128}, {kFriendSeqs, 17, 8, 128, 128}, {kFriendSeqs, 24, 4, 32, 32},
    // Shots fly on frames 0..4; sparks run 0..7.
    {kShotSeqs, 0, 5, 32, 32}, {kShotSeqs, 2, 5, 32, 32}, {kShotSeqs, 8, 8, 64, 64},
    {kShotSeqs, 9, 8, 64, 64},
    // Items in play and collected; skulls of every bonus level.
    {kItemSeqs, 0, 16, 64, 64}, {kItemSeqs, 1, 16, 64, 64}, {kItemSeqs, 2, 16, 32, 32},
    {kItemSeqs, 8, 8, 64, 64},  {kItemSeqs, 9, 8, 64, 64},  {kItemSeqs, 10, 8, 64, 64},
    {kItemSeqs, 11, 8, 64, 64}, {kItemSeqs, 12, 8, 64, 64}, {kItemSeqs, 13, 8, 64, 64},
    {kItemSeqs, 14, 8, 64, 64}, {kItemSeqs, 15, 8, 64, 64},
    // Enemy bullets: plain types animate over 16 frames, the beam, the vanishing pops, and
    // the chained and steering types.
    {kBulletSeqs, 0, 16, 32, 32}, {kBulletSeqs, 1, 16, 32, 32}, {kBulletSeqs, 2, 16, 32, 32},
    {kBulletSeqs, 3, 16, 32, 32}, {kBulletSeqs, 4, 16, 32, 32}, {kBulletSeqs, 5, 16, 32, 32},
    {kBulletSeqs, 6, 1, 32, 32},  {kBulletSeqs, 8, 2, 64, 64},  {kBulletSeqs, 14, 8, 64, 64},
    {kBulletSeqs, 15, 8, 32, 32}, {kBulletSeqs, 64, 8, 64, 64}, {kBulletSeqs, 65, 8, 64, 64},
    {kBulletSeqs, 66, 1, 64, 64}, {kBulletSeqs, 67, 1, 64, 32}, {kBulletSeqs, 68, 4, 0, 0},
    {kBulletSeqs, 69, 8, 0, 0},
    // Particles, with the frame counts and cell sizes of the explosion sheet.
    {kParticleSeqs, 0, 8, 64, 64},   {kParticleSeqs, 1, 16, 64, 64},  {kParticleSeqs, 2, 6, 32, 32},
    {kParticleSeqs, 3, 6, 32, 32},   {kParticleSeqs, 4, 6, 16, 16},   {kParticleSeqs, 5, 6, 32, 32},
    {kParticleSeqs, 6, 8, 32, 32},   {kParticleSeqs, 7, 4, 16, 16},   {kParticleSeqs, 8, 4, 16, 16},
    {kParticleSeqs, 9, 6, 16, 16},   {kParticleSeqs, 10, 8, 32, 32},  {kParticleSeqs, 11, 8, 32, 32},
    {kParticleSeqs, 12, 1, 64, 64},  {kParticleSeqs, 13, 8, 128, 128}, {kParticleSeqs, 14, 1, 64, 64},
    {kParticleSeqs, 15, 1, 64, 64},  {kParticleSeqs, 16, 8, 64, 64},  {kParticleSeqs, 17, 8, 64, 64},
    {kParticleSeqs, 18, 8, 64, 64},  {kParticleSeqs, 19, 8, 64, 64},  {kParticleSeqs, 20, 8, 32, 32},
    {kParticleSeqs, 21, 8, 32, 32},  {kParticleSeqs, 22, 1, 512, 64}, {kParticleSeqs, 23, 1, 256, 256},
    {kParticleSeqs, 24, 1, 256, 256}, {kParticleSeqs, 25, 1, 96, 32}, {kParticleSeqs, 26, 1, 16, 16},
    {kParticleSeqs, 27, 1, 16, 16},  {kParticleSeqs, 28, 4, 64, 32},  {kParticleSeqs, 29, 4, 16, 16},
    {kParticleSeqs, 30, 1, 96, 32},  {kParticleSeqs, 31, 16, 32, 32}, {kParticleSeqs, 32, 1, 64, 64},
    {kParticleSeqs, 64, 8, 0, 0},    {kParticleSeqs, 65, 1, 0, 0},    {kParticleSeqs, 68, 1, 0, 0},
    {kParticleSeqs, 69, 1, 0, 0},    {kParticleSeqs, 70, 8, 0, 0},
    // The caution panel, warning band, boss-name pieces and special-attack plates.
    {kMessageSeqs, 0, 1, 192, 64}, {kMessageSeqs, 1, 1, 192, 64}, {kMessageSeqs, 2, 1, 192, 64},
    {kMessageSeqs, 3, 1, 192, 64}, {kMessageSeqs, 4, 1, 192, 64}, {kMessageSeqs, 5, 1, 64, 64},
    {kMessageSeqs, 6, 1, 64, 64},  {kMessageSeqs, 7, 1, 64, 64},  {kMessageSeqs, 8, 4, 128, 64},
    {kMessageSeqs, 9, 1, 384, 64}, {kMessageSeqs, 10, 1, 256, 64}, {kMessageSeqs, 11, 1, 128, 64},
    {kMessageSeqs, 12, 2, 128, 128}, {kMessageSeqs, 13, 1, 64, 64}, {kMessageSeqs, 70, 2, 0, 0},
    // The side panel.
    {kHudSeqs, 0, 8, 6, 10}, {kHudSeqs, 1, 1, 59, 16}, {kHudSeqs, 2, 8, 32, 32},
    {kHudSeqs, 3, 1, 128, 32}, {kHudSeqs, 4, 10, 16, 32}, {kHudSeqs, 5, 10, 16, 32},
    // Enemies of every stage: the missile, the platform riders, the ground target and its
    // wreck (frame 4).
    {kEnemySeqs, 32, 4, 0, 0}, {kEnemySeqs, 10, 4, 0, 0}, {kEnemySeqs, 11, 1, 0, 0},
    {kEnemySeqs, 12, 1, 0, 0}, {kEnemySeqs, 13, 5, 0, 0}, {kEnemySeqs, 14, 1, 0, 0},
    {kEnemySeqs, 15, 1, 0, 0},
};

// Each set stores its cells flat, by sequence times the set's frames per sequence plus frame. In a
// set with 8 frames per sequence, sequence 2 frame 3 is entry 19.
int Cell(int set, int sequence, int frame) {
  return SequenceSetCells(set)[sequence * SequenceSetFrames(set) + frame];
}

// An image counts as visible when any pixel has a nonzero value in its low 24 bits. The top byte
// is ignored, so an all-black image counts as blank, and one whose pixels cannot be read counts as
// showing nothing.
bool ShowsSomething(int image) {
  const uint32_t* px = nullptr;
  int w = 0, h = 0, pitch = 0;
  if (!canvas::ImagePixels(image, &px, &w, &h, &pitch)) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((px[static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x)] & 0xFFFFFF) != 0)
        return true;
  return false;
}

TEST_F(RegistryTest, CommonLoadFillsEveryIndexedFrameWithAVisibleImageOfItsSize) {
  LoadCommonGraphics();
  for (const Indexed& e : kIndexed)
    for (int f = 0; f < e.frames; ++f) {
      SCOPED_TRACE(std::string(SequenceSetName(e.set)) + "[" + std::to_string(e.sequence) + "][" +
                   std::to_string(f) + "]");
      int image = Cell(e.set, e.sequence, f);
      int w = 0, h = 0;
      // ASSERT stops this test at the first frame that is not a live image, since the size and
      // pixel checks would only repeat that failure.
      ASSERT_EQ(GetImageSize(image, &w, &h), 0);
      if (e.w > 0) {
        EXPECT_EQ(w, e.w);
        EXPECT_EQ(h, e.h);
      }
      EXPECT_TRUE(ShowsSomething(image));
    }
}

TEST_F(RegistryTest, InvisibleObjectsGetAnEmptyImage) {
  LoadCommonGraphics();
  // Enemy sequence 0 and particle sequence 127 must hold a live 1 x 1 image that shows nothing.
  // Drawing them is then harmless, with no failed handle.
  for (int image : {Cell(kEnemySeqs, 0, 0), Cell(kParticleSeqs, 127, 0)}) {
    int w = 0, h = 0;
    ASSERT_EQ(GetImageSize(image, &w, &h), 0);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_FALSE(ShowsSomething(image));
  }
}

TEST_F(RegistryTest, CommonLoadFillsTheCommonSlotsOnlyAndCountsItsCuts) {
  LoadCommonGraphics();
  // The expected cell count of each slot is the total frames of every run of every common sheet in
  // that slot. A slot with no runs must stay unloaded with no cells.
  std::vector<int> expected(kGraphSlotCount, 0);
  for (int i = 0; i < kCommonSheetCount; ++i)
    for (int r = 0; r < kCommonSheets[i].runCount; ++r)
      expected[kCommonSheets[i].slot] += kCommonSheets[i].runs[r].frames;
  for (int slot = 0; slot < kGraphSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(graphSlots[slot].loaded, expected[slot] > 0 ? 1 : 0);
    EXPECT_EQ(graphSlots[slot].cellCount, expected[slot]);
  }
  // Slot 1 holds the ship and its eight limb images, so 9 cells.
  EXPECT_EQ(graphSlots[1].cellCount, 9);  // the ship and its eight limb images
}

TEST_F(RegistryTest, ReloadReleasesTheOldImagesFirst) {
  LoadCommonGraphics();
  const int oldShip = friendSeqs[0][0];
  const int oldSheet = graphSlots[1].sheet;
  LoadCommonGraphics();
  int w = 0, h = 0;
  // Both the first load's cell and its sheet are gone (-1), and slot 1 has 9 cells rather than 18.
  // A reload therefore releases before loading again.
  EXPECT_EQ(GetImageSize(oldShip, &w, &h), -1);
  EXPECT_EQ(GetImageSize(oldSheet, &w, &h), -1);
  EXPECT_EQ(GetImageSize(friendSeqs[0][0], &w, &h), 0);
  EXPECT_EQ(graphSlots[1].cellCount, 9);
}

TEST_F(RegistryTest, SecondLoadIntoALoadedSlotKeepsTheFirstSheet) {
  ASSERT_EQ(LoadSheet(20, "data\\option.bmp"), 0);
  const int sheet = graphSlots[20].sheet;
  // A load into a slot already in use fails with -1 and leaves that slot as it was. The width of
  // 128 shows it still holds the option sheet.
  EXPECT_EQ(LoadSheet(20, "data\\jiki.bmp"), -1);
  EXPECT_EQ(graphSlots[20].sheet, sheet);
  EXPECT_EQ(graphSlots[20].loaded, 1);
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(graphSlots[20].sheet, &w, &h), 0);
  EXPECT_EQ(w, 128);  // still the option sheet
}

// Releasing a slot that holds nothing still leaves it in the empty state: not loaded, sheet -1, no
// cells.
TEST_F(RegistryTest, ReleasingAnEmptySlotLeavesItEmpty) {
  ReleaseSheet(40);
  EXPECT_EQ(graphSlots[40].loaded, 0);
  EXPECT_EQ(graphSlots[40].sheet, -1);
  EXPECT_EQ(graphSlots[40].cellCount, 0);
}

TEST_F(RegistryTest, ReleaseDeletesCellsAndSheet) {
  ASSERT_EQ(LoadSheet(40, "data\\option.bmp"), 0);
  const int sheet = graphSlots[40].sheet;
  // CutCell returns the new cell's image handle, which ReleaseSheet must delete along with the
  // sheet.
  const int cell = CutCell(40, 0, 0, 32, 32);
  ReleaseSheet(40);
  int w = 0, h = 0;
  EXPECT_EQ(GetImageSize(cell, &w, &h), -1);
  EXPECT_EQ(GetImageSize(sheet, &w, &h), -1);
  EXPECT_EQ(graphSlots[40].loaded, 0);
  EXPECT_EQ(graphSlots[40].cellCount, 0);
}

TEST_F(RegistryTest, AThousandAndTwentyFourCutsAreAllowed) {
  ASSERT_EQ(LoadSheet(41, "data\\option.bmp"), 0);
  // Exactly kMaxCellsPerSheet cuts fit in one slot, and the death test below shows that the next
  // cut is refused.
  for (int i = 0; i < kMaxCellsPerSheet; ++i) CutCell(41, 0, 0, 1, 1);
  EXPECT_EQ(graphSlots[41].cellCount, kMaxCellsPerSheet);
}

using RegistryDeathTest = RegistryTest;

TEST_F(RegistryDeathTest, OneCutTooManyEndsTheProgram) {
  ASSERT_EQ(LoadSheet(41, "data\\option.bmp"), 0);
  for (int i = 0; i < kMaxCellsPerSheet; ++i) CutCell(41, 0, 0, 1, 1);
  // Going over the limit ends the process with exit code 0 and a message naming the slot, 41.
  EXPECT_EXIT(CutCell(41, 0, 0, 1, 1), ::testing::ExitedWithCode(0), "41");
}

TEST_F(RegistryDeathTest, AMissingSheetEndsTheProgramNamingThePath) {
  // A sheet that cannot be read also ends the process with code 0, and the message names the file.
  EXPECT_EXIT(LoadSheet(3, "data\\no_such_sheet.bmp"), ::testing::ExitedWithCode(0),
              "no_such_sheet");
}

// Named slots return their names. The other slots return "ERROR:" followed by the slot number
// right-aligned in eight characters.
TEST(SheetName, NamedAndUnnamedSlots) {
  EXPECT_STREQ(SheetName(0), "eGraphEtc");
  EXPECT_STREQ(SheetName(14), "eGraphTekiBullet02");
  EXPECT_STREQ(SheetName(15), "ERROR:      15");
  EXPECT_STREQ(SheetName(17), "eGraphGauge");
  EXPECT_STREQ(SheetName(25), "eGraphTeki07");
  EXPECT_STREQ(SheetName(37), "eGraph3Dtex07");
  EXPECT_STREQ(SheetName(38), "ERROR:      38");
  EXPECT_STREQ(SheetName(63), "ERROR:      63");
}

// ---- The layout table --------------------------------------------------------------------

bool Overlap(const CellRect& a, const CellRect& b) {
  // The rectangles are half-open, so cells that only share an edge do not overlap. A cell at x 0
  // with width 32 and one at x 32 both pass.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every frame rectangle must lie inside its sheet and overlap no earlier cell of the same sheet.
// The list restarts for each sheet, so different sheets may reuse coordinates.
TEST(SheetLayout, CellsLieInsideTheirSheetAndNeverOverlap) {
  for (int i = 0; i < kCommonSheetCount; ++i) {
    const SheetLayout& sheet = kCommonSheets[i];
    SCOPED_TRACE(sheet.path);
    std::vector<std::pair<CellRect, std::string>> cells;
    for (int r = 0; r < sheet.runCount; ++r)
      for (int f = 0; f < sheet.runs[r].frames; ++f) {
        CellRect c = FrameRect(sheet.runs[r], f);
        std::string name = std::to_string(sheet.runs[r].sequence) + "." + std::to_string(f);
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= sheet.width && c.y + c.h <= sheet.height) << name;
        for (const auto& [other, otherName] : cells) EXPECT_FALSE(Overlap(c, other)) << name << " / " << otherName;
        cells.push_back({c, name});
      }
  }
}

TEST(SheetLayout, EverySequenceIsCutOnceWithinItsSet) {
  for (int i = 0; i < kCommonSheetCount; ++i)
    for (int r = 0; r < kCommonSheets[i].runCount; ++r) {
      const CellRun& run = kCommonSheets[i].runs[r];
      // FindRun must return this very run, so no two runs in any sheet claim the same set and
      // sequence. The bounds keep Cell's flat index inside the set.
      EXPECT_EQ(FindRun(run.set, run.sequence), &run) << SequenceSetName(run.set) << " " << run.sequence;
      EXPECT_LE(run.frames, SequenceSetFrames(run.set));
      EXPECT_LT(run.sequence, SequenceSetSize(run.set));
    }
}

TEST(SheetLayout, GeneratedSheetsHaveTheLaidOutSize) {
  auto check = [](const char* gamePath, int w, int h) {
    std::string path = std::string(K2_PROGRAM_DIR) + "/" + gamePath;
    // Game paths use backslashes, and they are turned into forward slashes before the file is read
    // from disk.
    for (char& ch : path)
      if (ch == '\\') ch = '/';
    PixelImage img;
    ASSERT_TRUE(ReadBmpFile(path, &img)) << path;
    EXPECT_EQ(img.w, w) << path;
    EXPECT_EQ(img.h, h) << path;
  };
  for (int i = 0; i < kCommonSheetCount; ++i)
    check(kCommonSheets[i].path, kCommonSheets[i].width, kCommonSheets[i].height);
  for (int i = 0; i < kMenuPictureCount; ++i)
    check(kMenuPictures[i].path, kMenuPictures[i].width, kMenuPictures[i].height);
  // The title, manual and wall screens fill the whole 640 x 480 screen.
  for (const char* screen : {"data\\title.bmp", "data\\manual.bmp", "data\\wall.bmp"})
    check(screen, 640, 480);
}

}  // namespace
