// Stage 1, area 2: the controller 2057 of boss 1080, and its prop.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area2Family = {"stage 1 area 2", nullptr, 0};
