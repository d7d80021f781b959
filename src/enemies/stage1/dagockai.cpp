// The last boss of stage 1: the front body 1110, the rear body 1111 and the husks 1121.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kDagockaiFamily = {"dagockai", nullptr, 0};
