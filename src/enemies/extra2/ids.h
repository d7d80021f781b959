// Type ids of the extra stage 17: its regular enemies, the boss 1130 with its turrets, and
// its script (area controllers and scenery).
#pragma once

enum Extra2EnemyType {
  // ---- regular enemies, placed by the stage's maps (chips of the second table) ----
  kSwarmEmitter = 230,     // chip 16: no body, lets nine swarmers go and is gone
  kSwarmer = 231,
  kDeepTurret = 232,       // chip 17: the model of the ground turrets, on a deep layer
  kRingGun = 233,          // chip 18: on a deep layer, fires rings
  kRollingTank = 234,      // chip 19: on a deep layer, rolls out toward the middle
  kGroundBattleship = 235, // chip 20: on a deep layer, breaks up in four stages
  kCirclingFlier = 237,    // chip 22
  kTwinGunSpinner = 238,   // chip 23
  kDescendingFortress = 239,  // chip 32: sinks slowly through the whole screen
  kWaypointFlier = 241,    // released by the area-2 controller 2823

  // ---- boss 1130 (area 4) ----
  kJuctabedldge = 1130,
  kJuctabedldgeTurret = 1131,  // parts 0..5

  // ---- the script ----
  kExtra2Area1 = 2820,     // the first controller: walks map 0
  kExtra2Area3 = 2821,     // walks map 1
  kExtra2Scenery = 2822,   // areas 1 and 3; complete when spawned
  kExtra2Area2 = 2823,     // releases the waypoint fliers 241
  kExtra2Scenery2 = 2824,  // two of them in area 2
  kExtra2Area4 = 2825,     // boss 1130
  kExtra2Scenery4 = 2826,  // two of them around the boss; complete when spawned
};
