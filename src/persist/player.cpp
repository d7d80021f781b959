#include "persist/player.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The first whitespace-delimited word of a file, at most size - 1 bytes of it; *cut tells
// whether the word went on. Only a regular file is read (a FIFO or a device in its place
// would block start-up or never end), and only the bytes the field can hold: some blanks
// before the word, the word, and one byte more to see whether it ends. -1 when the file
// cannot be opened or is not a regular file; an empty file gives "".
int ReadFirstWord(const std::string& path, char* out, int size, bool* cut) {
  out[0] = 0;
  if (cut) *cut = false;
  if (path.empty()) return -1;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  constexpr int kLeadingBlanks = 256;
  char bytes[kLeadingBlanks + kServerAddressSize + 1];
  const int want = kLeadingBlanks + (size < kServerAddressSize ? size : kServerAddressSize);
  int got = 0;
  for (ssize_t n; got < want && (n = read(fd, bytes + got, size_t(want - got))) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    got += int(n);
  }
  close(fd);
  int i = 0;
  while (i < got && IsBlank(static_cast<unsigned char>(bytes[i]))) ++i;
  int n = 0;
  for (; i < got && !IsBlank(static_cast<unsigned char>(bytes[i])); ++i) {
    if (n < size - 1) {
      out[n++] = bytes[i];
    } else {
      if (cut) *cut = true;
      break;
    }
  }
  // A word still going where the bytes read end may go on in the file.
  if (i == got && got == want && n > 0 && cut) *cut = true;
  out[n] = 0;
  return 0;
}

// The folder a player fills in by hand may also be the program's own save/ when the saves
// went elsewhere; the address file is only read, so either place will do.
std::string AddressFilePath() {
  std::string path = SaveFolderPath("url.txt");
  struct stat info;
  if (!path.empty() && stat(path.c_str(), &info) == 0) return path;  // opening could block
  char own[4096];
  return ResolveGamePath("save\\url.txt", own, sizeof own) == 0 ? own : path;
}

}  // namespace

void LoadPlayerName() {
  // Only the name entry's 8 characters have room in the ranking's and replays' name fields;
  // a longer hand-written name is cut there.
  char word[kPlayerNameLength + 1];
  if (ReadFirstWord(SaveReadPath("name.dat"), word, sizeof word, nullptr) != 0) {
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
