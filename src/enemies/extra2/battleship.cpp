// The ground battleship 235, lying on the deep layer across the plain with its bow toward
// the middle. It breaks up as it is hit — three stages of damage, each shown in its picture
// and thrown out as a burst of debris — fires a three-way spread down the screen every 160
// frames, and when it goes it lets off one last ring before it fades away.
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

constexpr int kDepthOffset = 16;
constexpr int kSpreadBullet = 6;
constexpr int kRingBullet = 3;
constexpr int kDebris = 42;

// The hit points under which each stage of damage shows: frame 1, 2, 3.
constexpr int kDamageStages[] = {2400, 1600, 800};

void SetUpBattleship(int slot) {
  GameObject& b = Enemy(slot);
  SetUpOnGround(slot, kDepthOffset);
  b.angle = WrapAngle((Sign(b.x) + 1) * 256);
  b.drawAngle = 0;
  b.dirX = -Sign(b.x);
  b.flip = (Sign(b.x) + 1) / 2;  // painted bow right: turned on the right half
  b.state = 2;
}

// Twenty-four pieces thrown from around the hull, one for each of 24 directions.
void DebrisBurst(int slot) {
  const GameObject& b = Enemy(slot);
  PlaySoundOnce(effectHandles[kSoundBom2]);
  for (int k = 0; k < 1024; k += 43) {
    const Point p = PointFrom(b.x, b.y, NextRandom() % 32, k);
    const int speed = (NextRandom() % 38) * 8 + 160;
    const int angle = NextRandom() % 1024;
    SpawnParticle(speed, angle, p.x, p.y, b.z - 4, 0, 0, kDebris);
  }
}

// The stages are tested one after another, so a hit that takes it through several at once
// shows the last of them with a single burst.
void ShowDamage(int slot) {
  GameObject& b = Enemy(slot);
  const int before = b.frame;
  for (int stage = 0; stage < 3; ++stage)
    if (b.frame == stage && b.hp < kDamageStages[stage]) b.frame = stage + 1;
  if (b.frame != before) DebrisBurst(slot);
}

void StepBattleship(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  if (b.wt <= 60) HoldInvulnerable(b);
  ShowDamage(slot);
  RideGround(slot);
  PlaceScreenMuzzle(slot, -b.dirX * 32, 0);  // its guns sit aft
  b.counterA += 1;
  if (DrawnBelowTop(slot)) {
    if (b.counterA % 160 == 0) MuzzleFlash(slot, 1);
    if (b.counterA % 160 == 60) {
      PlayIfScreenMuzzleInView(slot, kSoundEnemyShot);
      for (int angle : {192, 256, 320}) FireFromMuzzle(slot, 64, angle, kSpreadBullet);
    }
  }
  LeaveBelowView(slot);
}

void DieBattleship(int slot) {
  GameObject& b = Enemy(slot);
  RideGround(slot);
  PlaceScreenMuzzle(slot, -b.dirX * 32, 0);
  if (b.counterC == 7) {  // its eighth dying frame
    PlayIfScreenMuzzleInView(slot, kSoundEnemyShot);
    RingFromMuzzle(slot, 8, 64, kRingBullet);
  }
  b.alpha = b.alpha > 2 ? b.alpha - 2 : 0;
  EnemyDeath(slot, 60, 128, 0, 0, 1);
}

const EnemyTypeEntry kBattleshipTypes[] = {
    {kGroundBattleship, {SetUpBattleship, StepBattleship, DieBattleship, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kGroundBattleshipFamily = {"ground battleship", kBattleshipTypes,
                                                    int(std::size(kBattleshipTypes))};
