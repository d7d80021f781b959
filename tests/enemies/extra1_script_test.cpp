// Stage 16's script against the generated program folder: the shaft's walk that waits for
// each wave of fliers to be cleared, the areas handing over from any starting area to the
// boss without a sheet loaded twice (the comb sheet changes hands between areas 2 and 3),
// the boss's entrance on its cues, and what the maps may place where.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/area_controller.h"
#include "enemies/extra1/ids.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage_script_fixture.h"
#include "objects/particles.h"
#include "shell/sound.h"
#include "stages/extra1_boss_sheets.h"
#include "stages/extra1_scenery_sheets.h"
#include "stages/graphics_registry.h"
#include "stages/stage1_scenery_sheets.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kStandInSlot = 400;  // above the controller: it sees the stand-in first

int CellsOf(const SheetLayout& s) {
  int n = 0;
  for (int r = 0; r < s.runCount; ++r) n += s.runs[r].frames;
  return n;
}

class Extra1ScriptTest : public StageScriptFixture<16> {
 protected:
  int Find(int type) {
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) return i;
    return -1;
  }
  int CountParticles(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    return n;
  }
  // The player clears every enemy the moment it comes (the script alone is under test).
  void ClearEnemies() {
    for (int i = 0; i < enemyPool.capacity; ++i) {
      GameObject& o = enemyPool.slot[i];
      if (o.state != 0 && o.type >= kBeamGunship && o.type <= kRisingGunship) o.state = 0;
    }
  }
};

// ---- the shaft's pace -----------------------------------------------------------------------

struct PaceCase {
  const char* what;
  int type;   // 0: nothing placed
  int state;
  int walk;   // the walk's step that frame
};

TEST_F(Extra1ScriptTest, TheShaftWalksSlowlyWhileAFlierIsAboutAndFastOnceNoneIs) {
  const PaceCase cases[] = {
      {"nothing about", 0, 0, 2048},
      {"a beam gunship", kBeamGunship, 2, 128},
      {"a spinner", kSpinner, 2, 128},
      {"a machine-gunner", kMachineGunner, 2, 128},
      {"an escort formation", kEscortLeader, 2, 128},
      {"a beam gunship going down in flames", kBeamGunship, 3, 2048},
      {"a lone escort", kEscort, 2, 2048},
      {"a ground gun", kGroundGun, 2, 2048},
      {"a rising gunship", kRisingGunship, 2, 2048},
  };
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int shaft = PlaceController(1);
    UpdateEnemies();  // its set-up
    ASSERT_EQ(Enemy(shaft).type, kExtra1Area1);
    if (c.type != 0) {
      GameObject& o = Enemy(kStandInSlot);
      o.state = c.state;
      o.type = c.type;
      o.counterC = 1 << 20;  // a dying stand-in stays dying for this frame
    }
    const int before = Enemy(shaft).spin;
    UpdateEnemies();
    EXPECT_EQ(Enemy(shaft).spin - before, c.walk);
    TearDown();
  }
}

TEST_F(Extra1ScriptTest, TheNextWaveComesFromTheFirstFrameTheLastFlierIsGone) {
  const int shaft = PlaceController(1);
  UpdateEnemies();
  GameObject& flier = Enemy(kStandInSlot);
  flier.state = 2;
  flier.type = kSpinner;
  std::vector<int> steps;
  for (int f = 0; f < 6; ++f) {
    if (f == 3) flier.state = 0;  // shot down
    const int before = Enemy(shaft).spin;
    UpdateEnemies();
    steps.push_back(Enemy(shaft).spin - before);
  }
  EXPECT_EQ(steps, (std::vector<int>{128, 128, 128, 2048, 2048, 2048}));
}

// ---- from any area to the boss --------------------------------------------------------------

TEST_F(Extra1ScriptTest, FromAnyAreaTheStagePlaysOnToTheBossWithNoSheetLoadedTwice) {
  for (int start = 1; start <= 4; ++start) {
    SCOPED_TRACE(start);
    SetUp();
    PlaceController(start);
    std::vector<int> seen;
    std::map<int, int> sceneryAt;  // area -> scenery objects of its sheets on its 200th frame
    ::testing::internal::CaptureStderr();
    int f = 0, areaSince = 0;
    for (; f < 12000 && Find(kJucta) < 0; ++f) {
      UpdateEnemies();
      UpdateParticles();
      ClearEnemies();
      if (seen.empty() || seen.back() != checkpointArea) {
        seen.push_back(checkpointArea);
        areaSince = f;
      }
      if (f - areaSince == 200) {
        static const int kFirst[] = {0, kSeqFrozenGround, kSeqHiveComb, kSeqHiveComb, kSeqCitadelFar};
        static const int kLast[] = {0, kSeqIceShard, kSeqLarvaPod, kSeqForgePiston, kSeqCitadelFar};
        sceneryAt[checkpointArea] = CountSceneryIn(kFirst[checkpointArea], kLast[checkpointArea]);
      }
    }
    ASSERT_GE(Find(kJucta), 0) << "after " << f << " frames, in area " << checkpointArea;
    for (int g = 0; g < 1500; ++g) {
      UpdateEnemies();
      UpdateParticles();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::vector<int> expected;
    for (int a = start; a <= 4; ++a) expected.push_back(a);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(err.find("多重読み込み"), std::string::npos) << err;
    for (int a = 1; a <= 4; ++a) EXPECT_EQ(areaReached[16][a], a >= start ? 1 : 0) << a;
    for (int a = start; a <= 4; ++a) EXPECT_GE(sceneryAt[a], 2) << a;
    // The boss's area holds its sheets, each cut once; the areas behind have put theirs away.
    for (const SheetLayout* s : {&kCitadelFarSheet, &kJuctaSheet}) {
      EXPECT_EQ(graphSlots[s->slot].loaded, 1) << s->path;
      EXPECT_EQ(graphSlots[s->slot].cellCount, CellsOf(*s)) << s->path;
    }
    for (const SheetLayout* s : kExtra1ScenerySheets) EXPECT_EQ(graphSlots[s->slot].loaded, 0) << s->path;
    TearDown();
  }
}

TEST_F(Extra1ScriptTest, TheHiveHandsItsCombSheetToTheForgeOnlyOnceNothingShowsIt) {
  PlaceController(2);
  ::testing::internal::CaptureStderr();
  int f = 0;
  for (; f < 6000 && checkpointArea != 3; ++f) {
    UpdateEnemies();
    ClearEnemies();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(checkpointArea, 3) << "after " << f << " frames";
  EXPECT_EQ(err.find("多重読み込み"), std::string::npos) << err;
  // The hive had faded away and put both its sheets away; the forge has the comb sheet
  // afresh, cut once, and shows it from its first frame.
  EXPECT_EQ(graphSlots[kCombWallSheet.slot].loaded, 0);
  EXPECT_EQ(CountSceneryIn(kSeqCombWall, kSeqLarvaPod), 0);
  EXPECT_EQ(graphSlots[kHiveCombSheet.slot].loaded, 1);
  EXPECT_EQ(graphSlots[kHiveCombSheet.slot].cellCount, CellsOf(kHiveCombSheet));
  EXPECT_EQ(graphSlots[kForgeSheet.slot].loaded, 1);
  EXPECT_GT(CountSceneryIn(kSeqHiveComb, kSeqResinColumn), 0);
}

// ---- the boss's entrance ---------------------------------------------------------------------

TEST_F(Extra1ScriptTest, TheBossAreaCallsItsBossOnItsCues) {
  PlayMusic(1);
  const int c = PlaceController(4);
  UpdateEnemies();
  EXPECT_EQ(checkpointArea, 4);
  for (const SheetLayout* s : {&kCitadelFarSheet, &kJuctaSheet, &kJuctaNameSheet})
    EXPECT_EQ(graphSlots[s->slot].loaded, 1) << s->path;
  int warning = -1, boss = -1, bands = -1, name = -1, tuneGone = -1, tuneBack = -1;
  for (int f = 1; f <= 800; ++f) {
    UpdateEnemies();
    UpdateParticles();
    if (warning < 0 && CountParticles(240) > 0) warning = f;
    if (boss < 0 && Find(kJucta) >= 0) boss = f;
    if (bands < 0 && CountParticles(241) > 0) bands = f;
    if (name < 0 && CountParticles(244) > 0) name = f;
    if (tuneGone < 0 && musicHandle < 0) tuneGone = f;
    if (tuneGone >= 0 && tuneBack < 0 && musicHandle >= 0) tuneBack = f;
  }
  // Frame f runs the controller's wt f (its set-up frame ran before).
  EXPECT_EQ(warning, 240);
  EXPECT_EQ(boss, 480);
  EXPECT_EQ(bands, 660);
  EXPECT_EQ(name, 720);
  // The stage tune dies away before the boss's begins with its name.
  EXPECT_GT(tuneGone, 0);
  EXPECT_LT(tuneGone, 600);
  EXPECT_EQ(tuneBack, 720);
  const int b = Find(kJucta);
  ASSERT_GE(b, 0);
  EXPECT_EQ(Enemy(b).spawner, c);
  // Its entry (240 frames) ends as its name comes up: it fights from then on.
  EXPECT_EQ(Enemy(b).mode, 1);
  // The name's sheet goes once its caption is over; the stage ends with the boss.
  for (int f = 0; f < 700; ++f) {
    UpdateEnemies();
    UpdateParticles();
  }
  EXPECT_EQ(graphSlots[kJuctaNameSheet.slot].loaded, 0);
  EXPECT_EQ(graphSlots[kJuctaSheet.slot].loaded, 1);
}

// ---- the maps --------------------------------------------------------------------------------

// Fliers come on the maps walked on the ship's plane (0, 1, 3), ground objects and the
// rising gunship on the deep walks (2, 4), inside the middle columns the field shows; only
// stage 16's own enemies; the last rows before the boss are empty; and on the shaft's map
// every flier is met alone before it comes with others.
TEST_F(Extra1ScriptTest, TheMapsPlaceStageSixteensEnemiesWhereTheyCanBeSeenAndTeachEachFirst) {
  const std::set<int> fliers = {kBeamGunship, kSpinner, kMachineGunner, kEscortLeader};
  const std::set<int> deep = {kGroundGun, kGroundTarget16, kGroundHatch, kRisingGunship};
  for (int m = 0; m < 5; ++m) {
    SCOPED_TRACE(m);
    const TileMap& map = tileMaps[m];
    EXPECT_GT(map.spawnCount, 6);
    const bool deepWalk = m == 2 || m == 4;
    for (int i = 0; i < map.spawnCount; ++i) {
      const SpawnRecord& r = map.spawns[i];
      const int column = (r.x >> 16) + 8;
      if (deepWalk) {
        EXPECT_TRUE(deep.count(r.type)) << r.type;
      } else {
        EXPECT_TRUE(fliers.count(r.type)) << r.type;
      }
      EXPECT_GE(column, 3) << r.type;
      EXPECT_LE(column, 12) << r.type;
      if (deep.count(r.type)) {
        EXPECT_GE(column, 4);
        EXPECT_LE(column, 11);
      }
    }
  }
  // A quiet moment before the boss: the last rows of the forge's two maps are empty.
  for (int m : {3, 4}) {
    const SpawnRecord& last = tileMaps[m].spawns[tileMaps[m].spawnCount - 1];
    EXPECT_LE(last.trigger >> 16, 12) << m;
  }
  // The shaft's waves: the first wave holding a type holds nothing else.
  std::map<int, std::set<int>> rows;  // row -> types
  for (int i = 0; i < tileMaps[0].spawnCount; ++i)
    rows[tileMaps[0].spawns[i].trigger >> 16].insert(tileMaps[0].spawns[i].type);
  std::set<int> met;
  for (const auto& [row, types] : rows) {
    for (int t : types) {
      if (met.count(t)) continue;
      EXPECT_EQ(types.size(), 1u) << "type " << t << " first met in company, row " << row;
      met.insert(t);
    }
  }
  EXPECT_EQ(met, fliers);
}

}  // namespace
