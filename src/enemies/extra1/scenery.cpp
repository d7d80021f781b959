// 2803..2808, 2810, 2811: not built yet; the family is named so the table lists it.
#include "enemies/behaviour_table.h"

extern const EnemyFamily kExtra1SceneryFamily = {"stage 16 scenery", nullptr, 0};
