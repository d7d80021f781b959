// The name entry's rules: moving over the grid, picking, deleting, ending, the words that
// are no names, and the screen as a whole writing the name file.
#include "persist/name_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "persist/keys.h"
#include "persist/save_path.h"
#include "play/flow_fixture.h"

namespace {

constexpr int kDown = 0x1, kLeft = 0x2, kRight = 0x4, kUp = 0x8, kShot = 0x10, kHold = 0x20;

class NameEntryRules : public ::testing::Test {
 protected:
  void SetUp() override {
    DefaultKeys();  // SHOT 0x10, HOLD 0x20
    Open("");
  }
  void Open(const char* name) {
    StartNameEntry(state, name);
    Press(0);  // the latch the entry opens with is let go
  }
  // One press: the word for a frame, then a frame with nothing held.
  void Press(int word) {
    NameEntryInput(state, word);
    NameEntryInput(state, 0);
  }
  void Pick(int entry) {
    state.cursor = entry;
    Press(kShot);
  }
  NameEntryState state;
};

TEST_F(NameEntryRules, OpensOnTheEndKeyWithTheNameSoFar) {
  StartNameEntry(state, "ABC");
  EXPECT_EQ(state.cursor, kNameEndEntry);
  EXPECT_STREQ(state.text, "ABC");
  EXPECT_EQ(state.latch, 1);
  StartNameEntry(state, "TOOLONGNAME");  // the edit text never outgrows the field
  EXPECT_STREQ(state.text, "TOOLONGN");
}

TEST_F(NameEntryRules, ButtonHeldFromBeforeDoesNothing) {
  StartNameEntry(state, "");
  state.cursor = 17;  // 'A'
  NameEntryInput(state, kShot);  // still held from the previous screen
  EXPECT_STREQ(state.text, "");
  NameEntryInput(state, 0);
  NameEntryInput(state, kShot);
  EXPECT_STREQ(state.text, "A");
}

TEST_F(NameEntryRules, GridCharacters) {
  Pick(0);   // '0'
  Pick(9);   // '9'
  Pick(10);  // ':' .. the signs
  Pick(17);  // 'A'
  Pick(42);  // 'Z'
  Pick(43);  // '_'
  EXPECT_STREQ(state.text, "09:AZ_");
  EXPECT_FALSE(state.finished);
}

TEST_F(NameEntryRules, EighthCharacterFinishes) {
  for (int i = 0; i < 7; ++i) {
    Pick(17 + i);
    EXPECT_FALSE(state.finished) << i;
  }
  Pick(17 + 7);
  EXPECT_TRUE(state.finished);
  EXPECT_STREQ(state.text, "ABCDEFGH");
}

TEST_F(NameEntryRules, FullNameTakesNoMoreCharacters) {
  Open("ABCDEFGH");  // a name of 8 from the file
  Pick(17);
  EXPECT_STREQ(state.text, "ABCDEFGH");
  EXPECT_FALSE(state.finished);
  Pick(kNameEndEntry);
  EXPECT_TRUE(state.finished);
}

TEST_F(NameEntryRules, DeleteKeyAndHoldRemoveTheLastCharacter) {
  Open("ABC");
  Pick(kNameDeleteEntry);
  EXPECT_STREQ(state.text, "AB");
  Press(kHold);
  EXPECT_STREQ(state.text, "A");
  Press(kHold);
  Press(kHold);  // nothing left: nothing happens
  EXPECT_STREQ(state.text, "");
  Pick(kNameDeleteEntry);
  EXPECT_STREQ(state.text, "");
  EXPECT_FALSE(state.finished);
}

TEST_F(NameEntryRules, EndKeyFinishesAsItStands) {
  Open("AB");
  Press(kShot);  // the cursor starts on the end key
  EXPECT_TRUE(state.finished);
  EXPECT_STREQ(state.text, "AB");
}

TEST_F(NameEntryRules, CursorMovesOverTheGrid) {
  const struct {
    const char* what;
    int from;
    int word;
    int to;
  } cases[] = {
      {"right from the end key stays on it", 45, kRight, 45},
      {"right to position 47 is the end key", 46, kRight, 45},
      {"up from the first row to the third", 3, kUp, 35},
      {"up from the first row onto an empty place", 14, kUp, 45},
      {"up from the first row onto the other empty place", 15, kUp, 45},
      {"down from the third row to the first", 45, kDown, 13},
      {"down from the second row onto an empty place", 30, kDown, 45},
      {"left from the first column wraps", 16, kLeft, 31},
      {"right from the last column wraps", 15, kRight, 0},
      {"down and right in one press", 0, kDown | kRight, 17},
  };
  for (const auto& c : cases) {
    state.cursor = c.from;
    Press(c.word);
    EXPECT_EQ(state.cursor, c.to) << c.what;
  }
}

TEST(SettleName, WordsThatAreNoNames) {
  const struct {
    const char* entered;
    const char* stored;
  } cases[] = {
      {"", "Nanasi"},        {"00000000", "Nanasi"}, {"SEX", "Nanasi"},
      {"MANKO", "Nanasi"},   {"TRK", "Nanasi"},      {"BAKA", "Nanasi"},
      {"CHINKO", "Nanasi"},  {"0", "Nanasi"},        {"SEXY", "SEXY"},
      {"BAKA1", "BAKA1"},    {"00", "00"},           {"TRK_", "TRK_"},
      {"KESTRUNE", "KESTRUNE"},
  };
  for (const auto& c : cases) {
    char text[16];
    std::strcpy(text, c.entered);
    SettleName(text);
    EXPECT_STREQ(text, c.stored) << '"' << c.entered << '"';
  }
}

// ---- The screen -------------------------------------------------------------------------

class NameEntryScreen : public FlowFixture {
 protected:
  std::string NameFile() {
    std::ifstream f(SaveFolderPath("name.dat"), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
};

TEST_F(NameEntryScreen, PickedNameGoesToThePlayerAndTheFile) {
  std::strcpy(playerName, "");
  // From the end key (row 2, column 13): up to row 1 column 13 = entry 29 ('M'), pick it;
  // left to 28 ('L'), pick; down onto the delete key, right onto the end key, end.
  Script(
      "2 0x8\n"
      "4 0x10\n"
      "6 0x2\n"
      "8 0x10\n"
      "10 0x1\n"
      "12 0x4\n"
      "14 0x10\n");
  NameEntry();
  EXPECT_STREQ(playerName, "ML");
  EXPECT_EQ(NameFile(), "ML");  // the name only: no terminator, no line end
  EXPECT_EQ(Frames(), 13);
}

TEST_F(NameEntryScreen, EmptyNameIsStoredAsNanasi) {
  std::strcpy(playerName, "X");
  Script(
      "2 0x20\n"   // HOLD deletes the X
      "4 0x10\n");  // end
  NameEntry();
  EXPECT_STREQ(playerName, "Nanasi");
  EXPECT_EQ(NameFile(), "Nanasi");
}

}  // namespace
