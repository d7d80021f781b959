// The tower: base 170, its links 171 and the turret 172 on top.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kTowerFamily = {"tower", nullptr, 0};
