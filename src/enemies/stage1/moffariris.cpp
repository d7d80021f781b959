// Boss 1090, riding on its controller.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kMoffaririsFamily = {"moffariris", nullptr, 0};
