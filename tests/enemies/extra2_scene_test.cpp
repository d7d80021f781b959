// A look at the ash armada's regular enemies in motion, drawn from stage 17's sheets: not a
// check, a scene. It is disabled in the normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='Extra2Scene*'
// and it writes pictures to /tmp/k2-extra2-regular/.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/extra2/ids.h"
#include "enemies/framework.h"
#include "enemies/scene_pictures.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "stages/extra2_scenery_sheets.h"
#include "stages/graphics_registry.h"
#include "stages/layers_3d.h"
#include "stages/stage_data.h"

namespace {

constexpr int kPx = 1024;
constexpr int kStandIn = 100;
constexpr int kWalker = 5;
constexpr int kGroundDepth = 900 * kPx;

class Extra2Scene : public EnemyFixture {
 protected:
  void Steps(int n) {
    for (int i = 0; i < n; ++i) RunGameStep();
  }

  GameObject& Place(int slot, int type, int x, int spawnParam = 0, int spawner = -1) {
    ClearSlot(enemyPool, slot);
    GameObject& e = Enemy(slot);
    e.state = 1;
    e.type = type;
    e.x = x;
    e.spawnParam = spawnParam;
    e.spawner = spawner;
    return e;
  }

  // The burnt plain under the ground objects, and the walker they ride with.
  void Ground(int scroll) {
    GameObject& floor = Enemy(4);
    ClearSlot(enemyPool, 4);
    floor.state = 2;
    floor.type = kStandIn;
    floor.sequence = kSeqAshPlain;
    floor.drawKind = 1;
    floor.z = playZ + kGroundDepth + 64;
    floor.y = 240 * kPx;
    floor.scale = 0x40000;
    GameObject& w = Enemy(kWalker);
    ClearSlot(enemyPool, kWalker);
    w.state = 2;
    w.type = kStandIn;
    w.z = playZ + kGroundDepth;
    w.yv = scroll;
    w.hitClass = 1;
  }

  // A ground object under screen column `column` px, drawn at `screenY` px.
  void OnGround(int slot, int type, int column, int screenY, int spawnParam = 0) {
    Place(slot, type, int(column * kPx * DepthScaleAt(playZ + kGroundDepth)), spawnParam, kWalker);
    UpdateEnemies();
    GameObject& e = Enemy(slot);
    e.y = int((screenY - 240) * kPx / LayerReduction(e.z)) + 240 * kPx;
  }

  void NewField() {
    ClearAllPools();
    PlaceShipAndOptions();
  }
};

TEST_F(Extra2Scene, DISABLED_PicturesOfTheArmadasRegulars) {
  ScenePictures pictures("/tmp/k2-extra2-regular");
  for (const StageSheet& s : kStageSheets)
    if (s.stageId == 17) LoadLaidOutSheet(s.layout);
  invincibleTimer = 1 << 20;
  Ship().y = 420 * kPx;

  // The ground: turret, ring gun, tank and battleship on the plain.
  Ground(64);
  OnGround(20, kDeepTurret, -150, 120);
  OnGround(21, kRingGun, 120, 90);
  OnGround(22, kRollingTank, -200, 260);
  OnGround(23, kGroundBattleship, 170, 250);
  OnGround(24, kGroundBattleship, -60, 330);
  Steps(60);
  pictures.Take("ground_turret_fires");
  Steps(100);
  pictures.Take("ground_ring");
  Steps(140);
  pictures.Take("ground_tank_rolling");
  Steps(80);
  pictures.Take("ground_tank_rolled");
  Steps(60);
  pictures.Take("ground_tank_fires");
  Enemy(23).hp = 2000;
  Steps(2);
  pictures.Take("battleship_damage_1_burst");
  Enemy(23).hp = 1000;
  Steps(30);
  pictures.Take("battleship_damage_2");
  Enemy(23).hp = 500;
  Steps(30);
  pictures.Take("battleship_damage_3");
  Enemy(20).state = 3;
  Enemy(21).state = 3;
  Enemy(22).state = 3;
  Enemy(24).state = 3;
  Steps(12);
  pictures.Take("ground_wrecks");
  Steps(40);
  pictures.Take("ground_wrecks_later");
  NewField();

  // The swarm.
  Place(20, kSwarmEmitter, -80 * kPx);
  Steps(25);
  pictures.Take("swarm_released");
  Steps(30);
  pictures.Take("swarm_diving");
  NewField();

  // The fliers, and three waypoint fliers from a stand-in controller.
  Place(20, kCirclingFlier, -150 * kPx);
  Place(40, kTwinGunSpinner, 150 * kPx);
  Place(60, kDescendingFortress, 0);
  Steps(60);
  pictures.Take("fliers_entering");
  Steps(100);
  pictures.Take("fliers_attacking");
  Steps(140);
  pictures.Take("fliers_later");
  Enemy(20).state = 3;
  Enemy(40).state = 3;
  Steps(20);
  pictures.Take("fliers_dying");
  Steps(400);
  pictures.Take("fortress_low");
  NewField();

  GameObject& c = Enemy(3);
  c.state = 2;
  c.type = kStandIn;
  for (int part = 0; part < 3; ++part) SpawnPart(kWaypointFlier, 3, part);
  Steps(100);
  pictures.Take("waypoint_entering");
  Steps(100);
  pictures.Take("waypoint_course");
  Steps(60);
  pictures.Take("waypoint_course_later");

  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
