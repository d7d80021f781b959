// 2809: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra1Area3Family = {"stage 16 area 3", nullptr, 0};
