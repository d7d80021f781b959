// The risers 210 (with its wings 211) and 212 that the stage-1 controller releases.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kRisersFamily = {"risers", nullptr, 0};
