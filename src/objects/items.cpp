// Items: the drops of a destroyed enemy, their flight toward the ship's plane, the pickup
// with its points, shield and counters, and the skull bonus that rises with every skull
// taken and falls with every skull missed.
#include "objects/items.h"

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "shell/sound_effects.h"

namespace {


// One item out of the enemy; false when the pool is full.
bool DropOne(const GameObject& enemy, int kind) {
  int slot = FindFreeSlot(itemPool, 0);
  if (slot < 0) return false;
  GameObject& o = itemPool.slot[slot];
  o.state = 2;
  o.type = o.sequence = kind;
  // Full shot power: a power-up would be wasted, so a skull worth the current bonus drops.
  if (kind == kItemPowerUp && powerLevel > 7) {
    o.type = kItemSkull;
    o.power = bonusLevel * 1000 + 1000;
    o.sequence = bonusLevel + 8;
  }
  o.drawAngle = NextRandom() % 1024;
  o.xv = (NextRandom() % 1024) * 2 - 1024;
  o.yv = -(NextRandom() % 256) - 1024;
  o.angle = 0;
  o.frame = 0;
  o.frameTimer = 0;
  o.scale = 0x10000;
  o.alpha = 255;
  o.x = enemy.x;
  o.y = enemy.y;
  o.hitW = o.hitH = 32;
  o.z = enemy.z + 2048;
  o.zv = -6144;
  o.zLimit = 0x4000;
  o.drawKind = 1;
  return true;
}

// Points of a picked-up item: the shield is fed first, the points only count while the ship
// is not invulnerable, and the extra-ship rule runs either way.
void PayItem(int points, int shield, int column) {
  ShieldUp(shield);
  if (invincibleTimer <= 0) {
    score += points;
    stageStats[stageIndex][kStageScore] += points;
    stageStats[stageIndex][column] += points;
    extendPoints += points;
  }
  PayExtraShips();
}

void PickUp(GameObject& o) {
  o.state = 3;
  o.frame = 8;
  o.frameTimer = 0;
  switch (o.type) {
    case kItemPowerUp:
      if (powerLevel < 8) {
        PlaySoundOnce(effectHandles[kSoundPowerUp]);
        powerLevel += 1;
      }
      o.power = 1000;
      PayItem(1000, 256, kItemPoints);
      break;
    case kItemLargeMeat:
    case kItemSmallMeat: {
      const bool large = o.type == kItemLargeMeat;
      PlaySoundOnce(effectHandles[kSoundGet]);
      stageStats[stageIndex][kMeatCount] += 1;
      meatTotal += 1;
      o.power = large ? 200 : 100;
      PayItem(o.power, large ? 384 : 128, kItemPoints);
      break;
    }
    case kItemSkull:
      PlaySoundOnce(effectHandles[kSoundPowerUp]);
      PayItem(o.power, 128, kSkullPoints);
      bonusLevel = bonusLevel + 1 > 7 ? 7 : bonusLevel + 1;
      break;
    default:
      break;
  }
}

// Falling, spinning, and easing in depth toward a point just in front of the ship.
void Fly(GameObject& o, const GameObject& ship) {
  const int period = o.type == kItemSkull ? 3 : 1;  // frameTimer passes this to advance
  o.yv += o.type == kItemSkull ? 32 : 64;
  o.drawAngle = o.type == kItemLargeMeat || o.type == kItemSmallMeat
                    ? WrapAngle(o.drawAngle + 8)
                    : 0;
  if (o.frameTimer > period) {
    o.frameTimer = 0;
    o.frame = (o.frame + 1) % 8;
  } else {
    ++o.frameTimer;
  }

  const int t = ship.z - o.z - 8192;
  o.zv = Clamp(o.zv + Sign(t) * 256, o.zLimit, -o.zLimit);
  if ((t < 0 ? -t : t) < 0x7C00) {
    int limit = o.zLimit < 1024 ? 512 : o.zLimit - 512;
    o.zLimit = limit > 6144 ? 6144 : limit;
  }

  o.x += o.xv;
  o.y += o.yv;
  o.z += o.zv;
}

}  // namespace

void DropItems(int enemySlot) {
  // No drops while the ship has just been hit and is still deep in its invulnerability.
  if (invincibleTimer >= 240) return;
  const GameObject& e = enemyPool.slot[enemySlot];
  for (int kind = 2; kind >= 0; --kind) {
    for (int n = 0; n < e.drops[kind]; ++n) {
      if (!DropOne(e, kind)) return;  // a full pool loses the rest
    }
  }
}

void UpdateItems() {
  const GameObject& ship = friendPool.slot[playerSlot];
  for (int i = 0; i < itemPool.capacity; ++i) {
    GameObject& o = itemPool.slot[i];
    if (o.state == 2) {
      Fly(o, ship);
      if (gameOverTimer == 0 && CircleHit(o.x, o.y, o.z, o.hitW, ship.x, ship.y, ship.z, 32)) {
        PickUp(o);
      } else if (o.y > (boundBottom + 32) * 1024) {
        o.state = 0;
        if (o.type == kItemSkull && bonusLevel > 0) bonusLevel -= 1;
      }
    }
    if (o.state == 3) {
      if (o.type == kItemSkull) {
        o.state = 0;
      } else if (o.frameTimer > 1) {
        o.frameTimer = 0;
        if (++o.frame > 15) o.state = 0;
      } else {
        ++o.frameTimer;
      }
    }
    if (o.state != 0) o.handle = SequenceImage(itemSeqs, o.sequence, o.frame);
  }
}
