// 1070 with its guns 1071 and turrets 1072: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kJuctaFamily = {"boss 1070", nullptr, 0};
