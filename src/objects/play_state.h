// The shared play state every part of the game reads: score and ships, power, timers, the
// per-stage statistics, the frame's input, and the camera values the projection uses.
#pragma once

// The block start-up clears in one go, in its order.
extern int score;
extern int meatTotal;
extern int extendPoints;
extern int extendEvery;
extern int invincibleTimer;
extern int invincibleTime;
extern int gameOverTimer;
extern int smokeTimer;
extern int rankingColumn;
extern int spareValue;
extern int bonusLevel;
extern int powerLevel;
extern int shotCooldown;
extern int reservedPlayValue;  // stored in replays, always 0
extern int shieldActive;
extern int shieldSlot;
extern int barrierSlot;
extern int stagePhase;
extern int stageClearTimer;
extern int shipsLeft;
extern int missTotal;

extern int stageIndex;
extern int playerSlot;
extern int fireRequest;
extern int padState;

extern int boundLeft, boundRight, boundTop, boundBottom;

// Camera (pixels for cmx, mapWide and viewWidth; fixed point for the shake).
extern int cmx;
extern int mapWide;
extern int viewWidth;
extern int shakeX, shakeY, shakeVX, shakeVY, shakeTimer;
extern int blinkPhase, blinkTick;

enum StageStatColumn {
  kHitPoints, kItemPoints, kMeatCount, kEnemyPoints, kSkullPoints, kClearPoints,
  kEraseCount, kMissCount, kStageScore, kStageStatColumns
};
extern int stageStats[16][kStageStatColumns];

// Start-up: the block from score through missTotal to zero.
void ClearPlayState();

// Points earned (unless invulnerable) and booked into a stage column, then the extra-ship
// rule. Columns: 0 enemies, 1 hits, 2 items, 3 skulls, 4 clear bonus; others book nowhere.
void AddScore(int points, int column);
// The extra-ship rule alone, for the places that book their points themselves.
void PayExtraShips();
