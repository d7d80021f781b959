// The small flier 169 that the moving prop 2017 releases: it never turns, it only speeds up
// along the heading it was let go with.
#include <cstdint>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

// It counts as gone only well beyond the field: a flier let go at the side of the field
// still crosses it at an angle.
constexpr int kMargin = 1256;

void InitSmallFlier(int slot, int parentSlot, int part) {
  GameObject& f = Enemy(slot);
  const GameObject& prop = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  f.x = prop.x;
  f.y = prop.y;
  f.z = prop.z;
  f.angle = prop.angle;
  f.speed = 64;
  f.dirX = 1;
  f.drawKind = 1;
  TakeSerial(slot);
}

// Gone once it is far beyond the sides or the bottom; one let go upward would otherwise
// speed on forever, so the top edge counts the same.
int FarOutside(const GameObject& f) {
  const int64_t x = f.x, y = f.y;
  return x < int64_t(boundLeft - kMargin) * kPx || x > int64_t(boundRight + kMargin) * kPx ||
         y > int64_t(boundBottom + kMargin) * kPx || y < int64_t(boundTop - kMargin) * kPx;
}

void StepSmallFlier(int slot) {
  GameObject& f = Enemy(slot);
  FaceUpright(f);
  f.wt += 1;
  f.speed += 1;
  f.xv = f.speed * CosAt(f.angle);
  f.yv = f.speed * SinAt(f.angle);
  Move(f);
  if (FarOutside(f)) f.state = 0;
}

void DieSmallFlier(int slot) { EnemyDeath(slot, 4, 0, 3, 1, 0); }

const EnemyTypeEntry kSmallFlierTypes[] = {
    {kSmallFlier,
     {nullptr, StepSmallFlier, DieSmallFlier, InitSmallFlier, kSpawnBornActive | kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kSmallFlierFamily = {"small flier", kSmallFlierTypes,
                                              int(std::size(kSmallFlierTypes))};
