// The armoured crawler 165 with its hatches 166 and tentacles 167.
#include "enemies/behaviour_table.h"

// Not built yet: the family lists no types, so its types stay inert.
extern const EnemyFamily kCrawlerFamily = {"crawler", nullptr, 0};
