// Stage set-up against a program folder of the test's own: stand-in maps, sheets and tunes,
// where only the tune the stage should start makes a sound.
#include "stages/stage_setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/bmp_file.h"
#include "platform/driver.h"
#include "platform/mixer.h"
#include "platform/scratch_folder.h"
#include "platform/sound_fixture.h"
#include "play/hud.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "stages/stage_data.h"
#include "stages/tile_maps.h"

namespace {

// Turns a game path into the scratch folder's form by replacing each backslash with a slash, so
// "data\\a.fmf" is written as "data/a.fmf".
std::string AsFile(const char* gamePath) {
  std::string s(gamePath);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

// Each test runs headless against a fresh scratch folder, with every table, pool, sheet slot,
// mixer voice and music setting reset, so what SetUpStage loads or starts can be told apart from
// what came before.
class StageSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    ClearAllPools();
    ClearPlayState();
    shipsLeft = 3;
    shieldSlot = barrierSlot = -1;
    // Sheet slots start unloaded, so a slot's loaded flag afterwards can only come from this
    // test's set-up.
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    // With the mixer emptied and no music handle, the only voice TheTuneSounds can hear is one
    // that set-up starts.
    kit::ResetMixer();
    musicHandle = -1;
    musicVolume = 255;
    InitMusicList();
    // Every stage opens with its banner, which the program cannot do without.
    std::filesystem::create_directories(folder.Path() + "/data");
    std::filesystem::create_symlink(std::string(K2_PROGRAM_DIR) + "/data/stage_name.bmp",
                                    folder.Path() + "/data/stage_name.bmp");
  }
  // Releasing sheets and mixer voices keeps this test's loads out of the next test; the default
  // options turn headless mode off again.
  void TearDown() override {
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    kit::ResetMixer();
    musicHandle = -1;
    ConfigureKit(DriverOptions{});
  }

  // Every tune of the list as a short stand-in; only `playing` is not silent.
  void WriteTunes(int playing) {
    for (int id = 0; id < kMusicTracks; ++id) {
      if (!musicList[id].file) continue;
      // 800 samples at 8000 Hz is a tenth of a second; 0.5 for the chosen tune and 0.0 for the
      // rest, so only one tune can make any sound.
      std::vector<float> samples(800, id == playing ? 0.5f : 0.0f);
      std::vector<uint8_t> wav = soundfix::MakeWav(samples, 1, 8000);
      folder.Write(std::string("sound/") + musicList[id].file, std::string(wav.begin(), wav.end()));
    }
  }

  // Whether the tune set-up started is the one WriteTunes let sound.
  static bool TheTuneSounds() {
    // Room for 256 frames of two samples each, the count RenderMix is asked for.
    std::vector<float> mix(2 * 256);
    kit::RenderMix(mix.data(), 256);
    for (float s : mix)
      if (std::fabs(s) > 0.01f) return true;
    return false;
  }

  // The stage's maps, each with one object chip in its bottom-left cell whose parameter 230 is
  // also a way-point; the stage's sheets, large enough for their cuts.
  void WriteStageFiles(int id) {
    for (const StageMapFile& m : kStageMapFiles) {
      if (m.stageId != id) continue;
      // A 20-byte header and then three layers of columns x rows bytes, all 0xff; a 4 x 2 map
      // gives 20 + 24 = 44 bytes.
      std::string bytes(20 + size_t(m.columns) * size_t(m.rows) * 3, '\xff');
      // Row-major index of the bottom-left cell: rows 2, columns 4 gives 4.
      const size_t cell = size_t(m.rows - 1) * size_t(m.columns);
      const size_t layer = size_t(m.columns) * size_t(m.rows);
      // Chip 7 goes in the second layer and parameter 230 in the third, both at that same cell.
      bytes[20 + layer + cell] = 7;
      bytes[20 + 2 * layer + cell] = char(230);
      folder.Write(AsFile(m.path), bytes);
    }
    for (const StageSheet& s : kStageSheets) {
      if (s.stageId != id) continue;
      // Sheets without runs get an 8 x 8 image; sheets with runs get their exact layout size, so
      // every cut fits.
      int w = s.layout.runCount ? s.layout.width : 8;
      int h = s.layout.runCount ? s.layout.height : 8;
      std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0x406080);
      std::vector<uint8_t> bmp = EncodeBmp24(w, h, pixels.data(), w);
      folder.Write(AsFile(s.layout.path), std::string(bmp.begin(), bmp.end()));
    }
  }

  ScratchFolder folder;
};

TEST_F(StageSetupTest, AnUnlistedStageHasTheShipTheAnchorAndTheTitleTune) {
  // Leftovers of a previous stage, all of which set-up must clear ...
  for (ObjectPool* pool : allPools) pool->slot[3].state = 2;
  enemyPool.nextSerial = 99;
  shotsDisabled = inputDisabled = 1;
  for (int& f : scriptFlags) f = 1;
  weaponMode = 0;
  shotCooldown = gameOverTimer = invincibleTimer = smokeTimer = 5;
  stagePhase = 255;
  stageClearTimer = 30;
  shakeX = shakeY = shakeVX = shakeVY = 512;
  shakeTimer = 20;
  cmx = -12;
  mapWide = 320;
  vramMaxUsed = 123456;
  // ... and what an unlisted stage leaves alone.
  tileMaps[0].spawnCount = 3;
  checkpointIndex = 7;

  stageId = 5;
  stageArea = 1;
  // Tune 12 is the only one that sounds, so TheTuneSounds passes only if set-up starts it for this
  // stage.
  WriteTunes(12);
  SetUpStage();

  const GameObject& ship = friendPool.slot[0];
  EXPECT_EQ(ship.state, 2);
  EXPECT_EQ(ship.type, 1);
  EXPECT_EQ(ship.hp, 3);
  EXPECT_GT(AliveCount(friendPool), 1);  // the options hang on it
  // Every live friend is either the ship (type 1) or type 16 or above.
  for (int i = 0; i < friendPool.capacity; ++i) {
    if (friendPool.slot[i].state) {
      EXPECT_TRUE(friendPool.slot[i].type == 1 || friendPool.slot[i].type >= 16);
    }
  }

  // The anchor, then the test range's controller in the next free slot.
  EXPECT_EQ(AliveCount(enemyPool), 2);
  EXPECT_EQ(enemyPool.slot[1].state, 1);
  EXPECT_EQ(enemyPool.slot[1].type, 9000);
  const GameObject& anchor = enemyPool.slot[0];
  EXPECT_EQ(anchor.state, 1);
  EXPECT_EQ(anchor.type, 9900);
  EXPECT_EQ(anchor.z, playZ);
  EXPECT_EQ(anchor.x, 0);
  // -0x100000 is -1048576 units.
  EXPECT_EQ(anchor.y, -0x100000);
  EXPECT_EQ(anchor.hitClass, 1);
  EXPECT_EQ(anchor.sequence, 0);
  EXPECT_EQ(anchor.drawKind, 5);
  for (ObjectPool* pool : {&shotPool, &bulletPool, &particlePool, &itemPool})
    EXPECT_EQ(AliveCount(*pool), 0);

  EXPECT_EQ(enemyPool.nextSerial, 10);
  EXPECT_EQ(shotsDisabled, 0);
  EXPECT_EQ(inputDisabled, 0);
  for (int f : scriptFlags) EXPECT_EQ(f, 0);
  EXPECT_EQ(weaponMode, 2);
  EXPECT_EQ(shotCooldown + gameOverTimer + invincibleTimer + smokeTimer, 0);
  EXPECT_EQ(stagePhase, 0);
  EXPECT_EQ(stageClearTimer, 0);
  EXPECT_EQ(shakeX | shakeY | shakeVX | shakeVY | shakeTimer, 0);
  EXPECT_EQ(cmx, 0);
  EXPECT_EQ(mapWide, 192);
  EXPECT_EQ(vramMaxUsed, 0) << "the HUD's MAX starts over each stage";

  // Left as set before, unlike the leftovers above.
  EXPECT_EQ(tileMaps[0].spawnCount, 3);
  EXPECT_EQ(checkpointIndex, 7);
  EXPECT_TRUE(TheTuneSounds());
}

TEST_F(StageSetupTest, EachStageLoadsItsMapsSheetsControllerAndTune) {
  struct Case { int stageId, area, controller, checkpoint, tune; };
  // Area 6 of stage 0 and area 0 of stage 17 give controller type 0, but slot 1 is still live, so
  // AliveCount stays 2.
  const Case cases[] = {
      {0, 1, 2000, 0, 0},  {0, 5, 2023, 0, 0},  {0, 6, 0, 0, 0},    // area 6: inert object
      {1, 1, 2050, 1, 1},  {1, 7, 2085, 1, 1},  {16, 3, 2809, 2, 8},
      {17, 4, 2825, 3, 9}, {17, 0, 0, 3, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stageId << " area " << c.area);
    // Sheets, mixer and bounds are reset between cases, so each case's checks see only its own
    // set-up; zeroed bounds must come back as -992..992 and 0..480.
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    kit::ResetMixer();
    musicHandle = -1;
    boundLeft = boundRight = boundTop = boundBottom = 0;
    WriteStageFiles(c.stageId);
    WriteTunes(c.tune);
    stageId = c.stageId;
    stageArea = c.area;
    SetUpStage();

    EXPECT_EQ(enemyPool.slot[0].type, 9900);
    EXPECT_EQ(enemyPool.slot[1].state, 1);
    EXPECT_EQ(enemyPool.slot[1].type, c.controller);
    EXPECT_EQ(AliveCount(enemyPool), 2);
    EXPECT_EQ(checkpointIndex, c.checkpoint);
    EXPECT_EQ(boundLeft, -992);
    EXPECT_EQ(boundRight, 992);
    EXPECT_EQ(boundTop, 0);
    EXPECT_EQ(boundBottom, 480);

    for (const StageMapFile& m : kStageMapFiles) {
      if (m.stageId != c.stageId) continue;
      SCOPED_TRACE(m.path);
      const TileMap& t = tileMaps[m.map];
      EXPECT_EQ(t.columns, m.columns);
      EXPECT_EQ(t.rows, m.rows);
      // The single chip at column 0 of the bottom row gives trigger 1 * 65536 + 0.
      EXPECT_EQ(t.spawnCount, 1);
      EXPECT_EQ(t.spawns[0].trigger, 65536);
      // Parameter 230 lies in the marker range 224..254, so maps loaded with markers hold exactly
      // one.
      EXPECT_EQ(t.markerCount, m.withMarkers ? 1 : 0);
    }
    for (const StageSheet& s : kStageSheets) {
      if (s.stageId != c.stageId) continue;
      SCOPED_TRACE(s.layout.path);
      int frames = 0;
      // The slot's cell count must equal the frames of all the layout's runs added up.
      for (int r = 0; r < s.layout.runCount; ++r) frames += s.layout.runs[r].frames;
      EXPECT_EQ(graphSlots[s.layout.slot].loaded, 1);
      EXPECT_EQ(graphSlots[s.layout.slot].cellCount, frames);
    }
    EXPECT_TRUE(TheTuneSounds());
  }
}

TEST(FirstControllerTypeTest, AreasOutsideTheTableGiveTheInertType) {
  EXPECT_EQ(FirstControllerType(0, 4), 2021);
  EXPECT_EQ(FirstControllerType(16, 4), 2802);
  // Area 5 of stage 16, area 8 and area -3 of stage 1, and any area of stage 2 fall outside the
  // table and give 0.
  EXPECT_EQ(FirstControllerType(16, 5), 0);
  EXPECT_EQ(FirstControllerType(1, 8), 0);
  EXPECT_EQ(FirstControllerType(1, -3), 0);
  EXPECT_EQ(FirstControllerType(2, 1), 0);
}

}  // namespace
