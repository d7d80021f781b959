/*
 * Tests ParseDriverOptions through a Parse helper that puts a program name in front of the
 * arguments and builds an argv for it. A good command line returns 0 and fills DriverOptions. A
 * refused one returns 2, prints a usage text and leaves the options untouched. --help and
 * --version return 1 and print only on standard output. An option takes its value either as the
 * next argument or after '=', and an --input script is read and checked during parsing, so its
 * errors name the file and line.
 */
#include "platform/driver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scratch_folder.h"

namespace {

// args is taken by value, so the helper inserts into its own copy. The data() pointers stay valid
// through the call because args is not resized after the loop.
int Parse(std::vector<std::string> args, DriverOptions* out) {
  args.insert(args.begin(), "kestrune2");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // argv ends with a null pointer as main's does, but the count passed excludes it.
  argv.push_back(nullptr);
  return ParseDriverOptions(int(args.size()), argv.data(), out);
}

struct GoodCase {
  std::vector<std::string> args;
  // -1 when no screen option is given, 0 for windowed, 1 for fullscreen.
  int fullScreenAnswer;
  bool headless;
  bool unpaced;
  long frameLimit;
  std::vector<long> shotFrames;
  std::string outDir;
};

TEST(DriverOptions, AcceptsEveryOptionAlone) {
  // --headless alone answers 0 like --windowed. Shot frames come back sorted and without
  // duplicates, so "30,1,30,200" gives {1, 30, 200}. --shot-at and --out are only accepted
  // together.
  const GoodCase cases[] = {
      {{}, -1, false, false, 0, {}, ""},
      {{"--windowed"}, 0, false, false, 0, {}, ""},
      {{"--fullscreen"}, 1, false, false, 0, {}, ""},
      {{"--headless"}, 0, true, false, 0, {}, ""},
      {{"--headless", "--windowed"}, 0, true, false, 0, {}, ""},
      {{"--unpaced"}, -1, false, true, 0, {}, ""},
      {{"--frames", "600"}, -1, false, false, 600, {}, ""},
      {{"--frames=7"}, -1, false, false, 7, {}, ""},
      {{"--shot-at", "30,1,30,200", "--out", "shots"}, -1, false, false, 0, {1, 30, 200},
       "shots"},
      {{"--out=o", "--shot-at=5"}, -1, false, false, 0, {5}, "o"},
      {{"--headless", "--unpaced", "--frames", "9", "--shot-at", "9", "--out", "d"}, 0, true,
       true, 9, {9}, "d"},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    DriverOptions options;
    ASSERT_EQ(Parse(c.args, &options), 0);
    EXPECT_EQ(options.fullScreenAnswer, c.fullScreenAnswer);
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_EQ(options.unpaced, c.unpaced);
    EXPECT_EQ(options.frameLimit, c.frameLimit);
    EXPECT_EQ(options.shotFrames, c.shotFrames);
    EXPECT_EQ(options.outDir, c.outDir);
    // inputScript stays empty whenever --input is not given.
    EXPECT_TRUE(options.inputScript.empty());
  }
}

TEST(DriverOptions, RefusesBadCommandLinesWithUsage) {
  // Refused lines include unknown options and bare words, frame counts that are missing, empty,
  // not positive or partly numeric, and shot lists with empty or zero entries. --headless
  // conflicts with --fullscreen just as --windowed does. Flags that take no value refuse an '='
  // value, and file options refuse an empty name.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"game.cfg"},
      {"--frames"},
      {"--frames", "0"},
      {"--frames", "-5"},
      {"--frames", "12x"},
      {"--frames", ""},
      {"--shot-at", "5"},                    // without --out
      {"--out", "dir"},                      // without --shot-at
      {"--shot-at", "1,,2", "--out", "d"},
      {"--shot-at", "1,0", "--out", "d"},
      {"--shot-at", "a", "--out", "d"},
      {"--shot-at", "3,", "--out", "d"},
      {"--windowed", "--fullscreen"},
      {"--headless", "--fullscreen"},
      {"--headless=1"},
      {"--input"},
      {"--input", ""},
      {"--replay"},
      {"--replay", ""},
      {"--version=2"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    DriverOptions options;
    // frameLimit is preset to 77 so the check at the end shows that a refused command line writes
    // nothing into options.
    options.frameLimit = 77;
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Parse(args, &options), 2);
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE((err + out).find("usage:"), std::string::npos);
    EXPECT_EQ(options.frameLimit, 77);  // nothing written on failure
  }
}

// --help and --version answer on standard output and start nothing: the program exits 0.
TEST(DriverOptions, AnswersHelpAndVersionOnStandardOutput) {
  // Each pair is an argument and a fragment its answer must contain; -h is the short form of
  // --help.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--help", "--replay FILE"},
      {"-h", "--version"},
      {"--version", "data kes_02_"},
  };
  for (const auto& [arg, expected] : cases) {
    SCOPED_TRACE(arg);
    DriverOptions options;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Parse({arg}, &options), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(out.find(expected), std::string::npos) << out;
  }
}

TEST(DriverOptions, TakesAReplayFile) {
  DriverOptions options;
  // --replay takes the next argument as its file, and other options may still follow.
  ASSERT_EQ(Parse({"--replay", "friend.dat", "--windowed"}, &options), 0);
  EXPECT_EQ(options.replayFile, "friend.dat");
  // Parsing again into the same options replaces replayFile.
  ASSERT_EQ(Parse({"--replay=other.dat"}, &options), 0);
  EXPECT_EQ(options.replayFile, "other.dat");
}

TEST(DriverOptions, ChecksTheInputScriptBeforeAnyWindow) {
  ScratchFolder folder;
  std::string good = folder.Write("good.txt", "1-10 0x10\n");
  // The second line's key field "up" is not a number, so the error must name bad.txt in the
  // "path:2:" form.
  std::string bad = folder.Write("bad.txt", "1-10 0x10\n20 up\n");

  DriverOptions options;
  ASSERT_EQ(Parse({"--input", good}, &options), 0);
  EXPECT_EQ(options.inputScript, good);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Parse({"--input", bad}, &options), 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(bad + ":2:"), std::string::npos);

  ::testing::internal::CaptureStderr();
  // A script file that does not exist also fails with 2, and the message names the file.
  EXPECT_EQ(Parse({"--input", folder.Path() + "/missing.txt"}, &options), 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing.txt"), std::string::npos);
}

}  // namespace
