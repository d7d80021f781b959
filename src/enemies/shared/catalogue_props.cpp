// Props of the 2900 family that the stage scripts borrow.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kCataloguePropsFamily = {"catalogue props", nullptr, 0};
