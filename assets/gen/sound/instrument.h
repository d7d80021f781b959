// The music's instruments: one subtractive voice (unison oscillators or two-operator FM,
// envelopes, a sweeping filter, glide and vibrato) and one drum kit. Each note is rendered on
// its own into a stereo buffer; the song mixer places it.
#pragma once

#include <string>
#include <vector>

#include "sound/params.h"
#include "sound/score.h"
#include "sound/synth.h"

namespace snd {

struct Instrument {
  bool kit = false;
  // Oscillators.
  Wave wave1 = kSaw, wave2 = kSaw;
  bool osc2 = false;
  double pulseWidth = 0.5;
  double semi2 = 0, detune2 = 0, mix2 = 0;   // osc 2: semitones, cents, level
  int unison = 1;
  double spread = 0, width = 0;             // unison detune (cents) and stereo width 0..1
  double sub = 0, noise = 0;                // sub-octave square and white noise levels
  double fmIndex = 0, fmRatio = 1, fmDecay = 0;
  // Envelopes (seconds; sustain 0..1).
  double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.1;
  // Filter: 0 none, 1 low-pass, 2 band-pass, 3 high-pass.
  int filter = 1;
  double cutoff = 4000, resonance = 0.1, filterEnv = 0, filterAttack = 0.001, filterDecay = 0.2;
  double keyTrack = 0.5, velocityFilter = 1.0;
  // Pitch.
  double glide = 0.05, vibrato = 0, vibratoHz = 5.5, vibratoDelay = 0.25;
  double pitchEnv = 0, pitchDecay = 0.05;
  double drive = 0, gainDb = 0;  // overdrive (the kit's: of every piece; 0 clean), level
  // Drum kit. Every piece has its own recipe; these settings turn one kit into another.
  // Kick: a sine swept from kickHz down to kickEndHz over kickSweep, a filtered noise click
  // of kickClick at kickClickHz, saturated by kickDrive.
  double kickHz = 150, kickEndHz = 46, kickDecay = 0.3, kickSweep = 0.035, kickClick = 0.6,
         kickClickHz = 2500, kickDrive = 1.6;
  // Snare: two body tones (snareHz and about 1.8 times it) and noise in the band
  // snareLow..snareHigh; snareRing adds a metallic clang at snareRingHz (a steel shell).
  double snareHz = 185, snareTone = 1.0, snareToneDecay = 0.05, snareNoise = 0.9, snareLow = 900,
         snareHigh = 9000, snareDecay = 0.14, snareRing = 0, snareRingHz = 540;
  // Hats and cymbals: a cluster of six square waves on hatHz (hatMetal of it) with noise
  // (hatNoise), high-passed at hatCut with resonance hatRes.
  double hatHz = 420, hatMetal = 1.0, hatNoise = 0.5, hatCut = 7200, hatRes = 0.2, hatDecay = 0.04,
         openHatDecay = 0.28, crashDecay = 1.3, crashCut = 4200;
  double clapHz = 1150, tomTune = 1.0, tomDecay = 0.22, tomSweep = 0.6, rimHz = 1700,
         rimDecay = 0.012;
  // The kit's own room: a short reverb the pieces ring into, wet level 0..1, size 0..1 and
  // damping 0..1 (dark walls), with pre-delay roomDelay seconds.
  double room = 0, roomSize = 0.3, roomDamp = 0.5, roomDelay = 0.008;
};

// Reads an instrument's settings; false with the reason for an unknown or bad setting.
bool ReadInstrument(const Params& p, Instrument* out, std::string* error);

// Seconds a kit's room rings on after a hit (0 without a room).
double KitRoomTail(const Instrument& kit);
// The kit's room over a stereo buffer of its hits (interleaved), added in place: the buffer
// should already run KitRoomTail seconds past its last hit.
void AddKitRoom(const Instrument& kit, std::vector<float>* stereo);

// One note into out (interleaved stereo, resized to fit the note with its release), at
// samplesPerStep samples per score step. seed varies the oscillators' starting phases.
void RenderNote(const Instrument& inst, const NoteEvent& note, double samplesPerStep,
                uint32_t seed, std::vector<float>* out);

}  // namespace snd
