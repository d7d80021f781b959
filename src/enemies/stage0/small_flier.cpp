// The small flier 169 the hive pods release.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kSmallFlierFamily = {"small flier", nullptr, 0};
