// 2822, 2824, 2826: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra2SceneryFamily = {"stage 17 scenery", nullptr, 0};
