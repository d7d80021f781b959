// Stage 17 is the game's last: a game started in the boss's area that brings the boss down
// ends in the all-clear, through the real set-up, stage step, stage end and stage result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/extra2/ids.h"
#include "objects/ship.h"
#include "persist/config.h"
#include "play/flow_fixture.h"
#include "play/game_flow.h"
#include "play/stage_loop.h"
#include "stages/graphics_registry.h"

namespace {

std::vector<std::string> events;
int bossFellAt = -1;

int FindActive(int type) {
  for (int i = 0; i < enemyPool.capacity; ++i)
    if (enemyPool.slot[i].state == 2 && enemyPool.slot[i].type == type) return i;
  return -1;
}

// The stage step as the stage loop takes it (without the pictures); the boss is brought down
// as soon as it fights.
void HurriedStage() {
  for (int f = 0; f < 20000 && gameState == kRunning; ++f) {
    StepGame();
    CountStageEnd();
    const int b = FindActive(kJuctabedldge);
    if (b >= 0 && enemyPool.slot[b].mode == 1 && bossFellAt < 0) {
      enemyPool.slot[b].state = 3;
      bossFellAt = f;
    }
  }
}
void RecordAllClear() { events.push_back("all clear"); }
void RecordTotalResult() { events.push_back("total"); }
void RecordRanking() { events.push_back("ranking"); }
void RecordReplaySave() { events.push_back("replay save"); }
int RecordContinue() {
  events.push_back("continue?");
  return 2;
}

class Extra2BossClearTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    events.clear();
    bossFellAt = -1;
    keepShipAlive = 1;
    gameScreens = kGameScreens;
    gameScreens.runStage = HurriedStage;
    gameScreens.allClear = RecordAllClear;
    gameScreens.totalResult = RecordTotalResult;
    gameScreens.enterRanking = RecordRanking;
    gameScreens.replaySave = RecordReplaySave;
    gameScreens.offerContinue = RecordContinue;
  }
  void TearDown() override {
    keepShipAlive = 0;
    gameScreens = kGameScreens;
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    FlowFixture::TearDown();
  }
};

TEST_F(Extra2BossClearTest, BringingDownTheLastBossOfStage17EndsTheGameInTheAllClear) {
  // SHOT held throughout closes the stage result.
  Script("1-100000 0x10\n");
  stageIndex = 3;
  stageArea = 4;
  stageId = stageSequence[3];
  ASSERT_EQ(stageId, 17);
  RunGame();
  EXPECT_GE(bossFellAt, 480 + 360);  // it fell in its fight, after its entrance
  EXPECT_EQ(stagePhase, 255);
  EXPECT_EQ(events, (std::vector<std::string>{"all clear", "total", "ranking", "replay save"}));
  EXPECT_EQ(areaReached[17][4], 1);
}

}  // namespace
