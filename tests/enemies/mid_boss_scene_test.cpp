// A look at the mid-boss of stage 0 in motion: not a check, a scene. It is disabled in the
// normal run; run it with
//   build/tests/k2tests --gtest_also_run_disabled_tests --gtest_filter='MidBossScene*'
// and it writes pictures of the boss's phases to /tmp/k2-mid-boss/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "enemies/blocks.h"
#include "enemies/enemy_fixture.h"
#include "enemies/scene_pictures.h"
#include "enemies/stage0/ids.h"
#include "objects/math.h"
#include "objects/trig_lookup.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/kit_internal.h"
#include "platform/scratch_folder.h"
#include "play/renderer.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage0_boss_sheets.h"

namespace {

class MidBossScene : public EnemyFixture {};

TEST_F(MidBossScene, DISABLED_PicturesOfEveryPhase) {
  ScenePictures pictures("/tmp/k2-mid-boss");
  InitMusicList();
  ReleaseSheet(kMidBossSheet.slot);
  ReleaseSheet(kMidBossNameSheet.slot);
  mapWide = 480;  // as the area-2 controller leaves it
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

  constexpr int kBody = 300;
  GameObject& b = Enemy(kBody);
  ClearSlot(enemyPool, kBody);
  b.state = 1;
  b.type = kMidBoss;
  steps(200);
  pictures.Take("entrance_name");
  steps(400);
  pictures.Take("rising");
  steps(300);
  pictures.Take("armour_and_arms");
  steps(650);
  pictures.Take("sunk_missiles");
  for (int k : {1, 2})
    if (LivePart(kBody, k) >= 0) RetireEnemy(b.children[k]);
  steps(150);
  pictures.Take("whips_growing");
  steps(450);
  pictures.Take("whips_lashing");
  if (LivePart(kBody, 0) >= 0) RetireEnemy(b.children[0]);
  steps(200);
  pictures.Take("exposed_fans");
  RetireEnemy(kBody);
  steps(300);
  pictures.Take("dying");
  steps(700);
  pictures.Take("blowing_up");
  ReleaseSheet(kMidBossSheet.slot);
  ReleaseSheet(kMidBossNameSheet.slot);
  if (musicHandle != -1) DeleteSoundHandle(musicHandle);
  musicHandle = -1;
  DeleteAllImages();
  EndKit();
  ConfigureKit(DriverOptions{});
}

}  // namespace
