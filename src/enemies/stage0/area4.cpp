// Stage 0, area 4: the controller 2021, the machine deck and its scenery 2022.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kStage0Area4Family = {"stage 0 area 4", nullptr, 0};
