// Boss 1090's parts:
//   1091 lower body (part 0): opens after 1800 frames or once the body sinks into its fourth
//        phase, then retches glow puffs and a spore every 280 frames; hangs an auxiliary 123
//        below itself and carries two eyes
//   1094 eyes (parts 1, 2 of 1091): eyeballs rolling in their sockets after the ship, firing
//        fans of five
//   1092 upper body (part 1): can be shot after 600 frames; breaking it lets out 48 larvae
//   1093 larvae: a brood of their own (a fresh group, in no children list), parented to the
//        body; they swarm about it, then come down after the ship
//   1095 glow puffs shed by the lower body and the spores
//   904  spores launched by the lower body: they swell, turn toward the ship and drift on
#include <cstdint>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kEyeBullet = 2;
constexpr int kLarvaBullet = kBulletSlowSpin;
constexpr int kExplosion = 13;
constexpr int kLarvae = 48;
constexpr int kBreathFrames = 4;

// Frame of a four-frame breathing loop from a free-running count.
int Breath(GameObject& e, int framesPerImage) {
  return (e.counterB++ / framesPerImage) % kBreathFrames;
}

// The part takes its row and its side, and starts on its parent.
GameObject& InitOnParent(int slot, int parentSlot) {
  GameObject& e = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  e.x = p.x;
  e.y = p.y;
  e.z = p.z;
  e.flip = p.flip;
  e.drawAngle = 0;
  e.drawKind = 1;
  return e;
}

// ---- 1091, lower body ----------------------------------------------------------------------

constexpr int kHangerPart = 0;
constexpr int kFirstEyePart = 1;

void FollowBody(GameObject& l, const GameObject& body) {
  l.x = body.x;
  l.y = body.y + Px(138);
  l.z = body.z + l.offZ;
  l.drawAngle = 0;
}

void InitLower(int slot, int parentSlot, int) {
  GameObject& l = InitOnParent(slot, parentSlot);
  FollowBody(l, Enemy(parentSlot));
}

void SetUpLower(int slot) {
  GameObject& l = Enemy(slot);
  for (int& c : l.children) c = -1;
  const int hanger = SpawnPart(kHangingRoot, slot, kHangerPart);
  if (hanger >= 0) Enemy(hanger).paramA = 1;
  for (int k = 0; k < 2; ++k) SpawnPart(kMoffaririsEye, slot, kFirstEyePart + k);
  SetMode(l, 0);
  l.state = 2;
}

// Eight glow puffs and a spore out of its mouth.
void Retch(int slot) {
  GameObject& l = Enemy(slot);
  PlaySoundOnce(effectHandles[kSoundSpew]);
  for (int i = 0; i < 8; ++i) {
    const int puff = SpawnPart(kGlowPuff, slot, 0);
    const int r = NextRandom();
    const int r2 = NextRandom();
    if (puff < 0) continue;
    GameObject& p = Enemy(puff);
    p.x = l.targetX;
    p.y = l.targetY;
    p.xv = (r % 16 - 8) * 384;
    p.yv = (r2 % 8 + 8) * 128;
  }
  SpawnEnemy(0, 256, l.targetX, l.targetY, l.z - 8, kSpore, 300);
}

void StepLower(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& l = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (!body) return;
  FollowBody(l, *body);
  l.frame = Breath(l, 12);
  if (l.mode == 0) {
    HoldInvulnerable(l);
    l.wt += 1;
    if (body->mode == 4 || l.wt > 1800) {
      l.hitClass = 2;
      SetMode(l, 1);
    }
    return;
  }
  l.wt += 1;
  if (l.wt <= 240) HoldInvulnerable(l);
  l.counterA = (l.counterA + 1) % 2800;
  l.targetX = l.x;
  l.targetY = l.y + Px(44);
  l.targetZ = l.z - 8;
  if (l.counterA % 280 == 1) MuzzleFlash(slot, 2);
  if (l.counterA % 280 == 60) Retch(slot);
}

// It burns on the body for two seconds, bursting here and there.
void DieLower(int slot) {
  GameObject& l = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (body && body->state != 0) FollowBody(l, *body);
  if (l.counterC % 6 == 1) {
    const int r = NextRandom();
    const int r2 = NextRandom();
    const Point p = PointFrom(l.x, l.y, r2 % 128, r % 1024);
    SpawnParticle(0, 0, p.x, p.y, l.z - Px(1), 0, 0, kExplosion);
  }
  EnemyDeath(slot, 120, 0, 2, 1, 1);
}

// ---- 1094, eyes ----------------------------------------------------------------------------

constexpr int kEyeReachPx = 12;  // how far an eyeball rolls from the middle of its socket

int EyeSide(const GameObject& e) { return 2 * e.paramA - 1; }

Point Socket(const GameObject& e, const GameObject& lower) {
  return Point{lower.x + EyeSide(e) * Px(65), lower.y - Px(78)};
}

void InitEye(int slot, int parentSlot, int part) {
  GameObject& e = InitOnParent(slot, parentSlot);
  const GameObject& lower = Enemy(parentSlot);
  e.paramA = (part - kFirstEyePart) & 1;
  e.flip = e.paramA;  // the right eye is the left one mirrored
  const Point s = Socket(e, lower);
  e.x = s.x;
  e.y = s.y;
  // Just in front of the shell (its row's depth offset), so the eyes show over any painting
  // of the lower body.
  e.z = lower.z + e.offZ;
  e.histX[0] = lower.x;
  e.histY[0] = lower.y;
  SetMode(e, 0);
}

void StepEye(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject* lower = ParentOf(slot);
  if (!lower) return;
  HoldInvulnerable(e);
  e.wt += 1;
  e.z = lower->z + e.offZ;
  e.drawAngle = 0;
  e.frame = Breath(e, 10);
  // Carried along by the lower body.
  e.x += lower->x - e.histX[0];
  e.y += lower->y - e.histY[0];
  e.histX[0] = lower->x;
  e.histY[0] = lower->y;
  // Rolling after the ship, held in its socket.
  const Point s = Socket(e, *lower);
  e.angle = AngleToPlayer(slot);
  e.xv = Clamp(e.xv + CosAt(e.angle) * 2, 2048, -2048);
  e.yv = Clamp(e.yv + SinAt(e.angle) * 2, 2048, -2048);
  const int cx = e.x + e.xv / 2, cy = e.y + e.yv / 2;
  const int64_t dx = (int64_t(cx) - s.x) / kPx, dy = (int64_t(cy) - s.y) / kPx;
  if (dx * dx + dy * dy < kEyeReachPx * kEyeReachPx) {
    e.x = cx;
    e.y = cy;
  } else {
    const int a = AngleTo(cx, cy, s.x, s.y);
    e.x = s.x + CosAt(a) * 88;
    e.y = s.y + SinAt(a) * 88;
  }
  e.counterA = (e.counterA + 1) % 1024;
  e.targetX = e.x;
  e.targetY = e.y;
  e.targetZ = e.z - 32;
  if (e.wt <= 360) return;
  if (e.counterA % 256 == 1) MuzzleFlash(slot, 1);
  if (e.counterA % 256 == 64)
    for (int k = -2; k <= 2; ++k) FireFromMuzzle(slot, 64, e.angle + 48 * k, kEyeBullet);
}

void DieEye(int slot) { EnemyDeath(slot, 30, 0, 2, 1, 1); }

// ---- 1092, upper body and its larvae 1093 --------------------------------------------------

void FollowBodyUp(GameObject& u, const GameObject& body) {
  u.x = body.x;
  u.y = body.y - Px(62);
  u.z = body.z + u.offZ;
  u.drawAngle = 0;
}

void InitUpper(int slot, int parentSlot, int) {
  GameObject& u = InitOnParent(slot, parentSlot);
  FollowBodyUp(u, Enemy(parentSlot));
  SetMode(u, 0);
}

void StepUpper(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& u = Enemy(slot);
  const GameObject* body = ParentOf(slot);
  if (!body) return;
  FollowBodyUp(u, *body);
  u.frame = Breath(u, 12);
  if (u.mode == 0) {
    HoldInvulnerable(u);
    if (++u.wt >= 600) SetMode(u, 1);
  } else {
    u.wt += 1;
  }
}

// The shell bursts: its brood spills out, a group of its own that outlives the boss.
void DieUpper(int slot) {
  GameObject& u = Enemy(slot);
  if (u.counterC == 0) {
    enemyPool.nextSerial += 1;
    for (int k = 0; k < kLarvae; ++k) SpawnPart(kMoffaririsLarva, slot, k);
  }
  u.alpha = 0;
  EnemyDeath(slot, 30, 0, 2, 1, 1);
}

// Not entered in the shell's children: parented to the body, in the group just taken.
void InitLarva(int slot, int parentSlot, int part) {
  GameObject& l = InitOnParent(slot, parentSlot);
  const GameObject& u = Enemy(parentSlot);
  l.parent = u.parent;
  l.serial = enemyPool.nextSerial;
  l.z = u.z - 32;
  const int r = NextRandom();
  const int r2 = NextRandom();
  l.paramB = WrapAngle(r % 512 + 512);  // its place around the body, above it
  l.ff3 = (4 * part) % 96 + 16;         // how far out, px
  l.paramC = (13 * part) % 192 + 64;    // how hard it steers
  l.counterA = r2 % 256;
}

void SetUpLarva(int slot) {
  GameObject& l = Enemy(slot);
  l.offX = l.x;
  l.offY = l.y;
  const int r = NextRandom();
  const int r2 = NextRandom();
  const int r3 = NextRandom();
  const int s = r % 2 == 0 ? -1 : 1;
  l.auxA = s * Px(r2 % 128 + 64);  // beside the ship
  l.auxB = Px(r3 % 128 + 64);      // at this height
  SetMode(l, 0);
  l.state = 2;
}

// The body the larva swarms about, while it is still there.
const GameObject* LarvaBody(const GameObject& l) {
  if (!IsEnemySlot(l.parent)) return nullptr;
  const GameObject& b = Enemy(l.parent);
  return b.state != 0 && b.type == kMoffariris ? &b : nullptr;
}

void StepLarva(int slot) {
  GameObject& l = Enemy(slot);
  AnimateStep(slot, enemyPool, 2);
  if (l.frame > 1) l.frame = 0;
  if (l.mode == 0) {
    HoldInvulnerable(l);
    if (const GameObject* body = LarvaBody(l)) {
      l.x = body->x + CosAt(l.paramB) * l.ff3 * 8;
      l.y = body->y + SinAt(l.paramB) * l.ff3 * 8 - Px(16);
    }
    if (++l.wt >= 180) {
      l.hitClass = 10;
      SetMode(l, 1);
    }
    return;
  }
  l.wt += 1;
  if (l.wt <= 120) HoldInvulnerable(l);
  SteerX(2048, slot, Ship().x + l.auxA, enemyPool, l.paramC);
  SteerY(2048, slot, l.auxB, enemyPool, l.paramC);
  l.counterA = (l.counterA + 1) % 512;
  if (l.counterA == 0) SpawnEnemyBullet(48, AngleToPlayer(slot), l.x, l.y, kLarvaBullet, 0, 0);
  Move(l);
}

void DieLarva(int slot) { EnemyDeath(slot, 4, 0, 3, 1, 1); }

// ---- 1095, glow puffs ----------------------------------------------------------------------

constexpr int kPuffStartScale = 2 << 16;
constexpr int kPuffMaxScale = 16 << 16;

void InitPuff(int slot, int parentSlot, int) {
  GameObject& p = InitOnParent(slot, parentSlot);
  p.z = Enemy(parentSlot).z - 8;
  p.scale = kPuffStartScale;
  p.blend = 1;
  p.alpha = 255;
  p.xv = p.yv = 0;
}

void SetUpPuff(int slot) {
  GameObject& p = Enemy(slot);
  const int r = NextRandom();
  const int r2 = NextRandom();
  p.xv += CosAt(r) * (r2 % 24) / 16;
  p.yv += SinAt(r) * (r2 % 24) / 16;
  p.state = 2;
}

void StepPuff(int slot) {
  GameObject& p = Enemy(slot);
  p.wt += 1;
  p.scale = p.scale + 512 > kPuffMaxScale ? kPuffMaxScale : p.scale + 512;
  p.alpha = p.alpha - 4 < 0 ? 0 : p.alpha - 4;
  if (p.alpha < 4) {
    p.state = 0;
    return;
  }
  Move(p);
}

// ---- 904, spores ---------------------------------------------------------------------------

constexpr int kSporeStartScale = 20000;
constexpr int kSporeFullScale = 65535;
constexpr int kSporeTopSpeed = 128;

void SetUpSpore(int slot) {
  GameObject& s = Enemy(slot);
  ApplyEnemyConstants(slot);
  const int r = NextRandom();
  const int r2 = NextRandom();
  const int r3 = NextRandom();
  s.auxE = r % 16 - 8;  // its spin
  s.drawAngle = r2 % 1024;
  s.z -= r3 % 32;
  s.angle = 256;
  s.scale = kSporeStartScale;
  s.drawKind = 1;
  s.state = 2;
}

void StepSpore(int slot) {
  GameObject& s = Enemy(slot);
  s.wt += 1;
  if (s.wt < 90) HoldInvulnerable(s);
  if (s.wt < 120) s.angle = TurnToward(s.y, s.x, 4, s.angle, Ship().x, Ship().y);
  s.scale = s.scale + 2000 > kSporeFullScale ? kSporeFullScale : s.scale + 2000;
  // The box grows with the picture.
  s.hitW = s.hitH = int(int64_t(s.scale) * 60 / kSporeFullScale);
  s.drawAngle = WrapAngle(s.drawAngle + s.auxE);
  s.frame = Breath(s, 8);
  if (s.speed < kSporeTopSpeed) s.speed += 1;
  s.xv = CosAt(s.angle) * s.speed * 4;
  s.yv = SinAt(s.angle) * s.speed * 4;
  s.x += s.xv / 16;
  s.y += s.yv / 16;
  if (NextRandom() % 32 == 1) SpawnPart(kGlowPuff, slot, 0);
  LeaveIfOutside(slot);
}

void DieSpore(int slot) { EnemyDeath(slot, 10, 0, 0, 1, 1); }

const EnemyTypeEntry kMoffaririsPartTypes[] = {
    {kMoffaririsLower, {SetUpLower, StepLower, DieLower, InitLower, 0}},
    {kMoffaririsUpper, {nullptr, StepUpper, DieUpper, InitUpper, kSpawnBornActive}},
    {kMoffaririsLarva, {SetUpLarva, StepLarva, DieLarva, InitLarva, kSpawnNoLink}},
    {kMoffaririsEye, {nullptr, StepEye, DieEye, InitEye, kSpawnBornActive}},
    {kGlowPuff, {SetUpPuff, StepPuff, nullptr, InitPuff, 0}},
    {kSpore, {SetUpSpore, StepSpore, DieSpore, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kMoffaririsPartsFamily = {"moffariris parts", kMoffaririsPartTypes,
                                                   int(std::size(kMoffaririsPartTypes))};
