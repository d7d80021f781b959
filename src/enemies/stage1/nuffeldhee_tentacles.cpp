// Boss 1080's two tentacles: chained segments ending in a head.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kNuffeldheeTentaclesFamily = {"nuffeldhee tentacles", nullptr, 0};
