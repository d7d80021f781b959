// Type ids of stage 1: its regular enemies with their parts, its four bosses with every
// part, and its script (area controllers, props and scenery).
#pragma once

enum Stage1EnemyType {
  // ---- regular enemies ----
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

  // ---- boss 1080 (area 2): a wall that is a map ----
  kNuffeldhee = 1080,
  kNuffeldheeWall = 1081,      // carries the wall's shape: map slot 1
  kNuffeldheeTurret = 1082,    // parts 1, 2
  kNuffeldheeSegment = 1083,   // tentacles: parts 3, 4 and the chain behind them
  kNuffeldheeHead = 1084,      // the end of each tentacle

  // ---- boss 1090 (area 4) ----
  kMoffariris = 1090,
  kMoffaririsLower = 1091,     // part 0
  kMoffaririsUpper = 1092,     // part 1
  kMoffaririsLarva = 1093,     // released by 1092's death
  kMoffaririsEye = 1094,       // parts 1, 2 of 1091
  kGlowPuff = 1095,            // shed by 1091 and the spore 904

  // ---- boss 1100 (area 6) ----
  kHerakregaaru = 1100,
  kHerakregaaruPendant = 1101, // part 0
  kHerakregaaruStalk = 1102,   // part 0 of the pendant
  kHerakregaaruUpperGun = 1103,  // part 1
  kHerakregaaruCannon = 1104,  // parts 2, 3
  kHerakregaaruArm = 1105,     // parts 4, 5
  kHerakregaaruGun = 1106,     // parts 1..6 of the pendant
  kHerakregaaruFinger = 1107,  // parts 0..3 of an arm

  // ---- the last boss (area 7): front body, rear body and their parts ----
  kDagockai = 1110,
  kDagockaiRear = 1111,
  kDagockaiWing = 1112,
  kDagockaiLeg = 1113,
  kDagockaiFlier = 1114,       // part 16 of the front body, a stream of them
  kDagockaiTail = 1115,
  kDagockaiSpine = 1116,
  kDagockaiHead = 1117,
  kDagockaiFeeler = 1118,
  kDagockaiBeamGun = 1119,
  kDagockaiRearGun = 1120,
  kDagockaiHusk = 1121,        // a rear body without a front, placed by 2085

  // ---- the script ----
  kStage1Area1 = 2050,         // the first controller of the stage
  kArea1AimingProp = 2054,     // aims in 3D
  kArea1Prop = 2055,           // places 2903
  kArea1Scenery = 2056,
  kStage1Area2 = 2057,         // boss 1080
  kArea2Prop = 2058,
  kStage1Area3 = 2059,         // the turning platform: a walker whose map is its hit shape
  kArea4Prop = 2061,
  kArea3Prop = 2062,
  kStage1Area4 = 2060,         // boss 1090
  kStage1Area5 = 2065,
  kArea5Hazard = 2066,         // a turning map that is deadly to touch; runs its own walk
  kArea5Scenery = 2067,
  kArea5Tumbler = 2068,        // a 3D-rotated piece
  kArea5Prop = 2069,
  kStage1Area6 = 2080,         // boss 1100
  kArea6Scenery = 2081,
  kStage1Area7 = 2085,         // the last boss
  kArea7Scenery = 2086,
};
