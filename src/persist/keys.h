// The key assignment: which pad buttons fire and hold. Kept in "save\key.dat" as eight
// 32-bit little-endian masks, nothing else. SHOT is also every menu's decide button and
// the first HOLD the back button of the menus that have one.
#pragma once

extern int keyAssignment[8];
// The roles of the first three entries; the other five are kept but unused.
extern int& shotMask;
extern int& holdMask;
extern int& holdMask2;

void DefaultKeys();  // entry i = 0x10 << i
void LoadKeys();     // missing file: defaults, written back
void SaveKeys();

// The button number a mask shows in the menu: the bit length of mask >> 4 (1 for 0x10,
// 8 for 0x800, 0 below 0x10).
int ButtonNumber(int mask);
// The mask a pad word assigns: word & 0xFF0 when exactly one of buttons 1..8 and nothing
// above them is held (directions may be), else 0.
int AssignableButton(int word);

// The key assignment menu of the configuration menu: BACK, SHOT, HOLD, HOLD, RESET. Any
// button decides; the file is written when it closes. Returns 0.
int KeyConfigMenu();
