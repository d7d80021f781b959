// The parts of the mid-boss of stage 0 (1021..1031): the armour plate in front of the body,
// the two gun arms with a shoulder gun (and its two plates) and a clawed limb each, the
// tentacle roots with their whips that grow once the arms are gone, and the drones it
// releases. Every part is re-placed from its parent each frame, is invulnerable while its
// parent still enters, and dies with its parent.
//
// The side of a part is 2 * flip - 1: the arms and roots take it from their part number
// (flip = part & 1), everything hung on them from their parent. A part with flip 1 is drawn
// mirrored.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/mid_boss.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kFrames = 4;  // every sequence of the mid-boss sheet
constexpr int kVolleyBullet = 0;
constexpr int kWhipBullet = 3;
constexpr int kStarBullet = 4;
constexpr int kClawBullet = 5;
constexpr int kDroneBullet = 4;
constexpr int kLinkSequence = 103;
constexpr int kTipSequence = 104;
constexpr int kLastLink = 10;  // optionIndex of the whip's tip

// Where an arm hangs on the body: 75 px out to its side, turned forward by a sixth of a turn
// so that its limb reaches round toward the ship with the claw (and the whole arm stays on a
// 480 px field), swaying gently. The rest of the arm (gun, plates, limbs, claw) hangs on it.
constexpr int kArmSpread = 248;
constexpr int kArmReach = 600;
constexpr int kArmTilt = 176;
constexpr int kArmSwayStep = 2;
constexpr int kArmSwayDivisor = 8;

int Side(const GameObject& e) { return 2 * e.flip - 1; }

// The part's parent while it still belongs to the part's group; nullptr once it is gone.
GameObject* Holder(int slot) {
  GameObject* p = ParentOf(slot);
  if (!p || p->state == 0 || p->serial != Enemy(slot).serial) return nullptr;
  return p;
}

// Parts die with their parent, and with a parent that is gone altogether. True when the part
// entered its dying state.
bool DiesWithParent(int slot) {
  const GameObject* p = Holder(slot);
  if (p && p->state != 3) return false;
  Enemy(slot).state = 3;
  return true;
}

// mode 0: invulnerable until the parent's mode is 1, then mode 1.
void WaitForParent(GameObject& e, const GameObject& p) {
  if (e.mode != 0) return;
  HoldInvulnerable(e);
  if (p.mode >= 1) SetMode(e, 1);
}

// A gun's frames: at rest 0, charging 1..3 in turn between its flash and its shot.
int ChargeFrame(int counter, int flashAt, int fireAt) {
  if (counter < flashAt || counter >= fireAt) return 0;
  return 1 + (counter / 4) % (kFrames - 1);
}

// ---- initial values (SpawnPart) -----------------------------------------------------------

void InitPart(int slot, int parentSlot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.drawKind = 1;
  e.frame = 0;
  e.mode = 0;
  e.wt = 0;
  for (int& c : e.children) c = -1;
  if (!IsEnemySlot(parentSlot)) return;
  const GameObject& p = Enemy(parentSlot);
  e.x = p.x;
  e.y = p.y;
  e.z = p.z + e.offZ;
  e.angle = p.angle;
  e.flip = p.flip;
}

// Arms and tentacle roots: their side from their part number.
void InitSidedPart(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot);
  Enemy(slot).flip = part & 1;
}

// Everything hung on an arm, a limb or a gun: the parent's side.
void InitHungPart(int slot, int parentSlot, int /*part*/) { InitPart(slot, parentSlot); }

void InitLink(int slot, int parentSlot, int /*part*/) {
  InitPart(slot, parentSlot);
  GameObject& l = Enemy(slot);
  l.paramA = 0;   // link length
  l.paramB = 32;  // bend limit
  if (!IsEnemySlot(parentSlot)) return;
  const GameObject& p = Enemy(parentSlot);
  l.ff3 = p.ff3;
  l.optionIndex = p.type == kMidBossWhipLink ? p.optionIndex + 1 : 0;
  l.sequence = l.optionIndex >= kLastLink ? kTipSequence : kLinkSequence;
  l.frame = l.optionIndex % kFrames;  // the links ripple out of step
}

void InitDrone(int slot, int parentSlot, int /*part*/) {
  InitPart(slot, parentSlot);
  Enemy(slot).flip = 0;
}

// ---- 1021 armour --------------------------------------------------------------------------

void PlaceArmour(int slot, const GameObject& p) {
  GameObject& a = Enemy(slot);
  a.angle = p.angle;
  a.drawAngle = WrapAngle(a.angle - 256);
  const Point q = PointFrom(p.x, p.y, 82, a.angle);
  a.x = q.x;
  a.y = q.y;
  a.z = p.z + a.offZ;
}

void SetUpArmour(int slot) {
  if (DiesWithParent(slot)) return;
  PlaceArmour(slot, *Holder(slot));
  Enemy(slot).state = 2;
}

void StepArmour(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& a = Enemy(slot);
  const GameObject& p = *Holder(slot);
  PlaceArmour(slot, p);
  switch (a.mode) {
    case 0:
      WaitForParent(a, p);
      break;
    case 1:
      if (a.wt < 480) HoldInvulnerable(a);
      a.wt += 1;
      if (p.mode >= 3) {  // both arms gone: the plate is whole again for the last fight
        SetMode(a, 2);
        a.hp = a.hpMax;
      }
      break;
    default:
      // It turns more translucent the lower its hit points fall.
      a.alpha = Clamp(a.hp * 256 / a.hpMax + 128, 255, 128);
      a.wt += 1;
      break;
  }
  // The plate shows its wear: frame 0 whole .. 3 nearly broken.
  a.frame = Clamp((a.hpMax - a.hp) * kFrames / a.hpMax, kFrames - 1, 0);
}

void DieArmour(int slot) {
  Enemy(slot).alpha = 0;
  EnemyDeath(slot, 10, 0, 2, 1, 1);
}

// ---- 1022 arms ----------------------------------------------------------------------------

void PlaceArm(int slot, const GameObject& body) {
  GameObject& a = Enemy(slot);
  a.paramA = WrapAngle(a.paramA + kArmSwayStep);
  a.angleOffset = Side(a) * (kArmTilt + SinAt(a.paramA) / kArmSwayDivisor);
  OrbitAround(enemyPool, slot, Side(a), body.angle, kArmSpread, kArmReach, 0, 0, -256);
  a.z = body.z + a.offZ;
}

void SetUpArm(int slot) {
  if (DiesWithParent(slot)) return;
  PlaceArm(slot, *Holder(slot));
  SpawnPart(kMidBossShoulderGun, slot, 0);
  SpawnPart(kMidBossUpperLimb, slot, 1);
  Enemy(slot).state = 2;
}

// Twenty bullets aimed at the ship: four speeds, five directions each.
void ArmVolley(int slot) {
  const GameObject& a = Enemy(slot);
  const int aim = AngleTo(Ship().x, Ship().y, a.x, a.y);
  for (int speed : {32, 36, 40, 44})
    for (int turn : {-128, -64, 0, 64, 128}) FireFromMuzzle(slot, speed, aim + turn, kVolleyBullet);
}

void StepArm(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& a = Enemy(slot);
  const GameObject& body = *Holder(slot);
  if (body.mode >= 3) {  // the exposed form has no arms
    a.state = 3;
    return;
  }
  PlaceArm(slot, body);
  WaitForParent(a, body);
  PlaceMuzzleAt(slot, 70, WrapAngle(a.angle - Side(a) * 884 + 442), 0);
  if (NearPlayPlane(body, 4)) {
    a.counterA = (a.counterA + 1) % 200;
    if (a.counterA == 30) MuzzleFlash(slot, 1);
    if (a.counterA == 90) ArmVolley(slot);
  } else {
    a.counterA = 0;  // sunk below the plane: the next volley starts from the beginning
  }
  a.frame = ChargeFrame(a.counterA, 30, 90);
}

void DieArm(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 0); }

// ---- 1023 shoulder gun and its plates 1030, 1031 --------------------------------------------

void PlaceShoulderGun(int slot, const GameObject& arm) {
  GameObject& g = Enemy(slot);
  OrbitAround(enemyPool, slot, Side(g), arm.angle, 187, 368, 0, 0, -256);
  g.z = arm.z + g.offZ;
}

void SetUpShoulderGun(int slot) {
  if (DiesWithParent(slot)) return;
  PlaceShoulderGun(slot, *Holder(slot));
  SpawnPart(kMidBossPlate, slot, 0);
  SpawnPart(kMidBossLongPlate, slot, 1);
  Enemy(slot).state = 2;
}

// A rotating five-point star.
void StarVolley(int slot) {
  const GameObject& g = Enemy(slot);
  for (int k : {0, 205, 410, 615, 820})
    FireFromMuzzle(slot, 40, g.counterA * Side(g) + 256 + k, kStarBullet);
}

void StepShoulderGun(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& g = Enemy(slot);
  const GameObject& arm = *Holder(slot);
  PlaceShoulderGun(slot, arm);
  WaitForParent(g, arm);
  PlaceMuzzleAt(slot, 100, g.angle + 512, -100);
  if (NearPlayPlane(arm, 4)) {
    g.counterA = (g.counterA + 1) % 1024;
    if (g.counterA == 452) MuzzleFlash(slot, 2);
    if (g.counterA > 512 && g.counterA % 64 == 0) StarVolley(slot);
  } else {
    g.counterA = 0;
  }
  g.frame = g.counterA < 452 ? 0 : 1 + (g.counterA / 8) % (kFrames - 1);
}

void DieShoulderGun(int slot) { EnemyDeath(slot, 120, 0, 2, 1, 0); }

struct PlateHang {
  int spread, reach;
};
PlateHang HangOf(const GameObject& plate) {
  return plate.type == kMidBossPlate ? PlateHang{176, 440} : PlateHang{-7, 776};
}

void PlacePlate(int slot, const GameObject& gun) {
  GameObject& p = Enemy(slot);
  const PlateHang h = HangOf(p);
  OrbitAround(enemyPool, slot, Side(p), gun.angle, h.spread, h.reach, 0, 0, -256);
  p.z = gun.z + p.offZ;
}

void SetUpPlate(int slot) {
  if (DiesWithParent(slot)) return;
  PlacePlate(slot, *Holder(slot));
  Enemy(slot).state = 2;
}

void StepPlate(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& p = Enemy(slot);
  const GameObject& gun = *Holder(slot);
  PlacePlate(slot, gun);
  if (p.mode == 0) {
    WaitForParent(p, gun);
  } else {
    if (p.wt < 240) HoldInvulnerable(p);
    p.wt += 1;
  }
}

void DiePlate(int slot) { EnemyDeath(slot, 120, 0, 2, 1, 0); }

// ---- 1024 upper limb, 1025 lower limb, 1026 claw gun ----------------------------------------

// Each joint sways on its own: paramA advances by `step`, the swing is sin / divisor.
void Sway(GameObject& e, int step, int divisor) {
  e.paramA = WrapAngle(e.paramA + step);
  e.angleOffset = Side(e) * WrapAngle(SinAt(e.paramA) / divisor);
}

void PlaceUpperLimb(int slot, const GameObject& arm) {
  GameObject& l = Enemy(slot);
  Sway(l, 3, 2);
  OrbitAround(enemyPool, slot, Side(l), WrapAngle(arm.angle - l.flip * 288 + 144), 454, 672, 0,
              256, (l.flip + 1) * 512);
  l.z = arm.z + l.offZ;
}

void PlaceLowerLimb(int slot, const GameObject& upper) {
  GameObject& l = Enemy(slot);
  Sway(l, 4, 2);
  OrbitAround(enemyPool, slot, Side(l), WrapAngle(upper.angle - l.flip * 128 + 64), 0, 256, 0,
              304, (l.flip + 1) * 512);
  l.z = upper.z + l.offZ;
}

void PlaceClaw(int slot, const GameObject& lower) {
  GameObject& c = Enemy(slot);
  Sway(c, 5, 3);
  OrbitAround(enemyPool, slot, Side(c), lower.angle, 0, 352, 0, 464, (c.flip + 1) * 512);
  c.z = lower.z + c.offZ;
}

using PlaceFn = void (*)(int slot, const GameObject& parent);

PlaceFn LimbPlacer(int type) {
  switch (type) {
    case kMidBossUpperLimb: return PlaceUpperLimb;
    case kMidBossLowerLimb: return PlaceLowerLimb;
    default: return PlaceClaw;
  }
}

void SetUpLimb(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& l = Enemy(slot);
  LimbPlacer(l.type)(slot, *Holder(slot));
  if (l.type == kMidBossUpperLimb) SpawnPart(kMidBossLowerLimb, slot, 0);
  if (l.type == kMidBossLowerLimb) SpawnPart(kMidBossClawGun, slot, 0);
  l.state = 2;
}

// A sideways fan of three.
void ClawVolley(int slot) {
  const GameObject& c = Enemy(slot);
  const int speed = 48 + NextRandom() % 4;
  for (int k = 0; k < 3; ++k)
    FireFromMuzzle(slot, speed, c.angle + Side(c) * 256 - 128 + 128 * k, kClawBullet);
}

void FireClaw(int slot) {
  GameObject& c = Enemy(slot);
  PlaceMuzzleAt(slot, 48, c.angle + 512, -100);
  const int body = MidBossBodyOf(slot);
  if (body >= 0 && NearPlayPlane(Enemy(body), 8)) {
    c.counterA = (c.counterA + 1) % 192;
    if (c.counterA == 1) MuzzleFlash(slot, 1);
    if (c.counterA == 63 || c.counterA == 66 || c.counterA == 69) ClawVolley(slot);
  } else {
    c.counterA = 0;
  }
  // The claw opens while it fires.
  c.frame = c.counterA >= 57 && c.counterA < 75 ? 1 + (c.counterA - 57) / 6 : 0;
}

void StepLimb(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& l = Enemy(slot);
  const GameObject& p = *Holder(slot);
  LimbPlacer(l.type)(slot, p);
  WaitForParent(l, p);
  if (l.type == kMidBossClawGun) FireClaw(slot);
}

void DieLimb(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 0); }

// ---- 1027 tentacle roots and 1028 whip links ----------------------------------------------

void PlaceRoot(int slot, const GameObject& body) {
  GameObject& r = Enemy(slot);
  const int side = Side(r);
  r.paramA = WrapAngle(r.paramA + 16);
  r.angleOffset = WrapAngle(side * SinAt(r.paramA) / 3);
  OrbitAround(enemyPool, slot, side, WrapAngle(body.angle - side * (r.auxB + 256)), r.auxA + 256,
              880, 0, 256, 256);
  r.z = body.z + r.offZ;
  // Which way the root is swinging: the wave its whip passes down from link to link.
  r.auxE = side * CosAt(r.paramA) / 32;
}

void SetUpRoot(int slot) {
  if (DiesWithParent(slot)) return;
  PlaceRoot(slot, *Holder(slot));
  SpawnPart(kMidBossWhipLink, slot, 0);
  Enemy(slot).state = 2;
}

void StepRoot(int slot) {
  if (DiesWithParent(slot)) return;
  PlaceRoot(slot, *Holder(slot));
}

void DieRoot(int slot) { EnemyDeath(slot, 120, 0, 2, 1, 0); }

void PlaceLink(int slot, const GameObject& p) {
  GameObject& l = Enemy(slot);
  OrbitAround(enemyPool, slot, Side(l), p.angle, 0, l.paramA, 0, l.paramA, -256);
  l.z = p.z + l.offZ;
}

void SetUpLink(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& l = Enemy(slot);
  PlaceLink(slot, *Holder(slot));
  if (l.optionIndex < kLastLink) SpawnPart(kMidBossWhipLink, slot, 0);
  l.state = 2;
}

// The bend wave runs down the whip, each link following the swing of the one before.
void Wave(GameObject& l, const GameObject& p) {
  l.auxD = Sign(p.auxE);
  l.auxE = Clamp(l.auxE + l.auxD, 5, -5);
  l.angleOffset = Clamp(l.angleOffset + l.auxE, l.paramB, -l.paramB);
}

// The last live link of a whip is its tip: the tenth link, or one whose next link died.
bool IsTip(int slot) {
  const GameObject& l = Enemy(slot);
  if (l.optionIndex >= kLastLink) return true;
  const int next = LivePart(slot, 0);
  return next < 0 || Enemy(next).state == 3;
}

void FireTip(int slot) {
  GameObject& l = Enemy(slot);
  const int body = MidBossBodyOf(slot);
  if (body < 0 || !NearPlayPlane(Enemy(body), 8)) return;
  l.counterA = (l.counterA + 1) % 200;
  PlaceMuzzleAt(slot, 28, l.angle, -100);
  if (l.counterA == 30) MuzzleFlash(slot, 1);
  if (l.counterA == 90)
    for (int turn : {-16, -8, 0, 8, 16}) FireFromMuzzle(slot, 48, l.angle + turn, kWhipBullet);
}

void StepLink(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& l = Enemy(slot);
  const GameObject& p = *Holder(slot);
  const bool tip = IsTip(slot);
  if (tip) l.sequence = kTipSequence;
  switch (l.mode) {
    case 0:  // growing out, not yet to be shot
      HoldInvulnerable(l);
      if (l.wt % 2 == 0 && l.paramA < 160) l.paramA += 1;
      Wave(l, p);
      if (++l.wt >= 240) {
        l.mode = 1;
        l.wt = l.ff3;  // the second pair of whips runs out of step with the first
      }
      break;
    case 1:  // waving
      Wave(l, p);
      if (l.wt % 4 == 0) l.paramA = Clamp(l.paramA + 1, 160, 64);
      if (l.paramB > 40) l.paramB -= 1;
      if (++l.wt > 360) SetMode(l, 2);
      break;
    default: {  // lashing: it draws in and out and curls toward the ship
      l.paramB = l.paramB < 256 ? l.paramB + 1 : 256;
      l.paramA = Clamp(l.paramA + ((l.wt / 60) % 2 == 0 ? -2 : 1), 160, 64);
      const int aim = AngleTo(Ship().x, Ship().y, l.x, l.y);
      l.angleOffset = Clamp(l.angleOffset + Sign(AngleDelta(aim, l.angle)), l.paramB, -l.paramB);
      break;
    }
  }
  PlaceLink(slot, p);
  if (l.mode == 2) {
    if (tip) FireTip(slot);
    if (++l.wt >= 360) SetMode(l, 1);
  }
  AnimateStep(slot, enemyPool, 5);
  l.frame %= kFrames;
}

void DieLink(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

// ---- 1029 drone ---------------------------------------------------------------------------

void SetUpDrone(int slot) {
  if (DiesWithParent(slot)) return;
  Enemy(slot).state = 2;
}

void StepDrone(int slot) {
  if (DiesWithParent(slot)) return;
  GameObject& d = Enemy(slot);
  const GameObject& body = *Holder(slot);
  AnimateStep(slot, enemyPool, 4);
  d.frame %= kFrames;
  // Its own side of the mid-boss.
  const int side = d.x < body.x ? -1 : 1;
  switch (d.mode) {
    case 0:  // flying out to just above the ship
      HoldInvulnerable(d);
      FaceShip(slot, 4);
      SteerX(3072, slot, Ship().x + side * 200, enemyPool, 64);
      SteerY(2048, slot, Ship().y - Px(128), enemyPool, 64);
      Move(d);
      if (++d.wt >= 120) {
        SetMode(d, 1);
        d.counterA = 0;
      }
      break;
    case 1:  // hanging beside the ship; one aimed shot
      FaceShip(slot, 4);
      SteerX(4096, slot, Ship().x + side * Px(128), enemyPool, 128);
      SteerY(2048, slot, Ship().y - Px(200), enemyPool, 64);
      d.counterA += 1;
      PlaceMuzzle(slot, 32);
      if (d.counterA == 60) MuzzleFlash(slot, 1);
      if (d.counterA == 120) FireFromMuzzle(slot, 32, d.angle, kDroneBullet);
      Move(d);
      if (++d.wt >= 720) {
        SetMode(d, 2);
        d.offX = d.x;  // it leaves straight up from where it is
      }
      break;
    default:  // leaving upward
      TurnToAngle(d, 768, 8);
      SteerX(1024, slot, d.offX, enemyPool, 64);
      SteerY(4096, slot, -Px(1024), enemyPool, 64);
      Move(d);
      if (d.y < Px(boundTop - 256)) d.state = 0;
      break;
  }
  d.drawAngle = WrapAngle(d.angle - 256);
}

void DieDrone(int slot) { EnemyDeath(slot, 80, 0, 0, 1, 1); }

const EnemyTypeEntry kMidBossPartTypes[] = {
    {kMidBossArmour, {SetUpArmour, StepArmour, DieArmour, InitHungPart, 0}},
    {kMidBossArm, {SetUpArm, StepArm, DieArm, InitSidedPart, 0}},
    {kMidBossShoulderGun, {SetUpShoulderGun, StepShoulderGun, DieShoulderGun, InitHungPart, 0}},
    {kMidBossUpperLimb, {SetUpLimb, StepLimb, DieLimb, InitHungPart, 0}},
    {kMidBossLowerLimb, {SetUpLimb, StepLimb, DieLimb, InitHungPart, 0}},
    {kMidBossClawGun, {SetUpLimb, StepLimb, DieLimb, InitHungPart, 0}},
    {kMidBossTentacleRoot, {SetUpRoot, StepRoot, DieRoot, InitSidedPart, 0}},
    {kMidBossWhipLink, {SetUpLink, StepLink, DieLink, InitLink, 0}},
    {kMidBossDrone, {SetUpDrone, StepDrone, DieDrone, InitDrone, 0}},
    {kMidBossPlate, {SetUpPlate, StepPlate, DiePlate, InitHungPart, 0}},
    {kMidBossLongPlate, {SetUpPlate, StepPlate, DiePlate, InitHungPart, 0}},
};

}  // namespace

extern const EnemyFamily kMidBossPartsFamily = {"mid-boss parts", kMidBossPartTypes,
                                                int(std::size(kMidBossPartTypes))};
