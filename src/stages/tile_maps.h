// Tile maps. The game never draws its maps: it reads each one as a spawn list (every object
// chip the designer placed becomes a record the scroll spawners turn into an enemy when the
// stage has scrolled far enough) and as a grid of body cells that large enemies carry as
// their hit shape. Stage set-up fills the five map slots from FMF files.
#pragma once

#include "stages/stage_data.h"

constexpr int kMaxSpawns = 256;
constexpr int kMaxMarkers = 32;
constexpr int kEmptyMarker = 254;

// One object chip of a map, in the order the scroll spawners read it.
struct SpawnRecord {
  int trigger;  // scroll distance (fixed point, 64 px per row from the bottom) it is due at
  int x;        // centre of its column, 0 being the map's middle column
  int y;        // always 0
  int rowY;     // row x 65536 + 32768
  int param;    // the parameter byte of its cell
  int type;     // enemy type from the map chip table
  int index;    // its own position in the list
};

// A way-point: a parameter byte of 224..254 in a map loaded with markers.
struct MapMarker {
  int value;  // kEmptyMarker while unused
  int column;
  int row;
};

struct TileMap {
  int spawnCount;
  int columns;
  int rows;
  int markerCount;
  SpawnRecord spawns[kMaxSpawns];
  MapMarker markers[kMaxMarkers];  // sorted by rising value
  // Body layer, addressed [column][row]: 0 is solid, anything else empty.
  unsigned char cells[kMapMaxColumns][kMapMaxRows];
};

extern TileMap tileMaps[kMapSlots];

// The enemy type an object chip places, by the current stageId (one table below stage 16,
// another for the extra stages); a chip not in the table gives type 0, which does nothing.
int MapChipType(int chip);

// Fills tileMaps[map] from the FMF file at path, read as columns x rows. A missing file is
// reported with a message box and gives an empty map (no records, nothing solid); so does a
// short file for the part it lacks. Returns 0, or -1 when the file could not be opened or
// the arguments name no slot or a size the slots cannot hold (the slot is then left empty
// with 0 columns and rows, or untouched for a bad slot number).
int LoadTileMap(int columns, int map, const char* path, int rows, int withMarkers);

struct MapCellResult {
  int hit;     // 1 when the point lies in a solid cell
  int column;  // the cell under the point, returned inside the map or not
  int row;
};

// Whether (x, y) touches a solid cell of tileMaps[enemy.paramA] centred on the enemy.
MapCellResult MapCellHit(int enemySlot, int x, int y);
// The same with the map turned by the enemy's rotation rad2.
MapCellResult MapCellHitRotated(int enemySlot, int x, int y);
