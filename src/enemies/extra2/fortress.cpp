// The descending fortress 239: a tall flying keep that sinks slowly through the whole
// screen, the ring on its roof turning, and looses three rings of eight every 200 frames on
// its way down. Shot down, it burns for two seconds, bursting here and there, and fades.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra2/armada_blocks.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "shell/sound.h"

namespace {

constexpr int kRingBullet = 3;
constexpr int kBurst = 13;

void SetUpFortress(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  SetUpFlier(slot);
  e.offX = e.x + 1;
  e.y = Px(-128);
  e.z = playZ + Px(512) + NextRandom() % 16;
  e.angle = 256;
  e.yv = 768;
}

void StepFortress(int slot) {
  GameObject& e = Enemy(slot);
  e.wt += 1;
  if (e.wt <= 30) HoldInvulnerable(e);
  e.paramA = Clamp(e.paramA - 2, 256, 16);
  e.angle = WrapAngle(e.angle + e.paramA);
  // The picture stands upright; the turning roof ring shows the spin in its four frames.
  e.drawAngle = 0;
  e.frame = e.angle / 256;
  SteerX(256, slot, e.offX, enemyPool, 32);
  SteerY(640, slot, Px(640), enemyPool, 16);
  e.counterA += 1;
  e.targetX = e.x;
  e.targetY = e.y;
  e.targetZ = e.z - Px(32);
  if (e.counterA % 200 == 0) MuzzleFlash(slot, 1);
  if (e.counterA % 200 == 63 || e.counterA % 200 == 66 || e.counterA % 200 == 69) {
    PlayIfInView(slot, kSoundMachineGun);
    RingFromMuzzle(slot, 8, 96, kRingBullet);
  }
  Move(e);
  if (e.y > Px(boundBottom + 128)) e.state = 0;
}

void DieFortress(int slot) {
  GameObject& e = Enemy(slot);
  const int t = e.counterC;  // dying frames before this one
  if (t >= 99) e.alpha = e.alpha > 8 ? e.alpha - 8 : 0;  // from its 100th dying frame
  if ((t + 1) % 16 == 0) {
    const int a = NextRandom() % 1024;
    const Point p = PointFrom(e.x, e.y, NextRandom() % 128, a);
    SpawnParticle(0, 0, p.x, p.y, e.z - 16, 0, 0, kBurst);
  }
  EnemyDeath(slot, 120, 0, 1, 1, 1);
}

const EnemyTypeEntry kFortressTypes[] = {
    {kDescendingFortress, {SetUpFortress, StepFortress, DieFortress, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kFortressFamily = {"descending fortress", kFortressTypes,
                                            int(std::size(kFortressTypes))};
