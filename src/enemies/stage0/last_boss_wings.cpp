// The two wings of the last boss of stage 0 (1044) with the gun chains they carry: on each
// wing a shoulder (1045) with a clawed arm (1047, four fingers 1048) and a jaw (1050) that
// lets out a whip (1051); a wing gun (1046); and an aimed gun (1049) that shots pass through.
// The body records each wing's destruction and retires what is left of them for its last
// phase (last_boss.cpp). A part's side comes from its wing: -1 left, +1 right.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/last_boss_common.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

using last_boss::HangFrom;
using last_boss::OwnerMode;
using last_boss::Side;
using last_boss::StartOnParent;

namespace {

// Where the parts hang on their wing or shoulder: (offX, offY) = a turn from the heading
// (toward the outside of the body) and a distance in px.
constexpr int kWingTurn = 288, kWingReach = 120;
constexpr int kShoulderTurn = 330, kShoulderReach = 60;
constexpr int kWingGunTurn = 200, kWingGunReach = 40;
constexpr int kAimedGunTurn = -476, kAimedGunReach = 18;
// The aimed gun has no picture of its own in the table; it takes this free sequence.
constexpr int kAimedGunSequence = 110;

void SetActive(int slot) { Enemy(slot).state = 2; }

// A part spawned on a wing-chain part: the row's constants, the parent's place and side.
GameObject& InitChainPart(int slot, int parentSlot) {
  GameObject& e = Enemy(slot);
  StartOnParent(e, Enemy(parentSlot));
  ApplyEnemyConstants(slot);
  return e;
}

// Hangs the part offY px from the parent at WrapAngle(parent angle - side * offX), with the
// parent's heading.
void HangOnParent(GameObject& e, const GameObject& p) {
  e.angle = p.angle;
  e.drawAngle = WrapAngle(e.angle - 256);
  HangFrom(e, p, e.offY, WrapAngle(p.angle - Side(e) * e.offX));
}

// Waits `frames` frames in mode 99 once the parent is dying, then dies itself. Returns 1
// while the part is waiting or has just died (the rest of its step is skipped).
int WaitAfterParent(int slot, int frames) {
  GameObject& e = Enemy(slot);
  if (e.mode != 99) {
    const GameObject* p = ParentOf(slot);
    if (p && p->state != 3) return 0;
    SetMode(e, 99);
  }
  if (NextModeAfter(e, frames, 99)) e.state = 3;
  return 1;
}

// ---- 1044, wings ------------------------------------------------------------------------

void InitWing(int slot, int parentSlot, int part) {
  GameObject& w = InitChainPart(slot, parentSlot);
  w.auxF = parentSlot;
  w.flip = part & 1;
  w.offX = kWingTurn;
  w.offY = kWingReach;
  HangOnParent(w, Enemy(parentSlot));
}

void SetUpWing(int slot) {
  SpawnPart(kWingShoulder, slot, 0);
  SpawnPart(kWingGun, slot, 1);
  SpawnPart(kWingAimedGun, slot, 2);
  Enemy(slot).state = 2;
}

void StepWing(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& w = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (!body) return;
  HangOnParent(w, *body);
  if (w.mode == 0) {
    HoldInvulnerable(w);
    if (body->mode >= 2) SetMode(w, 1);
    return;
  }
  w.wt += 1;
}

void DieWing(int slot) {
  GameObject& w = Enemy(slot);
  w.alpha = std::max(w.alpha - 4, 0);
  EnemyDeath(slot, 120, 0, 2, 1, 1);
}

// ---- 1045, shoulder; 1046, wing gun -----------------------------------------------------

void InitShoulder(int slot, int parentSlot, int part) {
  GameObject& s = InitChainPart(slot, parentSlot);
  s.offX = kShoulderTurn;
  s.offY = kShoulderReach;
  HangOnParent(s, Enemy(parentSlot));
}

void SetUpShoulder(int slot) {
  SpawnPart(kWingArm, slot, 0);
  SpawnPart(kWingJaw, slot, 1);
  Enemy(slot).state = 2;
}

void StepShoulder(int slot) {
  if (WaitAfterParent(slot, 30)) return;
  GameObject& s = Enemy(slot);
  const GameObject& wing = *ParentOf(slot);
  HangOnParent(s, wing);
  if (s.mode == 0) {
    HoldInvulnerable(s);
    if (wing.mode == 1) SetMode(s, 1);
    return;
  }
  s.wt += 1;
}

void InitWingGun(int slot, int parentSlot, int part) {
  GameObject& g = InitChainPart(slot, parentSlot);
  g.offX = kWingGunTurn;
  g.offY = kWingGunReach;
  g.counterA = 90 * g.flip;  // the two wings take turns
  HangOnParent(g, Enemy(parentSlot));
}

// Three aimed fans of three, every three seconds.
void StepWingGun(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& g = Enemy(slot);
  const GameObject* wing = ParentOf(slot);
  if (!wing) return;
  HangOnParent(g, *wing);
  if (g.mode == 0) {
    HoldInvulnerable(g);
    if (wing->mode == 1) SetMode(g, 1);
    return;
  }
  g.wt += 1;
  PlaceMuzzleAt(slot, 24, g.angle, -100);
  g.counterA = (g.counterA + 1) % 180;
  if (g.counterA == 30) MuzzleFlash(slot, 1);
  if (g.counterA == 60 || g.counterA == 68 || g.counterA == 76) {
    PlayIfInView(slot, kSoundEnemyShot);
    const int aim = MuzzleAngleToShip(slot);
    for (int k = -1; k <= 1; ++k) FireFromMuzzle(slot, 40, aim + 24 * k, 0);
  }
}

void DieGunPart(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

// ---- 1047, wing arm; 1048, claw fingers -------------------------------------------------

void InitWingArm(int slot, int parentSlot, int part) { InitChainPart(slot, parentSlot); }

void SetUpWingArm(int slot) {
  for (int k = 0; k < 4; ++k) SpawnPart(kWingClawFinger, slot, k);
  Enemy(slot).state = 2;
}

void StepWingArm(int slot) {
  if (WaitAfterParent(slot, 30)) return;
  GameObject& a = Enemy(slot);
  const GameObject& p = *ParentOf(slot);
  const int side = Side(a);
  OrbitAround(enemyPool, slot, side, WrapAngle(p.angle - 192 * a.flip + 96), 112, 640, 58, 680,
              WrapAngle(-256 * side));
  a.z = p.z + a.offZ;
  a.paramA = WrapAngle(a.paramA + 2);
  a.angleOffset = CosAt(a.paramA) / 3;  // a slow swing
  if (a.mode == 0) {
    HoldInvulnerable(a);
    if (p.mode == 1) SetMode(a, 1);
  }
}

// (spread, radius1, step, radius2) of the four fingers.
constexpr int kFingerJoints[4][4] = {
    {149, 608, 283, 576}, {78, 592, 296, 496}, {6, 608, 301, 416}, {-58, 720, 298, 312}};

void InitFinger(int slot, int parentSlot, int part) {
  GameObject& f = InitChainPart(slot, parentSlot);
  const int k = part & 3;
  f.paramA = k;
  f.frame = k;
  f.offZ = k - 16;
  f.counterA = 20 * k;  // the four fire one after the other
}

void StepFinger(int slot) {
  if (WaitAfterParent(slot, 30)) return;
  GameObject& f = Enemy(slot);
  const GameObject& p = *ParentOf(slot);
  const int side = Side(f);
  const int* j = kFingerJoints[f.paramA & 3];
  OrbitAround(enemyPool, slot, side, WrapAngle(p.angle + 256 * side), j[0], j[1], j[2], j[3],
              WrapAngle(-256 * side));
  f.z = p.z + f.offZ;
  f.paramB = WrapAngle(f.paramB - f.paramA + 5);
  f.angleOffset = CosAt(f.paramB) / 4;  // each flexes at its own rate
  if (f.mode == 0) {
    HoldInvulnerable(f);
    if (p.mode == 1) SetMode(f, 1);
    return;
  }
  f.wt += 1;
  PlaceMuzzleAt(slot, 64, WrapAngle(f.angle - 224 * side), -100);
  f.counterA = WrapAngle(f.counterA + 1);
  if (f.counterA % 128 == 64) MuzzleFlash(slot, 1);
  if (f.counterA % 128 == 127) {
    PlayIfInView(slot, kSoundMachineGun);
    FireFromMuzzle(slot, 32, f.angle, 0);
  }
}

void DieShortLink(int slot) { EnemyDeath(slot, 10, 0, 2, 1, 1); }

// ---- 1049, aimed wing gun ---------------------------------------------------------------

void InitAimedGun(int slot, int parentSlot, int part) {
  GameObject& g = InitChainPart(slot, parentSlot);
  g.offX = kAimedGunTurn;
  g.offY = kAimedGunReach;
  g.sequence = kAimedGunSequence;
}

void StepAimedGun(int slot) {
  if (WaitAfterParent(slot, 16)) return;
  GameObject& g = Enemy(slot);
  const GameObject& wing = *ParentOf(slot);
  const GameObject& ship = Ship();
  g.angle = TurnToward(g.y, g.x, 2, g.angle, ship.x, ship.y);
  g.drawAngle = WrapAngle(g.angle + 512 * g.flip);
  HangFrom(g, wing, g.offY, WrapAngle(wing.angle - Side(g) * g.offX));
  HoldInvulnerable(g);  // shots pass through it anyway
  if (g.mode == 0) {
    if (wing.mode == 1) SetMode(g, 1);
    return;
  }
  g.wt += 1;
  PlaceMuzzleAt(slot, 16, g.angle, -100);
  g.counterA = WrapAngle(g.counterA + 1);
  if (g.counterA % 240 == 64) MuzzleFlash(slot, 1);
  if (g.counterA % 240 == 127) {
    const int aim = AngleTo(ship.x, ship.y, g.x, g.y);
    for (int speed : {32, 36, 40}) {
      for (int offset : {-64, 0, 64}) {
        PlayIfInView(slot, kSoundEnemyShotHeavy);
        FireFromMuzzle(slot, speed, aim + offset, kBulletSlowSpin);
      }
    }
  }
}

// ---- 1050, jaw; 1051, whip --------------------------------------------------------------

void InitJaw(int slot, int parentSlot, int part) {
  GameObject& j = InitChainPart(slot, parentSlot);
  j.ff3 = 0;
  j.paramC = 0;
}

void StepJaw(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& j = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p) return;
  const int side = Side(j);
  OrbitAround(enemyPool, slot, side, p->angle, 0, 8 * j.ff3, 128, 8 * j.paramC, -256);
  j.z = p->z + j.offZ;
  switch (j.mode) {
    case 0: {
      HoldInvulnerable(j);
      const int bodyMode = OwnerMode(j, kLastBoss);
      if (bodyMode == 4 || bodyMode == 3) SetMode(j, 1);
      break;
    }
    case 1:  // the jaw extends and lets its whip out
      j.wt += 1;
      if (j.wt % 4 == 0) {
        j.ff3 = std::min(j.ff3 + 1, 48);
        j.paramC = std::min(j.paramC + 1, 32);
      }
      if (j.wt == 60) SpawnPart(kWingWhip, slot, 0);
      if (j.wt > 60 && j.wt % 32 == 0) PlaySoundOnce(effectHandles[kSoundStretch]);
      if (j.wt > 120) SetMode(j, 2);
      break;
    default:  // 2: it swings
      j.paramA = WrapAngle(j.paramA + 16);
      j.auxE = SinAt(j.paramA) * side;
      j.angleOffset = WrapAngle(j.auxE / 3);
      j.wt += 1;
      break;
  }
}

constexpr int kWhipLinks = 8;

void InitWhip(int slot, int parentSlot, int part) {
  GameObject& l = InitChainPart(slot, parentSlot);
  const GameObject& p = Enemy(parentSlot);
  l.optionIndex = p.type == kWingWhip ? p.optionIndex + 1 : 1;
  l.scale = p.scale * 9 / 10;
  l.z = p.z + 1;
  l.paramA = 0;
  l.paramB = 32;
  l.ff3 = l.optionIndex >= kWhipLinks;
}

void SetUpWhip(int slot) {
  GameObject& l = Enemy(slot);
  if (!l.ff3) SpawnPart(kWingWhip, slot, 0);
  l.state = 2;
}

void FireWhipTip(int slot) {
  GameObject& l = Enemy(slot);
  if (std::abs(l.z - playZ) >= Px(8)) {
    l.counterA = 0;
    return;
  }
  l.counterA = (l.counterA + 1) % 200;
  if (l.counterA == 30) MuzzleFlash(slot, 1);
  if (l.counterA == 90) {
    PlaySoundOnce(effectHandles[kSoundEnemyShotHeavy]);
    for (int o = -16; o <= 16; o += 8) FireFromMuzzle(slot, 48, l.angle + o, kBulletSlowSpin);
  }
}

void StepWhip(int slot) {
  if (WaitAfterParent(slot, 16)) return;
  GameObject& l = Enemy(slot);
  const GameObject& p = *ParentOf(slot);
  const int r = int(int64_t(l.scale) * l.paramA / 65535);
  OrbitAround(enemyPool, slot, Side(l), p.angle, 0, r, 0, r, -256);
  l.z = p.z + l.offZ;
  l.auxD = Sign(p.auxE);
  switch (l.mode) {
    case 0:  // growing out, not to be hurt
      HoldInvulnerable(l);
      l.wt += 1;
      if (l.wt % 4 != 0) l.paramA = std::min(l.paramA + 1, 512);
      l.auxE = Clamp(l.auxD + l.auxE, 2, -2);
      l.angleOffset = Clamp(l.angleOffset + l.auxE, l.paramB / 4, -l.paramB / 4);
      if (l.wt > 240) {
        l.wt = l.ff3;
        l.mode = 1;
      }
      break;
    case 1:
      l.wt += 1;
      if (l.wt % 4 == 0) l.paramA = Clamp(l.paramA + 1, 512, 8);
      l.paramB = Clamp(l.paramB - 1, 128, 40);
      l.auxE = Clamp(l.auxD + l.auxE, 5, -5);
      l.angleOffset = Clamp(l.angleOffset + l.auxE, l.paramB, -l.paramB);
      if (l.wt > 120) SetMode(l, 2);
      break;
    default: {  // 2: it curls toward the ship; the tip fires
      l.wt += 1;
      l.paramB = Clamp(l.paramB + 1, 64, 40);
      const int d = (l.wt / 60) % 3 == 0 ? -2 : 1;
      l.paramA = Clamp(l.paramA + d, 512, 64);
      const int toShip = AngleTo(Ship().x, Ship().y, l.x, l.y);
      l.angleOffset =
          Clamp(l.angleOffset + Sign(AngleDelta(toShip, l.angle)), l.paramB, -l.paramB);
      PlaceMuzzleAt(slot, 28, l.angle, -100);
      if (l.ff3) FireWhipTip(slot);
      if (l.wt > 480) SetMode(l, 1);
      break;
    }
  }
}

const EnemyTypeEntry kLastBossWingsTypes[] = {
    {kLastBossWing, {SetUpWing, StepWing, DieWing, InitWing, 0}},
    {kWingShoulder, {SetUpShoulder, StepShoulder, DieGunPart, InitShoulder, 0}},
    {kWingGun, {SetActive, StepWingGun, DieGunPart, InitWingGun, 0}},
    {kWingArm, {SetUpWingArm, StepWingArm, DieGunPart, InitWingArm, 0}},
    {kWingClawFinger, {SetActive, StepFinger, DieShortLink, InitFinger, 0}},
    {kWingAimedGun, {SetActive, StepAimedGun, DieShortLink, InitAimedGun, 0}},
    {kWingJaw, {SetActive, StepJaw, DieGunPart, InitJaw, 0}},
    {kWingWhip, {SetUpWhip, StepWhip, DieShortLink, InitWhip, 0}},
};

}  // namespace

extern const EnemyFamily kLastBossWingsFamily = {"last boss wings", kLastBossWingsTypes,
                                                 int(std::size(kLastBossWingsTypes))};
