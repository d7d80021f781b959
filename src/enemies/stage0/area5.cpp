// Stage 0, area 5: the controller 2023 and the core chamber.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kStage0Area5Family = {"stage 0 area 5", nullptr, 0};
