// Boss 1100's parts: pendant, stalk, guns, cannons, arms and fingers.
#include "enemies/behaviour_table.h"
#include "enemies/stage1/ids.h"

extern const EnemyFamily kHerakregaaruPartsFamily = {"herakregaaru parts", nullptr, 0};
