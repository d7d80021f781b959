// The shot-layer anchor: an invisible object that keeps just in front of the ship's depth.
// The renderer draws the whole player-shot pool where this object falls in its depth order
// (drawKind 5), so the shots appear in front of the ship and behind what is nearer. Stage
// set-up places it; it never becomes active, is never hit and lasts the whole stage.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "stages/stage_setup.h"

namespace {

void KeepBeforeShip(int slot) {
  enemyPool.slot[slot].z = friendPool.slot[playerSlot].z - 4 * 1024;
}

const EnemyTypeEntry kAnchorTypes[] = {
    {kStageAnchorType, {KeepBeforeShip, KeepBeforeShip, KeepBeforeShip, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kStageAnchorFamily = {"stage anchor", kAnchorTypes,
                                               int(std::size(kAnchorTypes))};
