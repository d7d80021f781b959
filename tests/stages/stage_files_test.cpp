// Every file a stage's script loads while it runs exists and loads: a missing one would end
// the program with the file-error box in the middle of a stage. The sheets are loaded
// through the registry exactly as the controllers and bosses load them, and every cut image
// must be there; the stage's own sounds must decode.
#include <gtest/gtest.h>

#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "stages/area_sheets.h"
#include "stages/graphics_registry.h"

namespace {

class StageFilesTest : public ::testing::Test {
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
    ConfigureKit(DriverOptions{});
  }
};

TEST_F(StageFilesTest, EverySheetTheScriptLoadsIsThereWithEveryImageItCuts) {
  for (const AreaSheet& a : kAreaSheets) {
    const SheetLayout& sheet = *a.layout;
    SCOPED_TRACE(sheet.path);
    LoadLaidOutSheet(sheet);
    ASSERT_EQ(graphSlots[sheet.slot].loaded, 1);
    int w = 0, h = 0;
    GetImageSize(graphSlots[sheet.slot].sheet, &w, &h);
    EXPECT_EQ(w, sheet.width);
    EXPECT_EQ(h, sheet.height);
    const int* cells = nullptr;
    for (int r = 0; r < sheet.runCount; ++r) {
      const CellRun& run = sheet.runs[r];
      cells = SequenceSetCells(run.set);
      for (int f = 0; f < run.frames; ++f) {
        const int image = cells[run.sequence * SequenceSetFrames(run.set) + f];
        int iw = 0, ih = 0;
        EXPECT_EQ(GetImageSize(image, &iw, &ih), 0) << run.sequence << "." << f;
        EXPECT_EQ(iw, run.w) << run.sequence << "." << f;
        EXPECT_EQ(ih, run.h) << run.sequence << "." << f;
      }
    }
    ReleaseSheet(sheet.slot);
  }
}

TEST_F(StageFilesTest, TheStagesOwnSoundsDecode) {
  for (const char* path : {"sound\\wav_エレベータ.wav", "sound\\wav_ドア開く.wav",
                           "sound\\wav_金属衝突.wav", "sound\\wav_地震長.wav"}) {
    const int handle = LoadSoundHandle(path, 3, -1);
    EXPECT_GT(handle, 0) << path;
    DeleteSoundHandle(handle);
  }
}

}  // namespace
