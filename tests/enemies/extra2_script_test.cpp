// The script of stage 17 against the generated program folder: its four areas handing over
// from one to the next without a sheet loaded twice, each area starting the stage where the
// stage select or a continue puts it, the carrier's three escorts let out one by one, and
// the walks placing ground guns on their layer and fliers on the ship's plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/extra2/armada_script.h"
#include "enemies/extra2/ids.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage_script_fixture.h"
#include "stages/extra2_boss_sheets.h"
#include "stages/extra2_scenery_sheets.h"
#include "stages/layers_3d.h"

namespace {

class Extra2ScriptTest : public StageScriptFixture<17> {
 protected:
  int Find(int type) {
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) return i;
    return -1;
  }
  std::vector<int> FindAll(int type) {
    std::vector<int> found;
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) found.push_back(i);
    return found;
  }
  // Runs until an object of `type` is in the pool; the number of updates it took, or -1.
  int RunUntilPresent(int type, int budget) {
    for (int f = 1; f <= budget; ++f) {
      UpdateEnemies();
      if (Find(type) >= 0) return f;
    }
    return -1;
  }
  // The escorts of area 2 gone as soon as they are there (shot down at once).
  void DropEscorts() {
    for (int n : FindAll(kWaypointFlier)) FreeSlot(n);
  }
};

// ---- the four areas in a row -------------------------------------------------------------

TEST_F(Extra2ScriptTest, FromAreaOneToTheBossEveryAreaHandsOnAndNoSheetIsLoadedTwice) {
  PlaceController(1);
  std::vector<int> seen;
  ::testing::internal::CaptureStderr();
  int f = 0;
  for (; f < 16000 && Find(kJuctabedldge) < 0; ++f) {
    UpdateEnemies();
    UpdateParticles();
    DropEscorts();
    if (seen.empty() || seen.back() != checkpointArea) seen.push_back(checkpointArea);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_GE(Find(kJuctabedldge), 0) << "after " << f << " frames, in area " << checkpointArea;
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(err.find("多重読み込み"), std::string::npos) << err;
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(areaReached[17][a], 1) << a;
  // Every controller came exactly once.
  for (int type : {kExtra2Area1, kExtra2Area3, kExtra2Area4}) {
    EXPECT_EQ(FindAll(type).size(), 1u) << type;
  }
  // The sheets of the areas behind are put away once their pictures have gone; the
  // boss's stay.
  for (int g = 0; g < 600; ++g) UpdateEnemies();
  for (const SheetLayout* s : {&kBattlefieldSheet, &kCarrierDeckSheet, &kFlagshipHullSheet})
    EXPECT_EQ(graphSlots[s->slot].loaded, 0) << s->path;
  for (const SheetLayout* s : {&kJuctabedldgeSheet, &kJuctabedldgeNameSheet, &kStormSheet})
    EXPECT_EQ(graphSlots[s->slot].loaded, 1) << s->path;
  // The plain far below has given way to the storm.
  EXPECT_EQ(armada::FarHolder(), -1);
  EXPECT_GT(CountSceneryIn(kSeqStormFar, kSeqStormFar), 0);
}

// ---- starting in any area ---------------------------------------------------------------

struct StartCase {
  int area;
  int controller;
  const SheetLayout* sheets[3];
  int firstScenery, lastScenery;  // the area's own pictures, showing at once
};

TEST_F(Extra2ScriptTest, EachAreaStartsTheStageWithItsOwnSheetsAndScenery) {
  const StartCase cases[] = {
      {1, kExtra2Area1, {&kBattlefieldSheet, nullptr, nullptr}, kSeqCraterField, kSeqWreckHull},
      {2, kExtra2Area2, {&kCarrierDeckSheet, nullptr, nullptr}, kSeqCarrierDeck, kSeqSearchlight},
      {3, kExtra2Area3, {&kFlagshipHullSheet, nullptr, nullptr}, kSeqHullPlates, kSeqAntennaMast},
      {4, kExtra2Area4, {&kJuctabedldgeSheet, &kJuctabedldgeNameSheet, &kStormSheet},
       kSeqStormFar, kSeqEmberCloud},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.area);
    SetUp();
    const int slot = PlaceController(c.area);
    EXPECT_EQ(Enemy(slot).type, c.controller);
    for (int f = 0; f < 100; ++f) UpdateEnemies();
    EXPECT_EQ(checkpointArea, c.area);
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(areaReached[17][a], a == c.area ? 1 : 0) << a;
    for (const SheetLayout* s : c.sheets) {
      if (s) { EXPECT_EQ(graphSlots[s->slot].loaded, 1) << s->path; }
    }
    EXPECT_GT(CountSceneryIn(c.firstScenery, c.lastScenery), 0);
    // The plain far below runs under the first three areas; the boss has the storm.
    EXPECT_EQ(CountSceneryIn(kSeqAshPlain, kSeqAshPlain) > 0, c.area < 4);
    // Nothing the area shows is touchable.
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& o = enemyPool.slot[i];
      if (o.state != 0 && o.type >= kExtra2Area1 && o.type <= kExtra2Scenery4) {
        EXPECT_LE(o.hitClass, 1) << i;
      }
    }
    TearDown();
  }
}

// ---- the walks ---------------------------------------------------------------------------

TEST_F(Extra2ScriptTest, TheWalksPutGroundGunsOnTheirLayerAndFliersOnTheShipsPlane) {
  for (int area : {1, 3}) {
    SCOPED_TRACE(area);
    SetUp();
    const int c = PlaceController(area);
    const int map = area == 1 ? 0 : 1;
    const TileMap& m = tileMaps[map];
    ASSERT_GT(m.spawnCount, 20);
    int ground = 0, fliers = 0;
    // Every record placed, in order, each at its column: ground guns under the screen
    // column on the controller's layer, fliers at the column as drawn.
    for (int f = 0; f < 5000 && Enemy(c).mode == 0; ++f) {
      const int record = Enemy(c).paramB;
      std::vector<bool> wasFree(enemyPool.capacity);
      for (int i = 0; i < enemyPool.capacity; ++i) wasFree[i] = enemyPool.slot[i].state == 0;
      UpdateEnemies();
      if (Enemy(c).paramB == record) continue;
      const SpawnRecord& r = m.spawns[record];
      int placed = -1;
      for (int i = 0; i < enemyPool.capacity && placed < 0; ++i) {
        const GameObject& o = enemyPool.slot[i];
        if (wasFree[i] && o.state != 0 && o.spawner == c && o.type == r.type) placed = i;
      }
      ASSERT_GE(placed, 0) << "record " << record << " was not placed";
      const GameObject& o = Enemy(placed);
      const bool onGround = armada::IsGroundType(r.type);
      const int want = onGround ? LayerX(r.x, Enemy(c).depthScale) : r.x;
      // A behaviour's set-up may already have nudged it; the column is what counts.
      EXPECT_LE(std::abs(o.x - want), o.state == 1 ? 0 : 2 * 1024) << "record " << record;
      (onGround ? ground : fliers) += 1;
    }
    EXPECT_EQ(Enemy(c).mode, 1) << "the walk never ended";
    EXPECT_EQ(Enemy(c).paramB, m.spawnCount);
    EXPECT_GT(Enemy(c).depthScale, 1.1);  // the controller lies well below the ship
    EXPECT_GT(ground, 8);
    EXPECT_GT(fliers, 8);
    TearDown();
  }
}

// Every chip the two maps use places a regular enemy of this stage (21 gives an object
// without any behaviour, 0 is no enemy at all).
TEST_F(Extra2ScriptTest, TheMapsPlaceOnlyTheStagesOwnRegularEnemies) {
  const std::vector<int> allowed = {kSwarmEmitter, kDeepTurret, kRingGun, kRollingTank,
                                    kGroundBattleship, kCirclingFlier, kTwinGunSpinner,
                                    kDescendingFortress};
  for (int map : {0, 1}) {
    const TileMap& m = tileMaps[map];
    ASSERT_EQ(m.columns, 16);
    ASSERT_EQ(m.rows, 32);
    for (int i = 0; i < m.spawnCount; ++i) {
      const SpawnRecord& r = m.spawns[i];
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), r.type), allowed.end())
          << "map " << map << " record " << i << " type " << r.type;
      // Fliers keep to the columns the field shows.
      if (!armada::IsGroundType(r.type)) {
        EXPECT_LE(std::abs(r.x), 224 * 1024 + 32768) << i;
      }
    }
    // The last rows are empty: a quiet stretch before the next area.
    EXPECT_LT(m.spawns[m.spawnCount - 1].trigger, (32 - 3) * 65536) << map;
  }
}

// ---- area 2: the carrier's escorts -------------------------------------------------------

// The part number an escort was let out with: its own record of it when it is a part of
// the controller, else where it was born (x = part x 256 px - 256 px).
int PartOf(const GameObject& o, int controller) {
  if (o.parent == controller) return o.auxG;
  return (o.x + 256 * 1024) / (256 * 1024);
}

TEST_F(Extra2ScriptTest, TheCarrierLetsOutItsThreeEscortsOneByOneWithParts0To2) {
  const int c = PlaceController(2);
  std::vector<int> frames, parts;
  for (int f = 1; f <= 400; ++f) {
    UpdateEnemies();
    for (int n : FindAll(kWaypointFlier)) {
      if (Enemy(n).ff3 == 77) continue;
      Enemy(n).ff3 = 77;  // seen
      frames.push_back(f);
      parts.push_back(PartOf(Enemy(n), c));
    }
  }
  EXPECT_EQ(parts, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_GT(frames[1] - frames[0], 30);  // far enough apart to fly as a chain
  EXPECT_EQ(frames[2] - frames[1], frames[1] - frames[0]);
}

struct EscortEnd {
  const char* what;
  bool shotDown;   // all three gone at once
  int handOverBy;  // frames after the last was let out
};

TEST_F(Extra2ScriptTest, TheFlagshipAreaFollowsWhenTheEscortsAreGoneOrTheirTimeIsLongPast) {
  const EscortEnd cases[] = {
      {"shot down", true, 200},
      {"still about", false, 2500},
  };
  for (const EscortEnd& e : cases) {
    SCOPED_TRACE(e.what);
    SetUp();
    PlaceController(2);
    std::vector<int> escorts;
    int f = 0;
    for (; f < 400 && escorts.size() < 3; ++f) {
      UpdateEnemies();
      escorts = FindAll(kWaypointFlier);
    }
    ASSERT_EQ(escorts.size(), 3u);
    for (int n : escorts) {
      if (e.shotDown) {
        FreeSlot(n);
      } else {
        Enemy(n).state = 2;  // they fly on, whatever they do
      }
    }
    int took = 0;
    for (; took < 3000 && Find(kExtra2Area3) < 0; ++took) {
      UpdateEnemies();
      if (!e.shotDown) {
        for (int n : escorts) Enemy(n).state = 2;
      }
    }
    EXPECT_GE(Find(kExtra2Area3), 0);
    EXPECT_LE(took, e.handOverBy);
    EXPECT_GT(took, e.shotDown ? 100 : 2000);
    EXPECT_EQ(checkpointArea, 3);
    TearDown();
  }
}

}  // namespace
