// The swarm: 230 is only a mark on the map. On its first frame it lets nine swarmers 231 go
// from around the spot where its column meets the top of the screen and is gone; they dive
// down the screen, each a little off straight down, faster and faster.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra2/armada_blocks.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kSwarmSize = 9;
constexpr int kTopSpeed = 512;

// ---- 230, the mark -------------------------------------------------------------------------

void SetUpSwarm(int slot) {
  GameObject& s = Enemy(slot);
  // A walker of a deep layer placed it under its column at the layer's scale; its depth
  // scale takes that back to the screen. One placed otherwise stands on the play plane.
  const int spawner = s.spawner;
  s.depthScale = IsEnemySlot(spawner) && spawner != slot ? DepthScaleAt(Enemy(spawner).z) : 1.0;
  s.hitClass = 0;
  s.sequence = 0;
  for (int k = 0; k < kSwarmSize; ++k) SpawnPart(kSwarmer, slot, k);
  s.state = 3;
}

void DieSwarm(int slot) { Enemy(slot).state = 0; }

// ---- 231, the swarmers -------------------------------------------------------------------

void InitSwarmer(int slot, int emitterSlot, int part) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  const GameObject& s = Enemy(emitterSlot);
  const double scale = s.depthScale > 0.0 ? s.depthScale : 1.0;
  const int cx = int(s.x / scale), cy = int(s.y / scale);
  const int a = NextRandom() % 1024;
  const int d = NextRandom() % 128;
  const Point p = PointFrom(cx, cy, d, a);
  e.x = p.x;
  e.y = p.y - Px(128);
  e.z = playZ + Px(1) + NextRandom() % 64;
  e.angle = WrapAngle(232 + NextRandom() % 48);
  e.speed = 64;
  e.drops[2] = part % 2 == 0 ? 1 : 0;
}

void SetUpSwarmer(int slot) { SetUpFlier(slot); }

void StepSwarmer(int slot) {
  GameObject& e = Enemy(slot);
  e.drawAngle = WrapAngle(e.angle - 256);
  AnimateStep(slot, enemyPool, 2);
  e.frame %= 2;
  e.speed = e.speed + 4 > kTopSpeed ? kTopSpeed : e.speed + 4;
  e.xv = cosTable[e.angle] * e.speed / 8;
  e.yv = sinTable[e.angle] * e.speed / 8;
  Move(e);
  if (e.y > Px(512)) e.state = 0;
}

void DieSwarmer(int slot) { EnemyDeath(slot, 8, 0, 3, 1, 1); }

const EnemyTypeEntry kSwarmTypes[] = {
    {kSwarmEmitter, {SetUpSwarm, nullptr, DieSwarm, nullptr, 0}},
    {kSwarmer, {SetUpSwarmer, StepSwarmer, DieSwarmer, InitSwarmer, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kSwarmFamily = {"swarm", kSwarmTypes, int(std::size(kSwarmTypes))};
