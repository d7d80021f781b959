// One game over its stages: the reset, and the path RunGame takes over the end codes the
// stages leave (next stage, all clear, game over with the continue offer, abort, playback).
// Most cases put recorders in place of the screens and script the stage outcomes; the last
// ones run the real set-up, banner, stage loop and results over the generated stage files.
#include "play/game_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstring>

#include "enemies/test_range.h"
#include "flow_fixture.h"
#include "persist/replays.h"
#include "play/autopilot.h"
#include "play/results.h"
#include "play/stage_loop.h"
#include "play/state_hash.h"
#include "shell/frame_driver.h"
#include "stages/graphics_registry.h"
#include "play/replay_scenario.h"

namespace {

// What happened, in order, as short words.
std::vector<std::string> events;

// The outcome each stage run leaves, in order, and what a stage's area controller would have
// written on its first frame.
std::vector<int> outcomes;
size_t nextOutcome = 0;
int controllerCheckpointArea = 0;

// Where each stage was set up: "set-up <index>/<area> id <id>".
void RecordSetUp() {
  events.push_back("set-up " + std::to_string(stageIndex) + "/" + std::to_string(stageArea) +
                   " id " + std::to_string(stageId));
  // As stage set-up does: a continue restarts at the stage's place in the order.
  checkpointIndex = stageIndex;
}
void ScriptedStage() {
  // The game as the stage loop sees it when it starts.
  events.push_back("stage score " + std::to_string(score) + " ships " +
                   std::to_string(shipsLeft) + " record " + std::to_string(inputPosition));
  checkpointArea = controllerCheckpointArea;
  // Play a little: points and a lost ship, so a continue has something to reset.
  score += 5000;
  shipsLeft -= 1;
  inputPosition += 100;
  gameState = nextOutcome < outcomes.size() ? outcomes[nextOutcome++] : kAbort;
}
void RecordStageResult() {
  events.push_back("result");
  AdvanceStage();
}
void RecordAllClear() { events.push_back("all clear"); }
void RecordTotalResult() { events.push_back("total"); }
void RecordRanking() { events.push_back("ranking"); }
void RecordReplaySave() { events.push_back("replay save"); }
int continueAnswer = 2;
int RecordContinue() {
  events.push_back("continue?");
  return continueAnswer;
}

class GameFlowTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    events.clear();
    outcomes.clear();
    nextOutcome = 0;
    controllerCheckpointArea = 1;
    continueAnswer = 2;
    gameScreens = {RecordSetUp,       ScriptedStage, RecordStageResult, RecordAllClear,
                   RecordTotalResult, RecordRanking, RecordReplaySave,  RecordContinue};
  }
  void TearDown() override {
    gameScreens = kGameScreens;
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    FlowFixture::TearDown();
  }

  // A game from the stage select's choice.
  void Play(int index, int area, std::vector<int> stageOutcomes) {
    outcomes = std::move(stageOutcomes);
    nextOutcome = 0;
    stageIndex = index;
    stageArea = area;
    stageId = stageSequence[index];
    RunGame();
  }
};

using Events = std::vector<std::string>;

TEST_F(GameFlowTest, ResetGameLeavesTheStateOfAFreshGame) {
  score = meatTotal = extendPoints = 77;
  invincibleTimer = gameOverTimer = smokeTimer = 77;
  rankingColumn = spareValue = bonusLevel = powerLevel = shotCooldown = 77;
  reservedPlayValue = shieldActive = stagePhase = stageClearTimer = missTotal = 77;
  randomCursor = playerSlot = 77;
  shieldSlot = barrierSlot = 5;
  shipsLeft = 9;
  extendEvery = 5;
  invincibleTime = 5;
  creditsNext = 10;
  inputPosition = 5000;
  for (auto& row : stageStats)
    for (int& v : row) v = 77;
  // Where the game stands and the statistics of the configuration are not the game's state.
  stageIndex = 2;
  stageArea = 4;
  frameCount = 1234;

  ResetGame();

  for (int v : {score, meatTotal, extendPoints, invincibleTimer, gameOverTimer, smokeTimer,
                rankingColumn, spareValue, bonusLevel, powerLevel, shotCooldown,
                reservedPlayValue, shieldActive, stagePhase, stageClearTimer, missTotal,
                randomCursor, playerSlot})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(shieldSlot, -1);
  EXPECT_EQ(barrierSlot, -1);
  for (auto& row : stageStats)
    for (int v : row) EXPECT_EQ(v, 0);
  EXPECT_EQ(shipsLeft, 3);
  EXPECT_EQ(extendEvery, 1000000);
  EXPECT_EQ(invincibleTime, 180);
  EXPECT_EQ(creditsNext, 99);
  EXPECT_EQ(inputPosition, 32);  // the first frame recorded is 33
  EXPECT_EQ(stageIndex, 2);
  EXPECT_EQ(stageArea, 4);
  EXPECT_EQ(frameCount, 1234);
}

TEST_F(GameFlowTest, ClearingEveryStageEndsInTheAllClearScreensWithoutAContinueOffer) {
  Play(0, 2, {kStageCleared, kStageCleared, kStageCleared, kStageCleared});
  const std::string fresh = "stage score 0 ships 3 record 32";
  EXPECT_EQ(events, (Events{"set-up 0/2 id 0", fresh, "result",
                            "set-up 1/1 id 1", "stage score 5000 ships 2 record 132", "result",
                            "set-up 2/1 id 16", "stage score 10000 ships 1 record 232", "result",
                            "set-up 3/1 id 17", "stage score 15000 ships 0 record 332", "result",
                            "all clear", "total", "ranking", "replay save"}));
  EXPECT_EQ(gameState, kAbort);
  EXPECT_EQ(startStageIndex, 0);
  EXPECT_EQ(startArea, 2);
}

TEST_F(GameFlowTest, ALastStageClearedFromTheSelectIsAnAllClearToo) {
  Play(3, 1, {kStageCleared});
  EXPECT_EQ(events, (Events{"set-up 3/1 id 17", "stage score 0 ships 3 record 32", "result",
                            "all clear", "total", "ranking", "replay save"}));
  EXPECT_EQ(stageIndex, 4);
}

TEST_F(GameFlowTest, AContinueStartsAFreshGameAtTheCheckpoint) {
  continueAnswer = 1;
  controllerCheckpointArea = 4;
  frameCount = 0;
  Play(0, 1, {kStageCleared, kGameOver, kAbort});
  EXPECT_EQ(events, (Events{"set-up 0/1 id 0", "stage score 0 ships 3 record 32", "result",
                            "set-up 1/1 id 1", "stage score 5000 ships 2 record 132",
                            "total", "ranking", "replay save", "continue?",
                            // score 0, three ships, the record from its start, at stage 1 area 4
                            "set-up 1/4 id 1", "stage score 0 ships 3 record 32"}));
  // The replay of the continued game starts at the checkpoint.
  EXPECT_EQ(startStageIndex, 1);
  EXPECT_EQ(startArea, 4);
  EXPECT_EQ(gameState, kAbort);
}

TEST_F(GameFlowTest, ACheckpointNoControllerWroteRestartsAtTheFirstArea) {
  continueAnswer = 1;
  controllerCheckpointArea = 0;  // a stage without its script
  Play(1, 3, {kGameOver, kAbort});
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[6], "set-up 1/1 id 1");
}

TEST_F(GameFlowTest, RefusingTheContinueOrAbortingEndsTheGame) {
  Play(0, 1, {kGameOver});
  EXPECT_EQ(events, (Events{"set-up 0/1 id 0", "stage score 0 ships 3 record 32", "total",
                            "ranking", "replay save", "continue?"}));
  EXPECT_EQ(gameState, kAbort);

  events.clear();
  Play(2, 1, {kAbort});
  EXPECT_EQ(events, (Events{"set-up 2/1 id 16", "stage score 0 ships 3 record 32"}));
}

TEST_F(GameFlowTest, APlaybackShowsOnlyTheStageResults) {
  replayMode = 1;
  Play(1, 1, {kStageCleared, kGameOver});
  EXPECT_EQ(events, (Events{"set-up 1/1 id 1", "stage score 0 ships 3 record 32", "result",
                            "set-up 2/1 id 16", "stage score 5000 ships 2 record 132"}));
  EXPECT_EQ(gameState, kGameOver);

  events.clear();
  Play(3, 1, {kStageCleared});
  EXPECT_EQ(events, (Events{"set-up 3/1 id 17", "stage score 0 ships 3 record 32", "result"}));
  EXPECT_EQ(gameState, kAllCleared);
}

TEST_F(GameFlowTest, PlayTimeIsTheWallClockOfTheStageLoopsOnTopOfOneSecond) {
  // The headless clock moves 17 ms a frame: three stages of 30 frames each.
  gameScreens.runStage = [] {
    for (int i = 0; i < 30; ++i) EndFrame();
    gameState = stageIndex < 2 ? kStageCleared : kAbort;
  };
  gameScreens.stageResult = [] {
    for (int i = 0; i < 50; ++i) EndFrame();  // screens between stages do not count
    AdvanceStage();
  };
  Play(0, 1, {});
  EXPECT_EQ(playMilliseconds, 1000 + 3 * 30 * 17);
  EXPECT_EQ(frameCount, 60);  // counted by the stage loop only
}

// ---- the real stages ----------------------------------------------------------------------

TEST_F(GameFlowTest, EveryStageSetsUpAndClearsThroughTheRealScreens) {
  // Debug mode's C clears each stage on its first frame; SHOT closes each stage result on
  // its tenth. Each stage: 180 banner frames, 1 stage frame, 10 result frames.
  debugMode = 1;
  Script("1-5000 0x10 46\n");
  gameScreens = kGameScreens;
  gameScreens.totalResult = RecordTotalResult;
  gameScreens.enterRanking = RecordRanking;
  gameScreens.replaySave = RecordReplaySave;
  Play(0, 1, {});
  EXPECT_EQ(events, (Events{"total", "ranking", "replay save"}));
  EXPECT_EQ(Frames(), 4 * (180 + 1 + 10) + 60);
  EXPECT_EQ(stageIndex, 4);
  EXPECT_EQ(gameState, kAbort);
  // The ship's three shields paid 30000 on every stage.
  EXPECT_EQ(score, 4 * 30000);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stageStats[i][kClearPoints], 30000) << i;
}

TEST_F(GameFlowTest, GivingUpInTheRealStageLoopOffersTheContinue) {
  // O on the first frame after the banner gives up.
  Script("181 0 24\n");
  gameScreens = kGameScreens;
  gameScreens.totalResult = RecordTotalResult;
  gameScreens.enterRanking = RecordRanking;
  gameScreens.replaySave = RecordReplaySave;
  gameScreens.offerContinue = RecordContinue;
  Play(0, 1, {});
  EXPECT_EQ(events, (Events{"total", "ranking", "replay save", "continue?"}));
  EXPECT_EQ(Frames(), 181);
}

// ---- a recorded game, saved into a slot and played back from it --------------------------

TEST_F(GameFlowTest, ARecordedGameSavedIntoASlotPlaysBackFromItToTheSameEnd) {
  gameScreens.setUpStage = kGameScreens.setUpStage;
  gameScreens.runStage = RunScenarioStage;
  gameScreens.replaySave = [] {
    events.push_back("replay save");
    EXPECT_EQ(SaveReplaySlot(3), 0);
  };
  scenarioHashes.clear();
  SetLiveInputSource(ScenarioInput);
  Play(0, 1, {});
  SetLiveInputSource(nullptr);
  ASSERT_EQ(events, (Events{"total", "ranking", "replay save", "continue?"}));
  const std::vector<uint64_t> live = scenarioHashes;
  const int liveScore = score;
  EXPECT_GT(liveScore, 0);  // it shot something down before it was hit
  EXPECT_EQ(missTotal, 1);

  // Nothing of the game is left in memory: the playback has only the slot file.
  std::memset(inputRecord, 0, sizeof inputRecord);
  score = 0;
  stageIndex = 2;
  stageArea = 5;
  ASSERT_EQ(LoadReplaySlot(3), 0);
  replayMode = 1;
  events.clear();
  scenarioHashes.clear();
  RunGame();
  EXPECT_TRUE(events.empty());  // a playback shows none of the end-of-game screens
  EXPECT_EQ(gameState, kGameOver);
  EXPECT_EQ(score, liveScore);
  ASSERT_EQ(scenarioHashes.size(), live.size());
  for (size_t i = 0; i < live.size(); ++i)
    ASSERT_EQ(scenarioHashes[i], live[i]) << "the playback parts from the game at frame " << i;
}

}  // namespace
