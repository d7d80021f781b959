// 232, 233: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kGroundGunsFamily = {"stage 17 ground guns", nullptr, 0};
