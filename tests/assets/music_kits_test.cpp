// Every tune plays its own drum kit and its own lead. Single hits of each tune's kit (with
// the kit's own room) are played through the generator's instruments and their spectra
// compared, and so is one note of each tune's lead.
//
// The measure of a sound: its energy in third-octave bands from 50 Hz to 16 kHz, each in dB
// against its strongest band and floored at -40 dB (the colour, not the level). Two sounds
// differ by the RMS of their bands' differences. Two kits differ by the mean of that over
// the pieces both tunes play, and must stand kKitsApartDb apart, each shared piece at least
// kPieceApartDb; two leads on the same note kLeadsApartDb. For scale: the tunes that shared
// two presets before they had their own kits measured 0.0 to 0.8 dB apart, and their leads
// 0.0 to 2.4 dB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/sound_measure.h"
#include "sound/instrument.h"
#include "sound/score.h"

namespace {

constexpr double kKitsApartDb = 4.0;
constexpr double kPieceApartDb = 2.0;
constexpr double kLeadsApartDb = 3.0;

const std::string kSoundSources = std::string(K2_SOURCE_DIR) + "/assets/sound/";

const char* const kTunes[] = {"stage_00", "stage_01", "stage_ex01", "stage_ex02",
                              "boss",     "clear",    "title",      "over"};

struct Tune {
  std::string name;
  snd::Instrument kit, lead;
  std::set<int> pieces;  // indices into kDrumLetters the tune plays
};

// A tune's score read as the generator reads it: its kit, the drum pieces it plays and its
// lead (the channel named lead, or voice where a choir sings the tune).
Tune LoadTune(const std::string& name) {
  Tune t;
  t.name = name;
  std::vector<std::string> presets, lines;
  EXPECT_TRUE(snd::ReadLines(kSoundSources + "instruments.txt", &presets));
  EXPECT_TRUE(snd::ReadLines(kSoundSources + "music/" + name + ".txt", &lines));
  snd::Score score;
  std::string error;
  EXPECT_TRUE(snd::ParseScore(presets, lines, &score, &error)) << name << ": " << error;
  int kitChannel = -1;
  for (size_t c = 0; c < score.channels.size(); ++c) {
    const snd::Channel& ch = score.channels[c];
    snd::Instrument inst;
    EXPECT_TRUE(snd::ReadInstrument(score.instruments.at(ch.instrument), &inst, &error)) << error;
    if (inst.kit) {
      t.kit = inst;
      kitChannel = int(c);
    } else if (ch.name == "lead" || ch.name == "voice") {
      t.lead = inst;
    }
  }
  for (const snd::NoteEvent& n : score.notes)
    if (n.channel == kitChannel) t.pieces.insert(int(n.note));
  return t;
}

std::vector<float> Mono(const std::vector<float>& stereo) {
  std::vector<float> m(stereo.size() / 2);
  for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return m;
}

// One hit of a piece as the tune plays it, ringing out in the kit's room.
std::vector<float> Hit(const snd::Instrument& kit, int piece) {
  snd::NoteEvent e;
  e.note = piece;
  e.velocity = 0.8f;
  std::vector<float> out;
  snd::RenderNote(kit, e, 5000.0, 1u, &out);
  out.resize(out.size() + 2 * size_t(snd::KitRoomTail(kit) * snd::kRate), 0.0f);
  snd::AddKitRoom(kit, &out);
  return Mono(out);
}

std::vector<double> Colour(const std::vector<float>& s) {
  std::vector<double> bands = measure::BandShape(s);
  for (double& b : bands) b = std::max(-40.0, b);
  return bands;
}

double BandDistanceDb(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / double(a.size()));
}

class MusicKits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tunes_ = new std::vector<Tune>;
    for (const char* name : kTunes) tunes_->push_back(LoadTune(name));
  }
  static void TearDownTestSuite() {
    delete tunes_;
    tunes_ = nullptr;
  }
  static std::vector<Tune>* tunes_;
};
std::vector<Tune>* MusicKits::tunes_ = nullptr;

TEST_F(MusicKits, EveryTuneHasAKitAndALead) {
  for (const Tune& t : *tunes_) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(t.kit.kit);
    EXPECT_FALSE(t.pieces.empty());
    EXPECT_FALSE(t.lead.kit);
  }
}

TEST_F(MusicKits, EachTunesKitDiffersInColourFromEveryOther) {
  std::map<std::pair<size_t, int>, std::vector<double>> bands;
  for (size_t i = 0; i < tunes_->size(); ++i)
    for (int piece : (*tunes_)[i].pieces) bands[{i, piece}] = Colour(Hit((*tunes_)[i].kit, piece));
  for (size_t i = 0; i < tunes_->size(); ++i) {
    for (size_t j = i + 1; j < tunes_->size(); ++j) {
      const Tune &a = (*tunes_)[i], &b = (*tunes_)[j];
      SCOPED_TRACE(a.name + " / " + b.name);
      double sum = 0;
      int shared = 0;
      for (int piece : a.pieces) {
        if (!b.pieces.count(piece)) continue;
        const double d = BandDistanceDb(bands[{i, piece}], bands[{j, piece}]);
        EXPECT_GE(d, kPieceApartDb) << "piece " << snd::kDrumLetters[piece];
        sum += d;
        ++shared;
      }
      if (shared > 0) { EXPECT_GE(sum / shared, kKitsApartDb); }
    }
  }
}

// The kick, the snare and the hat each keep their place in the spectrum whatever the kit:
// a kit stays a kit (kick lowest, hat highest), only its colours move.
TEST_F(MusicKits, KicksSitBelowSnaresAndSnaresBelowHats) {
  const int kick = 0, snare = 1, hat = 2;
  for (const Tune& t : *tunes_) {
    if (!t.pieces.count(kick) || !t.pieces.count(snare) || !t.pieces.count(hat)) continue;
    SCOPED_TRACE(t.name);
    const double k = measure::CentroidHz(measure::BandShape(Hit(t.kit, kick)));
    const double s = measure::CentroidHz(measure::BandShape(Hit(t.kit, snare)));
    const double h = measure::CentroidHz(measure::BandShape(Hit(t.kit, hat)));
    EXPECT_LT(k * 1.5, s);
    EXPECT_LT(s * 1.5, h);
  }
}

TEST_F(MusicKits, NoTwoTunesLeadsSoundAlike) {
  std::vector<std::vector<double>> colours;
  for (const Tune& t : *tunes_) {
    snd::NoteEvent e;
    e.note = 72;  // C5, in every lead's range
    e.length = 8;
    std::vector<float> out;
    snd::RenderNote(t.lead, e, snd::kRate / 16.0, 1u, &out);
    colours.push_back(Colour(Mono(out)));
  }
  for (size_t i = 0; i < colours.size(); ++i)
    for (size_t j = i + 1; j < colours.size(); ++j)
      EXPECT_GE(BandDistanceDb(colours[i], colours[j]), kLeadsApartDb)
          << (*tunes_)[i].name << " / " << (*tunes_)[j].name;
}

}  // namespace
