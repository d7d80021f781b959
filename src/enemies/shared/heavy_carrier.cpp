// 42..48: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kHeavyCarrierFamily = {"heavy carrier", nullptr, 0};
