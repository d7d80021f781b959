// The stream emitter 160 and its formation fliers 161, 162 with the cars 163.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kStreamFliersFamily = {"stream fliers", nullptr, 0};
