// The mid-boss of stage 0 (1020).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kMidBossFamily = {"mid-boss", nullptr, 0};
