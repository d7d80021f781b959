// Measurements of a sound as a listener meets it: the loudest sample, the loudest 50 ms
// (what the ear takes as "how loud" for a short effect), the level a small speaker that plays
// nothing under about 200 Hz leaves of it, and the shape of its spectrum in third-octave
// bands for telling two effects apart. Shared by the level tests and tools/sound_levels.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace measure {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline double ToDb(double power) { return 10.0 * std::log10(power + 1e-20); }

inline double PeakDb(const std::vector<float>& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return 20.0 * std::log10(double(peak) + 1e-20);
}

// RMS of the loudest 50 ms window (5 ms steps), in dBFS.
inline double LoudestDb(const std::vector<float>& s) {
  const size_t window = kRate / 20, hop = kRate / 200;
  std::vector<double> sq(s.size() + 1, 0.0);
  for (size_t i = 0; i < s.size(); ++i) sq[i + 1] = sq[i] + double(s[i]) * s[i];
  double best = 0.0;
  if (s.size() <= window) return ToDb(sq.back() / double(window));
  for (size_t at = 0; at + window <= s.size(); at += hop)
    best = std::max(best, (sq[at + window] - sq[at]) / double(window));
  return ToDb(best);
}

// The sound through a second-order high-pass at cutoff Hz (Butterworth, bilinear).
inline std::vector<float> HighPass(const std::vector<float>& s, double cutoff) {
  const double k = std::tan(kPi * cutoff / kRate), q = std::sqrt(0.5);
  const double norm = 1.0 / (1.0 + k / q + k * k);
  const double b0 = norm, b1 = -2.0 * norm, b2 = norm;
  const double a1 = 2.0 * (k * k - 1.0) * norm, a2 = (1.0 - k / q + k * k) * norm;
  std::vector<float> out(s.size());
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double y = b0 * s[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = s[i];
    y2 = y1;
    y1 = y;
    out[i] = float(y);
  }
  return out;
}

inline void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * kPi / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> z = 1.0;
      for (size_t k = 0; k < len / 2; ++k, z *= w) {
        std::complex<double> u = a[i + k], v = a[i + k + len / 2] * z;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Third-octave bands from 50 Hz to 16 kHz.
constexpr int kBands = 26;
inline double BandCentre(int b) { return 50.0 * std::pow(2.0, b / 3.0); }

// Energy per band over the whole sound, in dB relative to its strongest band and floored at
// -60 dB, so the shape counts and not the overall level.
inline std::vector<double> BandShape(const std::vector<float>& s) {
  const size_t n = 4096, hop = 1024;
  std::vector<double> power(n / 2, 0.0);
  std::vector<std::complex<double>> frame(n);
  for (size_t at = 0; at < s.size() || at == 0; at += hop) {
    for (size_t i = 0; i < n; ++i) {
      double w = 0.5 - 0.5 * std::cos(2.0 * kPi * double(i) / double(n));
      frame[i] = at + i < s.size() ? w * s[at + i] : 0.0;
    }
    Fft(frame);
    for (size_t k = 0; k < n / 2; ++k) power[k] += std::norm(frame[k]);
  }
  std::vector<double> bands(kBands, 0.0);
  for (size_t k = 1; k < n / 2; ++k) {
    double hz = double(k) * kRate / double(n);
    int b = int(std::floor(3.0 * std::log2(hz / 50.0) + 0.5));
    if (b >= 0 && b < kBands) bands[size_t(b)] += power[k];
  }
  double top = *std::max_element(bands.begin(), bands.end());
  for (double& b : bands) b = std::max(-60.0, ToDb(b) - ToDb(top));
  return bands;
}

// Correlation of two band shapes, -1..1: near 1 the two sound alike in colour.
inline double ShapeSimilarity(const std::vector<double>& a, const std::vector<double>& b) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= double(a.size());
  mb /= double(b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb + 1e-20);
}

// Where the energy sits: the band-weighted mean frequency in Hz (on a log scale).
inline double CentroidHz(const std::vector<double>& shape) {
  double sum = 0, weight = 0;
  for (int b = 0; b < kBands; ++b) {
    double p = std::pow(10.0, shape[size_t(b)] / 10.0);
    sum += p * std::log2(BandCentre(b));
    weight += p;
  }
  return std::pow(2.0, sum / weight);
}

}  // namespace measure
