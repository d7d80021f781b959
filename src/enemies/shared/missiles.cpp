// Homing missiles launched with SpawnEnemy: the gun pods' 900 and the mid-boss's 902.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kMissilesFamily = {"missiles", nullptr, 0};
