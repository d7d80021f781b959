// The net ranking: the ranking menu's "NET RANKING" downloads a server's list and shows it
// with the local list view, and "HI-SCORE UPLOAD" sends place 1 of the local ranking to the
// server's script. Both are HTTP GETs to `serverAddress`. While one runs the game keeps
// drawing frames ("connecting"), so Esc and a closed window still end the program.
#pragma once

#include <cstddef>
#include <string>

#include "persist/ranking.h"

// Downloads, parses and shows the server's ranking; back to the ranking menu afterwards.
void ViewNetRanking();
// Uploads place 1 of column 0 of the local ranking and reports the result on screen.
void UploadHiScore();
// Sends the upload with this query: 0 when the server took it (a 2xx answer), else -1.
int SendUpload(const char* query);

// ---- The HTTP client (net_http.cpp) -------------------------------------------------------

// Longest body read from the server, and longest URL sent to it.
constexpr size_t kNetBodyLimit = 8191;
constexpr size_t kNetUrlLimit = 255;

// A dead server ends at connectMs, a slow or silent one at totalMs.
struct NetTimeouts {
  int connectMs;
  int totalMs;
};
extern NetTimeouts netTimeouts;  // 5 s and 15 s
// Frames the last request kept drawing while it waited for the server.
extern int netWaitFrames;

enum NetResult { kNetOk = 0, kNetNoClient = -1, kNetNotOpened = -2 };
// One GET of url, no cached answer. On a 2xx answer keeps the first bodyLimit bytes of the
// body in *body (when given) and returns kNetOk; any other answer, a refused or timed-out
// connection, or a URL that is no bounded http(s) address gives kNetNotOpened. eachFrame
// runs once per frame the request goes on (it draws and ends the frame).
int NetGet(const std::string& url, const char* userAgent, size_t bodyLimit,
           void (*eachFrame)(), std::string* body);

// ---- Texts (net_ranking_text.cpp) --------------------------------------------------------

// Percent-encodes every byte but letters, digits, "-._~" and "/" (the date's separator).
std::string PercentEncode(const std::string& text);
// Decimal digits without sign or leading zeros; "" for a negative number.
std::string UploadNumber(int value);
// The upload's query from place 1 of column 0: score&name&spare&fps&date&0&0.
std::string BuildUploadQuery(const RankingRow& place1);
// Like a C decimal conversion (leading blanks, a sign, digits; anything else 0) of the
// front of text, clamped to the int range instead of overflowing.
int ClampedDecimal(const std::string& text);
// The bytes the fonts draw (printable ASCII and half-width katakana), at most maxLength.
std::string DrawableText(const std::string& text, size_t maxLength);
// Fills column 0 of table from the list text "score,name,spare,fps,date" one place a line.
// The text ends at its first zero byte; places past its end stay empty.
void ParseNetRanking(const std::string& body, RankingTable& table);
