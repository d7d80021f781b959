// The menu list every text menu draws, its highlight, and the one way all menus read the
// pad: a press acts once, and nothing acts again until every button and direction has been
// let go. That latch is what keeps a button still held from the previous screen from
// choosing something on the next.
#pragma once

// The highlight of the menu lists, shared by all menus (only one is open at a time).
struct MenuGlow {
  int target[256];
  int current[256];
  int high;  // 255
  int low;   // 128
};
extern MenuGlow menuGlow;

// Every menu calls this once when it opens: nothing highlighted.
void ResetMenuGlow();

// Targets low for positions 0..count-1 and high for the selected one, then moves the
// current glow of positions 0..animated-1 by step toward its target, within [low, high].
void StepMenuGlow(int count, int selected, int step, int animated);

// One frame of a vertical list of labels in font 2 whose last item stands at y = 416; the
// selected one drawn with its glow. count 1..14, labels of at most 31 bytes.
void DrawMenuList(int x, int count, int selected, const char* const* labels);

// The pad word the menus read: the first pad together with the keyboard.
int ReadMenuWord();

// The latch rule alone, for screens without a cursor: 1 when this pass may act on word.
// Nothing held clears the latch; anything held while it is set is ignored.
int MenuLatchOpen(int word, int* latch);

// What MenuInput saw in one pass.
enum MenuInputResult {
  kMenuLatched = 0,  // something still held from an earlier action: nothing happened
  kMenuLive = 1,     // the latch was open: the menu may act on the word
  kMenuDecide = 2,   // run the item under the cursor (already moved this pass)
  kMenuBack = 4,     // leave the menu
};
// How a menu decides and whether it has a back button.
enum MenuInputRules {
  kMenuShotDecides = 0,  // decide: the buttons held are exactly the SHOT mask
  kMenuHasBack = 1,      // back: the buttons held are exactly the HOLD mask
  kMenuAnyButton = 2,    // decide: any button at all (the key assignment menu)
};

// The input of one menu pass, after drawing: reads the word (into *word when given), keeps
// the latch, moves the cursor (down before up, wrapping over count items), and reports
// decide and back. Cursor moves play the cursor sound, decide and back the decide sound;
// every action sets the latch. Returns MenuInputResult bits.
int MenuInput(int* cursor, int* latch, int count, int rules, int* word);

// The two menu sounds: effect 0 ("sound\wav_hit.wav") and effect 2 ("sound\wav_get1.wav").
void PlayCursorSound();
void PlayDecideSound();
