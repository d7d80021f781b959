// Boss 1090's parts: the lower and upper body, the eyes, the larvae, the glow puffs and the spore 904.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kMoffaririsPartsFamily = {"moffariris parts", nullptr, 0};
