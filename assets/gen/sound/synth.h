// The building blocks of our synthesizer, shared by the effects and the music: a fixed-seed
// noise source, band-limited oscillators, a state-variable filter, a delay line and a plate of
// comb and all-pass filters for reverb. All at 44.1 kHz, all deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// xorshift32: the same noise on every machine and every run.
struct Noise {
  uint32_t s = 0x9E3779B9u;
  explicit Noise(uint32_t seed = 1) : s(seed * 2654435761u + 0x6D2B79F5u) {
    if (!s) s = 1;
  }
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float Bipolar() { return float(int32_t(Next())) * (1.0f / 2147483648.0f); }  // -1..1
  float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }          // 0..1
};

// PolyBLEP: the step of a naive saw or square smoothed over one sample either side, which
// removes most of the aliasing that makes high synth notes whistle.
inline float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return float(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return float(t * t + t + t + 1.0);
  }
  return 0.0f;
}

enum Wave { kSine, kTriangle, kSaw, kSquare, kNoiseWave };

// One oscillator; phase 0..1. Advance by frequency / kRate per sample.
struct Osc {
  double phase = 0.0;

  float Step(Wave wave, double freq, float duty = 0.5f) {
    double dt = freq / kRate;
    if (dt > 0.49) dt = 0.49;
    if (dt < 0.0) dt = 0.0;
    double t = phase;
    float out = 0.0f;
    switch (wave) {
      case kSine:
        out = float(std::sin(2.0 * kPi * t));
        break;
      case kSaw:
        out = float(2.0 * t - 1.0) - PolyBlep(t, dt);
        break;
      case kTriangle:
        // Its harmonics fall off fast enough that the naive shape barely aliases.
        out = float(1.0 - 4.0 * std::fabs(t - 0.5));
        break;
      case kSquare: {
        double d = duty;
        out = (t < d ? 1.0f : -1.0f) + PolyBlep(t, dt);
        double t2 = t + (1.0 - d);
        if (t2 >= 1.0) t2 -= 1.0;
        out -= PolyBlep(t2, dt);
        out -= float(2.0 * d - 1.0);  // a narrow pulse is off centre: keep it free of DC
        break;
      }
      case kNoiseWave:
        break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    return out;
  }
};

// Topology-preserving state-variable filter (trapezoidal integration): stable under fast
// cutoff sweeps, which the effects and the acid bass lean on.
struct Svf {
  float ic1 = 0, ic2 = 0;
  float a1 = 0, a2 = 0, a3 = 0, k = 2;
  float low = 0, band = 0, high = 0;

  void Set(double cutoff, double resonance) {
    if (cutoff < 10.0) cutoff = 10.0;
    if (cutoff > kRate * 0.47) cutoff = kRate * 0.47;
    double g = std::tan(kPi * cutoff / kRate);
    k = float(2.0 - 1.96 * (resonance < 0 ? 0 : resonance > 1 ? 1 : resonance));
    a1 = float(1.0 / (1.0 + g * (g + k)));
    a2 = float(g) * a1;
    a3 = float(g) * a2;
  }
  void Run(float x) {
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
  }
};

struct OnePole {
  float z = 0, a = 0;
  void Set(double cutoff) { a = float(1.0 - std::exp(-2.0 * kPi * cutoff / kRate)); }
  float Low(float x) { return z += a * (x - z); }
  float High(float x) { return x - Low(x); }
};

struct DelayLine {
  std::vector<float> buf;
  size_t at = 0;
  explicit DelayLine(size_t length = 1) : buf(length ? length : 1, 0.0f) {}
  float Read() const { return buf[at]; }  // the sample written length samples ago
  void Write(float x) {
    buf[at] = x;
    if (++at == buf.size()) at = 0;
  }
};

// Freeverb's arrangement: eight damped combs in parallel, four all-passes in series, the
// right channel's delays a little longer than the left's for width.
struct Reverb {
  struct Comb {
    DelayLine line;
    float store = 0;
    explicit Comb(size_t n) : line(n) {}
    float Run(float x, float feedback, float damp) {
      float out = line.Read();
      store = out * (1 - damp) + store * damp;
      line.Write(x + store * feedback);
      return out;
    }
  };
  struct AllPass {
    DelayLine line;
    explicit AllPass(size_t n) : line(n) {}
    float Run(float x) {
      float b = line.Read();
      line.Write(x + b * 0.5f);
      return b - x;
    }
  };
  std::vector<Comb> combs[2];
  std::vector<AllPass> passes[2];
  float feedback, damp;

  Reverb(double size, double damping) {
    static const int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int kPasses[4] = {556, 441, 341, 225};
    for (int side = 0; side < 2; ++side) {
      for (int n : kCombs) combs[side].emplace_back(size_t(n + side * 23));
      for (int n : kPasses) passes[side].emplace_back(size_t(n + side * 23));
    }
    feedback = float(size * 0.28 + 0.7);
    damp = float(damping * 0.4);
  }
  // Mono in, stereo out.
  void Run(float x, float* left, float* right) {
    float in = x * 0.015f;
    float out[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      for (Comb& c : combs[side]) out[side] += c.Run(in, feedback, damp);
      for (AllPass& a : passes[side]) out[side] = a.Run(out[side]);
    }
    *left = out[0];
    *right = out[1];
  }
};

inline float Db(double db) { return float(std::pow(10.0, db / 20.0)); }

// Note number (69 = A4 = 440 Hz) to Hz.
inline double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace snd
