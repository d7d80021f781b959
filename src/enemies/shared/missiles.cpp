// Homing missiles launched with SpawnEnemy: the carrier pods' 900 and the mid-boss's 902.
// Both fly the same way: a slow launch along the angle they were fired at, forty frames of
// that, then sixty frames of homing on the ship while they speed up, then straight on,
// faster still, sinking to the ship's plane and trailing smoke. The mid-boss fires its
// missiles at full speed already; only their hit points differ (the constants table).
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kFrames = 4;  // the missile sequence: a nose flame in four frames
constexpr int kTopSpeed = 512;
constexpr int kSmokeTrail = 20;

void SetUpMissile(int slot) {
  GameObject& m = Enemy(slot);
  ApplyEnemyConstants(slot);
  m.drawKind = 1;
  m.state = 2;
}

// Toward a depth just in front of the ship's plane, braking as it gets there.
void SinkToPlayPlane(GameObject& m) {
  const int target = playZ - 8 * kPx;
  m.zv = Clamp(m.zv + 256 * Sign(target - m.z), 6144, -6144);
  if (m.z > target - 32 * kPx && m.z < target + 32 * kPx) m.zv = m.zv * 9 / 10;
}

void StepMissile(int slot) {
  GameObject& m = Enemy(slot);
  AnimateStep(slot, enemyPool, 2);
  if (m.frame >= kFrames) m.frame = 0;
  m.wt += 1;
  if (m.wt > 40 && m.wt <= 100) {
    m.angle = TurnToward(m.y, m.x, 8, m.angle, Ship().x, Ship().y);
    m.speed += 2;
  } else if (m.wt > 100) {
    m.speed += 4;
  }
  if (m.speed > kTopSpeed) m.speed = kTopSpeed;
  m.drawAngle = m.angle;  // the image points its nose along the heading
  if (m.wt % 3 == 0) {
    const Point tail = PointFrom(m.x, m.y, 32, WrapAngle(m.angle + 512));
    SpawnParticle(0, 0, tail.x, tail.y, m.z + 2, 0, 0, kSmokeTrail);
  }
  SinkToPlayPlane(m);
  m.xv = CosAt(m.angle) * m.speed / 8;
  m.yv = SinAt(m.angle) * m.speed / 8;
  Move3D(m);
  LeaveIfOutside(slot);
}

void DieMissile(int slot) { EnemyDeath(slot, 8, 0, 0, 1, 0); }

const EnemyTypeEntry kMissileTypes[] = {
    {kHomingMissile, {SetUpMissile, StepMissile, DieMissile, nullptr, 0}},
    {kBossMissile, {SetUpMissile, StepMissile, DieMissile, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kMissilesFamily = {"missiles", kMissileTypes,
                                            int(std::size(kMissileTypes))};
