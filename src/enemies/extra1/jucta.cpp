// Boss 1070 of stage 16: a foundry crane grown over with the hive, that comes down the shaft
// nose first and hangs over the ship. It sways from side to side; its nose pours a violet
// beam straight down the field; two guns on its back (1071) spit aimed bursts and cannot be
// hurt; four turrets on its wings (1072) wind spirals — the inner pair three-way spirals,
// the outer pair fans of five — and can be shot off once the fight has begun.
//
// Phases over `mode`:
//   0  240 frames, invulnerable: it comes down to 64 px, swaying around the middle
//   1  until destroyed: it sways around the ship's column and pours the beam every 512 frames
// Its death is the boss death; at its end the whole group goes and the stage is cleared
// (stagePhase 255). The guns and the turrets still on it burst with it.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kEntryFrames = 240;
constexpr int kFirstGunPart = 0;     // 0 and 1
constexpr int kFirstTurretPart = 2;  // 2..5
constexpr int kSparkParticle = 35;

// Where the turrets sit on the wings, and what they fire: parts 2 and 3 are the inner pair
// (three-way spirals, paramA 0), parts 4 and 5 the outer pair at the wing tips (fans of five,
// paramA 1). Even parts on the left, odd parts on the right.
struct TurretSeat {
  int offX, offY, pattern;
};
constexpr TurretSeat kTurretSeats[4] = {
    {112, 8, 0}, {112, 8, 0}, {176, -16, 1}, {176, -16, 1}};

int Side(const GameObject& e) { return 2 * e.flip - 1; }

// ---- 1070, the body ------------------------------------------------------------------------

// Spawned by its area controller, whose slot it keeps; it belongs to no one.
void InitBody(int slot, int parentSlot, int) { Enemy(slot).spawner = parentSlot; }

void SetUpBody(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.x = 8;
  b.y = Px(-256);
  b.z = playZ + 512;
  b.xv = b.yv = b.zv = 0;
  b.dirX = 1;
  b.angle = 256;
  b.drawAngle = 0;
  b.offY = 8192;  // its y speed limit, falling once it fights
  b.drawKind = 1;
  b.frame = 0;
  b.parent = -1;
  b.counterA = 0;
  b.counterC = 0;
  b.paramF = 0;
  SetMode(b, 0);
  TakeSerial(slot);
  for (int& c : b.children) c = -1;
  for (int k = 0; k < 2; ++k) SpawnPart(kJuctaGun, slot, kFirstGunPart + k);
  for (int k = 0; k < 4; ++k) SpawnPart(kJuctaTurret, slot, kFirstTurretPart + k);
  b.state = 2;
}

// The sway: it chases a point that swings 128 px either way around `centre` once in 128
// frames, at no more than a pixel a frame, so it rocks a few dozen pixels from side to side.
void Sway(int slot, int centre) {
  GameObject& b = Enemy(slot);
  b.paramA = WrapAngle(8 * b.wt + 8);
  SteerX(1024, slot, CosAt(b.paramA) * 1024 + centre, enemyPool, 128);
}

// The beam: a flash at 384 of every 512 frames, then from 445 on a beam bullet every fourth
// frame that grows out of the nose and follows it as it sways.
void PourBeam(int slot) {
  GameObject& b = Enemy(slot);
  b.counterA = (b.counterA + 1) % 1024;
  const Point nose = PointFrom(b.x, b.y, 144, b.angle);
  b.targetX = nose.x;
  b.targetY = nose.y;
  b.targetZ = b.z - 32;
  b.histX[0] = nose.x;  // the beam grows out of this point
  b.histY[0] = nose.y;
  const int beat = b.counterA % 512;
  if (beat == 384) MuzzleFlash(slot, 1);
  if (beat > 444 && b.wt % 4 == 0) {
    PlaySoundOnce(effectHandles[kSoundLaser]);
    const int beam = FireFromMuzzle(slot, 12, b.angle, kBulletBeam);
    if (beam >= 0) bulletPool.slot[beam].parent = slot;
    const int r = NextRandom();
    const int r2 = NextRandom();
    SpawnParticle((r % 16) * 8 + 256, WrapAngle(b.angle - 128 + r2 % 256), nose.x, nose.y,
                  b.z - 16, 0, 0, kSparkParticle);
  }
}

void StepBody(int slot) {
  GameObject& b = Enemy(slot);
  b.drawAngle = WrapAngle(b.angle - 256);
  b.wt += 1;
  b.frame = (b.wt / 10) % 4;  // it breathes
  if (b.mode == 0) {
    HoldInvulnerable(b);
    Sway(slot, 0);
    SteerY(b.offY, slot, Px(64), enemyPool, 512);
    if (b.wt >= kEntryFrames) SetMode(b, 1);
  } else {
    Sway(slot, Ship().x);
    SteerY(1024, slot, Px(128), enemyPool, 32);
    if (b.offY > 1024) b.offY -= 64;
  }
  Move(b);
  // The beam grows out of the nose where it is drawn this frame.
  if (b.mode == 1) PourBeam(slot);
}

void DieBody(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC == 0) {
    SetMode(b, 0);  // the death sequence runs its own modes from 0
    b.paramF = 1;
    b.hitW = 96;
  }
  if (b.counterC < 600) FadeMusic(6);
  BossDeath(slot, 180, 0);
  if (b.mode != 5) return;
  FreeGroup(slot);
  b.state = 0;
  stagePhase = 255;
}

// ---- 1071, the guns on its back ------------------------------------------------------------

void InitGun(int slot, int parentSlot, int part) {
  GameObject& g = Enemy(slot);
  ApplyEnemyConstants(slot);
  g.flip = part & 1;
  g.drawKind = 1;
  g.angle = 256;
  const GameObject& b = Enemy(parentSlot);
  g.x = b.x + Px(18) - g.flip * Px(36);
  g.y = b.y - Px(28);
  g.z = b.z + g.offZ;
}

void SetUpPart(int slot) { Enemy(slot).state = 2; }

// Where it was over the last 32 frames (its trail, for the renderer and the beams).
void RecordTrail(GameObject& g) {
  if (g.mode == 0) {
    for (int i = 0; i < 32; ++i) {
      g.histX[i] = g.x;
      g.histY[i] = g.y;
    }
    g.histIndex = 0;
    return;
  }
  g.histIndex = (g.histIndex + 1) % 32;
  g.histX[g.histIndex] = g.x;
  g.histY[g.histIndex] = g.y;
}

void StepGun(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& g = Enemy(slot);
  HoldInvulnerable(g);  // never damaged: they stop only when the boss dies
  const GameObject* b = KeepDepthToParent(slot);
  if (!b) return;
  g.x = b->x + Px(18) - g.flip * Px(36);
  g.y = b->y - Px(28);
  g.drawAngle = b->drawAngle;
  RecordTrail(g);
  if (g.mode == 0) {
    if (b->mode == 1) SetMode(g, 1);
    return;
  }
  g.wt += 1;
  g.frame = (g.wt / 8) % 4;
  g.counterA = (g.counterA + 1) % 1024;
  g.targetX = g.x;
  g.targetY = g.y;
  g.targetZ = g.z - 32;
  const int beat = g.counterA % 192;
  if (beat == 1) MuzzleFlash(slot, 1);
  if (beat > 64 && beat < 80 && g.counterA % 2 == 0) {
    PlayIfInView(slot, kSoundMachineGun);
    const int r = NextRandom();
    FireFromMuzzle(slot, 72 + (g.counterA % 16) / 2,
                   WrapAngle(MuzzleAngleToShip(slot) + r % 64 - 32), kBulletTumbler);
  }
}

void DiePart(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

// ---- 1072, the turrets on its wings --------------------------------------------------------

void PlaceTurret(GameObject& t, const GameObject& b) {
  t.x = b.x + Side(t) * t.offX * kPx;
  t.y = b.y + t.offY * kPx;
  t.z = b.z + t.offZ;
}

void InitTurret(int slot, int parentSlot, int part) {
  GameObject& t = Enemy(slot);
  ApplyEnemyConstants(slot);
  const TurretSeat& seat = kTurretSeats[(part - kFirstTurretPart) & 3];
  t.flip = part & 1;
  t.offX = seat.offX;
  t.offY = seat.offY;
  t.paramA = seat.pattern;
  t.drawKind = 1;
  t.angle = 256;
  PlaceTurret(t, Enemy(parentSlot));
}

void StepTurret(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& t = Enemy(slot);
  const GameObject* b = ParentOf(slot);
  if (!b) return;
  PlaceTurret(t, *b);
  t.drawAngle = b->drawAngle;
  if (b->mode < 1 || b->state != 2) {
    HoldInvulnerable(t);
    return;
  }
  const int side = Side(t);
  t.counterA = (t.counterA + 1) % 1024;
  t.wt += 1;
  t.frame = (t.wt / 8) % 4;
  if (t.paramA == 0) {
    // A turning three-way spiral, in short bursts.
    t.targetX = t.x + side * Px(23);
    t.targetY = t.y - Px(10);
    t.targetZ = t.z - 16;
    if (t.counterA % 64 > 48 && t.counterA % 3 == 0) {
      for (int k = 0; k < 3; ++k)
        FireFromMuzzle(slot, 64, WrapAngle(t.counterA * side + k * 341 + 256), 0);
    }
  } else {
    // Three fans of five that turn the other way.
    t.targetX = t.x + side * Px(36);
    t.targetY = t.y - Px(15);
    t.targetZ = t.z - 16;
    if (t.counterA % 48 == 0) {
      PlayIfInView(slot, kSoundEnemyShot);
      for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 5; ++j)
          FireFromMuzzle(slot, 48, WrapAngle(k * 341 + 240 + 8 * j - t.counterA * side), 4);
    }
  }
}

const EnemyTypeEntry kJuctaTypes[] = {
    {kJucta, {SetUpBody, StepBody, DieBody, InitBody, kSpawnNoLink}},
    {kJuctaGun, {SetUpPart, StepGun, DiePart, InitGun, 0}},
    {kJuctaTurret, {SetUpPart, StepTurret, DiePart, InitTurret, 0}},
};

}  // namespace

extern const EnemyFamily kJuctaFamily = {"boss 1070", kJuctaTypes, int(std::size(kJuctaTypes))};
