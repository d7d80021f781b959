// The constants of every enemy, boss and boss part that the catalogue fixes — hit points,
// points paid, hit box, how its body interacts, its first animation sequence, its death
// sound, its drops, its depth offset from the parent and how hard the bubbles push it —
// as one table of rows, applied by one routine. A behaviour calls ApplyEnemyConstants in
// its set-up (or its SpawnPart init) and then sets only what is particular to it.
#pragma once

#include <climits>

// A column the type does not set: the parent's copy or the cleared slot's default stays.
constexpr int kUnset = INT_MIN;

struct EnemyConstants {
  int type;
  int hp;        // hp and hpMax
  int power;     // paid to AddScore when a player shot destroys it
  int hitW, hitH;
  int hitClass;
  int sequence;
  int deathKind;
  int drops[3];
  int offZ;      // depth offset from the parent, in position units
  int pushBack;
};

// The row of a type, or nullptr when the table has none.
const EnemyConstants* FindEnemyConstants(int type);

// Writes the set columns of the slot's type's row into the slot (hp into hp and hpMax).
// Returns 0, or -1 when the type has no row (nothing is written).
int ApplyEnemyConstants(int slot);
