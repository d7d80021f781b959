/*
 * Turns input-script text into frame ranges, each with a pad word and a 256-bit key set, and then
 * flattens the possibly overlapping ranges into sorted, non-overlapping runs. ParseInputScript
 * strips comments, splits each line into tokens and checks it. It pushes one Line and one
 * InputScriptHold per line, so that index i links the two. BuildRuns then sweeps the range ends to
 * produce runs that point into holds. LoadInputScript reads a whole file and passes it on, using
 * the path as the name in messages. InputScriptAt finds the run for a frame by binary search, so
 * runs and holds must come from the same parse.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace {

// Frame numbers beyond this are surely a typo, and staying far below the range of long keeps
// last + 1 safe.
constexpr uint64_t kMaxFrame = 1'000'000'000'000ull;

// A whole token as an unsigned number: decimal digits, or 0x and hex digits. No signs, no
// trailing characters, nothing above limit.
bool ParseNumber(const std::string& token, bool allowHex, uint64_t limit, uint64_t* out) {
  size_t i = 0;
  int base = 10;
  // "0x" with nothing after it is not taken as hex; it then fails as a decimal at the 'x'.
  if (allowHex && token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
    base = 16;
    i = 2;
  }
  if (i >= token.size()) return false;
  uint64_t value = 0;
  for (; i < token.size(); ++i) {
    char c = token[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    value = value * uint64_t(base) + uint64_t(digit);
    // The check runs after every digit. The value never exceeds the limit before the next
    // multiply, so it cannot wrap: "256" with limit 255 fails on its last digit.
    if (value > limit) return false;
  }
  *out = value;
  return true;
}

struct Line {
  long first;
  long last;
};

// Splits at the first dash. An empty side ("5-", "-5") or a second dash ("3-2-1") fails in
// ParseNumber. Zero and reversed ranges get through here and are refused by the caller.
bool ParseRange(const std::string& token, Line* out) {
  size_t dash = token.find('-');
  uint64_t first = 0;
  uint64_t last = 0;
  if (dash == std::string::npos) {
    if (!ParseNumber(token, false, kMaxFrame, &first)) return false;
    last = first;
  } else {
    if (!ParseNumber(token.substr(0, dash), false, kMaxFrame, &first)) return false;
    if (!ParseNumber(token.substr(dash + 1), false, kMaxFrame, &last)) return false;
  }
  out->first = long(first);
  out->last = long(last);
  return true;
}

// Turns the lines, in file order, into runs where each frame belongs to the last line that
// covers it: a sweep over the range ends, keeping the set of lines open at each point.
void BuildRuns(const std::vector<Line>& lines, InputScript* out) {
  std::vector<std::pair<long, int>> edges;  // (frame, +(i + 1) opens line i, -(i + 1) closes)
  edges.reserve(lines.size() * 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    edges.emplace_back(lines[i].first, int(i) + 1);
    edges.emplace_back(lines[i].last + 1, -(int(i) + 1));
  }
  std::sort(edges.begin(), edges.end());
  std::set<int> open;
  long from = 0;
  for (size_t k = 0; k < edges.size();) {
    long at = edges[k].first;
    if (!open.empty() && from < at) {
      int winner = *open.rbegin();
      InputScript::Run* previous = out->runs.empty() ? nullptr : &out->runs.back();
      if (previous && previous->hold == winner && previous->last + 1 == from)
        previous->last = at - 1;
      else
        out->runs.push_back({from, at - 1, winner});
    }
    for (; k < edges.size() && edges[k].first == at; ++k) {
      int id = edges[k].second;
      if (id > 0) open.insert(id - 1);
      else open.erase(-id - 1);
    }
    from = at;
  }
}

}  // namespace

int ParseInputScript(const std::string& text, const std::string& name, InputScript* out,
                     std::string* error) {
  InputScript script;
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  // lineNumber counts every line read, blank and comment lines included, so the message names the
  // line in the file.
  auto fail = [&](const std::string& what) {
    if (error) *error = name + ":" + std::to_string(lineNumber) + ": " + what;
    return -1;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    size_t hash = raw.find('#');
    // A '#' cuts the line even in the middle of a token. The >> split treats a CR from CRLF files
    // as whitespace.
    if (hash != std::string::npos) raw.resize(hash);
    std::istringstream fields(raw);
    std::vector<std::string> tokens;
    for (std::string token; fields >> token;) tokens.push_back(token);
    if (tokens.empty()) continue;

    Line line;
    if (!ParseRange(tokens[0], &line) || line.first < 1)
      return fail("bad frame range \"" + tokens[0] + "\" (FIRST or FIRST-LAST, frames from 1)");
    if (line.last < line.first)
      return fail("frame range \"" + tokens[0] + "\" ends before it starts");
    if (tokens.size() < 2) return fail("missing pad word after \"" + tokens[0] + "\"");

    InputScriptHold hold;
    uint64_t word = 0;
    if (!ParseNumber(tokens[1], true, 0xFFFFFFFFull, &word))
      return fail("bad pad word \"" + tokens[1] + "\" (decimal, or hex with 0x, 32 bits)");
    hold.word = uint32_t(word);
    for (size_t t = 2; t < tokens.size(); ++t) {
      uint64_t key = 0;
      if (!ParseNumber(tokens[t], false, 255, &key) || key == 0)
        return fail("bad key code \"" + tokens[t] + "\" (DirectInput code 1..255, decimal)");
      // key >> 6 picks one of the four words and key & 63 the bit, so key 200 sets bit 8 of
      // keys[3]. A repeated key is harmless.
      hold.keys[key >> 6] |= uint64_t(1) << (key & 63);
    }
    lines.push_back(line);
    script.holds.push_back(hold);
  }
  BuildRuns(lines, &script);
  *out = std::move(script);
  return 0;
}

int LoadInputScript(const std::string& path, InputScript* out, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = path + ": cannot read the input script";
    return -1;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return ParseInputScript(text.str(), path, out, error);
}

// upper_bound finds the first run that starts after the frame, so only the run before it can
// contain the frame. With runs 1-3, 4-6 and 7-10, frame 5 lands in 4-6 and frame 12 gives nullptr.
// The pointer into holds stays valid only while holds is not changed.
const InputScriptHold* InputScriptAt(const InputScript& script, long frame) {
  auto after = std::upper_bound(script.runs.begin(), script.runs.end(), frame,
                                [](long f, const InputScript::Run& run) { return f < run.first; });
  if (after == script.runs.begin()) return nullptr;
  const InputScript::Run& run = *(after - 1);
  if (frame > run.last) return nullptr;
  return &script.holds[size_t(run.hold)];
}
