// What the areas of the citadel's gut (5 to 7) share: passing boss sheets from one area to
// the next. Areas 6 and 7 both fight insects drawn from "data\teki_stage_01_boss03_00.bmp"
// (slot 26), and each has its own parts sheet for slot 27 and its own name for slot 7. A
// slot loaded twice shows an error box, and an object drawn after its sheet was released
// shows a deleted image, so a sheet changes hands only once nothing shows it any more.
#pragma once

#include "stages/sheet_layout.h"

// 1 while the sheet's slot holds a sheet.
int SheetLoaded(const SheetLayout& sheet);
// Loads the sheet unless its slot already holds one: the bodies' sheet stays loaded from
// area 6 into area 7 (the dying boss of area 6 still shows its wreck from it), and area 7
// loads it itself only when the stage starts there.
void LoadSheetUnlessLoaded(const SheetLayout& sheet);
// 1 while an object in use shows one of the sheet's images: an enemy-pool object drawn with
// one of its enemy sequences, or, for a caption sheet, a caption part still on screen.
int SheetShowing(const SheetLayout& sheet);
// Releases the sheet once nothing shows it (and it is loaded); 1 once the slot is empty.
int ReleaseSheetWhenUnused(const SheetLayout& sheet);
