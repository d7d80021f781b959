// Stage 0, area 2: the controller 2035, the hive and the mid-boss chamber.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kStage0Area2Family = {"stage 0 area 2", nullptr, 0};
