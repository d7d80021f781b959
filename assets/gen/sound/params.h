// The authored sound sources (effect presets, instruments, scores) are plain text: words
// separated by spaces, a word starting with '#' starts a comment, settings are key=value. A setting nobody reads is
// a typo, and the generator says so rather than quietly ignoring it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace snd {

// The words of one line, comment removed.
std::vector<std::string> Words(const std::string& line);

// The lines of a text file; false when it cannot be read.
bool ReadLines(const std::string& path, std::vector<std::string>* lines);

struct Params {
  std::map<std::string, std::string> values;
  mutable std::map<std::string, bool> read;

  // key=value words from words[first] on; a word without '=' is an error (returned false).
  bool Parse(const std::vector<std::string>& words, size_t first, std::string* error);
  void Merge(const Params& over);  // over's settings win
  bool Has(const std::string& key) const;
  double Num(const std::string& key, double fallback) const;
  std::string Text(const std::string& key, const std::string& fallback) const;
  // Keys set but never read, joined by spaces; empty when all were used.
  std::string Unread() const;
};

// Sets the reason and returns false, for one-line error returns.
inline bool Fail(std::string* error, const std::string& why) {
  *error = why;
  return false;
}

}  // namespace snd
