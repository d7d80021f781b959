// The last boss of stage 0 (1040).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kLastBossFamily = {"last boss", nullptr, 0};
