#include "persist/keys.h"

#include <cstdio>
#include <vector>

#include "platform/whole_file.h"
#include "platform/kit.h"

int keyAssignment[8];
int& shotMask = keyAssignment[0];
int& holdMask = keyAssignment[1];
int& holdMask2 = keyAssignment[2];

namespace {

constexpr const char* kKeyFile = "save\\key.dat";

}  // namespace

void DefaultKeys() {
  for (int i = 0; i < 8; ++i) keyAssignment[i] = 0x10 << i;
}

void LoadKeys() {
  char path[4096];
  FILE* f = ResolveGamePath(kKeyFile, path, sizeof path) == 0 ? std::fopen(path, "rb") : nullptr;
  if (!f) {
    DefaultKeys();
    SaveKeys();
    return;
  }
  // A short file keeps what it holds; the entries it lacks stay 0.
  unsigned char bytes[32] = {};
  size_t got = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  for (int i = 0; i < 8; ++i) {
    if (size_t(4 * i + 4) > got) {
      keyAssignment[i] = 0;
      continue;
    }
    const unsigned char* p = bytes + 4 * i;
    keyAssignment[i] = int(unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 |
                           unsigned(p[3]) << 24);
  }
}

void SaveKeys() {
  char path[4096];
  if (ResolveGamePath(kKeyFile, path, sizeof path) != 0) return;
  std::vector<uint8_t> bytes;
  for (int mask : keyAssignment) {
    for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(unsigned(mask) >> (8 * b)));
  }
  WriteFileWhole(path, bytes);
}
