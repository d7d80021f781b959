#include "persist/ranking.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "persist/le_bytes.h"
#include "persist/name_entry.h"
#include "persist/player.h"
#include "persist/save_path.h"
#include "platform/kit.h"
#include "platform/whole_file.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"

namespace {

constexpr const char* kRankingFile = "rank_list.dat";
// The check value is read the way a formatted read takes a number, which stops at the first
// byte that is not part of it; whatever follows is never looked at. Only this much of the
// file after the rows is read, so a huge file cannot fill the memory.
constexpr size_t kTailBytes = 65536;

// Two lines of font 1 in the top-left corner for a number of frames: how the ranking tells
// the player what it did with its file.
void ShowRankingNotice(const char* first, const char* second, int frames) {
  for (int i = 0; i < frames; ++i) {
    DrawText(1, 16, 16, first);
    DrawText(1, 16, 32, second);
    EndFrame();
  }
}

// The check value after the rows, taken as a formatted read of a decimal int takes it:
// blanks skipped, an optional sign, the digits, and nothing after them looked at (editors
// add line ends, other tools blanks or junk). -1 when there are no digits, or more than any
// int the file could hold.
int ParseCheckValue(const uint8_t* p, const uint8_t* end, int* value) {
  while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
  const bool negative = p < end && *p == '-';
  if (p < end && (*p == '-' || *p == '+')) ++p;
  long long v = 0;
  int digits = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p, ++digits) {
    v = v * 10 + (*p - '0');
    if (v > 2147483648LL) return -1;  // beyond every int, however many digits follow
  }
  if (digits == 0) return -1;
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return -1;
  *value = static_cast<int>(v);
  return 0;
}

void PutRow(std::vector<uint8_t>& out, const RankingRow& row) {
  PutInt32(out, row.reservedFront);
  for (int v : row.score) PutInt32(out, v);
  for (int v : row.spare) PutInt32(out, v);
  for (int v : row.fps) PutInt32(out, v);
  for (const auto& a : row.reservedArrays)
    for (int v : a) PutInt32(out, v);
  for (const auto& n : row.name) out.insert(out.end(), n, n + kRankingNameSize);
  for (const auto& d : row.date) out.insert(out.end(), d, d + kRankingDateSize);
  for (const auto& column : row.stats)
    for (const auto& line : column)
      for (int v : line) PutInt32(out, v);
  PutInt32(out, row.reservedBack);
}

// The names and dates of a file are only trusted to fit their fields once their last byte
// is a terminator.
const uint8_t* GetRow(const uint8_t* p, RankingRow& row) {
  auto take = [&p]() {
    int v = GetInt32(p);
    p += 4;
    return v;
  };
  row.reservedFront = take();
  for (int& v : row.score) v = take();
  for (int& v : row.spare) v = take();
  for (int& v : row.fps) v = take();
  for (auto& a : row.reservedArrays)
    for (int& v : a) v = take();
  for (auto& n : row.name) {
    std::memcpy(n, p, kRankingNameSize);
    n[kRankingNameSize - 1] = 0;
    p += kRankingNameSize;
  }
  for (auto& d : row.date) {
    std::memcpy(d, p, kRankingDateSize);
    d[kRankingDateSize - 1] = 0;
    p += kRankingDateSize;
  }
  for (auto& column : row.stats)
    for (auto& line : column)
      for (int& v : line) v = take();
  row.reservedBack = take();
  return p;
}

// Everything of one place that belongs to one column.
struct ColumnEntry {
  int score, spare, fps;
  char name[kRankingNameSize];
  char date[kRankingDateSize];
  int stats[kRankingStatRows][kRankingStatColumns];
};

ColumnEntry TakeEntry(const RankingRow& row, int c) {
  ColumnEntry e;
  e.score = row.score[c];
  e.spare = row.spare[c];
  e.fps = row.fps[c];
  std::memcpy(e.name, row.name[c], sizeof e.name);
  std::memcpy(e.date, row.date[c], sizeof e.date);
  std::memcpy(e.stats, row.stats[c], sizeof e.stats);
  return e;
}

void PutEntry(RankingRow& row, int c, const ColumnEntry& e) {
  row.score[c] = e.score;
  row.spare[c] = e.spare;
  row.fps[c] = e.fps;
  std::memcpy(row.name[c], e.name, sizeof e.name);
  std::memcpy(row.date[c], e.date, sizeof e.date);
  std::memcpy(row.stats[c], e.stats, sizeof e.stats);
}

}  // namespace

// Column 7 alone takes part, as it always has in this file; the sum wraps like the 32-bit
// int it is stored as, so any file, however odd its values, gets a defined value.
int RankingCheckValue(const RankingTable& table) {
  uint32_t sum = 0;
  for (const RankingRow& row : table.rows) {
    sum += static_cast<uint32_t>(row.score[7] % 100);
    sum += static_cast<uint32_t>(row.spare[7]);
    sum += static_cast<uint32_t>(row.fps[7]);
  }
  return static_cast<int>(sum);
}

std::vector<uint8_t> EncodeRanking(const RankingTable& table) {
  std::vector<uint8_t> out;
  out.reserve(kRankingRowsBytes + 12);
  for (const RankingRow& row : table.rows) PutRow(out, row);
  char text[16];
  int n = std::snprintf(text, sizeof text, "%d", RankingCheckValue(table));
  out.insert(out.end(), text, text + n);
  return out;
}

int DecodeRanking(const std::vector<uint8_t>& bytes, RankingTable& table) {
  if (bytes.size() < size_t(kRankingRowsBytes)) return -1;
  int stored = 0;
  if (ParseCheckValue(bytes.data() + kRankingRowsBytes, bytes.data() + bytes.size(), &stored))
    return -1;
  auto read = std::make_unique<RankingTable>();
  const uint8_t* p = bytes.data();
  for (RankingRow& row : read->rows) p = GetRow(p, row);
  if (RankingCheckValue(*read) != stored) return -1;
  table = *read;
  return 0;
}

int LoadRanking(RankingTable& table) {
  std::string path = SaveReadPath(kRankingFile);
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f) {
    // "RANKINGﾌｧｲﾙｶﾞｱﾘﾏｾﾝ" (no ranking file), "ｻｸｾｲｼﾏｽ" (making one)
    ShowRankingNotice("RANKING\xCC\xA7\xB2\xD9\xB6\xDE\xB1\xD8\xCF\xBE\xDD",
                      "\xBB\xB8\xBE\xB2\xBC\xCF\xBD", 180);
    table = RankingTable{};
    SaveRanking(table);
    return kRankingCreated;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  const size_t longest = size_t(kRankingRowsBytes) + kTailBytes;
  for (size_t got; bytes.size() < longest &&
                   (got = std::fread(buffer, 1, std::min(sizeof buffer, longest - bytes.size()),
                                     f)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(f);
  if (DecodeRanking(bytes, table) != 0) {
    // "RANKINGﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ" (the ranking data is damaged), "ｼｮｷｶｼﾏｽ" (starting afresh)
    ShowRankingNotice("RANKING\xC3\xDE\xB0\xC0\xB6\xDE\xBA\xDC\xDA\xC3\xB2\xCF\xBD",
                      "\xBC\xAE\xB7\xB6\xBC\xCF\xBD", 180);
    ResetRanking();
    table = RankingTable{};
    return kRankingDamaged;
  }
  return kRankingLoaded;
}

int SaveRanking(const RankingTable& table) {
  std::string path = SaveFolderPath(kRankingFile);
  if (path.empty()) return -1;
  return WriteFileWhole(path, EncodeRanking(table)) ? 0 : -1;
}

void ResetRanking() {
  auto fresh = std::make_unique<RankingTable>();
  SaveRanking(*fresh);
}

// A stable sort of the column's entries. In the one way the game uses it (a sorted column
// whose last place was just replaced) this is the same as bubbling the new entry up below
// its equals; unlike a plain exchange sort it also keeps equal scores in their order when a
// file's column arrives out of order.
void ScoreSort(int column, RankingTable& table) {
  if (column < 0 || column >= kRankingColumns) return;
  std::vector<ColumnEntry> entries;
  entries.reserve(kRankingPlaces);
  for (const RankingRow& row : table.rows) entries.push_back(TakeEntry(row, column));
  std::stable_sort(entries.begin(), entries.end(),
                   [](const ColumnEntry& a, const ColumnEntry& b) { return a.score > b.score; });
  for (int place = 0; place < kRankingPlaces; ++place)
    PutEntry(table.rows[place], column, entries[place]);
}

void EnterRanking(int column, int score, int spare, int fps,
                  const int stats[kRankingStatRows][kRankingStatColumns]) {
  // The column comes from the play state; only the table's eight exist.
  if (column < 0 || column >= kRankingColumns) return;
  auto table = std::make_unique<RankingTable>();
  LoadRanking(*table);
  RankingRow& last = table->rows[kRankingPlaces - 1];
  if (last.score[column] > score) return;  // an equal score still enters, below its equals

  NameEntry();

  LocalDateTime now{};
  GetLocalDateTime(&now);
  last.score[column] = score;
  last.spare[column] = spare;
  last.fps[column] = fps;
  std::snprintf(last.name[column], kRankingNameSize, "%.*s", kPlayerNameLength, playerName);
  // A clock far outside four digits would not fit the field; the text is cut, never spilled.
  char date[40];
  std::snprintf(date, sizeof date, "%04d/%02d/%02d", now.year, now.month, now.day);
  std::snprintf(last.date[column], kRankingDateSize, "%.*s", kRankingDateSize - 1, date);
  std::memcpy(last.stats[column], stats, sizeof last.stats[column]);
  ScoreSort(column, *table);
  SaveRanking(*table);
}
