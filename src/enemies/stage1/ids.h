// Type ids of stage 1: its regular enemies with their parts (the bosses and the script come
// with the rest of the stage).
#pragma once

enum Stage1EnemyType {
  kDeepRiser = 210,  // released by the area-1 controller 2050
  kRiserWing = 211,
  kLowRiser = 212,   // released by 2050
  // Riders of the turning platform of area 3, placed by its walker.
  kPlatformGun = 213,      // chip 80
  kPlatformBeamGun = 214,  // chip 83
  kPlatformGunner = 215,   // chip 82
  kPlatformSnake = 216,    // chip 81; its segments are 216 too
  kPlatformGunship = 217,  // chip 84
  kGunshipSideGun = 218,
};
