// Props of the 2900 family that the stage scripts borrow.
//
// 2903, a riding light: a picture that rides on the object that placed it, at a fixed
// offset, pulsing as it glows, and fading with its carrier. The carrier chooses the picture
// after SpawnPart (sequence, frames in paramA, frames per image in paramB, offsets, scale,
// blend); the light goes when its carrier is gone.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "objects/math.h"
#include "objects/pools.h"

namespace {

void InitRidingProp(int slot, int parentSlot, int) {
  GameObject& p = Enemy(slot);
  const GameObject& carrier = Enemy(parentSlot);
  p.x = carrier.x;
  p.y = carrier.y;
  p.z = carrier.z;
  p.drawKind = 1;
  p.hitClass = 1;
  p.paramA = 2;   // frames
  p.paramB = 20;  // frames per image
  p.alpha = 0;
}

void StepRidingProp(int slot) {
  GameObject& p = Enemy(slot);
  GameObject* carrier = ParentOf(slot);
  if (!carrier || carrier->state == 0) {
    FreeSlot(slot);
    return;
  }
  p.wt += 1;
  p.x = carrier->x + p.offX;
  p.y = carrier->y + p.offY;
  p.z = carrier->z + p.offZ;
  if (p.paramA > 1 && p.paramB > 0) p.frame = (p.wt / p.paramB) % p.paramA;
  // A slow glow between half and full strength, never brighter than its carrier shows.
  const int pulse = 192 + cosTable[WrapAngle(p.wt * 6)] / 2;
  p.alpha = pulse * carrier->alpha / 255;
}

const EnemyTypeEntry kCataloguePropTypes[] = {
    {kRidingProp, {nullptr, StepRidingProp, nullptr, InitRidingProp, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kCataloguePropsFamily = {"catalogue props", kCataloguePropTypes,
                                                  int(std::size(kCataloguePropTypes))};
