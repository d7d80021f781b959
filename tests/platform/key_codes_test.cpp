#include "platform/key_codes.h"

#include <gtest/gtest.h>

namespace {

// Scan codes are USB usage ids (as SDL numbers them), written out so the test does not lean
// on the table's own source of names.
TEST(KeyCodes, TheKeysTheGameAsksForFindTheirScanCodes) {
  const std::pair<int, int> keys[] = {
      {0x01, 41},   // Esc: ends the program from any screen
      {0x1C, 40},   // Enter: pause
      {0x18, 18},   // O: give up
      {0x02, 30},   // 1
      {0x0B, 39},   // 0
      {0x2C, 29},   // Z
      {0x39, 44},   // Space
      {0x3B, 58},   // F1
      {0x44, 67},   // F10
      {0x57, 68},   // F11
      {0x58, 69},   // F12
      {0xC8, 82},   // up
      {0xD0, 81},   // down
      {0xCB, 80},   // left
      {0xCD, 79},   // right
      {0x9C, 88},   // keypad Enter
      {0x50, 90},   // keypad 2
      {0x48, 96},   // keypad 8
      {0x2A, 225},  // left shift
      {0x36, 229},  // right shift
      {0x1D, 224},  // left control
      {0x9D, 228},  // right control
  };
  for (auto [dik, scancode] : keys) {
    int found[2] = {-1, -1};
    EXPECT_EQ(keycodes::ScancodesFromDik(dik, found, 2), 1) << dik;
    EXPECT_EQ(found[0], scancode) << dik;
    EXPECT_EQ(keycodes::DikFromScancode(scancode), dik) << dik;
  }
  int none[2];
  EXPECT_EQ(keycodes::ScancodesFromDik(0, none, 2), 0);
  EXPECT_EQ(keycodes::ScancodesFromDik(0x54, none, 2), 0);  // no key has this code
  EXPECT_EQ(keycodes::ScancodesFromDik(300, none, 2), 0);
  EXPECT_EQ(keycodes::DikFromScancode(-1), 0);
  EXPECT_EQ(keycodes::DikFromScancode(100000), 0);
}

// Both directions of the table agree for every key it knows.
TEST(KeyCodes, BothDirectionsAgree) {
  int known = 0;
  for (int scancode = 0; scancode < 512; ++scancode) {
    int dik = keycodes::DikFromScancode(scancode);
    if (!dik) continue;
    ++known;
    int found[2] = {-1, -1};
    int count = keycodes::ScancodesFromDik(dik, found, 2);
    EXPECT_TRUE((count >= 1 && found[0] == scancode) || (count == 2 && found[1] == scancode))
        << scancode;
  }
  EXPECT_GT(known, 100);
}

}  // namespace
