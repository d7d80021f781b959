// 234: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kRollingTankFamily = {"rolling tank", nullptr, 0};
