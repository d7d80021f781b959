// The type table of the ordinary particles (types 0..98), stepped by the pool update.
// Internal to the particles: other code goes through particles.h.
#pragma once

// One step of an alive particle of type 0..98; sets state 3 when the particle ends.
// wt is 0 on its first step.
void StepParticleType(int slot);
