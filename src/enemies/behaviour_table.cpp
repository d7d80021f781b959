#include "enemies/behaviour_table.h"

#include <cstdio>

// Every family of enemy types, in one list. A family file that is not named here is never
// linked into the game (the game logic is a static library), so its types would stay inert.
extern const EnemyFamily kStageAnchorFamily;   // enemies/stage_anchor.cpp
extern const EnemyFamily kScrollWalkerFamily;  // enemies/scroll_walker.cpp
extern const EnemyFamily kTestRangeFamily;     // enemies/test_range.cpp

namespace {

const EnemyFamily* const kEnemyFamilies[] = {
    &kStageAnchorFamily,
    &kScrollWalkerFamily,
    &kTestRangeFamily,
};

struct DenseTable {
  const EnemyBehaviour* byType[kEnemyTypeLimit];
  int faults;
};

DenseTable Build(bool report) {
  DenseTable t{};
  for (const EnemyFamily* family : kEnemyFamilies) {
    for (int i = 0; i < family->count; ++i) {
      const EnemyTypeEntry& e = family->entries[i];
      if (e.type < 0 || e.type >= kEnemyTypeLimit) {
        ++t.faults;
        if (report) std::fprintf(stderr, "enemy type %d of %s: outside the table\n", e.type,
                                 family->name);
        continue;
      }
      if (t.byType[e.type]) {
        ++t.faults;
        if (report) std::fprintf(stderr, "enemy type %d of %s: named twice\n", e.type,
                                 family->name);
        continue;
      }
      t.byType[e.type] = &e.behaviour;
    }
  }
  return t;
}

// Built on first use, so no start-up call is needed and no other file's initialisation
// order matters (the family rows are constants, ready before any code runs).
const DenseTable& Table() {
  static const DenseTable table = Build(false);
  return table;
}

}  // namespace

const EnemyBehaviour* EnemyBehaviourOf(int type) {
  if (type < 0 || type >= kEnemyTypeLimit) return nullptr;
  return Table().byType[type];
}

const EnemyBehaviour* const* EnemyBehaviourTable() { return Table().byType; }

int CheckEnemyBehaviourTable() { return Build(true).faults; }
