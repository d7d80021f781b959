// The type steps of the enemy bullets that need more than a line or two, shared between
// the pool update and the files that hold the chain and missile families. Internal to the
// bullets: other code goes through bullets.h.
#pragma once

struct GameObject;

// The enemy a bullet hangs on, or nullptr when the link is no slot at all.
GameObject* BulletEnemy(int enemySlot);
// The bullet a chain link hangs on, or nullptr when the link is no slot at all.
GameObject* BulletLink(int bulletSlot);
// An enemy that is dying or already freed: what its chains and beams follow into vanishing.
bool EnemyGone(const GameObject& enemy);

void StepBeam(int slot);             // type 7
void StepMissile(int slot);          // type 32
void StepTentacle(int slot);         // type 33
void StepWhip(int slot);             // type 38
void StepWavingArm(int slot);        // type 39
