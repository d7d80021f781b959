// The parts without a hit box that enemies and bosses hang below themselves (123..125).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kHangingPartsFamily = {"hanging parts", nullptr, 0};
