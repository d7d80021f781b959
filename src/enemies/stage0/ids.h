// Type ids of stage 0: its regular enemies with their parts, its two bosses with every
// part, and its script (area controllers, walkers, props and scenery).
#pragma once

enum Stage0EnemyType {
  // ---- regular enemies and their parts ----
  kSpinningStar = 150,  // chip 51
  kStarArm = 151,
  kStarSegment = 152,
  kStarTipGun = 153,
  kCarrier = 155,  // chip 50
  kCarrierPod = 156,
  kPodJoint = 157,
  kPodGun = 158,
  kCarrierStern = 159,
  kStreamEmitter = 160,  // chip 48
  kStreamFlier = 161,
  kTrainLeader = 162,
  kTrainCar = 163,
  kGunship = 164,  // chip 49
  kCrawler = 165,  // chip 52
  kCrawlerHatch = 166,
  kHatchTentacle = 167,
  kGroundTarget = 168,  // chip 53
  kSmallFlier = 169,    // released by the moving prop 2017
  kTowerBase = 170,     // chip 54
  kTowerLink = 171,
  kTowerTurret = 172,
  kRisingSnake = 173,  // chip 65
  kSnakeTail = 174,
  kTailGun = 175,
  kTailPod = 176,
  kArmCarrier = 177,  // chip 66
  kArmSegment = 178,
  kArmCarrierStern = 179,
  kJet = 180,  // chip 67

  // ---- mid-boss (area 2) ----
  kMidBoss = 1020,  // chips 55 and 126
  kMidBossArmour = 1021,
  kMidBossArm = 1022,
  kMidBossShoulderGun = 1023,
  kMidBossUpperLimb = 1024,
  kMidBossLowerLimb = 1025,
  kMidBossClawGun = 1026,
  kMidBossTentacleRoot = 1027,
  kMidBossWhipLink = 1028,
  kMidBossDrone = 1029,
  kMidBossPlate = 1030,
  kMidBossLongPlate = 1031,

  // ---- last boss (area 5) and its core ----
  kLastBoss = 1040,  // chip 64
  kLastBossMouth = 1041,
  kLastBossSocket = 1042,
  kLastBossHeart = 1043,
  kLastBossWing = 1044,
  kWingShoulder = 1045,
  kWingGun = 1046,
  kWingArm = 1047,
  kWingClawFinger = 1048,
  kWingAimedGun = 1049,
  kWingJaw = 1050,
  kWingWhip = 1051,
  kSocketTentacleLink = 1052,
  kLastBossTongue = 1053,
  kLastBossCore = 1054,
  kCoreCrest = 1055,
  kCoreSpine = 1056,
  kCoreSpinePod = 1057,
  kCorePendant = 1058,
  kCoreArm = 1059,
  kCoreBombGun = 1060,
  kCoreFeeler = 1061,
  kCoreCreature = 1062,
  kCoreTrailPuff = 1063,
  kCoreEye = 1064,

  // ---- script: area controllers and walkers ----
  kStage0Area1 = 2000,  // chip 8
  kStage0Walker = 2019,  // chip 56
  kStage0Area4 = 2021,  // chip 58
  kStage0Area4Scenery = 2022,  // chip 59; leads to area 5
  kStage0Area5 = 2023,  // chip 60
  kStage0Area3 = 2030,  // chip 61
  kStage0Area2 = 2035,

  // ---- script: props and scenery ----
  // area 1: the opening lift and its pieces
  kLiftDeck = 2001,        // rises out of the shaft with the ship on it
  kLiftGirder = 2002,      // the cage around the deck
  kLiftTumbler = 2003,     // a plate or gear torn off, turning in 3D
  kLiftNoises = 2004,      // machinery heard at random while the lift runs
  kLiftHousing = 2005,     // the winch housing on the deck; its hatch opens at the top
  kLiftShard = 2006,       // fragments thrown off when the lift hits the top
  kLiftWinch = 2011,       // the two large winches on the deck
  kLiftSteam = 2029,       // steam venting from the deck's rim after the impact
  // area 1: the shaft
  kShaftProps = 2007,      // first stretch of the shaft; its mode 2 lets 2000 go on
  kShaftScenery = 2008,    // walls, grating, ribs and lamps of the first stretch
  kMachineBracket = 2009,  // machinery on the wall of the second stretch
  kMachineFitting = 2010,  // valve wheels and vents on a bracket
  kShaftMachinery = 2012,  // second stretch of the shaft; leads to area 2
  kPipeBundle = 2013,
  kSinewWall = 2014,
  // area 2: the hive behind the mid-boss chamber
  kHive = 2016,            // leads to area 3
  kHiveProp = 2017,        // hive walls and floor, and the launcher pods that release 169
  kHiveGrinder = 2018,     // a spiked sphere rolling along the hive's sides
  kStage0Marker = 2020,    // chip 57: inert
  kChamberPillar = 2036,
  kChamberMembrane = 2037,
  // area 3: the bone gallery
  kGalleryFloor = 2031,
  kGalleryGutter = 2032,
  kGalleryWall = 2033,
  // area 4: the machine deck
  kDeckScenery = 2038,
  // area 5: the core chamber
  kCoreWall = 2024,
  kCoreFloor = 2026,
  kCoreCannon = 2027,
  kCoreCannonBase = 2028,
  kCoreVessel = 2034,
};
