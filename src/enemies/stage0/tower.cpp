// The tower on a deep layer: a base 170 that scrolls with its ground, eleven links 171 that
// rise out of it storey by storey, each smaller and turned a little against the one below,
// and the turret 172 on top, the only piece that can be shot. A destroyed turret brings the
// tower down from the top, one storey every 21 frames.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kLastLink = 11;  // paramA of the link that carries the turret
constexpr int kRingBullet = 4;

// The walker that placed the tower is the ground it scrolls with. A walker can end, and its
// slot go to something else, while the tower is still in view; every storey then scrolls on
// at the speed last seen (ff3). The walker's type, kept in paramE, tells the walker from a
// stranger in its slot. Nothing moves a tower placed by hand.
int GroundSpeed(GameObject& o) {
  if (IsEnemySlot(o.spawner)) {
    const GameObject& w = Enemy(o.spawner);
    if (w.state != 0 && w.type == o.paramE) o.ff3 = w.yv;
  }
  return o.ff3;
}

// ---- base 170 -----------------------------------------------------------------------------

void SetUpBase(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.angle = b.drawAngle = 0;
  b.drawKind = 1;
  b.paramB = 511 * kPx;  // the ground's depth below the ship's plane
  PlaceOnLayer(b, playZ + b.paramB);
  b.scale = 0x30000;
  b.y = -512 * kPx - int(b.depthScale * 112 * kPx);
  b.paramA = 0;  // storey
  if (IsEnemySlot(b.spawner)) {
    b.paramE = Enemy(b.spawner).type;
    b.ff3 = Enemy(b.spawner).yv;
  }
  TakeSerial(slot);
  SpawnPart(kTowerLink, slot, 0);
  b.state = 2;
}

void StepBase(int slot) {
  GameObject& b = Enemy(slot);
  b.y += GroundSpeed(b);
  const int sx = ProjectX(b.x, b.z);
  if (BehindEye(b.z) || sx < boundLeft || sx > boundRight || PassedBelowField(b.y, b.z, 256))
    FreeGroup(slot);
}

void DieBase(int slot) {
  GameObject& b = Enemy(slot);
  b.y += GroundSpeed(b);
  EnemyDeath(slot, 10, int(b.depthScale * 736), 0, 0, 1);
}

// ---- storeys: links 171 and the turret 172 ------------------------------------------------

// What every storey takes from the one below.
void StackOn(GameObject& s, const GameObject& below) {
  s.x = below.x;
  s.y = below.y;
  s.z = below.z - 50 * kPx;
  s.deathKind = below.deathKind;
  s.flip = below.flip;
  s.spawner = below.spawner;
  s.paramE = below.paramE;
  s.ff3 = below.ff3;
  s.paramA = below.paramA + 1;
  s.paramB = below.paramB;
  s.drawKind = 1;
}

void InitLink(int slot, int parentSlot, int part) {
  GameObject& l = Enemy(slot);
  const GameObject& below = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  StackOn(l, below);
  l.scale = below.scale * 85 / 100;
  l.angle = WrapAngle(below.angle + 20);
  l.hitW = l.scale * 128 / 65535;
  l.hitH = 32;
}

void SetUpLink(int slot) {
  GameObject& l = Enemy(slot);
  SpawnPart(l.paramA < kLastLink ? kTowerLink : kTowerTurret, slot, 0);
  l.state = 2;
}

// Each storey rises to its own depth above the ground and settles there; it stands on the
// one below it. Returns 1 when the storey below is dying, which takes this one along.
int RiseToStorey(int slot, int storeyHeightPx) {
  GameObject& s = Enemy(slot);
  const int target = playZ + s.paramB - s.paramA * storeyHeightPx * kPx;
  s.dirZ = Sign(target - s.z);
  s.zv = Clamp(s.zv + 128 * s.dirZ, 2048, -2048);
  if (target - s.z < 16 * kPx && s.z - target < 16 * kPx) s.zv = s.zv * 90 / 100;
  s.drawAngle = s.angle;
  if (const GameObject* below = ParentOf(slot)) {
    s.x = below->x;
    s.y = below->y;
  }
  s.z += s.zv;
  return DieWithParent(slot);
}

void StepLink(int slot) {
  GameObject& l = Enemy(slot);
  if (RiseToStorey(slot, 42)) return;
  switch (l.mode) {
    case 0:  // standing; the storey above has fallen: start to give way
      if (PartState(slot, 0) == 3) SetMode(l, 1);
      break;
    default:
      l.wt += 1;
      if (l.wt >= 20) l.state = 3;
      break;
  }
}

// A fallen storey fades on the ground while it scrolls away.
void DieLink(int slot) {
  GameObject& l = Enemy(slot);
  l.y += GroundSpeed(l);
  l.alpha = l.alpha > 4 ? l.alpha - 4 : 0;
  EnemyDeath(slot, 120, int(l.depthScale * 736), 0, 0, 1);
}

void InitTurret(int slot, int parentSlot, int part) {
  GameObject& t = Enemy(slot);
  ApplyEnemyConstants(slot);
  StackOn(t, Enemy(parentSlot));
}

void SetUpTurret(int slot) { Enemy(slot).state = 2; }

// Every two seconds eight rings of eight bullets, each ring four frames after the one before
// and turned a little further: a spiral of rings.
void RingVolley(int slot) {
  const GameObject& t = Enemy(slot);
  PlayIfInView(slot, kSoundEnemyShot);
  for (int w = 0; w < 8; ++w)
    for (int b = 0; b < 8; ++b)
      SpawnEnemyBullet(32, WrapAngle(t.angle + 8 * w + 128 * b), t.x, t.y, kRingBullet, 4 * w, 0);
}

void StepTurret(int slot) {
  GameObject& t = Enemy(slot);
  if (RiseToStorey(slot, 40)) return;
  t.targetX = t.x;
  t.targetY = t.y;
  t.targetZ = t.z - 2 * kPx;
  t.counterA += 1;
  if (t.counterA % 120 == 0) MuzzleFlash(slot, 2);
  if (t.counterA % 120 == 60) RingVolley(slot);
  // A count another object may set: the turret blows up when it runs out.
  if (t.counterC > 0) {
    t.counterC -= 1;
    if (t.counterC == 0) t.state = 3;
  }
}

void DieTurret(int slot) {
  GameObject& t = Enemy(slot);
  t.y += GroundSpeed(t);
  EnemyDeath(slot, 180, int(t.depthScale * 736), 2, 1, 0);
}

const EnemyTypeEntry kTowerTypes[] = {
    {kTowerBase, {SetUpBase, StepBase, DieBase, nullptr, 0}},
    {kTowerLink, {SetUpLink, StepLink, DieLink, InitLink, 0}},
    {kTowerTurret, {SetUpTurret, StepTurret, DieTurret, InitTurret, 0}},
};

}  // namespace

extern const EnemyFamily kTowerFamily = {"tower", kTowerTypes, int(std::size(kTowerTypes))};
