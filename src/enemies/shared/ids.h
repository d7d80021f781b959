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

  // The heavy multi-part enemy no stage places: a body with two three-joint arms and a
  // column of six turrets. Seen in the test range.
  kHeavyBody = 42,
  kHeavyColumn = 43,     // part 0 of the body
  kHeavyArmRoot = 44,    // parts 1, 2 of the body
  kHeavyArmJoint = 45,
  kHeavyArmGun = 46,     // the hand at the end of each arm; fires
  kHeavyColumnLink = 47,
  kHeavyColumnGun = 48,  // fires

  // A turret with free-flying shrapnel, no stage places it either.
  kShrapnelTurret = 133,
  kShrapnel = 134,       // complete when spawned

  // Props of the catalogue family: 2903 is borrowed by the stage scripts, the others only
  // the test range shows.
  kCatalogueWalker = 2900,  // walks a spawn list like the area controllers
  kCatalogueProp1 = 2901,
  kCatalogueProp2 = 2902,
  kRidingProp = 2903,    // a picture riding on the object that placed it
  kCatalogueProp4 = 2904,
  kCatalogueProp5 = 2905,
  kCatalogueProp6 = 2906,
  kCatalogueProp7 = 2907,
  kDepthObject = 3000,   // drawn only by the 3D forms: the flat drawing path skips it
};
