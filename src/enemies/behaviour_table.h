// What each enemy type does. Every object of the enemy pool — regular enemy, boss, boss
// part, prop, area controller, scroll walker — picks its behaviour from one dense table
// indexed by its `type`, one row per type, much as the thinkers of an old FPS pick their
// states from one info table.
//
// A family of types (one file under enemies/, e.g. enemies/stage0/gunship.cpp) lists its
// rows in a constant array and publishes it as an EnemyFamily; behaviour_table.cpp names
// every family once, and the dense table is built from them on first use. Adding types:
//   1. in the family file:
//        const EnemyTypeEntry kGunshipTypes[] = {
//            {164, {SetUpGunship, StepGunship, DieGunship, nullptr, 0}},
//        };
//        extern const EnemyFamily kGunshipFamily = {"gunship", kGunshipTypes,
//                                                   std::size(kGunshipTypes)};
//   2. in behaviour_table.cpp: `extern const EnemyFamily kGunshipFamily;` and
//      `&kGunshipFamily` in kEnemyFamilies.
// A type named by two rows is a fault CheckEnemyBehaviourTable reports (the tests run it);
// the first row wins.
#pragma once

// One frame of an object in one state; the argument is its enemy-pool slot.
using EnemyStep = void (*)(int slot);
// SpawnPart's initial values for a type: runs after the slot is cleared and given its type,
// state and (unless kSpawnNoLink) its links to the parent, so it may read the parent.
using EnemySpawnInit = void (*)(int slot, int parentSlot, int part);

enum EnemySpawnFlags {
  // Complete after SpawnPart: born in state 2 and skips the set-up step.
  kSpawnBornActive = 1,
  // A follow-on object rather than a part (the next controller, a prop, a walker, a boss, a
  // released enemy): SpawnPart enters it in no `children`, gives it no `parent`, `auxG` or
  // `serial`; its init takes its own serial where it needs one.
  kSpawnNoLink = 2,
};

struct EnemyBehaviour {
  EnemyStep setUp;      // state 1: the first frame after placement; sets state 2 when done
  EnemyStep active;     // state 2
  EnemyStep dying;      // state 3; without one the object vanishes (state 0) at once
  EnemySpawnInit init;  // SpawnPart only; may be null
  int spawnFlags;       // EnemySpawnFlags
};

struct EnemyTypeEntry {
  int type;
  EnemyBehaviour behaviour;
};

struct EnemyFamily {
  const char* name;  // for the table check's messages
  const EnemyTypeEntry* entries;
  int count;
};

// Type ids run 0..kEnemyTypeLimit-1 (stage scripts go up to 3000, the shot-layer anchor is
// 9900, the test range sits just below it).
constexpr int kEnemyTypeLimit = 10000;

// The row of a type, or nullptr for a type without behaviour (also for ids outside the
// table). Such an object is inert: it keeps its slot and state and is never tested for
// contact until its state is 2, which nothing gives it.
const EnemyBehaviour* EnemyBehaviourOf(int type);

// The dense table itself, for the per-frame dispatch: kEnemyTypeLimit entries.
const EnemyBehaviour* const* EnemyBehaviourTable();

// Faults in the family rows: types outside 0..kEnemyTypeLimit-1 and types named twice.
// Prints each to stderr; returns how many there were (0 when the table is sound).
int CheckEnemyBehaviourTable();
