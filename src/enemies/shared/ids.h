// Type ids of the enemy types no single stage owns: the hanging parts other enemies and
// bosses carry, the projectiles with a body, and the catalogue's types no stage places.
#pragma once

enum SharedEnemyType {
  // Parts without a hit box that hang below an enemy or a boss (a root, a joint, two tips).
  kHangingRoot = 123,
  kHangingJoint = 124,
  kHangingTip = 125,

  // Projectiles launched with SpawnEnemy.
  kHomingMissile = 900,  // from the carrier's gun pods
  kDeepMissile = 901,    // no stage launches it
  kBossMissile = 902,    // from the stage-0 mid-boss
  kSpewBlob = 903,       // spewed by the stage-0 last boss's mouth
  kSpore = 904,          // launched by the stage-1 boss 1090's lower body

  // Props of the catalogue family that the stage scripts borrow.
  kRidingProp = 2903,    // a picture riding on the object that placed it
};
