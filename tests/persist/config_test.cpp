// The configuration file (layout, check value, missing and damaged files), the help line's
// wrapping, and the configuration menu driven through a scripted pad.
#include "persist/config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "persist/menu_run_fixture.h"
#include "play/stage_loop.h"
#include "shell/sound.h"

namespace {

// Reads four bytes at offset as a little-endian int, so the bytes 0x80 0 0 0 give 128; every field
// of the record is checked this way.
int IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return int(unsigned(bytes[offset]) | unsigned(bytes[offset + 1]) << 8 |
             unsigned(bytes[offset + 2]) << 16 | unsigned(bytes[offset + 3]) << 24);
}

// Returns the text after the 2560-byte record, which is where the check value is written in
// decimal; a file of 2560 bytes or fewer gives an empty string.
std::string Tail(const std::vector<uint8_t>& bytes) {
  return bytes.size() > 2560 ? std::string(bytes.begin() + 2560, bytes.end()) : "";
}

// Encodes the record as ResetConfigData leaves it; the loading tests compare what LoadConfig
// rewrote against these bytes.
std::vector<uint8_t> FreshBytes() {
  ResetConfigData();
  return EncodeConfig(configFile);
}

// 2563 bytes are the 2560-byte record plus the three characters of "228". Area flags start at 512
// with 16 four-byte entries per stage, so stage 1, area 1 sits at 512 + 64 + 4.
TEST(ConfigFormat, AFreshFileIs2563BytesEndingInItsCheckValue228) {
  ResetConfigData();
  EXPECT_EQ(ConfigCheckValue(configFile), 228);
  const std::vector<uint8_t> bytes = EncodeConfig(configFile);
  ASSERT_EQ(bytes.size(), 2563u);
  EXPECT_EQ(Tail(bytes), "228");
  EXPECT_EQ(IntAt(bytes, 20), 2);
  EXPECT_EQ(IntAt(bytes, 24), 2);
  EXPECT_EQ(IntAt(bytes, 276), 128);  // music
  EXPECT_EQ(IntAt(bytes, 280), 96);   // effects
  EXPECT_EQ(IntAt(bytes, 512 + 4 * 1), 1) << "stage 0, area 1 is open";
  EXPECT_EQ(IntAt(bytes, 512 + 64 + 4 * 1), 0) << "stage 1, area 1 is not";
}

TEST(ConfigFormat, TheCheckValueIsARunningRemainderThatKeepsTheSign) {
  ResetConfigData();
  configFile.reserved28[0] = -70000;  // 228 - 70000 = -69772, remainder -4236
  EXPECT_EQ(ConfigCheckValue(configFile), -4236);
  // Adding 3 * 65536 leaves the check value at 228, so the running remainder is taken by 65536.
  // This matches the comment above: -69772 + 65536 = -4236.
  configFile.reserved28[0] = 65536 * 3;
  EXPECT_EQ(ConfigCheckValue(configFile), 228);
  configFile.reserved28[0] = 0;
  configFile.areaReached[17][3] = 1;
  EXPECT_EQ(ConfigCheckValue(configFile), 228) << "area flags are not covered";

  configFile.reserved28[0] = -70000;
  const std::vector<uint8_t> bytes = EncodeConfig(configFile);
  EXPECT_EQ(Tail(bytes), "-4236");
  // A negative check value is written with its sign and accepted on reading. The decoded record
  // then matches the encoded one byte for byte.
  ConfigFile back{};
  EXPECT_EQ(DecodeConfig(bytes, &back, nullptr, nullptr), 0);
  EXPECT_EQ(std::memcmp(&back, &configFile, sizeof back), 0);
}

TEST(ConfigFormat, WhatFollowsTheRecordDecidesWhetherItIsWhole) {
  struct Case {
    std::string tail;
    int result, stored;
  } const cases[] = {
      {"228", 0, 228},   {" \r\n\t228", 0, 228}, {"+228", 0, 228}, {"228\r\n", 0, 228},
      {"229", -1, 229},  {"227", -1, 227},       {"", -1, 0},      {"x228", -1, 0},
      {"-", -1, 0},      {"99999999999999999999", -1, 0},
  };
  // Each case keeps the fresh 2560-byte record and swaps only the text after it. So the computed
  // value is 228 every time, while stored is whatever number the tail parses to. Leading
  // whitespace, a plus sign and a trailing line end are accepted. A tail with no readable number,
  // or one too large to hold, reports stored 0.
  const std::vector<uint8_t> fresh = FreshBytes();
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(fresh.begin(), fresh.begin() + 2560);
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    ConfigFile read{};
    int computed = -1, stored = -1;
    EXPECT_EQ(DecodeConfig(bytes, &read, &computed, &stored), c.result) << c.tail;
    EXPECT_EQ(computed, 228) << c.tail;
    EXPECT_EQ(stored, c.stored) << c.tail;
  }
  ConfigFile read{};
  // 2000 bytes do not hold the whole record, which fails even before any check value is looked at.
  // This call also shows that null outputs are accepted.
  const std::vector<uint8_t> shortFile(fresh.begin(), fresh.begin() + 2000);
  EXPECT_EQ(DecodeConfig(shortFile, &read, nullptr, nullptr), -1);
}

TEST(ConfigFormat, DefaultsResetTheSettingsAndKeepTheRest) {
  ResetConfigData();
  // Every setting is given a non-default value first, so the test can see which ones
  // ConfigDefaults puts back. The volumes and the screenshot, gauge and score table settings
  // return to their defaults. The unlocks, points, play count and area flags stay as they were.
  seVolume = 3, bgmVolume = 4, screenshotMode = 2, enemyGauge = 1, scoreTable = 1;
  configFile.reserved268 = 9;
  configFile.gaugeUnlocked = 2;
  strengthenPoints = 77, playCount = 5;
  areaReached[1][4] = 1;
  ConfigDefaults();
  EXPECT_EQ(seVolume, 96);
  EXPECT_EQ(bgmVolume, 128);
  EXPECT_EQ(screenshotMode + enemyGauge + scoreTable + configFile.reserved268, 0);
  EXPECT_EQ(configFile.gaugeUnlocked, 2);
  EXPECT_EQ(strengthenPoints, 77);
  EXPECT_EQ(playCount, 5);
  EXPECT_EQ(areaReached[1][4], 1);
}

// ---- loading and saving ------------------------------------------------------------------

using ConfigFileTest = MenuRun;

// With no input and Esc not due until frame 400, a count of 240 frames shows that LoadConfig
// returned on its own. The play count set beforehand is wiped because a fresh file is written and
// loaded.
TEST_F(ConfigFileTest, AMissingFileIsReportedFor240FramesAndWrittenFresh) {
  Script("", 400);
  configFile.playCount = 12;
  LoadConfig();
  EXPECT_EQ(Frames(), 240);
  EXPECT_EQ(ReadSave("config.dat"), FreshBytes());
  EXPECT_EQ(playCount, 0);
}

TEST_F(ConfigFileTest, ACheckValueOffByOneIsReportedAndTheFileRewrittenFresh) {
  ResetConfigData();
  // These values derive the check value 303: 228 + (200 - 128) for the music volume + 3 for the
  // play count. The tail is then replaced by "304", so the record itself is intact but fails the
  // check.
  bgmVolume = 200;
  playCount = 3;
  std::vector<uint8_t> bytes = EncodeConfig(configFile);
  ASSERT_EQ(Tail(bytes), "303");
  bytes.resize(2560);
  for (char c : std::string("304")) bytes.push_back(uint8_t(c));
  WriteSave("config.dat", bytes);

  Script("", 400);
  LoadConfig();
  // A damaged file costs 240 frames of damage messages and 30 frames of the loaded message. The
  // settings then come back as defaults.
  EXPECT_EQ(Frames(), 240 + 30) << "the damage messages, then the loaded message";
  EXPECT_EQ(bgmVolume, 128);
  EXPECT_EQ(playCount, 0);
  EXPECT_EQ(ReadSave("config.dat"), FreshBytes());
}

TEST_F(ConfigFileTest, FilesTooShortForTheirCheckValueAreDamaged) {
  // Sizes 0 and 100 cut into the record. Size 2560 keeps the whole record but has no check value.
  // All three take the same 270-frame damaged path and end up rewritten as a 2563-byte fresh file.
  for (size_t size : {size_t(0), size_t(100), size_t(2560)}) {
    ResetConfigData();
    bgmVolume = 10;
    std::vector<uint8_t> bytes = EncodeConfig(configFile);
    bytes.resize(size);
    WriteSave("config.dat", bytes);
    Script("", 400);
    LoadConfig();
    EXPECT_EQ(Frames(), 270) << size;
    EXPECT_EQ(bgmVolume, 128) << size;
    EXPECT_EQ(ReadSave("config.dat").size(), 2563u) << size;
  }
}

TEST_F(ConfigFileTest, AWholeFileIsReadBackWithItsAreaFlagsAndPlayTime) {
  ResetConfigData();
  seVolume = 255;
  screenshotMode = 2;
  configFile.reserved296[10] = 41;  // reserved fields travel with the file
  playFrames = 216000;
  playHours = 2;
  SaveConfig();
  std::vector<uint8_t> bytes = ReadSave("config.dat");
  ASSERT_GT(bytes.size(), 2560u);
  EXPECT_EQ(IntAt(bytes, 288), 2);
  EXPECT_EQ(IntAt(bytes, 292), 216000);
  // Stage 16, area 2 lies at 512 + 16 * 64 + 2 * 4. The check value skips area flags, so this edit
  // still loads as a whole file.
  bytes[512 + 16 * 4 * 16 + 4 * 2] = 1;  // stage 16, area 2: not covered by the check
  WriteSave("config.dat", bytes);

  ResetConfigData();
  Script("", 400);
  LoadConfig();
  // Only the 30-frame loaded message appears, with no damage report.
  EXPECT_EQ(Frames(), 30);
  EXPECT_EQ(seVolume, 255);
  EXPECT_EQ(screenshotMode, 2);
  EXPECT_EQ(configFile.reserved296[10], 41);
  EXPECT_EQ(areaReached[16][2], 1);
  EXPECT_EQ(playFrames, 216000);
  EXPECT_EQ(playHours, 2);
}

// ---- the help line -----------------------------------------------------------------------

TEST(HelpText, LinesOf44BytesCountingFullWidthCharactersAsTwo) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } const cases[] = {
      {"タイトル画面に戻ります", {"タイトル画面に戻ります"}},
      {"ボタン６で画面のスクリーンショットをとります640*480で全画面、400*480でゲーム画面の"
       "みになります",
       {"ボタン６で画面のスクリーンショットをとります", "640*480で全画面、400*480でゲーム画面のみにな",
        "ります"}},
      {"one#rtwo", {"one", "two"}},
      {"a#xb#", {"ab"}},
      {"#r#rthird", {"", "", "third"}},
      {"ｺｳｶｵﾝ half-width counts one", {"ｺｳｶｵﾝ half-width counts one"}},
      // A full-width character that would cross the end goes whole to the next line.
      {"0123456789012345678901234567890123456789012あい",
       {"0123456789012345678901234567890123456789012", "あい"}},
      {"", {""}},
  };
  // Lines are at most 44 bytes, and the first wrapped line shown is 22 full-width characters. "#r"
  // breaks a line, while "#x" and a lone trailing "#" vanish.
  for (const Case& c : cases) EXPECT_EQ(SplitHelpText(c.text), c.lines) << c.text;
  std::string many;
  // Forty "x#r" would give 40 lines plus an empty last one, 41 in all. The 32 returned shows that
  // the result is capped at 32 lines.
  for (int i = 0; i < 40; ++i) many += "x#r";
  EXPECT_EQ(SplitHelpText(many.c_str()).size(), 32u);
}

// ---- the menu ----------------------------------------------------------------------------

class ConfigMenuTest : public MenuRun {
 protected:
  // Both volumes start at 0, so a test can tell whether the menu passed its settings on to the
  // sound.
  void SetUp() override {
    MenuRun::SetUp();
    ResetConfigData();
    for (int& h : effectHandles) h = -1;
    musicHandle = -1;
    effectVolume = musicVolume = 0;
  }
};

// A press on each listed frame, with a release between them.
std::string Presses(int firstFrame, std::initializer_list<int> words) {
  // Each press lasts one frame, and presses are two frames apart. The empty frame between them
  // reads as nothing held, which reopens the menus' latch so the next press acts.
  std::string script;
  int frame = firstFrame;
  for (int w : words) {
    script += std::to_string(frame) + " " + std::to_string(w) + "\n";
    frame += 2;
  }
  return script;
}

TEST_F(ConfigMenuTest, VolumesStepBy16StopAtTheEndsAndApplyAtOnce) {
  // Right eleven times on the effect volume, down, left nine times on the music, HOLD.
  Script(Presses(2, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0x20}));
  // Codes here are 1 down, 2 left, 4 right, 8 up, 0x10 SHOT and 0x20 HOLD. HOLD leaves the menu,
  // which returns 0 and saves the file.
  EXPECT_EQ(ConfigMenu(), 0);
  EXPECT_EQ(seVolume, 255) << "96 + 16 * 9 = 240, then 255, then no further";
  EXPECT_EQ(bgmVolume, 0) << "128 - 16 * 8 = 0, then no lower";
  EXPECT_EQ(effectVolume, 255);
  EXPECT_EQ(musicVolume, 0);
  const std::vector<uint8_t> bytes = ReadSave("config.dat");
  ASSERT_EQ(bytes.size(), 2563u) << "written when the menu closes";
  EXPECT_EQ(IntAt(bytes, 280), 255);
  EXPECT_EQ(IntAt(bytes, 276), 0);
}

TEST_F(ConfigMenuTest, AFreshFileListsEightItemsAndAllUnlocksEleven) {
  // Five downs reach the sixth item: the screenshot setting when all is unlocked (then the
  // gauge and the score table follow, and "back" three items later), the defaults item of
  // a fresh file (from which six ups wrap round to "back").
  configFile.screenshotUnlocked = configFile.gaugeUnlocked = configFile.scoreTableUnlocked = 2;
  // Right sets the screenshot mode to 1 and the gauge to 1, and left sets the score table to 1.
  // Three downs from the eighth item reach "back", the eleventh.
  Script(Presses(2, {1, 1, 1, 1, 1, 4, 1, 4, 1, 2, 1, 1, 1, 0x10}));
  ConfigMenu();
  EXPECT_EQ(screenshotMode, 1);
  EXPECT_EQ(enemyGauge, 1);
  EXPECT_EQ(scoreTable, 1);

  ResetConfigData();
  seVolume = 16;
  // Decide on index 5 restores seVolume to 96. Six ups from 5 wrap to index 7, "back". That is
  // thirteen presses from frame 2, the last on frame 26, which is when the menu leaves.
  Script(Presses(2, {1, 1, 1, 1, 1, 0x10, 0x8, 0x8, 0x8, 0x8, 0x8, 0x8, 0x10}));
  ConfigMenu();
  EXPECT_EQ(seVolume, 96) << "the sixth item of eight restores the settings";
  EXPECT_EQ(Frames(), 26);
}

TEST_F(ConfigMenuTest, DataResetLeavesTheVolumesToBeAppliedLater) {
  playCount = 9;
  seVolume = 0;
  ApplyVolumes();
  // Up twice wraps round to "data reset"; decide; down to "back"; decide.
  Script(Presses(2, {0x8, 0x8, 0x10, 0x1, 0x10}));
  ConfigMenu();
  EXPECT_EQ(playCount, 0);
  EXPECT_EQ(seVolume, 96);
  EXPECT_EQ(effectVolume, 0) << "not applied by the reset";
}

TEST_F(ConfigMenuTest, ScreenModeItemsReloadTheImagesTheyLose) {
  // Window mode, then full screen, then back: the fonts must still draw afterwards.
  Script(Presses(2, {0x1, 0x1, 0x1, 0x10, 0x1, 0x10, 0x8, 0x8, 0x8, 0x8, 0x8, 0x10}));
  ConfigMenu();
  EXPECT_NE(fontGlyphs[0]['A'], -1);
  int w = 0, h = 0;
  // A valid image 8 pixels wide shows the glyph was reloaded after the mode changes.
  EXPECT_EQ(GetImageSize(fontGlyphs[0]['A'], &w, &h), 0);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(kit::Window().windowed, false);
}

}  // namespace
