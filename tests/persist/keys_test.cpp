// The key assignment: key.dat, what the key menu accepts as a button, and the menu itself
// driven through a scripted pad.
#include "persist/keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "persist/menu_run_fixture.h"

namespace {

std::vector<uint8_t> MaskBytes(std::initializer_list<int> masks) {
  std::vector<uint8_t> bytes;
  for (int m : masks)
    for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(unsigned(m) >> (8 * b)));
  return bytes;
}

using KeyFileTest = MenuRun;

TEST_F(KeyFileTest, AMissingFileGivesTheDefaultsAndIsWritten) {
  for (int& m : keyAssignment) m = 0;
  LoadKeys();
  EXPECT_EQ(shotMask, 0x10);
  EXPECT_EQ(holdMask, 0x20);
  EXPECT_EQ(holdMask2, 0x40);
  EXPECT_EQ(keyAssignment[7], 0x800);
  EXPECT_EQ(ReadSave("key.dat"),
            MaskBytes({0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800}));
}

TEST_F(KeyFileTest, AFileIsReadAsItIsWhenItsRolesAreSingleButtons) {
  WriteSave("key.dat", MaskBytes({0x800, 0x10, 0x10, 0, -1, 7, 0x30, 0x12345}));
  LoadKeys();
  const int expected[8] = {0x800, 0x10, 0x10, 0, -1, 7, 0x30, 0x12345};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(keyAssignment[i], expected[i]) << i;
}

TEST_F(KeyFileTest, RolesNoMenuCouldHaveMadeFallBackToTheirDefault) {
  // A 0 SHOT cannot fire and makes every direction a decide; two buttons or a button past 8
  // cannot be pressed as one.
  WriteSave("key.dat", MaskBytes({0, 0x30, 0x1000, 0x7, 0x3}));
  LoadKeys();
  EXPECT_EQ(shotMask, 0x10);
  EXPECT_EQ(holdMask, 0x20);
  EXPECT_EQ(holdMask2, 0x40);
  EXPECT_EQ(keyAssignment[3], 0x7) << "unused entries are kept as read";
  EXPECT_EQ(keyAssignment[5], 0) << "entries past a short file's end stay 0";
}

TEST_F(KeyFileTest, AShortFileKeepsTheEntriesItHolds) {
  WriteSave("key.dat", MaskBytes({0x100, 0x200}));
  LoadKeys();
  EXPECT_EQ(shotMask, 0x100);
  EXPECT_EQ(holdMask, 0x200);
  EXPECT_EQ(holdMask2, 0x40);
  for (int i = 3; i < 8; ++i) EXPECT_EQ(keyAssignment[i], 0) << i;
}

TEST(KeyRules, ButtonNumbersAndAssignableWords) {
  struct Case {
    int value, buttonNumber, assigned;
  } const cases[] = {
      {0x10, 1, 0x10},      {0x20, 2, 0x20},   {0x100, 5, 0x100},  {0x800, 8, 0x800},
      {0x8, 0, 0},          // a direction alone
      {0x0, 0, 0},          {0x30, 2, 0},      // two buttons
      {0x14, 1, 0x10},      // a button with a direction
      {0x10F, 5, 0x100},    // all four directions with button 5
      {0x1000, 9, 0},       // button 9 (Esc) is no game button
      {0x1010, 9, 0},       // nor with button 1
      {int(0x80000010), 28, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonNumber(c.value), c.buttonNumber) << std::hex << c.value;
    EXPECT_EQ(AssignableButton(c.value), c.assigned) << std::hex << c.value;
  }
}

using KeyMenuTest = MenuRun;

TEST_F(KeyMenuTest, ButtonsAreAssignedOneAtATimeAndBackWritesTheFile) {
  Script(
      "2 0x1\n"          // cursor 1: SHOT
      "4 0x30\n"         // two buttons: nothing
      "6 0x84\n"         // button 4 with right: SHOT = button 4
      "8 0x1\n"          // cursor 2: the first HOLD
      "10 0x100\n"       // button 5: HOLD = button 5
      "12 0x8\n"         // cursor 1
      "14 0x8\n"         // cursor 0: BACK
      "16 0x40\n");      // any button leaves
  EXPECT_EQ(KeyConfigMenu(), 0);
  EXPECT_EQ(Frames(), 16);
  EXPECT_EQ(shotMask, 0x80);
  EXPECT_EQ(holdMask, 0x100);
  EXPECT_EQ(holdMask2, 0x40);
  EXPECT_EQ(ReadSave("key.dat"),
            MaskBytes({0x80, 0x100, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800}));
}

TEST_F(KeyMenuTest, ResetRestoresAllEightAndAHeldButtonWaitsForARelease) {
  for (int i = 0; i < 8; ++i) keyAssignment[i] = 0x800 >> (i % 8 == 0 ? 0 : 1);
  Script(
      "1-3 0x10\n"       // held from the configuration menu: BACK must not fire
      "5 0x8\n"          // up wraps to RESET
      "7 0x20\n"         // any button resets
      "9 0x1\n"          // down wraps to BACK
      "11 0x10\n");
  EXPECT_EQ(KeyConfigMenu(), 0);
  EXPECT_EQ(Frames(), 11);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(keyAssignment[i], 0x10 << i) << i;
}

}  // namespace
