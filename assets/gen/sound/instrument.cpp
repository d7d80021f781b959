/*
 * Renders single notes of an instrument into interleaved stereo buffers and reads instruments from
 * parameter sets. ReadInstrument fills an Instrument either as a drum kit or as a synth;
 * RenderNote then sends kits to RenderDrum, which picks a recipe by the piece's letter, and synths
 * to RenderSynth, which runs unison oscillators, filter, drive and envelope per sample. AddKitRoom
 * afterwards runs a mixed kit track through a stereo comb-and-all-pass reverb, and KitRoomTail
 * estimates how long that reverb rings. Every random value comes from a Noise seeded by the
 * caller, so equal seeds give equal samples.
 */
#include "sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace snd {

namespace {

// Maps a wave name to its enum; any other name leaves *out untouched and returns false.
bool ReadWave(const std::string& name, Wave* out) {
  if (name == "saw") *out = kSaw;
  else if (name == "square") *out = kSquare;
  else if (name == "tri") *out = kTriangle;
  else if (name == "sine") *out = kSine;
  else return false;
  return true;
}

// A rational stand-in for tanh, the saturation of an overdriven amplifier: cheap enough to
// run on every sample of every voice.
inline double SoftSaturate(double x) {
  // At ±3 the curve already equals ±1 (3 × 36 / 108), so clipping there joins it without a step.
  if (x > 3.0) return 1.0;
  if (x < -3.0) return -1.0;
  return x * (27.0 + x * x) / (27.0 + 9.0 * x * x);
}

// Constant-power placement: pan -1 (left) .. 1 (right).
void PanGains(double pan, float* left, float* right) {
  // Pan -1 gives angle 0 (left 1, right 0); pan 0 gives π/4, both 0.7071, so left² + right² stays
  // 1.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  *left = float(std::cos(angle));
  *right = float(std::sin(angle));
}

void RenderSynth(const Instrument& in, const NoteEvent& e, double sps, uint32_t seed,
                 std::vector<float>* out) {
  // The key is held for the note's length in steps times samples per step, at least one sample;
  // the release is set in seconds and follows it.
  const size_t gate = std::max<size_t>(1, size_t(std::lround(e.length * sps)));
  const size_t releaseLength = std::max<size_t>(1, size_t(std::lround(in.release * kRate)));
  const size_t total = gate + releaseLength;
  out->resize(total * 2);  // every sample is written below

  Noise rng(seed);
  // Unison is limited to the seven slots of the per-voice arrays.
  const int uni = std::clamp(in.unison, 1, 7);
  Osc osc1[7], osc2[7];
  double carrier[7] = {}, modulator[7] = {};
  double ratio[7];
  float voiceL[7], voiceR[7];
  // Dividing by √voices keeps the summed level roughly steady as voices are added.
  const float voiceNorm = 1.0f / std::sqrt(float(uni));
  for (int k = 0; k < uni; ++k) {
    osc1[k].phase = rng.Unit();
    osc2[k].phase = rng.Unit();
    carrier[k] = rng.Unit();
    // Voices are spread evenly over -1..1: with three voices x is -1, 0, 1, detuned by ±spread
    // cents and panned by ±width.
    double x = uni > 1 ? 2.0 * k / (uni - 1) - 1.0 : 0.0;
    ratio[k] = std::exp2(in.spread * x / 1200.0);
    PanGains(in.width * x, &voiceL[k], &voiceR[k]);
    voiceL[k] *= voiceNorm;
    voiceR[k] *= voiceNorm;
  }
  // The second oscillator's offset in semitones and cents, as a frequency ratio.
  const double ratio2 = std::exp2((in.semi2 * 100.0 + in.detune2) / 1200.0);
  Osc subOsc;
  Svf left, right;
  // One-pole smoothing that covers about 95% (1 - e^-3) of a pitch change in glide seconds;
  // without glide the coefficient is 1 and pitch jumps at once.
  const double glideCoef = in.glide > 0 ? 1.0 - std::exp(-3.0 / (in.glide * kRate)) : 1.0;
  // Dividing by the saturation of a full-scale input keeps a signal of 1 at 1 whatever the drive.
  const double driveNorm = in.drive > 0 ? SoftSaturate(in.drive) : 1.0;
  const float gain = Db(in.gainDb) * e.velocity;

  // Attack, then decay toward the sustain level while the key is down; after it, a release
  // that reaches exactly zero at its end.
  auto held = [&](double t) {
    // The decay's time constant is decay/5, so the level is within about 0.7% of sustain after
    // decay seconds.
    return t < in.attack ? t / in.attack
                         : in.sustain + (1.0 - in.sustain) * std::exp(-(t - in.attack) * 5.0 / in.decay);
  };
  const double envAtGate = held(double(gate) / kRate);
  auto EnvelopeAt = [&](size_t i) {
    if (i < gate) return held(double(i) / kRate);
    double u = std::min(1.0, double(i - gate) / double(releaseLength));
    // The (1 - u) factor brings the exponential fall to exactly zero at u = 1; later samples clamp
    // to u = 1 and stay at zero.
    return envAtGate * std::exp(-5.0 * u) * (1.0 - u);
  };
  double envFrom = 0.0, envStep = 0.0;

  double pitch = e.note, target = e.note;
  size_t nextGlide = 0;
  double freq = NoteHz(pitch);
  for (size_t i = 0; i < total; ++i) {
    const double t = double(i) / kRate;
    // Each glide is a (step, target note) pair, sorted by step; every pair whose time has come is
    // taken, the last one winning.
    while (nextGlide < e.glides.size() && double(i) >= e.glides[nextGlide].first * sps)
      target = e.glides[nextGlide++].second;
    pitch += (target - pitch) * glideCoef;
    // Pitch, vibrato and filter coefficients are refreshed only every eight samples.
    if ((i & 7) == 0) {
      double n = pitch;
      if (in.pitchEnv != 0) n += in.pitchEnv * std::exp(-t / in.pitchDecay);
      if (in.vibrato > 0 && t > in.vibratoDelay) {
        // Vibrato fades in over 0.3 s after its delay.
        double fadeIn = std::min(1.0, (t - in.vibratoDelay) / 0.3);
        n += in.vibrato * fadeIn * std::sin(2 * kPi * in.vibratoHz * (t - in.vibratoDelay));
      }
      freq = NoteHz(n);
      // The filter's cutoff follows the key, its own envelope and the note's strength.
      double fenv = t < in.filterAttack ? t / in.filterAttack
                                        : std::exp(-(t - in.filterAttack) * 5.0 / in.filterDecay);
      // Every term is in octaves: with keyTrack 1 a note at 72 doubles the cutoff, and a velocity
      // of 0.8 leaves it unchanged.
      double cutoff = in.cutoff * std::exp2(in.keyTrack * (pitch - 60.0) / 12.0 +
                                            in.filterEnv * fenv +
                                            in.velocityFilter * (e.velocity - 0.8));
      left.Set(cutoff, in.resonance);
      right.Set(cutoff, in.resonance);
    }

    float l = 0.0f, r = 0.0f;
    for (int k = 0; k < uni; ++k) {
      const double f = freq * ratio[k];
      float v;
      if (in.fmIndex > 0) {
        double index = in.fmDecay > 0 ? in.fmIndex * std::exp(-t / in.fmDecay) : in.fmIndex;
        // Phases are kept in cycles and wrapped to 0..1 so they do not lose precision over long
        // notes.
        modulator[k] += f * in.fmRatio / kRate;
        modulator[k] -= std::floor(modulator[k]);
        carrier[k] += f / kRate;
        carrier[k] -= std::floor(carrier[k]);
        v = float(std::sin(2 * kPi * carrier[k] + index * std::sin(2 * kPi * modulator[k])));
      } else {
        v = osc1[k].Step(in.wave1, f, float(in.pulseWidth));
      }
      if (in.osc2) v += float(in.mix2) * osc2[k].Step(in.wave2, f * ratio2, float(in.pulseWidth));
      l += v * voiceL[k];
      r += v * voiceR[k];
    }
    float mono = 0.0f;
    // The sub oscillator is a square one octave below, shared by all unison voices.
    if (in.sub > 0) mono += float(in.sub) * subOsc.Step(kSquare, freq * 0.5);
    if (in.noise > 0) mono += float(in.noise) * rng.Bipolar();
    // The mono parts are placed in the centre at the same 0.7071 gain PanGains gives pan 0.
    l += mono * 0.7071f;
    r += mono * 0.7071f;

    if (in.filter != 0) {
      left.Run(l);
      right.Run(r);
      // Filter 1 takes the low-pass, 2 the band-pass, 3 the high-pass output.
      l = in.filter == 1 ? left.low : in.filter == 2 ? left.band : left.high;
      r = in.filter == 1 ? right.low : in.filter == 2 ? right.band : right.high;
    }
    if (in.drive > 0) {
      l = float(SoftSaturate(l * in.drive) / driveNorm);
      r = float(SoftSaturate(r * in.drive) / driveNorm);
    }

    // The amplitude envelope is worked out every eight samples and drawn straight between.
    if ((i & 7) == 0) {
      envFrom = EnvelopeAt(i);
      // EnvelopeAt past the end returns zero, so the last eight samples ramp down without reading
      // out of range.
      envStep = (EnvelopeAt(i + 8) - envFrom) / 8.0;
    }
    const double env = envFrom + envStep * double(i & 7);
    (*out)[2 * i] = l * float(env) * gain;
    (*out)[2 * i + 1] = r * float(env) * gain;
  }
}

// The drum kit. Each piece is a recipe of sine sweeps, filtered noise and the metallic
// cluster of square waves that analogue drum machines build their cymbals from; the kit's
// settings move each recipe (tuning, click, tone against noise, colour, saturation) so that
// every tune plays its own kit.
void RenderDrum(const Instrument& in, int piece, float velocity, uint32_t seed,
                std::vector<float>* out) {
  static const double kMetal[6] = {1.0, 1.3420, 1.2312, 1.6532, 1.9523, 2.1523};
  // A struck steel plate: partials that share no harmonic series.
  static const double kClang[3] = {1.0, 1.47, 2.09};
  // Duration and pan depend on the piece's letter; a letter not listed keeps 0.5 s, centred, and
  // renders silence.
  const char letter = kDrumLetters[piece];
  double seconds = 0.5, pan = 0.0;
  switch (letter) {
    case 'k': seconds = std::max(0.15, in.kickDecay * 3); break;
    case 's': case 'p':
      seconds = std::max(0.5, std::max(in.snareDecay, in.snareRing > 0 ? 0.2 : 0.0) * 4);
      pan = -0.05;
      break;
    case 'h': seconds = in.hatDecay * 6; pan = 0.3; break;
    case 'o': seconds = in.openHatDecay * 5; pan = 0.3; break;
    case 'c': seconds = in.crashDecay * 4; pan = -0.35; break;
    case 'r': seconds = 1.6; pan = 0.4; break;
    case 't': seconds = std::max(0.3, in.tomDecay * 3.6); pan = 0.35; break;
    case 'm': seconds = std::max(0.3, in.tomDecay * 3.2); pan = 0.0; break;
    case 'T': seconds = std::max(0.3, in.tomDecay * 2.8); pan = -0.35; break;
    case 'x': seconds = std::max(0.1, in.rimDecay * 8); pan = 0.15; break;
    case 'z': seconds = 0.35; pan = -0.2; break;
  }
  // Every length is a multiple of a decay time, so a longer decay also lengthens the buffer.
  const size_t total = size_t(seconds * kRate);
  out->resize(total * 2);  // every sample is written below
  Noise rng(seed);
  Osc metal[6], tone;
  Svf hp, lp, bp;
  double phase = 0.0;
  float gl, gr;
  PanGains(pan, &gl, &gr);
  // Three tom pitches, low 't' 82 Hz, middle 'm' 116 Hz, high 165 Hz, all scaled by the kit's
  // tuning.
  const double tomHz = (letter == 't' ? 82 : letter == 'm' ? 116 : 165) * in.tomTune;
  switch (letter) {
    case 's': hp.Set(in.snareLow, 0.1); lp.Set(in.snareHigh, 0.0); break;
    case 'p': bp.Set(in.clapHz, 0.35); break;
    case 'h': case 'o': hp.Set(in.hatCut, in.hatRes); break;
    case 'c': hp.Set(in.crashCut, 0.1); break;
    case 'r': hp.Set(in.hatCut * 0.76, 0.3); break;
    case 'x': bp.Set(in.rimHz * 1.06, 0.5); break;
    case 'k': lp.Set(in.kickClickHz, 0.0); break;
    default: lp.Set(2500, 0.0); break;
  }
  // Like driveNorm in RenderSynth, keeps a full-scale hit at full scale.
  const double driveNorm = in.drive > 0 ? std::tanh(in.drive) : 1.0;
  for (size_t i = 0; i < total; ++i) {
    const double t = double(i) / kRate;
    // A 0.8 ms fade-in.
    const double click = std::min(1.0, t / 0.0008);  // never a hard first sample
    double v = 0.0;
    switch (letter) {
      case 'k': {
        // The pitch sweeps exponentially from kickHz down toward kickEndHz with time constant
        // kickSweep.
        double f = in.kickEndHz + (in.kickHz - in.kickEndHz) * std::exp(-t / in.kickSweep);
        phase += f / kRate;
        double body = std::sin(2 * kPi * phase) * std::exp(-t / in.kickDecay);
        lp.Run(rng.Bipolar());
        // The click is low-passed noise that dies within a few milliseconds.
        double snap = lp.low * std::exp(-t / 0.004) * in.kickClick;
        v = in.kickDrive > 0 ? std::tanh(in.kickDrive * (body + snap)) / std::tanh(in.kickDrive)
                             : body + snap;
        break;
      }
      case 's': {
        const double bodyHz = in.snareHz;
        double body = in.snareTone *
                      (0.55 * std::sin(2 * kPi * bodyHz * t) * std::exp(-t / in.snareToneDecay) +
                       0.3 * std::sin(2 * kPi * bodyHz * 1.78 * t) *
                           std::exp(-t / (0.7 * in.snareToneDecay)));
        // Noise is band-limited between snareLow (high-pass) and snareHigh (low-pass).
        hp.Run(rng.Bipolar());
        lp.Run(hp.high);
        v = body + in.snareNoise * lp.low * std::exp(-t / in.snareDecay);
        if (in.snareRing > 0) {
          double ring = 0.0;
          for (int k = 0; k < 3; ++k)
            ring += std::sin(2 * kPi * in.snareRingHz * kClang[k] * t) / double(k + 1);
          v += in.snareRing * 0.5 * ring * std::exp(-t / 0.18);
        }
        break;
      }
      case 'p': {
        bp.Run(rng.Bipolar());
        double env = 0.0;
        // A clap is three bursts 11 ms apart, each dying in 4.5 ms, then from 30 ms a longer tail
        // at 0.6.
        for (int b = 0; b < 3; ++b) {
          double tb = t - 0.011 * b;
          if (tb >= 0) env = std::max(env, std::exp(-tb / 0.0045));
        }
        if (t > 0.03) env = std::max(env, 0.6 * std::exp(-(t - 0.03) / 0.11));
        v = 2.2 * bp.band * env;
        break;
      }
      case 'h': case 'o': case 'c': case 'r': {
        // Ride and crash share the hat's six square waves, transposed by 1.45 and 0.9.
        double base = letter == 'r' ? in.hatHz * 1.45 : letter == 'c' ? in.hatHz * 0.9 : in.hatHz;
        double m = 0.0;
        for (int k = 0; k < 6; ++k) m += metal[k].Step(kSquare, base * kMetal[k]);
        // The crash uses a fixed noise amount instead of the hat's.
        double n = (letter == 'c' ? 0.9 : in.hatNoise) * rng.Bipolar();
        hp.Run(float(in.hatMetal * m / 6.0 + n));
        double decay = letter == 'h' ? in.hatDecay : letter == 'o' ? in.openHatDecay
                     : letter == 'c' ? in.crashDecay : 0.55;
        v = 1.4 * hp.high * std::exp(-t / decay);
        // The ride adds a bell tone.
        if (letter == 'r') v += 0.25 * std::sin(2 * kPi * 3150 * t) * std::exp(-t / 0.3);
        break;
      }
      case 't': case 'm': case 'T': {
        // The tom starts up to tomSweep above its pitch and settles within about 40 ms.
        double f = tomHz * (1.0 + in.tomSweep * std::exp(-t / 0.04));
        phase += f / kRate;
        lp.Run(rng.Bipolar());
        v = std::sin(2 * kPi * phase) * std::exp(-t / in.tomDecay) +
            0.3 * lp.low * std::exp(-t / 0.02);
        break;
      }
      case 'x': {
        // A rimshot is a square at rimHz plus noise through a band-pass tuned a little above it.
        bp.Run(tone.Step(kSquare, in.rimHz) * 0.5f + rng.Bipolar());
        v = 1.5 * bp.band * std::exp(-t / in.rimDecay);
        break;
      }
      case 'z': {
        // The zap is a saw falling from about 2380 Hz to 180 Hz.
        double f = 180 + 2200 * std::exp(-t / 0.05);
        lp.Run(tone.Step(kSaw, f));
        v = lp.low * std::exp(-t / 0.09);
        break;
      }
    }
    if (in.drive > 0) v = std::tanh(in.drive * v) / driveNorm;
    // The last few milliseconds fade so a piece never stops on a step.
    double end = std::min(1.0, double(total - i) / (0.004 * kRate));
    // Velocity and the kit's gain in decibels scale every piece alike.
    float s = float(v * click * end * velocity * Db(in.gainDb));
    (*out)[2 * i] = s * gl;
    (*out)[2 * i + 1] = s * gr;
  }
}

// The kit's room: six damped combs a side and two all-passes, all scaled with the room's
// size, fed after a short pre-delay. Small and damp it is a padded booth; large and bright
// it is a hall of stone or ice.
struct KitRoom {
  // Per side: six combs, two all-passes and each comb's damping state.
  std::vector<DelayLine> combs[2], passes[2];
  std::vector<float> store[2];
  DelayLine pre;
  float feedback, damp;

  explicit KitRoom(const Instrument& kit)
      : pre(size_t(std::max(1.0, kit.roomDelay * kRate))) {
    // Comb and all-pass lengths in samples; the right side adds 19 samples so the two sides
    // decorrelate.
    static const int kCombs[6] = {557, 617, 691, 751, 811, 877};
    static const int kPasses[2] = {225, 341};
    // Room size 0..1 scales every delay from half to double.
    const double scale = 0.5 + 1.5 * std::clamp(kit.roomSize, 0.0, 1.0);
    for (int side = 0; side < 2; ++side) {
      for (int n : kCombs) combs[side].emplace_back(size_t((n + side * 19) * scale));
      for (int n : kPasses) passes[side].emplace_back(size_t((n + side * 19) * scale));
      store[side].assign(6, 0.0f);
    }
    // Larger rooms also feed back more, from 0.55 to 0.88.
    feedback = float(0.55 + 0.33 * std::clamp(kit.roomSize, 0.0, 1.0));
    damp = float(0.6 * std::clamp(kit.roomDamp, 0.0, 1.0));
  }
  void Run(float x, float* left, float* right) {
    pre.Write(x);
    // The pre-delayed input enters at a low level, since six combs are summed.
    const float in = pre.Read() * 0.11f;
    float out[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      for (size_t c = 0; c < 6; ++c) {
        DelayLine& line = combs[side][c];
        float y = line.Read();
        // A one-pole low-pass inside each comb's loop: more damp loses the highs faster.
        store[side][c] = y * (1 - damp) + store[side][c] * damp;
        line.Write(in + store[side][c] * feedback);
        out[side] += y;
      }
      for (DelayLine& a : passes[side]) {
        float b = a.Read();
        // An all-pass with gain 0.5: the delay stores input plus half its own output, and the
        // output is that stored value minus the input.
        a.Write(out[side] + b * 0.5f);
        out[side] = b - out[side];
      }
    }
    *left = out[0];
    *right = out[1];
  }
};

}  // namespace

double KitRoomTail(const Instrument& kit) {
  if (kit.room <= 0) return 0.0;
  const double size = std::clamp(kit.roomSize, 0.0, 1.0);
  // An average comb length of 714 samples, scaled like the combs.
  const double combSeconds = 714.0 * (0.5 + 1.5 * size) / kRate;
  const double feedback = 0.55 + 0.33 * size;
  // The combs fall 60 dB after 3 / -log10(feedback) trips: at size 0.5 that is about 20.6 trips of
  // 892.5 samples, roughly 18400 samples, plus the pre-delay, capped at 3 s.
  return std::min(3.0, kit.roomDelay + 3.0 * combSeconds / -std::log10(feedback));
}

void AddKitRoom(const Instrument& kit, std::vector<float>* stereo) {
  if (kit.room <= 0) return;
  KitRoom room(kit);
  const float wet = float(kit.room);
  // Both channels are summed into one input, and the wet signal is added on top of the dry one; an
  // odd trailing value is left alone.
  for (size_t i = 0; i + 1 < stereo->size(); i += 2) {
    float l, r;
    room.Run(((*stereo)[i] + (*stereo)[i + 1]) * 0.5f, &l, &r);
    (*stereo)[i] += l * wet;
    (*stereo)[i + 1] += r * wet;
  }
}

bool ReadInstrument(const Params& p, Instrument* out, std::string* error) {
  Instrument& in = *out;
  // Anything other than "kit" is read as a synth.
  in.kit = p.Text("type", "synth") == "kit";
  if (in.kit) {
    struct Setting {
      const char* key;
      double* value;
    } const settings[] = {
        {"kickf", &in.kickHz},         {"kickend", &in.kickEndHz},
        {"kickdecay", &in.kickDecay},  {"kicksweep", &in.kickSweep},
        {"kickclick", &in.kickClick},  {"kickclickf", &in.kickClickHz},
        {"kickdrive", &in.kickDrive},  {"snaref", &in.snareHz},
        {"snaretone", &in.snareTone},  {"snaretonedecay", &in.snareToneDecay},
        {"snarenoise", &in.snareNoise}, {"snarelo", &in.snareLow},
        {"snarehi", &in.snareHigh},    {"snaredecay", &in.snareDecay},
        {"snarering", &in.snareRing},  {"snareringf", &in.snareRingHz},
        {"hatf", &in.hatHz},           {"hatmetal", &in.hatMetal},
        {"hatnoise", &in.hatNoise},    {"hatcut", &in.hatCut},
        {"hatres", &in.hatRes},        {"hatdecay", &in.hatDecay},
        {"ohatdecay", &in.openHatDecay}, {"crashdecay", &in.crashDecay},
        {"crashcut", &in.crashCut},    {"clapf", &in.clapHz},
        {"tune", &in.tomTune},         {"tomdecay", &in.tomDecay},
        {"tomsweep", &in.tomSweep},    {"rimf", &in.rimHz},
        {"rimdecay", &in.rimDecay},    {"drive", &in.drive},
        {"room", &in.room},            {"roomsize", &in.roomSize},
        {"roomdamp", &in.roomDamp},    {"roomdelay", &in.roomDelay},
        {"gain", &in.gainDb},
    };
    // Each key that is missing keeps the value already in *out, so the caller's Instrument
    // supplies the defaults.
    for (const Setting& s : settings) *s.value = p.Num(s.key, *s.value);
    // Times and frequencies below these would divide by zero or stop a piece at once.
    for (double* d : {&in.kickDecay, &in.kickSweep, &in.snareToneDecay, &in.snareDecay,
                      &in.hatDecay, &in.openHatDecay, &in.crashDecay, &in.tomDecay, &in.rimDecay})
      *d = std::max(0.002, *d);
    for (double* f : {&in.kickClickHz, &in.snareLow, &in.snareHigh, &in.hatCut, &in.crashCut,
                      &in.clapHz, &in.rimHz})
      *f = std::max(20.0, *f);
  } else {
    if (!ReadWave(p.Text("w1", "saw"), &in.wave1)) return Fail(error, "bad w1");
    std::string w2 = p.Text("w2", "none");
    in.osc2 = w2 != "none";
    if (in.osc2 && !ReadWave(w2, &in.wave2)) return Fail(error, "bad w2");
    in.pulseWidth = p.Num("pw", in.pulseWidth);
    in.semi2 = p.Num("semi2", in.semi2);
    in.detune2 = p.Num("det2", in.detune2);
    // Unlike the other keys, the mix defaults to 1 with a second oscillator and 0 without,
    // whatever *out held.
    in.mix2 = p.Num("mix2", in.osc2 ? 1.0 : 0.0);
    in.unison = int(p.Num("uni", in.unison));
    in.spread = p.Num("spread", in.spread);
    in.width = p.Num("width", in.width);
    in.sub = p.Num("sub", in.sub);
    in.noise = p.Num("noise", in.noise);
    in.fmIndex = p.Num("fm", in.fmIndex);
    in.fmRatio = p.Num("fmratio", in.fmRatio);
    in.fmDecay = p.Num("fmdecay", in.fmDecay);
    in.attack = std::max(0.001, p.Num("a", in.attack));
    in.decay = std::max(0.001, p.Num("d", in.decay));
    in.sustain = p.Num("s", in.sustain);
    in.release = std::max(0.005, p.Num("r", in.release));
    std::string filter = p.Text("filt", "lp");
    // Any other name maps to -1 and is rejected.
    in.filter = filter == "none" ? 0 : filter == "lp" ? 1 : filter == "bp" ? 2 : filter == "hp" ? 3 : -1;
    if (in.filter < 0) return Fail(error, "bad filt");
    in.cutoff = p.Num("cut", in.cutoff);
    in.resonance = p.Num("res", in.resonance);
    in.filterEnv = p.Num("fenv", in.filterEnv);
    in.filterAttack = std::max(0.0005, p.Num("fa", in.filterAttack));
    in.filterDecay = std::max(0.001, p.Num("fd", in.filterDecay));
    in.keyTrack = p.Num("ktrack", in.keyTrack);
    in.velocityFilter = p.Num("vfilt", in.velocityFilter);
    in.glide = p.Num("glide", in.glide);
    in.vibrato = p.Num("vib", in.vibrato);
    in.vibratoHz = p.Num("vibhz", in.vibratoHz);
    in.vibratoDelay = p.Num("vibdelay", in.vibratoDelay);
    in.pitchEnv = p.Num("penv", in.pitchEnv);
    in.pitchDecay = std::max(0.001, p.Num("pdecay", in.pitchDecay));
    in.drive = p.Num("drive", in.drive);
    in.gainDb = p.Num("gain", in.gainDb);
  }
  // Only keys the branch taken asked for count as read, so a kit given synth keys, or a synth
  // given kit keys, fails here.
  if (!p.Unread().empty()) return Fail(error, "unknown settings: " + p.Unread());
  return true;
}

void RenderNote(const Instrument& inst, const NoteEvent& note, double samplesPerStep,
                uint32_t seed, std::vector<float>* out) {
  // For a kit the note number is the drum piece's index.
  if (inst.kit) RenderDrum(inst, int(note.note), note.velocity, seed, out);
  else RenderSynth(inst, note, samplesPerStep, seed, out);
}

}  // namespace snd
