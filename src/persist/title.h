// The title: the hub every game returns to, with its menu of seven picture items, and the
// manual page it opens.
#pragma once

// Returns 1 to start a new game, 2 to watch a replay. Its exit item ends the program.
int TitleScreen();
// The manual page until SHOT is pressed.
void ManualScreen();

// The hidden sequence that switches debugMode: six keys (DirectInput codes) pressed in
// order within 300 frames of the first; the last one toggles debugMode every frame it is
// held while the time lasts.
extern const int kDebugSequenceKeys[6];
struct DebugSequence {
  int state;  // 0..5: keys of the sequence seen so far
  int timer;  // frames left to finish it
};
// One frame of the sequence from the keys held now.
void StepDebugSequence(DebugSequence* sequence);
