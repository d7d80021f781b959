// Enemy bullets: the ENEMY BULLET pool. Most bullets fly straight and animate; a few steer,
// grow, leave trails, or hang in chains of links on an enemy (tentacles, whips, lightning).
// Every flying bullet is tested against the ship and its two bubbles each frame.
#pragma once

// Bullet types with behaviour of their own; every other type flies straight and animates.
enum BulletType {
  kBulletSlowSpin = 3,     // animates every third frame
  kBulletTumbler = 5,      // random start rotation, turns 16 a frame
  kBulletGlow = 6,         // additive, no animation
  kBulletBeam = 7,         // grows out of an enemy's muzzle, then flies off
  kBulletMissile = 32,     // homes for two seconds, then accelerates
  kBulletTentacle = 33,    // arm of linked segments on an enemy; its tail grabs at the ship
  kBulletDrop = 34,        // falls in its enemy's column
  kBulletLightning = 35,   // zig-zag bolt that builds itself segment by segment
  kBulletGrowingBall = 36,
  kBulletWanderer = 37,
  kBulletWhip = 38,        // branching whip hung on an enemy
  kBulletWavingArm = 39,   // tentacle that waves upward
};

// A bullet of `type` at (x, y) flying at `speed` (x 128 per table unit) along `angle`,
// appearing after `delay` frames; `arg` lands in counterB. Refused (-1) when the firing
// point is below or beside the screen, except for the types that hang on an enemy; -1 too
// when the pool is full.
int SpawnEnemyBullet(int speed, int angle, int x, int y, int type, int delay, int arg);

// Every bullet in the pool starts vanishing (a boss's death clears the screen).
void CancelEnemyBullets();

// Two sparks on the rim of a bubble of `radius` px centred on (cx, cy), where a bullet at
// (bulletX, bulletY, bulletZ) touched it. Left out when more than 127 particles are alive.
void RimSparks(int radius, int bulletY, int cx, int cy, int bulletX, int bulletZ);

// One frame of the pool: waiting, flying (type step, move, region, friend test),
// vanishing; then every visible bullet picks its image from the bullet sequences.
void UpdateEnemyBullets();
