// 190 with its guns 191: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kBeamGunshipFamily = {"beam gunship", nullptr, 0};
