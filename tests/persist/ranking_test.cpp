// The ranking file: its layout and check value, what a missing or damaged file turns into,
// the order of equal scores, and the entry of a finished game through the name entry.
#include "persist/ranking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "persist/keys.h"
#include "persist/le_bytes.h"
#include "persist/player.h"
#include "persist/save_path.h"
#include "play/flow_fixture.h"
#include "persist/file_bytes.h"

namespace {

std::unique_ptr<RankingTable> NewTable() { return std::make_unique<RankingTable>(); }

std::string TextAfterRows(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin() + kRankingRowsBytes, bytes.end());
}

// ---- The file's layout -------------------------------------------------------------------

TEST(RankingFile, FreshTableIsAllZeroWithCheckValueZero) {
  auto table = NewTable();
  std::vector<uint8_t> bytes = EncodeRanking(*table);
  ASSERT_EQ(bytes.size(), 1282048u + 1);
  EXPECT_EQ(TextAfterRows(bytes), "0");
  for (int i = 0; i < kRankingRowsBytes; ++i) ASSERT_EQ(bytes[i], 0) << i;
}

TEST(RankingFile, FieldsStandAtTheirOffsets) {
  auto table = NewTable();
  RankingRow& row = table->rows[1];  // the second place starts at 5008
  row.score[2] = 0x01020304;
  row.spare[3] = -2;
  row.fps[4] = 59;
  std::strcpy(row.name[5], "ABCDEFGH");
  std::strcpy(row.date[6], "2011/08/13");
  row.stats[7][15][8] = 77;
  std::vector<uint8_t> bytes = EncodeRanking(*table);
  const uint8_t* r = bytes.data() + 5008;
  EXPECT_EQ(GetInt32(r + 4 + 4 * 2), 0x01020304);
  EXPECT_EQ(r[4 + 8], 0x04);  // little-endian
  EXPECT_EQ(GetInt32(r + 36 + 4 * 3), -2);
  EXPECT_EQ(GetInt32(r + 68 + 4 * 4), 59);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 228 + 9 * 5)), "ABCDEFGH");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 300 + 12 * 6)), "2011/08/13");
  EXPECT_EQ(GetInt32(r + 396 + 7 * 576 + 15 * 36 + 8 * 4), 77);
  EXPECT_EQ(GetInt32(r + 5004), 0);
}

TEST(RankingFile, CheckValueCountsColumnSevenOnly) {
  auto table = NewTable();
  table->rows[0].score[7] = 12345;  // remainder 45
  table->rows[1].score[7] = -123;   // remainder -23: the sign of the dividend
  table->rows[2].spare[7] = 7;
  table->rows[3].fps[7] = 60;
  table->rows[4].score[0] = 999999;  // other columns take no part
  table->rows[4].fps[6] = 1000;
  EXPECT_EQ(RankingCheckValue(*table), 45 - 23 + 7 + 60);
  std::vector<uint8_t> bytes = EncodeRanking(*table);
  EXPECT_EQ(TextAfterRows(bytes), "89");
  EXPECT_EQ(bytes.size(), size_t(kRankingRowsBytes) + 2);

  table->rows[0].score[7] = -1000;  // a negative check value is written with its sign
  table->rows[3].fps[7] = 0;
  EXPECT_EQ(TextAfterRows(EncodeRanking(*table)), "-16");
}

TEST(RankingFile, RoundTrip) {
  auto table = NewTable();
  for (int p = 0; p < kRankingPlaces; ++p) {
    table->rows[p].score[0] = 1000 - p;
    table->rows[p].score[7] = 3 * p;
    table->rows[p].stats[0][p % 16][p % 9] = p;
    std::snprintf(table->rows[p].name[0], kRankingNameSize, "P%d", p);
  }
  auto read = NewTable();
  ASSERT_EQ(DecodeRanking(EncodeRanking(*table), *read), 0);
  EXPECT_EQ(std::memcmp(table.get(), read.get(), sizeof(RankingTable)), 0);
}

// Every way a file can fail to be a ranking; the table given is left as it was.
TEST(RankingFile, DamagedFilesAreRefused) {
  auto good = NewTable();
  good->rows[0].fps[7] = 5;
  const std::vector<uint8_t> bytes = EncodeRanking(*good);  // rows, then "5"
  auto rowsWith = [&](const std::string& tail) {
    std::vector<uint8_t> b(bytes.begin(), bytes.begin() + kRankingRowsBytes);
    for (char c : tail) b.push_back(uint8_t(c));
    return b;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"rows cut short", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5000)},
      {"no check value", rowsWith("")},
      {"wrong check value", rowsWith("6")},
      {"not a number", rowsWith("five")},
      {"only a sign", rowsWith("-")},
      {"only blanks", rowsWith(" \r\n")},
      {"the value negated", rowsWith("-5")},
      {"junk before the value", rowsWith("x5")},
      {"beyond an int, 5 when cut to 32 bits", rowsWith("4294967301")},
  };
  for (const auto& c : cases) {
    auto table = NewTable();
    table->rows[9].score[0] = 42;
    EXPECT_EQ(DecodeRanking(c.bytes, *table), -1) << c.what;
    EXPECT_EQ(table->rows[9].score[0], 42) << c.what;
  }
}

// The check value is read as a formatted read takes a number: blanks before it, a sign, and
// anything at all after its digits leave a good file good.
TEST(RankingFile, AnythingAfterTheCheckValueIsLeftUnread) {
  auto good = NewTable();
  good->rows[3].score[0] = 777;
  good->rows[0].fps[7] = 5;
  const std::vector<uint8_t> bytes = EncodeRanking(*good);  // rows, then "5"
  std::string junk(200, 'x');
  junk[7] = '\0';
  for (const std::string& tail : std::vector<std::string>{"5\r\n", " 5", "\n\t5", "+5", "5x", "5 6", "00000000005",
                                 "5" + junk, "5" + std::string(100, ' ')}) {
    std::vector<uint8_t> b(bytes.begin(), bytes.begin() + kRankingRowsBytes);
    b.insert(b.end(), tail.begin(), tail.end());
    auto table = NewTable();
    EXPECT_EQ(DecodeRanking(b, *table), 0) << tail.substr(0, 12);
    EXPECT_EQ(table->rows[3].score[0], 777) << tail.substr(0, 12);
  }
}

TEST(RankingFile, NamesAndDatesAreCutToTheirFields) {
  auto table = NewTable();
  std::vector<uint8_t> bytes = EncodeRanking(*table);
  // Fill place 1's name and date fields of column 0 to the brim, no terminator.
  std::memset(bytes.data() + 228, 'N', 9);
  std::memset(bytes.data() + 300, 'D', 12);
  ASSERT_EQ(DecodeRanking(bytes, *table), 0);
  EXPECT_STREQ(table->rows[0].name[0], "NNNNNNNN");
  EXPECT_STREQ(table->rows[0].date[0], "DDDDDDDDDDD");
}

// ---- Order ------------------------------------------------------------------------------

struct SortCase {
  const char* what;
  std::vector<int> scores;  // column 0 before, from place 1; the rest of the places 0
  std::vector<int> order;   // the original places (0-based) from place 1 after
};

TEST(ScoreSort, HighestFirstEqualScoresKeepTheirOrder) {
  const SortCase cases[] = {
      {"new entry below its equals", {500, 300, 300, 100, 300}, {0, 1, 2, 4, 3}},
      {"new entry to the top", {500, 300, 100, 900}, {3, 0, 1, 2}},
      {"new entry stays last", {500, 300, 100}, {0, 1, 2}},
      {"out of order with equals", {0, 1, 1}, {1, 2, 0}},
      {"equals on both sides", {2, 1, 2, 1, 2}, {0, 2, 4, 1, 3}},
      {"negative scores sink", {-5, 0, 7}, {2, 1, 0}},
  };
  for (const SortCase& c : cases) {
    auto table = NewTable();
    for (size_t p = 0; p < c.scores.size(); ++p) {
      table->rows[p].score[0] = c.scores[p];
      table->rows[p].fps[0] = int(p);  // marks where each entry came from
      table->rows[p].stats[0][15][8] = int(p);
      std::snprintf(table->rows[p].name[0], kRankingNameSize, "N%d", int(p) % 100);
    }
    // The rest of the places are empty and equal; keep them apart from the marked ones.
    for (int p = int(c.scores.size()); p < kRankingPlaces; ++p) table->rows[p].score[0] = -100;
    ScoreSort(0, *table);
    for (size_t p = 0; p < c.order.size(); ++p) {
      const RankingRow& row = table->rows[p];
      EXPECT_EQ(row.fps[0], c.order[p]) << c.what << ", place " << p + 1;
      EXPECT_EQ(row.stats[0][15][8], c.order[p]) << c.what;
      EXPECT_EQ(row.name[0], "N" + std::to_string(c.order[p])) << c.what;
    }
  }
}

TEST(ScoreSort, OtherColumnsStayInPlace) {
  auto table = NewTable();
  table->rows[0].score[0] = 1;
  table->rows[1].score[0] = 2;
  table->rows[0].score[1] = 10;
  table->rows[1].score[1] = 20;
  std::strcpy(table->rows[0].name[1], "STAY");
  ScoreSort(0, *table);
  EXPECT_EQ(table->rows[0].score[0], 2);
  EXPECT_EQ(table->rows[0].score[1], 10);
  EXPECT_STREQ(table->rows[0].name[1], "STAY");
  ScoreSort(8, *table);  // no such column: nothing moves
  ScoreSort(-1, *table);
  EXPECT_EQ(table->rows[0].score[1], 10);
}

// ---- Through the screens ----------------------------------------------------------------

class RankingScreens : public FlowFixture {
 protected:
  std::string RankingPath() { return SaveFolderPath("rank_list.dat"); }
  std::unique_ptr<RankingTable> FileTable() {
    auto table = NewTable();
    EXPECT_EQ(DecodeRanking(ReadAll(RankingPath()), *table), 0);
    return table;
  }
  // The name entry answers at once: SHOT on its end key, where its cursor starts.
  void FinishNameEntryAtOnce() { Script("2 0x10\n"); }
};

TEST_F(RankingScreens, MissingFileIsReportedAndWrittenFresh) {
  auto table = NewTable();
  table->rows[0].score[0] = 5;
  EXPECT_EQ(LoadRanking(*table), kRankingCreated);
  EXPECT_EQ(Frames(), 180);
  EXPECT_EQ(table->rows[0].score[0], 0);
  std::vector<uint8_t> bytes = ReadAll(RankingPath());
  EXPECT_EQ(bytes.size(), 1282049u);
  EXPECT_EQ(TextAfterRows(bytes), "0");
}

TEST_F(RankingScreens, DamagedFileIsReportedAndReplaced) {
  auto stored = NewTable();
  stored->rows[0].score[0] = 777;
  std::vector<uint8_t> bytes = EncodeRanking(*stored);
  bytes.back() = '9';  // the check value no longer matches
  WriteAll(RankingPath(), bytes);
  auto table = NewTable();
  EXPECT_EQ(LoadRanking(*table), kRankingDamaged);
  EXPECT_EQ(Frames(), 180);
  EXPECT_EQ(table->rows[0].score[0], 0);
  EXPECT_EQ(FileTable()->rows[0].score[0], 0);

  // A file cut inside its rows takes the same path.
  WriteAll(RankingPath(), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100));
  Script("");
  EXPECT_EQ(LoadRanking(*table), kRankingDamaged);
  EXPECT_EQ(ReadAll(RankingPath()).size(), 1282049u);
}

TEST_F(RankingScreens, GoodFileLoadsSilently) {
  auto stored = NewTable();
  stored->rows[3].score[0] = 1234;
  stored->rows[3].score[7] = 56;
  ASSERT_EQ(SaveRanking(*stored), 0);
  auto table = NewTable();
  EXPECT_EQ(LoadRanking(*table), kRankingLoaded);
  EXPECT_EQ(Frames(), 0);
  EXPECT_EQ(table->rows[3].score[0], 1234);
  // Far more after the value than the loader reads is still the same good file.
  std::vector<uint8_t> bytes = ReadAll(RankingPath());
  bytes.resize(bytes.size() + 200000, 'z');
  WriteAll(RankingPath(), bytes);
  table = NewTable();
  EXPECT_EQ(LoadRanking(*table), kRankingLoaded);
  EXPECT_EQ(Frames(), 0);
  EXPECT_EQ(table->rows[3].score[0], 1234);
  EXPECT_EQ(ReadAll(RankingPath()), bytes) << "left as it was";
}

TEST_F(RankingScreens, ResetEmptiesTheFileAtOnce) {
  auto stored = NewTable();
  stored->rows[0].score[0] = 1234;
  ASSERT_EQ(SaveRanking(*stored), 0);
  ResetRanking();
  EXPECT_EQ(Frames(), 0);
  EXPECT_EQ(ReadAll(RankingPath()), EncodeRanking(*NewTable()));
}

int gStats[16][kRankingStatColumns];

TEST_F(RankingScreens, AnyScoreEntersAFreshRanking) {
  ResetRanking();
  std::strcpy(playerName, "ZERO");
  gStats[2][8] = 31;
  FinishNameEntryAtOnce();
  EnterRanking(0, 0, 0, 58, gStats);
  EXPECT_GT(Frames(), 0) << "the name entry was shown";
  // Among 256 equal zeros the newest stands last.
  auto table = FileTable();
  const RankingRow& row = table->rows[255];
  EXPECT_EQ(row.score[0], 0);
  EXPECT_STREQ(row.name[0], "ZERO");
  EXPECT_EQ(row.fps[0], 58);
  EXPECT_EQ(row.stats[0][2][8], 31);
  EXPECT_EQ(std::strlen(row.date[0]), 10u);  // "YYYY/MM/DD"
  EXPECT_EQ(row.date[0][4], '/');
}

TEST_F(RankingScreens, LastPlaceDecidesWhoEnters) {
  auto full = NewTable();
  for (int p = 0; p < kRankingPlaces; ++p) {
    full->rows[p].score[0] = 1000 - p;  // place 256 holds 745
    std::strcpy(full->rows[p].name[0], "OLD");
  }
  ASSERT_EQ(SaveRanking(*full), 0);
  const std::vector<uint8_t> before = ReadAll(RankingPath());

  FinishNameEntryAtOnce();
  EnterRanking(0, 744, 0, 60, gStats);
  EXPECT_EQ(Frames(), 0) << "a lower score opens no name entry";
  EXPECT_EQ(ReadAll(RankingPath()), before);

  std::strcpy(playerName, "NEW");
  FinishNameEntryAtOnce();
  EnterRanking(0, 745, 0, 60, gStats);  // equal to place 256: replaces it
  auto table = FileTable();
  EXPECT_EQ(table->rows[255].score[0], 745);
  EXPECT_STREQ(table->rows[255].name[0], "NEW");
  EXPECT_EQ(table->rows[254].score[0], 746);
}

TEST_F(RankingScreens, LaterEqualScoreStandsBelow) {
  ResetRanking();
  std::strcpy(playerName, "FIRST");
  FinishNameEntryAtOnce();
  EnterRanking(0, 5000, 0, 60, gStats);
  std::strcpy(playerName, "SECOND");
  FinishNameEntryAtOnce();
  EnterRanking(0, 5000, 0, 60, gStats);
  std::strcpy(playerName, "THIRD");
  FinishNameEntryAtOnce();
  EnterRanking(0, 6000, 0, 60, gStats);
  auto table = FileTable();
  EXPECT_STREQ(table->rows[0].name[0], "THIRD");
  EXPECT_STREQ(table->rows[1].name[0], "FIRST");
  EXPECT_STREQ(table->rows[2].name[0], "SECOND");
}

TEST_F(RankingScreens, ColumnOutsideTheTableEntersNothing) {
  ResetRanking();
  const std::vector<uint8_t> before = ReadAll(RankingPath());
  FinishNameEntryAtOnce();
  EnterRanking(8, 100, 0, 60, gStats);
  EnterRanking(-1, 100, 0, 60, gStats);
  EXPECT_EQ(Frames(), 0);
  EXPECT_EQ(ReadAll(RankingPath()), before);
}

// ---- The list's scrolling ----------------------------------------------------------------

TEST(RankingList, HeldDownRepeatsAfter31FramesThenScrollsEightAFrame) {
  DefaultKeys();
  RankingListState list{};
  int shownFrames = 0;
  std::vector<int> cursorAtFrame;  // the cursor as each shown frame leaves it
  for (int pass = 0; pass < 2000 && list.cursor < 255; ++pass) {
    RankingListInput(list, 0x1, 0);
    if (RankingListShowsPass(list)) {
      ++shownFrames;
      cursorAtFrame.push_back(list.cursor);
    }
  }
  ASSERT_GT(cursorAtFrame.size(), 100u);
  EXPECT_EQ(cursorAtFrame[0], 1);    // the press moves at once
  EXPECT_EQ(cursorAtFrame[30], 1);   // then waits out frames 2 to 31
  EXPECT_EQ(cursorAtFrame[31], 2);   // and repeats one place a frame
  EXPECT_EQ(cursorAtFrame[88], 59);  // every move shown up to the 60th
  EXPECT_LE(cursorAtFrame[89], 68);
  // After that, eight places between shown frames.
  for (size_t f = 89; f + 1 < cursorAtFrame.size() && cursorAtFrame[f + 1] < 255; ++f)
    EXPECT_EQ(cursorAtFrame[f + 1] - cursorAtFrame[f], 8) << "frame " << f;
  EXPECT_EQ(list.cursor, 255);
  for (int pass = 0; pass < 100; ++pass) RankingListInput(list, 0x1, 0);
  EXPECT_EQ(list.cursor, 255) << "the cursor stops at place 256";
  EXPECT_EQ(RankingListFirst(255), 231);  // places 232 to 256 on the 25 lines
  EXPECT_EQ(RankingListFirst(12), 0);
  EXPECT_EQ(RankingListFirst(13), 1);
  EXPECT_EQ(RankingListFirst(242), 230);
  // Letting go starts over: every pass shown, one move per press.
  RankingListInput(list, 0, 0);
  EXPECT_TRUE(RankingListShowsPass(list));
  EXPECT_EQ(list.moveCount, 0);
}

// A hold that runs the cursor into the top or the bottom moves nothing more; every such pass
// must show a frame, or the input that would end the hold is never read. The 60th move
// landing on an end was the hang: tap down 60 times to place 61, then hold up.
TEST(RankingList, AHoldStuckAtEitherEndStillShowsFrames) {
  DefaultKeys();
  const struct {
    int start;
    int word;  // the held direction
  } cases[] = {
      {60, 0x8},   // exactly 60 moves up onto place 1
      {195, 0x1},  // exactly 60 moves down onto place 256
      {59, 0x8},   // 59 moves: still every pass shown when it arrives
      {61, 0x8},   // 61 moves: in the eight-a-frame scroll when it arrives
      {150, 0x8}, {100, 0x1},
      {0, 0x8},    // nothing to move from the start
      {255, 0x1},
  };
  for (const auto& c : cases) {
    RankingListState list{};
    list.cursor = c.start;
    const int edge = c.word == 0x8 ? 0 : 255;
    int pass = 0;
    for (; pass < 3000 && list.cursor != edge; ++pass) RankingListInput(list, c.word, 0);
    ASSERT_EQ(list.cursor, edge) << c.start;
    // Still held at the end: no pass goes by without a frame.
    for (int k = 0; k < 20; ++k) {
      RankingListInput(list, c.word, 0);
      EXPECT_TRUE(RankingListShowsPass(list)) << "start " << c.start << ", pass " << k;
    }
    EXPECT_EQ(list.cursor, edge);
  }
}

TEST(RankingList, ShotOpensTheDetailLocallyAndLeavesTheNetList) {
  DefaultKeys();
  RankingListState list{};
  EXPECT_EQ(RankingListInput(list, 0x10, 0), kRankingListDetail);
  EXPECT_EQ(list.latch, 1);
  EXPECT_EQ(RankingListInput(list, 0x10, 0), kRankingListStay) << "latched";
  list = RankingListState{};
  EXPECT_EQ(RankingListInput(list, 0x10, 1), kRankingListLeave);
  list = RankingListState{};
  EXPECT_EQ(RankingListInput(list, 0x20, 0), kRankingListLeave);
}

TEST_F(RankingScreens, MenuResetEmptiesTheRankingAtOnce) {
  auto stored = NewTable();
  stored->rows[0].score[0] = 1234;
  ASSERT_EQ(SaveRanking(*stored), 0);
  Script(
      "2 0x1\n"    // RANKING RESET
      "4 0x10\n"   // at once, no question
      "6 0x20\n");  // HOLD leaves
  RankingMenu();
  EXPECT_EQ(Frames(), 6);
  EXPECT_EQ(ReadAll(RankingPath()), EncodeRanking(*NewTable()));
}

// SHOT and HOLD may share a button; the menu then carries out the item and leaves on the
// same press.
TEST_F(RankingScreens, ShotAndHoldOnOneButtonActAndLeave) {
  auto stored = NewTable();
  stored->rows[0].score[0] = 1234;
  ASSERT_EQ(SaveRanking(*stored), 0);
  holdMask = shotMask;
  Script(
      "2 0x1\n"    // RANKING RESET
      "4 0x10\n");  // resets and leaves
  RankingMenu();
  DefaultKeys();
  EXPECT_EQ(Frames(), 4);
  EXPECT_EQ(ReadAll(RankingPath()), EncodeRanking(*NewTable()));
}

TEST_F(RankingScreens, DetailIgnoresTheFirst19Frames) {
  auto table = NewTable();
  Script("1-100 0x10\n");
  ShowRankingDetail(0, *table);
  EXPECT_EQ(Frames(), 20);  // frame 20 is the first to read SHOT, and it is shown
  Script("");
  ShowRankingDetail(0, *table);
  EXPECT_EQ(Frames(), 3600);
}

}  // namespace
