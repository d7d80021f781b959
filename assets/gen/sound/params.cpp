/*
 * Splits lines into words, reads files into lines, and holds key=value settings that remember
 * which keys were asked for. Has, Num and Text each mark their key read, whether or not it is set,
 * so Unread, called after all reads, names only settings nobody looked at.
 */
#include "sound/params.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace snd {

std::vector<std::string> Words(const std::string& line) {
  // A comment starts at a '#' that begins a word, so sharps (c#5, F#) stay notes.
  size_t hash = 0;
  // The loop skips any '#' glued to a preceding character and stops at one at the start of the
  // line or after a space or tab; with none found, hash stays npos and substr keeps the whole
  // line.
  while ((hash = line.find('#', hash)) != std::string::npos &&
         hash > 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t')
    ++hash;
  std::string text = line.substr(0, hash);
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool ReadLines(const std::string& path, std::vector<std::string>* lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // Drops a trailing carriage return so files with CRLF endings read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(line);
  }
  return true;
}

bool Params::Parse(const std::vector<std::string>& words, size_t first, std::string* error) {
  for (size_t i = first; i < words.size(); ++i) {
    size_t eq = words[i].find('=');
    if (eq == std::string::npos || eq == 0) {
      *error = "expected key=value, found '" + words[i] + "'";
      return false;
    }
    // A repeated key keeps its last value.
    values[words[i].substr(0, eq)] = words[i].substr(eq + 1);
  }
  return true;
}

void Params::Merge(const Params& over) {
  for (const auto& [k, v] : over.values) values[k] = v;
}

bool Params::Has(const std::string& key) const {
  read[key] = true;
  return values.count(key) != 0;
}

double Params::Num(const std::string& key, double fallback) const {
  read[key] = true;
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // Text that is not a number reads as 0 without an error.
  return std::strtod(it->second.c_str(), nullptr);
}

std::string Params::Text(const std::string& key, const std::string& fallback) const {
  read[key] = true;
  auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

std::string Params::Unread() const {
  std::string out;
  for (const auto& [k, v] : values)
    if (!read.count(k)) out += (out.empty() ? "" : " ") + k;
  return out;
}

}  // namespace snd
