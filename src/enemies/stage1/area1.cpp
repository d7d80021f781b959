// Stage 1, area 1: the controller 2050 that releases the risers, and its props.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area1Family = {"stage 1 area 1", nullptr, 0};
