// Scores for the tunes, written as text in the manner of a tracker: patterns of steps,
// sections that stack one pattern row per channel over a bar-by-bar chord line, and a song
// order with a mark where the loop begins. assets/sound/music/README.txt describes the
// language; this reads it and lays the notes out on one time line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sound/params.h"

namespace snd {

// Drum pieces, by their letter in drum patterns.
constexpr char kDrumLetters[] = "kshocrptmTxz";

struct NoteEvent {
  int channel = 0;
  double step = 0;       // start, in steps from the start of the song
  double length = 1;     // steps the key is held
  double note = 60;      // MIDI note number; for drums the index in kDrumLetters
  float velocity = 0.8f;
  // Legato changes while the key stays down (a slide to a new note): step offset, note.
  std::vector<std::pair<double, double>> glides;
};

struct Channel {
  std::string name;
  std::string instrument;
  Params mix;            // vol pan oct dly rev duck
};

struct Score {
  std::string name;
  double bpm = 0;        // 0 until known
  int loopMs = -1;       // -1: the tune plays once
  int stepsPerBar = 16;
  double tailSeconds = 4;
  double delaySteps = 3, delayFeedback = 0.3;
  double reverbSize = 0.8, reverbDamp = 0.5;
  double loudness = -15;    // target RMS in dBFS before the peak limit
  double pocketDb = 0;      // a dip (negative dB) around 800 Hz that leaves the effects room
  std::map<std::string, Params> instruments;  // name -> settings (preset already merged)
  std::vector<Channel> channels;
  // The song laid out: every note of one pass through the song order, the step where the
  // loop mark stands (the loop body runs from there to totalSteps), and the length.
  std::vector<NoteEvent> notes;
  double loopStep = 0;
  double totalSteps = 0;
};

// presets: the lines of instruments.txt; lines: the tune's score.
bool ParseScore(const std::vector<std::string>& presets, const std::vector<std::string>& lines,
                Score* out, std::string* error);

}  // namespace snd
