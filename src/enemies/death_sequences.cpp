// The two ways an enemy dies on screen: the common sequence (a blast, puffs of fire while
// the wreck spins away or falls out of the picture, a shower of debris) and the long boss
// death (trembling, spurts, a halo, flares, a chain of blasts with screen shakes, a fade).
// Every random number comes from NextRandom, drawn in the order written here.
#include <algorithm>

#include "enemies/blocks.h"
#include "enemies/framework.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"

namespace {

// Particle types.
constexpr int kPuff = 0;
constexpr int kDebris = 6;
constexpr int kBlast = 13;
constexpr int kDarkSmoke = 19;
constexpr int kSpurt = 22;
constexpr int kHalo = 23;
constexpr int kFlare = 25;
constexpr int kImplodingFlare = 26;
constexpr int kHomingSpark = 27;

// Sound effects.


void PlayEffect(int effect) {
  // deathKind comes from the type tables; a number outside the effect table plays nothing.
  if (effect >= 0 && effect < kEffectSlots) PlaySoundOnce(effectHandles[effect]);
}

// A particle that takes the enemy's depth scale, so blasts on a deep layer look as far away
// as the enemy.
int SpawnScaled(const GameObject& e, int speed, int angle, int x, int y, int z, int delay,
                int link, int type) {
  const int p = SpawnParticle(speed, angle, x, y, z, delay, link, type);
  if (p >= 0) particlePool.slot[p].depthScale = e.depthScale;
  return p;
}

// A random draw below `range`; a body with no size still gets its effects at its centre
// instead of a division by zero.
int DrawBelow(int range) { return range > 0 ? NextRandom() % range : (NextRandom(), 0); }

// The four blasts of a breaking group, thrown out at fixed angles.
void GroupBurst(const GameObject& e) {
  static constexpr int kAngles[4] = {0, 128, 256, 384};
  for (int angle : kAngles) {
    const int a = NextRandom();
    const int d = DrawBelow(e.hitW);
    const int s = NextRandom();
    SpawnScaled(e, (s % 32) * 8 + 512, angle, e.x + d * CosAt(a) * 8, e.y + d * SinAt(a) * 8,
                e.z - kPx, 0, 0, kBlast);
  }
  PlayEffect(e.deathKind);
}

void RetireRestOfGroup(int slot) {
  const GameObject& e = enemyPool.slot[slot];
  if (e.serial == 0) return;  // serial 0 is no group (see FreeGroup)
  const int n = enemyPool.capacity < kPoolSlots ? enemyPool.capacity : kPoolSlots;
  for (int i = 0; i < n; ++i) {
    if (i == slot) continue;
    const GameObject& o = enemyPool.slot[i];
    if (o.serial == e.serial && o.state == 2) RetireEnemy(i);
  }
}

void FirstDyingFrame(int slot, int kind, int spin) {
  GameObject& e = enemyPool.slot[slot];
  e.bright -= 64;
  e.zv = 0;
  PlayEffect(e.deathKind);
  if (kind == 1) RetireRestOfGroup(slot);
  SpawnScaled(e, 0, 0, e.x, e.y, e.z - kPx, 0, 0, kind == 3 ? kPuff : kBlast);
  if (spin == 1) {
    const int r = NextRandom() % 6;
    e.auxD = r == 3 ? 1 : r - 3;  // -3, -2, -1, +1, +1, +2: never standing still
  }
}

void Puff(const GameObject& e) {
  const int a = NextRandom();
  const int d = int(DrawBelow(e.hitW * 17 / 10) * e.depthScale);
  const int speed = NextRandom() % 16;
  const int angle = NextRandom() % 1024;
  const int type = kDarkSmoke * (NextRandom() % 2);
  SpawnScaled(e, speed, angle, e.x + d * CosAt(a) * 8, e.y + d * SinAt(a) * 8, e.z - kPx, 0,
              0, type);
  if (NextRandom() % 2 == 0) PlayEffect(kSoundBom1);
}

void Debris(const GameObject& e) {
  for (int w = 0; w <= 6; w += 2) {
    const int a = NextRandom();
    const int d = int(e.depthScale * ((NextRandom() % 16) + e.hitW - 8));
    const int px = e.x + d * CosAt(a) * 8;
    const int py = e.y + d * SinAt(a) * 8;
    const int speed = NextRandom() % 16;
    SpawnParticle(speed, AngleTo(px, py, e.x, e.y), px, py, e.z - kPx, w, 0, kDebris);
    PlayEffect(kSoundBom1);
  }
}

}  // namespace

void EnemyDeath(int slot, int duration, int margin, int kind, int spin, int noFall) {
  if (slot < 0 || slot >= kPoolSlots) return;
  GameObject& e = enemyPool.slot[slot];
  const int t = e.counterC;
  e.counterC += 1;
  if (t == 0) FirstDyingFrame(slot, kind, spin);

  if (spin == 1) {
    e.drawAngle = WrapAngle(e.drawAngle + e.auxD);
    if (duration - 4 < e.counterC) e.alpha = Clamp(e.alpha - 16, 255, 0);
  }
  if (noFall == 0) {
    // The wreck drops away from the play plane while it drifts down the screen.
    e.zv = Clamp(e.zv + 32, 8192, -8192);
    e.y += kPx;
    e.z += e.zv;
  }
  if (e.counterC < duration && e.counterC % 16 == 0) Puff(e);
  if (e.counterC == 20) Debris(e);

  if (spin == 1) {
    if (e.counterC <= duration) return;
    e.state = 0;
    switch (kind) {
      case 0:
        SpawnScaled(e, 0, 0, e.x, e.y, e.z - kPx, 0, 0, kBlast);
        PlayEffect(e.deathKind);
        e.alpha = 0;
        e.serial = 0;
        break;
      case 1:
        GroupBurst(e);
        FreeGroup(slot);
        break;
      case 2:
        SpawnScaled(e, 0, 0, e.x, e.y, e.z - kPx, 0, 0, kBlast);
        PlayEffect(e.deathKind);
        break;
      default:
        break;
    }
    return;
  }

  if (kind == 1 && e.counterC == duration - 4) GroupBurst(e);
  // Without spin the wreck ends when it has fallen out of the picture.
  if (ProjectY(e.y, e.z) > margin + boundBottom) {
    if (kind == 0 || kind == 2) {
      e.state = 0;
    } else if (kind == 1) {
      FreeGroup(slot);
      e.state = 0;
    }
  }
}

// ---- boss death -------------------------------------------------------------------------

namespace {

void Darken(GameObject& b) { b.bright = std::max(b.bright - 2, std::min(b.bright, -200)); }

void Tremble(GameObject& b, int drift) {
  const int a = NextRandom();
  const int e = NextRandom() % 16;
  if (drift == 1) {
    const int g = AngleTo(0, 240 * kPx, b.offX, b.offY);
    b.offX += CosAt(g) * 4;
    b.offY += SinAt(g) * 4;
    b.x = b.offX + e * CosAt(a) * 8;
    b.y = b.offY + e * SinAt(a) * 8;
  } else {
    b.x += e * CosAt(a);
    b.y += e * SinAt(a);
  }
}

// Blasts all over the body, then spurts from its wounds, then the halo that opens the end.
void BurningStep(int slot, int duration) {
  GameObject& b = enemyPool.slot[slot];
  b.wt += 1;
  if (b.wt < duration) {
    if (b.counterC % 16 == 0) {
      const int a = NextRandom();
      const int d = DrawBelow(int(b.hitW * 17 / 10 * b.depthScale));
      const int speed = NextRandom() % 16;
      const int angle = NextRandom() % 1024;
      SpawnScaled(b, speed, angle, b.x + d * CosAt(a) * 8, b.y + d * SinAt(a) * 8, b.z - kPx,
                  0, 0, kBlast);
      PlayEffect(kSoundBom2);
    }
  } else if (b.wt % 20 == 0) {
    const int a = NextRandom();
    const int d = DrawBelow(int(b.hitW * b.depthScale)) + 16;
    SpawnScaled(b, 0, a, b.x + d * CosAt(a) * 8, b.y + d * SinAt(a) * 8, b.z - kPx, 0, slot,
                kSpurt);
    PlayEffect(kSoundSpurt);
  }
  if (b.wt > duration + 240) {
    PlayEffect(kSoundOmen);
    SpawnScaled(b, 0, 0, b.x, b.y, b.z + kPx, 0, slot, kHalo);
    b.mode = 1;
    b.wt = 0;
  }
}

// Sparks drawn into the body while it darkens.
void GatheringStep(int slot) {
  GameObject& b = enemyPool.slot[slot];
  b.wt += 1;
  Darken(b);
  if (b.wt % 4 == 0) {
    const int a = NextRandom();
    const int d = 128 + NextRandom() % 256;
    SpawnScaled(b, 0, WrapAngle(a + 256), b.x + d * CosAt(a) * 8, b.y + d * SinAt(a) * 8,
                b.z - kPx, 0, slot, kHomingSpark);
  }
  if (b.wt == 180) {
    SpawnScaled(b, 0, 0, b.x, b.y, b.z + kPx, 0, slot, kImplodingFlare);
    b.mode = 2;
    b.wt = 0;
  }
}

void FlareStep(int slot) {
  GameObject& b = enemyPool.slot[slot];
  b.wt += 1;
  Darken(b);
  if (b.wt == 70) SpawnScaled(b, 0, 0, b.x, b.y, b.z - kPx, 0, slot, kFlare);
  if (b.wt == 80) {
    b.mode = 3;
    b.wt = 0;
    PlayEffect(kSoundBom5);
  }
}

// The chain of great blasts, each with a screen shake.
void BlowingUpStep(int slot) {
  GameObject& b = enemyPool.slot[slot];
  b.wt += 1;
  if (b.wt % 20 == 0) {
    shakeTimer = 20;
    shakeX = NextRandom() % 1024;
    shakeY = NextRandom() % 1024;
    shakeVX = (NextRandom() % 1024) * 2 + 4096;
    shakeVY = (NextRandom() % 1024) * 2 + 4096;
    for (int k = 0; k < 6; ++k) {
      const int a = NextRandom();
      const int d = DrawBelow(b.hitW);
      const int speed = (NextRandom() % 64) * 4 + 256;
      SpawnScaled(b, speed, a, b.x + d * CosAt(a) * 8, b.y + d * SinAt(a) * 8, b.z - kPx, 0, 0,
                  kBlast);
    }
  }
  if (NextRandom() % 16 == 0) PlayEffect(kSoundBom4);
  if (b.wt > 240) {
    b.mode = 4;
    b.wt = 0;
  }
}

}  // namespace

void BossDeath(int slot, int duration, int drift) {
  if (slot < 0 || slot >= kPoolSlots) return;
  GameObject& b = enemyPool.slot[slot];
  b.counterC += 1;
  if (b.counterC == 1) {
    b.offX = b.x;
    b.offY = b.y;
    CancelEnemyBullets();
  }
  if (b.mode < 3) Tremble(b, drift);
  switch (b.mode) {
    case 0: BurningStep(slot, duration); break;
    case 1: GatheringStep(slot); break;
    case 2: FlareStep(slot); break;
    case 3: BlowingUpStep(slot); break;
    case 4:
      b.wt += 1;
      b.alpha = std::max(b.alpha - 4, 0);
      if (b.wt > 120) b.mode = 5;
      break;
    default:  // 5: over; the boss finishes itself
      b.wt += 1;
      break;
  }
}
