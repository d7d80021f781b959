// Player shots: the fire rule, the gun spawners, and the update that moves each shot, tests
// it against the enemies, pays the hit and the kill, and turns a hitting shot into a spark.
#include "objects/shots.h"

#include <algorithm>
#include <cstdint>

#include "enemies/framework.h"
#include "objects/items.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "shell/sound_effects.h"

namespace {


// The two guns' shots.
struct ShotKind {
  int damage, power, speed;
  int reach;     // start point distance from the gun, in table units (x 8 = fixed / 1024 px)
  int sequence;
};
constexpr ShotKind kHandShot = {10, 32, 112, 256, 2};
constexpr ShotKind kSideGunShot = {36, 32, 96, 96, 0};

void SpawnShot(const GameObject& gun, const ShotKind& kind, int startAngle) {
  int slot = FindFreeSlot(shotPool, 0);
  if (slot < 0) return;
  GameObject& s = shotPool.slot[slot];
  s.state = 1;
  s.type = 0;
  s.damage = kind.damage;
  s.power = kind.power;
  s.speed = kind.speed;
  s.sequence = kind.sequence;
  s.hitW = s.hitH = 16;
  s.angle = s.drawAngle = gun.angle;
  s.xv = kind.speed * cosTable[gun.angle];
  s.yv = kind.speed * sinTable[gun.angle];
  s.x = gun.x + kind.reach * cosTable[startAngle];
  s.y = gun.y + kind.reach * sinTable[startAngle];
  s.z = gun.z;
  s.scale = 0x18000;
  s.alpha = 255;
  s.blend = 0;
  s.frame = 0;
  s.frameTimer = 0;
  s.wt = 0;
  s.drawKind = 1;
  shotCooldown = 2;
}

int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }

// Whether the shot touches the enemy. Enemies on a deeper plane (hitClass above 10) are hit
// where they are drawn: their position projected onto the play plane, with no depth test.
bool ShotTouches(const GameObject& s, const GameObject& e) {
  const int64_t reachX = (int64_t(s.hitW) + e.hitW) * 1024;
  const int64_t reachY = (int64_t(e.hitH) + s.hitH) * 1024;
  if (e.hitClass <= 10) {
    return Abs64(int64_t(s.x) - e.x) < reachX && Abs64(int64_t(s.y) - e.y) < reachY &&
           Abs64(int64_t(s.z) - e.z) < 0x8000;
  }
  double d = e.z + camDist * 1024.0;
  if (d == 0.0) d = 0.00001;
  const double k = halfWidth * viewFactor;
  const double ex = 1024.0 * k * (e.x - cmx * (e.z - 1024.0 * (k - camDist)) / k) / d;
  const double ey = 1024.0 * (k * (e.y - 0x3C000) / d + 240.0);
  const double dx = s.x - ex, dy = s.y - ey;
  return (dx < 0 ? -dx : dx) < double(reachX) && (dy < 0 ? -dy : dy) < double(reachY);
}

// The enemies a shot can hit, gathered once per shot update. While the shots move nothing
// moves an enemy or changes its box or class: a hit only takes hp, and a kill only turns the
// enemy from state 2 to 3. So the boxes are copied once, in slot order, and sorted into
// bands of height by a counting sort that keeps that order; a shot then looks only at the
// bands its reach covers, and the lowest slot it touches is the one every shot of this
// game has always hit. Enemies on a deeper plane are hit where they are drawn, which the
// bands do not follow: they stay in a list of their own.
struct ShotTargets {
  static constexpr int kBandShift = 15;  // 32 pixels a band
  static constexpr int kBands = 64;      // 2048 pixels from kTop; beyond, the end bands
  static constexpr int kTop = -512 * 1024;

  struct Box {
    int slot, x, y, z, hitW, hitH;
  };
  Box box[kPoolSlots];                   // plane enemies, by band, slot order within a band
  int bandStart[kBands + 1];
  int maxHitH;
  int deep[kPoolSlots];                  // deeper-plane enemies, slot order
  int deepCount;
  bool alive[kPoolSlots];                // by enemy slot: still in state 2

  static int Band(int y) {
    const int64_t b = (int64_t(y) - kTop) >> kBandShift;
    return b < 0 ? 0 : b >= kBands ? kBands - 1 : int(b);
  }
};
ShotTargets targets;

void GatherShotTargets() {
  int count[ShotTargets::kBands] = {};
  const int n = enemyPool.capacity < kPoolSlots ? enemyPool.capacity : kPoolSlots;
  targets.deepCount = 0;
  targets.maxHitH = 0;
  for (int i = 0; i < n; ++i) {
    const GameObject& e = enemyPool.slot[i];
    targets.alive[i] = e.state == 2 && e.hitClass >= 2;
    if (!targets.alive[i]) continue;
    if (e.hitClass > 10) {
      targets.deep[targets.deepCount++] = i;
      continue;
    }
    ++count[ShotTargets::Band(e.y)];
    if (e.hitH > targets.maxHitH) targets.maxHitH = e.hitH;
  }
  int at = 0;
  for (int b = 0; b < ShotTargets::kBands; ++b) {
    targets.bandStart[b] = at;
    at += count[b];
  }
  targets.bandStart[ShotTargets::kBands] = at;
  int fill[ShotTargets::kBands];
  for (int b = 0; b < ShotTargets::kBands; ++b) fill[b] = targets.bandStart[b];
  for (int i = 0; i < n; ++i) {
    const GameObject& e = enemyPool.slot[i];
    if (!targets.alive[i] || e.hitClass > 10) continue;
    targets.box[fill[ShotTargets::Band(e.y)]++] = {i, e.x, e.y, e.z, e.hitW, e.hitH};
  }
}

// The first live, shootable enemy the shot touches (lowest slot wins), or -1.
int FindHitEnemy(const GameObject& s) {
  int best = kPoolSlots;
  // Every box the shot can reach lies within the largest reach in height of its centre.
  const int64_t reach = (int64_t(targets.maxHitH) + s.hitH) * 1024;
  const int first = ShotTargets::Band(int(std::max<int64_t>(int64_t(s.y) - reach, INT32_MIN)));
  const int last = ShotTargets::Band(int(std::min<int64_t>(int64_t(s.y) + reach, INT32_MAX)));
  for (int b = first; b <= last; ++b) {
    for (int k = targets.bandStart[b]; k < targets.bandStart[b + 1]; ++k) {
      const ShotTargets::Box& e = targets.box[k];
      if (e.slot >= best) break;  // the rest of the band comes later in the pool
      if (!targets.alive[e.slot]) continue;
      const int64_t reachX = (int64_t(s.hitW) + e.hitW) * 1024;
      const int64_t reachY = (int64_t(e.hitH) + s.hitH) * 1024;
      if (Abs64(int64_t(s.x) - e.x) < reachX && Abs64(int64_t(s.y) - e.y) < reachY &&
          Abs64(int64_t(s.z) - e.z) < 0x8000) {
        best = e.slot;
        break;
      }
    }
  }
  for (int k = 0; k < targets.deepCount && targets.deep[k] < best; ++k) {
    const int i = targets.deep[k];
    if (targets.alive[i] && ShotTouches(s, enemyPool.slot[i])) {
      best = i;
      break;
    }
  }
  return best < kPoolSlots ? best : -1;
}

void DestroyEnemy(int enemySlot) {
  GameObject& e = enemyPool.slot[enemySlot];
  if (invincibleTimer == 0) AddScore(e.power, 0);
  DropItems(enemySlot);
  RetireEnemy(enemySlot);  // paid already: it now dies like any retired enemy
  e.flash = 64;
}

void HitEnemy(GameObject& s, int enemySlot) {
  GameObject& e = enemyPool.slot[enemySlot];
  PlaySoundOnce(effectHandles[kSoundHit]);
  s.frame = 0;
  s.frameTimer = 0;
  s.scale = ((s.power + 5) * 65536) / 20;
  s.state = 3;
  s.sequence = e.hitClass >= 8 && e.hitClass <= 10 ? 9 : 8;

  e.hp -= s.damage;
  e.flash = 64;

  if (NextRandom() % 8 == 0) {
    int speed = (NextRandom() % 32) * 8 + 256;
    int angle = NextRandom() % 512;
    SpawnParticle(speed, angle, s.x, s.y, s.z - 100, 0, 0, 7);
  }
  if (NextRandom() % 128 == 0) {
    SpawnParticle(0, AngleTo(s.x, s.y, e.x, e.y), s.x, s.y, s.z - 100, 0, 0, 6);
  }
  // A hit is worth what the shot has left of its power.
  AddScore(s.power, 1);
  if (e.hp < 0) DestroyEnemy(enemySlot);
}

void StepFlyingShot(GameObject& s) {
  s.power = s.power - 2 < 0 ? 0 : s.power - 2;
  if (++s.frameTimer > 1) {
    ++s.frame;
    s.frameTimer = 0;
  }
  if (s.frame > 4) s.frame = 1;
  s.drawAngle = s.angle;
  s.x += s.xv;
  s.y += s.yv;
  if (s.x > (halfWidth - cmx) * 1024 || s.x < -(halfWidth + cmx) * 1024 ||
      s.y < boundTop * 1024 || s.y > (boundBottom + 32) * 1024) {
    s.state = 0;
  }
  // A shot leaving the field this frame may still hit on its way out.
  int e = FindHitEnemy(s);
  if (e >= 0) {
    HitEnemy(s, e);
    targets.alive[e] = enemyPool.slot[e].state == 2;
  }
  s.handle = SequenceImage(shotSeqs, s.sequence, s.frame);
}

void StepSpark(GameObject& s) {
  s.blend = 1;
  if (s.alpha > 0) s.alpha -= 16;
  if (++s.frameTimer > 1) {
    ++s.frame;
    s.frameTimer = 0;
  }
  if (s.frame > 7) {
    s.state = 0;
    s.frame = 0;
  }
  s.flip = s.flip ? 0 : 1;
  s.drawAngle = s.flip == 1 ? WrapAngle(s.angle + 512) : s.angle;
  s.handle = SequenceImage(shotSeqs, s.sequence, s.frame);
}

}  // namespace

void UpdateFireRequest() {
  int live = 0;
  for (int i = 0; i < shotPool.capacity; ++i) {
    int st = shotPool.slot[i].state;
    live += st == 1 || st == 2;
  }
  if (shotCooldown > 0) --shotCooldown;
  fireRequest = (padState & shotMask) != 0 && shotCooldown == 0 && live < 8 ? 1 : 0;
}

void SpawnShotVolley(int slot) {
  const GameObject& hand = friendPool.slot[slot];
  // The hand's two sides fire a little off centre, each toward its own side.
  SpawnShot(hand, kHandShot, WrapAngle(hand.angle + 32 - 64 * hand.flip));
}

void SpawnSideGunShot(int slot) {
  const GameObject& gun = friendPool.slot[slot];
  SpawnShot(gun, kSideGunShot, gun.angle);
}

void UpdatePlayerShots() {
  GatherShotTargets();
  for (int i = 0; i < shotPool.capacity; ++i) {
    GameObject& s = shotPool.slot[i];
    if (s.state == 1) {
      StepFlyingShot(s);
    } else if (s.state == 3) {
      StepSpark(s);
    }
  }
}

void CancelPlayerShot(int slot) {
  if (slot < 0 || slot >= shotPool.capacity) return;
  GameObject& s = shotPool.slot[slot];
  s.state = 3;
  s.frame = 4;
  s.frameTimer = 0;
}
