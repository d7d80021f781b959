// Stage 1, area 6: the controller 2080 of boss 1100, and its scenery.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area6Family = {"stage 1 area 6", nullptr, 0};
