/*
 * Gathers every family's rows into one array indexed by type id, built lazily on first lookup.
 * Build walks kEnemyFamilies in order and row by row, skipping each id outside
 * 0..kEnemyTypeLimit-1 or already filled and counting it as a fault. Table keeps one silent build
 * for the whole run; EnemyBehaviourOf and EnemyBehaviourTable read that cached copy.
 * CheckEnemyBehaviourTable runs a separate build that prints its faults. Ids that no row names
 * stay nullptr.
 */
#include "enemies/behaviour_table.h"

#include <cstdio>

// Every family of enemy types, in one list. A family file that is not named here is never
// linked into the game (the game logic is a static library), so its types would stay inert.
extern const EnemyFamily kStageAnchorFamily;   // enemies/stage_anchor.cpp
extern const EnemyFamily kScrollWalkerFamily;  // enemies/scroll_walker.cpp
extern const EnemyFamily kTestRangeFamily;     // enemies/test_range.cpp
extern const EnemyFamily kHangingPartsFamily;  // enemies/shared/hanging_parts.cpp
extern const EnemyFamily kMissilesFamily;  // enemies/shared/missiles.cpp
extern const EnemyFamily kSpewBlobFamily;  // enemies/shared/spew_blob.cpp
extern const EnemyFamily kCataloguePropsFamily;  // enemies/shared/catalogue_props.cpp
extern const EnemyFamily kSpinningStarFamily;  // enemies/stage0/spinning_star.cpp
extern const EnemyFamily kCarrierFamily;  // enemies/stage0/carrier.cpp
extern const EnemyFamily kStreamFliersFamily;  // enemies/stage0/stream_fliers.cpp
extern const EnemyFamily kGunshipFamily;  // enemies/stage0/gunship.cpp
extern const EnemyFamily kCrawlerFamily;  // enemies/stage0/crawler.cpp
extern const EnemyFamily kGroundTargetFamily;  // enemies/stage0/ground_target.cpp
extern const EnemyFamily kSmallFlierFamily;  // enemies/stage0/small_flier.cpp
extern const EnemyFamily kTowerFamily;  // enemies/stage0/tower.cpp
extern const EnemyFamily kRisingSnakeFamily;  // enemies/stage0/rising_snake.cpp
extern const EnemyFamily kArmCarrierFamily;  // enemies/stage0/arm_carrier.cpp
extern const EnemyFamily kJetFamily;  // enemies/stage0/jet.cpp
extern const EnemyFamily kMidBossFamily;  // enemies/stage0/mid_boss.cpp
extern const EnemyFamily kMidBossPartsFamily;  // enemies/stage0/mid_boss_parts.cpp
extern const EnemyFamily kLastBossFamily;  // enemies/stage0/last_boss.cpp
extern const EnemyFamily kLastBossPartsFamily;  // enemies/stage0/last_boss_parts.cpp
extern const EnemyFamily kLastBossWingsFamily;  // enemies/stage0/last_boss_wings.cpp
extern const EnemyFamily kCoreFamily;  // enemies/stage0/core.cpp
extern const EnemyFamily kCorePartsFamily;  // enemies/stage0/core_parts.cpp
extern const EnemyFamily kStage0Area1Family;  // enemies/stage0/area1.cpp
extern const EnemyFamily kStage0LiftFamily;   // enemies/stage0/area1_lift.cpp
extern const EnemyFamily kStage0Area2Family;  // enemies/stage0/area2.cpp
extern const EnemyFamily kStage0Area3Family;  // enemies/stage0/area3.cpp
extern const EnemyFamily kStage0Area4Family;  // enemies/stage0/area4.cpp
extern const EnemyFamily kStage0Area5Family;  // enemies/stage0/area5.cpp
extern const EnemyFamily kRisersFamily;  // enemies/stage1/risers.cpp
extern const EnemyFamily kPlatformRidersFamily;  // enemies/stage1/platform_riders.cpp
extern const EnemyFamily kStage1Area1Family;  // enemies/stage1/area1.cpp
extern const EnemyFamily kStage1Area2Family;  // enemies/stage1/area2.cpp
extern const EnemyFamily kStage1Area3Family;  // enemies/stage1/area3.cpp
extern const EnemyFamily kStage1Area4Family;  // enemies/stage1/area4.cpp
extern const EnemyFamily kStage1Area5Family;  // enemies/stage1/area5.cpp
extern const EnemyFamily kStage1Area6Family;  // enemies/stage1/area6.cpp
extern const EnemyFamily kStage1Area7Family;  // enemies/stage1/area7.cpp
extern const EnemyFamily kNuffeldheeFamily;  // enemies/stage1/nuffeldhee.cpp
extern const EnemyFamily kNuffeldheeTentaclesFamily;  // enemies/stage1/nuffeldhee_tentacles.cpp
extern const EnemyFamily kMoffaririsFamily;  // enemies/stage1/moffariris.cpp
extern const EnemyFamily kMoffaririsPartsFamily;  // enemies/stage1/moffariris_parts.cpp
extern const EnemyFamily kHerakregaaruFamily;  // enemies/stage1/herakregaaru.cpp
extern const EnemyFamily kHerakregaaruPartsFamily;  // enemies/stage1/herakregaaru_parts.cpp
extern const EnemyFamily kDagockaiFamily;  // enemies/stage1/dagockai.cpp
extern const EnemyFamily kDagockaiPartsFamily;  // enemies/stage1/dagockai_parts.cpp
extern const EnemyFamily kBeamGunshipFamily;  // enemies/extra1/gunship.cpp
extern const EnemyFamily kSpinnerFamily;  // enemies/extra1/spinner.cpp
extern const EnemyFamily kMachineGunnerFamily;  // enemies/extra1/machine_gunner.cpp
extern const EnemyFamily kEscortFormationFamily;  // enemies/extra1/escort_formation.cpp
extern const EnemyFamily kRisingGunshipFamily;  // enemies/extra1/rising_gunship.cpp
extern const EnemyFamily kExtra1GroundFamily;  // enemies/extra1/ground.cpp
extern const EnemyFamily kExtra1Area1Family;  // enemies/extra1/area1.cpp
extern const EnemyFamily kExtra1Area2Family;  // enemies/extra1/area2.cpp
extern const EnemyFamily kExtra1Area3Family;  // enemies/extra1/area3.cpp
extern const EnemyFamily kExtra1Area4Family;  // enemies/extra1/area4.cpp
extern const EnemyFamily kExtra1SceneryFamily;  // enemies/extra1/scenery.cpp
extern const EnemyFamily kJuctaFamily;  // enemies/extra1/jucta.cpp
extern const EnemyFamily kSwarmFamily;  // enemies/extra2/swarm.cpp
extern const EnemyFamily kGroundGunsFamily;  // enemies/extra2/ground_guns.cpp
extern const EnemyFamily kRollingTankFamily;  // enemies/extra2/tank.cpp
extern const EnemyFamily kGroundBattleshipFamily;  // enemies/extra2/battleship.cpp
extern const EnemyFamily kCirclingFlierFamily;  // enemies/extra2/circling_flier.cpp
extern const EnemyFamily kTwinGunSpinnerFamily;  // enemies/extra2/twin_spinner.cpp
extern const EnemyFamily kFortressFamily;  // enemies/extra2/fortress.cpp
extern const EnemyFamily kWaypointFlierFamily;  // enemies/extra2/waypoint_flier.cpp
extern const EnemyFamily kExtra2Area1Family;  // enemies/extra2/area1.cpp
extern const EnemyFamily kExtra2Area2Family;  // enemies/extra2/area2.cpp
extern const EnemyFamily kExtra2Area3Family;  // enemies/extra2/area3.cpp
extern const EnemyFamily kExtra2Area4Family;  // enemies/extra2/area4.cpp
extern const EnemyFamily kExtra2SceneryFamily;  // enemies/extra2/scenery.cpp
extern const EnemyFamily kJuctabedldgeFamily;  // enemies/extra2/juctabedldge.cpp
extern const EnemyFamily kHeavyCarrierFamily;  // enemies/shared/heavy_carrier.cpp
extern const EnemyFamily kShrapnelTurretFamily;  // enemies/shared/shrapnel_turret.cpp

namespace {

// The order here decides which row wins when two families name the same type. Build keeps the
// first row it meets, so a family listed earlier beats a later one.
const EnemyFamily* const kEnemyFamilies[] = {
    &kStageAnchorFamily,
    &kScrollWalkerFamily,
    &kTestRangeFamily,
    &kHangingPartsFamily,
    &kMissilesFamily,
    &kSpewBlobFamily,
    &kCataloguePropsFamily,
    &kSpinningStarFamily,
    &kCarrierFamily,
    &kStreamFliersFamily,
    &kGunshipFamily,
    &kCrawlerFamily,
    &kGroundTargetFamily,
    &kSmallFlierFamily,
    &kTowerFamily,
    &kRisingSnakeFamily,
    &kArmCarrierFamily,
    &kJetFamily,
    &kMidBossFamily,
    &kMidBossPartsFamily,
    &kLastBossFamily,
    &kLastBossPartsFamily,
    &kLastBossWingsFamily,
    &kCoreFamily,
    &kCorePartsFamily,
    &kStage0Area1Family,
    &kStage0LiftFamily,
    &kStage0Area2Family,
    &kStage0Area3Family,
    &kStage0Area4Family,
    &kStage0Area5Family,
    &kRisersFamily,
    &kPlatformRidersFamily,
    &kStage1Area1Family,
    &kStage1Area2Family,
    &kStage1Area3Family,
    &kStage1Area4Family,
    &kStage1Area5Family,
    &kStage1Area6Family,
    &kStage1Area7Family,
    &kNuffeldheeFamily,
    &kNuffeldheeTentaclesFamily,
    &kMoffaririsFamily,
    &kMoffaririsPartsFamily,
    &kHerakregaaruFamily,
    &kHerakregaaruPartsFamily,
    &kDagockaiFamily,
    &kDagockaiPartsFamily,
    &kBeamGunshipFamily,
    &kSpinnerFamily,
    &kMachineGunnerFamily,
    &kEscortFormationFamily,
    &kRisingGunshipFamily,
    &kExtra1GroundFamily,
    &kExtra1Area1Family,
    &kExtra1Area2Family,
    &kExtra1Area3Family,
    &kExtra1Area4Family,
    &kExtra1SceneryFamily,
    &kJuctaFamily,
    &kSwarmFamily,
    &kGroundGunsFamily,
    &kRollingTankFamily,
    &kGroundBattleshipFamily,
    &kCirclingFlierFamily,
    &kTwinGunSpinnerFamily,
    &kFortressFamily,
    &kWaypointFlierFamily,
    &kExtra2Area1Family,
    &kExtra2Area2Family,
    &kExtra2Area3Family,
    &kExtra2Area4Family,
    &kExtra2SceneryFamily,
    &kJuctabedldgeFamily,
    &kHeavyCarrierFamily,
    &kShrapnelTurretFamily,
};

// The finished lookup table: byType[id] points at the behaviour row for that id. faults counts the
// rows Build rejected.
struct DenseTable {
  // `DenseTable t{}` zero-initialises this array, so every id that no row names reads as nullptr,
  // which is what EnemyBehaviourOf reports for a type without behaviour.
  const EnemyBehaviour* byType[kEnemyTypeLimit];
  // Counts both kinds of rejected row together: ids out of range and ids named twice.
  int faults;
};

// `report` only controls printing; the table and the fault count come out the same either way.
// Table builds with false, so play never writes to stderr. The check builds with true.
DenseTable Build(bool report) {
  DenseTable t{};
  for (const EnemyFamily* family : kEnemyFamilies) {
    for (int i = 0; i < family->count; ++i) {
      const EnemyTypeEntry& e = family->entries[i];
      // Tested before indexing byType, because an id such as -1 or 10000 would write outside the
      // array. Such a row is counted and dropped rather than clamped.
      if (e.type < 0 || e.type >= kEnemyTypeLimit) {
        ++t.faults;
        if (report) std::fprintf(stderr, "enemy type %d of %s: outside the table\n", e.type,
                                 family->name);
        continue;
      }
      // A slot that is already filled means an earlier row, from this family or an earlier one,
      // claimed the id. For example, if type 164 appears in the gunship rows and again in a later
      // family, the gunship row stays and the later one only adds a fault.
      if (t.byType[e.type]) {
        ++t.faults;
        if (report) std::fprintf(stderr, "enemy type %d of %s: named twice\n", e.type,
                                 family->name);
        continue;
      }
      // Stores the address of the behaviour inside the family's own constant rows, not a copy.
      // Every lookup therefore hands out pointers into those arrays.
      t.byType[e.type] = &e.behaviour;
    }
  }
  // Returned by value. Table copies this result once into its static; each call of
  // CheckEnemyBehaviourTable makes and discards a fresh one.
  return t;
}

// Built on first use, so no start-up call is needed and no other file's initialisation
// order matters (the family rows are constants, ready before any code runs).
const DenseTable& Table() {
  // A function-local static is built on the first call only, and C++ makes that initialisation
  // happen once even with concurrent first calls. Faults found here are counted but never looked
  // at.
  static const DenseTable table = Build(false);
  return table;
}

}  // namespace

// The range test comes first because Table().byType has exactly kEnemyTypeLimit entries. For
// example, type 10000 returns nullptr without touching the table, and an in-range id with no row
// returns the nullptr left by zero-initialisation.
const EnemyBehaviour* EnemyBehaviourOf(int type) {
  if (type < 0 || type >= kEnemyTypeLimit) return nullptr;
  return Table().byType[type];
}

// No index check: callers must keep their own index in 0..kEnemyTypeLimit-1 and must handle
// nullptr entries.
const EnemyBehaviour* const* EnemyBehaviourTable() { return Table().byType; }

// Builds an independent table with reporting on instead of reading the cached one. The family rows
// are constants, so the count equals the faults the cached table silently skipped.
int CheckEnemyBehaviourTable() { return Build(true).faults; }
