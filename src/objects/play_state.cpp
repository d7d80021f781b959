/*
 * Defines the shared play-state globals and their start values, and books points: AddScore adds
 * them to the score, the current stage's statistics row and the extra-ship counter, then
 * PayExtraShips turns each full extendEvery step of that counter into a ship, a player hit point
 * and a sound.
 */
#include "objects/play_state.h"

#include "objects/pools.h"
#include "shell/sound.h"

int score;
int meatTotal;
int extendPoints;
int extendEvery;
int invincibleTimer;
int invincibleTime;
int gameOverTimer;
int smokeTimer;
int rankingColumn;
int spareValue;
int bonusLevel;
int powerLevel;
int shotCooldown;
int reservedPlayValue;
int shieldActive;
int shieldSlot;
int barrierSlot;
int stagePhase;
int stageClearTimer;
int shipsLeft;
int missTotal;

int stageIndex;
int playerSlot;
int fireRequest;
int padState;

int boundLeft = -992, boundRight = 992, boundTop = 0, boundBottom = 480;

int cmx;
int mapWide = 192;
int viewWidth = 384;
int shakeX, shakeY, shakeVX, shakeVY, shakeTimer;
int blinkPhase, blinkTick;

int stageStats[16][kStageStatColumns];

void ClearPlayState() {
  int* block[] = {&score,         &meatTotal,     &extendPoints,     &extendEvery,
                  &invincibleTimer, &invincibleTime, &gameOverTimer, &smokeTimer,
                  &rankingColumn, &spareValue,    &bonusLevel,       &powerLevel,
                  &shotCooldown,  &reservedPlayValue, &shieldActive, &shieldSlot,
                  &barrierSlot,   &stagePhase,    &stageClearTimer,  &shipsLeft,
                  &missTotal};
  // Only this block is cleared; stageIndex, playerSlot, the bounds, the camera values and
  // stageStats keep their values.
  for (int* v : block) *v = 0;
}

void AddScore(int points, int column) {
  // While invulnerable nothing is booked, but the extra-ship check below still runs.
  if (invincibleTimer < 1) {
    score += points;
    // stageIndex picks one of the 16 rows, so it must be 0..15.
    int* row = stageStats[stageIndex];
    row[kStageScore] += points;
    switch (column) {
      case 0: row[kEnemyPoints] += points; break;
      case 1: row[kHitPoints] += points; break;
      case 2: row[kItemPoints] += points; break;
      case 3: row[kSkullPoints] += points; break;
      case 4: row[kClearPoints] += points; break;
      default: break;
    }
    extendPoints += points;
  }
  PayExtraShips();
}

void PayExtraShips() {
  // Strictly more than extendEvery: exactly one million does not yet give a ship. A zero
  // step (the play state before any game was set up) pays nothing instead of looping.
  while (extendEvery > 0 && extendEvery < extendPoints) {
    // With extendEvery 1000000 and extendPoints 2500000, two ships are paid and 500000 carries
    // over.
    extendPoints -= extendEvery;
    friendPool.slot[playerSlot].hp += 1;
    shipsLeft += 1;
    PlaySoundOnce(effectHandles[4]);
  }
}
