// The gunship 164: drops in, hovers, fires spreads, leaves.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kGunshipFamily = {"gunship", nullptr, 0};
