// 196, 197, 198 with its crawlers 199: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra1GroundFamily = {"stage 16 ground", nullptr, 0};
