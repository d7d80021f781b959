// Two single bullets with a life of their own: the beam that grows out of an enemy's
// muzzle and then flies off, and the missile that homes on the ship before it accelerates.
#include "objects/bullet_steps.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"

void StepBeam(int slot) {
  GameObject& b = bulletPool.slot[slot];
  GameObject* e = BulletEnemy(b.parent);
  if (!e) {
    b.state = 3;
    return;
  }
  if (b.mode == 0) {
    if (b.wt == 0) {
      b.blend = 1;
      b.sequence = 8;
      b.paramA = 0;
      b.hitW = 16;
      b.frame = 0;
    }
    if (b.wt == 2) b.frame = 1;
    // The head runs out from the gun's muzzle point one step further every frame, turning
    // with the gun, so the beam sweeps while it grows.
    b.angle = e->angle;
    b.paramA += 1;
    b.x = e->histX[0] + b.speed * CosAt(b.angle) * b.paramA * 8;
    b.y = e->histY[0] + b.speed * SinAt(b.angle) * b.paramA * 8;
    b.xv = 0;
    b.yv = 0;
    int r = NextRandom();
    if (b.wt % (r % 8 + 4) == 0) {
      int speed = (NextRandom() % 8) * 8;
      int angle = WrapAngle(NextRandom());
      SpawnParticle(speed, angle, b.x, b.y, b.z - 8, 0, 0, 35);
    }
    if (EnemyGone(*e) || b.paramA > 48) {
      b.mode = 1;
      b.wt = 0;
      b.xv = CosAt(b.angle) * b.speed * 8;
      b.yv = SinAt(b.angle) * b.speed * 8;
    }
  } else if (b.wt >= 30) {
    b.state = 0;
    return;
  }
  b.drawAngle = b.angle;
}

void StepMissile(int slot) {
  GameObject& b = bulletPool.slot[slot];
  if (b.mode == 0) {
    b.sequence = 64;
    b.alpha = 255;
    b.blend = 0;
    b.scale = 0x4000;
    b.mode = 1;
    b.hp = 64;
    return;
  }
  if (b.scale < 0x7C00) {
    b.scale = 0x8000;
  } else {
    b.scale = b.scale + 1024 > 0x20000 ? 0x20000 : b.scale + 1024;
  }
  b.hitW = b.scale * 32 / 65536;
  b.drawAngle -= 8;
  AnimateStep(slot, bulletPool, 3);
  if (b.frame > 7) b.frame = 0;
  b.speed += 1;
  // Two seconds of slow homing give the player time to lead it away; then it stops
  // steering and races off.
  if (b.wt <= 119) {
    if (b.speed > 64) b.speed = 64;
    const GameObject& ship = friendPool.slot[0];
    b.angle = TurnToward(b.y, b.x, 6, b.angle, ship.x, ship.y);
  } else if (b.speed > 256) {
    b.speed = 256;
  }
  if (NextRandom() % 8 == 0) {
    int smoke = SpawnParticle(0, 0, b.x, b.y, b.z - 2, 0, 0, 34);
    if (smoke >= 0) particlePool.slot[smoke].scale = b.scale * 17 / 10;
  }
  b.xv = b.speed * CosAt(b.angle) / 4;
  b.yv = b.speed * SinAt(b.angle) / 4;
}
