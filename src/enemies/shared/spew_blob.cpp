// The blobs the last boss of stage 0 spews from its mouth (903): lumps of flesh that tumble
// and fall faster and faster. The small ones hurt and can be shot; the big ones (frames 8..11)
// are harmless and only hide the view.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "objects/math.h"

namespace {

constexpr int kFirstBigFrame = 8;

void SetUpBlob(int slot) {
  GameObject& b = Enemy(slot);
  // The constants row holds the big blob's hit class; a small blob keeps SpawnEnemy's.
  const int hitClass = b.hitClass;
  ApplyEnemyConstants(slot);
  b.frame = NextRandom() % 12;
  b.xv = (NextRandom() % 32) * 8 - 128;
  b.yv = NextRandom() % 512;
  b.auxE = NextRandom() % 16 - 8;
  b.drawAngle = NextRandom() % 1024;
  b.z += NextRandom() % 32;
  b.drops[2] = 0;
  if (b.frame >= kFirstBigFrame) {
    b.scale = 0x20000;
    b.hitClass = 1;
  } else {
    b.hitClass = hitClass;
  }
  b.state = 2;
}

void StepBlob(int slot) {
  GameObject& b = Enemy(slot);
  b.yv = Clamp(b.yv + 64, 8192, 0);
  b.drawAngle = WrapAngle(b.drawAngle + b.auxE);
  Move(b);
  LeaveIfOutside(slot);
}

void DieBlob(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 1); }

const EnemyTypeEntry kSpewBlobTypes[] = {
    {kSpewBlob, {SetUpBlob, StepBlob, DieBlob, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kSpewBlobFamily = {"spew blob", kSpewBlobTypes,
                                            int(std::size(kSpewBlobTypes))};
