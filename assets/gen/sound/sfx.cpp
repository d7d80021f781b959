/*
 * Turns the effect definitions text into presets of layers, renders each preset to mono samples
 * and writes each one as a 16-bit WAV through a registered generator. ParseEffects fills one
 * SfxPreset per "effect" line and attaches every following "layer" line to the most recent preset.
 * RenderEffect sums its layers with RenderLayer into one buffer that grows as each layer needs it.
 * It then adds an optional echo, sets the level by peak or by the loudest 50 ms, trims the silent
 * tail and fades the last samples to zero.
 */
#include "sound/sfx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "generator.h"
#include "sound/audio_files.h"
#include "sound/synth.h"

namespace snd {

namespace {

// Each key falls back to the layer's current value, so keys left out keep the SfxLayer defaults.
// It returns false only when the wave is not one of the nine names below.
bool ReadLayer(const Params& p, SfxLayer* l) {
  l->at = p.Num("at", l->at);
  l->freq = p.Num("f", l->freq);
  l->slide = p.Num("slide", l->slide);
  l->accel = p.Num("accel", l->accel);
  l->minFreq = p.Num("fmin", l->minFreq);
  l->maxFreq = p.Num("fmax", l->maxFreq);
  l->vib = p.Num("vib", l->vib);
  l->vibHz = p.Num("vibhz", l->vibHz);
  l->vibDelay = p.Num("vibdelay", l->vibDelay);
  l->duty = p.Num("duty", l->duty);
  l->dutySweep = p.Num("dutysweep", l->dutySweep);
  l->arp = p.Num("arp", l->arp);
  l->arpTime = p.Num("arpt", l->arpTime);
  l->arp2 = p.Num("arp2", l->arp2);
  l->arpTime2 = p.Num("arpt2", l->arpTime2);
  l->repeat = p.Num("rep", l->repeat);
  l->sampleHold = p.Num("sh", l->sampleHold);
  // The floor keeps Envelope's t / attack from dividing by zero.
  l->attack = std::max(0.0005, p.Num("a", l->attack));  // never a hard first sample
  l->hold = p.Num("h", l->hold);
  // The floor keeps 1 - t / decay in Envelope from dividing by zero.
  l->decay = std::max(0.002, p.Num("d", l->decay));
  l->punch = p.Num("punch", l->punch);
  l->curve = p.Num("curve", l->curve);
  l->lp = p.Num("lp", l->lp);
  l->lpSlide = p.Num("lpslide", l->lpSlide);
  l->lpRes = p.Num("res", l->lpRes);
  l->hp = p.Num("hp", l->hp);
  l->hpSlide = p.Num("hpslide", l->hpSlide);
  l->bp = p.Num("bp", l->bp);
  l->bpSlide = p.Num("bpslide", l->bpSlide);
  l->bpRes = p.Num("bq", l->bpRes);
  l->drive = p.Num("drive", l->drive);
  l->crush = p.Num("crush", l->crush);
  l->trem = p.Num("trem", l->trem);
  l->tremHz = p.Num("tremhz", l->tremHz);
  l->fmRatio = p.Num("ratio", l->fmRatio);
  l->fmIndex = p.Num("index", l->fmIndex);
  l->fmDecay = p.Num("idecay", l->fmDecay);
  // "db" wins over "gain" when both are given; db=-6 gives a gain of about 0.5.
  l->gain = p.Has("db") ? Db(p.Num("db", 0)) : p.Num("gain", l->gain);
  l->seed = int(p.Num("seed", l->seed));
  static const char* kWaves[] = {"square", "saw", "sine", "tri", "noise", "pink", "brown",
                                 "fm", "metal"};
  return std::find(std::begin(kWaves), std::end(kWaves), l->wave) != std::end(kWaves);
}

// A linear rise to 1 over the attack, then a hold that starts at 1 + punch and falls back to 1,
// then a fall to 0 shaped by curve. With decay 0.2 and curve 1.5, a time 0.1 s into the decay
// gives 0.5^1.5, about 0.35.
double Envelope(const SfxLayer& l, double t) {
  if (t < l.attack) return t / l.attack;
  t -= l.attack;
  if (t < l.hold) return 1.0 + l.punch * (1.0 - t / l.hold);
  t -= l.hold;
  if (t >= l.decay) return 0.0;
  return std::pow(1.0 - t / l.decay, l.curve);
}

// White noise is all hiss; pink (-3 dB an octave) has the body of rain and fire, brown
// (-6 dB an octave) the rumble of thunder. Pink is Paul Kellet's economy filter, brown a
// leaky integrator; both scaled back to about the level of the white noise they colour.
struct NoiseColour {
  enum Kind { kWhite, kPink, kBrown } kind;
  float b0 = 0, b1 = 0, b2 = 0;
  explicit NoiseColour(Kind k) : kind(k) {}
  // The filter state carries over between calls, so the colour depends on the whole run of white
  // samples fed in.
  float Next(float white) {
    switch (kind) {
      case kWhite:
        return white;
      case kPink:
        b0 = 0.99765f * b0 + white * 0.0990460f;
        b1 = 0.96300f * b1 + white * 0.2965164f;
        b2 = 0.57000f * b2 + white * 1.0526913f;
        return (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
      case kBrown:
        b0 = 0.995f * b0 + white * 0.1f;
        return b0;
    }
    return white;
  }
};

// Inharmonic partials in the ratios of an analogue drum machine's cymbal: a metallic clang.
constexpr double kMetalRatios[6] = {1.0, 1.3420, 1.2312, 1.6532, 1.9523, 2.1523};

void RenderLayer(const SfxLayer& l, std::vector<float>* out) {
  const size_t start = size_t(std::lround(l.at * kRate));
  // The layer ends where its envelope reaches zero, so no samples are computed past that point.
  const size_t length = size_t(std::ceil((l.attack + l.hold + l.decay) * kRate));
  if (out->size() < start + length) out->resize(start + length, 0.0f);
  // Only the oscillator branch uses this. Noise, fm and metal pick their own sources, and any
  // unlisted wave falls back to square.
  Wave wave = l.wave == "saw" ? kSaw : l.wave == "sine" || l.wave == "fm" ? kSine
            : l.wave == "tri" ? kTriangle : kSquare;
  Osc osc, modulator, metal[6];
  Svf low, band, high;
  Noise noise(uint32_t(l.seed));
  NoiseColour colour(l.wave == "pink" ? NoiseColour::kPink
                     : l.wave == "brown" ? NoiseColour::kBrown : NoiseColour::kWhite);
  // The phases start at 1 so the first sample takes a fresh value at once instead of holding 0.
  float held = 0.0f, crushHeld = 0.0f;
  double holdPhase = 1.0, crushPhase = 1.0, carrier = 0.0;
  const double driveNorm = l.drive > 0 ? std::tanh(l.drive) : 1.0;
  for (size_t i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    // Only slide, accel and the arp jumps restart with repeat. Vibrato, duty, filters, FM index
    // and envelope follow the true time t.
    const double tp = l.repeat > 0 ? std::fmod(t, l.repeat) : t;
    // Slide integrates to octaves: slide=-2 at tp=0.25 gives -0.5 octave, turning 440 Hz into
    // about 311 Hz.
    double octaves = l.slide * tp + 0.5 * l.accel * tp * tp;
    double freq = l.freq * std::exp2(octaves);
    // Both jumps can apply at once, so their factors multiply.
    if (l.arpTime > 0 && tp >= l.arpTime) freq *= l.arp;
    if (l.arpTime2 > 0 && tp >= l.arpTime2) freq *= l.arp2;
    if (l.vib > 0 && t >= l.vibDelay)
      freq *= std::exp2(l.vib / 12.0 * std::sin(2 * kPi * l.vibHz * (t - l.vibDelay)));
    freq = std::clamp(freq, l.minFreq, l.maxFreq);

    float v = 0.0f;
    if (l.wave == "noise" || l.wave == "pink" || l.wave == "brown") {
      if (l.sampleHold > 0) {
        // The hold rate follows the pitch slide but not the arp jumps or vibrato. For example,
        // sh=1000 with slide=-1 gives 500 new values per second after one second.
        holdPhase += l.sampleHold * std::exp2(octaves) / kRate;
        if (holdPhase >= 1.0) {
          holdPhase -= std::floor(holdPhase);
          held = colour.Next(noise.Bipolar());
        }
        v = held;
      } else {
        v = colour.Next(noise.Bipolar());
      }
    } else if (l.wave == "fm") {
      // The index falls with time constant fmDecay. The carrier phase is kept in 0..1 so the
      // sine's argument stays small.
      double index = l.fmDecay > 0 ? l.fmIndex * std::exp(-t / l.fmDecay) : l.fmIndex;
      float m = modulator.Step(kSine, freq * l.fmRatio);
      carrier += freq / kRate;
      carrier -= std::floor(carrier);
      v = float(std::sin(2 * kPi * carrier + index * m));
    } else if (l.wave == "metal") {
      // Dividing by 6 keeps the six summed squares within ±1.
      for (int k = 0; k < 6; ++k) v += metal[k].Step(kSquare, freq * kMetalRatios[k]) / 6.0f;
    } else {
      double duty = std::clamp(l.duty + l.dutySweep * t, 0.05, 0.95);
      v = osc.Step(wave, freq, float(duty));
    }

    // Setting the coefficients costs a tan, so sweeps move in steps of 8 samples.
    if ((i & 7) == 0) {
      if (l.lp > 0) low.Set(l.lp * std::exp2(l.lpSlide * t), l.lpRes);
      if (l.bp > 0) band.Set(l.bp * std::exp2(l.bpSlide * t), l.bpRes);
      if (l.hp > 0) high.Set(l.hp * std::exp2(l.hpSlide * t), 0.0);
    }
    // Low-pass, band-pass and high-pass run in series in that order, each taking the previous
    // one's output.
    if (l.lp > 0) {
      low.Run(v);
      v = low.low;
    }
    if (l.bp > 0) {
      band.Run(v);
      v = band.band;
    }
    if (l.hp > 0) {
      high.Run(v);
      v = high.high;
    }
    // Dividing by tanh(drive) lets a full-scale input still reach ±1.
    if (l.drive > 0) v = float(std::tanh(v * l.drive) / driveNorm);
    if (l.crush > 0) {
      // Crush lowers the sample rate at a fixed rate, independent of the pitch.
      crushPhase += l.crush / kRate;
      if (crushPhase >= 1.0) {
        crushPhase -= std::floor(crushPhase);
        crushHeld = v;
      }
      v = crushHeld;
    }
    double amp = Envelope(l, t) * l.gain;
    // At t = 0 the tremolo starts at full level and dips by up to trem.
    if (l.trem > 0) amp *= 1.0 - l.trem * 0.5 * (1.0 - std::cos(2 * kPi * l.tremHz * t));
    (*out)[start + i] += float(v * amp);
  }
}

// RMS of the loudest 50 ms window.
float LoudestRms(const std::vector<float>& s) {
  // Keeps a running sum of squares over a 2205-sample window, adding the newest sample and
  // dropping the one that leaves.
  const size_t window = kRate / 20;
  double sum = 0.0, best = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  // A buffer shorter than the window divides by its own length. The floor on best keeps the
  // caller's scale finite.
  const size_t n = std::min(window, std::max<size_t>(s.size(), 1));
  return float(std::sqrt(std::max(best, 1e-20) / double(n)));
}

}  // namespace

// Blank lines are skipped, and errors name the 1-based line. A layer line before any effect line
// falls through to the error branch.
bool ParseEffects(const std::vector<std::string>& lines, std::vector<SfxPreset>* out,
                  std::string* error) {
  for (size_t n = 0; n < lines.size(); ++n) {
    std::vector<std::string> w = Words(lines[n]);
    if (w.empty()) continue;
    std::string where = "line " + std::to_string(n + 1) + ": ";
    Params p;
    if (w[0] == "effect" && w.size() >= 2) {
      if (!p.Parse(w, 2, error)) return Fail(error, where + *error);
      SfxPreset preset;
      preset.name = w[1];
      preset.loudDb = p.Num("loud", preset.loudDb);
      // When loud is set, the peak defaults to -1 dB and serves as the soft ceiling.
      preset.peakDb = p.Num("peak", preset.loudDb < 0 ? -1.0 : preset.peakDb);
      preset.echoTime = p.Num("echo", 0);
      preset.echoFeedback = p.Num("fb", 0.35);
      out->push_back(preset);
    } else if (w[0] == "layer" && w.size() >= 2 && !out->empty()) {
      if (!p.Parse(w, 2, error)) return Fail(error, where + *error);
      SfxLayer layer;
      layer.wave = w[1];
      if (!ReadLayer(p, &layer)) return Fail(error, where + "unknown wave " + w[1]);
      out->back().layers.push_back(layer);
    } else {
      *error = where + "expected 'effect NAME ...' or 'layer WAVE ...'";
      return false;
    }
    // Any key neither ReadLayer nor the effect branch asked for is reported, which catches
    // misspellings.
    if (!p.Unread().empty()) return Fail(error, where + "unknown settings: " + p.Unread());
  }
  return true;
}

std::vector<float> RenderEffect(const SfxPreset& preset) {
  std::vector<float> out;
  for (const SfxLayer& l : preset.layers) RenderLayer(l, &out);
  if (preset.echoTime > 0 && preset.echoFeedback > 0) {
    // A feedback echo, given room to ring out to -60 dB.
    size_t d = size_t(preset.echoTime * kRate);
    // These are the repeats needed for feedback^repeats to fall to 0.001. With fb=0.35 that is 7,
    // so a 0.25 s echo adds 77175 samples.
    double repeats = std::ceil(std::log(0.001) / std::log(preset.echoFeedback));
    out.resize(out.size() + size_t(repeats) * d, 0.0f);
    // Reading out[i - d] after it has already received its own echo is what makes this feedback
    // rather than a single repeat.
    for (size_t i = d; i < out.size(); ++i) out[i] += float(preset.echoFeedback) * out[i - d];
  }
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  // A silent buffer is returned as is, avoiding a division by a zero peak.
  if (peak <= 0.0f) return out;
  if (preset.loudDb < 0) {
    // Set by its loudest 50 ms, which is how loud a short sound is heard; a few peaks that
    // would pass the ceiling are bent under it by a soft knee rather than clipped.
    const float scale = Db(preset.loudDb) / LoudestRms(out);
    const float ceiling = Db(preset.peakDb), knee = ceiling * 0.5f;
    for (float& s : out) {
      float v = s * scale, a = std::fabs(v);
      // For example, with loud=-15 and peak=-1 the ceiling is about 0.891 and the knee 0.446. A
      // scaled sample at 0.891 comes out at about 0.785.
      if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
      s = std::copysign(a, v);
    }
  } else {
    const float scale = Db(preset.peakDb) / peak;
    for (float& s : out) s *= scale;
  }
  // Drop a tail too quiet for 16 bits, then close with a short fade so the last sample is 0.
  size_t end = out.size();
  while (end > 0 && std::fabs(out[end - 1]) < 1.0f / 65536) --end;
  out.resize(end);
  // The fade lasts 220 samples (5 ms), and the last sample is multiplied by 0.
  const size_t fade = std::min<size_t>(out.size(), kRate / 200);
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
  return out;
}

namespace {

// A read or parse failure stops before anything is written. A failed write does not stop the other
// presets, but it makes the result false.
bool GenerateEffects(const GenContext& ctx) {
  std::vector<std::string> lines;
  const std::string path = ctx.sourceDir + "/sound/effects.txt";
  if (!ReadLines(path, &lines)) {
    std::fprintf(stderr, "k2assetgen: cannot read %s\n", path.c_str());
    return false;
  }
  std::vector<SfxPreset> presets;
  std::string error;
  if (!ParseEffects(lines, &presets, &error)) {
    std::fprintf(stderr, "k2assetgen: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  bool ok = true;
  for (const SfxPreset& preset : presets)
    ok &= WriteOutput(ctx, "sound/" + preset.name + ".wav", EncodeWav16(RenderEffect(preset), 1));
  return ok;
}

}  // namespace

}  // namespace snd

K2_GENERATOR("sound_effects", snd::GenerateEffects);
