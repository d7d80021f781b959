#include "play/game_flow.h"

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/ranking.h"
#include "persist/replays.h"
#include "platform/kit.h"
#include "play/results.h"
#include "play/stage_loop.h"
#include "play/stage_select.h"
#include "play/stage_state.h"
#include "shell/bitmap_text.h"
#include "shell/frame_driver.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_setup.h"

int playMilliseconds = 1000;
int averageFps = 60;
int stageStartTime;

namespace {

void LoadAndSetUpStage() {
  LoadCommonGraphics();
  SetUpStage();
}

// The finished game offered to the ranking: column, score, the spare value, the average
// frame rate and the statistics of every stage.
void EnterRankingOfGame() { EnterRanking(rankingColumn, score, spareValue, averageFps, stageStats); }

void StopStageMusic() {
  StopSoundHandle(musicHandle);
  DeleteSoundHandle(musicHandle);
  musicHandle = -1;
}

// The areas a stage has are 1..15; a checkpoint no area controller ever wrote (a stage
// without a script) would otherwise restart the game in an area that does not exist.
int AreaOrFirst(int area) { return area >= 1 && area <= 15 ? area : 1; }

void ContinueFromCheckpoint() {
  ResetGame();
  stageIndex = startStageIndex = checkpointIndex;
  stageArea = startArea = AreaOrFirst(checkpointArea);
  stageId = stageSequence[stageIndex];
  gameState = kRunning;
}

}  // namespace

const GameScreens kGameScreens = {
    LoadAndSetUpStage, RunStage,        ShowStageResult,    ShowAllClear,
    ShowTotalResult,   EnterRankingOfGame, ReplaySaveMenu, ShowContinue,
};
GameScreens gameScreens = kGameScreens;

void ResetGame() {
  shieldSlot = -1;
  barrierSlot = -1;
  score = 0;
  meatTotal = 0;
  extendPoints = 0;
  invincibleTimer = 0;
  gameOverTimer = 0;
  smokeTimer = 0;
  rankingColumn = 0;
  spareValue = 0;
  bonusLevel = 0;
  powerLevel = 0;
  shotCooldown = 0;
  reservedPlayValue = 0;
  shieldActive = 0;
  stagePhase = 0;
  stageClearTimer = 0;
  missTotal = 0;
  randomCursor = 0;
  playerSlot = 0;
  for (auto& row : stageStats)
    for (int& v : row) v = 0;
  shipsLeft = 3;
  extendEvery = 1000000;
  invincibleTime = 180;
  creditsNext = 99;
  inputPosition = 32;
  // Chained bullets number their links from the bullet pool's counter, which stage set-up
  // leaves running. Every game starts it afresh, so a game and the playback of its replay
  // hold the same numbers, whatever was played before either of them.
  bulletPool.nextSerial = 0;
}

void ShowAllClear() {
  for (int i = 0; i < 60; ++i) {
    DrawText(2, 152, 48, "All Stage Clear");
    padState = 0;
    EndFrame();
  }
}

void RunGame() {
  frameCount = 60;
  averageFps = 60;
  playMilliseconds = 1000;
  startStageIndex = stageIndex;
  startArea = stageArea;
  gameState = kRunning;
  ResetGame();

  int cleared = 0;
  do {
    gameScreens.setUpStage();

    stageStartTime = GetMilliseconds();
    gameScreens.runStage();
    playMilliseconds += GetMilliseconds() - stageStartTime;

    StopStageMusic();

    // The stage result is the one place that moves the game on to the next stage.
    if (gameState == kStageCleared) {
      gameScreens.stageResult();
      if (gameState != kAllCleared) gameState = kRunning;
    }

    // A playback ends at anything but a stage clear, without the screens of a live game.
    if (replayMode == 0) {
      if (gameState == kAllCleared) {
        gameScreens.allClear();
        cleared = 1;
        gameState = kGameOver;
      }
      if (gameState == kGameOver) {
        gameScreens.totalResult();
        gameScreens.enterRanking();
        gameScreens.replaySave();
        gameState = cleared ? kAbort : kContinueOffered;
      }
      if (gameState == kContinueOffered) {
        if (gameScreens.offerContinue() == 1) ContinueFromCheckpoint();
        else gameState = kAbort;
      }
    }

    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
  } while (gameState == kRunning);
}
