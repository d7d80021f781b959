// The name entry: a grid of characters the player picks the name for the ranking from, with
// a delete key and an end key. The name goes to playerName and "save\\name.dat".
#pragma once

#include "persist/player.h"

// Entries 0..42 are the characters '0'..'Z', 43 is '_', 44 deletes, 45 ends; the grid has
// three rows of 16 and its positions 46 and 47 are empty.
constexpr int kNameGridEntries = 46;
constexpr int kNameGridPositions = 48;
constexpr int kNameDeleteEntry = 44;
constexpr int kNameEndEntry = 45;

struct NameEntryState {
  char text[kPlayerNameLength + 1];  // the edit text, zero-terminated
  int cursor;                        // grid position 0..47
  int latch;                         // 1 until every button was let go
  int finished;                      // 1 once the name is done
  int alpha[kNameGridPositions];     // each entry's highlight, 128..384
  int size[kNameGridPositions];      // and its size, 255..512 (255 = natural)
};

// The state of an opened entry: the player's name so far, the cursor on the end key.
void StartNameEntry(NameEntryState& state, const char* name);
// One frame of the highlight: the entry under the cursor grows and brightens, the others
// return to rest.
void StepNameGlow(NameEntryState& state);
// One frame's input word (pad and keyboard): moves, picks, deletes, ends; plays the cursor
// and decide sounds.
void NameEntryInput(NameEntryState& state, int word);
// The name a finished entry stores: a few words (and the empty text) are not taken as
// names and become "Nanasi". Works in place.
void SettleName(char* text);

// The whole screen; no time limit. Sets playerName and writes "save\\name.dat".
void NameEntry();
