// The riders of the turning platform of stage 1 (213..218).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kPlatformRidersFamily = {"platform riders", nullptr, 0};
