// The stage select over the areas reached, and the continue offer, driven by a scripted pad.
#include "play/stage_select.h"

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "persist/config.h"
#include "play/test_range.h"

namespace {

constexpr int kDown = 0x1, kLeft = 0x2, kRight = 0x4, kUp = 0x8, kShot = 0x10;

class StageSelectTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    for (auto& row : areaReached)
      for (int& a : row) a = 0;
    stageIndex = 0;
    stageArea = 1;
  }
  // Opens stage id's areas 1..last.
  static void Reach(int id, int last) {
    for (int a = 1; a <= last; ++a) areaReached[id][a] = 1;
  }
};

// A script line per step: frames alternate released and held, so each entry is one press
// (the first on frame 2: a screen opens latched, as if something were still held).
std::string Presses(std::initializer_list<int> words) {
  std::string s;
  int frame = 2;
  for (int w : words) {
    s += std::to_string(frame) + " " + std::to_string(w) + "\n";
    frame += 2;
  }
  return s;
}

TEST_F(StageSelectTest, CursorMovesOnlyOntoReachedAreas) {
  Reach(0, 3);
  Reach(1, 1);
  Reach(16, 2);  // stage row 2
  struct Case {
    const char* what;
    std::initializer_list<int> presses;
    int index, area;
  };
  const Case cases[] = {
      {"up on the first row stays", {kUp, kShot}, 0, 1},
      {"left of area 1 stays", {kLeft, kShot}, 0, 1},
      {"right twice, then a third time onto an area not reached", {kRight, kRight, kRight, kShot}, 0, 3},
      {"down needs the same area reached below", {kRight, kDown, kLeft, kDown, kShot}, 1, 1},
      {"down twice reaches the extra stage", {kDown, kDown, kRight, kShot}, 2, 2},
      {"row 3 is not reached", {kDown, kDown, kDown, kShot}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(Presses(c.presses));
    SelectStage();
    EXPECT_EQ(stageIndex, c.index);
    EXPECT_EQ(stageArea, c.area);
    EXPECT_EQ(Frames(), 2 * long(c.presses.size()));  // the decide's frame is the last
  }
}

TEST_F(StageSelectTest, AHeldDirectionMovesOnceAndAButtonHeldOnOpeningWaits) {
  Reach(0, 5);
  // SHOT held from the previous screen does nothing; right held for 19 frames is one step;
  // SHOT pressed while right is still held is no decide until everything was let go.
  Script("1-5 0x10\n7-25 0x4\n26 0x14\n27 0\n28 0x10\n");
  SelectStage();
  EXPECT_EQ(stageArea, 2);
  EXPECT_EQ(Frames(), 28);
}

TEST_F(StageSelectTest, DecideIsExactlyTheShotButton) {
  Reach(0, 2);
  Script("2 0x30\n4 0x4\n6 0x10\n");  // SHOT with HOLD does not decide
  SelectStage();
  EXPECT_EQ(stageArea, 2);
  EXPECT_EQ(Frames(), 6);
}

TEST_F(StageSelectTest, UntouchedTheSelectionIsTakenAfter1801Frames) {
  Reach(0, 2);
  Script("2 0x4\n");
  SelectStage();
  EXPECT_EQ(Frames(), 1801);
  EXPECT_EQ(stageIndex, 0);
  EXPECT_EQ(stageArea, 2);
}

TEST_F(StageSelectTest, FlagsOutsideTheFourRowsAndFifteenAreasAreNeverSelectable) {
  Reach(0, 15);
  areaReached[1][0] = 1;   // entry 0 is not an area
  areaReached[17][15] = 1;
  EXPECT_EQ(AreaSelectable(0, 15), 1);
  EXPECT_EQ(AreaSelectable(0, 16), 0);  // would be stage 1's entry 0
  EXPECT_EQ(AreaSelectable(1, 0), 0);
  EXPECT_EQ(AreaSelectable(3, 15), 1);
  EXPECT_EQ(AreaSelectable(4, 1), 0);   // the end marker's row
  EXPECT_EQ(AreaSelectable(-1, 1), 0);

  // Walking right along a fully reached row stops at 15.
  std::string script;
  for (int i = 0; i < 16; ++i) script += std::to_string(2 * i + 2) + " 4\n";
  script += "34 16\n";
  Script(script);
  SelectStage();
  EXPECT_EQ(stageArea, 15);
}

TEST_F(StageSelectTest, TheTestRangeKeyAnswersOnlyInDebugMode) {
  Reach(0, 1);
  Script("2 0 20\n4 0x10\n");  // T, then SHOT
  SelectStage();
  EXPECT_EQ(stageIndex, 0);
  EXPECT_EQ(Frames(), 4);

  debugMode = 1;
  Script("1 0 20\n4 0x10\n");
  SelectStage();
  EXPECT_EQ(stageIndex, kTestRangeStageIndex);
  EXPECT_EQ(stageArea, 1);
  EXPECT_EQ(Frames(), 1);
}

TEST_F(StageSelectTest, ContinueAnswers) {
  struct Case {
    const char* what;
    const char* script;
    int result;
    long frames;
  };
  const Case cases[] = {
      {"yes", "2 0x10\n", 1, 2},
      {"down to no", "2 0x1\n4 0x10\n", 2, 4},
      {"up wraps to no as well", "2 0x8\n4 0x10\n", 2, 4},
      {"down twice is yes again", "2 0x1\n4 0x1\n6 0x10\n", 1, 6},
      {"shot held on opening waits for a release", "1-30 0x10\n32 0x10\n", 1, 32},
      {"shot with another button is no decide", "2 0x90\n", 2, 841},
      {"untouched: no after 841 frames", "", 2, 841},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    EXPECT_EQ(ShowContinue(), c.result);
    EXPECT_EQ(Frames(), c.frames);
  }
}

}  // namespace
