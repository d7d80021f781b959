#include "platform/input_script.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"

namespace {

// A parse failure fails the test and shows the error, but an empty script is still returned.
InputScript Parsed(const std::string& text) {
  InputScript script;
  std::string error;
  EXPECT_EQ(ParseInputScript(text, "t.txt", &script, &error), 0) << error;
  return script;
}

// The word held in a frame, or -1 when nothing is.
long WordAt(const InputScript& script, long frame) {
  // InputScriptAt returns null for a frame no line covers.
  const InputScriptHold* hold = InputScriptAt(script, frame);
  return hold ? long(hold->word) : -1;
}

TEST(InputScript, RangesSingleFramesAndNumberForms) {
  InputScript script = Parsed(
      "# a whole-line comment\n"
      "\n"
      "1-3 0x10      # hex\n"
      "5 32\r\n"
      "  7-7\t0XfF \n"
      "9 0xFFFFFFFF\n");
  // Numbers are decimal or hex with 0x or 0X in either case, and a single frame stands for a
  // one-frame range. CRLF, tabs, leading spaces and '#' comments are all accepted. Frames between
  // lines and frame 0 give -1.
  const std::pair<long, long> expected[] = {{1, 0x10}, {2, 0x10}, {3, 0x10}, {4, -1}, {5, 32},
                                            {6, -1},   {7, 0xFF}, {8, -1},   {9, 0xFFFFFFFF},
                                            {10, -1},  {0, -1}};
  for (auto [frame, word] : expected) EXPECT_EQ(WordAt(script, frame), word) << frame;
}

TEST(InputScript, KeysAreHeldOnlyInTheirFrames) {
  // The number after the range is the pad word and each later number is a key held in those
  // frames. So "2-4 0 28 24 255" holds word 0 with keys 28, 24 and 255, and KeyHeld is false
  // outside 0..255.
  InputScript script = Parsed("2-4 0 28 24 255\n6 0x1 1\n");
  const InputScriptHold* hold = InputScriptAt(script, 3);
  ASSERT_NE(hold, nullptr);
  EXPECT_TRUE(hold->KeyHeld(28));
  EXPECT_TRUE(hold->KeyHeld(24));
  EXPECT_TRUE(hold->KeyHeld(255));
  EXPECT_FALSE(hold->KeyHeld(1));
  EXPECT_FALSE(hold->KeyHeld(-1));
  EXPECT_FALSE(hold->KeyHeld(256));
  EXPECT_EQ(InputScriptAt(script, 5), nullptr);
  ASSERT_NE(InputScriptAt(script, 6), nullptr);
  EXPECT_TRUE(InputScriptAt(script, 6)->KeyHeld(1));
  EXPECT_FALSE(InputScriptAt(script, 6)->KeyHeld(28));
}

TEST(InputScript, LaterLinesWinWhereRangesOverlap) {
  InputScript script = Parsed(
      "1-100 1\n"
      "50-60 2\n"
      "55 3\n"
      "90-120 4\n"
      "95-99 1\n");  // the same word as line 1, but it still beats line 4
  const std::pair<long, long> expected[] = {
      {1, 1},  {49, 1},  {50, 2},  {54, 2},   {55, 3},   {56, 2},  {60, 2}, {61, 1},
      {89, 1}, {90, 4},  {94, 4},  {95, 1},   {99, 1},   {100, 4}, {120, 4}, {121, -1}};
  for (auto [frame, word] : expected) EXPECT_EQ(WordAt(script, frame), word) << frame;
}

// The resolved runs must agree with the plain rule (the last line covering a frame wins) on
// scripts with many overlapping lines.
TEST(InputScript, AgreesWithTheLastCoveringLineOnRandomScripts) {
  // The fixed seed makes any failure repeat.
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    struct Line {
      long first, last, word;
    };
    std::vector<Line> lines;
    std::string text;
    for (int i = 0; i < 300; ++i) {
      long first = long(random() % 2000) + 1;
      // Every seventh line spans up to 399 frames and the rest up to 19, mixing long ranges with
      // short ones.
      long last = first + long(random() % (i % 7 == 0 ? 400 : 20));
      long word = long(random() % 5);  // few words, so equal neighbours must not merge wrongly
      lines.push_back({first, last, word});
      text += std::to_string(first) + "-" + std::to_string(last) + " " + std::to_string(word) +
              " " + std::to_string(i % 255 + 1) + "\n";
    }
    InputScript script = Parsed(text);
    for (long frame = 0; frame <= 2500; ++frame) {
      // winner is found by brute force as the index of the last line covering the frame.
      int winner = -1;
      for (int i = 0; i < int(lines.size()); ++i)
        if (lines[size_t(i)].first <= frame && frame <= lines[size_t(i)].last) winner = i;
      const InputScriptHold* hold = InputScriptAt(script, frame);
      // A hold must exist exactly when some line covers the frame.
      ASSERT_EQ(hold != nullptr, winner >= 0) << "frame " << frame;
      if (winner < 0) continue;
      ASSERT_EQ(long(hold->word), lines[size_t(winner)].word) << "frame " << frame;
      ASSERT_TRUE(hold->KeyHeld(winner % 255 + 1)) << "frame " << frame;
    }
  }
}

TEST(InputScript, BadLinesNameTheFileAndLine) {
  // Other refusals cover a missing word or range end, extra dashes, empty or bad hex, signs,
  // fractions, and words past 32 bits. Keys must be decimal numbers from 1 to 255, so 0, 256, hex
  // and names all fail.
  const char* bad[] = {
      "0 1",          // frames count from 1
      "5-3 1",        // ends before it starts
      "x 1",          "5",          "5-",          "-5 1",     "1-2-3 4", "5 0xZZ",
      "5 0x",         "5 -1",       "5 +1",        "5 1.5",    "5 0x100000000",
      "5 4294967296", "5 1 256",    "5 1 0",       "5 1 0x1C", "5 1 esc",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    InputScript script;
    std::string error;
    EXPECT_EQ(ParseInputScript(std::string("1 0\n") + line + "\n", "run.txt", &script, &error),
              -1);
    // rfind from position 0 checks that the error starts with the file and line prefix.
    EXPECT_EQ(error.rfind("run.txt:2: ", 0), 0u) << error;
  }
}

// The kit reads the script in place of the devices; frames are counted by FlipScreen, the
// frame being drawn being one more than the frames presented.
TEST(InputScript, DrivesTheKitFrameByFrame) {
  ScratchFolder folder;
  DriverOptions options;
  options.headless = true;
  options.inputScript = folder.Write("script.txt", "1 0x8\n2-3 0x10 1 28\n");
  ConfigureKit(options);
  ASSERT_EQ(InitKit(), 0);
  // Frame 4 lies past every line, so the pad reads 0 there.
  const int expectedWord[] = {0x8, 0x10, 0x10, 0};
  for (int frame = 1; frame <= 4; ++frame) {
    // Before any FlipScreen, no frames have been presented and frame 1 is the one being drawn.
    EXPECT_EQ(kit::FramesPresented() + 1, frame);
    EXPECT_EQ(ReadPadState(1), expectedWord[frame - 1]) << frame;
    EXPECT_EQ(IsKeyDown(1), frame == 2 || frame == 3) << frame;
    EXPECT_EQ(IsKeyDown(28), frame == 2 || frame == 3) << frame;
    EXPECT_EQ(IsKeyDown(24), 0);
    FlipScreen();
  }
  EndKit();
  // Default options are restored so that later tests do not read this script.
  ConfigureKit(DriverOptions{});
}

}  // namespace
