// The enemy-bullet pool: spawning with the on-screen refusal, the per-frame update with the
// short type steps, the test against the ship and its bubbles, vanishing and images.
#include "objects/bullets.h"

#include "objects/bullet_steps.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "shell/sound_effects.h"

namespace {


// Bubbles and the ship are the only friends a bullet reacts to; the options let bullets
// pass. Collected once per update so the test does not walk the whole friend pool for
// every bullet, and collected again after a miss, which removes the shield and raises the
// barrier in the middle of the update.
struct GuardList {
  int slot[kPoolSlots];
  int count;
};

void CollectGuards(GuardList& guards) {
  guards.count = 0;
  for (int i = 0; i < friendPool.capacity; ++i) {
    const GameObject& f = friendPool.slot[i];
    if (f.state == 2 && (f.type == kFriendShip || f.type == kFriendShield ||
                         f.type == kFriendBarrier)) {
      guards.slot[guards.count++] = i;
    }
  }
}

// The types that hang on an enemy may start and stay anywhere: they are never refused for
// an off-screen muzzle, and (but for the falling drop) never freed for leaving the region.
bool FiresFromAnywhere(int type) {
  return type == kBulletBeam || type == kBulletTentacle || type == kBulletDrop ||
         type == kBulletWhip || type == kBulletWavingArm;
}

bool StaysOutsideRegion(int type) {
  return type == kBulletBeam || type == kBulletTentacle || type == kBulletWhip ||
         type == kBulletWavingArm;
}

void StepSlowSpin(GameObject& b) {
  b.blend = 0;
  if (++b.frameTimer > 2) {
    b.frame = (b.frame + 1) % 16;
    b.frameTimer = 0;
  }
}

void StepTumbler(GameObject& b) {
  if (b.wt == 0) {
    b.blend = 0;
    b.drawAngle = NextRandom() % 1024;
  } else {
    b.drawAngle += 16;
  }
  if (++b.frameTimer > 4) {
    b.frame = (b.frame + 1) % 16;
    b.frameTimer = 0;
  }
}

void StepDrop(GameObject& b) {
  if (b.wt == 0) {
    b.blend = 1;
    b.sequence = 67;
    b.optionIndex = b.counterB;
    b.yv = b.speed * 1024;
  }
  // It keeps to its enemy's column, offset by the spawner's argument in px.
  if (const GameObject* e = BulletEnemy(b.parent)) b.x = b.optionIndex * 1024 + e->x;
}

void StepLightning(GameObject& b) {
  if (b.wt == 0) {
    b.blend = 1;
    b.sequence = 64;
    b.dirX = 0;
    b.paramB = Clamp(b.paramB + 4, 72, 0);
    b.angle = Clamp(b.angle + NextRandom() % 64, 480, 32);
    // A segment that strayed from the bolt's column turns back toward it.
    if (b.x > b.paramA + b.paramB * 1024) b.dirX = 1;
    if (b.x < b.paramA - b.paramB * 1024) b.dirX = -1;
    if (b.dirX != 0) b.angle = WrapAngle(b.dirX * (NextRandom() % 64 + 128) + 256);
    b.drawAngle = b.angle;
    b.x += b.speed * CosAt(b.angle) * 8;
    b.y += b.speed * SinAt(b.angle) * 8;
    b.xv = 0;
    b.yv = 0;
  }
  if (++b.frameTimer > 4) {
    b.frame = (b.frame + 1) % 8;
    b.frameTimer = 0;
  }
  if (b.wt == 1) {
    int next = SpawnEnemyBullet(b.speed, b.angle, b.x, b.y, kBulletLightning, 0, 0);
    if (next >= 0) {
      GameObject& n = bulletPool.slot[next];
      n.paramA = b.paramA;
      n.paramB = b.paramB;
      n.frame = (b.frame + 2) % 8;
    }
  }
  if (NextRandom() % 32 == 0) {
    int speed = NextRandom() % 256 + 128;
    int angle = WrapAngle(NextRandom());
    SpawnParticle(speed, angle, b.x, b.y, b.z - 16, 0, 0, 36);
  }
  if (b.wt >= 60) b.state = 3;
}

void StepGrowingBall(int slot) {
  GameObject& b = bulletPool.slot[slot];
  if (b.mode == 0) {
    b.sequence = 66;
    b.alpha = 255;
    b.blend = 0;
    b.scale = 0x4000;
    b.mode = 1;
    b.hp = 64;
    return;
  }
  b.scale = Clamp(b.scale + 4096, 0x10000, 1024);
  b.hitW = b.scale * 32 / 65536;
  b.drawAngle -= 8;
  if (b.wt % 2 == 0) {
    int glow = SpawnParticle(0, 0, b.x, b.y, b.z - 2, 0, 0, 37);
    if (glow >= 0) particlePool.slot[glow].scale = b.scale * 17 / 10;
  }
}

void StepWanderer(int slot) {
  GameObject& b = bulletPool.slot[slot];
  if (b.mode == 0) {
    b.sequence = 0;
    b.alpha = 255;
    b.mode = 1;
    b.offX = CosAt(b.angle) * 8192;
    b.offY = SinAt(b.angle) * 8192;
    return;
  }
  AnimateStep(slot, bulletPool, 0);
  if (b.frame > 15) b.frame = 0;
  // Two fifths of the time it wanders toward a random point near the top, the rest it
  // heads for the far point of its first direction.
  int tx = b.offX, ty = b.offY;
  if ((b.wt / 6) % 5 <= 1) {
    tx = (NextRandom() % 512 - 256) * 2048;
    ty = (NextRandom() % 16) * 2048;
  }
  b.angle = TurnToward(b.y, b.x, 32, b.angle, tx, ty);
  b.drawAngle = b.angle;
  b.xv = CosAt(b.angle) * b.speed;
  b.yv = SinAt(b.angle) * b.speed;
}

void StepBulletType(int slot) {
  GameObject& b = bulletPool.slot[slot];
  switch (b.type) {
    case kBulletSlowSpin: StepSlowSpin(b); break;
    case kBulletTumbler: StepTumbler(b); break;
    case kBulletGlow:
      if (b.wt == 0) b.blend = 1;
      break;
    case kBulletBeam: StepBeam(slot); break;
    case kBulletMissile: StepMissile(slot); break;
    case kBulletTentacle: StepTentacle(slot); break;
    case kBulletDrop: StepDrop(b); break;
    case kBulletLightning: StepLightning(b); break;
    case kBulletGrowingBall: StepGrowingBall(slot); break;
    case kBulletWanderer: StepWanderer(slot); break;
    case kBulletWhip: StepWhip(slot); break;
    case kBulletWavingArm: StepWavingArm(slot); break;
    default:
      b.blend = 0;
      b.frame = (b.frame + 1) % 16;
      break;
  }
}

bool OutsideRegion(const GameObject& b) {
  return b.x < (boundLeft - 64) * 1024 || b.x > (boundRight + 64) * 1024 ||
         b.y < (boundTop - 64) * 1024 || b.y > (boundBottom + 64) * 1024;
}

// A bubble was touched: the bullet spends one of its touches; with some left it is pushed
// out along the line from the bubble's centre, with none left it is erased, and an erase
// earned without the barrier's help counts for the stage.
void TouchBubble(GameObject& b, const GameObject& f) {
  PlaySoundOnce(effectHandles[kSoundGuard]);
  RimSparks(f.hitW, b.y, f.x, f.y, b.x, b.z);
  b.hp -= 1;
  if (b.hp > 0) {
    int a = AngleTo(b.x, b.y, f.x, f.y);
    b.x += CosAt(a) * b.pushBack;
    b.y += SinAt(a) * b.pushBack;
    return;
  }
  b.state = 3;
  b.xv = 0;
  b.yv = 0;
  b.frame = 0;
  if (invincibleTimer < 1 && stageIndex >= 0 && stageIndex < 16) {
    stageStats[stageIndex][kEraseCount] += 1;
  }
}

void TestFriends(GameObject& b, GuardList& guards) {
  for (int k = 0; k < guards.count; ++k) {
    int fi = guards.slot[k];
    const GameObject& f = friendPool.slot[fi];
    if (f.state != 2) continue;
    if (!CircleHit(b.x, b.y, b.z, b.hitW, f.x, f.y, f.z, f.hitW)) continue;
    if (f.type == kFriendShip) {
      if (gameOverTimer != 0 || invincibleTimer != 0) continue;
      Miss();
      // The miss changed the bubbles; go on with the friends after the ship.
      CollectGuards(guards);
      k = -1;
      while (k + 1 < guards.count && guards.slot[k + 1] <= fi) ++k;
      continue;
    }
    if (f.type == kFriendShield || f.type == kFriendBarrier) TouchBubble(b, f);
  }
}

void StepVanishing(GameObject& b) {
  if (b.type == kBulletBeam || b.type == kBulletWhip) {
    b.sequence = 14;
  } else if (b.type == kBulletLightning || b.type == kBulletWavingArm) {
    b.sequence = 65;
  } else {
    b.sequence = 15;
  }
  if (++b.frameTimer > 2) {
    ++b.frame;
    b.frameTimer = 0;
  }
  if (b.frame > 7) b.state = 0;
}

}  // namespace

GameObject* BulletEnemy(int enemySlot) {
  if (enemySlot < 0 || enemySlot >= kPoolSlots) return nullptr;
  return &enemyPool.slot[enemySlot];
}

GameObject* BulletLink(int bulletSlot) {
  if (bulletSlot < 0 || bulletSlot >= kPoolSlots) return nullptr;
  return &bulletPool.slot[bulletSlot];
}

bool EnemyGone(const GameObject& enemy) { return enemy.state == 3 || enemy.state == 0; }

int SpawnEnemyBullet(int speed, int angle, int x, int y, int type, int delay, int arg) {
  if (!FiresFromAnywhere(type)) {
    // Nothing is fired from below or beside the screen; above the top edge is fine, so
    // enemies entering from the top can shoot before they are fully in view.
    bool onScreen = y / 1024 < 480 && -(halfWidth + cmx) * 1024 < x &&
                    x < (halfWidth - cmx) * 1024;
    if (!onScreen) return -1;
  }
  int slot = FindFreeSlot(bulletPool, 0);
  if (slot < 0) return -1;
  GameObject& b = bulletPool.slot[slot];
  b.state = 1;
  b.angle = angle;
  b.drawAngle = angle;
  b.speed = speed;
  b.x = x;
  b.y = y;
  b.xv = speed * CosAt(angle);
  b.yv = speed * SinAt(angle);
  b.hitW = 6;
  b.hitH = 6;
  b.z = playZ - 128;
  b.type = type;
  b.sequence = type;
  b.wt = delay;
  b.hpMax = 1;
  b.hp = 1;
  b.counterB = arg;
  b.pushBack = 64;
  return slot;
}

void CancelEnemyBullets() {
  for (int i = 0; i < bulletPool.capacity; ++i) {
    GameObject& b = bulletPool.slot[i];
    if (b.state == 0) continue;
    b.state = 3;
    b.frame = 0;
    b.frameTimer = 0;
    b.xv = 0;
    b.yv = 0;
  }
}

void RimSparks(int radius, int bulletY, int cx, int cy, int bulletX, int bulletZ) {
  int a = AngleTo(bulletX, bulletY, cx, cy);
  // Counting stops at 128: past that the sparks are left out anyway.
  int alive = 0;
  for (int i = 0; i < particlePool.capacity && alive < 128; ++i) {
    alive += particlePool.slot[i].state != 0;
  }
  if (alive > 127) return;
  for (int j = 0; j < 2; ++j) {
    int o = WrapAngle((j == 1 ? 704 : 192) + a + NextRandom() % 128);
    SpawnParticle(0, o, cx + radius * CosAt(a) * 8, cy + radius * SinAt(a) * 8,
                  bulletZ - j - 16, 0, 0, 28);
  }
}

void UpdateEnemyBullets() {
  static GuardList guards;
  CollectGuards(guards);
  for (int i = 0; i < bulletPool.capacity; ++i) {
    GameObject& b = bulletPool.slot[i];
    if (b.state == 0) continue;
    if (b.state == 1) {
      // Waiting out the delay: no move, no test. It shows the spawn glint.
      b.wt -= 1;
      if (b.wt >= -2) {
        b.handle = SequenceImage(bulletSeqs, 15, 0);
        continue;
      }
      b.state = 2;
      b.wt = 0;
    }
    if (b.state == 2) {
      StepBulletType(i);
      if (b.state == 0) continue;
      b.y += b.yv;
      b.x += b.xv;
      b.wt += 1;
      if (!StaysOutsideRegion(b.type) && OutsideRegion(b)) {
        b.state = 0;
        continue;
      }
      TestFriends(b, guards);
    }
    if (b.state == 3) {
      StepVanishing(b);
      if (b.state == 0) continue;
    }
    b.handle = SequenceImage(bulletSeqs, b.sequence, b.frame);
  }
}
