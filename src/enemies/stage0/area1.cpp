// Stage 0, area 1: the controller 2000, the opening lift and the shaft.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kStage0Area1Family = {"stage 0 area 1", nullptr, 0};
