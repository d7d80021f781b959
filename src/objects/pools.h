// The six object pools. Every game object — ship, option, shot, enemy, boss part, prop,
// stage script, bullet, particle, item — is one GameObject record in one of them; a slot is
// in use while its state is not 0. Pools never grow and nothing is allocated during play.
#pragma once

constexpr int kPoolSlots = 1025;

struct GameObject {
  int x = 0, xv = 0, dirX = 0, offX = 0, auxA = 0, targetX = 0, hitW = 1;
  int y = 0, yv = 0, dirY = 0, offY = 0, auxB = 0, targetY = 0, hitH = 1;
  int z = 0, zv = 0, dirZ = 0, offZ = 0, zLimit = 0, targetZ = 0;
  int state = 0;
  int paramA = 0, paramB = 0, ff3 = 0, paramC = 0, paramD = 0, paramE = 0, paramF = 0;
  int optionIndex = 0;
  int hitClass = 1;
  int counterA = 0, counterB = 0;
  int hp = 0, hpMax = 0;
  int drops[8] = {};
  int spin = 0, damage = 0, power = 0, type = 0;
  int angle = 0, angleOffset = 0;
  double rad0 = 0, rad1 = 0, rad2 = 0, rad3 = 0, rad4 = 0, rad5 = 0, rad6 = 0, rad7 = 0;
  double depthScale = 1.0;
  int auxC = 0;
  int scale = 0x10000;  // 16.16
  int alpha = 255;
  int blend = 0;  // 0 alpha, 1 add, 2 subtract, 3 multiply, 4 inverted alpha
  int drawAngle = 0;
  int auxD = 0, auxE = 0;
  int frame = 0, frameTimer = 0;
  int bank = 0;
  int sequence = 0;
  int auxF = 0;
  int parent = 0;
  int children[32] = {};
  int auxG = 0;
  int serial = 0, speed = 0, wt = 0, flash = 0, spawnParam = 0, counterC = 0;
  int flip = 0, mode = 0, deathKind = 0, handle = 0, drawKind = 0, bright = 0, pushBack = 0;
  int spawner = -1;
  int histX[32] = {};
  int histY[32] = {};
  int histIndex = 0;
};

struct ObjectPool {
  GameObject slot[kPoolSlots];
  int capacity = 0;
  int nextSerial = 0;
};

enum PoolId { kFriendPool, kEnemyPool, kShotPool, kBulletPool, kParticlePool, kItemPool,
              kPoolCount };

extern ObjectPool friendPool;    // ship, shield, barrier, options, tail
extern ObjectPool enemyPool;     // enemies, bosses, parts, props, stage script
extern ObjectPool shotPool;      // player shots
extern ObjectPool bulletPool;    // enemy bullets
extern ObjectPool particlePool;
extern ObjectPool itemPool;

// The pools in PoolId order, with the names the debug overlay prints.
extern ObjectPool* const allPools[kPoolCount];
extern const char* const poolNames[kPoolCount];

void ClearSlot(ObjectPool& pool, int slot);
// Every slot of every pool back to its defaults (stage set-up).
void ClearAllPools();
// The capacities fixed at start-up.
void SetPoolCapacities();
// First free slot in first..capacity-1 (or last, when given, inclusive), cleared; else -1.
int FindFreeSlot(ObjectPool& pool, int first, int last = -1);
// Slots 0..capacity-1 in use.
int AliveCount(const ObjectPool& pool);
