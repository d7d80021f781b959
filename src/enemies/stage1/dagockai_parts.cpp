// The last boss's parts: wings, legs, fliers, tail, spines, head, feelers and wing guns.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kDagockaiPartsFamily = {"dagockai parts", nullptr, 0};
