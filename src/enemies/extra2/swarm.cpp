// 230 with its swarmers 231: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kSwarmFamily = {"swarm", nullptr, 0};
