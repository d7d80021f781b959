// The ranking server's table: every accepted upload in SQLite, the best 256 served as the
// game's list text. One connection behind one lock; each upload is one transaction.
#pragma once

#include <sqlite3.h>

#include <mutex>
#include <string>

struct RankingEntry {
  int score;
  std::string name;  // at most 8 printable ASCII characters, no comma
  int spare;
  int fps;
  std::string date;  // "YYYY/MM/DD"
};

// Reads the upload's query (score&name&spare&fps&date&0&0, fields percent-encoded). An empty
// string when it is valid, else why not.
std::string ParseUpload(const std::string& query, RankingEntry* out);

// The list text the game downloads: "score,name,spare,fps,date\n" per place, best first,
// equal scores in the order they arrived.
std::string ListText(sqlite3* db);

class RankingStore {
 public:
  // Opens or creates the database file; 0 or -1 with the reason in *error. fullSync also
  // waits for the disk on every upload (see Open).
  int Open(const std::string& path, bool fullSync, std::string* error);
  ~RankingStore();

  enum Stored { kAdded, kAlreadyThere, kBelowTable, kFailed };
  // Adds an entry unless the same one is already on the table; keeps the best 256.
  Stored Add(const RankingEntry& entry, const std::string& from);
  // The current list text (made again after each change only).
  std::string List();

 private:
  std::mutex lock_;
  sqlite3* db_ = nullptr;
  std::string list_;
};
