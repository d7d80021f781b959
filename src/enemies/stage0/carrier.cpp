// The carrier 155 rising from the depth with its gun pods 156..158 and stern 159.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kCarrierFamily = {"carrier", nullptr, 0};
