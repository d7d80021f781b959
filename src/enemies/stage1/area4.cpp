// Stage 1, area 4: the controller 2060 of boss 1090, and its props.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area4Family = {"stage 1 area 4", nullptr, 0};
