// The parts of the core of the last boss of stage 0 (1055..1064). Shots pass through all of
// them (hitClass 1) except the arms once the core fights and the creatures its spine lets
// out. The crest and the eyes stay on the dying core until it blows up; the rest dies with
// the core.
//
//   1055 crest above the core            1059 arms (pendulums), each with a bomb gun 1060
//   1056 spine of nine links, whose tip  1061 feelers that sweep below the core
//        releases creatures 1062 (which   1064 eyes
//        leave trail puffs 1063)
//   1057 pod hung on the first spine link while the core transforms, with its pendant 1058
#include <algorithm>
#include <cmath>
#include <cstdint>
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

using last_boss::FillScaleRing;
using last_boss::Owner;
using last_boss::Side;
using last_boss::StartOnParent;

namespace {

void SetActive(int slot) { Enemy(slot).state = 2; }

// A part's spawn: the row's constants, the parent's place and side, the core as owner.
GameObject& InitCorePart(int slot, int parentSlot) {
  GameObject& e = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  StartOnParent(e, p);
  ApplyEnemyConstants(slot);
  e.auxF = p.type == kLastBossCore ? parentSlot : p.auxF;
  return e;
}

void InitSidePart(int slot, int parentSlot, int part) {
  InitCorePart(slot, parentSlot).flip = part & 1;
}

void InitOnParent(int slot, int parentSlot, int part) { InitCorePart(slot, parentSlot); }

GameObject* CoreOf(const GameObject& e) { return Owner(e, kLastBossCore); }

// The core is dying and blowing up (its death sequence's mode 3).
bool CoreBlowingUp(const GameObject* core) {
  return !core || (core->state == 3 && core->mode >= 3);
}

// Waits `frames` frames in mode 99, then dies. Returns 1 while waiting.
int WaitThenDie(GameObject& e, int frames) {
  if (e.mode != 99) SetMode(e, 99);
  if (NextModeAfter(e, frames, 99)) e.state = 3;
  return 1;
}

// Moves the object by at most `pixels` px toward a point.
void CrawlToward(GameObject& e, int tx, int ty, int pixels) {
  const int64_t dx = int64_t(tx) - e.x, dy = int64_t(ty) - e.y;
  const double d = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
  if (d <= Px(pixels)) {
    e.x = tx;
    e.y = ty;
    return;
  }
  const Point p = PointFrom(e.x, e.y, pixels, AngleTo(tx, ty, e.x, e.y));
  e.x = p.x;
  e.y = p.y;
}

int DistancePx(int x0, int y0, int x1, int y1) {
  const double dx = double((x1 - x0) / kPx), dy = double((y1 - y0) / kPx);
  return int(std::sqrt(dx * dx + dy * dy));
}

// ---- 1055, crest; 1064, eyes --------------------------------------------------------------

void StepCrest(int slot) {
  GameObject& e = Enemy(slot);
  GameObject* core = CoreOf(e);
  if (e.mode == 99 || CoreBlowingUp(core)) {
    WaitThenDie(e, 60);
    return;
  }
  HoldInvulnerable(e);
  e.x = core->x;
  e.y = core->y - Px(48);
  e.z = core->z + e.offZ;
  e.angle = core->angle;
  e.drawAngle = WrapAngle(e.angle - 256);
  e.bright = core->bright;
  if (e.mode == 0 && core->mode >= 1) SetMode(e, 1);
  if (e.mode == 1) e.wt += 1;
}

void StepEye(int slot) {
  GameObject& e = Enemy(slot);
  GameObject* core = CoreOf(e);
  if (e.mode == 99 || CoreBlowingUp(core)) {
    WaitThenDie(e, 60);
    return;
  }
  HoldInvulnerable(e);
  e.bright = core->bright;
  e.x = core->x + Side(e) * Px(24);
  e.y = core->y + Px(28);
  e.z = core->z + e.offZ;
  e.histX[e.histIndex] = e.x;
  e.histY[e.histIndex] = e.y;
  e.histIndex = (e.histIndex + 1) % 32;
  if (e.mode == 0 && core->mode >= 1) SetMode(e, 1);
  if (e.mode == 1) e.wt += 1;
}

void DieCrest(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

// ---- 1056, spine ----------------------------------------------------------------------------

constexpr int kSpineLinks = 9;
constexpr int kSpineTipSequence = 123;
constexpr int kPodPart = 1;

// Per link 1..9: how far below its parent its anchor lies, how far it may stretch from the
// anchor while the core transforms, and how far once the core fights (px).
struct SpineJoint {
  int anchorY, reach, length;
};
constexpr SpineJoint kSpineJoints[kSpineLinks] = {
    {16, -32, 2}, {4, -32, 4}, {-4, -32, 8}, {0, -32, 12}, {0, -32, 12},
    {0, -32, 12}, {0, -32, 12}, {0, -32, 12}, {0, -80, 12}};

const SpineJoint& JointOf(const GameObject& l) {
  return kSpineJoints[Clamp(l.optionIndex, kSpineLinks, 1) - 1];
}

void InitSpine(int slot, int parentSlot, int part) {
  GameObject& l = InitCorePart(slot, parentSlot);
  const GameObject& p = Enemy(parentSlot);
  l.optionIndex = p.type == kCoreSpine ? p.optionIndex + 1 : 1;
  l.paramF = p.paramF;
  if (l.optionIndex >= kSpineLinks) l.sequence = kSpineTipSequence;
}

void SetUpSpine(int slot) {
  GameObject& l = Enemy(slot);
  if (l.optionIndex < kSpineLinks) SpawnPart(kCoreSpine, slot, 0);
  if (l.optionIndex == 1) SpawnPart(kCoreSpinePod, slot, kPodPart);
  l.state = 2;
}

// Keeps the link at `reach` px at most from its anchor, drifting outward at 1 px a frame
// while inside; straight down while it sits on the anchor.
void DriftFromAnchor(GameObject& l, int ax, int ay, int reach) {
  const int d = DistancePx(ax, ay, l.x, l.y);
  const int a = d == 0 ? 256 : AngleTo(l.x, l.y, ax, ay);
  const Point p = PointFrom(ax, ay, std::min(d + 1, reach), a);
  l.x = p.x;
  l.y = p.y;
}

// Every 512 frames the tip retches out a creature (until the core dies or an hour passes).
void ReleaseCreatures(int slot) {
  GameObject& l = Enemy(slot);
  if (l.wt >= 3600 || l.paramF != 0) return;
  l.counterA = (l.counterA + 1) % 1024;
  if (l.counterA % 512 == 127) {
    PlaySoundOnce(effectHandles[kSoundRetch]);
    SpawnPart(kCoreCreature, slot, 0);
  }
}

void StepSpine(int slot) {
  GameObject& l = Enemy(slot);
  if (l.mode == 99) {
    WaitThenDie(l, 10);
    return;
  }
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 3) {
    if (l.optionIndex == 1) {
      l.state = 3;  // the first link dies with the core
    } else {
      WaitThenDie(l, 10);
    }
    return;
  }
  HoldInvulnerable(l);
  const GameObject* core = CoreOf(l);
  if (core) l.bright = core->bright;
  l.paramF = p->paramF;
  const SpineJoint& j = JointOf(l);
  const int ax = p->x, ay = p->y + Px(j.anchorY);
  l.wt += 1;
  switch (l.mode) {
    case 0:  // folded on its parent
      l.x = ax;
      l.y = ay;
      l.z = p->z + l.offZ;
      if (p->mode >= 1) SetMode(l, 1);
      break;
    case 1:  // it unfurls
      DriftFromAnchor(l, ax, ay, std::abs(j.reach));
      l.z = p->z + l.offZ;
      if (p->mode >= 2) {
        SetMode(l, 2);
        l.offZ = Px(24);
      }
      break;
    default:  // 2: drawn in tight, reaching into the depth
      DriftFromAnchor(l, ax, ay, j.length);
      l.z += Clamp(p->z + l.offZ - l.z, Px(1), -Px(1));
      break;
  }
  if (l.optionIndex >= kSpineLinks) ReleaseCreatures(slot);
}

void DieSpine(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

// ---- 1057, pod; 1058, pendant ---------------------------------------------------------------

// Smoke rising from the pod on every even frame.
void Smoke(int slot) {
  GameObject& e = Enemy(slot);
  if (e.wt % 2 != 0) return;
  const int r = NextRandom();
  if (r % 8 == 0) PlaySoundOnce(effectHandles[kSoundSpurt]);
  for (int i = 0; i < 2; ++i) {
    const int depth = NextRandom();
    const int speed = NextRandom();
    const int angle = NextRandom();
    SpawnParticle((speed % 32) * 8 + 512, WrapAngle(672 + angle % 192), e.x, e.y - Px(64),
                  e.z + 32 * (depth % 2) + 6 * i + 1, 0, 0, i == 0 ? 0 : 6);
  }
}

void SetUpPod(int slot) {
  SpawnPart(kCorePendant, slot, 0);
  Enemy(slot).state = 2;
}

void StepPod(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 3) {
    e.state = 3;  // and so it stays until the boss's group is freed
    return;
  }
  HoldInvulnerable(e);
  e.wt += 1;
  switch (e.mode) {
    case 0:
      e.x = p->x;
      e.y = p->y;
      e.z = p->z + e.offZ;
      Smoke(slot);
      if (p->mode == 1) SetMode(e, 1);
      break;
    case 1:  // it crawls down until it hangs about 112 px below the link
      CrawlToward(e, p->x, p->y + Px(16 + 96), 1);
      e.z = p->z + e.offZ;
      if (e.wt < 360) Smoke(slot);
      if (p->mode == 2) {
        SetMode(e, 2);
        e.sequence = kSpineTipSequence;
      }
      break;
    default: {  // 2: gone the next frame, with its pendant
      const int pendant = LivePart(slot, 0);
      if (pendant >= 0) Enemy(pendant).state = 0;
      e.state = 0;
      break;
    }
  }
}

void StepPendant(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 3) {
    e.state = 3;
    return;
  }
  HoldInvulnerable(e);
  e.x = p->x;
  e.y = p->y + Px(140);
  e.z = p->z + e.offZ;
}

// A dying pod or pendant keeps its slot; the core's end frees it with the group.
void StayDying(int slot) {}

// ---- 1059, arms; 1060, bomb guns; 1061, feelers ---------------------------------------------

// (optionIndex, auxA, auxB, paramD): the arm's turn from the core's heading, the elbow's
// spread and distance (px), and how hard it swings.
constexpr int kArmTurn = 384, kArmSpread = 200, kArmElbow = 40, kArmSwing = 0;
constexpr int kFeelerTurn = 320, kFeelerSpread = 128, kFeelerElbow = 24, kFeelerSwing = 1;

void InitArm(int slot, int parentSlot, int part) {
  GameObject& a = InitCorePart(slot, parentSlot);
  a.flip = part & 1;
  a.optionIndex = kArmTurn;
  a.auxA = kArmSpread;
  a.auxB = kArmElbow;
  a.paramD = kArmSwing;
  a.angleOffset = 288 * Side(a);
}

void SetUpArm(int slot) {
  SpawnPart(kCoreBombGun, slot, 0);
  Enemy(slot).state = 2;
}

void HangArm(int slot, int radius2) {
  GameObject& a = Enemy(slot);
  const GameObject& core = *ParentOf(slot);
  const int side = Side(a);
  OrbitAround(enemyPool, slot, side, WrapAngle(core.angle - side * a.optionIndex), a.auxA,
              8 * a.auxB, 0, radius2, WrapAngle(512 * (a.flip + 1)));
  a.z = core.z + a.offZ;
}

// Distance of the heading from where the limb hangs at rest.
int SwingDelta(const GameObject& a) {
  return std::abs(AngleDelta(a.angle, 256 - Side(a) * (a.optionIndex - 256)));
}

void StepArm(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& a = Enemy(slot);
  const GameObject* core = ParentOf(slot);
  if (!core) return;
  const int side = Side(a);
  HangArm(slot, 480);
  if (a.mode == 0) {
    HoldInvulnerable(a);
    a.angleOffset = 288 * side;
    if (core->mode == 2) {
      SetMode(a, 1);
      a.paramE = 0;
      a.paramF = side;
      a.hitClass = 8;
    }
    return;
  }
  a.wt += 1;  // a pendulum
  const int d = SwingDelta(a);
  if (d > 256) a.paramF = (a.paramD + 4) * side;
  if (d < 128) a.paramF = -(a.paramD + 4) * side;
  a.paramE = Clamp(a.paramE + a.paramF, 32, -32);
  a.angleOffset += a.paramE / 20;
}

void DieArm(int slot) { EnemyDeath(slot, 120, 0, 2, 1, 0); }

void StepBombGun(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& g = Enemy(slot);
  const GameObject* arm = ParentOf(slot);
  if (!arm) return;
  HoldInvulnerable(g);
  g.x = arm->x;
  g.y = arm->y;
  g.z = arm->z + g.offZ;
  g.angle = arm->angle;
  g.drawAngle = WrapAngle(g.angle - 256);
  if (g.mode == 0) {  // it wakes with its arm
    if (arm->mode == 1) SetMode(g, 1);
    return;
  }
  g.wt += 1;
  if (g.wt <= 120) return;
  PlaceMuzzleAt(slot, 40, g.angle, -100);
  g.counterA = (g.counterA + 1) % 1024;
  if (g.counterA % 640 == 30) MuzzleFlash(slot, 1);
  if (g.counterA % 640 == 90) {
    PlayIfInView(slot, kSoundEnemyShotBubble);
    FireFromMuzzle(slot, 0, 256, kBulletMissile);
  }
}

void DieBombGun(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

void InitFeeler(int slot, int parentSlot, int part) {
  GameObject& f = InitCorePart(slot, parentSlot);
  f.flip = part & 1;
  f.optionIndex = kFeelerTurn;
  f.auxA = kFeelerSpread;
  f.auxB = kFeelerElbow;
  f.paramD = kFeelerSwing;
  f.angleOffset = 240 * Side(f);
  f.alpha = 0;  // it fades in when the core fights
}

void StepFeeler(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& f = Enemy(slot);
  const GameObject* core = ParentOf(slot);
  if (!core) return;
  const int side = Side(f);
  HoldInvulnerable(f);
  HangArm(slot, int(int64_t(f.scale) * 1328 / 65536));
  if (f.mode == 0) {
    f.angleOffset = 240 * side;
    if (core->mode == 2) {
      SetMode(f, 1);
      f.paramE = 0;
      f.paramF = side;
    }
    return;
  }
  f.wt += 1;
  f.alpha = std::min(f.alpha + 1, 254);
  const int d = SwingDelta(f);
  if (d > 260) f.paramF = f.paramD * side;
  if (d < 252) f.paramF = -f.paramD * side;
  f.paramE = Clamp(f.paramE + f.paramF, 4, -4);
  f.angleOffset += f.paramE;
}

void DieFeeler(int slot) {
  GameObject& f = Enemy(slot);
  f.alpha = std::max(f.alpha - 4, 0);
  EnemyDeath(slot, 60, 0, 2, 1, 0);
}

// ---- 1062, creature; 1063, trail puff -------------------------------------------------------

void InitCreature(int slot, int parentSlot, int part) {
  GameObject& c = InitCorePart(slot, parentSlot);
  c.scale = 32767;
  c.frame = 0;
  c.angle = 768;
  const GameObject* core = CoreOf(c);
  // The side of the core it came out on decides the side it keeps to.
  c.flip = core && c.x < core->x ? 0 : 1;
}

void StepCreature(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& c = Enemy(slot);
  const GameObject& ship = Ship();
  const int side = Side(c);
  AnimateStep(slot, enemyPool, 4);
  if (c.frame >= 4) c.frame = 0;
  c.wt += 1;
  switch (c.mode) {
    case 0:  // rising from the depth to just above the ship, growing
      HoldInvulnerable(c);
      FaceShip(slot, 4);
      SteerX(3072, slot, ship.x + side * 200, enemyPool, 64);
      SteerY(2048, slot, ship.y - Px(128), enemyPool, 128);
      SteerZ(1024, slot, playZ - Px(10), enemyPool, 32);
      c.scale = std::min(c.scale + 256, 65536);
      if (c.wt % 2 == 0) SpawnPart(kCoreTrailPuff, slot, 1);
      Move3D(c);
      c.z = Clamp(c.z, playZ + Px(4000), playZ - 2);
      if (c.z < playZ && c.scale >= 65536) {
        c.z = playZ - c.zLimit;
        c.zv = 0;
        SetMode(c, 1);
      }
      break;
    case 1:
      FaceShip(slot, 4);
      SteerX(4096, slot, ship.x + side * Px(128), enemyPool, 128);
      SteerY(2048, slot, ship.y - Px(200), enemyPool, 64);
      c.counterA = (c.counterA + 1) % 239;
      PlaceMuzzle(slot, 32);
      if (c.counterA == 120) MuzzleFlash(slot, 1);
      if (c.counterA == 180) FireFromMuzzle(slot, 32, c.angle, 4);
      Move(c);
      if (c.wt > 360) {
        SetMode(c, 2);
        c.offX = c.x;
      }
      break;
    default:  // 2: it turns away and leaves upward
      TurnToAngle(c, 768, 8);
      SteerX(1024, slot, c.offX, enemyPool, 64);
      SteerY(4096, slot, Px(-1024), enemyPool, 64);
      Move(c);
      if (c.y < Px(boundTop - 256)) {
        c.state = 0;
        return;
      }
      break;
  }
  c.drawAngle = WrapAngle(c.angle - 256);
}

void DieCreature(int slot) { EnemyDeath(slot, 80, 0, 0, 1, 1); }

void InitPuff(int slot, int parentSlot, int part) {
  GameObject& p = Enemy(slot);
  const GameObject& c = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  p.x = c.x;
  p.y = c.y;
  p.z = c.z + 1;
  p.drawKind = 1;
  p.scale = c.scale / 2;
  p.alpha = 160;
  p.frame = 8;
}

void SetUpPuff(int slot) {
  GameObject& p = Enemy(slot);
  const int r = NextRandom();
  const int r2 = NextRandom();
  p.xv = CosAt(r) * (r2 % 24);
  p.yv = SinAt(r) * (r2 % 24);
  p.state = 2;
}

void StepPuff(int slot) {
  if (DieWithParent(slot)) {
    Enemy(slot).state = 0;
    return;
  }
  GameObject& p = Enemy(slot);
  SteerZ(64, slot, playZ, enemyPool, 8);
  p.scale = std::min(p.scale + 64, 65536);
  p.alpha = std::max(p.alpha - 4, 0);
  if (p.alpha < 4) {
    p.state = 0;
    return;
  }
  Move3D(p);
}

void FreeAtOnce(int slot) { Enemy(slot).state = 0; }

const EnemyTypeEntry kCorePartsTypes[] = {
    {kCoreCrest, {SetActive, StepCrest, DieCrest, InitSidePart, 0}},
    {kCoreSpine, {SetUpSpine, StepSpine, DieSpine, InitSpine, 0}},
    {kCoreSpinePod, {SetUpPod, StepPod, StayDying, InitSidePart, 0}},
    {kCorePendant, {SetActive, StepPendant, StayDying, InitSidePart, 0}},
    {kCoreArm, {SetUpArm, StepArm, DieArm, InitArm, 0}},
    {kCoreBombGun, {SetActive, StepBombGun, DieBombGun, InitOnParent, 0}},
    {kCoreFeeler, {SetActive, StepFeeler, DieFeeler, InitFeeler, 0}},
    {kCoreCreature, {SetActive, StepCreature, DieCreature, InitCreature, 0}},
    {kCoreTrailPuff, {SetUpPuff, StepPuff, FreeAtOnce, InitPuff, 0}},
    {kCoreEye, {SetActive, StepEye, DieCrest, InitSidePart, 0}},
};

}  // namespace

extern const EnemyFamily kCorePartsFamily = {"core parts", kCorePartsTypes,
                                             int(std::size(kCorePartsTypes))};
