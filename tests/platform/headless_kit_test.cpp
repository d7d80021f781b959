// The headless backend as tests and tools use it: virtual time, frame pictures, a frame
// limit, and message boxes that answer by themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"

namespace {

// Start forces headless onto whatever options it is given, then configures and starts the kit.
// TearDown ends the kit and restores default options so that no test's settings leak into the
// next. InitKit creates save under folder_'s path, as a test below checks.
class HeadlessKitTest : public ::testing::Test {
 protected:
  void Start(DriverOptions options) {
    options.headless = true;
    ConfigureKit(options);
    ASSERT_EQ(InitKit(), 0);
  }
  void TearDown() override {
    EndKit();
    ConfigureKit(DriverOptions{});
  }
  ScratchFolder folder_;
};

bool IsPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char signature[8] = {};
  file.read(signature, 8);
  // The stream is tested after the read, so a file shorter than 8 bytes fails before the bytes are
  // compared with the PNG signature.
  return file && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

TEST_F(HeadlessKitTest, ClockMovesSeventeenMillisecondsAFrame) {
  Start({});
  // Virtual time starts at 0 and only FlipScreen advances it, by 17 ms a frame: 60 frames give
  // 1020.
  EXPECT_EQ(GetMilliseconds(), 0);
  SleepMilliseconds(50);  // virtual time does not move while asleep
  WaitVerticalBlank(3);
  EXPECT_EQ(GetMilliseconds(), 0);
  for (int i = 0; i < 60; ++i) FlipScreen();
  EXPECT_EQ(kit::FramesPresented(), 60);
  EXPECT_EQ(GetMilliseconds(), 60 * 17);
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(ReadPadState(1), 0);  // no script, nobody at the controls
  EXPECT_EQ(IsKeyDown(1), 0);
  EndKit();
  // EndKit sets the frame count and the clock back to 0.
  EXPECT_EQ(kit::FramesPresented(), 0);
  EXPECT_EQ(GetMilliseconds(), 0);
}

TEST_F(HeadlessKitTest, InitKitMakesTheSaveFolder) {
  Start({});
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() + "/save"));
}

TEST_F(HeadlessKitTest, WritesThePicturesOfTheAskedFrames) {
  DriverOptions options;
  // The frames are given out of order and the two-level folder does not exist yet. Both pictures
  // must still appear, named by frame number padded to six digits, and no other frame gets one.
  options.shotFrames = {3, 2};
  options.outDir = folder_.Path() + "/shots/deeper";
  Start(options);
  for (int i = 0; i < 4; ++i) FlipScreen();
  const std::string dir = options.outDir + "/";
  EXPECT_FALSE(std::filesystem::exists(dir + "frame_000001.png"));
  EXPECT_TRUE(IsPng(dir + "frame_000002.png"));
  EXPECT_TRUE(IsPng(dir + "frame_000003.png"));
  EXPECT_FALSE(std::filesystem::exists(dir + "frame_000004.png"));
}

TEST_F(HeadlessKitTest, PacingFollowsTheUnpacedOption) {
  Start({});
  EXPECT_EQ(FramePacing(), 1);
  DriverOptions unpaced;
  unpaced.unpaced = true;
  // ConfigureKit on a running kit changes pacing at once.
  ConfigureKit(unpaced);
  EXPECT_EQ(FramePacing(), 0);
}

TEST_F(HeadlessKitTest, MessageBoxesAnswerOnStandardError) {
  Start({});
  ::testing::internal::CaptureStderr();
  // An OK box answers 1 and a yes/no question answers 0. Each box writes one line to standard
  // error with the second argument, a colon, then the first.
  EXPECT_EQ(ShowMessageBox("ファイル読み込みエラー", "data\\wall.bmp", kBoxOk), 1);
  EXPECT_EQ(ShowMessageBox("フルスクリーンで起動しますか？", "Kestrune 2", kBoxYesNoQuestion), 0);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("data\\wall.bmp: ファイル読み込みエラー\n"), std::string::npos);
  EXPECT_NE(err.find("Kestrune 2: フルスクリーンで起動しますか？\n"), std::string::npos);
}

TEST(HeadlessKitDeathTest, EndsAfterTheFrameLimit) {
  ScratchFolder folder;
  // The block runs in a child process. With frameLimit 5 the fifth FlipScreen ends the process
  // with code 0, so the endless loop stops and the line printed before it must appear on standard
  // error.
  EXPECT_EXIT(
      {
        DriverOptions options;
        options.headless = true;
        options.frameLimit = 5;
        options.shotFrames = {5};
        options.outDir = folder.Path();
        ConfigureKit(options);
        InitKit();
        for (int i = 0; i < 4; ++i) FlipScreen();
        std::fprintf(stderr, "four frames\n");
        for (;;) FlipScreen();
      },
      ::testing::ExitedWithCode(0), "four frames");
  EXPECT_TRUE(IsPng(folder.Path() + "/frame_000005.png"));  // the last frame still counts
}

}  // namespace
