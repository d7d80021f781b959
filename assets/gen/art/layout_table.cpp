// The generator paints exactly where the game cuts: the one layout table of the common
// sheets is compiled into the generator as well as into the game.
#include "stages/sheet_layout.cpp"
