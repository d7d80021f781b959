// Stage 1, area 7: the controller 2085 of the last boss, and its scenery.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area7Family = {"stage 1 area 7", nullptr, 0};
