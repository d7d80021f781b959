// The rising snake 173 with its rope tail 174, tail guns 175 and pods 176.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kRisingSnakeFamily = {"rising snake", nullptr, 0};
