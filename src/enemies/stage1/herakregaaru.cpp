// Boss 1100, riding on its controller.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kHerakregaaruFamily = {"herakregaaru", nullptr, 0};
