/*
 * Defines the six fixed pools, their table in PoolId order with debug names, and the slot helpers.
 * FindFreeSlot resets the slot it returns to defaults, so callers set only the fields they need.
 * Capacity starts at 0, so searches return -1 and counts return 0 until SetPoolCapacities runs.
 */
#include "objects/pools.h"

ObjectPool friendPool;
ObjectPool enemyPool;
ObjectPool shotPool;
ObjectPool bulletPool;
ObjectPool particlePool;
ObjectPool itemPool;

ObjectPool* const allPools[kPoolCount] = {&friendPool, &enemyPool,    &shotPool,
                                          &bulletPool, &particlePool, &itemPool};
const char* const poolNames[kPoolCount] = {"FRIEND",       "ENEMY",    "FRIEND BULLET",
                                           "ENEMY BULLET", "PARTICLE", "ITEM"};

void ClearSlot(ObjectPool& pool, int slot) { pool.slot[slot] = GameObject{}; }

void ClearAllPools() {
  for (ObjectPool* pool : allPools) {
    for (int i = 0; i < kPoolSlots; ++i) ClearSlot(*pool, i);
  }
}

void SetPoolCapacities() {
  friendPool.capacity = 32;
  enemyPool.capacity = 512;
  shotPool.capacity = 64;
  bulletPool.capacity = 512;
  particlePool.capacity = 768;
  itemPool.capacity = 32;
}

int FindFreeSlot(ObjectPool& pool, int first, int last) {
  // A negative or too-large last becomes capacity - 1, e.g. capacity 32 with last 100 searches up
  // to slot 31.
  if (last < 0 || last > pool.capacity - 1) last = pool.capacity - 1;
  for (int i = first < 0 ? 0 : first; i <= last; ++i) {
    if (pool.slot[i].state == 0) {
      ClearSlot(pool, i);
      return i;
    }
  }
  return -1;
}

int AliveCount(const ObjectPool& pool) {
  int n = 0;
  for (int i = 0; i < pool.capacity; ++i) n += pool.slot[i].state != 0;
  return n;
}
