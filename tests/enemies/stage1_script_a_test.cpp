// The first four areas of stage 1 against the generated program folder: the turning wheel
// of area 3 (its walls kill, its open rooms do not, its riders turn with it and go with it),
// the hand-shakes of the gate (2057) and the organ chamber (2060) with stand-ins for their
// bosses, and the stage played from area 1 into area 5 without a sheet loaded twice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/stage_script_fixture.h"
#include "enemies/stage0/script_common.h"
#include "enemies/stage1/ids.h"
#include "objects/particles.h"
#include "persist/config.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"
#include "stages/stage_setup.h"
#include "stages/tile_maps.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPx = 1024;
constexpr int kTouring = 1;  // the wheel's mode while it tours its way-points and turns

class Stage1ScriptATest : public StageScriptFixture<1> {
 protected:
  int Find(int type) {
    for (int i = 0; i < enemyPool.capacity; ++i)
      if (enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type) return i;
    return -1;
  }
  // Runs until an object of `type` is in the pool; the number of updates it took, or -1.
  int RunUntilPresent(int type, int budget) {
    for (int f = 1; f <= budget; ++f) {
      UpdateEnemies();
      if (Find(type) >= 0) return f;
    }
    return -1;
  }
  // The wheel, set up and held where the test wants it.
  int PlaceWheel() {
    const int w = PlaceController(3);
    UpdateEnemies();
    return w;
  }
};

// ---- the wheel's walls -------------------------------------------------------------------

struct ContactCase {
  const char* where;
  double rad2;     // the wheel's rotation; a quarter turn shows the map as drawn
  int dx, dy;      // the ship from the wheel's centre, px
  int blinking;    // invincibleTimer
  bool miss;
};

TEST_F(Stage1ScriptATest, TheWheelCostsALifeWhereverAWallIsUnderTheShipAtItsTurn) {
  const double upright = kPi / 2;
  const ContactCase cases[] = {
      {"the hub", upright, 0, 0, 0, true},
      {"a spoke below the hub", upright, 0, 440, 0, true},
      {"the same spot once the spoke has swept on", upright + kPi / 8, 0, 440, 0, false},
      {"the door in that spoke", upright, 0, 608, 0, false},
      {"the rim below", upright, 0, 960, 0, true},
      {"a gate of the rim", upright, 672, 672, 0, false},
      {"the same spot turned an eighth: rim", upright + kPi / 4, 672, 672, 0, true},
      {"a room between the spokes", upright, 420, 200, 0, false},
      {"a blinking ship over the hub", upright, 0, 0, 60, false},
      {"beyond the wheel's map", upright, 1100, 0, 0, false},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.where);
    SetUp();
    const int w = PlaceWheel();
    GameObject& wheel = Enemy(w);
    ASSERT_EQ(wheel.type, kStage1Area3);
    ASSERT_EQ(wheel.paramA, 0);
    wheel.x = 0;
    wheel.y = 240 * kPx;
    wheel.xv = wheel.yv = 0;
    wheel.rad2 = c.rad2;
    Ship().x = c.dx * kPx;
    Ship().y = 240 * kPx + c.dy * kPx;
    invincibleTimer = c.blinking;
    const int before = missTotal;
    UpdateEnemies();
    EXPECT_EQ(missTotal - before, c.miss ? 1 : 0);
    TearDown();
  }
}

// ---- riders ------------------------------------------------------------------------------

struct Seat {
  int slot;
  double distance;  // px from the wheel's centre
  double bearing;   // relative to the wheel's rotation
};

double Bearing(const GameObject& e, const GameObject& wheel) {
  return std::atan2(double(e.y - wheel.y), double(e.x - wheel.x)) - wheel.rad2;
}
double Distance(const GameObject& e, const GameObject& wheel) {
  return std::hypot(double(e.x - wheel.x), double(e.y - wheel.y)) / kPx;
}
double AngleGap(double a, double b) {
  double d = std::fmod(a - b, 2 * kPi);
  if (d > kPi) d -= 2 * kPi;
  if (d < -kPi) d += 2 * kPi;
  return std::fabs(d);
}

TEST_F(Stage1ScriptATest, RidersTurnWithTheWheelAndGoWithIt) {
  const int w = PlaceWheel();
  const GameObject& wheel = Enemy(w);
  // Until the walk has placed everyone and the wheel is turning on its tour.
  for (int f = 0; f < 2000 && !(wheel.mode == kTouring && wheel.wt > 120); ++f) UpdateEnemies();
  ASSERT_EQ(wheel.mode, kTouring);
  for (int type : {kPlatformGun, kPlatformBeamGun, kPlatformGunner, kPlatformSnake,
                   kPlatformGunship}) {
    EXPECT_GE(Find(type), 0) << type;
  }
  // The guns sit fast on the wheel: as it turns they keep their distance from its centre
  // and their bearing against its rotation.
  std::vector<Seat> seats;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& e = enemyPool.slot[i];
    if (e.state == 2 && (e.type == kPlatformGun || e.type == kPlatformBeamGun))
      seats.push_back({i, Distance(e, wheel), Bearing(e, wheel)});
  }
  ASSERT_FALSE(seats.empty());
  const double startTurn = wheel.rad2;
  for (int f = 0; f < 240; ++f) UpdateEnemies();
  ASSERT_GT(AngleGap(wheel.rad2, startTurn), 0.3);
  for (const Seat& s : seats) {
    const GameObject& e = Enemy(s.slot);
    ASSERT_EQ(e.state, 2) << s.slot;
    EXPECT_NEAR(Distance(e, wheel), s.distance, 2.0) << s.slot;
    EXPECT_LT(AngleGap(Bearing(e, wheel), s.bearing), 0.01) << s.slot;
  }
  // The wheel ends: every rider goes in the same frame, without points.
  Enemy(w).state = 3;
  const int score0 = score;
  UpdateEnemies();
  for (int type = kPlatformGun; type <= kGunshipSideGun; ++type) EXPECT_EQ(Find(type), -1) << type;
  EXPECT_EQ(score, score0);
}

TEST_F(Stage1ScriptATest, TheWheelToursItsWayPointsTurnsTheShipsRoomToItAndLeavesForArea4) {
  const int w = PlaceWheel();
  const TileMap& m = tileMaps[0];
  ASSERT_GT(m.markerCount, 2);
  int reached = 0;
  double turned = 0;
  double last = Enemy(w).rad2;
  int f = 1;
  for (; f < 8000 && Find(kStage1Area4) < 0; ++f) {
    UpdateEnemies();
    const GameObject& wheel = Enemy(w);
    if (wheel.state != 2) continue;
    turned += AngleGap(wheel.rad2, last);
    last = wheel.rad2;
    if (wheel.mode == kTouring) reached = wheel.counterA;
  }
  ASSERT_GE(Find(kStage1Area4), 0) << "after " << f << " frames";
  EXPECT_EQ(reached, m.markerCount);  // every way-point after the first, where it arrived
  EXPECT_GT(turned, kPi);  // more than half a turn on the way
  // It has left above the field, and the wheel's sheet is put away.
  EXPECT_LT(Enemy(w).y, -1024 * kPx);
  EXPECT_EQ(graphSlots[30].loaded, 0);
  EXPECT_EQ(checkpointArea, 4);
}

// ---- the bosses' hand-shakes -------------------------------------------------------------

enum class BossEnd { kDies, kVanishes };

TEST_F(Stage1ScriptATest, TheGateOpensOntoArea3SevenHundredTwentyFramesAfterItsBossFalls) {
  for (BossEnd end : {BossEnd::kDies, BossEnd::kVanishes}) {
    SCOPED_TRACE(int(end));
    SetUp();
    const int c = PlaceController(2);
    ASSERT_GT(RunUntilPresent(kNuffeldhee, 20), 0);
    const int b = Find(kNuffeldhee);
    EXPECT_EQ(Enemy(b).spawner, c);
    // A standing boss holds the gate shut.
    for (int f = 0; f < 900; ++f) UpdateEnemies();
    EXPECT_EQ(Find(kStage1Area3), -1);
    if (end == BossEnd::kDies) {
      Enemy(b).state = 3;
    } else {
      FreeSlot(b);
    }
    EXPECT_EQ(RunUntilPresent(kStage1Area3, 2000), 720);
    // The sheets go once the boss is gone for good and the gate has faded away: a boss
    // still burning keeps them.
    UpdateEnemies();
    EXPECT_EQ(graphSlots[26].loaded, end == BossEnd::kDies ? 1 : 0);
    FreeSlot(b);
    for (int f = 0; f < 8000 && graphSlots[37].loaded; ++f) UpdateEnemies();
    EXPECT_EQ(graphSlots[26].loaded, 0);
    EXPECT_EQ(graphSlots[7].loaded, 0);
    EXPECT_EQ(graphSlots[37].loaded, 0);
    // Its work done, the controller leaves the pool.
    EXPECT_FALSE(Enemy(c).type == kStage1Area2 && Enemy(c).state != 0);
    TearDown();
  }
}

TEST_F(Stage1ScriptATest, TheOrganChamberLetsItsBossInOnCueAndGoesOn360FramesAfterItsWord) {
  const int c = PlaceController(4);
  UpdateEnemies();
  EXPECT_EQ(graphSlots[26].loaded, 1);
  EXPECT_EQ(graphSlots[35].loaded, 1);
  EXPECT_EQ(graphSlots[7].loaded, 1);
  EXPECT_EQ(RunUntilPresent(kMoffariris, 600), 480);
  const int b = Find(kMoffariris);
  // The boss rides on the controller, which holds still.
  EXPECT_EQ(Enemy(b).spawner, c);
  for (int f = 0; f < 600; ++f) UpdateEnemies();
  EXPECT_EQ(Enemy(c).xv, 0);
  EXPECT_EQ(Enemy(c).yv, 0);
  EXPECT_EQ(Find(kStage1Area5), -1);
  Enemy(b).optionIndex = 1;  // it starts to leave or to die
  EXPECT_EQ(RunUntilPresent(kStage1Area5, 1000), 360);
  // Its sheets stay while the boss is still there, and go after it.
  EXPECT_EQ(graphSlots[26].loaded, 1);
  FreeSlot(b);
  for (int f = 0; f < 8000 && graphSlots[35].loaded; ++f) UpdateEnemies();
  EXPECT_EQ(graphSlots[26].loaded, 0);
  EXPECT_EQ(graphSlots[7].loaded, 0);
  EXPECT_EQ(graphSlots[35].loaded, 0);
}

// ---- the four areas in a row -------------------------------------------------------------

TEST_F(Stage1ScriptATest, FromAreaOneToAreaFiveNoSheetIsLoadedTwice) {
  PlaceController(1);
  std::vector<int> seen;
  ::testing::internal::CaptureStderr();
  int gateBossGoneAt = -1, chamberBossGoneAt = -1;
  int f = 0;
  for (; f < 14000 && Find(kStage1Area5) < 0; ++f) {
    UpdateEnemies();
    UpdateParticles();
    // The bosses cut short: 1080 falls as soon as it is there and is gone 300 frames later
    // (putting its name away, as it does); 1090 says it is leaving at once and is gone 300
    // frames later.
    const int gate = Find(kNuffeldhee);
    if (gate >= 0 && gateBossGoneAt < 0) {
      Enemy(gate).state = 3;
      gateBossGoneAt = f + 300;
    }
    if (gate >= 0 && f == gateBossGoneAt) {
      FreeSlot(gate);
      ReleaseSheet(7);
    }
    const int chamber = Find(kMoffariris);
    if (chamber >= 0 && Enemy(chamber).optionIndex == 0) {
      Enemy(chamber).optionIndex = 1;
      chamberBossGoneAt = f + 300;
    }
    if (chamber >= 0 && f == chamberBossGoneAt) FreeSlot(chamber);
    if (seen.empty() || seen.back() != checkpointArea) seen.push_back(checkpointArea);
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_GE(Find(kStage1Area5), 0) << "after " << f << " frames, in area " << checkpointArea;
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(err.find("多重読み込み"), std::string::npos) << err;
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(areaReached[1][a], 1) << a;
  // The sheets of the areas behind are all put away once their pictures have gone.
  for (int g = 0; g < 6000; ++g) UpdateEnemies();
  for (int slot : {19, 30, 31, 34, 37, 38}) EXPECT_EQ(graphSlots[slot].loaded, 0) << slot;
}

}  // namespace
