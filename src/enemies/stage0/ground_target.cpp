// The passive ground target 168 on a deep layer.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kGroundTargetFamily = {"ground target", nullptr, 0};
