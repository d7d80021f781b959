// The ordinary particle types 0..98: what each does on its first step, every step, and
// when it ends. Shared words: "speed down k" clamps speed - k to 0..0x4000; "fade k" lowers
// alpha by k but not below 0; animations run through AnimateStep. Unless a type says
// otherwise its first step makes it fully opaque.
#include <cmath>

#include "objects/math.h"
#include "objects/particle_steps.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"

namespace {

void SpeedDown(GameObject& p, int k) { p.speed = Clamp(p.speed - k, 0x4000, 0); }

void Fade(GameObject& p, int k) { p.alpha = p.alpha - k < 0 ? 0 : p.alpha - k; }

void Brighten(GameObject& p, int k) { p.alpha += k; }

// An animation that runs through frames 0..lastFrame and starts over.
void AnimLoop(int slot, int period, int lastFrame) {
  AnimateStep(slot, particlePool, period);
  GameObject& p = particlePool.slot[slot];
  // Once the frame is past lastFrame after AnimateStep, it restarts at 0 within the same step,
  // before UpdateParticles picks the image, so frame lastFrame + 1 is never shown.
  if (p.frame > lastFrame) p.frame = 0;
}

void EndAfterFrame(GameObject& p, int lastFrame) {
  // With lastFrame 7, frame 8 ends it, and UpdateParticles frees the slot before any image is
  // chosen for that frame.
  if (p.frame > lastFrame) p.state = 3;
}

void EndWhenFaded(GameObject& p) {
  // With Fade(p, 8) from 255, the alpha is 7 after 31 steps and 0 on the 32nd, which ends it.
  if (p.alpha < 4) p.state = 3;
}

// Truncates toward zero: 131070 at depthScale 0.5 gives 65535.
int ScaledBy(int scale, double depthScale) { return int(scale * depthScale); }

GameObject* LinkedEnemy(const GameObject& p) {
  // Only the slot range is checked, not whether the enemy there is alive; a link of -1 or beyond
  // the pool gives null, and every caller here then ends the particle at once.
  if (p.parent < 0 || p.parent >= kPoolSlots) return nullptr;
  return &enemyPool.slot[p.parent];
}

GameObject* LinkedParticle(const GameObject& p) {
  // Same range check, for particles that StepBeamAnchor and StepChargeUp spawn with their own slot
  // as the link.
  if (p.parent < 0 || p.parent >= kPoolSlots) return nullptr;
  return &particlePool.slot[p.parent];
}

// A particle spawned by another, on the same depth layer.
int SpawnChild(const GameObject& p, int speed, int angle, int x, int y, int z, int link,
               int type) {
  int child = SpawnParticle(speed, angle, x, y, z, 0, link, type);
  // SpawnParticle gives -1 on a full pool, hence the guard; the copy matters because
  // UpdateParticles multiplies the child's scale by depthScale when it wakes.
  if (child >= 0) particlePool.slot[child].depthScale = p.depthScale;
  return child;
}

void StepMuzzleFlash(GameObject& p) {
  GameObject* e = LinkedEnemy(p);
  if (p.wt == 0) {
    p.blend = 1;
    static const int kStartScale[4] = {131070, 262140, 393210, 655350};
    // The spawn speed carries the flash size; 0..3 picks a start scale, and anything else starts
    // at 0xFFFF, where (0xFFFF - 0x10000) / 64 truncates to 0, so the scale never changes.
    p.paramB = p.speed >= 0 && p.speed <= 3 ? kStartScale[p.speed] : 0xFFFF;
    p.paramA = 64;
    // Zero speed keeps the move in UpdateParticles from shifting it; alpha 0 overrides the full
    // opacity that StepParticleType has just set.
    p.speed = 0;
    p.alpha = 0;
  }
  p.auxF += 1;
  // auxF is the step count here, since UpdateParticles zeroes it on waking and skips its own
  // increment for this type; for size 0, (131070 - 65536) / 64 = 1023, so the scale falls 1023 per
  // step and is 65598 at step 64.
  p.scale = p.paramB - (p.paramB - 0x10000) / p.paramA * p.auxF;
  // Rises 4 per step (256 / 64) up to 255.
  p.alpha = p.alpha + 256 / p.paramA > 255 ? 255 : p.alpha + 256 / p.paramA;
  if (!e || e->state == 3 || e->state == 0) {
    p.state = 3;
    return;
  }
  p.x = e->targetX;
  p.y = e->targetY;
  p.z = e->targetZ;
  // auxF reaches 65 on the 65th step, after that step has already moved the flash to the muzzle.
  if (p.auxF > p.paramA) p.state = 3;
}

// A fireball that keeps throwing smaller pieces inward from around its edge.
void StepCompoundExplosion(int slot) {
  GameObject& p = particlePool.slot[slot];
  if (p.wt == 0) p.blend = 0;
  // Set anew each step, so the depth scaling applied on waking is overwritten by this one.
  p.scale = ScaledBy(131070, p.depthScale);
  Fade(p, 1);
  p.bright = 1024;
  // Slows by 1 on wt 0, 4, 8 and so on.
  if (p.wt % 4 == 0) SpeedDown(p, 1);
  if (p.wt % 8 == 0) {
    // Every eighth step throws one piece; k of 1..5 picks a debris or shard type with its own
    // speed range, and any other k a type 0 puff.
    int k = NextRandom() % 12;
    int r = NextRandom();
    int type, speed;
    switch (k) {
      case 1: type = 6, speed = r % 64; break;
      case 2: type = 14, speed = r % 256 + 256; break;
      case 3: type = 15, speed = r % 256 + 256; break;
      case 4: type = 16, speed = r % 256 + 128; break;
      case 5: type = 17, speed = r % 256 + 128; break;
      default: type = 0, speed = r % 64; break;
    }
    int a = NextRandom() % 1024;
    int d = NextRandom() % 64;
    // d and a set the spawn spot around the centre; the child's angle comes from AngleTo with the
    // centre first, the same argument order StepHomingSpark uses to steer toward its enemy.
    int px = p.x + d * CosAt(a) * 8;
    int py = p.y + d * SinAt(a) * 8;
    SpawnChild(p, speed, AngleTo(p.x, p.y, px, py), px, py, p.z - 100, 0, type);
  }
  AnimateStep(slot, particlePool, 3);
  EndAfterFrame(p, 7);
}

// The anchor of a beam on an enemy: it holds its distance and direction from the enemy,
// carries a ring, and outlives the enemy by ten seconds.
void StepBeamAnchor(int slot) {
  GameObject& p = particlePool.slot[slot];
  GameObject* e = LinkedEnemy(p);
  if (!e) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.blend = 1;
    p.sequence = 127;
    // First step only: a type 6 debris at the anchor's spot, and its distance from the enemy
    // divided by 1024 kept in paramA.
    SpawnChild(p, 0, p.angle, p.x, p.y, p.z, 0, 6);
    double dx = double(p.x) - e->x, dy = double(p.y) - e->y;
    p.paramA = int(std::sqrt(dx * dx + dy * dy) / 1024);
  }
  // Rebuilt each step from paramA and the fixed angle, so the anchor rides with the enemy at the
  // offset it had when it began.
  p.x = e->x + p.paramA * CosAt(p.angle) * 8;
  p.y = e->y + p.paramA * SinAt(p.angle) * 8;
  // The ring is linked to this anchor's own slot; it reads the anchor through LinkedParticle and
  // ends when the anchor's mode turns 1.
  if (p.wt == 30) SpawnChild(p, 0, p.angle, p.x, p.y, p.z, slot, 24);
  // Checked before the switch below, so the step that enters mode 1 never ends the anchor.
  if (p.mode == 1 && p.wt > 600) {
    p.state = 3;
    return;
  }
  if (p.mode == 0 && e->mode == 3) {
    p.mode = 1;
    // Restarts the count for the 600-step limit; the first-step block does not run again, because
    // UpdateParticles adds 1 to wt after this step returns.
    p.wt = 0;
  }
}

void StepHalo(GameObject& p) {
  GameObject* e = LinkedEnemy(p);
  if (!e) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) p.blend = 1;
  p.x = e->x;
  p.y = e->y;
  if (p.mode == 0) {
    p.scale = p.scale + 2048 > 0x40000 ? 0x40000 : p.scale + 2048;
    // The enemy's final blow: the halo jumps big behind it, holds a second, then shrinks.
    if (e->mode == 3) {
      p.z -= 0x8000;
      p.mode = 1;
      p.wt = 0;
      p.scale = 0x80000;
    }
  } else if (p.mode == 1) {
    // wt was zeroed when mode 1 began, so the halo holds until wt reaches 60.
    if (p.wt >= 60) p.mode = 2;
  }
  // A plain if, so the step that sets mode 2 already shrinks; from 0x80000 at 8192 per step, the
  // scale reaches 0 after 64 shrinking steps, which ends the halo.
  if (p.mode == 2) {
    p.scale -= 8192;
    Fade(p, 1);
  }
  if (p.scale < 10) p.state = 3;
}

void StepRing(GameObject& p) {
  GameObject* link = LinkedParticle(p);
  if (!link) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.scale = 8191;
    p.sequence = 22;
    p.blend = 1;
  }
  // The offset from the anchor is proportional to scale, so as scale grows the ring drifts outward
  // along its fixed angle.
  p.x = link->x + p.scale * CosAt(p.angle) / 65536 * 2048;
  p.y = link->y + p.scale * SinAt(p.angle) / 65536 * 2048;
  Brighten(p, 1);
  // From 8191 at 256 per step, the 0x20000 cap is reached on the 481st step.
  p.scale = p.scale + 256 > 0x20000 ? 0x20000 : p.scale + 256;
  if (link->mode == 1) p.state = 3;
}

void StepFlare(GameObject& p) {
  GameObject* e = LinkedEnemy(p);
  if (!e) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.scale = 0;
    p.sequence = 24;
    p.blend = 1;
  }
  // Scale is n * 0x4000 on step n: the alpha rises on steps 1..3, fading starts on step 9
  // (0x24000), and step 13 (0x34000) ends it, so the cap is never reached.
  p.scale = p.scale + 0x4000 > 0x40000 ? 0x40000 : p.scale + 0x4000;
  p.x = e->x;
  p.y = e->y;
  if (p.scale < 0x10000) Brighten(p, 32);
  if (p.scale > 0x20000) Fade(p, 8);
  if (p.scale > 0x30000) p.state = 3;
}

void StepImplodingFlare(GameObject& p) {
  GameObject* e = LinkedEnemy(p);
  if (!e) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.alpha = 0;
    p.scale = 0x30000;
    p.sequence = 24;
    p.blend = 1;
  }
  // From 0x30000 at 2048 per step, the scale reaches 0 on step 96, which ends it.
  p.scale -= 2048;
  p.x = e->x;
  p.y = e->y;
  Brighten(p, 8);
  if (p.scale < 1) p.state = 3;
}

void StepHomingSpark(GameObject& p) {
  GameObject* e = LinkedEnemy(p);
  if (!e) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.scale = 0x30000;
    p.sequence = 12;
    p.blend = 1;
    p.speed = 192;
  }
  // 66560 is 0x10000 + 1024, so the scale shrinks until it lands exactly on 0x10000 and then holds
  // there.
  if (p.scale >= 66560) {
    p.scale -= 1024;
  } else {
    p.scale = 0x10000;
  }
  Brighten(p, 2);
  // Re-aimed each step; UpdateParticles then moves it at speed 192 along this angle.
  p.angle = AngleTo(e->x, e->y, p.x, p.y);
  // Both circles use the spark's own z, so only x and y decide the hit.
  if (CircleHit(p.x, p.y, p.z, 16, e->x, e->y, p.z, 32) || e->mode == 4) p.state = 3;
}

void StepRimSpark(int slot) {
  GameObject& p = particlePool.slot[slot];
  if (p.wt == 0) {
    // It draws its own type's images, 28 or 29.
    p.sequence = p.type;
    p.blend = 1;
    p.speed = NextRandom() % 128 + 256;
  }
  Fade(p, 8);
  AnimateStep(slot, particlePool, 4);
  // With the frame held at 3 it never loops or ends by animation; it ends only by fading, on step
  // 32.
  if (p.frame > 3) p.frame = 3;
  EndWhenFaded(p);
}

// A boss gathering power at its muzzle: sparks stream in for over two seconds, a glow
// swells, and a flash goes off as it fades.
void StepChargeUp(int slot) {
  GameObject& p = particlePool.slot[slot];
  GameObject* e = LinkedEnemy(p);
  if (!e) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.blend = 1;
    p.sequence = 23;
    p.scale = 4096;
    // Overrides the full opacity; the alpha then rises 1 per step.
    p.alpha = 0;
  }
  Brighten(p, 1);
  // 4096 plus 1024 per step reaches the 0xFFFF cap on step 60.
  p.scale = p.scale + 1024 > 0xFFFF ? 0xFFFF : p.scale + 1024;
  p.x = e->targetX;
  p.y = e->targetY;
  p.z = e->targetZ;
  // wt 0, 4, ..., 136 gives up to 35 sparks, linked to this slot so that they steer toward it
  // through LinkedParticle.
  if (p.wt % 4 == 0 && p.wt < 140) {
    int a = NextRandom();
    // The distance shrinks as wt grows: a random part of 100 gives 420 at wt 0 and 284 at wt 136,
    // so later sparks start closer.
    int d = NextRandom() % 128 - p.wt + 320;
    int px = p.x + d * CosAt(a) * 8;
    int py = p.y + d * SinAt(a) * 8;
    // Unlike SpawnChild, this does not copy depthScale into the spark.
    SpawnParticle(0, AngleTo(p.x, p.y, px, py), px, py, p.z, 0, slot, 31);
  }
  if (p.wt == 176) SpawnParticle(0, 0, p.x, p.y, p.z - 100, 0, slot, 32);
  // Fading starts at wt 241, the burst follows one step later, and the particle ends at wt 281.
  if (p.wt >= 241) Fade(p, 8);
  if (p.wt == 242) SpawnParticle(0, 0, p.x, p.y, p.z - 8, 0, slot, 40);
  if (p.wt > 280) p.state = 3;
}

void StepInwardSpark(GameObject& p) {
  GameObject* link = LinkedParticle(p);
  if (!link) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.sequence = 30;
    p.scale = 0x20000;
    p.blend = 1;
    p.speed = 0;
    p.alpha = 0;
  }
  // Shrinks 1024 per step down to 4096, then holds it.
  if (p.scale >= 5120) {
    p.scale -= 1024;
  } else {
    p.scale = 4096;
  }
  // Speeds up 4 per step and reaches 512 on step 128.
  p.speed = p.speed + 4 > 512 ? 512 : p.speed + 4;
  Brighten(p, 2);
  p.angle = AngleTo(link->x, link->y, p.x, p.y);
  // The image turns with the heading.
  p.drawAngle = p.angle;
  // The hit circle is wide (radius 64) around the charge-up point, again on the spark's own z; wt
  // past 480 ends sparks that never arrive.
  if (CircleHit(p.x, p.y, p.z, 16, link->x, link->y, p.z, 64) || p.wt > 480) p.state = 3;
}

void StepChargeGlow(GameObject& p) {
  GameObject* link = LinkedParticle(p);
  if (!link) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.blend = 1;
    p.sequence = 24;
    p.scale = 0x20000;
    p.speed = 0;
    p.alpha = 0;
  }
  p.x = link->x;
  p.y = link->y;
  p.z = link->z - 16;
  p.scale -= 2048;
  Brighten(p, 4);
  // Ends on its 66th step, when wt is 65.
  if (p.wt > 64) p.state = 3;
}

void StepChargeBurst(GameObject& p) {
  GameObject* link = LinkedParticle(p);
  if (!link) {
    p.state = 3;
    return;
  }
  if (p.wt == 0) {
    p.scale = 0x4000;
    p.sequence = 24;
    p.blend = 1;
  }
  // Read before the fade, so the end test below looks at the alpha the step began with.
  int alphaBefore = p.alpha;
  p.scale = p.scale + 0x4000 > 0x40000 ? 0x40000 : p.scale + 0x4000;
  p.x = link->x;
  p.y = link->y;
  if (p.scale > 0x20000) Fade(p, 8);
  // From 255, scale passes 0x20000 on step 8 and fading begins; after 31 fading steps the alpha is
  // 7, and step 39 ends the burst because it began below 12.
  if (alphaBefore < 12 || (p.alpha < 4 && p.scale <= 0x20000)) p.state = 3;
}

}  // namespace

void StepParticleType(int slot) {
  GameObject& p = particlePool.slot[slot];
  bool first = p.wt == 0;
  // Set before the switch, so a type that sets its own first-step alpha (0, 160 or 256) overrides
  // it.
  if (first) p.alpha = 255;
  switch (p.type) {
    case 0:  // enemy death puff
      SpeedDown(p, 1);
      AnimateStep(slot, particlePool, 3);
      EndAfterFrame(p, 7);
      break;
    case 1: {  // the ship's explosion and smoke
      if (first) {
        int r = NextRandom();
        int r2 = NextRandom();
        p.blend = r % 2;
        // Not scaled by depthScale: this replaces the scale that the waking multiply touched; r2 =
        // 300 gives (44 + 256) * 256 = 76800.
        p.scale = (r2 % 256 + 256) * 256;
      }
      SpeedDown(p, 1);
      AnimateStep(slot, particlePool, 2);
      EndAfterFrame(p, 15);
      break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
      SpeedDown(p, 1);
      p.drawAngle += p.auxD;
      Fade(p, 2);
      // Type 2 animates with period 2 and types 3..5 with period 8, all looping frames 0..5; fade
      // 2 from 255 ends them on step 126, at alpha 3.
      AnimLoop(slot, p.type == 2 ? 2 : 8, 5);
      EndWhenFaded(p);
      break;
    case 6: {  // debris, trailing fire while it is young
      // Forced every step, so debris draws from sequence 0 rather than the sequence SpawnParticle
      // set from its type.
      p.sequence = 0;
      SpeedDown(p, 1);
      // While the frame is below 8, each step leaves a type 10 trail near its own heading; r2 = 20
      // gives angle - 4.
      if (p.frame < 8) {
        int r = NextRandom();
        int r2 = NextRandom();
        SpawnParticle((r % 64) * 8 + 256, WrapAngle(r2 % 16 + p.angle - 8), p.x, p.y, p.z - 1,
                      0, 0, 10);
      }
      AnimateStep(slot, particlePool, 1);
      if (p.frame >= 16) p.state = 3;
      break;
    }
    case 7:  // shot-hit spark
      SpeedDown(p, 6);
      p.drawAngle += p.auxD;
      AnimLoop(slot, 2, 3);
      // From speed 256 at 6 per step, the 41st step leaves 10 and ends it.
      if (p.speed < 16) p.state = 3;
      break;
    case 8:
      SpeedDown(p, 1);
      AnimateStep(slot, particlePool, 2);
      EndAfterFrame(p, 3);
      break;
    case 9:
      SpeedDown(p, 1);
      AnimateStep(slot, particlePool, 8);
      EndAfterFrame(p, 5);
      break;
    case 10:  // the trail of debris
      if (first) {
        p.blend = 0;
        p.bright = 1024;
      }
      SpeedDown(p, 8);
      Fade(p, 3);
      AnimateStep(slot, particlePool, 4);
      EndAfterFrame(p, 7);
      break;
    case 11:
      AnimateStep(slot, particlePool, 8);
      EndAfterFrame(p, 7);
      break;
    case 12: StepMuzzleFlash(p); break;
    case 13: StepCompoundExplosion(slot); break;
    case 16:
      // ScaledBy is needed because the waking multiply by depthScale applied to the older scale,
      // which this line replaces.
      if (first) p.scale = ScaledBy(98303, p.depthScale);
      SpeedDown(p, 8);
      AnimateStep(slot, particlePool, 4);
      EndAfterFrame(p, 7);
      break;
    case 17:
      if (first) p.drawAngle = NextRandom() % 1024;
      SpeedDown(p, 8);
      Fade(p, 2);
      AnimLoop(slot, 2, 7);
      EndWhenFaded(p);
      break;
    case 18: {
      if (first) {
        int r = NextRandom();
        int r2 = NextRandom();
        // auxD is the spin per step, where r = 40 gives -8; paramA becomes the loop period used
        // below.
        p.auxD = r % 32 - 16;
        p.scale = ScaledBy((r2 % 1024) * 32 + 0xFFFF, p.depthScale);
        p.paramA = NextRandom() % 6;
      }
      SpeedDown(p, 4);
      p.drawAngle += p.auxD;
      Fade(p, 2);
      AnimLoop(slot, p.paramA, 7);
      EndWhenFaded(p);
      break;
    }
    case 19:  // dark smoke: multiplied over what lies behind it
      if (first) {
        p.blend = 3;
        p.z -= 100;
        p.scale = ScaledBy((NextRandom() % 256 + 256) * 256, p.depthScale);
        p.bright = 1024;
      }
      AnimateStep(slot, particlePool, 4);
      EndAfterFrame(p, 7);
      break;
    case 20:
      if (first) {
        p.blend = 0;
        p.sequence = 31;
        p.auxD = NextRandom() % 32 - 16;
      }
      // Fades only past frame 10, and ends at frame 16 whatever alpha remains.
      if (p.frame > 10) Fade(p, 8);
      AnimateStep(slot, particlePool, 1);
      if (p.frame >= 16) p.state = 3;
      break;
    case 21:  // the claw's swipe
      if (first) p.blend = 1;
      AnimateStep(slot, particlePool, 2);
      EndAfterFrame(p, 7);
      break;
    case 22: StepBeamAnchor(slot); break;
    case 23: StepHalo(p); break;
    case 24: StepRing(p); break;
    case 25: StepFlare(p); break;
    case 26: StepImplodingFlare(p); break;
    case 27: StepHomingSpark(p); break;
    case 28:
    case 29: StepRimSpark(slot); break;
    case 30: StepChargeUp(slot); break;
    case 31: StepInwardSpark(p); break;
    case 32: StepChargeGlow(p); break;
    case 33: {  // tentacle drip
      if (first) {
        int r = NextRandom();
        int r2 = NextRandom();
        p.blend = 1;
        p.sequence = 64;
        p.frame = 0;
        p.scale = (r % 64 + 64) * 1024;
        p.speed = r2 % 128 + 256;
      }
      // Slows 8 per step until below 16, then stays at 8 and keeps creeping; fade 8 still ends it
      // on step 32.
      if (p.speed >= 16) {
        p.speed = Clamp(p.speed - 8, 1024, 0);
      } else {
        p.speed = 8;
      }
      Fade(p, 8);
      EndWhenFaded(p);
      break;
    }
    case 34:  // missile smoke
      if (first) {
        p.blend = 1;
        p.sequence = 65;
        p.frame = 0;
      }
      // Fade 16 brings the alpha to 0 on step 16, which ends it.
      p.scale -= 4096;
      Fade(p, 16);
      EndWhenFaded(p);
      break;
    case 35:  // beam spark
      if (first) {
        p.blend = 1;
        p.sequence = 32;
        p.frame = 0;
      }
      p.scale -= 1024;
      Fade(p, 8);
      EndWhenFaded(p);
      break;
    case 36:
      if (first) {
        p.blend = 1;
        p.sequence = 64;
        p.frame = 0;
        p.drawAngle = WrapAngle(p.angle + 128);
      }
      AnimateStep(slot, particlePool, 4);
      SpeedDown(p, 4);
      EndAfterFrame(p, 7);
      break;
    case 37:  // growing ball's glow
      if (first) {
        p.blend = 1;
        p.sequence = 32;
        p.frame = 0;
        p.xv = 0;
        p.yv = 0;
      }
      p.scale -= 512;
      Fade(p, 4);
      EndWhenFaded(p);
      break;
    case 38:
      if (first) {
        p.blend = 1;
        p.sequence = 68;
        p.frame = 0;
      }
      p.scale -= 1024;
      Fade(p, 16);
      EndWhenFaded(p);
      break;
    case 39:
      if (first) {
        // From 160, fade 3 leaves 1 on step 53, which ends it.
        p.alpha = 160;
        p.blend = 1;
        p.sequence = 69;
        p.frame = 0;
        p.drawAngle = WrapAngle(p.angle + 256);
      }
      Fade(p, 3);
      EndWhenFaded(p);
      break;
    case 40: StepChargeBurst(p); break;
    case 41:
      if (first) {
        p.blend = 1;
        p.sequence = 70;
        p.frame = 0;
        p.scale = 131070;
        p.drawAngle = NextRandom() % 1024;
      }
      p.drawAngle += 64;
      p.scale -= 2048;
      AnimateStep(slot, particlePool, 4);
      EndAfterFrame(p, 7);
      break;
    case 42:
      if (first) {
        p.sequence = 64;
        p.auxD = NextRandom() % 5 - 2;
      }
      SpeedDown(p, 6);
      p.drawAngle += p.auxD;
      Fade(p, 3);
      // Ends by speed, not alpha: from 128 at 6 per step, step 21 leaves 2.
      if (p.speed < 4) p.state = 3;
      break;
    case 43:
      if (first) {
        p.sequence = 65;
        // From 256, fade 4 reaches 0 on step 64.
        p.alpha = 256;
        p.blend = 1;
        p.auxD = NextRandom() % 10 - 5;
      }
      p.drawAngle += p.auxD;
      Fade(p, 4);
      EndWhenFaded(p);
      break;
    default:  // 14, 15 and 44..98: tumbling shards
      // The spin is chosen once, where r = 100 gives 36; fade 2 ends it on step 126.
      if (first) p.auxD = NextRandom() % 128 - 64;
      SpeedDown(p, 3);
      p.drawAngle += p.auxD;
      Fade(p, 2);
      EndWhenFaded(p);
      break;
  }
}
