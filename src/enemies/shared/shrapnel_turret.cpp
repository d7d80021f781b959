// 133 with its shrapnel 134: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kShrapnelTurretFamily = {"shrapnel turret", nullptr, 0};
