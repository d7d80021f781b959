// The parts of the mid-boss of stage 0 (1021..1031).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kMidBossPartsFamily = {"mid-boss parts", nullptr, 0};
