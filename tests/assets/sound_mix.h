// A stretch of play as the ear meets it: a stage tune with the effects over it at the rates
// the game plays them (the ship's shot every third frame while the button is held, hits
// while the shots land, small explosions as targets fall, now and then a large one, items,
// enemy fire, and the ship's death once), mixed by the kit's own mixer at the default
// volume settings. Shared by the mix test and tools/sound_levels --mix.
//
// The ear-level measures of such a mix:
//  - clipping: the loudest sample, and how often the mix passes 0.75, where the output
//    stage starts to bend it (RenderMixS16's limiter);
//  - masking: each play of an effect, in its loudest 50 ms, against the music over the same
//    50 ms in the effect's own octave (the three third-octave bands where the effect is
//    loudest to the ear, A-weighted); the margin in dB by which it stands above the music
//    there;
//  - balance: while the ship fires, the music's level against the stream of shots.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <vector>

#include "sound_measure.h"  // beside this file, for the tools too
#include "persist/config.h"
#include "platform/kit.h"
#include "platform/kit_core.h"
#include "platform/mixer.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"

namespace mixplan {

constexpr int kFrameSamples = 750;  // one game frame of 17 ms at 44.1 kHz
constexpr double kFrameSeconds = double(kFrameSamples) / measure::kRate;

struct Cue {
  int frame;
  int slot;  // effectHandles slot
};

struct Plan {
  int musicLeadIn = 0;  // frames the tune plays before the stretch starts (not measured)
  int frames = 0;
  std::vector<Cue> cues;
  std::vector<bool> firing;  // per frame: the shot button is held
};

// The effects that the masking measure follows, with the names the reports use.
struct Followed {
  int slot;
  const char* name;
} const kFollowed[] = {
    {kSoundShipShot, "shot"},      {kSoundHit, "hit"},          {kSoundBom1, "bom1"},
    {kSoundBom2, "bom2"},          {kSoundBom3, "bom3"},        {kSoundBom4, "bom4"},
    {kSoundBom5, "bom5"},          {kSoundGet, "get1"},         {kSoundPowerUp, "powerup"},
    {kSoundExtend, "extend"},      {kSoundGuard, "guard"},      {kSoundEnemyShot, "enemyshot"},
    {kSoundShipBlast, "bomjiki"},
};

// A fixed walk of pseudo-random numbers for the jitter of the cues: the same plan every run.
struct Jitter {
  uint32_t s = 12345u;
  int Below(int n) {
    s = s * 1103515245u + 12345u;
    return int((s >> 16) % uint32_t(n));
  }
};

// The play of the test range for the given number of frames. The ship fires in bursts of
// about seven seconds with short pauses; in the later part of each burst its shots land
// (a hit every six frames); targets fall every second or two (mostly the light explosion),
// the gunner every ten seconds, two heavy machines at 40 % and 65 % of the stretch; items
// follow the kills; enemy shots every second; the shield takes a blow twice; the ship dies
// once at 82 % and fires again two seconds later.
inline Plan TestRangePlan(int frames) {
  Plan p;
  p.frames = frames;
  p.firing.assign(size_t(frames), false);
  Jitter j;
  const int death = frames * 82 / 100, respawn = death + 120;
  auto at = [&](int f, int slot) {
    if (f >= 0 && f < frames) p.cues.push_back({f, slot});
  };
  const int burst = 412, pause = 88;  // 7 s on, 1.5 s off
  for (int f = 0; f < frames; ++f) {
    const int inBurst = f % (burst + pause);
    p.firing[size_t(f)] = inBurst < burst && (f < death || f >= respawn);
  }
  int cooldown = 0;
  for (int f = 0; f < frames; ++f) {
    if (cooldown > 0) --cooldown;
    if (p.firing[size_t(f)] && cooldown == 0) {
      at(f, kSoundShipShot);
      cooldown = 2;
    }
    const int inBurst = f % (burst + pause);
    if (p.firing[size_t(f)] && inBurst > burst / 3 && f % 6 == 3) at(f, kSoundHit);
  }
  for (int f = 40 + j.Below(40); f < frames; f += 70 + j.Below(60)) {
    if (f >= death && f < respawn) continue;
    at(f, j.Below(3) == 0 ? kSoundBom2 : kSoundBom1);
    if (j.Below(3) == 0) at(f + 20 + j.Below(20), kSoundGet);
  }
  for (int f = 300; f < frames; f += 590) at(f + j.Below(30), kSoundBom3);
  at(frames * 40 / 100, kSoundBom4);
  at(frames * 65 / 100, kSoundBom5);
  at(frames * 40 / 100 + 45, kSoundPowerUp);
  at(frames * 65 / 100 + 50, kSoundExtend);
  for (int f = 25 + j.Below(20); f < frames; f += 50 + j.Below(25)) at(f, kSoundEnemyShot);
  at(frames * 30 / 100, kSoundGuard);
  at(frames * 55 / 100, kSoundGuard);
  at(death, kSoundShipBlast);
  std::stable_sort(p.cues.begin(), p.cues.end(),
                   [](const Cue& a, const Cue& b) { return a.frame < b.frame; });
  return p;
}

// What one render holds.
enum class Part { kAll, kMusic, kEffects };

// The plan through the kit's mixer, as the game drives it: effects loaded at start-up,
// volumes from the default configuration, the tune started with PlayMusic, each cue a
// PlaySoundOnce. onlySlot >= 0 keeps that effect's cues alone (Part::kEffects). Returns
// interleaved stereo; asDevice takes it as the audio device does (16-bit, through the
// output stage's limiter) instead of the mixer's own sum. programDir holds sound/.
inline std::vector<float> Render(const std::string& programDir, int tuneId, const Plan& plan,
                                 Part part, int onlySlot = -1, bool asDevice = false) {
  kit::ResetMixer();
  kit::SetProgramFolder(programDir);
  SetSoundLoadMode(3);
  for (int& h : effectHandles) h = 0;
  musicHandle = -1;
  LoadSoundEffects();
  InitMusicList();
  seVolume = 96;
  bgmVolume = 128;
  ApplyVolumes();
  if (part != Part::kEffects) {
    PlayMusic(tuneId);
    std::vector<float> skipped(size_t(kFrameSamples) * 2);
    for (int f = 0; f < plan.musicLeadIn; ++f) kit::RenderMix(skipped.data(), kFrameSamples);
  }
  std::vector<float> out(size_t(plan.frames) * kFrameSamples * 2);
  size_t next = 0;
  for (int f = 0; f < plan.frames; ++f) {
    for (; next < plan.cues.size() && plan.cues[next].frame == f; ++next) {
      const Cue& c = plan.cues[next];
      if (part == Part::kMusic || (onlySlot >= 0 && c.slot != onlySlot)) continue;
      PlaySoundOnce(effectHandles[c.slot]);
    }
    float* frame = &out[size_t(f) * kFrameSamples * 2];
    if (asDevice) {
      int16_t device[kFrameSamples * 2];
      kit::RenderMixS16(device, kFrameSamples);
      for (int i = 0; i < kFrameSamples * 2; ++i) frame[i] = device[i] / 32768.0f;
    } else {
      kit::RenderMix(frame, kFrameSamples);
    }
  }
  if (musicHandle != -1) {
    StopSoundHandle(musicHandle);
    DeleteSoundHandle(musicHandle);
    musicHandle = -1;
  }
  kit::ResetMixer();
  kit::SetProgramFolder("");
  return out;
}

inline std::vector<float> Mid(const std::vector<float>& stereo) {
  std::vector<float> m(stereo.size() / 2);
  for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return m;
}

// Power per third-octave band (the bands of sound_measure.h) of s[from, from + n).
inline std::vector<double> BandPower(const std::vector<float>& s, size_t from, size_t n) {
  const size_t fft = 4096;
  std::vector<std::complex<double>> frame(fft);
  for (size_t i = 0; i < fft; ++i) {
    double w = i < n ? 0.5 - 0.5 * std::cos(2.0 * measure::kPi * double(i) / double(n)) : 0.0;
    frame[i] = i < n && from + i < s.size() ? w * s[from + i] : 0.0;
  }
  measure::Fft(frame);
  std::vector<double> bands(measure::kBands, 1e-20);
  for (size_t k = 1; k < fft / 2; ++k) {
    double hz = double(k) * measure::kRate / double(fft);
    int b = int(std::floor(3.0 * std::log2(hz / 50.0) + 0.5));
    if (b >= 0 && b < measure::kBands) bands[size_t(b)] += std::norm(frame[k]);
  }
  return bands;
}

// The ear's sensitivity at hz (the A-weighting curve, as a power ratio, 1 at 1 kHz): an
// effect's own octave is where it is loudest to the ear, not where its energy piles up
// below what the ear (or a small speaker) makes much of.
inline double AWeight(double hz) {
  const double f2 = hz * hz;
  const double ra = 12194.0 * 12194.0 * f2 * f2 /
                    ((f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                     (f2 + 12194.0 * 12194.0));
  const double db = 20.0 * std::log10(ra) + 2.0;
  return std::pow(10.0, db / 10.0);
}

struct EffectReport {
  std::string name;
  int plays = 0;
  double loudDb = -200;                 // its loudest 50 ms over the stretch, in the mix
  double worstMarginDb = 200, medianMarginDb = 200;
  double bandLowHz = 0, bandHighHz = 0;  // its own octave, at its loudest play
};

struct Report {
  double peakDb = -200;
  double limitedShare = 0;     // share of samples above 0.75
  double musicDb = -200;       // the music's level while the ship fires
  double shotsDb = -200;       // the stream of shots' level over the same frames
  std::vector<EffectReport> effects;
};

inline double MeanDb(const std::vector<float>& m, const std::vector<bool>& firing) {
  double sum = 0;
  size_t n = 0;
  for (size_t f = 0; f < firing.size(); ++f) {
    if (!firing[f]) continue;
    for (size_t i = f * kFrameSamples; i < (f + 1) * kFrameSamples && i < m.size(); ++i) {
      sum += double(m[i]) * m[i];
      ++n;
    }
  }
  return measure::ToDb(n ? sum / double(n) : 0.0);
}

// Measures the mix of a plan: mix, music and each followed effect rendered on their own
// (the mixer adds its plays, so each part is exactly what it adds to the whole).
inline Report Measure(const std::string& programDir, int tuneId, const Plan& plan,
                      std::vector<float>* mixOut = nullptr) {
  Report r;
  std::vector<float> mix = Render(programDir, tuneId, plan, Part::kAll);
  size_t over = 0;
  float peak = 0;
  for (float v : mix) {
    peak = std::max(peak, std::fabs(v));
    over += std::fabs(v) > 0.75f;
  }
  r.peakDb = 20.0 * std::log10(double(peak) + 1e-20);
  r.limitedShare = double(over) / double(mix.size());
  const std::vector<float> music = Mid(Render(programDir, tuneId, plan, Part::kMusic));
  r.musicDb = MeanDb(music, plan.firing);

  const size_t window = measure::kRate / 20, hop = measure::kRate / 200;
  for (const Followed& fx : kFollowed) {
    const std::vector<float> alone = Mid(Render(programDir, tuneId, plan, Part::kEffects, fx.slot));
    if (fx.slot == kSoundShipShot) r.shotsDb = MeanDb(alone, plan.firing);
    std::vector<double> sq(alone.size() + 1, 0.0);
    for (size_t i = 0; i < alone.size(); ++i) sq[i + 1] = sq[i] + double(alone[i]) * alone[i];
    EffectReport e;
    e.name = fx.name;
    std::vector<double> margins;
    std::vector<int> starts;
    for (const Cue& c : plan.cues)
      if (c.slot == fx.slot) starts.push_back(c.frame);
    for (size_t k = 0; k < starts.size(); ++k) {
      // The play lasts until the next play of the same effect cuts it (or two seconds).
      const size_t from = size_t(starts[k]) * kFrameSamples;
      size_t to = std::min(alone.size(), from + 2 * size_t(measure::kRate));
      if (k + 1 < starts.size()) to = std::min(to, size_t(starts[k + 1]) * kFrameSamples);
      if (to < from + window) to = std::min(alone.size(), from + window);
      size_t best = from;
      double bestPower = -1;
      for (size_t at = from; at + window <= to; at += hop) {
        double p = sq[at + window] - sq[at];
        if (p > bestPower) {
          bestPower = p;
          best = at;
        }
      }
      if (bestPower <= 0) continue;
      const std::vector<double> fxBands = BandPower(alone, best, window);
      const std::vector<double> musicBands = BandPower(music, best, window);
      int top = 0;
      double topPower = -1, topHeard = -1;
      for (int b = 0; b + 2 < measure::kBands; ++b) {
        double p = 0, heard = 0;
        for (int k = b; k < b + 3; ++k) {
          p += fxBands[size_t(k)];
          heard += fxBands[size_t(k)] * AWeight(measure::BandCentre(k));
        }
        if (heard > topHeard) {
          topHeard = heard;
          topPower = p;
          top = b;
        }
      }
      const double musicPower =
          musicBands[size_t(top)] + musicBands[size_t(top) + 1] + musicBands[size_t(top) + 2];
      margins.push_back(measure::ToDb(topPower) - measure::ToDb(musicPower));
      const double loud = measure::ToDb(bestPower / double(window));
      if (loud > e.loudDb) {
        e.loudDb = loud;
        e.bandLowHz = measure::BandCentre(top) * std::pow(2.0, -1.0 / 6.0);
        e.bandHighHz = measure::BandCentre(top + 2) * std::pow(2.0, 1.0 / 6.0);
      }
    }
    e.plays = int(margins.size());
    if (!margins.empty()) {
      std::sort(margins.begin(), margins.end());
      e.worstMarginDb = margins.front();
      e.medianMarginDb = margins[margins.size() / 2];
    }
    r.effects.push_back(e);
  }
  if (mixOut) *mixOut = std::move(mix);
  return r;
}

}  // namespace mixplan
