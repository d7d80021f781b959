// The core of the last boss of stage 0 (1054).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kCoreFamily = {"core", nullptr, 0};
