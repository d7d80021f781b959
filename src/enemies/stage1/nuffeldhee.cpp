// Boss 1080, the wall that is a map: the body, the wall part and the turrets.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kNuffeldheeFamily = {"nuffeldhee", nullptr, 0};
