// A look at boss 1100 of stage 1 in motion: not a check, a scene. It is disabled in the
// normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='HerakregaaruScene*'
// and it writes pictures of the boss's phases to /tmp/k2-herakregaaru/.
#include <gtest/gtest.h>

#include <cstdio>

#include "enemies/area_controller.h"
#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/framework.h"
#include "enemies/scene_pictures.h"
#include "enemies/stage1/herakregaaru.h"
#include "enemies/stage1/ids.h"
#include "objects/math.h"
#include "objects/trig_lookup.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage1_boss_sheets.h"

namespace {

class HerakregaaruScene : public EnemyFixture {
 protected:
  // Where every piece of the boss stands, one line each, for a look at the geometry beside
  // the pictures (stand-in art hides much of it).
  void PrintGroup(const char* name, int body) {
    std::printf("== %s\n", name);
    for (int i = 0; i < enemyPool.capacity; ++i) {
      const GameObject& e = Enemy(i);
      if (e.state == 0 || e.serial != Enemy(body).serial) continue;
      std::printf("%d %d part %d state %d mode %d x %d y %d elbow %d %d angle %d draw %d flip %d "
                  "class %d frame %d\n",
                  i, e.type, e.auxG, e.state, e.mode, e.x / kPx, e.y / kPx, e.offX / kPx,
                  e.offY / kPx, e.angle, e.drawAngle, e.flip, e.hitClass, e.frame);
    }
  }
};

TEST_F(HerakregaaruScene, DISABLED_PicturesOfEveryPhase) {
  ScenePictures pictures("/tmp/k2-herakregaaru");
  InitMusicList();
  // What the area-6 controller has loaded by the time it spawns the boss.
  for (const SheetLayout* s : {&kInsectBodiesSheet, &kHerakregaaruPartsSheet}) {
    ReleaseSheet(s->slot);
    LoadAreaSheet(*s);
  }
  mapWide = 640;
  invincibleTimer = 1 << 20;  // the ship never dies here

  // The ship sways from side to side along the bottom of the field.
  int frame = 0;
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      Ship().x = CosAt(frame * 2) * 8 * 150;
      Ship().y = 400 * kPx;
      RunGameStep();
    }
  };

  constexpr int kController = 4;
  PlaceActive(kController, 100, 0, 0, 1);
  const int body = SpawnPart(kHerakregaaru, kController, 0);
  ASSERT_GE(body, 0);
  GameObject& b = Enemy(body);
  auto runOut = [&] { b.wt = b.mode == 0 ? 539 : b.mode == 1 ? 1199 : 1919; };

  steps(600);
  pictures.Take("descending");
  PrintGroup("descending", body);
  steps(400);
  pictures.Take("upper_gun");
  PrintGroup("upper_gun", body);
  runOut();
  steps(300);
  pictures.Take("pendant_guns_sliding");
  PrintGroup("pendant_guns_sliding", body);
  steps(300);
  pictures.Take("stalk_beam");
  PrintGroup("stalk_beam", body);
  steps(200);
  pictures.Take("stalk_fans");
  PrintGroup("stalk_fans", body);
  runOut();
  steps(300);
  pictures.Take("arms_lifting_cannons_out");
  PrintGroup("arms_lifting_cannons_out", body);
  steps(200);
  pictures.Take("fingers_open");
  PrintGroup("fingers_open", body);
  for (int side : {0, 1}) {
    const int arm = LivePart(body, kHerakFirstArmPart + side);
    for (int k = 0; k < kHerakFingers; ++k)
      if (LivePart(arm, k) >= 0) RetireEnemy(Enemy(arm).children[k]);
  }
  steps(100);
  pictures.Take("arms_open");
  PrintGroup("arms_open", body);
  for (int side : {0, 1})
    if (LivePart(body, kHerakFirstCannonPart + side) >= 0)
      RetireEnemy(b.children[kHerakFirstCannonPart + side]);
  steps(100);
  pictures.Take("laid_open");
  PrintGroup("laid_open", body);
  steps(200);
  pictures.Take("laid_open_barrage");
  PrintGroup("laid_open_barrage", body);
  RetireEnemy(body);
  steps(60);
  pictures.Take("dying");
  PrintGroup("dying", body);
  steps(600);
  pictures.Take("blowing_up");
  PrintGroup("blowing_up", body);
  ReleaseSheet(kInsectBodiesSheet.slot);
  ReleaseSheet(kHerakregaaruPartsSheet.slot);
  if (musicHandle != -1) DeleteSoundHandle(musicHandle);
  musicHandle = -1;
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
