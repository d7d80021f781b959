// The stage-0 script against the generated program folder: what every area controller does
// on its first frame, the lift's opening, the hand-over from area to area (and starting at
// any area), the mid-boss hand-shake, the last boss's entrance, the scenery that runs while
// its area wants it, and the maps the walkers read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/stage_script_fixture.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage0/script_common.h"
#include "objects/particles.h"
#include "persist/config.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"
#include "stages/area_sheets.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"
#include "stages/stage_setup.h"
#include "stages/tile_maps.h"

namespace {

class Stage0ScriptTest : public StageScriptFixture<0> {
 protected:
  // The bosses are played by stand-ins: the mid-boss reports its end at once (releasing
  // what it loaded, as it does), the last boss stays where it is.
  void StandInForMidBoss() {
    for (int i = 0; i < enemyPool.capacity; ++i) {
      GameObject& o = enemyPool.slot[i];
      if (o.state != 0 && o.type == kMidBoss) {
        FreeSlot(i);
        ReleaseSheet(26);
        ReleaseSheet(7);
        stagePhase = 1;
      }
    }
  }

  int Count(int type) { return CountType(type); }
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
};

// ---- first frame of each area -----------------------------------------------------------

struct FirstFrameCase {
  int area;
  int controller;
  std::vector<int> sheetSlots;  // registry slots loaded on the first frame
  int weapon, shots, input;     // weaponMode, shotsDisabled, inputDisabled after it
  int effect;                   // a stage effect slot loaded on the first frame, or -1
  int mapWide;                  // the camera's width
};

TEST_F(Stage0ScriptTest, EachAreaControllerMarksItsAreaLoadsItsSheetsAndSetsTheControls) {
  const FirstFrameCase cases[] = {
      // The lift: the ship is cargo, the lift's sheet and its three sounds are loaded.
      {1, kStage0Area1, {30}, 0, 1, 1, kSoundLift, 320},
      // Room for the mid-boss to sway beside the ship.
      {2, kStage0Area2, {36}, 2, 0, 0, -1, 480},
      {3, kStage0Area3, {33}, 2, 0, 0, -1, 320},
      {4, kStage0Area4, {37, 38}, 2, 0, 0, -1, 320},
      {5, kStage0Area5, {34, 7}, 2, 0, 0, kSoundLongQuake, 320},
  };
  for (const FirstFrameCase& c : cases) {
    SCOPED_TRACE(c.area);
    SetUp();
    // Whatever the previous area left: a continue starts from a half-played stage.
    weaponMode = 3;
    shotsDisabled = inputDisabled = c.area % 2;
    mapWide = 192;
    const int slot = PlaceController(c.area);
    ASSERT_EQ(Enemy(slot).type, c.controller);
    UpdateEnemies();
    EXPECT_EQ(Enemy(slot).state, 2);
    EXPECT_EQ(checkpointArea, c.area);
    EXPECT_EQ(areaReached[0][c.area], 1);
    for (int a = 1; a <= 5; ++a)
      if (a != c.area) {
        EXPECT_EQ(areaReached[0][a], 0) << a;
      }
    for (int s : c.sheetSlots) {
      EXPECT_EQ(graphSlots[s].loaded, 1) << "slot " << s;
    }
    EXPECT_EQ(weaponMode, c.weapon);
    EXPECT_EQ(shotsDisabled, c.shots);
    EXPECT_EQ(inputDisabled, c.input);
    if (c.effect >= 0) {
      EXPECT_GE(effectHandles[c.effect], 0);
    }
    EXPECT_EQ(mapWide, c.mapWide);
    // Controllers are never touched and never shot.
    EXPECT_EQ(Enemy(slot).hitClass, 1);
    TearDown();
  }
}

// ---- the lift --------------------------------------------------------------------------

TEST_F(Stage0ScriptTest, TheLiftRisesHitsTheTopDropsAwayAndOnlyThenTheShipIsFree) {
  const int c = PlaceController(1);
  UpdateEnemies();
  EXPECT_EQ(mapWide, 320);
  const int deck = Enemy(c).children[0];
  ASSERT_EQ(Enemy(deck).type, kLiftDeck);
  const int startZ = Enemy(deck).z;

  int impact = -1, released = -1, steering = -1, fullWeapon = -1, walker = -1, shaft = -1;
  for (int f = 1; f < 3000 && fullWeapon < 0; ++f) {
    UpdateEnemies();
    if (impact < 0 && weaponMode == 1) {
      impact = f;
      // The deck stops just behind the ship's plane, and the screen shakes.
      EXPECT_EQ(Enemy(deck).z, playZ + 8 * 1024);
      EXPECT_EQ(shakeTimer, 30);
      EXPECT_GE(shakeX, 512);
      EXPECT_LT(shakeX, 768);
      EXPECT_EQ(Count(kLiftShard), 8);
      EXPECT_EQ(Count(kLiftSteam), 8);
    }
    if (released < 0 && impact > 0 && graphSlots[30].loaded == 0) {
      released = f;
      EXPECT_EQ(effectHandles[kSoundLift], -1);
      EXPECT_EQ(effectHandles[kSoundDoor], -1);
      EXPECT_EQ(effectHandles[kSoundMetalHit], -1);
      // Nothing is left showing the lift's pictures.
      EXPECT_EQ(CountSceneryIn(256, 262), 1);  // the deck itself, gone next frame
    }
    if (shaft < 0 && Count(kShaftProps) > 0) shaft = f;
    if (walker < 0 && Count(kStage0Walker) > 0) {
      walker = f;
      EXPECT_EQ(Enemy(Find(kStage0Walker)).paramA, 0);
    }
    if (steering < 0 && inputDisabled == 0) {
      steering = f;
      EXPECT_EQ(shotsDisabled, 0);
    }
    if (weaponMode == 2) fullWeapon = f;
  }
  // The deck waits 180 frames deep below before it rises.
  ASSERT_GT(impact, 180);
  EXPECT_GT(startZ, playZ + 2000 * 1024);
  ASSERT_GT(released, impact + 60);
  EXPECT_EQ(shaft - released, 181);   // 2000's mode 2 starts the frame after the deck reports
  EXPECT_EQ(walker - shaft, 60);
  EXPECT_EQ(steering - shaft, 120);
  EXPECT_EQ(fullWeapon - steering, 60);
}

TEST_F(Stage0ScriptTest, AnAreaOneWithoutItsLiftStillGoesOn) {
  // A pool so full that the lift found no slot: the controller must not wait for ever.
  for (int i = 0; i < enemyPool.capacity; ++i) {
    enemyPool.slot[i].state = 2;
    enemyPool.slot[i].type = 0;
  }
  FreeSlot(1);
  const int c = PlaceController(1);
  ASSERT_EQ(c, 1);
  UpdateEnemies();
  EXPECT_EQ(LivePart(c, 0), -1);
  for (int i = 2; i < 200; ++i) FreeSlot(i);
  for (int f = 0; f < 700; ++f) UpdateEnemies();
  EXPECT_EQ(inputDisabled, 0);
  EXPECT_GT(Count(kShaftProps), 0);
}

// ---- hand-over ---------------------------------------------------------------------------

struct ChainCase {
  int startArea;
  int frameBudget;
};

// From any area the stage plays on through every later area, each in turn, and no earlier
// one is ever entered.
TEST_F(Stage0ScriptTest, FromAnyAreaTheStagePlaysOnThroughEveryLaterArea) {
  const ChainCase cases[] = {{1, 20000}, {2, 12000}, {3, 9000}, {4, 6000}, {5, 10}};
  for (const ChainCase& cc : cases) {
    SCOPED_TRACE(cc.startArea);
    SetUp();
    PlaceController(cc.startArea);
    std::vector<int> seen;
    int f = 0;
    for (; f < cc.frameBudget && !(seen.size() && seen.back() == 5); ++f) {
      UpdateEnemies();
      UpdateParticles();
      StandInForMidBoss();
      if (seen.empty() || seen.back() != checkpointArea) seen.push_back(checkpointArea);
    }
    std::vector<int> expected;
    for (int a = cc.startArea; a <= 5; ++a) expected.push_back(a);
    EXPECT_EQ(seen, expected) << "after " << f << " frames";
    for (int a = 1; a <= 5; ++a) {
      EXPECT_EQ(areaReached[0][a], a >= cc.startArea ? 1 : 0) << a;
    }
    TearDown();
  }
}

TEST_F(Stage0ScriptTest, AreasPutTheirSheetsAwayOnceTheirSceneryHasGone) {
  PlaceController(2);
  for (int f = 0; f < 9000 && checkpointArea < 4; ++f) {
    UpdateEnemies();
    StandInForMidBoss();
  }
  ASSERT_EQ(checkpointArea, 4);
  EXPECT_EQ(graphSlots[37].loaded, 1);
  // The gallery's ground crawls by slowly: its last tiles need a long while to go, and the
  // gallery's sheet goes with them, while the stage is still in area 4 or 5.
  for (int f = 0; f < 6500 && graphSlots[33].loaded; ++f) UpdateEnemies();
  // Chamber and hive of area 2 and the gallery of area 3 are gone with their pictures.
  EXPECT_EQ(graphSlots[36].loaded, 0);
  EXPECT_EQ(graphSlots[35].loaded, 0);
  EXPECT_EQ(graphSlots[33].loaded, 0);
  EXPECT_EQ(CountSceneryIn(273, 285), 0);
}

TEST_F(Stage0ScriptTest, TheMidBossControllerWaitsForTheMidBossToReportItsEnd) {
  const int c = PlaceController(2);
  for (int f = 1; f <= 61; ++f) {
    UpdateEnemies();
    // The mid-boss is called at the controller's wt 60 (frame 1 is its set-up, wt 0).
    EXPECT_EQ(Count(kMidBoss), f <= 60 ? 0 : 1) << f;
  }
  // Other phases mean nothing to it; only 1 is the mid-boss's report.
  for (int phase : {0, 2, 255}) {
    stagePhase = phase;
    for (int f = 0; f < 600; ++f) UpdateEnemies();
    EXPECT_EQ(Count(kHive), 0) << phase;
    EXPECT_EQ(stagePhase, phase);
  }
  stagePhase = 1;
  UpdateEnemies();
  EXPECT_EQ(stagePhase, 0);
  UpdateEnemies();
  EXPECT_EQ(Count(kHive), 1);
  EXPECT_EQ(checkpointArea, 2);
  // Reported once, acted on once.
  for (int f = 0; f < 600; ++f) UpdateEnemies();
  EXPECT_EQ(Count(kHive), 1);
  EXPECT_EQ(Enemy(c).state, 2);
}

TEST_F(Stage0ScriptTest, TheLastBossEntersOnItsCues) {
  PlayMusic(0);
  const int c = PlaceController(5);
  int warning = -1, boss = -1, bands = -1, name = -1;
  int lastFadeStep = -1;
  for (int f = 1; f <= 700; ++f) {
    const int fade = musicFade;
    UpdateEnemies();
    UpdateParticles();
    if (musicHandle >= 0 && musicFade < fade) lastFadeStep = f;
    if (warning < 0 && CountParticles(240) > 0) warning = f;
    if (boss < 0 && Count(kLastBoss) > 0) boss = f;
    if (bands < 0 && CountParticles(241) > 0) bands = f;
    if (name < 0 && CountParticles(244) > 0) name = f;
  }
  // Frame f runs the controller's wt f (its set-up frame is frame 0's wt).
  EXPECT_EQ(warning, 61);
  EXPECT_EQ(boss, 481);
  EXPECT_EQ(bands, 481);
  EXPECT_EQ(name, 661);
  // The stage tune fades only until the boss's own starts.
  EXPECT_LE(lastFadeStep, 480);
  EXPECT_GE(effectHandles[kSoundLongQuake], 0);

  // The stage is cleared by the core: the chamber fades and its sheets are put away.
  stagePhase = 255;
  for (int f = 0; f < 59; ++f) UpdateEnemies();
  EXPECT_EQ(graphSlots[34].loaded, 0);
  EXPECT_EQ(graphSlots[7].loaded, 0);
  EXPECT_EQ(effectHandles[kSoundLongQuake], -1);
  EXPECT_EQ(Enemy(c).state, 2);
}

TEST_F(Stage0ScriptTest, TheDeckPlacesTheCoreGlowItselfWhenTheMapLostIt) {
  // A map whose records all found a full pool: the walk ends without a 2022.
  tileMaps[3].spawnCount = 0;
  PlaceController(4);
  for (int f = 0; f < 3; ++f) UpdateEnemies();
  EXPECT_EQ(Count(kStage0Area4Scenery), 1);
  const int glow = Find(kStage0Area4Scenery);
  EXPECT_EQ(Enemy(glow).paramA, 4);
  EXPECT_EQ(checkpointArea, 4);
}

// ---- the hive -----------------------------------------------------------------------------

TEST_F(Stage0ScriptTest, HivePodsSpitFliersAtTheShipAndGrindersCostALifeOnlyWhenTouched) {
  GameObject& hive = Enemy(1);
  hive.state = 1;
  hive.type = kHive;
  UpdateEnemies();
  ASSERT_EQ(graphSlots[35].loaded, 1);
  // The first pod comes down the middle: once in reach it opens and spits three fliers, each
  // heading for where the ship was when it left the pod.
  int released = 0;
  for (int f = 0; f < 400 && released < 3; ++f) {
    const int before = Count(kSmallFlier);
    UpdateEnemies();
    if (Count(kSmallFlier) > before) {
      for (int i = 0; i < enemyPool.capacity; ++i) {
        const GameObject& o = enemyPool.slot[i];
        if (o.state == 0 || o.type != kSmallFlier || o.wt > 1) continue;
        const int toShip = AngleTo(Ship().x, Ship().y, o.x - o.xv, o.y - o.yv);
        EXPECT_LE(std::abs(AngleDelta(toShip, o.angle)), 8) << "frame " << f;
      }
      ++released;
    }
  }
  EXPECT_EQ(released, 3);

  // A grinder rolling over the ship: a miss, but never while the ship is invincible.
  const int g = SpawnPart(kHiveGrinder, 1, 4);
  ASSERT_GE(g, 0);
  struct Case { int invincible; int misses; };
  for (const Case c : {Case{30, 0}, Case{0, 1}}) {
    const int stats = stageStats[stageIndex][kMissCount];
    Enemy(g).offX = Ship().x;
    Enemy(g).y = Ship().y;
    Enemy(g).wt = 0;
    invincibleTimer = c.invincible;
    UpdateEnemies();
    EXPECT_EQ(stageStats[stageIndex][kMissCount] - stats, c.misses) << c.invincible;
  }
}

// ---- scenery ----------------------------------------------------------------------------

TEST_F(Stage0ScriptTest, SceneryRunsOnWithoutGapsWhileItsOwnerWantsItAndThenScrollsOut) {
  const int owner = 1;
  PlaceActive(owner, kShaftProps, 0, 0, 1);
  SceneryLook look;
  look.sequence = 264;
  look.imageW = look.imageH = 512;
  look.z = playZ + 1000 * 1024;
  look.y = YAtTopOfView(look.z) - 256 * 1024;
  look.yv = 4096;
  look.chainStep = 510 * 1024;
  ASSERT_GE(PlaceScenery(kShaftScenery, owner, 0, look), 0);
  for (int f = 0; f < 3000; ++f) {
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state == 2 && enemyPool.slot[i].type == kShaftScenery) StepScenery(i);
    // Once the first piece is down, the whole height of the field is covered at its depth:
    // every screen row lies on some piece.
    if (f > 450) {
      for (int row = 0; row < 480; row += 16) {
        bool covered = false;
        for (int i = 0; i < enemyPool.capacity; ++i) {
          const GameObject& o = enemyPool.slot[i];
          if (o.state != 2 || o.type != kShaftScenery) continue;
          covered |= ProjectY(o.y - o.auxA, o.z) <= row && row <= ProjectY(o.y + o.auxA, o.z);
        }
        ASSERT_TRUE(covered) << "row " << row << " at frame " << f;
      }
    }
  }
  EXPECT_LE(Count(kShaftScenery), 6);  // pieces below the field have gone
  Enemy(owner).ff3 = 1;
  for (int f = 0; f < 2000; ++f)
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state == 2 && enemyPool.slot[i].type == kShaftScenery) StepScenery(i);
  EXPECT_EQ(Count(kShaftScenery), 0);
}

// ---- files and maps -------------------------------------------------------------------------

TEST_F(Stage0ScriptTest, EveryFileTheScriptLoadsLoadsThroughTheRegistry) {
  for (const AreaSheet& a : kAreaSheets) {
    if (a.stageId != 0) continue;
    SCOPED_TRACE(a.layout->path);
    ReleaseSheet(a.layout->slot);
    LoadLaidOutSheet(*a.layout);
    EXPECT_EQ(graphSlots[a.layout->slot].loaded, 1);
    EXPECT_GT(graphSlots[a.layout->slot].cellCount, 0);
    ReleaseSheet(a.layout->slot);
  }
  const char* const sounds[] = {"sound\\wav_エレベータ.wav", "sound\\wav_ドア開く.wav",
                                "sound\\wav_金属衝突.wav", "sound\\wav_地震長.wav"};
  for (const char* s : sounds) {
    LoadEffectSlot(100, s);
    EXPECT_GE(effectHandles[100], 0) << s;
    ReleaseStageEffect(SoundEffect(100));
  }
}

// What the maps may place, and where: fliers live on the ship's plane, so on maps read from
// a deep layer (2, 3, 4: their columns are spread by the depth) they must keep to the four
// middle columns to be seen; ground objects need a deep walker under them.
TEST_F(Stage0ScriptTest, TheMapsPlaceOnlyStageZeroEnemiesWhereTheyCanBeSeen) {
  const std::set<int> fliers = {150, 155, 160, 164, 173, 177, 180};
  const std::set<int> ground = {165, 168, 170};
  int glows = 0;
  for (int m = 0; m < 5; ++m) {
    SCOPED_TRACE(m);
    const TileMap& map = tileMaps[m];
    EXPECT_GT(map.spawnCount, 8);
    const bool deep = m >= 2;
    for (int i = 0; i < map.spawnCount; ++i) {
      const SpawnRecord& r = map.spawns[i];
      const int column = (r.x >> 16) + 8;
      if (r.type == kStage0Area4Scenery) {
        EXPECT_EQ(m, 3);
        ++glows;
        continue;
      }
      ASSERT_TRUE(fliers.count(r.type) || ground.count(r.type)) << r.type;
      if (ground.count(r.type)) {
        EXPECT_TRUE(deep) << r.type;
        EXPECT_GE(column, 4);
        EXPECT_LE(column, 11);
      } else if (deep) {
        EXPECT_GE(column, 6) << r.type;
        EXPECT_LE(column, 9) << r.type;
      }
      if (r.type == 160) {
        EXPECT_LT((r.param == 255 ? 0 : r.param) / 16, 4);
      }
    }
  }
  EXPECT_EQ(glows, 1);
  // The last rows before the bosses are empty: the quiet moments.
  const SpawnRecord& last1 = tileMaps[1].spawns[tileMaps[1].spawnCount - 1];
  EXPECT_LE(last1.trigger >> 16, 13);
  const SpawnRecord& last4 = tileMaps[4].spawns[tileMaps[4].spawnCount - 1];
  EXPECT_LE(last4.trigger >> 16, 13);
}

}  // namespace
