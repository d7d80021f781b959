// The stage loop and its input: what a frame's input word records and plays back, the fire
// rule, the record's end, the camera, and the loop's own keys driven by a scripted pad and
// keyboard through the headless kit.
#include "play/stage_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "objects/ship_fixture.h"
#include "platform/bmp_file.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "persist/save_path.h"
#include "platform/scratch_folder.h"
#include "play/debug_state.h"
#include "play/stage_state.h"

namespace {

int scriptedWord = 0;
int ScriptedWord() { return scriptedWord; }


class StageLoopTest : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    frameCount = 60;  // as a game starts it; another suite may have left it anywhere
    gameState = kRunning;
    replayMode = 0;
    debugMode = 0;
    debugKeyLatch = 0;
    for (int& v : debugViews) v = 0;
    stagePhase = stageClearTimer = 0;
    gameOverTimer = 0;
    mapWide = 192;
    viewWidth = 384;
    blinkPhase = blinkTick = 0;
    shotCooldown = 0;
    scriptedWord = 0;
    SetLiveInputSource(ScriptedWord);
    std::filesystem::create_directories(folder.Path() + "/save");
  }
  void TearDown() override {
    SetLiveInputSource(nullptr);
    replayMode = 0;
    debugMode = 0;
    EndKit();
    ConfigureKit(DriverOptions{});
  }

  // Pad and keys from now on come from this script; its frame 1 is the next iteration.
  void Script(const std::string& text) {
    DriverOptions o;
    o.headless = true;
    o.unpaced = true;
    o.inputScript = folder.Write("input.txt", text);
    EndKit();  // the frame count starts again
    ConfigureKit(o);
  }

  void Iterate(int n) {
    for (int i = 0; i < n; ++i) StageIteration(control);
  }

  // One frame's input word, live, at the record position given.
  void RecordWord(int word, int position) {
    scriptedWord = word;
    inputPosition = position;
    ReadFrameInput();
  }

  ScratchFolder folder;
  StageControl control{};
};

// ---- recording and playback ------------------------------------------------------------

TEST_F(StageLoopTest, TheFirstFrameOfAGameIsRecordedAtIndex33) {
  inputRecord[32] = 99;
  inputRecord[33] = 0;
  inputPosition = 32;  // as the game's reset leaves it
  scriptedWord = 0x10;
  StepGame();
  EXPECT_EQ(inputPosition, 33);
  EXPECT_EQ(inputRecord[33], 16);
  EXPECT_EQ(inputRecord[32], 99);
}

TEST_F(StageLoopTest, TheRecordedByteIsTheRemainderBy4095CutToEightBitsAndPlaysBackSigned) {
  struct Case {
    int word;
    int byte;      // as stored (signed)
    int playback;  // the word playback gives
  } const cases[] = {
      {0x10, 16, 16},         // button 1
      {0x80, -128, -128},     // button 4: bits 7..31 set on playback
      {0x100, 0, 0},          // button 5 is lost
      {0x2000, 2, 2},         // Space plays back as left
      {0x1000, 1, 1},         // Esc plays back as down
      {4095, 0, 0},           // exactly the divisor
      {0x0F, 15, 15},         // all four directions
      {0x7F, 127, 127},
      {0x800 | 0x14, 0x14, 0x14},  // 2068 is below 4095: the screenshot bit falls to the cut
  };
  for (const Case& c : cases) {
    replayMode = 0;
    RecordWord(c.word, 40);
    EXPECT_EQ(inputRecord[40], c.byte) << std::hex << c.word;
    EXPECT_EQ(padState, c.word) << "live play sees the whole word";

    replayMode = 1;
    inputPosition = 40;
    ReadFrameInput();
    EXPECT_EQ(padState, c.playback) << std::hex << c.word;
  }
}

TEST_F(StageLoopTest, TheFireRuleCountsDownTheCooldownAndTheLiveShots) {
  // A shot is allowed when the cooldown was 1 at the start of the frame.
  shotCooldown = 1;
  RecordWord(0x10, 40);
  EXPECT_EQ(shotCooldown, 0);
  EXPECT_EQ(fireRequest, 1);

  shotCooldown = 2;
  RecordWord(0x10, 41);
  EXPECT_EQ(fireRequest, 0);

  // Without the SHOT button nothing fires.
  shotCooldown = 0;
  RecordWord(0x04, 42);
  EXPECT_EQ(fireRequest, 0);

  // Eight shots flying (state 1 or 2) refuse a ninth; a spark (state 3) does not count.
  for (int i = 0; i < 8; ++i) shotPool.slot[i].state = i % 2 ? 1 : 2;
  RecordWord(0x10, 43);
  EXPECT_EQ(fireRequest, 0);
  shotPool.slot[7].state = 3;
  RecordWord(0x10, 44);
  EXPECT_EQ(fireRequest, 1);

  // Playback fires from the recorded word.
  replayMode = 1;
  inputRecord[45] = 0x10;
  inputPosition = 45;
  ReadFrameInput();
  EXPECT_EQ(fireRequest, 1);
}

TEST_F(StageLoopTest, TheRecordsEndIsNeitherWrittenNorReadPast) {
  const int last = kInputRecordSize - 1;
  inputRecord[last] = 0;
  inputPosition = last - 1;
  scriptedWord = 0x14;
  StepGame();
  EXPECT_EQ(inputRecord[last], 0x14);
  EXPECT_EQ(gameState, kRunning);

  // Live play past the end goes on with the pad's word, unrecorded.
  scriptedWord = 0x18;
  StepGame();
  EXPECT_EQ(inputPosition, kInputRecordSize);
  EXPECT_EQ(padState, 0x18);
  EXPECT_EQ(inputRecord[last], 0x14);
  EXPECT_EQ(gameState, kRunning);
  StepGame();
  EXPECT_EQ(padState, 0x18);

  // Playback plays the last byte, then ends as if the viewer had stopped it.
  replayMode = 1;
  inputPosition = last - 1;
  StepGame();
  EXPECT_EQ(padState, 0x14);
  EXPECT_EQ(gameState, kRunning);
  StepGame();
  EXPECT_EQ(padState, 0);
  EXPECT_EQ(gameState, kAbort);

  // A position that went wild the other way is not used either.
  gameState = kRunning;
  inputRecord[0] = 7;
  inputPosition = -5;
  replayMode = 0;
  StepGame();
  EXPECT_EQ(inputRecord[0], 7);
  replayMode = 1;
  inputPosition = -5;
  StepGame();
  EXPECT_EQ(gameState, kAbort);
}

// ---- camera ----------------------------------------------------------------------------

TEST_F(StageLoopTest, TheCameraFollowsTheShipOverAWideMap) {
  struct Case {
    int mapWide, shipPx, cmx;
  } const cases[] = {
      {320, 200, -12},  // s is lowered to 32: -((320 - 192) * 32 / 320)
      {320, -200, 12},
      {320, 10, -4},
      {192, 150, 0},  // the field's own width never scrolls
      {192, -150, 0},
      {640, 300, -134},
  };
  for (const Case& c : cases) {
    mapWide = c.mapWide;
    Ship().x = c.shipPx * 1024;
    UpdateCamera();
    EXPECT_EQ(cmx, c.cmx) << c.mapWide << " " << c.shipPx;
  }
  mapWide = 0;  // no stage does this; the camera just stays
  cmx = 5;
  UpdateCamera();
  EXPECT_EQ(cmx, 5);
}

TEST_F(StageLoopTest, AShakeSettlesAtZeroWhenItsTimeIsUp) {
  shakeTimer = 60;
  shakeX = 12 * 1024;
  shakeY = -7 * 1024;
  shakeVX = 3000;
  shakeVY = -2000;
  int largest = 0;
  for (int i = 0; i < 59; ++i) {
    UpdateCamera();
    largest = std::max({largest, std::abs(shakeX), std::abs(shakeY)});
  }
  EXPECT_EQ(shakeTimer, 1);
  EXPECT_LT(largest, 64 * 1024) << "the bounce keeps the shake near the centre";
  UpdateCamera();
  EXPECT_EQ(shakeTimer, 0);
  EXPECT_EQ(shakeX, 0);
  EXPECT_EQ(shakeY, 0);
  const int vx = shakeVX;
  UpdateCamera();
  EXPECT_EQ(shakeVX, vx) << "no shake runs at 0";
}

TEST_F(StageLoopTest, TheBlinkPhaseStepsEveryThirdFrameAndWraps) {
  blinkPhase = 15;
  UpdateCamera();
  UpdateCamera();
  EXPECT_EQ(blinkPhase, 15);
  UpdateCamera();
  EXPECT_EQ(blinkPhase, 0);
  EXPECT_EQ(blinkTick, 0);
}

// ---- the loop's keys -------------------------------------------------------------------

TEST_F(StageLoopTest, EnterPausesTheGameAndEnterAgainGoesOn) {
  Script("1-60 0x4\n3 0x4 28\n40 0x4 28\n");
  scriptedWord = 0x4;
  Iterate(2);
  EXPECT_EQ(inputPosition, 34);
  Iterate(1);  // Enter
  EXPECT_EQ(control.paused, 1);
  const int x = Ship().x;
  Iterate(36);  // iterations 4..39
  EXPECT_EQ(control.paused, 1);
  EXPECT_EQ(inputPosition, 34) << "no game step while paused";
  EXPECT_EQ(Ship().x, x) << "the objects stand still";
  EXPECT_EQ(frameCount, 60 + 39) << "the frame counter runs on";
  Iterate(1);  // Enter again
  EXPECT_EQ(control.paused, 0);
  EXPECT_EQ(inputPosition, 35);
  EXPECT_GT(Ship().x, x);
}

TEST_F(StageLoopTest, HoldingEnterTogglesThePauseEvery30Frames) {
  Script("1-70 0 28\n");
  int steps = 0;
  for (int i = 1; i <= 70; ++i) {
    const int before = inputPosition;
    Iterate(1);
    steps += inputPosition - before;
    const int expected = (i <= 30 || i > 60) ? 1 : 0;
    ASSERT_EQ(control.paused, expected) << "iteration " << i;
  }
  EXPECT_EQ(steps, 30);
}

TEST_F(StageLoopTest, APausedStageStillEndsWhenItsClearCountRunsOut) {
  Script("1 0 28\n");
  stagePhase = 255;
  Iterate(60);
  EXPECT_EQ(control.paused, 1);
  EXPECT_EQ(gameState, kRunning);
  Iterate(1);
  EXPECT_EQ(gameState, kStageCleared);
}

TEST_F(StageLoopTest, GameOverCountsTo300) {
  Script("");
  gameOverTimer = 1;
  Iterate(299);
  EXPECT_EQ(gameState, kRunning);
  Iterate(1);
  EXPECT_EQ(gameState, kGameOver);
}

TEST_F(StageLoopTest, GiveUpAbortAndTheEndOfAPlayback) {
  struct Case {
    int replay;
    const char* script;
    int expected;
  } const cases[] = {
      {0, "1 0 24\n", kGameOver},   // O gives up
      {1, "1 0 24\n", kGameOver},   // in every mode
      {0, "1 0 57\n", kAbort},      // Space aborts
      {1, "1 0x1\n", kAbort},       // a direction ends a playback
      {1, "1 0x10\n", kAbort},      // so does button 1
      {1, "1 0x20\n", kRunning},    // button 2 only fast-forwards
      {0, "1 0x1f\n", kRunning},    // in live play the pad is just played
  };
  for (const Case& c : cases) {
    gameState = kRunning;
    control = StageControl{};
    replayMode = c.replay;
    Script(c.script);
    Iterate(1);
    EXPECT_EQ(gameState, c.expected) << c.replay << ": " << c.script;
  }
}

TEST_F(StageLoopTest, FastForwardDrawsOneFrameInSixtyFour) {
  replayMode = 1;
  Script("1 0x20\n");  // held only while the first picture is not yet presented
  Iterate(63);
  EXPECT_EQ(kit::FramesPresented(), 0);
  EXPECT_EQ(inputPosition, 32 + 63) << "the game runs on undrawn";
  Iterate(1);
  EXPECT_EQ(kit::FramesPresented(), 1);
  Iterate(1);  // released: drawn at once again
  EXPECT_EQ(control.fastForward, 0);
  EXPECT_EQ(kit::FramesPresented(), 2);
}

TEST_F(StageLoopTest, AScreenshotIsTakenOncePerPressAndAnnounced) {
  Script("2-5 0x800\n");
  Iterate(1);
  EXPECT_EQ(control.screenshotLatch, 0);
  Iterate(1);
  EXPECT_EQ(control.screenshotLatch, 1);
  EXPECT_EQ(control.screenshotMessage, 39);
  Iterate(3);
  EXPECT_EQ(control.screenshotMessage, 36) << "held: no second picture";
  Iterate(1);
  EXPECT_EQ(control.screenshotLatch, 0);

  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/save")) {
    const std::string name = entry.path().filename().string();
    ASSERT_EQ(name.size(), 18u) << name;
    EXPECT_EQ(name.substr(14), ".bmp");
    PixelImage image;
    ASSERT_TRUE(ReadBmpFile(entry.path().string(), &image));
    EXPECT_EQ(image.w, 480);
    EXPECT_EQ(image.h, 480);
    ++pictures;
  }
  EXPECT_EQ(pictures, 1);

  LocalDateTime when{2011, 8, 13, 14, 5, 9};
  char path[64];
  ScreenshotPath(when, path, sizeof path);
  EXPECT_STREQ(path, "save\\20110813140509.bmp");
}

// On a read-only install the pictures go to the player's own save folder with the rest.
TEST_F(StageLoopTest, AScreenshotGoesWhereTheSaveFilesGo) {
  ScratchFolder user;
  kit::SetProgramFolder(folder.Path());
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string kept = old ? old : "";
  setenv("XDG_DATA_HOME", user.Path().c_str(), 1);
  TreatProgramSaveAsReadOnly(true);
  Script("1 0x800\n");
  Iterate(1);
  TreatProgramSaveAsReadOnly(false);
  if (old) setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");

  int pictures = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(user.Path() + "/kestrune2/save")) {
    EXPECT_EQ(entry.path().extension(), ".bmp");
    ++pictures;
  }
  EXPECT_EQ(pictures, 1);
  std::error_code ignored;
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/save", ignored) &&
               !std::filesystem::is_empty(folder.Path() + "/save", ignored));
}

TEST_F(StageLoopTest, DebugKeysSwitchTheDumpsAndTheWeaponAndClearTheStage) {
  debugMode = 1;
  // Key 1 in frame 1; key 2, held from frame 2, answers only when the latch of 12 has run
  // out; E and C follow once the second latch has run out too.
  Script("1 0 2\n2-13 0 3\n14-24 0 18\n25 0 18\n26 0 46\n");
  Iterate(1);
  EXPECT_EQ(debugViews[0], 1);
  EXPECT_EQ(debugKeyLatch, 12);
  Iterate(11);
  EXPECT_EQ(debugViews[0], 1);
  EXPECT_EQ(debugViews[1], 0);
  Iterate(1);
  EXPECT_EQ(debugViews[0], 0) << "one dump at a time";
  EXPECT_EQ(debugViews[1], 1);
  weaponMode = 0;
  Iterate(11);
  EXPECT_EQ(weaponMode, 0);
  Iterate(1);
  EXPECT_EQ(weaponMode, 2);
  EXPECT_EQ(gameState, kRunning);
  Iterate(1);
  EXPECT_EQ(gameState, kStageCleared);
}

}  // namespace
