/*
 * Checks upload queries and keeps the ranking in SQLite. ParseUpload splits the raw query into
 * exactly seven '&'-separated fields, percent-decodes each and checks it into a RankingEntry.
 * RankingStore::Add then removes duplicates, inserts the row and trims the table to 256 rows in
 * one transaction under the store's mutex. It rebuilds the cached list text through ListText only
 * when the new row survives. List returns that cache without reading the database. Open must
 * succeed before Add or List, and it fills the cache from rows already in the file.
 */
#include "ranking_store.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// -1 for anything that is not a hex digit, which makes PercentDecode refuse the query.
int HexValue(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// '+' stays a plus sign. "%41" becomes 'A', and any byte value can come out, so control bytes are
// left for the field checks to refuse.
bool PercentDecode(const std::string& in, std::string* out) {
  out->clear();
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      *out += in[i];
      continue;
    }
    // Two characters must follow '%'. For "ab%4" (size 4, '%' at 2), 2 + 2 >= 4 refuses it.
    if (i + 2 >= in.size()) return false;
    const int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
    if (hi < 0 || lo < 0) return false;
    *out += char(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Decimal digits, no sign, no leading zeros, within [0, limit].
bool ParseNumber(const std::string& text, long long limit, int* out) {
  // At most ten digits, so the largest value, 9999999999, still fits in long long before the limit
  // check.
  if (text.empty() || text.size() > 10) return false;
  // "007" is refused and "0" is accepted. With limit 0, only "0" passes.
  if (text.size() > 1 && text[0] == '0') return false;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > limit) return false;
  *out = int(value);
  return true;
}

// An empty name passes. Space (32) is refused along with controls, and a comma would split the
// list row.
bool ValidName(const std::string& name) {
  if (name.size() > 8) return false;
  for (unsigned char c : name)
    if (c < 33 || c > 126 || c == ',') return false;
  return true;
}

bool ValidDate(const std::string& date) {
  int y, m, d;
  char tail;
  // Shape and digits are checked before sscanf, so signs or spaces that sscanf would accept cannot
  // get through.
  if (date.size() != 10 || date[4] != '/' || date[7] != '/') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(date[i]))) return false;
  if (std::sscanf(date.c_str(), "%4d/%2d/%2d%c", &y, &m, &d, &tail) != 3) return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return y >= 2000 && m >= 1 && m <= 12 && d >= 1 && d <= kDays[m - 1];
}

}  // namespace

std::string ParseUpload(const std::string& query, RankingEntry* out) {
  // Capped before splitting, so a long run of '&' cannot build a large vector.
  if (query.size() > 200) return "query too long";
  std::vector<std::string> raw;
  size_t from = 0;
  // "a&&b" yields three fields with an empty middle one, and a trailing '&' yields an empty last
  // field. Seven fields means exactly six '&'.
  for (;;) {
    const size_t amp = query.find('&', from);
    raw.push_back(query.substr(from, amp == std::string::npos ? std::string::npos : amp - from));
    if (amp == std::string::npos) break;
    from = amp + 1;
  }
  if (raw.size() != 7) return "expected 7 fields";
  std::string field[7];
  for (int i = 0; i < 7; ++i)
    if (!PercentDecode(raw[i], &field[i])) return "bad percent-encoding";
  RankingEntry e;
  int zero;
  if (!ParseNumber(field[0], INT_MAX, &e.score)) return "bad score";
  if (!ValidName(field[1])) return "bad name";
  if (!ParseNumber(field[2], INT_MAX, &e.spare)) return "bad spare value";
  if (!ParseNumber(field[3], 999, &e.fps)) return "bad fps";
  // Only a score of 0 may have an empty date; the caller then answers "nothing to record" without
  // storing.
  if (e.score > 0 && !ValidDate(field[4])) return "bad date";
  if (e.score == 0 && !field[4].empty() && !ValidDate(field[4])) return "bad date";
  // Both trailing fields must be exactly "0"; zero only discards them.
  if (!ParseNumber(field[5], 0, &zero) || !ParseNumber(field[6], 0, &zero))
    return "bad trailing fields";
  // *out is written only once every check has passed.
  e.name = field[1];
  e.date = field[4];
  *out = e;
  return "";
}

// Returns an empty text when the query cannot be prepared, the same as for an empty table. id ASC
// puts equal scores in insertion order.
std::string ListText(sqlite3* db) {
  std::string text;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT score, name, spare, fps, date FROM entries "
                         "ORDER BY score DESC, id ASC LIMIT 256",
                         -1, &st, nullptr) != SQLITE_OK)
    return text;
  while (sqlite3_step(st) == SQLITE_ROW) {
    text += std::to_string(sqlite3_column_int(st, 0)) + ",";
    text += reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + std::string(",");
    text += std::to_string(sqlite3_column_int(st, 2)) + ",";
    text += std::to_string(sqlite3_column_int(st, 3)) + ",";
    text += reinterpret_cast<const char*>(sqlite3_column_text(st, 4)) + std::string("\n");
  }
  sqlite3_finalize(st);
  return text;
}

int RankingStore::Open(const std::string& path, bool fullSync, std::string* error) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    *error = db_ ? sqlite3_errmsg(db_) : "cannot open";
    return -1;
  }
  // A lock held by another connection is waited for up to 5000 ms before a statement fails.
  sqlite3_busy_timeout(db_, 5000);
  // In WAL mode every commit is in the log file before the answer goes out, so an upload
  // answered "stored" survives a kill or a crash of the server, and a torn write never
  // shows. fullSync waits for the disk on each commit as well, so not even a power cut
  // takes an answered upload back; without it the last commits before a cut may go.
  const std::string setup = std::string("PRAGMA journal_mode=WAL;") +
      (fullSync ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=NORMAL;") +
      "CREATE TABLE IF NOT EXISTS entries ("
      "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
      "  score INTEGER NOT NULL, name TEXT NOT NULL, spare INTEGER NOT NULL,"
      "  fps INTEGER NOT NULL, date TEXT NOT NULL,"
      "  sender TEXT NOT NULL, received INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS entries_rank ON entries(score DESC, id ASC);";
  char* message = nullptr;
  if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    *error = message ? message : "cannot set up the table";
    sqlite3_free(message);
    return -1;
  }
  // Lets a restarted server serve the stored list at once.
  list_ = ListText(db_);
  return 0;
}

RankingStore::~RankingStore() {
  if (db_) sqlite3_close(db_);
}

RankingStore::Stored RankingStore::Add(const RankingEntry& e, const std::string& from) {
  // Held through the transaction and the cache rebuild, so List never sees a list_ that lags a
  // committed change. BEGIN IMMEDIATE takes the write lock before the first read.
  std::lock_guard<std::mutex> hold(lock_);
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return kFailed;
  // Undoes the open transaction and passes the status through, so each early return leaves the
  // table unchanged.
  auto rollback = [&](Stored s) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return s;
  };
  sqlite3_stmt* st = nullptr;
  // The same entry sent again (a player pressing upload twice) is kept once.
  sqlite3_prepare_v2(db_,
                     "SELECT 1 FROM entries WHERE score=?1 AND name=?2 AND spare=?3 "
                     "AND fps=?4 AND date=?5",
                     -1, &st, nullptr);
  sqlite3_bind_int(st, 1, e.score);
  sqlite3_bind_text(st, 2, e.name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(st, 3, e.spare);
  sqlite3_bind_int(st, 4, e.fps);
  sqlite3_bind_text(st, 5, e.date.c_str(), -1, SQLITE_TRANSIENT);
  const int found = sqlite3_step(st);
  sqlite3_finalize(st);
  // A duplicate matches on all five game fields; the sender and the time are ignored.
  if (found == SQLITE_ROW) return rollback(kAlreadyThere);
  if (found != SQLITE_DONE) return rollback(kFailed);

  sqlite3_prepare_v2(db_,
                     "INSERT INTO entries (score, name, spare, fps, date, sender, received) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                     -1, &st, nullptr);
  sqlite3_bind_int(st, 1, e.score);
  sqlite3_bind_text(st, 2, e.name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(st, 3, e.spare);
  sqlite3_bind_int(st, 4, e.fps);
  sqlite3_bind_text(st, 5, e.date.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 6, from.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(st, 7, (long long)std::time(nullptr));
  const int inserted = sqlite3_step(st);
  sqlite3_finalize(st);
  if (inserted != SQLITE_DONE) return rollback(kFailed);
  // Kept to check whether the new row survives the trim.
  const long long id = sqlite3_last_insert_rowid(db_);

  // Only the table's 256 places are kept, so the file stays small however many play.
  if (sqlite3_exec(db_,
                   "DELETE FROM entries WHERE id NOT IN (SELECT id FROM entries "
                   "ORDER BY score DESC, id ASC LIMIT 256)",
                   nullptr, nullptr, nullptr) != SQLITE_OK)
    return rollback(kFailed);
  // If the table held 256 rows and the lowest score is 100, a new 100 has a larger id. It sorts
  // last, is deleted, and is reported as kBelowTable.
  sqlite3_prepare_v2(db_, "SELECT 1 FROM entries WHERE id=?1", -1, &st, nullptr);
  sqlite3_bind_int64(st, 1, id);
  const bool kept = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  // Committed even when the new row was trimmed; the table then equals what it was before.
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return rollback(kFailed);
  // The table is unchanged, so the cached list stays valid and is not rebuilt.
  if (!kept) return kBelowTable;
  list_ = ListText(db_);
  return kAdded;
}

// Returns a copy taken under the lock, so a concurrent Add cannot change the text while it is
// sent.
std::string RankingStore::List() {
  std::lock_guard<std::mutex> hold(lock_);
  return list_;
}
