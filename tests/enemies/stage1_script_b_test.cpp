// The last three areas of stage 1 against the generated program folder: the two turning bars
// of area 5 (their maps, their contact as they turn, what they place), the gut's controller,
// the chamber of boss 1100 with its hand-shake and its hand-over to the last area, the boss
// sheets passed from area 6 to area 7, and the last area's entrance.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "enemies/area_controller.h"
#include "enemies/stage_script_fixture.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/area5_common.h"
#include "enemies/stage1/area5_hazard.h"
#include "enemies/stage1/ids.h"
#include "enemies/stage1/map_hazard.h"
#include "objects/particles.h"
#include "objects/ship.h"
#include "persist/config.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/graphics_registry.h"
#include "stages/stage1_boss_sheets.h"
#include "stages/stage1_scenery_sheets.h"
#include "stages/stage_data.h"
#include "stages/stage_setup.h"
#include "stages/tile_maps.h"

namespace {

constexpr int kMapA = 2, kMapB = 3;

// Every sheet these areas load, with the registry slot it goes to.
const SheetLayout* const kAreaSheets[] = {
    &kHazardASheet,         &kHazardBSheet,           &kGutSheet,
    &kOrganChamberSheet,    &kInsectBodiesSheet,      &kHerakregaaruPartsSheet,
    &kHerakregaaruNameSheet, &kDagockaiPartsSheet,    &kDagockaiNameSheet,
};

int CellsOf(const SheetLayout& s) {
  int n = 0;
  for (int r = 0; r < s.runCount; ++r) n += s.runs[r].frames;
  return n;
}

// The layout a registry slot holds now: every run's first image is one of the slot's cuts,
// and the slot holds exactly as many cuts as the layout makes (a sheet loaded twice is cut
// twice over and fits none); nullptr when nothing fits.
const SheetLayout* Holding(int slot) {
  const GraphSlot& g = graphSlots[slot];
  if (!g.loaded) return nullptr;
  for (const SheetLayout* s : kAreaSheets) {
    if (s->slot != slot || CellsOf(*s) != g.cellCount) continue;
    bool all = true;
    for (int r = 0; r < s->runCount && all; ++r) {
      const CellRun& run = s->runs[r];
      const int frames = run.set == kEnemySeqs ? kEnemySeqFrames : kSeqFrames;
      const int image = SequenceSetCells(run.set)[run.sequence * frames];
      bool found = false;
      for (int i = 0; i < g.cellCount && !found; ++i) found = g.cells[i] == image;
      all = found;
    }
    if (all) return s;
  }
  return nullptr;
}

bool Current(const SheetLayout& s) { return Holding(s.slot) == &s; }

class Stage1ScriptBTest : public StageScriptFixture<1> {
 protected:
  int Count(int type) { return CountType(type); }
  int Find(int type, int after = -1) {
    for (int i = after + 1; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) return i;
    return -1;
  }
  int CountPlacedBy(int owner, int type) {
    int n = 0;
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& o = enemyPool.slot[i];
      n += o.state != 0 && o.type == type && o.parent == owner;
    }
    return n;
  }
  int CountParticles(int type) {
    int n = 0;
    for (int i = 0; i < particlePool.capacity; ++i)
      n += particlePool.slot[i].state != 0 && particlePool.slot[i].type == type;
    return n;
  }
  // A stand-in for a boss or a part still burning: drawn from `sequence`, no behaviour.
  int PlaceBurning(int sequence) {
    const int slot = FindFreeSlot(enemyPool, 100);
    GameObject& o = Enemy(slot);
    ClearSlot(enemyPool, slot);
    o.state = 3;
    o.type = 0;
    o.sequence = sequence;
    o.drawKind = 1;
    return slot;
  }

  // Takes a boss out of the play (stand-ins take its place): with its parts when it has a
  // group of its own.
  void RemoveBoss(int boss, int controller) {
    if (Enemy(boss).serial == Enemy(controller).serial) FreeSlot(boss);
    else FreeGroup(boss);
  }

  // What no frame may show: a slot loaded twice (its cuts then appear twice over), or an
  // object drawn from a sheet its slot no longer holds.
  void ExpectSheetsSound(int frame) {
    for (const SheetLayout* s : kAreaSheets) {
      if (graphSlots[s->slot].loaded) {
        EXPECT_NE(Holding(s->slot), nullptr) << "slot " << s->slot << " loaded twice, frame "
                                             << frame;
      }
      if (!Current(*s) && s->runs[0].set == kEnemySeqs) {
        EXPECT_FALSE(SheetShowing(*s)) << s->path << " shown without its sheet, frame " << frame;
      }
    }
  }

  // The world point of a map cell's middle on a bar posed at (x, y) turned by rad2, as the
  // renderer draws the picture: turned by rad2 - pi/2 about the bar's middle.
  static void CellPoint(const TileMap& m, int x, int y, double rad2, int column, int row,
                        int* wx, int* wy) {
    const double lx = (column - m.columns / 2.0 + 0.5) * 64.0;
    const double ly = (row - m.rows / 2.0 + 0.5) * 64.0;
    const double t = rad2 - M_PI / 2;
    *wx = x + int((lx * std::cos(t) - ly * std::sin(t)) * 1024.0);
    *wy = y + int((lx * std::sin(t) + ly * std::cos(t)) * 1024.0);
  }
};

// ---- the maps ------------------------------------------------------------------------------

bool Solid(const TileMap& m, int column, int row) {
  return m.cells[column][row] == 0;
}

// 1 when the cell and its eight neighbours are all flesh, 0 when all are open (beyond the
// map is open), -1 for a cell on an edge of the shape: the turned contact is read through
// 1024 angle steps and the 128-step tables, some px off at the bar's far ends.
int Uniform(const TileMap& m, int column, int row) {
  int solid = 0;
  for (int dc = -1; dc <= 1; ++dc)
    for (int dr = -1; dr <= 1; ++dr) {
      const int c = column + dc, r = row + dr;
      solid += c >= 0 && r >= 0 && c < m.columns && r < m.rows && Solid(m, c, r);
    }
  return solid == 9 ? 1 : solid == 0 ? 0 : -1;
}

TEST_F(Stage1ScriptBTest, TheBarsLeaveAPassageOnEveryRowAndLinkEachRowToTheNext) {
  const TileMap& a = tileMaps[kMapA];
  const TileMap& b = tileMaps[kMapB];
  ASSERT_EQ(a.columns, 8);
  ASSERT_EQ(a.rows, 64);
  int lastLo = 0, lastHi = 0;
  for (int row = a.rows - 1; row >= 0; --row) {
    // Upright, the left bar's cells span -512..0 px and the right bar's 0..512 px.
    int lo = -kBarOffsetX / 1024 - 256, hi = kBarOffsetX / 1024 + 256;
    for (int c = 0; c < 8; ++c) {
      if (Solid(a, c, row)) lo = std::max(lo, -kBarOffsetX / 1024 - 256 + (c + 1) * 64);
      if (Solid(b, c, row)) hi = std::min(hi, kBarOffsetX / 1024 - 256 + c * 64);
    }
    // The corridor is one piece: nothing solid between the two innermost walls.
    for (int c = 0; c < 8; ++c) {
      const int ax = -kBarOffsetX / 1024 - 256 + c * 64;
      const int bx = kBarOffsetX / 1024 - 256 + c * 64;
      if (ax >= lo && ax < hi) {
        EXPECT_FALSE(Solid(a, c, row)) << "row " << row;
      }
      if (bx >= lo && bx < hi) {
        EXPECT_FALSE(Solid(b, c, row)) << "row " << row;
      }
    }
    EXPECT_GE(hi - lo, 128) << "row " << row;
    if (row < a.rows - 1) {
      // From one row to the next the ship needs room to slip across.
      EXPECT_GE(std::min(hi, lastHi) - std::max(lo, lastLo), 64) << "rows " << row;
    }
    lastLo = lo;
    lastHi = hi;
  }
}

TEST_F(Stage1ScriptBTest, TheBarsPlaceOnlyStageOneRegularsAndRidersSitOnOpenCells) {
  const std::set<int> allowed = {213, 214, 215, 216, 217, 155, 160, 168, 177, 180};
  for (int map : {kMapA, kMapB}) {
    SCOPED_TRACE(map);
    const TileMap& m = tileMaps[map];
    ASSERT_GT(m.spawnCount, 0);
    for (int i = 0; i < m.spawnCount; ++i) {
      const SpawnRecord& r = m.spawns[i];
      EXPECT_TRUE(allowed.count(r.type)) << "type " << r.type;
      // Stream emitters send single fliers only.
      if (r.type == 160) {
        EXPECT_EQ(r.param & 1, 0);
      }
      const int column = (r.x >> 16) + m.columns / 2;
      const int row = r.rowY >> 16;
      if (r.type >= 213 && r.type <= 218) {
        EXPECT_FALSE(Solid(m, column, row)) << "a rider inside the flesh at row " << row;
      }
    }
  }
}

// ---- contact -------------------------------------------------------------------------------

struct ContactCase {
  double rad2;
  int column, row;  // of st_01_02_1
};

TEST_F(Stage1ScriptBTest, ABarKillsWhereItsTurnedPictureShowsFleshAndNowhereElse) {
  keepShipAlive = 1;
  const int owner = 5;
  PlaceActive(owner, 0, 0, 0, 1);
  const int bar = SpawnPart(kArea5Hazard, owner, 0);
  ASSERT_GE(bar, 0);
  GameObject& b = Enemy(bar);
  EXPECT_EQ(b.paramA, kMapA);
  const TileMap& m = tileMaps[kMapA];
  const ContactCase cases[] = {
      // upright, a quarter turn either way, half a turn, and a sway
      {M_PI / 2, 2, 30},  {M_PI / 2, 6, 30},  {M_PI / 2, 7, 42}, {M_PI / 2, 7, 40},
      {M_PI, 2, 30},      {M_PI, 6, 30},      {0.0, 7, 42},      {0.0, 6, 20},
      {3 * M_PI / 2, 1, 10}, {3 * M_PI / 2, 2, 11}, {M_PI / 2 + 0.07, 7, 63},
      {M_PI / 2 + 0.07, 2, 62}, {M_PI / 2 - 0.07, 7, 0}, {M_PI / 2 - 0.07, 5, 58},
  };
  b.x = Px(-100);
  b.y = Px(300);
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rad2 << " " << c.column << "," << c.row);
    b.rad2 = c.rad2;
    int wx, wy;
    CellPoint(m, b.x, b.y, c.rad2, c.column, c.row, &wx, &wy);
    Ship().x = wx;
    Ship().y = wy;
    invincibleTimer = 0;
    const int before = missTotal;
    const bool solid = Solid(m, c.column, c.row);
    EXPECT_EQ(MissOnMapContact(bar, true), solid ? 1 : 0);
    EXPECT_EQ(missTotal - before, solid ? 1 : 0);
  }
  // A ship still blinking, a game already over, a point beyond the bar: no miss.
  b.rad2 = M_PI / 2;
  int wx, wy;
  CellPoint(m, b.x, b.y, b.rad2, 2, 30, &wx, &wy);
  Ship().x = wx;
  Ship().y = wy;
  invincibleTimer = 30;
  EXPECT_EQ(MissOnMapContact(bar, true), 0);
  invincibleTimer = 0;
  gameOverTimer = 5;
  EXPECT_EQ(MissOnMapContact(bar, true), 0);
  gameOverTimer = 0;
  Ship().x = b.x - Px(300);  // left of its outer edge
  EXPECT_EQ(MissOnMapContact(bar, true), 0);
}

// In motion: every frame the ship is put on a cell of the left bar as it stands, and the
// bar's own step decides. Cell middles lie 32 px from any edge, more than a frame's travel.
TEST_F(Stage1ScriptBTest, TheBarsKillTheShipOnTheirFleshAsTheyScrollAndSway) {
  tileMaps[kMapA].spawnCount = 0;  // no riders in the way
  tileMaps[kMapB].spawnCount = 0;
  keepShipAlive = 1;
  const int c = PlaceController(5);
  int a = -1;
  for (int f = 0; f < 200 && a < 0; ++f) {
    UpdateEnemies();
    a = Find(kArea5Hazard);
  }
  ASSERT_GE(a, 0);
  const TileMap& m = tileMaps[kMapA];
  double minTurn = 10, maxTurn = -10;
  int kills = 0, spared = 0;
  for (int f = 0; f < 3000; ++f) {
    const GameObject& b = Enemy(a);
    ASSERT_EQ(b.type, kArea5Hazard);
    minTurn = std::min(minTurn, b.rad2);
    maxTurn = std::max(maxTurn, b.rad2);
    const int row = (f / 7) % m.rows;
    // The left bar's own cells, clear of the right bar's teeth even as the two sway apart.
    const int column = 1 + (f % 6);
    const int expected = Uniform(m, column, row);
    int wx, wy;
    CellPoint(m, b.x, b.y, b.rad2, column, row, &wx, &wy);
    Ship().x = wx;
    Ship().y = wy;
    invincibleTimer = 0;
    const int before = missTotal;
    UpdateEnemies();
    if (expected < 0) continue;
    ASSERT_EQ(missTotal - before, expected) << "frame " << f << " cell " << column << ","
                                            << row;
    (expected ? kills : spared) += 1;
  }
  EXPECT_GT(kills, 100);
  EXPECT_GT(spared, 40);
  // It did turn, both ways, and stayed near upright.
  EXPECT_LT(minTurn, M_PI / 2 - 0.02);
  EXPECT_GT(maxTurn, M_PI / 2 + 0.02);
  EXPECT_GT(minTurn, M_PI / 2 - 0.1);
  EXPECT_LT(maxTurn, M_PI / 2 + 0.1);
  EXPECT_EQ(Enemy(c).type, kStage1Area5);
}

// ---- area 5 --------------------------------------------------------------------------------

TEST_F(Stage1ScriptBTest, TheGutLoadsItsSheetsPlacesItsSceneryAndSendsTheTwoBars) {
  mapWide = 192;
  weaponMode = 3;
  shotsDisabled = inputDisabled = 1;
  const int c = PlaceController(5);
  ASSERT_EQ(Enemy(c).type, kStage1Area5);
  UpdateEnemies();
  EXPECT_EQ(checkpointArea, 5);
  EXPECT_EQ(areaReached[1][5], 1);
  for (int slot : {32, 33, 36}) {
    EXPECT_EQ(graphSlots[slot].loaded, 1) << slot;
  }
  EXPECT_EQ(weaponMode, 2);
  EXPECT_EQ(shotsDisabled, 0);
  EXPECT_EQ(inputDisabled, 0);
  EXPECT_EQ(mapWide, 320);
  // Placed by the controller itself (the pieces of a chain hang on the piece before).
  EXPECT_EQ(CountPlacedBy(c, kArea5Scenery), 6);
  EXPECT_EQ(CountPlacedBy(c, kArea5Tumbler), 9);
  EXPECT_EQ(CountPlacedBy(c, kArea5Prop), 2);
  EXPECT_EQ(Count(kArea5Hazard), 0);

  int f = 1;
  for (; f < 200 && Count(kArea5Hazard) == 0; ++f) UpdateEnemies();
  ASSERT_EQ(Count(kArea5Hazard), 2);
  const int a = Find(kArea5Hazard);
  const int b = Find(kArea5Hazard, a);
  // Left bar on map 2 with its picture, right bar on map 3, side by side.
  EXPECT_EQ(Enemy(a).paramA, kMapA);
  EXPECT_EQ(Enemy(a).sequence, kSeqHazardA);
  EXPECT_EQ(Enemy(a).x, -kBarOffsetX);
  EXPECT_EQ(Enemy(b).paramA, kMapB);
  EXPECT_EQ(Enemy(b).sequence, kSeqHazardB);
  EXPECT_EQ(Enemy(b).x, kBarOffsetX);
  for (int s : {a, b}) {
    EXPECT_EQ(Enemy(s).drawKind, 8);
    EXPECT_EQ(Enemy(s).scale, 0x20000);
    EXPECT_EQ(Enemy(s).y, Enemy(a).y);
    EXPECT_NE(Enemy(s).serial, 0);
  }
  EXPECT_NE(Enemy(a).serial, Enemy(b).serial);

  // The bars walk their maps: riders ride on the bar that placed them, the rest fly free.
  keepShipAlive = 1;
  Ship().x = 0;
  Ship().y = Px(2000);  // out of everyone's way
  std::set<int> riders[2];
  int area6 = -1, releasedAt = -1;
  for (; f < 9000 && area6 < 0; ++f) {
    UpdateEnemies();
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& o = enemyPool.slot[i];
      if (o.state == 2 && o.type >= kPlatformGun && o.type <= kPlatformGunship &&
          (o.spawner == a || o.spawner == b) && Enemy(o.spawner).type == kArea5Hazard) {
        // Guns and gunners belong to their bar's group: they go when it goes.
        if (o.type <= kPlatformGunner) {
          EXPECT_EQ(o.serial, Enemy(o.spawner).serial) << o.type;
        }
        riders[o.spawner == b].insert(o.type);
      }
    }
    if (releasedAt < 0 && !graphSlots[32].loaded) {
      releasedAt = f;
      EXPECT_EQ(Count(kArea5Hazard), 0);
      EXPECT_EQ(graphSlots[33].loaded, 0);
      EXPECT_EQ(graphSlots[36].loaded, 0);
      EXPECT_EQ(CountSceneryIn(kSeqHazardA, kSeqBrassStrut), 0);
    }
    ExpectSheetsSound(f);
    if (Count(kStage1Area6) > 0) area6 = f;
  }
  EXPECT_GE(riders[0].size(), 4u);
  EXPECT_GE(riders[1].size(), 4u);
  ASSERT_GT(area6, 0);
  // The whole gut in under a minute and a half; its sheets go before the chamber comes.
  EXPECT_LT(area6, 5400);
  EXPECT_GT(releasedAt, 0);
  EXPECT_LE(releasedAt, area6);
  EXPECT_EQ(checkpointArea, 6);
  // Nothing of what the bars carried is left behind.
  for (int t = kPlatformGun; t <= kGunshipSideGun; ++t) {
    EXPECT_EQ(Count(t), 0) << t;
  }
}

// ---- area 6 --------------------------------------------------------------------------------

TEST_F(Stage1ScriptBTest, TheChamberCallsItsBossOnCuesAndCarriesIt) {
  PlayMusic(1);
  const int c = PlaceController(6);
  UpdateEnemies();
  EXPECT_EQ(checkpointArea, 6);
  for (int slot : {35, 26, 27, 7}) {
    EXPECT_EQ(graphSlots[slot].loaded, 1) << slot;
  }
  EXPECT_EQ(mapWide, 480);
  EXPECT_EQ(CountPlacedBy(c, kArea6Scenery), 3);
  int warning = -1, boss = -1, bands = -1, name = -1, lastFadeStep = -1;
  for (int f = 1; f <= 700; ++f) {
    const int fade = musicFade;
    UpdateEnemies();
    UpdateParticles();
    if (musicHandle >= 0 && musicFade < fade) lastFadeStep = f;
    if (warning < 0 && CountParticles(240) > 0) warning = f;
    if (boss < 0 && Count(kHerakregaaru) > 0) boss = f;
    if (bands < 0 && CountParticles(241) > 0) bands = f;
    if (name < 0 && CountParticles(244) > 0) name = f;
  }
  // Frame f runs the controller's wt f (its set-up frame ran before).
  EXPECT_EQ(warning, 60);
  EXPECT_EQ(boss, 480);
  EXPECT_EQ(bands, 480);
  EXPECT_EQ(name, 660);
  // The stage tune fades until the boss's own starts, not into it.
  EXPECT_GT(lastFadeStep, 0);
  EXPECT_LT(lastFadeStep, 480);
  // The boss is the controller's and rides on it; the controller sits just behind the
  // ship's plane and heaves a little from side to side.
  EXPECT_EQ(Enemy(c).z, playZ + 2 * 1024);
  int minX = Enemy(c).x, maxX = Enemy(c).x;
  for (int f = 0; f < 1100; ++f) {
    UpdateEnemies();
    minX = std::min(minX, Enemy(c).x);
    maxX = std::max(maxX, Enemy(c).x);
  }
  EXPECT_GT(maxX - minX, Px(20));
  EXPECT_LT(maxX - minX, Px(60));
  EXPECT_EQ(Enemy(c).yv, 0);
}

TEST_F(Stage1ScriptBTest, BossDestroyedTheChamberAnswersAndHandsOverOnlyOnceItsPartsAreGone) {
  const int c = PlaceController(6);
  for (int f = 0; f < 700; ++f) {
    UpdateEnemies();
    UpdateParticles();
  }
  const int boss = Find(kHerakregaaru);
  ASSERT_GE(boss, 0);
  RemoveBoss(boss, c);  // the boss is played by stand-ins from here on
  // Other phases mean nothing to the chamber: 255 (the boss escaped) ends the stage itself.
  for (int phase : {0, 2, 255}) {
    stagePhase = phase;
    for (int f = 0; f < 300; ++f) UpdateEnemies();
    EXPECT_EQ(stagePhase, phase);
    EXPECT_EQ(Count(kStage1Area7), 0);
  }
  // Destroyed: its wreck burns on for a long while, an arm for a little.
  const int wreck = PlaceBurning(96);
  const int arm = PlaceBurning(101);
  stagePhase = 1;
  UpdateEnemies();
  EXPECT_EQ(stagePhase, 2);
  for (int f = 0; f < 900; ++f) {
    UpdateEnemies();
    UpdateParticles();
    ExpectSheetsSound(f);
  }
  // Its name caption is over and its sheet gone, but the arm still shows the parts' sheet.
  EXPECT_EQ(graphSlots[7].loaded, 0);
  EXPECT_TRUE(Current(kHerakregaaruPartsSheet));
  EXPECT_EQ(Count(kStage1Area7), 0);
  FreeSlot(arm);
  for (int f = 0; f < 3 && Count(kStage1Area7) == 0; ++f) UpdateEnemies();
  ASSERT_EQ(Count(kStage1Area7), 1);
  UpdateEnemies();
  EXPECT_EQ(checkpointArea, 7);
  // Area 7 has its own parts and name; the bodies' sheet stayed, loaded once, and the
  // wreck still shows from it.
  EXPECT_TRUE(Current(kDagockaiPartsSheet));
  EXPECT_TRUE(Current(kDagockaiNameSheet));
  EXPECT_TRUE(Current(kInsectBodiesSheet));
  EXPECT_EQ(graphSlots[26].cellCount, CellsOf(kInsectBodiesSheet));
  EXPECT_EQ(Enemy(wreck).state, 3);
  ExpectSheetsSound(-1);
  // Answered once; the chamber fades and its sheet goes, the controller stays for the
  // wreck that rides on it.
  for (int f = 0; f < 200; ++f) UpdateEnemies();
  EXPECT_EQ(stagePhase, 2);
  EXPECT_EQ(Count(kStage1Area7), 1);
  EXPECT_EQ(graphSlots[35].loaded, 0);
  EXPECT_EQ(Enemy(c).state, 2);
  EXPECT_EQ(Enemy(c).type, kStage1Area6);
}

// ---- area 7 --------------------------------------------------------------------------------

struct HuskCase {
  int frame;  // the frame it is placed on
  int x, depth;
};

TEST_F(Stage1ScriptBTest, TheLastAreaSinksThreeHusksThenCallsTheLastBossOnItsCues) {
  PlayMusic(1);
  const int c = PlaceController(7);
  UpdateEnemies();
  EXPECT_EQ(checkpointArea, 7);
  EXPECT_EQ(areaReached[1][7], 1);
  // Started here, it loads the bodies' sheet itself; both names are cut.
  for (const SheetLayout* s :
       {&kGutSheet, &kInsectBodiesSheet, &kDagockaiPartsSheet, &kDagockaiNameSheet}) {
    EXPECT_TRUE(Current(*s)) << s->path;
    EXPECT_EQ(graphSlots[s->slot].cellCount, CellsOf(*s)) << s->path;
  }
  for (int seq = 64; seq <= 69; ++seq) {
    EXPECT_NE(messageSeqs[seq][0], 0) << seq;
  }
  EXPECT_EQ(CountPlacedBy(c, kArea7Scenery), 4);
  EXPECT_EQ(mapWide, 480);

  const HuskCase husks[] = {{30, -170, 900}, {150, 190, 450}, {270, -30, 1300}};
  int warning = -1, boss = -1, bands = -1, name = -1, lastFadeStep = -1;
  std::vector<int> huskFrames;
  for (int f = 1; f <= 800; ++f) {
    const int fade = musicFade;
    const int before = Count(kDagockaiHusk);
    UpdateEnemies();
    UpdateParticles();
    if (Count(kDagockaiHusk) > before) {
      huskFrames.push_back(f);
      const size_t k = huskFrames.size() - 1;
      int h = -1;
      for (int i = 0; i < enemyPool.capacity; ++i) {
        const GameObject& o = enemyPool.slot[i];
        if (o.state != 0 && o.type == kDagockaiHusk && o.paramA == int(k)) h = i;
      }
      ASSERT_GE(h, 0);
      ASSERT_LT(k, 3u);
      EXPECT_NEAR(Enemy(h).x, Px(husks[k].x), Px(16));
      EXPECT_NEAR(Enemy(h).z, playZ + Px(husks[k].depth), Px(16));
      EXPECT_LT(Enemy(h).y, 0);  // above the field
    }
    if (musicHandle >= 0 && musicFade < fade) lastFadeStep = f;
    if (warning < 0 && CountParticles(240) > 0) warning = f;
    if (boss < 0 && Count(kDagockai) > 0) boss = f;
    if (bands < 0 && CountParticles(241) > 0) bands = f;
    if (name < 0 && CountParticles(244) > 0) name = f;
  }
  ASSERT_EQ(huskFrames.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(huskFrames[k], husks[k].frame);
  }
  EXPECT_EQ(warning, 240);
  EXPECT_EQ(boss, 600);
  EXPECT_EQ(bands, 600);
  EXPECT_EQ(name, 720);
  EXPECT_GT(lastFadeStep, 0);
  EXPECT_LT(lastFadeStep, 600);
  EXPECT_EQ(Count(kDagockai), 1);

  // The rear body shows its name later: the name sheet stays for the whole fight.
  for (int f = 0; f < 3000; ++f) {
    UpdateEnemies();
    UpdateParticles();
  }
  EXPECT_TRUE(Current(kDagockaiNameSheet));
  // The stage is cleared: the stomach fades and every sheet goes once nothing shows it.
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const int t = enemyPool.slot[i].type;
    if (t >= kDagockai && t <= kDagockaiHusk) FreeSlot(i);
  }
  const int rear = PlaceBurning(108);
  stagePhase = 255;
  for (int f = 0; f < 50; ++f) {
    UpdateEnemies();
    UpdateParticles();
    ExpectSheetsSound(f);
  }
  EXPECT_EQ(graphSlots[36].loaded, 0);
  EXPECT_TRUE(Current(kInsectBodiesSheet));  // the rear body still burns
  FreeSlot(rear);
  UpdateEnemies();
  for (int slot : {26, 27, 7}) {
    EXPECT_EQ(graphSlots[slot].loaded, 0) << slot;
  }
  EXPECT_EQ(Enemy(c).state, 2);
  EXPECT_EQ(stagePhase, 255);
}

// ---- the whole gut ------------------------------------------------------------------------

TEST_F(Stage1ScriptBTest, FromAreaFiveToTheEndNoSheetIsLoadedTwiceOrShownAfterItsRelease) {
  keepShipAlive = 1;
  PlaceController(5);
  std::vector<int> seen;
  int wreck = -1, wreckAt = -1, arm = -1;
  int f = 0;
  for (; f < 20000 && stagePhase != 255; ++f) {
    UpdateEnemies();
    UpdateParticles();
    Ship().y = Px(2000);
    const int b = Find(kHerakregaaru);
    if (b >= 0 && wreck < 0) {
      // The boss, played by stand-ins, is destroyed as soon as it is there.
      RemoveBoss(b, Find(kStage1Area6));
      wreck = PlaceBurning(96);
      arm = PlaceBurning(105);
      wreckAt = f;
      stagePhase = 1;
    }
    if (arm >= 0 && f == wreckAt + 90) FreeSlot(arm);
    if (wreck >= 0 && f == wreckAt + 1500) FreeSlot(wreck);
    if (Count(kDagockai) > 0 && Find(kStage1Area7) >= 0 && Enemy(Find(kStage1Area7)).wt > 900)
      stagePhase = 255;
    ExpectSheetsSound(f);
    if (seen.empty() || seen.back() != checkpointArea) seen.push_back(checkpointArea);
  }
  EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
  ASSERT_EQ(stagePhase, 255);
  for (int g = 0; g < 60; ++g) {
    UpdateEnemies();
    ExpectSheetsSound(f + g);
  }
}

}  // namespace
