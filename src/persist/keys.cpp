#include "persist/keys.h"

#include <cstdio>
#include <string>
#include <vector>

#include "persist/menu.h"
#include "persist/save_path.h"
#include "platform/kit.h"
#include "platform/whole_file.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"

int keyAssignment[8];
int& shotMask = keyAssignment[0];
int& holdMask = keyAssignment[1];
int& holdMask2 = keyAssignment[2];

namespace {

constexpr const char* kKeyFile = "key.dat";

// A mask the game can use: exactly one of buttons 1..8.
bool SingleButton(int mask) {
  const unsigned m = unsigned(mask);
  return (m & ~0xFF0u) == 0 && m != 0 && (m & (m - 1)) == 0;
}

}  // namespace

void DefaultKeys() {
  for (int i = 0; i < 8; ++i) keyAssignment[i] = 0x10 << i;
}

void LoadKeys() {
  std::string path = SaveReadPath(kKeyFile);
  FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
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
  // A SHOT or HOLD mask the menu could never have made (0 from a short file, several
  // buttons, bits beyond button 8) leaves the player unable to fire or to decide, or makes
  // every direction press a decide. Those three get their default; the five unused entries
  // are kept as read.
  for (int i = 0; i < 3; ++i)
    if (!SingleButton(keyAssignment[i])) keyAssignment[i] = 0x10 << i;
}

void SaveKeys() {
  std::string path = SaveFolderPath(kKeyFile);
  if (path.empty()) return;
  std::vector<uint8_t> bytes;
  for (int mask : keyAssignment) {
    for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(unsigned(mask) >> (8 * b)));
  }
  WriteFileWhole(path, bytes);
}

int ButtonNumber(int mask) {
  unsigned rest = unsigned(mask) >> 4;
  int bits = 0;
  while (rest) {
    ++bits;
    rest >>= 1;
  }
  return bits;
}

int AssignableButton(int word) {
  switch (unsigned(word) >> 4) {
    case 1: case 2: case 4: case 8: case 16: case 32: case 64: case 128:
      return word & 0xFF0;
    default:
      return 0;
  }
}

int KeyConfigMenu() {
  static const char* const kLabels[5] = {"BACK", "SHOT", "HOLD", "HOLD", "RESET"};
  ResetMenuGlow();
  int cursor = 0, latch = 1, leave = 0;
  while (!leave) {
    DrawMenuList(146, 5, cursor, kLabels);
    DrawText(2, 146, 64, "KEY CONFIG");
    for (int entry = 0; entry < 3; ++entry)
      DrawNumberAlpha(ButtonNumber(keyAssignment[entry]), 274, 320 + 32 * entry, 3,
                      cursor == entry + 1 ? 255 : 64, 2);

    int word = 0;
    if (MenuInput(&cursor, &latch, 5, kMenuAnyButton, &word) & kMenuDecide) {
      if (cursor == 0) {
        leave = 1;
      } else if (cursor <= 3) {
        // Two buttons at once, or a button beyond 8, cannot be one role's button.
        const int mask = AssignableButton(word);
        if (mask) keyAssignment[cursor - 1] = mask;
      } else {
        DefaultKeys();
      }
    }
    EndFrame();
  }
  SaveKeys();
  return 0;
}
