/*
 * The entry screen keeps all its state in one NameEntryState. StartNameEntry fills it; then each
 * frame NameEntry steps the glow, feeds the pad word to NameEntryInput and draws, and it stops
 * before drawing once finished is set. The text grows by one character per pick and shrinks from
 * its end on delete. SettleName checks it before it goes to playerName and the file.
 */
#include "persist/name_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "persist/keys.h"
#include "persist/menu.h"
#include "persist/save_path.h"
#include "platform/kit.h"
#include "platform/whole_file.h"
#include "shell/bitmap_text.h"
#include "shell/file_error.h"
#include "shell/frame_driver.h"

namespace {

constexpr int kColumns = 16;
constexpr int kRows = 3;

// The font 2 code an entry shows and, for the character entries, adds to the name.
int EntryCode(int entry) {
  // Entries 0..42 give codes 48..90, which include ':' to '@' between the digits and the letters.
  // Entry 44 gives 128, and every entry from 45 up gives 129.
  if (entry < 43) return '0' + entry;
  if (entry == 43) return '_';
  return entry == kNameDeleteEntry ? 128 : 129;
}

void Approach(int& value, int target, int low, int high) {
  // At 16 per frame the alpha goes from 128 to 384 in 16 frames and the size from 255 to 512 in
  // 17, the last step clamped.
  if (value < target) value += 16;
  else if (value > target) value -= 16;
  value = std::clamp(value, low, high);
}

void RemoveLast(char* text) {
  size_t n = std::strlen(text);
  // An empty text is left as it is.
  if (n > 0) text[n - 1] = 0;
}

}  // namespace

void StartNameEntry(NameEntryState& state, const char* name) {
  // Value-initialising clears finished and the text before the name is copied in.
  state = NameEntryState{};
  // The name from the file was cut to the ranking's 8 characters at start-up already; cut
  // again so the edit text can never run past its field.
  std::snprintf(state.text, sizeof state.text, "%.*s", kPlayerNameLength, name ? name : "");
  state.cursor = kNameEndEntry;
  // This is set so that a button still held from the previous screen picks nothing.
  state.latch = 1;
  for (int i = 0; i < kNameGridPositions; ++i) {
    state.alpha[i] = 128;
    state.size[i] = 255;
  }
}

void StepNameGlow(NameEntryState& state) {
  for (int i = 0; i < kNameGridPositions; ++i) {
    bool under = i == state.cursor;
    Approach(state.alpha[i], under ? 384 : 128, 128, 384);
    Approach(state.size[i], under ? 512 : 255, 255, 512);
  }
}

void NameEntryInput(NameEntryState& state, int word) {
  if (MenuLatchOpen(word, &state.latch)) {
    int row = state.cursor / kColumns, column = state.cursor % kColumns;
    auto move = [&](int newRow, int newColumn) {
      row = newRow;
      column = newColumn;
      state.cursor = row * kColumns + column;
      PlayCursorSound();
      state.latch = 1;
    };
    // Rows wrap over three and columns over sixteen, and all four directions may act in the same
    // pass.
    if (word & 0x1) move((row + 1) % kRows, column);
    if (word & 0x2) move(row, (column + kColumns - 1) % kColumns);
    if (word & 0x4) move(row, (column + 1) % kColumns);
    if (word & 0x8) move((row + kRows - 1) % kRows, column);

    // Any overlap with the SHOT mask counts here, unlike MenuInput's exact match.
    if (word & shotMask) {
      size_t length = std::strlen(state.text);
      if (state.cursor < kNameDeleteEntry) {
        if (length < size_t(kPlayerNameLength)) {
          PlayDecideSound();
          state.text[length] = char(EntryCode(state.cursor));
          state.text[length + 1] = 0;
          state.latch = 1;
          // The eighth character fills the field: the name is done.
          if (length + 1 == size_t(kPlayerNameLength)) state.finished = 1;
        }
      } else if (state.cursor == kNameDeleteEntry) {
        PlayDecideSound();
        RemoveLast(state.text);
        state.latch = 1;
      } else if (state.cursor == kNameEndEntry) {
        PlayDecideSound();
        state.finished = 1;
      }
    }
    // The HOLD button deletes too, but not in the pass that finished the name.
    if (!state.finished && (word & holdMask) && state.text[0]) {
      PlayDecideSound();
      RemoveLast(state.text);
      state.latch = 1;
    }
  }
  // A move onto the empty positions 46 or 47 lands on the end key instead; for example, down from
  // 30 (row 1, column 14) gives 46, which becomes 45.
  if (state.cursor >= kNameGridEntries) state.cursor = kNameEndEntry;
}

void SettleName(char* text) {
  static const char* const kNotNames[] = {"",     "00000000", "SEX",    "MANKO",
                                          "TRK",  "BAKA",     "CHINKO", "0"};
  for (const char* word : kNotNames) {
    // Only an exact, case-sensitive match is replaced.
    if (std::strcmp(text, word) == 0) {
      std::strcpy(text, "Nanasi");
      return;
    }
  }
}

void NameEntry() {
  int wall = LoadImageFile("data\\wall.bmp");
  if (wall == -1) FatalFileError("data\\wall.bmp");

  NameEntryState state;
  StartNameEntry(state, playerName);
  for (;;) {
    SetBlendMode(kBlendAlpha, 255);
    DrawImageRotated(320, 240, 1.0, 0.0, wall, 1, 0);
    StepNameGlow(state);
    NameEntryInput(state, ReadMenuWord());
    if (state.finished) break;

    DrawText(2, 64, 16, "\xC5\xCF\xB4\xC4\xB3\xDB\xB8");  // "ﾅﾏｴﾄｳﾛｸ" (name registration)
    DrawText(2, 64, 64, state.text);
    for (int i = 0; i < kNameGridEntries; ++i) {
      SetBlendMode(kBlendAlpha, state.alpha[i]);
      DrawImageRotated(76 + 32 * (i % kColumns), 144 + 32 * (i / kColumns),
                       state.size[i] / 255.0, 0.0, fontGlyphs[2][EntryCode(i)], 1, 0);
    }
    EndFrame();
  }
  // The frame the name was finished in is never shown; the next screen starts on black.
  ClearScreen();
  DeleteImage(wall);

  SettleName(state.text);
  std::strcpy(playerName, state.text);
  // The file holds the name's bytes alone, without a terminator. With no save folder path, nothing
  // is written.
  std::string path = SaveFolderPath("name.dat");
  if (!path.empty())
    WriteFileWhole(path, std::vector<uint8_t>(state.text, state.text + std::strlen(state.text)));
}
