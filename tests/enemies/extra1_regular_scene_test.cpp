// A look at stage 16's regular enemies in motion, drawn from the hive's sheet: not a check, a
// scene. It is disabled in the normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='Extra1RegularScene*'
// and it writes pictures to /tmp/k2-extra1-regular/.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/extra1/ids.h"
#include "enemies/framework.h"
#include "enemies/scene_pictures.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"

namespace {

// Stages scenes of stage 16's enemies with the stage's sheet loaded, taking named pictures rather
// than checking anything. Before each scene, fresh() empties every pool, puts the ship low at one
// side and rebuilds the inert walker in slot 5. place() then sets up enemies that name that walker
// as their spawner. Each scene runs a fixed number of game steps between pictures, and some scenes
// force deaths by setting state 3. The scenes run in the order written, and the kit is shut down
// and reconfigured at the end.
constexpr int kInert = 100;
// Slot of the walker that place() names as every enemy's spawner; fresh() rebuilds it before each
// scene.
constexpr int kWalkerSlot = 5;

class Extra1RegularScene : public EnemyFixture {};

TEST_F(Extra1RegularScene, DISABLED_PicturesOfTheHivesRegulars) {
  ScenePictures pictures("/tmp/k2-extra1-regular");
  for (const StageSheet& s : kStageSheets)
    if (s.stageId == 16) LoadLaidOutSheet(s.layout);
  // A timer of 1 << 20 (1,048,576 frames) lasts far beyond every scene, so the ship is never lost
  // while pictures are taken.
  invincibleTimer = 1 << 20;

  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) RunGameStep();
  };
  auto place = [&](int slot, int type, int x, int spawnParam = 0) -> GameObject& {
    // The slot is cleared first so no field left from an earlier scene carries into the new enemy.
    ClearSlot(enemyPool, slot);
    GameObject& e = Enemy(slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawnParam = spawnParam;
    e.spawner = kWalkerSlot;
    return e;
  };
  auto walker = [&](int yv) {
    GameObject& w = PlaceActive(kWalkerSlot, kInert, 0, -752 * kPx, 1);
    w.z = playZ + 600 * kPx;
    w.yv = yv;
  };
  auto fresh = [&]() {
    ClearAllPools();
    PlaceShipAndOptions();
    // The ship low and to the side, so its barrier does not hide what comes at it.
    Ship().x = 170 * kPx;
    Ship().y = 430 * kPx;
    walker(448);
  };

  fresh();
  place(20, kBeamGunship, 0);
  steps(190);
  pictures.Take("gunship_fanning");
  steps(130);
  pictures.Take("gunship_beams");
  steps(100);
  pictures.Take("gunship_beams_later");
  // Forcing state 3 starts the gunship's death, so the picture 30 steps later shows it breaking
  // up.
  Enemy(20).state = 3;
  steps(30);
  pictures.Take("gunship_breaking_up");

  fresh();
  place(20, kSpinner, -120 * kPx);
  place(40, kMachineGunner, 140 * kPx);
  steps(60);
  pictures.Take("spinner_coming_in");
  steps(200);
  pictures.Take("spinner_streams_and_gunner_burst");
  steps(60);
  pictures.Take("spinner_streams_later");

  fresh();
  place(20, kEscortLeader, -60 * kPx);
  steps(70);
  pictures.Take("escorts_forming");
  steps(120);
  pictures.Take("escorts_firing");
  steps(150);
  pictures.Take("escorts_sweeping_down");

  fresh();
  GameObject& gun = place(20, kGroundGun, -150 * kPx);
  GameObject& target = place(21, kGroundTarget16, 0);
  GameObject& hatch = place(22, kGroundHatch, 150 * kPx, 0x04);
  steps(1);
  for (GameObject* g : {&gun, &target, &hatch}) {
    // Each object's y is raised from 0, one kPx at a time, until its projected y reaches 80. This
    // puts each object in view near the top whatever its z.
    g->y = 0;
    while (ProjectY(g->y, g->z) < 80) g->y += kPx;
  }
  steps(60);
  pictures.Take("ground_gun_target_hatch");
  steps(150);
  pictures.Take("ground_crawlers_out");
  steps(150);
  pictures.Take("ground_crawlers_spitting");
  gun.state = 3;
  hatch.state = 3;
  steps(20);
  pictures.Take("ground_wrecks");

  fresh();
  place(20, kRisingGunship, 0);
  // After this step, steps run one at a time until mode leaves 0, so the lift-off picture is taken
  // on that mode's first frame.
  steps(1);
  while (Enemy(20).mode == 0) steps(1);
  pictures.Take("rising_gunship_lifting_off");
  steps(90);
  pictures.Take("rising_gunship_rising");
  steps(120);
  pictures.Take("rising_gunship_volleys");

  // Images are freed and the kit is restarted with default driver options, so later tests do not
  // inherit this scene's state.
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
