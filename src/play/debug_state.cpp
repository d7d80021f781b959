/*
 * Storage for the debug-mode globals, each zero until something sets it.
 */
#include "play/debug_state.h"

int debugMode;
int debugViews[8];
int debugKeyLatch;
