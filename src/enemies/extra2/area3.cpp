// 2821: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra2Area3Family = {"stage 17 area 3", nullptr, 0};
