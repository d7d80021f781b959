// The blobs the last boss of stage 0 spews from its mouth (903).
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kSpewBlobFamily = {"spew blob", nullptr, 0};
