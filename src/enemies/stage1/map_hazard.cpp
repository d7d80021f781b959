/*
 * Checks the ship's position against a solid cell of an object's map and calls Miss on contact.
 */
#include "enemies/stage1/map_hazard.h"

#include "enemies/blocks.h"
#include "objects/play_state.h"
#include "objects/ship.h"
#include "stages/tile_maps.h"

int MissOnMapContact(int slot, bool rotated) {
  if (invincibleTimer != 0 || gameOverTimer != 0) return 0;
  const GameObject& ship = Ship();
  // Turning maps need the rotated cell lookup.
  const MapCellResult cell =
      rotated ? MapCellHitRotated(slot, ship.x, ship.y) : MapCellHit(slot, ship.x, ship.y);
  if (!cell.hit) return 0;
  Miss();
  return 1;
}
