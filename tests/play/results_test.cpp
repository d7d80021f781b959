// The stage result (clear bonus, extra ships, the move to the next stage, when the screen
// closes), the final result's statistics, and the layout of the stage table.
#include "play/results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "flow_fixture.h"
#include "platform/bmp_file.h"
#include "persist/config.h"
#include "play/game_flow.h"
#include "play/stage_loop.h"

namespace {

// Each test starts from a fresh game on stage index 0, area 3, id 0, already in the cleared state,
// with a live ship holding no shields and default config data, so a case sets only the values it
// checks.
class ResultsTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    ClearAllPools();
    ResetGame();
    stageIndex = 0;
    stageArea = 3;
    stageId = 0;
    gameState = kStageCleared;
    friendPool.slot[0].state = 2;
    friendPool.slot[0].hp = 0;
    ResetConfigData();
  }

  // Slot 0 of the friend pool is the ship; its hp is the shield count that the clear bonus
  // multiplies and that extra ships raise.
  GameObject& Ship() { return friendPool.slot[0]; }
};

TEST_F(ResultsTest, ClearBonusIsTenThousandAShieldAndAHundredAMeat) {
  Ship().hp = 3;
  stageStats[0][kMeatCount] = 25;
  stageStats[0][kEnemyPoints] = 4100;
  stageStats[0][kHitPoints] = 350;
  stageStats[0][kItemPoints] = 2200;
  stageStats[0][kMissCount] = 2;
  score = 123456;

  EXPECT_EQ(StageClearBonus(), 32500);
  char lines[kStageResultLines][kStageResultLineSize];
  StageResultLines(lines);
  EXPECT_STREQ(lines[0], "SHIELD    3 x 10000 =     30000");
  EXPECT_STREQ(lines[1], "MEAT     25 x   100 =      2500");
  EXPECT_STREQ(lines[2], "TOTAL BONUS         =     32500");
  EXPECT_STREQ(lines[3], "SCORE               =    155956");
  EXPECT_STREQ(lines[4], "ENEMY                      4100");
  EXPECT_STREQ(lines[5], "HIT                         350");
  EXPECT_STREQ(lines[6], "MEAT                       2200");
  EXPECT_STREQ(lines[7], "CLEAR                     32500");
  EXPECT_STREQ(lines[8], "MISS                          2");
}

TEST_F(ResultsTest, BonusIsPaidIntoScoreAndRowUnlessTheShipIsStillInvulnerable) {
  struct Case {
    int invincibleTimer;
    int paid;
  };
  // A timer of 0 or below pays the bonus, and any positive timer pays nothing; the bonus goes into
  // the score, the stage's score and clear columns, and extendPoints alike.
  for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{1, 0}, Case{120, 0}}) {
    SCOPED_TRACE(c.invincibleTimer);
    ResetGame();
    stageIndex = 2;
    score = 1000;
    stageStats[2][kStageScore] = 1000;
    invincibleTimer = c.invincibleTimer;
    PayClearBonus(32500);
    EXPECT_EQ(score, 1000 + 32500 * c.paid);
    EXPECT_EQ(stageStats[2][kStageScore], 1000 + 32500 * c.paid);
    EXPECT_EQ(stageStats[2][kClearPoints], 32500 * c.paid);
    EXPECT_EQ(extendPoints, 32500 * c.paid);
    EXPECT_EQ(stageStats[0][kClearPoints], 0);  // only the stage's own row
  }
}

// One ship is granted per million for as long as the points stay strictly above a million: 3000001
// gives three and leaves 1, while 2000000 gives one and leaves exactly 1000000.
TEST_F(ResultsTest, ExtraShipsOnlyForPointsStrictlyBeyondEachMillion) {
  struct Case {
    int extendPoints;
    int ships;      // granted
    int remaining;  // extendPoints afterwards
  };
  const Case cases[] = {
      {999999, 0, 999999},
      {1000000, 0, 1000000},  // exactly the threshold: no ship
      {1000001, 1, 1},
      {1250000, 1, 250000},
      {2000000, 1, 1000000},  // the second million is not beyond the threshold
      {3000001, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extendPoints);
    extendPoints = c.extendPoints;
    shipsLeft = 2;
    Ship().hp = 1;
    GrantExtraShips();
    EXPECT_EQ(shipsLeft, 2 + c.ships);
    EXPECT_EQ(Ship().hp, 1 + c.ships);
    EXPECT_EQ(extendPoints, c.remaining);
  }
}

TEST_F(ResultsTest, AdvancingMovesToTheNextStageAndEndsTheGameAtTheEndMarker) {
  struct Case {
    int from;
    int nextId;
    int state;
  };
  // The stage table maps index 0 to 1, 1 to 16 and 2 to 17, and index 3 reaches the end marker (id
  // 99), which ends the game as all cleared; every advance resets the area to 1.
  const Case cases[] = {{0, 1, kStageCleared}, {1, 16, kStageCleared}, {2, 17, kStageCleared},
                        {3, 99, kAllCleared}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    gameState = kStageCleared;
    stageIndex = c.from;
    stageArea = 7;
    AdvanceStage();
    EXPECT_EQ(stageIndex, c.from + 1);
    EXPECT_EQ(stageArea, 1);
    EXPECT_EQ(stageId, c.nextId);
    EXPECT_EQ(gameState, c.state);
  }
}

TEST_F(ResultsTest, StageResultIgnoresButtonsForNineFramesThenCloses) {
  // A button held from the play (frames 1..9) does not skip the result; the one seen on
  // frame 10 closes it there. Buttons 5 and up do nothing at all.
  Script("1-9 0x10\n10-14 0x100\n15 0x80\n");
  Ship().hp = 2;
  stageStats[0][kMeatCount] = 10;
  score = 500;
  extendPoints = 999000;
  shipsLeft = 1;
  ShowStageResult();
  EXPECT_EQ(Frames(), 15);

  // The bonus is 2 x 10000 + 10 x 100 = 21000, which lifts extendPoints from 999000 to 1020000:
  // one ship is granted and 20000 is left.
  EXPECT_EQ(score, 500 + 21000);
  EXPECT_EQ(shipsLeft, 2);  // 999000 + 21000 passes the million
  EXPECT_EQ(Ship().hp, 3);
  EXPECT_EQ(extendPoints, 20000);
  EXPECT_EQ(stageIndex, 1);
  EXPECT_EQ(stageId, 1);
  EXPECT_EQ(stageArea, 1);
  EXPECT_EQ(gameState, kStageCleared);
}

// Playback reads no buttons here; from index 3 the advance reaches the end marker, so the game
// ends all cleared.
TEST_F(ResultsTest, InPlaybackTheStageResultClosesAfterSixtyFramesByItself) {
  replayMode = 1;
  stageIndex = 3;
  stageId = 17;
  ShowStageResult();
  EXPECT_EQ(Frames(), 60);
  EXPECT_EQ(gameState, kAllCleared);
}

// The play count rises from 4 to 5, the meat total is added to strengthenPoints (1000 + 57 =
// 1057), and 3660 frames over 61 whole seconds give 60 fps.
TEST_F(ResultsTest, TotalResultCountsTheGameIntoTheStatisticsAndSavesThem) {
  Script("20 0x40\n");  // button 3 on frame 20 closes it
  meatTotal = 57;
  strengthenPoints = 1000;
  playCount = 4;
  frameCount = 3660;
  playMilliseconds = 61999;  // 61 whole seconds
  ShowTotalResult();
  EXPECT_EQ(Frames(), 20);
  EXPECT_EQ(averageFps, 60);
  EXPECT_EQ(playCount, 5);
  EXPECT_EQ(strengthenPoints, 1057);

  // What was saved is what a fresh start reads back.
  ResetConfigData();
  LoadConfig();
  EXPECT_EQ(playCount, 5);
  EXPECT_EQ(strengthenPoints, 1057);
}

// 60 frames in one second give 60 fps.
TEST_F(ResultsTest, AverageFrameRateOfAShortGameNeverDividesByZero) {
  Script("10 0x10\n");
  frameCount = 60;
  playMilliseconds = 1000;  // the start value: one second
  ShowTotalResult();
  EXPECT_EQ(averageFps, 60);
}

TEST_F(ResultsTest, StageTableHasARowPerStageThenAnEmptyLineThenTheTotal) {
  // Every cell is a seven-digit multiple of 1111111, so each column is filled out to its full
  // width.
  int stats[16][kStageStatColumns] = {};
  for (int i = 0; i < 16; ++i)
    for (int c = 0; c < kStageStatColumns; ++c) stats[i][c] = 1111111 * (c + 1);
  DrawStageTable(stats);
  // The table is saved as a bitmap and read back, so the test checks the pixels the drawing left
  // on the screen.
  ASSERT_EQ(SaveDrawScreen(0, 0, 640, 480, "save\\table.bmp", 0), 0);
  PixelImage picture;
  ASSERT_TRUE(ReadBmpFile(folder.Path() + "/save/table.bmp", &picture));
  // Any non-zero RGB counts as ink; the mask drops the top byte of each pixel.
  auto rowHasInk = [&](int y) {
    for (int x = 0; x < 640; ++x)
      if (picture.pixels[size_t(y) * 640 + size_t(x)] & 0xFFFFFF) return true;
    return false;
  };
  auto bandHasInk = [&](int y0) {
    for (int y = y0; y < y0 + 8; ++y)
      if (rowHasInk(y)) return true;
    return false;
  };
  // Header at 32, rows 0..3 at 48..72, nothing at 80, the total at 88, nothing below.
  for (int y : {32, 48, 56, 64, 72, 88}) EXPECT_TRUE(bandHasInk(y)) << "line at " << y;
  for (int y : {40, 80, 96, 104, 200}) EXPECT_FALSE(bandHasInk(y)) << "line at " << y;
}

}  // namespace
