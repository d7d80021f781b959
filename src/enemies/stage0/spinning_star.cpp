// The spinning star 150 with its arms 151, segments 152 and tip guns 153.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kSpinningStarFamily = {"spinning star", nullptr, 0};
