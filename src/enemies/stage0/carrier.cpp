// The carrier 155: a big hull that rises out of the depth to the ship's plane, then keeps
// diving back down and surfacing. Its two gun pods 156 launch homing missiles whenever it is
// down in the depth, each pod carries a jointed gun 157 -> 158, and a stern 159 hangs behind
// it. A carrier that has lost its stern, or a pod that has lost its joint, trails smoke.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"

namespace {

// optionIndex bit: the part that covered the smoking wound is gone.
constexpr int kSmoking = 4;
// paramA of the carrier: near the ship's plane, or down in the depth where the pods launch.
constexpr int kNearPhase = 1;
constexpr int kFarPhase = 2;

constexpr int kPodGunBullet = 0;

// A part is shielded while the one it hangs on is (paramF 1): nothing of the carrier can be
// shot down before it has surfaced.
void ShieldLikeParent(int slot) {
  GameObject& p = Enemy(slot);
  const GameObject* parent = ParentOf(slot);
  p.paramF = parent ? parent->paramF : 0;
  if (p.paramF) HoldInvulnerable(p);
}

// Smoke from a wound `pixels` px from the object at `angle`, drifting off that way; one draw
// picks which of four kinds (the third rises from a little nearer the viewer).
void Smoke(const GameObject& e, int pixels, int angle) {
  const Point p = PointFrom(e.x, e.y, pixels, angle);
  switch (NextRandom() % 6) {
    case 0:
      SpawnParticle(16, angle, p.x, p.y, e.z - 100, 0, 0, 0);
      break;
    case 1:
      SpawnParticle(16, angle, p.x, p.y, e.z - 100, 0, 0, 6);
      break;
    case 2:
      SpawnParticle(16, angle, p.x, p.y, e.z - 200, 0, 0, 17);
      break;
    default:
      SpawnParticle(16, angle, p.x, p.y, e.z - 100, 0, 0, 19);
      break;
  }
}

// Marks the wound once part k is dying (its slot still holds our group) and says whether the
// object is smoking.
int SmokesAfterLosing(int slot, int k) {
  GameObject& e = Enemy(slot);
  if (PartState(slot, k) == 3) e.optionIndex |= kSmoking;
  return (e.optionIndex & kSmoking) != 0;
}

// ---- carrier 155 --------------------------------------------------------------------------

void SetUpCarrier(int slot) {
  GameObject& c = Enemy(slot);
  ApplyEnemyConstants(slot);
  c.speed = 10;
  c.angle = 768;
  c.paramB = 4096;
  c.drawKind = 1;
  c.y = 1120 * kPx;  // below the field, down in the depth
  c.offZ = playZ;
  c.z = playZ + 700 * kPx;
  c.auxB = 3072;  // its climbing speed
  // The machine deck of area 4 lies nearer: carriers placed there start higher and faster.
  if (IsEnemySlot(c.spawner)) {
    const GameObject& s = Enemy(c.spawner);
    if (s.state != 0 && (s.type == kStage0Area4 || s.type == kStage0Area4Scenery)) {
      c.z = playZ + 480 * kPx;
      c.auxB = 6144;
    }
  }
  c.paramF = 1;  // shielded while it rises
  TakeSerial(slot);
  SpawnPart(kCarrierPod, slot, 0);
  SpawnPart(kCarrierPod, slot, 1);
  SpawnPart(kCarrierStern, slot, 2);
  c.state = 2;
}

// Placed by another object's SpawnPart it is complete at once.
void InitCarrier(int slot, int parentSlot, int part) { SetUpCarrier(slot); }

// Two of every three 120-frame periods near the ship's plane, one down in the depth.
void DiveAndSurface(GameObject& c) {
  c.spin += 1;
  const int period = (c.spin + 91) / 120 % 3;
  c.paramA = period == 2 ? kFarPhase : kNearPhase;
  const int target = playZ + (c.paramA == kFarPhase ? 300 : 8) * kPx;
  c.zv = Clamp(c.zv + 256 * Sign(target - c.offZ), 4096, -4096);
  if (c.z > target - 64 * kPx && c.z < target + 64 * kPx) c.zv = c.zv * 9 / 10;
  c.offZ += c.zv;
}

void StepCarrier(int slot) {
  GameObject& c = Enemy(slot);
  FaceUpright(c);
  c.wt += 1;
  switch (c.mode) {
    case 0:  // rising out of the depth, not yet to be shot
      HoldInvulnerable(c);
      SteerX(1024, slot, c.x, enemyPool, 64);
      SteerY(c.auxB, slot, 64 * kPx, enemyPool, 128);
      SteerZ(2048, slot, c.offZ, enemyPool, 64);
      if (c.z - c.offZ < 8 * kPx && c.offZ - c.z < 8 * kPx) {
        SetMode(c, 1);
        c.paramF = 0;
      }
      break;
    case 1:  // sinking back over the field, diving and surfacing
      if (c.auxB > 512) c.auxB -= 128;
      SteerX(1024, slot, c.x, enemyPool, 4);
      SteerY(c.auxB, slot, 160 * kPx, enemyPool, 16);
      DiveAndSurface(c);
      if (c.wt >= 1320) SetMode(c, 2);
      break;
    default:  // climbing out of the top toward the viewer
      SteerX(1024, slot, c.x, enemyPool, 64);
      SteerY(3072, slot, -1024 * kPx, enemyPool, 64);
      c.zv -= 64;
      break;
  }
  if (SmokesAfterLosing(slot, 2) && c.wt % 12 == 1) Smoke(c, 72, WrapAngle(c.angle + 512));
  Move3D(c);
  if (c.mode == 2) LeaveGroupAbove(slot, 256);
}

// The hull breaks up with everything it carries.
void DieCarrier(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

// ---- gun pods 156 -------------------------------------------------------------------------

void InitPod(int slot, int parentSlot, int part) {
  GameObject& p = Enemy(slot);
  const GameObject& c = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  p.flip = part;
  p.offZ = -1;
  p.x = c.x;
  p.y = c.y;
  p.z = c.z - 1;
  p.drawKind = 1;
  p.paramF = 1;
}

void SetUpPod(int slot) {
  SpawnPart(kPodJoint, slot, 0);
  Enemy(slot).state = 2;
}

int Side(const GameObject& e) { return 2 * e.flip - 1; }

// Once per dive: a flash, and a minute later three missiles fanned upward, if the pod can be
// seen at all.
void LaunchWhileDown(int slot, const GameObject& carrier) {
  GameObject& p = Enemy(slot);
  if (carrier.paramA != kFarPhase) {
    p.paramA = 0;  // not yet launched in the next dive
    p.counterA = 0;
    return;
  }
  if (p.paramA) return;
  p.counterA += 1;
  if (p.counterA == 30) MuzzleFlash(slot, 2);
  if (p.counterA == 90) {
    if (MuzzleInView(slot)) {
      for (int k = 0; k < 3; ++k)
        SpawnEnemy(16, WrapAngle(p.angle - 48 + k * 48), p.targetX, p.targetY, p.z,
                   kHomingMissile, 50);
    }
    p.paramA = 1;
  }
}

void StepPod(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& p = Enemy(slot);
  GameObject* c = ParentOf(slot);
  if (!c) return;
  const int side = Side(p);
  OrbitAround(enemyPool, slot, side, c->angle, -256, 880, 0, 0, 256);  // 110 px aside
  p.z = c->z - 1;
  p.paramF = c->mode == 0;
  if (p.paramF) HoldInvulnerable(p);
  PlaceMuzzleAt(slot, 116, WrapAngle(p.angle - side * 76), 0);
  p.wt += 1;
  if (!p.paramF) LaunchWhileDown(slot, *c);
  if (SmokesAfterLosing(slot, 0) && p.wt % 16 == 1)
    Smoke(p, 56, WrapAngle(c->angle + side * 256));
}

// Pods, joints, guns and the stern go down on their own and leave the hull alone.
void DiePart(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 0); }

// ---- pod joint 157 and pod gun 158 --------------------------------------------------------

// Joint and gun hang outward from the pod in a line, swaying a little as the hull moves.
void InitHangingGunPart(int slot, int parentSlot, int part) {
  GameObject& j = Enemy(slot);
  const GameObject& parent = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  j.flip = parent.flip;
  j.x = parent.x;
  j.y = parent.y;
  j.z = parent.z - 1;
  j.offZ = -1;
  j.angle = parent.angle;
  j.drawKind = 1;
  j.paramF = 1;
}

void SetUpJoint(int slot) {
  SpawnPart(kPodGun, slot, 0);
  Enemy(slot).state = 2;
}

void SetUpPodGun(int slot) { Enemy(slot).state = 2; }

// Hangs `pixels` px out from the part it is on, on the side of the pod.
void HangOutward(int slot, int pixels) {
  GameObject& j = Enemy(slot);
  const GameObject* parent = KeepDepthToParent(slot);
  if (!parent) return;
  j.wt += 1;
  const int sway = SinAt(j.wt * 4) / 8;  // +-16
  const int out = WrapAngle(parent->angle + Side(j) * 256 + sway);
  const Point p = PointFrom(parent->x, parent->y, pixels, out);
  j.x = p.x;
  j.y = p.y;
}

void StepJoint(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& j = Enemy(slot);
  const GameObject* pod = ParentOf(slot);
  if (pod) j.angle = pod->angle;
  FaceUpright(j);
  HangOutward(slot, 40);
  ShieldLikeParent(slot);
}

// The gun turns to the ship and answers with an aimed three-way shot every 150 frames.
void StepPodGun(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& g = Enemy(slot);
  HangOutward(slot, 36);
  FaceShip(slot, 4);
  FaceUpright(g);
  ShieldLikeParent(slot);
  if (g.paramF) return;
  PlaceMuzzle(slot, 24);
  g.counterA += 1;
  const int c = g.counterA % 150;
  if (c == 100) MuzzleFlash(slot, 1);
  if (c == 120) {
    PlayIfInView(slot, kSoundEnemyShot);
    const int aim = MuzzleAngleToShip(slot);
    for (int k = -1; k <= 1; ++k) FireFromMuzzle(slot, 40, aim + 32 * k, kPodGunBullet);
  }
}

// ---- stern 159 ----------------------------------------------------------------------------

void InitStern(int slot, int parentSlot, int part) {
  GameObject& s = Enemy(slot);
  const GameObject& c = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  s.x = c.x;
  s.y = c.y;
  s.z = c.z + 1;
  s.offZ = 1;
  s.angle = c.angle;
  s.drawKind = 1;
  s.paramF = 1;
}

void SetUpStern(int slot) { Enemy(slot).state = 2; }

// Under the hull's tail: a plain target once the hull has surfaced.
void StepStern(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& s = Enemy(slot);
  const GameObject* c = KeepDepthToParent(slot);
  if (!c) return;
  s.angle = c->angle;
  FaceUpright(s);
  const Point p = PointFrom(c->x, c->y, 128, WrapAngle(c->angle + 512));
  s.x = p.x;
  s.y = p.y;
  ShieldLikeParent(slot);
}

const EnemyTypeEntry kCarrierTypes[] = {
    {kCarrier, {SetUpCarrier, StepCarrier, DieCarrier, InitCarrier,
                kSpawnBornActive | kSpawnNoLink}},
    {kCarrierPod, {SetUpPod, StepPod, DiePart, InitPod, 0}},
    {kPodJoint, {SetUpJoint, StepJoint, DiePart, InitHangingGunPart, 0}},
    {kPodGun, {SetUpPodGun, StepPodGun, DiePart, InitHangingGunPart, 0}},
    {kCarrierStern, {SetUpStern, StepStern, DiePart, InitStern, 0}},
};

}  // namespace

extern const EnemyFamily kCarrierFamily = {"carrier", kCarrierTypes,
                                           int(std::size(kCarrierTypes))};
