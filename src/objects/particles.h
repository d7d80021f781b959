// Particles: explosions, smoke, debris, sparks, muzzle flashes, charge-up effects and the
// screen messages, all in the PARTICLE pool. A particle never touches anything; its type
// decides how it looks, slows, spins, grows, fades and ends.
#pragma once

// Slots at the end of the pool that only the screen messages may take, so a storm of
// explosions can never swallow a boss's caution panel.
constexpr int kMessageReserve = 32;

// A particle of `type` at (x, y, z) moving at `speed` (x 1/8 px per table unit) along
// `angle`, appearing after `delay` frames; `link` names the enemy or particle it follows.
// Takes the first free slot short of the message reserve; -1 when there is none. A caller
// that wants a smaller effect on a deeper layer sets depthScale right after the call.
int SpawnParticle(int speed, int angle, int x, int y, int z, int delay, int link, int type);

// A blank screen-message part (drawn by the message drawing of the renderer), from any free
// slot but the first; -1 when the pool is full. The caller gives it its type and looks.
int SpawnMessagePart();

// The flash of a shot at the enemy's muzzle point, `size` 0..3, following the muzzle until
// it fades or the enemy dies.
int MuzzleFlash(int enemySlot, int size);

// One frame of the pool: waiting, each type's step and move, the rising score texts, the
// screen messages, ending; then the image of every live particle.
void UpdateParticles();
