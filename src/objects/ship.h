// The player's craft: the ship in friend slot 0 with its thirteen options (a five-link tail,
// two arms each with a gun hand and a claw, two side guns), the shield bubble that items
// grow, the barrier of the invulnerability after a miss, the miss itself and the start of
// the game-over sequence.
#pragma once

#include "objects/shots.h"  // SpawnShotVolley, the gun hand's spawner, lives with the shots

// Friend-pool types.
enum FriendType {
  kFriendShip = 1,
  kFriendShield = 2,
  kFriendBarrier = 3,
  kFriendTail = 16,
  kFriendArm = 17,
  kFriendHand = 18,
  kFriendClaw = 19,
  kFriendSideGun = 20,
};

// One frame of the friend pool: every slot in use runs its type's step, then picks its
// image from the friend sequences.
void UpdateFriends();

// Stage set-up: the ship in slot 0 with the values a stage starts from, then its options.
void PlaceShipAndOptions();

// Hangs an option of `type` on parentSlot as the parent's children[index]; tail links chain
// themselves and arms add their hand and claw. Returns the slot or -1 (the parent's paramA
// then holds 999).
int SpawnOption(int type, int parentSlot, int index);

// Feeds the shield bubble, creating it when there is none.
void ShieldUp(int amount);

// The ship was touched: a life lost, the barrier raised; the last life starts game over.
void Miss();

// For tools only, never set by the game: 1 makes a miss cost no life (the barrier, the shake
// and the count happen as always), so an autopilot flight can reach the end of a stage.
extern int keepShipAlive;

// The per-type steps UpdateFriends dispatches to (the slot's state is not 0).
void StepShip(int slot);
void StepTailLink(int slot);
void StepArm(int slot);
void StepGunHand(int slot);
void StepClaw(int slot);
void StepSideGun(int slot);
// An option blowing apart after the ship's last life: explodes for 120 frames, then frees.
void StepDyingOption(int slot);
void StepShieldBubble(int slot);
void StepBarrier(int slot);
