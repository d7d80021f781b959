// What travels between the game and the ranking server: the upload's query and the list
// the server sends back. The list comes from outside, so nothing in it is trusted: every
// field is bounded to the place it goes, numbers are clamped, and bytes the fonts cannot
// draw are dropped.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "persist/net_ranking.h"

std::string PercentEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string UploadNumber(int value) { return value < 0 ? std::string() : std::to_string(value); }

std::string BuildUploadQuery(const RankingRow& place1) {
  // A ranking file is ours, but a name or date field without its terminator must still
  // not run into the next field.
  std::string name(place1.name[0], strnlen(place1.name[0], kRankingNameSize - 1));
  std::string date(place1.date[0], strnlen(place1.date[0], kRankingDateSize - 1));
  return UploadNumber(place1.score[0]) + "&" + PercentEncode(name) + "&" +
         UploadNumber(place1.spare[0]) + "&" + UploadNumber(place1.fps[0]) + "&" +
         PercentEncode(date) + "&0&0";
}

int ClampedDecimal(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::strchr(" \t\n\v\f\r", text[i]) && text[i] != 0) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t(INT_MAX) + 1);
  value = negative ? -value : value;
  return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

std::string DrawableText(const std::string& text, size_t maxLength) {
  std::string out;
  for (unsigned char c : text) {
    if (out.size() >= maxLength) break;
    if ((c >= 32 && c <= 126) || (c >= 0xA1 && c <= 0xDF)) out += char(c);
  }
  return out;
}

void ParseNetRanking(const std::string& body, RankingTable& table) {
  const std::string text = body.substr(0, body.find('\0'));
  size_t at = 0;
  // One place a line; a last line without its line end is still a place, and the places
  // after the text's end stay empty.
  for (int place = 0; place < kRankingPlaces && at < text.size(); ++place) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    // Four fields end at a comma; the fifth is the rest of the line.
    std::string field[5];
    size_t from = 0;
    for (int f = 0; f < 5; ++f) {
      size_t comma = f < 4 ? line.find(',', from) : std::string::npos;
      if (comma == std::string::npos) {
        field[f] = line.substr(std::min(from, line.size()));
        from = line.size() + 1;  // the fields after it are empty
      } else {
        field[f] = line.substr(from, comma - from);
        from = comma + 1;
      }
    }
    RankingRow& row = table.rows[place];
    row.score[0] = ClampedDecimal(field[0]);
    row.spare[0] = ClampedDecimal(field[2]);
    row.fps[0] = ClampedDecimal(field[3]);
    const std::string name = DrawableText(field[1], kRankingNameSize - 1);
    const std::string date = DrawableText(field[4], kRankingDateSize - 1);
    std::memset(row.name[0], 0, kRankingNameSize);
    std::memset(row.date[0], 0, kRankingDateSize);
    std::memcpy(row.name[0], name.data(), name.size());
    std::memcpy(row.date[0], date.data(), date.size());
  }
}
