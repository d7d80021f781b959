// The particle pool: the two spawners, the muzzle flash, and the per-frame update that
// wakes waiting particles, runs each family's step and move, frees the ended ones and
// picks the images.
#include "objects/particles.h"

#include "objects/math.h"
#include "objects/particle_steps.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "stages/captions.h"
#include "stages/graphics_registry.h"

namespace {

constexpr int kMuzzleFlash = 12;

// Score texts and similar (types 100..199): they drift, then rise and fade out.
void StepRisingText(GameObject& p) {
  p.x += p.xv;
  p.y += p.yv;
  p.spin += 1;
  if (p.spin > 60) {
    p.alpha -= 2;
    p.yv -= 32;
  }
  if (p.spin > 120) p.state = 3;
}

}  // namespace

int SpawnParticle(int speed, int angle, int x, int y, int z, int delay, int link, int type) {
  int slot = FindFreeSlot(particlePool, 0, particlePool.capacity - 1 - kMessageReserve);
  if (slot < 0) return -1;
  GameObject& p = particlePool.slot[slot];
  p.state = 1;
  p.x = x;
  p.y = y;
  p.z = z;
  p.type = type;
  p.sequence = type;
  p.angle = angle;
  p.drawAngle = angle;
  p.speed = speed;
  p.wt = delay;
  p.optionIndex = link;
  p.parent = link;
  p.xv = speed * CosAt(angle);
  p.yv = speed * SinAt(angle);
  p.drawKind = 1;
  p.blend = 0;
  p.alpha = 0;
  return slot;
}

int SpawnMessagePart() {
  int slot = FindFreeSlot(particlePool, 1);
  if (slot < 0) return -1;
  GameObject& p = particlePool.slot[slot];
  p.state = 2;
  p.type = 0;
  p.z = 1000;
  p.hp = 800;
  p.hpMax = 800;
  p.drawKind = 4;
  return slot;
}

int MuzzleFlash(int enemySlot, int size) {
  if (enemySlot < 0 || enemySlot >= kPoolSlots) return -1;
  const GameObject& e = enemyPool.slot[enemySlot];
  // The size rides in as the speed (the flash's first step reads it and stops), and as the
  // delay, so bigger flashes open a little later.
  return SpawnParticle(size, 0, e.targetX, e.targetY, e.z - 100, size, enemySlot, kMuzzleFlash);
}

void UpdateParticles() {
  for (int i = 0; i < particlePool.capacity; ++i) {
    GameObject& p = particlePool.slot[i];
    if (p.state == 0) continue;
    if (p.state == 1) {
      p.wt -= 1;
      if (p.wt >= 0) continue;
      p.wt = 0;
      p.auxF = 0;
      p.state = 2;
      p.scale = int(p.scale * p.depthScale);
    }
    int type = p.type;
    if (p.state == 2) {
      if (type >= 0 && type < 99) {
        StepParticleType(i);
        p.wt += 1;
        if (type != kMuzzleFlash) p.auxF += 1;  // the flash counts its own age
        p.xv = p.speed * CosAt(p.angle) / 8;
        p.yv = p.speed * SinAt(p.angle) / 8;
        p.x += p.xv;
        p.y += p.yv;
      } else if (type >= 100 && type <= 199) {
        StepRisingText(p);
      } else if (type >= kFirstCaptionType && type <= kLastCaptionType) {
        UpdateCaptionPart(i);
      }
    }
    if (p.state == 3) {
      p.state = 0;
      p.frame = 0;
    }
    if (p.state == 0) continue;
    if (type >= 0 && type <= 98) {
      p.handle = SequenceImage(particleSeqs, p.sequence, p.frame);
    } else if (type >= 132 && type <= 139) {
      p.handle = particleSeqs[64][0];
    } else if (type >= 240 && type <= 263) {
      p.handle = SequenceImage(messageSeqs, p.sequence, p.frame);
    }
  }
}
