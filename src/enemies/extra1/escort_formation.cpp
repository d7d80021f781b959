// 194 with its escorts 195: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kEscortFormationFamily = {"escort formation", nullptr, 0};
