// 2801: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra1Area2Family = {"stage 16 area 2", nullptr, 0};
