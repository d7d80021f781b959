// A look at the last boss of stage 0 in motion: not a check, a scene. It is disabled in the
// normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='LastBossScene*'
// and it writes pictures of the boss's phases to /tmp/k2-last-boss/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enemies/last_boss_fixture.h"
#include "enemies/scene_pictures.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"
#include "objects/math.h"
#include "play/renderer.h"

namespace {

class LastBossScene : public LastBossFixture {};

TEST_F(LastBossScene, DISABLED_PicturesOfEveryPhase) {
  ScenePictures pictures("/tmp/k2-last-boss");

  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) RunGameStep();
  };

  const int body = PlaceBody();
  steps(120);
  pictures.Take("rising");
  RunUntil([&] { return Enemy(body).mode == 2; }, 2000);
  steps(200);
  pictures.Take("hover_spew");
  RunUntil([&] { return Enemy(body).mode == 4; }, 1000);
  steps(150);
  pictures.Take("rush_jaws");
  steps(400);
  pictures.Take("hover_whips");
  EndOfHover(body, 6);
  steps(600);
  pictures.Take("last_phase_tentacles");
  steps(300);
  pictures.Take("last_phase_tongue");
  Shoot(LivePart(body, 3), 100000);
  steps(120);
  pictures.Take("core_settling");
  const int core = First(kLastBossCore);
  ASSERT_GE(core, 0);
  RunUntil([&] { return Enemy(core).mode == 1; }, 2000);
  steps(200);
  pictures.Take("core_transforming");
  RunUntil([&] { return Enemy(core).mode == 2; }, 2000);
  steps(400);
  pictures.Take("core_beams");
  steps(200);
  pictures.Take("core_creatures");
  Enemy(core).wt = 2160;
  RunUntil([&] { return Enemy(core).mode == 3; }, 10);
  steps(420);
  pictures.Take("core_tentacles");
  Shoot(core, 100000);
  steps(300);
  pictures.Take("core_dying");
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
