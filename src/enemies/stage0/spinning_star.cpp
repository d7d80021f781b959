// The spinning star 150: a body that whirls in from beside its column with two arms 151;
// once it has come to rest facing down, each arm pushes out three segments 152 in a fan and
// each segment a tip gun 153, and the tips fire bursts down their rays. The six rays stand
// still while it hovers, so the player finds the gaps between them, until it climbs away.
//
// The body's `mode` is handed down the chain every frame (arm, segment, tip), so every part
// knows whether the star is still whirling in (0), standing (1) or leaving (2).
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

namespace {

constexpr int kHoverRow = 160 * kPx;
constexpr int kSegments = 3;
constexpr int kRayBullet = 6;  // glowing

// ---- body 150 -----------------------------------------------------------------------------

void SetUpStar(int slot) {
  GameObject& s = Enemy(slot);
  ApplyEnemyConstants(slot);
  s.offX = s.x;                  // its column
  s.x += Sign(s.x) * 128 * kPx;  // it whirls in from the outer side
  s.y = -128 * kPx;
  s.z = playZ;
  s.angle = 0;
  s.paramB = 4096;  // how fast it may move; it settles as this falls
  s.drawKind = 1;
  TakeSerial(slot);
  SpawnPart(kStarArm, slot, 0);
  SpawnPart(kStarArm, slot, 1);
  s.state = 2;
}

void StepStar(int slot) {
  GameObject& s = Enemy(slot);
  s.wt += 1;
  switch (s.mode) {
    case 0:  // whirling in; it stops once it has had three seconds and faces down
      HoldInvulnerable(s);
      s.angle = WrapAngle(s.angle + 16);
      SteerX(s.paramB, slot, s.offX, enemyPool, 64);
      SteerY(s.paramB, slot, kHoverRow, enemyPool, 128);
      if (s.wt > 180 && s.angle >= 240 && s.angle <= 256) SetMode(s, 1);
      break;
    case 1:  // standing over its column while the rays are out, slowing to a hover
      if (s.paramB > 512) s.paramB -= 32;
      SteerX(s.paramB, slot, s.offX, enemyPool, 64);
      SteerY(s.paramB, slot, kHoverRow, enemyPool, 128);
      if (s.wt >= 720) SetMode(s, 2);
      break;
    default:  // climbing away
      SteerX(1024, slot, s.offX, enemyPool, 16);
      SteerY(4096, slot, -1024 * kPx, enemyPool, 64);
      break;
  }
  FaceUpright(s);
  Move(s);
  if (s.mode == 2) LeaveGroupAbove(slot, 256);
}

// The body takes everything it carries along.
void DieStar(int slot) { EnemyDeath(slot, 120, 0, 1, 1, 0); }

// ---- the parts: arms 151, segments 152, tip guns 153 --------------------------------------

int Side(const GameObject& e) { return 2 * e.flip - 1; }

// A part takes the star's phase from the part it hangs on and cannot be shot while the star
// is whirling in.
void FollowPhase(GameObject& p, const GameObject& parent) {
  p.mode = parent.mode;
  if (p.mode == 0) HoldInvulnerable(p);
}

void InitPart(int slot, int parentSlot, int part) {
  GameObject& p = Enemy(slot);
  const GameObject& parent = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  p.x = parent.x;
  p.y = parent.y;
  p.offZ = 1;  // behind what it hangs on
  p.z = parent.z + p.offZ;
  p.angle = parent.angle;
  p.drawKind = 1;
}

// Arms: parts 0 and 1, one to either side of the body.
void InitArm(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot, part);
  Enemy(slot).flip = part & 1;
}

void SetUpArm(int slot) {
  for (int k = 0; k < kSegments; ++k) SpawnPart(kStarSegment, slot, k);
  Enemy(slot).state = 2;
}

void StepArm(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& a = Enemy(slot);
  const GameObject* body = KeepDepthToParent(slot);
  if (!body) return;
  // 64 px out, square to the body's heading; it turns with the body.
  OrbitAround(enemyPool, slot, Side(a), body->angle, 256, 512, 0, 0, 256);
  FaceUpright(a);
  FollowPhase(a, *body);
}

// Segments: three to an arm, fanned 128 apart around the arm's outward ray. `angle` is the
// segment's ray; paramB how far out it has slid.
void InitSegment(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot, part);
  GameObject& s = Enemy(slot);
  s.flip = Enemy(parentSlot).flip;
  s.paramC = (part - 1) * 128;  // its place in the fan
}

void SetUpSegment(int slot) {
  SpawnPart(kStarTipGun, slot, 0);
  Enemy(slot).state = 2;
}

void SlideOut(int slot, const GameObject& from, int ray, int step, int reach) {
  GameObject& p = Enemy(slot);
  if (p.mode >= 1 && p.paramB < reach) p.paramB = p.paramB + step < reach ? p.paramB + step : reach;
  p.angle = ray;
  FaceUpright(p);
  // paramB counts sixteenths of a pixel.
  p.x = from.x + CosAt(ray) * p.paramB / 2;
  p.y = from.y + SinAt(ray) * p.paramB / 2;
}

void StepSegment(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& s = Enemy(slot);
  const GameObject* arm = KeepDepthToParent(slot);
  if (!arm) return;
  FollowPhase(s, *arm);
  const int outward = WrapAngle(arm->angle - Side(s) * 256 + s.paramC);
  SlideOut(slot, *arm, outward, 12, 1536);  // out to 96 px
}

void InitTipGun(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot, part);
  Enemy(slot).flip = Enemy(parentSlot).flip;
}

void SetUpTipGun(int slot) { Enemy(slot).state = 2; }

// Once fully out, every 128 frames: a flash, and half a second later a burst of eight down
// its ray, two frames apart, that reads as a dashed laser.
void StepTipGun(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& t = Enemy(slot);
  const GameObject* segment = KeepDepthToParent(slot);
  if (!segment) return;
  FollowPhase(t, *segment);
  SlideOut(slot, *segment, segment->angle, 16, 640);  // 40 px beyond its segment
  PlaceMuzzle(slot, 24);
  if (t.mode != 1 || t.paramB < 640) return;
  t.counterA += 1;
  if (t.counterA % 128 == 96) MuzzleFlash(slot, 1);
  if (t.counterA % 128 == 0) {
    PlayIfInView(slot, kSoundLaser);
    for (int k = 0; k < 8; ++k) FireFromMuzzle(slot, 128, t.angle, kRayBullet, 2 * k);
  }
}

// Arms, segments and tips are shot off one by one and leave the rest standing.
void DiePart(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 0); }

const EnemyTypeEntry kSpinningStarTypes[] = {
    {kSpinningStar, {SetUpStar, StepStar, DieStar, nullptr, 0}},
    {kStarArm, {SetUpArm, StepArm, DiePart, InitArm, 0}},
    {kStarSegment, {SetUpSegment, StepSegment, DiePart, InitSegment, 0}},
    {kStarTipGun, {SetUpTipGun, StepTipGun, DiePart, InitTipGun, 0}},
};

}  // namespace

extern const EnemyFamily kSpinningStarFamily = {"spinning star", kSpinningStarTypes,
                                                int(std::size(kSpinningStarTypes))};
