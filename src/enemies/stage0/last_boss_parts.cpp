// The parts of the last boss of stage 0 (1041..1053).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kLastBossPartsFamily = {"last boss parts", nullptr, 0};
