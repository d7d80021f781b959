// Sine and cosine by an angle that may have left 0..1023. Headings are often sums (a
// parent's angle plus an offset, a spread around an aim), and a sum read straight from the
// table would read outside it; masking is the same as WrapAngle for every int.
#pragma once

#include "objects/math.h"

inline int CosAt(int angle) { return cosTable[angle & 1023]; }
inline int SinAt(int angle) { return sinTable[angle & 1023]; }
