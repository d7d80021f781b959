// The title: which item the cursor decides, the latch at opening, the exit item, and the
// hidden debug sequence; and the manual page.
#include "persist/title.h"

#include <gtest/gtest.h>

#include <string>

#include "persist/menu_run_fixture.h"
#include "play/debug_state.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"

namespace {

class TitleTest : public MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    debugMode = 0;
    musicHandle = -1;
    InitMusicList();
  }
  void TearDown() override {
    debugMode = 0;
    MenuRun::TearDown();
  }
};

TEST_F(TitleTest, StartsAGameOnlyAfterShotHeldAtOpeningIsReleased) {
  Script("1-5 0x10\n8 0x10\n");
  EXPECT_EQ(TitleScreen(), 1);
  EXPECT_EQ(Frames(), 8);
  EXPECT_NE(musicHandle, -1) << "the title tune plays";
}

TEST_F(TitleTest, UpFromTheFirstItemWrapsToExitAndDownFromExitToTheFirst) {
  // Up to 6, down to 0, down to 1: the replay item.
  Script("2 0x8\n4 0x1\n6 0x1\n8 0x10\n");
  EXPECT_EQ(TitleScreen(), 2);
  EXPECT_EQ(Frames(), 8);
}

TEST_F(TitleTest, TheThirdItemOnlySoundsAndTheTitleStays) {
  Script("2 0x1\n4 0x1\n6 0x10\n8 0x8\n10 0x8\n12 0x10\n");
  EXPECT_EQ(TitleScreen(), 1);
  EXPECT_EQ(Frames(), 12);
}

TEST_F(TitleTest, SHOTWithAnotherButtonStartsNothing) {
  Script("2 0x30\n4 0x10\n");
  EXPECT_EQ(TitleScreen(), 1);
  EXPECT_EQ(Frames(), 4);
}

TEST_F(TitleTest, TheManualOpensOnItsItemAndClosesOnShot) {
  // Up twice to item 5 and decide at frame 6: the manual's first frame is that same frame,
  // with SHOT still held; 8 closes it. Then down twice (6, 0) and start at 15. Had the press
  // at 8 reached the title instead, it would have opened the manual a second time.
  Script("2 0x8\n4 0x8\n6 0x10\n8 0x10\n11 0x1\n13 0x1\n15 0x10\n");
  EXPECT_EQ(TitleScreen(), 1);
  EXPECT_EQ(Frames(), 15);
}

using TitleExitTest = TitleTest;

TEST_F(TitleExitTest, TheExitItemEndsTheProgramWithCodeZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Script("2 0x8\n4 0x10\n");
        menurun::ExitIsFailure() = false;
        TitleScreen();
        std::exit(3);  // not reached when the exit item works
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- the debug sequence ------------------------------------------------------------------

using DebugSequenceTest = MenuRun;

// A script holding each key of the sequence on its own frame, the last one for a while.
std::string SequenceScript(int firstFrame, int restFrom, int lastHeldFrames) {
  std::string s = std::to_string(firstFrame) + " 0 " + std::to_string(kDebugSequenceKeys[0]) + "\n";
  for (int k = 1; k < 5; ++k)
    s += std::to_string(restFrom + k - 1) + " 0 " + std::to_string(kDebugSequenceKeys[k]) + "\n";
  s += std::to_string(restFrom + 4) + "-" + std::to_string(restFrom + 4 + lastHeldFrames - 1) +
       " 0 " + std::to_string(kDebugSequenceKeys[5]) + "\n";
  return s;
}

// debugMode after each frame, frames 1..n.
std::string RunSequence(int frames) {
  DebugSequence sequence{0, 0};
  std::string seen;
  for (int f = 0; f < frames; ++f) {
    StepDebugSequence(&sequence);
    seen += char('0' + debugMode);
    EndFrame();
  }
  return seen;
}

TEST_F(DebugSequenceTest, TheSixKeysInOrderToggleDebugModeEveryFrameTheLastIsHeld) {
  debugMode = 0;
  Script(SequenceScript(1, 2, 3));
  EXPECT_EQ(RunSequence(10), "0000010111");
  debugMode = 0;
}

TEST_F(DebugSequenceTest, TheSequenceHasTo300FramesFromItsFirstKey) {
  struct Case {
    int restFrom;
    bool toggles;
  } const cases[] = {{296, true}, {297, false}};  // the last key at frame 300 or 301
  for (const Case& c : cases) {
    debugMode = 0;
    Script(SequenceScript(1, c.restFrom, 1));
    const std::string seen = RunSequence(305);
    EXPECT_EQ(seen.back() == '1', c.toggles) << c.restFrom;
  }
  debugMode = 0;
}

TEST_F(DebugSequenceTest, KeysOutOfOrderDoNothing) {
  debugMode = 0;
  // Keys 0, 2, 1, 3, 4, 5: the third key came before the second.
  std::string s = "1 0 " + std::to_string(kDebugSequenceKeys[0]) + "\n";
  const int order[5] = {2, 1, 3, 4, 5};
  for (int i = 0; i < 5; ++i)
    s += std::to_string(2 + i) + " 0 " + std::to_string(kDebugSequenceKeys[order[i]]) + "\n";
  Script(s);
  EXPECT_EQ(RunSequence(10), "0000000000");
}

}  // namespace
