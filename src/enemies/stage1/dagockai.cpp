// The last boss of stage 1: a great insect in two bodies. The front body (1110) rises from
// below into the top of the field with the rear body (1111) hanging behind it on its wings
// (1112). It fights in three phases and, once destroyed, falls away: the rear body breaks
// loose, grows a tail, a head and feelers, shows its own name and fights on alone, passing
// the ship six times from below and from above before it leaves. Its death or its leaving
// ends the stage. The husks (1121) are empty rear bodies the area controller lets fall past.
//
// Front body 1110, phases over `mode`:
//   0  8 frames
//   1  rising out of the depth, invulnerable; within the plane: 2
//   2  960 frames (invulnerable for the first 479): turns to the ship, wandering shots
//   3  the big beam sweeping below it, then a stream of fliers; until destroyed
// Rear body 1111:
//   0..2  hung behind the front body, following its mode (0, then 1 at its 2, 2 at its 3)
//   3     broken loose, invulnerable: grows its tail and head (240), feelers (360), its name
//         (600); the fight after 840 frames
//   4, 5  the fight: 1080 frames low over the ship, 960 high above it, by turns
//   6     after the sixth low pass: it leaves upward and the stage ends
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage1/dagockai_common.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "stages/captions.h"

using dagockai::Along;
using dagockai::Breathe;
using dagockai::Holder;
using dagockai::PuffExhaust;
using dagockai::TurnWithInertia;

namespace {

constexpr int kBlastParticle = 13;
constexpr int kChargeParticle = 30;
constexpr int kSparkParticle = 35;

// Where the front body starts: below the field and deep under the plane.
constexpr int kFrontStartY = 1024;
constexpr int kFrontStartDepth = 512;

// Rear body: passes through its low phase before it leaves, and its dying frames.
constexpr int kLowPasses = 6;
constexpr int kRearDriftFrames = 360;
constexpr int kRearBurstFrame = 360;
constexpr int kRearGoneFrame = 480;

// A blast somewhere on the body, now and then with its sound.
void Blast(const GameObject& e) {
  const int a = NextRandom();
  const int reach = e.hitW * 17 / 10;
  const int d = reach > 0 ? NextRandom() % reach : (NextRandom(), 0);
  SpawnParticle(0, 0, e.x + d * CosAt(a) * 8, e.y + d * SinAt(a) * 8, e.z - Px(1), 0, 0,
                kBlastParticle);
  if (NextRandom() % 4 == 0) PlaySoundOnce(effectHandles[kSoundBom1]);
}

// ---- 1110, the front body -----------------------------------------------------------------

// Born of its controller, which it keeps in `spawner`; a group of its own.
void InitFrontBody(int slot, int controllerSlot, int part) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.spawner = controllerSlot;
  b.parent = -1;
  b.x = 0;
  b.y = Px(kFrontStartY);
  b.z = playZ + Px(kFrontStartDepth);
  b.angle = 768;
  b.drawAngle = WrapAngle(b.angle + 256);
  b.drawKind = 1;
  TakeSerial(slot);
}

void SetUpFrontBody(int slot) {
  GameObject& b = Enemy(slot);
  SetMode(b, 0);
  SpawnPart(kDagockaiRear, slot, dagockai::kRearPart);
  b.state = 2;
}

void Rise(int slot) {
  GameObject& b = Enemy(slot);
  HoldInvulnerable(b);
  b.wt += 1;
  SteerX(2048, slot, 1, enemyPool, 64);
  SteerY(4096, slot, Px(-64), enemyPool, 64);
  SteerZ(1200, slot, playZ - Px(1), enemyPool, 64);
  if (b.wt > 300) TurnWithInertia(b, AngleToPlayer(slot), 4, 2);
  Move3D(b);
  if (b.z < playZ) {
    b.z = playZ + 16;
    b.zv = 0;
    SetMode(b, 2);
    b.counterA = 0;
  }
}

// Turns to the ship, then lets out a line of wanderers along its heading.
void Wanderers(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  if (b.wt < 480) HoldInvulnerable(b);
  SteerX(1024, slot, 1, enemyPool, 64);
  SteerY(1024, slot, Px(32), enemyPool, 64);
  b.counterA = (b.counterA + 1) % 200;
  if (b.counterA < 130) TurnWithInertia(b, AngleToPlayer(slot), 8, 2);
  PlaceMuzzleAt(slot, 128, b.angle, -8);
  if (b.counterA == 70) MuzzleFlash(slot, 2);
  if (b.counterA > 130 && b.counterA % 4 == 0) {
    PlayIfInView(slot, kSoundEnemyShot);
    FireFromMuzzle(slot, 24, b.angle, kBulletWanderer);
  }
  if (b.wt > 960) {
    SetMode(b, 3);
    b.counterA = 0;
  }
}

// The announced special attack: a charge, then the big beam (a whip hung on the muzzle) that
// sweeps from side to side below it, and later a stream of fliers.
void BigBeam(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  if (b.wt < 300) HoldInvulnerable(b);
  SteerX(2048, slot, 1, enemyPool, 64);
  SteerY(2048, slot, Px(32), enemyPool, 64);
  if (b.wt % 2 == 0) {
    const int side = ((b.wt - 360) / 280) % 2 == 0 ? -1 : 1;
    const int tx = b.wt < 360 ? 0 : side * Px(256);
    TurnWithInertia(b, AngleTo(tx, Px(640), b.x, b.y), 4, 4);
  }
  PlaceMuzzleAt(slot, 180, b.angle, -8);
  if (b.counterA < 1 << 20) b.counterA += 1;
  if (b.counterA == 60) StageCaption(3, 0);
  if (b.counterA == 120) {
    PlaySoundOnce(effectHandles[kSoundOmenSpecial]);
    SpawnParticle(0, 0, b.targetX, b.targetY, b.targetZ, 0, slot, kChargeParticle);
  }
  if (b.wt == 360) {
    const int beam = FireFromMuzzle(slot, 24, b.angle, kBulletWhip);
    if (beam >= 0) bulletPool.slot[beam].parent = slot;
  }
  if (b.wt > 330 && b.wt % 48 == 0) PlaySoundOnce(effectHandles[kSoundBlaster]);
  if (b.wt > 240 && b.wt % 4 == 0) {
    const int r = NextRandom();
    const int r2 = NextRandom();
    SpawnParticle((r % 16) * 8 + 256, WrapAngle(b.angle - 128 + r2 % 256), b.targetX,
                  b.targetY, b.targetZ, 0, 0, kSparkParticle);
  }
  if (b.wt > 840 && b.wt < 1680 && b.wt % 20 == 0) {
    SpawnPart(kDagockaiFlier, slot, dagockai::kFlierPart);
  }
}

void StepFrontBody(int slot) {
  GameObject& b = Enemy(slot);
  b.drawAngle = WrapAngle(b.angle + 256);
  Breathe(b, 0);
  switch (b.mode) {
    case 0:
      HoldInvulnerable(b);
      NextModeAfter(b, 8, 1);
      return;
    case 1:
      Rise(slot);
      return;
    case 2:
      Wanderers(slot);
      break;
    default:  // 3
      BigBeam(slot);
      break;
  }
  Move(b);
}

// It falls away burning; the rear body breaks loose and lives on (a single blast: the group
// is left alone).
void DieFrontBody(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC % 8 == 7) Blast(b);
  EnemyDeath(slot, 180, 0, 0, 1, 0);
}

// ---- 1111, the rear body ------------------------------------------------------------------

void InitRearBody(int slot, int bodySlot, int part) {
  GameObject& r = Enemy(slot);
  const GameObject& body = Enemy(bodySlot);
  ApplyEnemyConstants(slot);
  r.angle = body.angle;
  r.drawAngle = WrapAngle(r.angle + 256);
  const Point p = Along(body.x, body.y, 1024, WrapAngle(body.angle + 512));
  r.x = p.x;
  r.y = p.y;
  r.z = body.z + r.offZ;
  r.drawKind = 1;
}

// Wings, and a pair of short legs that tremble for good.
void SetUpRearBody(int slot) {
  GameObject& r = Enemy(slot);
  SpawnPart(kDagockaiWing, slot, dagockai::kLeftWingPart);
  SpawnPart(kDagockaiWing, slot, dagockai::kRightWingPart);
  for (int part : {0, 1}) {
    const int leg = SpawnPart(kDagockaiLeg, slot, part);
    if (leg < 0) continue;
    Enemy(leg).paramA = dagockai::kBodyLegGrowth;
    Enemy(leg).paramB = dagockai::kBodyLegSettle;
  }
  SetMode(r, 0);
  r.state = 2;
}

// 128 px behind the front body, its mode one step behind the body's. Returns 0 once the
// front body is no longer alive: the rear body has broken loose (mode 3).
int HangBehindBody(int slot) {
  GameObject& r = Enemy(slot);
  HoldInvulnerable(r);
  const GameObject* body = Holder(slot);
  if (!body || body->state != 2) {
    SetMode(r, 3);
    r.angleOffset = 0;
    r.xv = r.yv = r.zv = 0;
    return 0;
  }
  r.angle = body->angle;
  const Point p = Along(body->x, body->y, 1024, WrapAngle(body->angle + 512));
  r.x = p.x;
  r.y = p.y;
  r.z = body->z + r.offZ;
  r.wt += 1;
  if (r.wt % 2 == 0) PuffExhaust(r);
  if (r.mode == 0 && body->mode >= 2) SetMode(r, 1);
  if (r.mode == 1 && body->mode >= 3) SetMode(r, 2);
  return 1;
}

// Loose: it rights itself and settles near the top while its tail, head and feelers grow.
void BreakLoose(int slot) {
  GameObject& r = Enemy(slot);
  HoldInvulnerable(r);
  r.wt += 1;
  TurnWithInertia(r, 768, 8, 4);
  SteerY(2048, slot, Px(128), enemyPool, 60);
  Move(r);
  if (r.wt > 240 && r.wt < 420 && r.wt % 30 == 0) PlaySoundOnce(effectHandles[kSoundStretch]);
  if (r.wt == 240) {
    r.optionIndex = 0;  // the tail counts its segments from here
    SpawnPart(kDagockaiTail, slot, dagockai::kTailPart);
    SpawnPart(kDagockaiHead, slot, dagockai::kHeadPart);
  }
  if (r.wt == 360) {
    SpawnPart(kDagockaiFeeler, slot, dagockai::kFirstFeelerPart);
    SpawnPart(kDagockaiFeeler, slot, dagockai::kFirstFeelerPart + 1);
  }
  if (r.wt == 600) StageCaption(2, 1);
  if (r.wt > 840) SetMode(r, 4);
}

// The fight: low over the ship (mode 4) or high above it (mode 5), swinging from side to
// side every 180 frames, diving deep under the plane while it moves to its new place.
void Fight(int slot) {
  GameObject& r = Enemy(slot);
  r.wt += 1;
  const bool low = r.mode == 4;
  const int side = (r.wt / 180) % 2 == 0 ? -1 : 1;
  SteerX(1024, slot, side * Px(low ? 100 : 160), enemyPool, 16);
  SteerY(2048, slot, low ? Px(416) : 0, enemyPool, 32);
  SteerZ(4096, slot, r.wt <= 120 ? playZ + Px(256) : playZ + 64, enemyPool, 64);
  Move3D(r);
  r.z = Clamp(r.z, playZ + Px(512), playZ + 64);
  const int heading = low && r.wt > 180 && r.wt < 600 ? AngleToPlayer(slot)
                                                       : WrapAngle(768 + SinAt(r.wt * 2) / 2);
  TurnToAngle(r, heading, 1);
  if (low && r.wt > 1080) {
    r.paramA += 1;
    SetMode(r, r.paramA >= kLowPasses ? 6 : 5);
    if (r.mode == 6) r.zv = 0;
  } else if (!low && r.wt > 960) {
    SetMode(r, 4);
  }
}

// Its time is up: it flies off upward, and the stage is over.
void Leave(int slot) {
  GameObject& r = Enemy(slot);
  r.wt += 1;
  TurnToAngle(r, 768, 1);
  SteerY(4096, slot, Px(-2048), enemyPool, 64);
  Move(r);
  if (r.y < Px(-1024)) {
    FreeGroup(slot);
    r.state = 0;
    stagePhase = 255;
  }
}

void StepRearBody(int slot) {
  GameObject& r = Enemy(slot);
  r.drawAngle = WrapAngle(r.angle + 256);
  Breathe(r, 0);
  if (r.mode <= 2 && HangBehindBody(slot)) return;
  switch (r.mode) {
    case 3:
      BreakLoose(slot);
      break;
    case 4:
    case 5:
      Fight(slot);
      break;
    default:  // 6
      Leave(slot);
      break;
  }
}

// It sinks trembling toward the middle of the field, bursts and fades; the stage is then
// over.
void DieRearBody(int slot) {
  GameObject& r = Enemy(slot);
  if (r.counterC < 600) FadeMusic(6);
  if (r.counterC == 0) {
    r.z += Px(16);
    r.offX = r.x;
    r.offY = r.y;
  }
  if (r.counterC >= 120) r.z += 1500;
  if (r.counterC < kRearDriftFrames) {
    const int a = NextRandom();
    const int e = NextRandom() % 16;
    const int g = AngleTo(0, Px(240), r.offX, r.offY);
    r.offX += CosAt(g) * 4;
    r.offY += SinAt(g) * 4;
    r.x = r.offX + e * CosAt(a) * 8;
    r.y = r.offY + e * SinAt(a) * 8;
    if (r.counterC % 8 == 7) Blast(r);
    EnemyDeath(slot, 370, 0, 0, 1, 1);
  } else {
    r.counterC += 1;
  }
  if (r.counterC > kRearDriftFrames - 1) r.alpha = std::max(r.alpha - 4, 0);
  if (r.counterC == kRearBurstFrame) {
    for (int angle = 0; angle <= 640; angle += 128) {
      SpawnParticle(256, angle, r.x, r.y, r.z - Px(1), 0, 0, kBlastParticle);
    }
    if (r.deathKind >= 0 && r.deathKind < kEffectSlots) {
      PlaySoundOnce(effectHandles[r.deathKind]);
    }
  }
  if (r.counterC >= kRearGoneFrame) {
    r.state = 0;
    stagePhase = 255;
  }
}

// ---- 1121, husks --------------------------------------------------------------------------

// Placed by the area controller, which then sets where it starts (x, y, z), its heading and
// how quickly it changes depth (paramA). A group of its own with its two legs, so that
// freeing it never reaches the controller.
void InitHusk(int slot, int controllerSlot, int part) {
  GameObject& h = Enemy(slot);
  ApplyEnemyConstants(slot);
  h.angle = 768;
  h.drawAngle = WrapAngle(h.angle + 256);
  h.drawKind = 1;
  TakeSerial(slot);
}

void SetUpHusk(int slot) {
  GameObject& h = Enemy(slot);
  h.offX = h.x + 1;
  h.offY = Px(1024);
  h.offZ = h.z;
  for (int part : {0, 1}) {
    const int leg = SpawnPart(kDagockaiLeg, slot, part);
    if (leg < 0) continue;
    Enemy(leg).paramA = dagockai::kBodyLegGrowth;
    Enemy(leg).paramB = dagockai::kBodyLegSettle;
  }
  h.state = 2;
}

// It drops out of the bottom of the field and is gone.
void StepHusk(int slot) {
  GameObject& h = Enemy(slot);
  HoldInvulnerable(h);
  h.drawAngle = WrapAngle(h.angle + 256);
  Breathe(h, 0);
  h.wt += 1;
  if (h.wt % 2 == 0) PuffExhaust(h);
  SteerX(2048, slot, h.offX, enemyPool, 140);
  SteerY(10240, slot, h.offY, enemyPool, 256);
  SteerZ(4096, slot, h.offZ, enemyPool, (h.paramA + 4) * 32);
  Move3D(h);
  if (h.y > Px(1200)) {
    FreeGroup(slot);
    h.state = 0;
  }
}

void DieHusk(int slot) { EnemyDeath(slot, 60, 0, 0, 1, 0); }

const EnemyTypeEntry kDagockaiTypes[] = {
    {kDagockai, {SetUpFrontBody, StepFrontBody, DieFrontBody, InitFrontBody, kSpawnNoLink}},
    {kDagockaiRear, {SetUpRearBody, StepRearBody, DieRearBody, InitRearBody, 0}},
    {kDagockaiHusk, {SetUpHusk, StepHusk, DieHusk, InitHusk, 0}},
};

}  // namespace

extern const EnemyFamily kDagockaiFamily = {"dagockai", kDagockaiTypes,
                                            int(std::size(kDagockaiTypes))};
