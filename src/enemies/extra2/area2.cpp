// 2823: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra2Area2Family = {"stage 17 area 2", nullptr, 0};
