// A game is its input bytes: 3000 frames on the test range — flying, firing, shooting
// targets down, picking up their items and flying into trouble — played twice from the same
// start give the same state after every frame, and so does the playback of the bytes the
// first run recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "platform/driver.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "play/autopilot.h"
#include "play/debug_state.h"
#include "play/flight.h"
#include "play/stage_loop.h"
#include "play/stage_state.h"
#include "play/state_hash.h"
#include "play/test_range.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"

namespace {

constexpr int kFrames = 3000;
constexpr int kUp = 0x8, kDown = 0x1, kLeft = 0x2, kRight = 0x4, kShot = 0x10;

// What the player does, by the frame of the game (the record position being written).
// Every word stays within the bits a recording keeps (directions and buttons 1 to 3).
int ScenarioWord() {
  const int f = inputPosition - 33;
  if (f < 700) return AutopilotWord();  // shoot targets down, collect, dodge
  if (f < 1100) {
    // Charge up among the hovering targets and sweep from side to side: trouble.
    return kUp | kShot | ((f / 90) % 2 ? kRight : kLeft);
  }
  if (f < 1300) return (f / 40) % 2 ? kDown : 0;  // drift down without firing
  // Fly on, with spells of holding fire.
  const int w = AutopilotWord();
  return (f / 200) % 4 == 3 ? (w & ~kShot) : w;
}

struct Frame {
  StateHashes h;
};

class DeterminismTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DriverOptions headless;
    headless.headless = true;
    ConfigureKit(headless);
    kit::SetProgramFolder(K2_PROGRAM_DIR);
    BuildTrigTables();
    ShuffleRandomTable();
    SetProjectionConstants();
    SetPoolCapacities();
    DefaultKeys();
    InitMusicList();
    LoadSoundEffects();
    viewWidth = 384;
    debugMode = 0;
  }
  void TearDown() override {
    SetLiveInputSource(nullptr);
    replayMode = 0;
    for (int slot = 0; slot < kGraphSlotCount; ++slot) ReleaseSheet(slot);
    StopSoundHandle(musicHandle);
    DeleteSoundHandle(musicHandle);
    musicHandle = -1;
    kit::SetProgramFolder("");
    ConfigureKit(DriverOptions{});
  }

  static std::vector<Frame> Run(int mode) {
    replayMode = mode;
    ResetTestRangeGame();
    SetUpTestRange();
    SetLiveInputSource(ScenarioWord);
    std::vector<Frame> frames;
    frames.reserve(kFrames);
    for (int f = 0; f < kFrames; ++f) {
      StepGame();
      CountStageEnd();
      frames.push_back({HashGameStateParts()});
    }
    return frames;
  }

  // The first frame where the runs part, with what differs there.
  static void ExpectSame(const std::vector<Frame>& a, const std::vector<Frame>& b,
                         const char* what) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t f = 0; f < a.size(); ++f) {
      if (a[f].h.all == b[f].h.all) continue;
      std::string parts;
      for (int p = 0; p < kPoolCount; ++p)
        if (a[f].h.pool[p] != b[f].h.pool[p]) parts += std::string(" ") + poolNames[p];
      if (a[f].h.play != b[f].h.play) parts += " play-state";
      FAIL() << what << ": frame " << f << " differs in" << parts;
    }
  }
};

TEST_F(DeterminismTest, TheSameInputPlaysTheSameGameAndItsRecordPlaysItBack) {
  const std::vector<Frame> first = Run(0);

  // The scenario really played: it moved, shot targets down, picked up items, was hit.
  EXPECT_GT(stageStats[kTestRangeStageIndex][kEnemyPoints], 0);
  EXPECT_GT(stageStats[kTestRangeStageIndex][kHitPoints], 0);
  EXPECT_GT(meatTotal, 0);
  EXPECT_GT(stageStats[kTestRangeStageIndex][kItemPoints], 0);
  EXPECT_GE(missTotal, 1);
  EXPECT_EQ(inputPosition, 32 + kFrames);
  std::vector<signed char> recorded(inputRecord + 33, inputRecord + 33 + kFrames);

  const std::vector<Frame> second = Run(0);
  ExpectSame(first, second, "the second live run");
  EXPECT_EQ(std::vector<signed char>(inputRecord + 33, inputRecord + 33 + kFrames), recorded);

  const std::vector<Frame> playback = Run(1);
  ExpectSame(first, playback, "the playback");

  // And the hash does see a difference: one changed byte changes the game from there on.
  inputRecord[33 + 500] = static_cast<signed char>(inputRecord[33 + 500] ^ kLeft ^ kRight);
  const std::vector<Frame> changed = Run(1);
  EXPECT_EQ(changed[499].h.all, first[499].h.all);
  EXPECT_NE(changed[500].h.all, first[500].h.all);
}

// Stage 0 as the autopilot flies it, from the mid-boss's area and from the last boss's: two
// flights and the playback of the first one's record agree after every frame, bosses, parts,
// their bullets and the scenery included.
struct Stretch {
  int stage;
  int area;
  int mostEnemiesAbove;  // the busiest frame of the stretch holds more than this
};

class StageFlightDeterminismTest : public DeterminismTest,
                                   public ::testing::WithParamInterface<Stretch> {
 protected:
  static constexpr int kFlightFrames = 2400;

  struct Flight {
    std::vector<Frame> frames;
    int mostEnemies = 0;
    bool bossSeen = false;
  };

  static Flight Fly(Stretch stretch, int mode) {
    StartFlight(stretch.stage, stretch.area, 1);
    replayMode = mode;
    Flight flight;
    flight.frames.reserve(kFlightFrames);
    for (int f = 0; f < kFlightFrames; ++f) {
      FlyFrame();
      flight.frames.push_back({HashGameStateParts()});
      const int enemies = AliveCount(enemyPool);
      if (enemies > flight.mostEnemies) flight.mostEnemies = enemies;
      for (int i = 0; i < enemyPool.capacity; ++i) {
        const int t = enemyPool.slot[i].type;
        if (enemyPool.slot[i].state != 0 && t >= 1020 && t <= 1131)
          flight.bossSeen = true;
      }
    }
    EndFlight();
    return flight;
  }
};

TEST_P(StageFlightDeterminismTest, FlightsAndThePlaybackOfTheirRecordAgree) {
  const Stretch stretch = GetParam();
  const Flight first = Fly(stretch, 0);
  // The stretch is a real fight: a boss with its parts, or the turning platform with its
  // riders, and plenty around it.
  if (stretch.stage != 1 || stretch.area != 3) { EXPECT_TRUE(first.bossSeen); }
  EXPECT_GT(first.mostEnemies, stretch.mostEnemiesAbove);
  std::vector<signed char> recorded(inputRecord + 33, inputRecord + 33 + kFlightFrames);

  ExpectSame(first.frames, Fly(stretch, 0).frames, "the second flight");
  EXPECT_EQ(std::vector<signed char>(inputRecord + 33, inputRecord + 33 + kFlightFrames), recorded);
  ExpectSame(first.frames, Fly(stretch, 1).frames, "the playback");
}

// Stage 0's mid-boss and last boss; stage 1's turning platform with its riders, the wall
// boss 1080 and the last boss; the bosses of the extra stages, 1070 and 1130.
INSTANTIATE_TEST_SUITE_P(Bosses, StageFlightDeterminismTest,
                         ::testing::Values(Stretch{0, 2, 20}, Stretch{0, 5, 20}, Stretch{1, 2, 20},
                                           Stretch{1, 3, 20}, Stretch{1, 7, 10}, Stretch{16, 4, 10},
                                           Stretch{17, 4, 10}),
                         [](const ::testing::TestParamInfo<Stretch>& info) {
                           return "Stage" + std::to_string(info.param.stage) + "Area" +
                                  std::to_string(info.param.area);
                         });

}  // namespace
