// 2800 and its scenery: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra1Area1Family = {"stage 16 area 1", nullptr, 0};
