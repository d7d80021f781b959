// Stage 0, area 3: the controller 2030 and the bone gallery.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kStage0Area3Family = {"stage 0 area 3", nullptr, 0};
