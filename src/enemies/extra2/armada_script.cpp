/*
 * Carries out the stage 17 helpers shared by the area controllers: each frame's map walk, which
 * puts fliers back on their map column, a count of what a controller placed that is still live,
 * and finding, spawning and ending the one far holder.
 */
#include "enemies/extra2/armada_script.h"

#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "objects/pools.h"
#include "stages/tile_maps.h"

namespace armada {

bool IsGroundType(int type) {
  return type == kDeepTurret || type == kRingGun || type == kRollingTank ||
         type == kGroundBattleship;
}

int WalkArmadaMap(int slot) {
  GameObject& c = Enemy(slot);
  // Read before WalkSpawnList runs, so it names the record as it stood when this frame began.
  const int record = c.paramB;
  int finished = 0;
  const int placed = WalkSpawnList(slot, c.depthScale, &finished);
  if (placed >= 0 && c.paramA >= 0 && c.paramA < kMapSlots) {
    GameObject& e = Enemy(placed);
    // The map is drawn at the ship's scale: a flier keeps the column as drawn.
    if (!IsGroundType(e.type)) e.x = tileMaps[c.paramA].spawns[record].x;
  }
  return finished;
}

int PlacedStillAbout(int controllerSlot) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    // Type under 2000 leaves out controllers and scenery (the 28xx types).
    n += (o.state == 2 || o.state == 3) && o.spawner == controllerSlot && o.type < 2000;
  }
  return n;
}

int FarHolder() {
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    // Both scenery types are searched because areas 1 and 3 spawn the far holder as 2822, area 2
    // as 2824.
    if (o.state != 0 && (o.type == kExtra2Scenery || o.type == kExtra2Scenery2) &&
        o.paramF == kFarHolder)
      return i;
  }
  return -1;
}

void EnsureFarHolder(int controllerSlot, int sceneryType, int part) {
  if (FarHolder() < 0) SpawnPart(sceneryType, controllerSlot, part);
}

void EndFarHolder() {
  const int h = FarHolder();
  if (h >= 0) Enemy(h).ff3 = 1;
}

}  // namespace armada
