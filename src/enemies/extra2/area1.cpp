// 2820: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra2Area1Family = {"stage 17 area 1", nullptr, 0};
