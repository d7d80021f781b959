// Reading the game's text and data files by handle, line by line or byte by byte. The game
// may ask for archives (a folder packed into "<folder>.dat"); we ship the folders as plain
// files, so the request is only remembered.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_core.h"

namespace {

std::vector<FILE*> openFiles;  // handle h is openFiles[h - 1]; null marks a free slot
int useArchives = 0;
std::string archiveExtension = "dat";

FILE* FileOf(int handle) {
  if (handle < 1 || size_t(handle) > openFiles.size()) return nullptr;
  return openFiles[size_t(handle) - 1];
}

}  // namespace

namespace kit {

void CloseAllDataFiles() {
  for (FILE*& f : openFiles) {
    if (f) std::fclose(f);
    f = nullptr;
  }
  openFiles.clear();
}

}  // namespace kit

int UseArchiveFiles(int use) {
  useArchives = use;
  return 0;
}

int SetArchiveExtension(const char* ext) {
  archiveExtension = ext ? ext : "";
  return 0;
}

int OpenDataFile(const char* path) {
  char real[4096];
  if (ResolveGamePath(path, real, sizeof real) != 0) return -1;
  FILE* f = std::fopen(real, "rb");
  if (!f) return -1;
  for (size_t i = 0; i < openFiles.size(); ++i) {
    if (!openFiles[i]) {
      openFiles[i] = f;
      return int(i) + 1;
    }
  }
  openFiles.push_back(f);
  return int(openFiles.size());
}

// One line, up to and including its LF; a CR just before the LF is dropped with it. At most
// size - 1 bytes are kept; the rest of a longer line is read and thrown away, so the next
// call starts on the next line. A last line without LF still counts. Returns the length
// kept, or -1 when the file had nothing left.
int ReadDataLine(char* buffer, int size, int file) {
  FILE* f = FileOf(file);
  if (!f || !buffer || size <= 0) return -1;
  int kept = 0;
  bool readAny = false;
  bool pendingCr = false;  // a CR held back until we know whether an LF follows
  auto keep = [&](char c) {
    if (kept < size - 1) buffer[kept++] = c;
  };
  for (int c; (c = std::fgetc(f)) != EOF;) {
    readAny = true;
    if (c == '\n') {
      pendingCr = false;
      break;
    }
    if (pendingCr) keep('\r');
    pendingCr = c == '\r';
    if (!pendingCr) keep(char(c));
  }
  if (pendingCr) keep('\r');  // a CR at the very end of the file is text, not a line end
  buffer[kept] = 0;
  return readAny ? kept : -1;
}

int ReadDataChar(int file) {
  FILE* f = FileOf(file);
  if (!f) return -1;
  int c = std::fgetc(f);
  return c == EOF ? -1 : c;
}

int CloseDataFile(int file) {
  FILE* f = FileOf(file);
  if (!f) return -1;
  std::fclose(f);
  openFiles[size_t(file) - 1] = nullptr;
  return 0;
}
