// The parts of the core (1055..1064).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kCorePartsFamily = {"core parts", nullptr, 0};
