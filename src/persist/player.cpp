#include "persist/player.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "persist/save_path.h"
#include "platform/kit.h"

char playerName[kPlayerNameSize];
char serverAddress[kServerAddressSize];
char rankingScript[32];

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The first whitespace-delimited word of a file, at most size - 1 bytes of it (the rest of a
// longer word is dropped). -1 when the file cannot be opened; an empty file gives "".
int ReadFirstWord(const std::string& path, char* out, int size, bool* cut) {
  out[0] = 0;
  if (cut) *cut = false;
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  int c;
  while ((c = std::fgetc(f)) != EOF && IsBlank(c)) {
  }
  int n = 0;
  for (; c != EOF && !IsBlank(c); c = std::fgetc(f)) {
    if (n < size - 1) {
      out[n++] = char(c);
    } else if (cut) {
      *cut = true;
    }
  }
  out[n] = 0;
  std::fclose(f);
  return 0;
}

// The folder a player fills in by hand may also be the program's own save/ when the saves
// went elsewhere; the address file is only read, so either place will do.
std::string AddressFilePath() {
  std::string path = SaveFolderPath("url.txt");
  FILE* probe = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (probe) {
    std::fclose(probe);
    return path;
  }
  char own[4096];
  return ResolveGamePath("save\\url.txt", own, sizeof own) == 0 ? own : path;
}

}  // namespace

void LoadPlayerName() {
  // Only the name entry's 8 characters have room in the ranking's and replays' name fields;
  // a longer hand-written name is cut there.
  char word[kPlayerNameLength + 1];
  if (ReadFirstWord(SaveFolderPath("name.dat"), word, sizeof word, nullptr) != 0) {
    std::strcpy(playerName, "TEST");
    return;
  }
  std::snprintf(playerName, sizeof playerName, "%s", word);
}

// The address becomes the front of a URL the HTTP client fetches, so it must be one: http or
// https, printable ASCII, and short enough that the longest request made from it stays within
// 255 characters. That is the upload: the script's 28 characters and a query of at most 73
// (three numbers of up to 10 digits, an 8-character name percent-encoded to 24, an
// 11-character date, six separators and the two "0" fields) leave 154 for the address.
int ValidServerAddress(const char* text) {
  size_t scheme = std::strncmp(text, "http://", 7) == 0    ? 7
                  : std::strncmp(text, "https://", 8) == 0 ? 8
                                                           : 0;
  size_t length = std::strlen(text);
  if (scheme == 0 || length == scheme || length > 154) return 0;
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c <= 32 || c >= 127) return 0;
  }
  return 1;
}

void LoadServerAddress() {
  char word[kServerAddressSize];
  bool cut = false;
  serverAddress[0] = 0;
  if (ReadFirstWord(AddressFilePath(), word, sizeof word, &cut) == 0 && !cut &&
      ValidServerAddress(word))
    std::snprintf(serverAddress, sizeof serverAddress, "%s", word);
  std::snprintf(rankingScript, sizeof rankingScript, "%s", "save_kestrune_02_v001_t.cgi?");
}

void LoadPlayerAndServer() {
  LoadServerAddress();
  LoadPlayerName();
}
