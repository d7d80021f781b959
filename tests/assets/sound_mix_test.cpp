// Ten seconds of play over each stage tune and the boss tune (from twenty seconds in, past
// the quiet openings), mixed by the kit's mixer at the default volumes with the effects at
// the game's rates (sound_mix.h), listened to by measure: nothing clips, the output stage
// seldom has to limit, no effect drowns in the music, and the music is not buried under the
// ship's own shots.
#include <gtest/gtest.h>

#include <string>

#include "assets/sound_mix.h"

namespace {

// The mix's loudest sample stays this far under full scale.
constexpr double kPeakCeilingDb = -1.0;
// At most this share of samples goes over 0.75, where the output stage starts to bend.
constexpr double kLimitedShare = 0.001;
// Each effect's loudest 50 ms against the music in the effect's own octave: no play sinks
// more than kWorstMarginDb under it (past that it is masked); an effect heard often (three
// plays or more) stands over it in the median of its plays. The ship's shot is the one
// exception: a stream every third frame, it is meant to sit at the music's level in its
// octave, neither lost nor on top, so its median may fall kShotMedianMarginDb under.
constexpr double kWorstMarginDb = -6.0;
constexpr double kMedianMarginDb = 0.0;
constexpr double kShotMedianMarginDb = -1.0;
// While the ship fires, the music stays this much louder than the stream of shots.
constexpr double kMusicOverShotsDb = 3.0;

struct Case {
  int tune;
  const char* name;
} const kCases[] = {
    {0, "stage_00"}, {1, "stage_01"}, {8, "stage_ex01"}, {9, "stage_ex02"}, {11, "boss"},
};

TEST(SoundMix, TenSecondsOfPlayOverEachStageTuneNeitherClipsNorMasks) {
  mixplan::Plan plan = mixplan::TestRangePlan(int(10.0 / mixplan::kFrameSeconds));
  plan.musicLeadIn = int(20.0 / mixplan::kFrameSeconds);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const mixplan::Report r = mixplan::Measure(K2_PROGRAM_DIR, c.tune, plan);
    EXPECT_LT(r.peakDb, kPeakCeilingDb);
    EXPECT_LE(r.limitedShare, kLimitedShare);
    EXPECT_GE(r.musicDb - r.shotsDb, kMusicOverShotsDb);
    for (const mixplan::EffectReport& e : r.effects) {
      SCOPED_TRACE(e.name);
      ASSERT_GT(e.plays, 0);  // the plan plays every followed effect within ten seconds
      EXPECT_GE(e.worstMarginDb, kWorstMarginDb);
      if (e.plays >= 3) {
        EXPECT_GE(e.medianMarginDb, e.name == "shot" ? kShotMedianMarginDb : kMedianMarginDb);
      }
    }
  }
}

}  // namespace
