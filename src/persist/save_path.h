// Where the save files really live. The game names them the Windows way ("save\\x.dat") and
// expects them beside the program; when the program folder cannot be written to (installed
// system-wide, a read-only medium) they go to the player's own data folder instead:
// $XDG_DATA_HOME/kestrune2/save, or ~/.local/share/kestrune2/save without it. The saves
// already in the program folder stay in use there: each is read from the program folder
// until the player's folder has its own copy, which the next write makes.
#pragma once

#include <string>

// The real path of a save file, given as its plain name ("rank_list.dat") or as the game
// path ("save\\rank_list.dat"). The folder is chosen and made on first use; when it is not
// the program's own, standard error says which once. "" when the name reaches outside the
// folder or no folder can be made.
std::string SaveFolderPath(const char* name);

// Where to read a save file from: the save folder's copy when there is one; when the save
// folder is the player's own and lacks the file, the one in the program folder's save/, if
// any. Otherwise the same as SaveFolderPath, so a missing file is found missing there.
std::string SaveReadPath(const char* name);

// Tests stand in for a read-only program folder with this (the tests may run as root, who
// can write anywhere). The choice of folder is made afresh afterwards.
void TreatProgramSaveAsReadOnly(bool readOnly);
