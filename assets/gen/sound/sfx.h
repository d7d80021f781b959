// Sound effects in the manner of sfxr: each effect is a few layers, each layer one oscillator
// with a pitch slide, vibrato, an attack-hold-decay envelope and filters that can sweep. The
// presets live in assets/sound/effects.txt; this renders them.
#pragma once

#include <string>
#include <vector>

#include "sound/params.h"

namespace snd {

struct SfxLayer {
  std::string wave = "square";  // square saw sine tri noise pink brown fm metal
  double at = 0;            // start, seconds after the effect's start
  double freq = 440;        // Hz at the start
  double slide = 0;         // octaves per second
  double accel = 0;         // octaves per second per second
  double minFreq = 20, maxFreq = 20000;
  double vib = 0, vibHz = 6, vibDelay = 0;  // vibrato depth in semitones
  double duty = 0.5, dutySweep = 0;         // square's duty, change per second
  double arp = 1, arpTime = 0;              // frequency jumps by arp at arpTime
  double arp2 = 1, arpTime2 = 0;
  double repeat = 0;        // pitch slide and jumps start over every repeat seconds
  double sampleHold = 0;    // noise: new value this often per second (0: every sample)
  double attack = 0.001, hold = 0, decay = 0.2, punch = 0, curve = 1.5;
  double lp = 0, lpSlide = 0, lpRes = 0;  // low-pass cutoff (0: off), octaves per second
  double hp = 0, hpSlide = 0;
  double bp = 0, bpSlide = 0, bpRes = 0.5;
  double drive = 0;         // tanh saturation amount
  double crush = 0;         // hold each output value for 1/crush seconds (lo-fi grit)
  double trem = 0, tremHz = 8;
  double fmRatio = 1, fmIndex = 0, fmDecay = 0;  // wave fm: modulator ratio, index, fall time
  double gain = 1;
  int seed = 1;
};

struct SfxPreset {
  std::string name;         // the file name without .wav
  double peakDb = -3;       // the loudest sample after rendering (the ceiling when loud is set)
  double loudDb = 0;        // the loudest 50 ms RMS in dBFS (0: set by peak alone)
  double echoTime = 0, echoFeedback = 0;
  std::vector<SfxLayer> layers;
};

// Reads effects.txt: "effect NAME key=value...", then "layer WAVE key=value..." lines.
bool ParseEffects(const std::vector<std::string>& lines, std::vector<SfxPreset>* out,
                  std::string* error);

// Mono samples at 44.1 kHz, normalised to the preset's peak, ending in silence.
std::vector<float> RenderEffect(const SfxPreset& preset);

}  // namespace snd
