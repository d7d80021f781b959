// Stage 1, area 5: the controller 2065, the turning hazards 2066 and the scenery.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area5Family = {"stage 1 area 5", nullptr, 0};
