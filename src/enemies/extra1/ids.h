// Type ids of the extra stage 16: its regular enemies with their parts, the boss 1070 with
// its parts, and its script (area controllers, props and scenery).
#pragma once

enum Extra1EnemyType {
  // ---- regular enemies, placed by the stage's maps (chips of the second table) ----
  kBeamGunship = 190,      // chip 136: a gunship with two beam guns
  kBeamGunshipGun = 191,   // its guns, parts 0 and 1
  kSpinner = 192,          // chip 138: enters from the far side, sweeps two mirrored streams
  kMachineGunner = 193,    // chip 137
  kEscortLeader = 194,     // chip 140: invisible, leads five escorts on a turning cross
  kEscort = 195,           // parts 0..4 of the leader
  kGroundGun = 196,        // chip 141: on a deep layer
  kGroundTarget16 = 197,   // chip 143: on a deep layer, does not fire
  kGroundHatch = 198,      // chip 142: on a deep layer, lets crawlers out
  kHatchCrawler = 199,     // released by a hatch
  kRisingGunship = 200,    // chip 139: rises from a deep layer to the play plane

  // ---- boss 1070 (area 4) ----
  kJucta = 1070,
  kJuctaGun = 1071,        // parts 0, 1: never damaged
  kJuctaTurret = 1072,     // parts 2..5

  // ---- the script ----
  kExtra1Area1 = 2800,     // the first controller: walks map 0, faster once its fliers are gone
  kExtra1Area2 = 2801,     // walks its own map
  kExtra1Area4 = 2802,     // boss 1070
  kExtra1Scenery3 = 2803,  // scenery of area 1; spawns 2804 and 2805
  kExtra1Scenery4 = 2804,
  kExtra1Scenery5 = 2805,
  kExtra1Scenery6 = 2806,  // two of them in area 1
  kExtra1Scenery7 = 2807,  // two of them in area 1
  kExtra1Scenery8 = 2808,  // scenery of areas 2 and 3 that also walks a spawn list
  kExtra1Area3 = 2809,
  kExtra1Scenery10 = 2810, // two of them around the boss
  kExtra1Scenery11 = 2811, // areas 2 and 3
};
