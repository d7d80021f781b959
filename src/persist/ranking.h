// The local high-score ranking: 256 places in "save\\rank_list.dat", entered at the end of
// every live game, browsed and reset from the ranking menu. The table has room for eight
// rankings side by side (columns); the game only ever fills column 0, "STORY MODE".
#pragma once

#include <cstdint>
#include <vector>

constexpr int kRankingPlaces = 256;
constexpr int kRankingColumns = 8;
constexpr int kRankingNameSize = 9;   // 8 characters and the terminator
constexpr int kRankingDateSize = 12;  // "%04d/%02d/%02d" and the terminator
constexpr int kRankingStatRows = 16;
constexpr int kRankingStatColumns = 9;
constexpr int kRankingRowBytes = 5008;
constexpr int kRankingRowsBytes = kRankingPlaces * kRankingRowBytes;  // 1282048

// One place; every field holds one value per column.
struct RankingRow {
  int reservedFront;
  int score[kRankingColumns];
  int spare[kRankingColumns];
  int fps[kRankingColumns];
  int reservedArrays[4][kRankingColumns];
  char name[kRankingColumns][kRankingNameSize];
  char date[kRankingColumns][kRankingDateSize];
  int stats[kRankingColumns][kRankingStatRows][kRankingStatColumns];
  int reservedBack;
};

// Place 1 first. A value-initialised table (RankingTable{}) is the fresh, all-zero one.
struct RankingTable {
  RankingRow rows[kRankingPlaces];
};

// What LoadRanking found.
enum RankingLoadResult { kRankingLoaded = 0, kRankingCreated = 1, kRankingDamaged = 2 };

// Reads the ranking file into table. A missing file is reported and written fresh; a damaged
// one (short, without its check value, or with a wrong one) is reported and replaced, and
// the table becomes the fresh one as well.
int LoadRanking(RankingTable& table);
// Writes the rows and the check value, whole or not at all. 0 or -1.
int SaveRanking(const RankingTable& table);
// An empty ranking file, at once.
void ResetRanking();
// Orders column c by score, highest first; equal scores keep their order, so an entry added
// later stands below the earlier ones. The other columns stay where they are.
void ScoreSort(int column, RankingTable& table);

// The end of a live game: when the score reaches the table, the name entry, then the score
// sorted in and the file saved. Nothing is shown afterwards.
void EnterRanking(int column, int score, int spare, int fps,
                  const int stats[kRankingStatRows][kRankingStatColumns]);

// The file's bytes: the rows in place order, then the check value as decimal text.
std::vector<uint8_t> EncodeRanking(const RankingTable& table);
// 0 when bytes hold a whole ranking with its right check value, else -1 (table untouched).
int DecodeRanking(const std::vector<uint8_t>& bytes, RankingTable& table);
// The sum over the places of column 7's score remainder 100, spare and fps.
int RankingCheckValue(const RankingTable& table);

// ---- Screens (ranking_screens.cpp) ------------------------------------------------------

// The title's ranking menu: local ranking, reset, net ranking, upload, back.
void RankingMenu();
// The local ranking loaded afresh and shown in list mode 0.
void ViewLocalRanking();
// The list of all places. Mode 0 (local): SHOT opens a place's detail, HOLD leaves; mode 1
// (net): SHOT or HOLD leaves.
void ShowRanking(const RankingTable& table, int mode);
// The per-stage statistics of a place (0-based).
void ShowRankingDetail(int place, const RankingTable& table);

// The list's cursor and its hold-to-scroll counters, one pass at a time.
struct RankingListState {
  int cursor;     // place index 0..255
  int latch;      // 1 until the buttons are let go, or until a hold repeats
  int holdCount;  // passes something has been held
  int moveCount;  // cursor moves in this hold
  int pass;       // 0..1023, wrapping
  int moved;      // 1 when this pass moved the cursor
};
enum RankingListAction { kRankingListStay = 0, kRankingListLeave = 1, kRankingListDetail = 2 };
// One pass's input word; plays the sounds; the caller opens the detail when asked.
int RankingListInput(RankingListState& list, int word, int mode);
// The place shown on the list's first line, so the cursor stays in view.
int RankingListFirst(int cursor);
// 1 when this pass ends with a frame shown. A pass that moves nothing always shows one: the
// frame is where input is read, so a hold stuck at either end must still let go.
int RankingListShowsPass(const RankingListState& list);
