// 2802: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra1Area4Family = {"stage 16 area 4", nullptr, 0};
