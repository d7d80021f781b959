// 2825: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra2Area4Family = {"stage 17 area 4", nullptr, 0};
