// 1130 with its turrets 1131: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kJuctabedldgeFamily = {"boss 1130", nullptr, 0};
