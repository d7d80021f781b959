// The enemy pool's per-frame update and the routines that create, retire and free its
// objects.
#include "enemies/framework.h"

#include <cstdint>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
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

// Area controllers, walkers and every other stage-script object sit at 2000 and above and
// never touch the ship, whatever their hit box says.
constexpr int kFirstScriptType = 2000;
// Bodies of this class or above cost the ship a life and are pushed by the bubbles.
constexpr int kSolidClass = 8;
constexpr int kRimSpark = 28;
// Rim sparks are left out when the first 130 particle slots are nearly all busy.
constexpr int kRimSparkWindow = 130;
constexpr int kRimSparkBusy = 128;

int Capacity() { return enemyPool.capacity < kPoolSlots ? enemyPool.capacity : kPoolSlots; }
bool InPool(int slot) { return slot >= 0 && slot < kPoolSlots; }
int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }

// The friends an enemy can touch: the ship and its two bubbles, in slot order. Collected
// once per update; a miss in the middle of it removes the shield and raises the barrier, so
// the list is collected again whenever the miss count moved.
struct ContactList {
  int slot[kPoolSlots];
  int count;
  int missStamp;
};
ContactList contacts;

void CollectContacts() {
  contacts.count = 0;
  contacts.missStamp = missTotal;
  const int n = friendPool.capacity < kPoolSlots ? friendPool.capacity : kPoolSlots;
  for (int i = 0; i < n; ++i) {
    const GameObject& f = friendPool.slot[i];
    if (f.state == 2 && (f.type == kFriendShip || f.type == kFriendShield ||
                         f.type == kFriendBarrier)) {
      contacts.slot[contacts.count++] = i;
    }
  }
}

// Two sparks where the body touches the bubble's rim, thrown off to either side.
void BubbleRimSparks(const GameObject& e, const GameObject& f) {
  const int a = AngleTo(e.x, e.y, f.x, f.y);
  int busy = 0;
  for (int i = 0; i < kRimSparkWindow && i < particlePool.capacity; ++i)
    busy += particlePool.slot[i].state != 0;
  if (busy >= kRimSparkBusy) return;
  const int rimX = f.x + f.hitW * CosAt(a) * 8;
  const int rimY = f.y + f.hitW * SinAt(a) * 8;
  for (int j = 0; j < 2; ++j) {
    const int r = NextRandom() % 128;
    SpawnParticle(0, WrapAngle(a + (j == 0 ? 192 : 704) + r), rimX, rimY, e.z - 16 - j, 0, 0,
                  kRimSpark);
  }
}

void PushOffBubble(GameObject& e, const GameObject& f) {
  if (e.pushBack == 0 || e.hitClass < kSolidClass) return;
  if (!CircleHit(e.x, e.y, e.z, e.hitW, f.x, f.y, f.z, f.hitW)) return;
  PlaySoundOnce(effectHandles[kSoundGuard]);
  if (NextRandom() % 8 == 0) BubbleRimSparks(e, f);
  const int a = AngleTo(e.x, e.y, f.x, f.y);
  e.x += CosAt(a) * e.pushBack;
  e.y += SinAt(a) * e.pushBack;
}

bool TouchesShip(const GameObject& e, const GameObject& ship) {
  return Abs64(int64_t(e.x) - ship.x) < (int64_t(e.hitW) + ship.hitW) * 1024 &&
         SpanHit(e.y, e.z, e.hitH, ship.y, ship.z, ship.hitH);
}

void TouchFriends(GameObject& e) {
  if (contacts.missStamp != missTotal) CollectContacts();
  for (int k = 0; k < contacts.count; ++k) {
    const int fi = contacts.slot[k];
    const GameObject& f = friendPool.slot[fi];
    if (f.state != 2) continue;
    if (f.type == kFriendShip) {
      if (!TouchesShip(e, f)) continue;
      if (invincibleTimer != 0 || gameOverTimer != 0 || e.hitClass < kSolidClass) continue;
      Miss();
      // Go on with the friends after the ship, as they stand after the miss.
      CollectContacts();
      k = -1;
      while (k + 1 < contacts.count && contacts.slot[k + 1] <= fi) ++k;
    } else if (f.type == kFriendShield || f.type == kFriendBarrier) {
      PushOffBubble(e, f);
    }
  }
}

void RunBehaviour(const EnemyBehaviour* const* table, int slot) {
  GameObject& e = enemyPool.slot[slot];
  if (e.type < 0 || e.type >= kEnemyTypeLimit) return;
  const EnemyBehaviour* b = table[e.type];
  if (!b) return;  // a type without behaviour is inert
  switch (e.state) {
    case 1:
      if (b->setUp) b->setUp(slot);
      break;
    case 2:
      if (b->active) b->active(slot);
      break;
    case 3:
      // A type with no death of its own simply vanishes rather than lingering as a wreck.
      if (b->dying) {
        b->dying(slot);
      } else {
        e.state = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void UpdateEnemies() {
  const EnemyBehaviour* const* table = EnemyBehaviourTable();
  CollectContacts();
  const int n = Capacity();
  for (int i = 0; i < n; ++i) {
    GameObject& e = enemyPool.slot[i];
    // Behaviours act only in states 1..3: a free slot with a stale type is left alone.
    if (e.state == 0) continue;
    if (e.flash > 0) e.flash -= 1;
    RunBehaviour(table, i);
    e.handle = EnemySequenceImage(e.sequence, e.frame);
    if (e.state == 2 && e.type < kFirstScriptType) TouchFriends(e);
  }
}

int SpawnPart(int type, int parentSlot, int part) {
  const int n = Capacity();
  // Parts go after their parent; past the end the search wraps once to slot 8, and the last
  // slot is never handed out here.
  int i = parentSlot < -1 ? -1 : parentSlot;
  if (i > n - 2) i = n - 2;
  bool wrapped = false;
  for (;;) {
    ++i;
    if (i >= n - 1) {
      if (wrapped) return -1;
      wrapped = true;
      i = 8;
      if (i >= n - 1) return -1;
    }
    if (enemyPool.slot[i].state == 0) break;
  }

  ClearSlot(enemyPool, i);
  GameObject& o = enemyPool.slot[i];
  const EnemyBehaviour* b = EnemyBehaviourOf(type);
  const int flags = b ? b->spawnFlags : 0;
  o.type = type;
  o.state = (flags & kSpawnBornActive) ? 2 : 1;
  o.auxG = part;
  if (!(flags & kSpawnNoLink) && parentSlot >= 0 && parentSlot < n) {
    GameObject& p = enemyPool.slot[parentSlot];
    o.parent = parentSlot;
    o.serial = p.serial;
    // Part numbers index the parent's 32 children; a number outside them links only upward.
    if (part >= 0 && part < 32) p.children[part] = i;
  }
  if (b && b->init) b->init(i, parentSlot, part);
  return i;
}

int SpawnEnemy(int speed, int angle, int x, int y, int z, int type, int hp) {
  // Slots 0..15 stay for the stage script.
  const int slot = FindFreeSlot(enemyPool, 16);
  if (slot < 0) return -1;
  GameObject& e = enemyPool.slot[slot];
  e.state = 1;
  e.angle = e.drawAngle = angle;
  e.speed = speed;
  e.x = x;
  e.y = y;
  e.z = z;
  e.xv = speed * CosAt(angle);
  e.yv = speed * SinAt(angle);
  e.hitW = e.hitH = 16;
  e.hp = e.hpMax = hp;
  e.hitClass = 8;
  e.type = type;
  e.wt = 0;
  e.deathKind = 7;
  e.frame = 0;
  e.frameTimer = 0;
  e.sequence = 32;
  e.power = 100;
  e.drawKind = 1;
  e.pushBack = 32;
  return slot;
}

void RetireEnemy(int slot) {
  if (!InPool(slot)) return;
  GameObject& e = enemyPool.slot[slot];
  e.paramA = 0;
  e.power = 0;
  e.state = 3;
  e.drops[0] = e.drops[1] = e.drops[2] = 0;
  e.counterC = 0;
  e.mode = 0;
  e.wt = 0;
}

void FreeGroup(int slot) {
  if (!InPool(slot)) return;
  const int serial = enemyPool.slot[slot].serial;
  // Serial 0 is "no group": the stage anchor, the controllers and every object that never
  // took an id share it, and freeing them all with a stray wreck would end the stage script.
  if (serial == 0) {
    enemyPool.slot[slot].state = 0;
    return;
  }
  const int n = Capacity();
  for (int i = 0; i < n; ++i) {
    GameObject& e = enemyPool.slot[i];
    if (e.serial != serial) continue;
    e.state = 0;
    e.serial = 0;
  }
  enemyPool.slot[slot].state = 0;  // even a caller outside the scanned capacity
}

void FreeSlot(int slot) {
  if (InPool(slot)) enemyPool.slot[slot].state = 0;
}
