// A map that an object carries as its shape and that kills on contact: the wall of boss
// 1080, the turning platform of area 3, the turning hazards of area 5. The map is the map
// slot named by the object's `paramA`, centred on the object (and, for the turning ones,
// turned by its `rad2`).
#pragma once

// The ship touching a solid cell is hit (Miss) unless it is still blinking after an earlier
// miss or the game is over. Returns 1 on the frame the ship was hit.
int MissOnMapContact(int slot, bool rotated);
