// A look at stage 1's regular enemies in motion, drawn from the citadel's sheets: not a
// check, a scene. It is disabled in the normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='Stage1RegularScene*'
// and it writes pictures to /tmp/k2-stage1-regular/.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "enemies/scene_pictures.h"
#include "enemies/stage0/ids.h"
#include "enemies/stage1/ids.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "stages/graphics_registry.h"
#include "stages/stage1_enemy_sheet.h"
#include "stages/stage_data.h"

namespace {

constexpr int kPx = 1024;

class Stage1RegularScene : public EnemyFixture {};

TEST_F(Stage1RegularScene, DISABLED_PicturesOfTheCitadelsRegulars) {
  ScenePictures pictures("/tmp/k2-stage1-regular");
  for (const StageSheet& s : kStageSheets)
    if (s.stageId == 1) LoadLaidOutSheet(s.layout);
  LoadLaidOutSheet(kStage1Area1EnemySheet);
  invincibleTimer = 1 << 20;

  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) RunGameStep();
  };
  auto place = [&](int slot, int type, int x, int y) {
    ClearSlot(enemyPool, slot);
    Enemy(slot).state = 1;
    Enemy(slot).type = type;
    Enemy(slot).x = x;
    Enemy(slot).y = y;
    Enemy(slot).spawner = -1;
  };

  // The risers come from the area's controller; an inert stand-in facing down releases
  // them here.
  GameObject& w = Enemy(2);
  w.state = 2;
  w.type = 100;
  w.angle = 256;
  SpawnPart(kDeepRiser, 2, 0);
  SpawnPart(kDeepRiser, 2, 1);
  SpawnPart(kLowRiser, 2, 2);
  steps(90);
  pictures.Take("risers_rising");
  steps(150);
  pictures.Take("risers_surfaced");
  steps(2);
  pictures.Take("risers_wings_beat");
  steps(60);
  pictures.Take("risers_firing");
  ClearAllPools();
  PlaceShipAndOptions();

  place(20, kCarrier, -100 * kPx, 0);
  place(60, kJet, 140 * kPx, 0);
  steps(200);
  pictures.Take("carrier_and_jet");
  steps(200);
  pictures.Take("carrier_and_jet_later");
  ClearAllPools();
  PlaceShipAndOptions();

  place(20, kArmCarrier, 0, 0);
  steps(300);
  pictures.Take("arm_carrier");
  steps(600);
  pictures.Take("arm_carrier_volleys");

  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
