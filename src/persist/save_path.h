// Where the save files really live. The game names them the Windows way ("save\\x.dat") and
// expects them beside the program; when the program folder cannot be written to (installed
// system-wide, a read-only medium) they go to the player's own data folder instead:
// $XDG_DATA_HOME/kestrune2/save, or ~/.local/share/kestrune2/save without it.
#pragma once

#include <string>

// The real path of a save file, given as its plain name ("rank_list.dat") or as the game
// path ("save\\rank_list.dat"). The folder is chosen and made on first use; when it is not
// the program's own, standard error says which once. "" when the name reaches outside the
// folder or no folder can be made.
std::string SaveFolderPath(const char* name);
