// The key assignment: which pad buttons fire and hold. Kept in "save\key.dat".
#pragma once

extern int keyAssignment[8];
// The roles of the first three entries.
extern int& shotMask;
extern int& holdMask;
extern int& holdMask2;

void DefaultKeys();
void LoadKeys();
void SaveKeys();
