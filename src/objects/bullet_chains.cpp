// Bullets built as chains of links hung on an enemy: the tentacle (type 33), the branching
// whip (38) and the waving arm (39). Each link is a bullet of its own; link 0 hangs on the
// enemy, every other link on the link before it, and each link follows its parent into
// vanishing one update later, so a chain dies from its root outward. Links refill their
// touches every frame: the shield pushes them back but never erases them.
#include "objects/bullet_steps.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"

namespace {


// A tentacle's link roles, kept in counterB.
constexpr int kTentacleHead = 1, kTentacleMiddle = 2, kTentacleTail = 3;
// Spawn arguments from this value up make a tentacle head; the argument's parity picks
// the side of the enemy it grows from.
constexpr int kTentacleHeadArg = 32;
// Link numbers: the head is 0, the tail the last.
constexpr int kTentacleTailLink = 8;

int MoveToward(int value, int target, int step) {
  if (value < target) return value + step > target ? target : value + step;
  if (value > target) return value - step < target ? target : value - step;
  return value;
}

// Turns `angle` toward `target` by at most maxTurn either way.
int TurnBy(int angle, int target, int maxTurn) {
  return WrapAngle(angle + Clamp(AngleDelta(target, angle), maxTurn, -maxTurn));
}

bool LinkGone(const GameObject& link) { return link.state == 3 || link.state == 0; }

// The next link of a chain, placed where `slot` stands and sharing its serial.
int SpawnLink(int slot, int type, int x, int y) {
  GameObject& b = bulletPool.slot[slot];
  int next = SpawnEnemyBullet(0, b.angle, x, y, type, 0, type == kBulletTentacle ? 2 : 0);
  if (next < 0) return -1;
  GameObject& n = bulletPool.slot[next];
  n.parent = slot;
  n.auxG = 0;
  n.serial = b.serial;
  return next;
}

// ---- tentacle ----------------------------------------------------------------------------

void StartTentacleLink(int slot) {
  GameObject& b = bulletPool.slot[slot];
  b.scale = b.optionIndex * 6000 + 50000;
  b.hitW = b.scale * 32 / 65536;
  b.sequence = 65;
  b.frame = 5;
  b.blend = 1;
  b.mode = 1;
  b.hpMax = 64;
  b.hp = 64;
  // ff3 names the enemy; the parent link wrote it right after the spawn, so it is kept.
  b.paramA = 0;
  b.paramB = 0;
  b.paramC = 0;
  if (b.counterB >= kTentacleHeadArg) {
    b.paramF = b.counterB % 2;
    b.ff3 = b.parent;
    b.counterB = kTentacleHead;
    b.optionIndex = 0;
    b.frame = 7;
    b.serial = ++bulletPool.nextSerial;
  }
  if (b.optionIndex < kTentacleTailLink) {
    int next = SpawnLink(slot, kBulletTentacle, b.x, b.y);
    if (next >= 0) {
      GameObject& n = bulletPool.slot[next];
      n.alpha = 0;
      n.optionIndex = b.optionIndex + 1;
      n.ff3 = b.ff3;
      n.paramF = b.paramF;  // the side, which the tail swings to
      b.children[0] = next;
    }
  }
  if (b.optionIndex == kTentacleTailLink) {
    b.scale += 0x8000;
    b.frame = 0;
    b.counterB = kTentacleTail;
    b.auxA = b.x;
    b.auxB = 0x82000;
    b.paramB = 0;
  }
}

void StepTentacleHead(GameObject& b, GameObject& enemy) {
  b.alpha = 255;
  b.x = enemy.x + b.paramF * 0x10000 - 0x8000;
  b.y = enemy.y + 0x8000;
  const GameObject& child = bulletPool.slot[b.children[0]];
  b.angle = AngleTo(child.x, child.y, b.x, b.y);
  if (NextRandom() % 32 == 0) PlaySoundOnce(effectHandles[kSoundBlaster]);
  if (NextRandom() % 4 == 0) {
    int angle = WrapAngle(NextRandom() % 256 + b.angle - 128);
    SpawnParticle(0, angle, b.x, b.y, b.z - 16, 0, 0, 33);
  }
  if (EnemyGone(enemy)) b.state = 3;
}

// Places a middle link or the tail `paramA` steps beyond its anchor on the parent link,
// turning toward (tx, ty) by at most 16 a frame.
void HangTentacleLink(GameObject& b, const GameObject& parent, int tx, int ty) {
  int ax = parent.x + b.paramA * CosAt(parent.angle) * 8;
  int ay = parent.y + b.paramA * SinAt(parent.angle) * 8;
  b.angle = TurnBy(b.angle, AngleTo(tx, ty, ax, ay), 16);
  b.x = ax + b.paramA * CosAt(b.angle) * 8;
  b.y = ay + b.paramA * SinAt(b.angle) * 8;
  if (LinkGone(parent)) b.state = 3;
}

void StepTentacleMiddle(int slot, GameObject& parent) {
  GameObject& b = bulletPool.slot[slot];
  b.alpha = 255;
  // The links stretch out, and after a while breathe between 8 and 20 steps long.
  if (b.wt % 2 == 0 && b.paramC == 0 && b.paramA < 20) b.paramA += 1;
  if (b.wt % 4 == 0 && b.paramC == 1 && b.paramA > 8) b.paramA -= 1;
  if (b.wt > 160 && b.wt % 48 == 0) b.paramC = b.paramC == 0 ? 1 : 0;
  AnimateStep(slot, bulletPool, 4);
  if (b.frame == 6) b.frame = 5;
  const GameObject& child = bulletPool.slot[b.children[0]];
  HangTentacleLink(b, parent, child.x, child.y);
}

void StepTentacleTail(int slot, GameObject& parent) {
  GameObject& b = bulletPool.slot[slot];
  b.alpha = 255;
  if (b.wt % 2 == 0 && b.paramA < 20) b.paramA += 1;
  AnimateStep(slot, bulletPool, 4);
  if (b.frame > 3) b.frame = 0;
  // Every 160 frames the tail switches between grabbing at the ship and resting at a
  // random point on its own side of the enemy.
  if (b.wt > 0 && b.wt % 160 == 0) {
    int was = b.paramB;
    b.paramB = was == 1 ? 0 : 1;
    if (was == 1) {
      int side = b.paramF;
      int r = NextRandom();
      int r2 = NextRandom();
      b.offX = (r % 16 - 2) * (side * 0x4000 - 8192);
      b.offY = (r2 % 16 - 2) * 8192;
    }
  }
  int tx, ty;
  if (b.paramB == 1) {
    const GameObject& ship = friendPool.slot[0];
    b.auxA = ship.x;
    b.auxB = ship.y;
    tx = b.auxA;
    ty = b.auxB;
  } else {
    const GameObject* enemy = BulletEnemy(b.ff3);
    tx = (enemy ? enemy->x : 0) + b.offX;
    ty = b.offY;
  }
  HangTentacleLink(b, parent, tx, ty);
}

// ---- whip and waving arm -----------------------------------------------------------------

void SpawnWhipLink(int slot, int x, int y, int branch, int angleOffset) {
  int next = SpawnLink(slot, kBulletWhip, x, y);
  if (next < 0) return;
  const GameObject& b = bulletPool.slot[slot];
  GameObject& n = bulletPool.slot[next];
  n.paramA = b.paramA + 1;
  n.scale = b.scale * 95 / 100;
  n.paramC = branch;
  n.angleOffset = angleOffset;
}

}  // namespace

void StepTentacle(int slot) {
  GameObject& b = bulletPool.slot[slot];
  b.xv = 0;
  b.yv = 0;
  b.hp = b.hpMax;
  b.pushBack = 128;
  if (b.mode == 0) StartTentacleLink(slot);
  switch (b.counterB) {
    case kTentacleHead: {
      GameObject* enemy = BulletEnemy(b.ff3);
      if (!enemy) {
        b.state = 3;
        break;
      }
      StepTentacleHead(b, *enemy);
      break;
    }
    case kTentacleMiddle:
    case kTentacleTail: {
      GameObject* parent = BulletLink(b.parent);
      if (!parent) {
        b.state = 3;
        break;
      }
      if (b.counterB == kTentacleMiddle) {
        StepTentacleMiddle(slot, *parent);
      } else {
        StepTentacleTail(slot, *parent);
      }
      break;
    }
    default: break;
  }
  b.drawAngle = b.angle;
}

void StepWhip(int slot) {
  GameObject& b = bulletPool.slot[slot];
  b.hp = 9999;
  if (b.mode == 0) {
    b.blend = 1;
    b.sequence = 68;
    b.frame = 1;
    b.alpha = 255;
    b.mode = 1;
    b.hpMax = 9999;
    b.pushBack = 128;
    if (b.paramA == 0) b.serial = ++bulletPool.nextSerial;
  }
  b.paramB = MoveToward(b.paramB, b.scale * 48 / 65536, 4);
  if (b.wt % 2 == 0) b.frame = NextRandom() % 3 + 1;
  if (b.wt < 120 || b.paramA == 24) b.frame = 0;
  // The whip grows one link every 24 frames and forks every sixth link.
  if (b.wt == 24 && b.paramA < 24 && b.ff3 == 0) {
    b.ff3 = 1;
    int x = b.x + 64 * CosAt(b.angle);
    int y = b.y + 64 * SinAt(b.angle);
    if (b.paramA % 6 != 0) {
      SpawnWhipLink(slot, x, y, b.paramC, b.paramC * 48);
    } else {
      SpawnWhipLink(slot, x, y, -1, -64);
      SpawnWhipLink(slot, x, y, 1, 64);
    }
  }
  int ax, ay, base;
  bool gone;
  if (b.paramA == 0) {
    GameObject* e = BulletEnemy(b.parent);
    if (!e) {
      b.state = 3;
      return;
    }
    ax = e->x + 1440 * CosAt(e->angle);
    ay = e->y + 1440 * SinAt(e->angle);
    base = e->angle;
    gone = EnemyGone(*e);
  } else {
    GameObject* p = BulletLink(b.parent);
    if (!p) {
      b.state = 3;
      return;
    }
    ax = p->x + (b.paramB / 2) * CosAt(p->angle) * 8;
    ay = p->y + (b.paramB / 2) * SinAt(p->angle) * 8;
    base = p->angle;
    gone = LinkGone(*p);
  }
  // Each link hangs from its anchor, bent toward its branch's direction by at most a
  // little more than the one before, so the whip stiffens toward its tip.
  int away = AngleTo(b.x, b.y, ax, ay);
  int limit = b.paramA + 32;
  int bend = Clamp(AngleDelta(WrapAngle(base + b.angleOffset), away), limit, -limit);
  b.angle = WrapAngle(away + bend);
  b.drawAngle = WrapAngle(b.angle + 512);
  b.x = ax + (b.paramB / 2) * CosAt(b.angle) * 8;
  b.y = ay + (b.paramB / 2) * SinAt(b.angle) * 8;
  b.xv = 0;
  b.yv = 0;
  int r = NextRandom();
  if (b.wt % (r % 32 + 60) == 0) {
    int speed = (NextRandom() % 4) * 4;
    int angle = WrapAngle(NextRandom());
    SpawnParticle(speed, angle, b.x, b.y, b.z - 8, 0, 0, 38);
  }
  if (gone) b.state = 3;
}

void StepWavingArm(int slot) {
  GameObject& b = bulletPool.slot[slot];
  b.hp = 9999;
  if (b.mode == 0) {
    b.blend = 1;
    b.sequence = 69;
    b.scale = 0xFFFF;
    b.frame = 1;
    b.alpha = 255;
    b.mode = 1;
    b.hpMax = 9999;
    b.pushBack = 256;
    if (b.paramA == 0) b.serial = ++bulletPool.nextSerial;
  }
  b.paramB = MoveToward(b.paramB, 48, 4);
  int r = NextRandom();
  if (r % 3 < b.frameTimer + 1) {
    b.frame = (b.frame + 1) % 8;
    b.frameTimer = 0;
  } else {
    b.frameTimer += 1;
  }
  if (b.wt == 8 && b.paramA < 20 && b.ff3 == 0) {
    b.ff3 = 1;
    int next = SpawnLink(slot, kBulletWavingArm, b.x, b.y);
    if (next >= 0) {
      GameObject& n = bulletPool.slot[next];
      n.paramA = b.paramA + 1;
      n.paramC = b.paramC;
      n.angleOffset = 0;
    }
  }
  int ax, ay;
  bool gone;
  int wave = CosAt(b.wt * 16);
  if (b.paramA == 0) {
    GameObject* e = BulletEnemy(b.parent);
    if (!e) {
      b.state = 3;
      return;
    }
    b.angleOffset = wave / 2;
    b.angle = WrapAngle(e->angle + b.angleOffset);
    ax = e->x + 256 * CosAt(e->angle);
    ay = e->y + 256 * SinAt(e->angle);
    gone = EnemyGone(*e) || b.wt >= 360;
  } else {
    GameObject* p = BulletLink(b.parent);
    if (!p) {
      b.state = 3;
      return;
    }
    ax = p->x + (b.paramB / 2) * CosAt(p->angle) * 8;
    ay = p->y + (b.paramB / 2) * SinAt(p->angle) * 8;
    // It sags along its parent, floats upward, and the wave runs down the arm.
    b.angle = TurnBy(b.angle, AngleTo(b.x, b.y, ax, ay), 8);
    b.angle = TurnBy(b.angle, 768, 5);
    b.angle = WrapAngle(b.angle + wave / 8);
    gone = LinkGone(*p);
  }
  b.x = ax + (b.paramB / 2) * CosAt(b.angle) * 8;
  b.y = ay + (b.paramB / 2) * SinAt(b.angle) * 8;
  b.drawAngle = b.angle;
  b.xv = 0;
  b.yv = 0;
  if (NextRandom() % 32 == 0) {
    int speed = NextRandom() % 256 + 128;
    int angle = WrapAngle(NextRandom());
    SpawnParticle(speed, angle, b.x, b.y, b.z - 16, 0, 0, 36);
  }
  if (gone) b.state = 3;
}
