// The jet 180 that weaves around the ship's column.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kJetFamily = {"jet", nullptr, 0};
