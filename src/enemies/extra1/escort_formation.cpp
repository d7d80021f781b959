// The escort formation: an invisible leader 194 drops in, holds, then sweeps down through
// the field, turning all the while; its five escorts 195 ride on it, one in the middle and
// four on a turning cross, each turning after the ship and firing along its nose while it
// is in the upper half of the field.
//
// The leader keeps count of its escorts. An escort that dies, or that has passed below the
// field, is cut loose from the leader's group (it takes group id -1) and marks its bit in
// the leader's optionIndex, so the leader sweeping off the bottom no longer frees it; once
// all five are gone the leader blows up too.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra1/fliers.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kEscorts = 5;
constexpr int kAllGone = (1 << kEscorts) - 1;
constexpr int kCutLoose = -1;
constexpr int kEscortBullet = 0;

// Bearing from the leader's heading and distance in px, by part number.
constexpr int kEscortBearing[kEscorts] = {0, 0, 256, 512, 768};
constexpr int kEscortReach[kEscorts] = {0, 64, 64, 64, 64};

// ---- 194, the leader -----------------------------------------------------------------------

void SetUpLeader(int slot) {
  GameObject& l = Enemy(slot);
  BornFlier(slot);
  l.y = -128 * kPx;
  l.z = playZ + 8 + NextRandom() % 8;
  l.angle = 256;
  l.auxD = Sign(1 - l.x);  // it turns away from the side it came in on
  for (int k = 0; k < kEscorts; ++k) SpawnPart(kEscort, slot, k);
}

// An escort still in the leader's group that is dying or past the bottom is gone: cut it
// loose and mark it. Returns 1 once all five are gone.
int CountEscorts(int slot) {
  GameObject& l = Enemy(slot);
  for (int k = 0; k < kEscorts; ++k) {
    const int c = l.children[k];
    if (!IsEnemySlot(c) || c == slot) continue;
    GameObject& e = Enemy(c);
    if (e.serial != l.serial || e.type != kEscort) continue;
    if (e.state != 3 && e.mode != 2) continue;
    e.serial = kCutLoose;
    l.optionIndex += 1 << k;
  }
  return l.optionIndex == kAllGone;
}

void StepLeader(int slot) {
  GameObject& l = Enemy(slot);
  l.angle = WrapAngle(l.angle + l.auxD * 6);
  if (CountEscorts(slot)) {
    l.state = 3;
    l.counterC = 0;
    return;
  }
  switch (l.mode) {
    case 0:  // dropping in
      SteerX(2048, slot, l.offX, enemyPool, 32);
      SteerY(6144, slot, 64 * kPx, enemyPool, 512);
      CountMode(l, 60, 1);
      break;
    case 1:  // settling
      SteerX(2048, slot, l.offX, enemyPool, 32);
      SteerY(2048, slot, 128 * kPx, enemyPool, 32);
      CountMode(l, 120, 2);
      break;
    default:  // sweeping down through the field and out below it
      SteerX(1024, slot, l.offX, enemyPool, 64);
      SteerY(4096, slot, 1024 * kPx, enemyPool, 16);
      break;
  }
  Move(l);
  if (l.y > (boundBottom + 512) * kPx) FreeGroup(slot);
}

// Kind 2: whatever is left of the formation has long been cut loose.
void DieLeader(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 0); }

// ---- 195, the escorts (parts 0..4) ---------------------------------------------------------

void InitEscort(int slot, int leaderSlot, int part) {
  GameObject& e = Enemy(slot);
  const GameObject& l = Enemy(leaderSlot);
  ApplyEnemyConstants(slot);
  e.angle = 768;
  e.z = l.z - 1;
  e.offX = part >= 0 && part < kEscorts ? kEscortBearing[part] : 0;
  e.offY = part >= 0 && part < kEscorts ? kEscortReach[part] : 0;
  e.auxF = l.serial;  // the leader's group, remembered after it is cut loose
  e.drawKind = 1;
  e.x = l.x;
  e.y = l.y;
}

// The leader while it is still there; nullptr once its slot is free or holds another object.
const GameObject* Leader(int slot) {
  const GameObject& e = Enemy(slot);
  if (!IsEnemySlot(e.parent) || e.parent == slot) return nullptr;
  const GameObject& l = Enemy(e.parent);
  if (l.state == 0 || l.type != kEscortLeader || l.serial != e.auxF) return nullptr;
  return &l;
}

void RideWithLeader(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* l = Leader(slot);
  if (!l) return;  // it flies on where it was
  const Point at = PointFrom(l->x, l->y, e.offY, WrapAngle(l->angle + e.offX));
  e.x = at.x;
  e.y = at.y;
  e.z = l->z - 1;
}

void SetUpEscort(int slot) {
  RideWithLeader(slot);
  Enemy(slot).state = 2;
}

void StepEscort(int slot) {
  GameObject& e = Enemy(slot);
  RideWithLeader(slot);
  e.drawAngle = WrapAngle(e.angle - 256);
  TurnToAngle(e, AngleToPlayer(slot), 16);
  switch (e.mode) {
    case 0:  // forming up
      HoldInvulnerable(e);
      CountMode(e, 30, 1);
      break;
    case 1: {
      e.counterA = (e.counterA + 1) % 1024;
      e.targetX = e.x;
      e.targetY = e.y;
      e.targetZ = e.z - 32;
      const int c = e.counterA;
      if (c % 64 > 32 && c % 4 == 0 && e.y < 240 * kPx) {
        PlayIfInView(slot, kSoundMachineGun);
        FireFromMuzzle(slot, 56, e.angle, kEscortBullet);
      }
      if (e.y > (boundBottom + 256) * kPx) SetMode(e, 2);
      break;
    }
    default:  // past the bottom: gone a second later
      e.wt += 1;
      if (e.wt >= 60) e.state = 0;
      break;
  }
}

void DieEscort(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 0); }

const EnemyTypeEntry kEscortFormationTypes[] = {
    {kEscortLeader, {SetUpLeader, StepLeader, DieLeader, nullptr, 0}},
    {kEscort, {SetUpEscort, StepEscort, DieEscort, InitEscort, 0}},
};

}  // namespace

extern const EnemyFamily kEscortFormationFamily = {"escort formation", kEscortFormationTypes,
                                                   int(std::size(kEscortFormationTypes))};
