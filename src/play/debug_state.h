// Debug mode and the object dumps its number keys switch on (debug builds of a stage only
// through the title's hidden key sequence).
#pragma once

extern int debugMode;       // 0 or 1
extern int debugViews[8];   // which dump the HUD shows
extern int debugKeyLatch;   // frames before the debug keys answer again
