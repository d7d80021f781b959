// Replay slot files: their layout, the empty slots the menus make, saving and loading a game,
// the replays that are refused, and the two menus driven through the headless kit.
#include "persist/replays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "enemies/test_range.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/le_bytes.h"
#include "persist/player.h"
#include "persist/save_path.h"
#include "play/autopilot.h"
#include "play/flow_fixture.h"
#include "play/game_flow.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "play/state_hash.h"
#include "stages/graphics_registry.h"
#include "play/replay_scenario.h"
#include "persist/file_bytes.h"

namespace {

// Asks ReplaySlotFileName for the slot's name in a 32-byte buffer and places it in the save
// folder; the tests use slots 1 to 8.
std::string SlotPath(int slot) {
  char name[32];
  ReplaySlotFileName(slot, name, sizeof name);
  return SaveFolderPath(name);
}

class Replays : public FlowFixture {
 protected:
  // The input record and the player name are shared globals that saving reads, so each test starts
  // from a zeroed record and the name "PLAYER".
  void SetUp() override {
    FlowFixture::SetUp();
    std::memset(inputRecord, 0, sizeof inputRecord);
    std::strcpy(playerName, "PLAYER");
  }
  void TearDown() override {
    // Puts the game's screen table and live input back, and releases every graphics slot, so a
    // test that swaps screens or runs a whole game leaves nothing for the next.
    gameScreens = kGameScreens;
    SetLiveInputSource(nullptr);
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    FlowFixture::TearDown();
  }

  // A finished game as the play state holds it at the replay save menu.
  void PlayedGame() {
    // Sets the globals SaveReplaySlot writes into a file. The record is filled from index 33 to
    // 999 with i * 7 wrapped to a signed byte (i = 40 gives 280, stored as 24), and its last byte
    // is -128, so a shifted or truncated record would not compare equal.
    score = 123456;
    spareValue = 0;
    rankingColumn = 0;
    invincibleTime = 180;
    reservedPlayValue = 0;
    startStageIndex = 1;
    startArea = 3;
    for (int i = 33; i < 1000; ++i) inputRecord[i] = static_cast<signed char>(i * 7);
    inputRecord[kInputRecordSize - 1] = -128;
  }

  // A slot file as a replay of the given start, with a recognisable record.
  std::vector<uint8_t> ReplayBytes(int index, int area) {
    // Score 99 and a record of all 5s are markers the scan and load tests look for; index and area
    // pick the start to be checked.
    ReplayFile file = EmptyReplay();
    file.score = 99;
    file.startStageIndex = index;
    file.startArea = area;
    std::vector<signed char> record(kInputRecordSize, 5);
    return EncodeReplay(file, record.data());
  }
};

// ---- The file ---------------------------------------------------------------------------

TEST(ReplayFile, FieldsStandAtTheirOffsets) {
  ReplayFile file{};
  std::strcpy(file.name, "ABCDEFGH");
  file.score = 1;
  file.spareValue = 2;
  file.rankingColumn = 3;
  file.invincibleTime = 180;
  file.reservedPlayValue = 5;
  file.startStageIndex = 2;
  file.startArea = 7;
  file.year = 2011;
  file.month = 8;
  file.day = 13;
  file.reservedEnd = 0;
  static signed char record[kInputRecordSize];
  record[33] = 16;
  record[kInputRecordSize - 1] = -1;
  std::vector<uint8_t> bytes = EncodeReplay(file, record);
  // 216060 bytes are the 60-byte header (a 16-byte name, then eleven 32-bit ints from offset 16)
  // and the record after it. That makes the record 216000 bytes, and it puts the year at 16 + 4 *
  // 7 = 44 and record[33] at 60 + 33.
  ASSERT_EQ(bytes.size(), 216060u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "ABCDEFGH");
  const int expected[] = {1, 2, 3, 180, 5, 2, 7, 2011, 8, 13, 0};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(GetInt32(bytes.data() + 16 + 4 * i), expected[i]) << i;
  EXPECT_EQ(bytes[44], 2011 & 0xFF);  // little-endian
  EXPECT_EQ(bytes[60 + 33], 16);
  // The record byte -1 is written as 0xFF.
  EXPECT_EQ(bytes[216059], 0xFF);

  ReplayFile back = DecodeReplayHeader(bytes);
  EXPECT_EQ(std::memcmp(&back, &file, sizeof file), 0);
}

// A 16-byte name with no terminator is cut to 15 characters, and a score with only its first byte
// present reads as that byte. Missing fields read as 0, even for an empty file.
TEST(ReplayFile, ShortFilesAndFullNamesReadSafely) {
  std::vector<uint8_t> bytes(16, 'A');  // a name without terminator, and nothing else
  bytes.push_back(0x39);                // the first byte of the score
  ReplayFile file = DecodeReplayHeader(bytes);
  EXPECT_STREQ(file.name, "AAAAAAAAAAAAAAA");
  EXPECT_EQ(file.score, 0x39);
  EXPECT_EQ(file.year, 0);
  EXPECT_EQ(DecodeReplayHeader({}).score, 0);
}

// Only indices 0 to 11 of the stage order are accepted. Entries 4, 6 and 11 are end markers, not
// stages, and areas run from 1 to 15; the extreme ints are checked as well.
TEST(ReplayFile, StartMustLieInTheStageOrder) {
  const struct {
    int index, area, valid;
  } cases[] = {
      {0, 1, 1},  {3, 15, 1}, {1, 8, 1},   {5, 1, 1},           // stages of the order
      {4, 1, 0},  {6, 1, 0},  {11, 1, 0},                       // the order's end markers
      {-1, 1, 0}, {12, 1, 0}, {1 << 30, 1, 0}, {-2147483647 - 1, 1, 0},  // outside the table
      {0, 0, 0},  {0, 16, 0}, {0, -1, 0},  {2, 1 << 20, 0},     // no such area
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplayStartValid(c.index, c.area), c.valid) << c.index << ", " << c.area;
}

// ---- Slots ------------------------------------------------------------------------------

TEST_F(Replays, ScanMakesTheMissingSlotsEmpty) {
  // Only slot 4 exists beforehand. The scan writes each of the other seven as an encoded
  // EmptyReplay with a zeroed record, listed as "NANASHI" on 1900/1/1, and makes no ninth file.
  WriteAll(SlotPath(4), ReplayBytes(0, 1));
  ReplaySlotInfo slots[kReplaySlots];
  ScanReplaySlots(slots);
  const ReplayFile empty = EmptyReplay();
  static const signed char kNoInput[kInputRecordSize] = {};
  const std::vector<uint8_t> emptyBytes = EncodeReplay(empty, kNoInput);
  for (int n = 1; n <= 8; ++n) {
    std::vector<uint8_t> bytes = ReadAll(SlotPath(n));
    ASSERT_EQ(bytes.size(), 216060u) << n;
    if (n == 4) {
      EXPECT_EQ(slots[3].score, 99);
      continue;
    }
    EXPECT_EQ(bytes, emptyBytes) << n;
    EXPECT_STREQ(slots[n - 1].name, "NANASHI");
    EXPECT_EQ(slots[n - 1].score, 0);
    EXPECT_EQ(slots[n - 1].year, 1900);
    EXPECT_EQ(slots[n - 1].month, 1);
    EXPECT_EQ(slots[n - 1].day, 1);
  }
  EXPECT_TRUE(std::filesystem::exists(SaveFolderPath("replay_08.dat")));
  EXPECT_FALSE(std::filesystem::exists(SaveFolderPath("replay_09.dat")));
}

TEST_F(Replays, ShortSlotListsWhatItHas) {
  std::vector<uint8_t> bytes = ReplayBytes(0, 1);
  // Twenty bytes are the 16-byte name and the 4-byte score.
  bytes.resize(20);  // the name and the score, no date
  WriteAll(SlotPath(2), bytes);
  ReplaySlotInfo slots[kReplaySlots];
  ScanReplaySlots(slots);
  EXPECT_EQ(slots[1].score, 99);
  EXPECT_EQ(slots[1].year, 0);
  EXPECT_EQ(ReadAll(SlotPath(2)).size(), 20u) << "an existing file is listed, not rewritten";
}

// Saves slot 3, clears the globals, then loads. Loading restores the record, score and
// invincibility time, and turns the saved start into stageIndex and stageArea. The stageId
// expected for index 1, area 3 is 1.
TEST_F(Replays, SavedGameLoadsBack) {
  PlayedGame();
  ASSERT_EQ(SaveReplaySlot(3), 0);
  std::vector<uint8_t> bytes = ReadAll(SlotPath(3));
  ASSERT_EQ(bytes.size(), 216060u);
  ReplayFile file = DecodeReplayHeader(bytes);
  EXPECT_STREQ(file.name, "PLAYER");
  EXPECT_EQ(file.score, 123456);
  EXPECT_EQ(file.invincibleTime, 180);
  EXPECT_EQ(file.startStageIndex, 1);
  EXPECT_EQ(file.startArea, 3);
  EXPECT_GE(file.year, 2000);
  EXPECT_TRUE(file.month >= 1 && file.month <= 12);

  signed char saved[kInputRecordSize];
  std::memcpy(saved, inputRecord, sizeof saved);
  std::memset(inputRecord, 0, sizeof inputRecord);
  score = invincibleTime = 0;
  stageIndex = 0;
  stageArea = 1;
  ASSERT_EQ(LoadReplaySlot(3), 0);
  EXPECT_EQ(std::memcmp(inputRecord, saved, sizeof saved), 0);
  EXPECT_EQ(score, 123456);
  EXPECT_EQ(invincibleTime, 180);
  EXPECT_EQ(stageIndex, 1);
  EXPECT_EQ(stageArea, 3);
  EXPECT_EQ(stageId, 1);
}

// Every refused file returns -1 and leaves the stage, area, score and record exactly as they were.
// A file one byte short, or only its 60-byte header, is refused even with a valid start.
TEST_F(Replays, RefusedSlotsChangeNothing) {
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"stage index past the order", ReplayBytes(12, 1)},
      {"stage index on an end marker", ReplayBytes(4, 1)},
      {"negative stage index", ReplayBytes(-3, 1)},
      {"area 0", ReplayBytes(0, 0)},
      {"area past 15", ReplayBytes(0, 16)},
      {"file cut short", [this] {
         std::vector<uint8_t> b = ReplayBytes(0, 1);
         b.pop_back();
         return b;
       }()},
      {"header only", [this] {
         std::vector<uint8_t> b = ReplayBytes(0, 1);
         b.resize(60);
         return b;
       }()},
  };
  for (const auto& c : cases) {
    WriteAll(SlotPath(5), c.bytes);
    std::memset(inputRecord, 1, sizeof inputRecord);
    stageIndex = 2;
    stageArea = 2;
    score = 7;
    EXPECT_EQ(LoadReplaySlot(5), -1) << c.what;
    EXPECT_EQ(stageIndex, 2) << c.what;
    EXPECT_EQ(stageArea, 2) << c.what;
    EXPECT_EQ(score, 7) << c.what;
    EXPECT_EQ(inputRecord[100], 1) << c.what;
  }
  std::filesystem::remove(SlotPath(6));
  EXPECT_EQ(LoadReplaySlot(6), -1) << "missing file";
  // Slot numbers outside 1 to 8 are refused for loading and saving.
  EXPECT_EQ(LoadReplaySlot(0), -1);
  EXPECT_EQ(LoadReplaySlot(9), -1);
  EXPECT_EQ(SaveReplaySlot(0), -1);
  EXPECT_EQ(SaveReplaySlot(9), -1);
}

// ---- The menus --------------------------------------------------------------------------

TEST_F(Replays, LoadMenuNoReturnsToTheTitle) {
  replayMode = 0;
  // A script line is a frame and an input word; 0x10 is SHOT. The cursor starts on "No", so the
  // menu returns 0, and it has still made all eight slot files.
  Script("2 0x10\n");  // SHOT on "No"
  EXPECT_EQ(ReplayLoadMenu(), 0);
  EXPECT_EQ(replayMode, 0);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(ReadAll(SlotPath(n)).size(), 216060u) << n;
}

TEST_F(Replays, LoadMenuLoadsTheChosenSlot) {
  WriteAll(SlotPath(2), ReplayBytes(3, 2));
  // Each 0x1 press moves down one line, from "No" to slot 1 and then slot 2. The menu returns the
  // slot number, and the stageId expected for index 3, area 2 is 17.
  Script(
      "2 0x1\n"  // down to slot 1
      "4 0x1\n"  // slot 2
      "6 0x10\n");
  EXPECT_EQ(ReplayLoadMenu(), 2);
  EXPECT_EQ(stageIndex, 3);
  EXPECT_EQ(stageArea, 2);
  EXPECT_EQ(stageId, 17);
  EXPECT_EQ(inputRecord[1000], 5);
}

TEST_F(Replays, LoadMenuRefusesABadSlotAndStaysOpen) {
  WriteAll(SlotPath(1), ReplayBytes(99, 1));
  // The refusal message holds input for 300 frames. The presses at 400 and 402 come after it, so
  // the menu can still be left through "No".
  Script(
      "2 0x1\n"     // slot 1
      "4 0x10\n"    // refused: 300 frames of the message
      "400 0x8\n"   // up to "No"
      "402 0x10\n");
  stageIndex = 0;
  EXPECT_EQ(ReplayLoadMenu(), 0);
  EXPECT_EQ(stageIndex, 0);
  EXPECT_GE(Frames(), 402);
}

TEST_F(Replays, SaveMenuLeftAloneClosesAfter961FramesWritingNothing) {
  ReplaySlotInfo slots[kReplaySlots];
  // Scanning first makes the slot files the menu would create, so the before and after copies can
  // be compared byte for byte.
  ScanReplaySlots(slots);  // the slots as the menu would make them
  std::vector<std::vector<uint8_t>> before;
  for (int n = 1; n <= 8; ++n) before.push_back(ReadAll(SlotPath(n)));
  PlayedGame();
  Script("");
  ReplaySaveMenu();
  // With no input the save menu closes itself at frame 961 and writes nothing.
  EXPECT_EQ(Frames(), 961);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(ReadAll(SlotPath(n)), before[n - 1]) << n;
}

TEST_F(Replays, SaveMenuWritesTheChosenSlot) {
  PlayedGame();
  Script(
      "2 0x1\n"
      "4 0x1\n"
      "6 0x1\n"  // slot 3
      "8 0x10\n");
  ReplaySaveMenu();
  EXPECT_EQ(Frames(), 8);
  ReplayFile file = DecodeReplayHeader(ReadAll(SlotPath(3)));
  EXPECT_EQ(file.score, 123456);
  EXPECT_STREQ(file.name, "PLAYER");
  EXPECT_EQ(DecodeReplayHeader(ReadAll(SlotPath(2))).score, 0);
}

TEST_F(Replays, SaveMenuReportsASlotItCannotWrite) {
  // A folder where the slot file belongs makes the write fail. The menu then shows its 300-frame
  // message after the press on frame 3, and the folder is left in place.
  std::filesystem::create_directories(SlotPath(1));  // a folder where the file should be
  PlayedGame();
  Script(
      "2 0x1\n"
      "4 0x10\n");
  ReplaySaveMenu();
  EXPECT_EQ(Frames(), 3 + 300);
  EXPECT_TRUE(std::filesystem::is_directory(SlotPath(1)));
}

// ---- A whole game through the menus ----------------------------------------------------

void Nothing() {}
// The continue offer answers 2, which this game takes as declining, so one lost ship ends it.
int NoContinue() { return 2; }

// Plays one game live from the scenario input and records a hash for each frame. It saves the game
// to slot 3 through the save menu, wipes the globals, and loads slot 3 through the load menu. It
// then plays the game back in replay mode, and every frame's hash and the final score must match
// the live run.
TEST_F(Replays, GameSavedThroughTheMenuPlaysBackFromTheLoadMenuToTheSameEnd) {
  gameScreens = kGameScreens;
  gameScreens.runStage = RunScenarioStage;
  gameScreens.totalResult = Nothing;
  gameScreens.enterRanking = Nothing;
  // With the menu stubbed, RunGame does not run the save menu itself, so its presses cannot mix
  // with the scenario input.
  gameScreens.replaySave = Nothing;  // the menu is run below, with its own input
  gameScreens.offerContinue = NoContinue;
  scenarioHashes.clear();
  replayMode = 0;
  stageIndex = 0;
  stageArea = 1;
  stageId = 0;
  SetLiveInputSource(ScenarioInput);
  RunGame();
  SetLiveInputSource(nullptr);
  const std::vector<uint64_t> live = scenarioHashes;
  const int liveScore = score;
  ASSERT_GT(liveScore, 0);
  ASSERT_EQ(missTotal, 1) << "the game ended on its one ship";

  // What RunGame leaves for the save menu, saved into slot 3 by the player.
  Script("2 0x1\n4 0x1\n6 0x1\n8 0x10\n");
  ReplaySaveMenu();
  // Nothing of the game is left in memory: the playback has only the slot file.
  std::memset(inputRecord, 0, sizeof inputRecord);
  score = 0;
  stageIndex = 2;
  stageArea = 5;
  Script("2 0x1\n4 0x1\n6 0x1\n8 0x10\n");
  ASSERT_EQ(ReplayLoadMenu(), 2);
  EXPECT_EQ(stageIndex, 0);
  EXPECT_EQ(stageArea, 1);

  replayMode = 1;
  scenarioHashes.clear();
  // No scripted input during playback: the loaded record alone drives the game.
  Script("");
  RunGame();
  EXPECT_EQ(gameState, kGameOver);
  EXPECT_EQ(score, liveScore);
  ASSERT_EQ(scenarioHashes.size(), live.size());
  for (size_t i = 0; i < live.size(); ++i)
    ASSERT_EQ(scenarioHashes[i], live[i]) << "the playback parts from the game at frame " << i;
}

}  // namespace
