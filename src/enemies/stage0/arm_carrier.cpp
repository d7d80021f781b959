// The carrier 177 with its jointed gun arms 178 and stern 179.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kArmCarrierFamily = {"arm carrier", nullptr, 0};
