// Stage 1, area 3: the turning platform 2059 that walks its map and carries the riders, and its prop.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kStage1Area3Family = {"stage 1 area 3", nullptr, 0};
