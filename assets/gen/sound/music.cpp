// The tunes: each score under assets/sound/music is played through its instruments onto one
// time line, given delay and reverb, cut into a file whose end flows into its loop point, and
// encoded as Ogg Vorbis.
//
// A seamless loop needs the music after the loop point to sound as it does when the loop
// comes round: with the echoes and ringing notes of the loop's own end, not of the intro. So
// the loop body is played twice and the file takes its second pass; the intro is joined to
// that second pass by a short crossfade in its last moment, which is heard only once.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generator.h"
#include "sound/audio_files.h"
#include "sound/instrument.h"
#include "sound/score.h"
#include "sound/synth.h"

namespace snd {

namespace {

constexpr double kCrossfadeSeconds = 0.05;
constexpr double kOutroFadeSeconds = 1.5;
// Notes of the first pass that fall silent this long before the second pass starts cannot
// be heard in the file; they are not played at all.
constexpr double kSkipBeforeSeconds = 12.0;
constexpr float kCeiling = 0.75f;  // -2.5 dBFS: room for the codec's overshoots

struct Placement {
  const NoteEvent* note;
  int64_t start;
};

uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Smoothly bends the peaks above knee toward ceiling; below the knee nothing changes.
float SoftLimit(float x) {
  const float knee = 0.5f, room = kCeiling - knee;
  float a = std::fabs(x);
  if (a <= knee) return x;
  return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

// A peaking equaliser (the RBJ cookbook's biquad): gainDb at hz, falling away over about
// 1/q octaves either side.
struct Peaking {
  double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Peaking(double hz, double q, double gainDb) {
    const double a = std::pow(10.0, gainDb / 40.0), w = 2.0 * kPi * hz / kRate;
    const double alpha = std::sin(w) / (2.0 * q), norm = 1.0 + alpha / a;
    b0 = (1.0 + alpha * a) / norm;
    b1 = -2.0 * std::cos(w) / norm;
    b2 = (1.0 - alpha * a) / norm;
    a1 = b1;
    a2 = (1.0 - alpha / a) / norm;
  }
  float Run(float x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
  }
};

}  // namespace

struct TuneInfo {
  double seconds = 0, loopSeconds = -1, bpm = 0;
  std::vector<double> channelLevel;  // each channel's RMS while it plays
};

bool RenderTune(const Score& score, std::vector<float>* file, TuneInfo* info, std::string* error) {
  const bool loops = score.loopMs >= 0;
  const int64_t loopFrame = score.loopMs > 0 ? int64_t(score.loopMs) * kRate / 1000 : 0;
  // The loop point is exact in samples: the steps before the mark fill exactly loopFrame.
  const double sps = score.loopMs > 0 ? double(loopFrame) / score.loopStep
                                      : kRate * 60.0 / (score.bpm * score.stepsPerBar / 4.0);
  const int64_t body = std::llround((score.totalSteps - score.loopStep) * sps);
  const int64_t end = loops ? loopFrame + body : std::llround(score.totalSteps * sps);
  const int64_t tail = int64_t(score.tailSeconds * kRate);
  const int64_t length = loops ? loopFrame + 2 * body + tail : end + tail;
  if (loops && body <= 0) return Fail(error, "empty loop body");

  std::vector<Instrument> instruments(score.channels.size());
  for (size_t c = 0; c < score.channels.size(); ++c) {
    Params p = score.instruments.at(score.channels[c].instrument);
    if (!ReadInstrument(p, &instruments[c], error))
      return Fail(error, "instrument " + score.channels[c].instrument + ": " + *error);
  }

  std::vector<Placement> placed;
  const int64_t skipBefore = loopFrame + body - int64_t(kSkipBeforeSeconds * kRate);
  for (const NoteEvent& n : score.notes) {
    if (!loops || n.step < score.loopStep) {
      placed.push_back({&n, std::llround(n.step * sps)});
      continue;
    }
    int64_t local = loopFrame + std::llround((n.step - score.loopStep) * sps);
    int64_t heldUntil = local + std::llround(n.length * sps) + 4 * kRate;
    if (heldUntil >= skipBefore) placed.push_back({&n, local});
    placed.push_back({&n, local + body});
  }

  // The kick pumps the channels that ask for it: they duck under each beat and swell back.
  std::vector<float> pump(size_t(length), 0.0f);
  for (const Placement& p : placed) {
    if (!instruments[p.note->channel].kit || kDrumLetters[int(p.note->note)] != 'k') continue;
    const int64_t attack = kRate / 250, span = kRate / 4;
    for (int64_t j = 0; j < span && p.start + j < length; ++j) {
      float shape = j < attack ? float(j) / attack : std::exp(-float(j - attack) / (0.09f * kRate));
      float& v = pump[size_t(p.start + j)];
      v = std::max(v, shape * p.note->velocity / 0.8f);
    }
  }

  // Each channel's place in the mix: level, side, and how much goes to the echo and the room.
  struct Strip {
    float gl, gr, toDelay, toReverb, duck;
  };
  std::vector<Strip> strips;
  for (const Channel& c : score.channels) {
    const float volume = Db(c.mix.Num("vol", 0)) * 1.41421356f;
    const float angle = float((std::clamp(c.mix.Num("pan", 0), -1.0, 1.0) + 1.0) * kPi / 4.0);
    strips.push_back({volume * std::cos(angle), volume * std::sin(angle), float(c.mix.Num("dly", 0)),
                      float(c.mix.Num("rev", 0)), float(c.mix.Num("duck", 0))});
    c.mix.Num("oct", 0);  // read by the score
    if (!c.mix.Unread().empty())
      return Fail(error, "channel " + c.name + ": unknown settings " + c.mix.Unread());
  }

  std::vector<float> left(size_t(length), 0.0f), right(size_t(length), 0.0f);
  std::vector<float> delaySend(size_t(length), 0.0f), reverbSend(size_t(length), 0.0f);
  std::vector<float> note;
  std::vector<double> energy(score.channels.size(), 0.0);
  std::vector<std::vector<bool>> sounding(score.channels.size(), std::vector<bool>(size_t(length)));
  // Frames of one channel's notes onto the time line through the channel's strip.
  auto Place = [&](int c, int64_t start, const float* stereo, int64_t frames) {
    const Strip& s = strips[size_t(c)];
    for (int64_t j = 0; j < frames && start + j < length; ++j) {
      const size_t at = size_t(start + j);
      const float g = s.duck > 0 ? 1.0f - s.duck * std::min(1.0f, pump[at]) : 1.0f;
      const float l = stereo[2 * j] * s.gl * g, r = stereo[2 * j + 1] * s.gr * g;
      left[at] += l;
      right[at] += r;
      energy[size_t(c)] += double(l) * l + double(r) * r;
      sounding[size_t(c)][at] = true;
      delaySend[at] += (l + r) * 0.5f * s.toDelay;
      reverbSend[at] += (l + r) * 0.5f * s.toReverb;
    }
  };
  auto Render = [&](const Placement& p) {
    const int c = p.note->channel;
    uint32_t seed = uint32_t(p.note - score.notes.data()) * 7919u + uint32_t(c) * 104729u + 1u;
    RenderNote(instruments[size_t(c)], *p.note, sps, seed, &note);
  };
  // A kit with a room of its own plays into it first: its hits are gathered on a time line
  // of their own, the room rings over them, and the whole passes through the strip.
  std::vector<float> kitLine;
  for (size_t c = 0; c < score.channels.size(); ++c) {
    if (!instruments[c].kit || KitRoomTail(instruments[c]) <= 0) continue;
    kitLine.assign(size_t(length) * 2, 0.0f);
    for (const Placement& p : placed) {
      if (size_t(p.note->channel) != c) continue;
      Render(p);
      const int64_t frames = std::min<int64_t>(int64_t(note.size() / 2), length - p.start);
      for (int64_t j = 0; j < 2 * frames; ++j) kitLine[size_t(2 * p.start + j)] += note[size_t(j)];
    }
    AddKitRoom(instruments[c], &kitLine);
    Place(int(c), 0, kitLine.data(), length);
    std::fill(sounding[c].begin(), sounding[c].end(), false);  // the room rings everywhere:
    for (const Placement& p : placed)                           // count where hits sound
      if (size_t(p.note->channel) == c)
        for (int64_t j = 0; j < int64_t(0.25 * kRate) && p.start + j < length; ++j)
          sounding[c][size_t(p.start + j)] = true;
  }
  for (const Placement& p : placed) {
    const Instrument& inst = instruments[size_t(p.note->channel)];
    if (inst.kit && KitRoomTail(inst) > 0) continue;
    Render(p);
    Place(p.note->channel, p.start, note.data(), int64_t(note.size() / 2));
  }

  for (size_t c = 0; c < score.channels.size(); ++c) {
    double frames = double(std::count(sounding[c].begin(), sounding[c].end(), true));
    info->channelLevel.push_back(frames > 0 ? std::sqrt(energy[c] / frames) : 0.0);
  }

  // A ping-pong echo in time with the music, each repeat a little darker, part of it into
  // the reverb so the echoes sit in the same room.
  {
    const size_t d = size_t(std::max<int64_t>(1, std::llround(score.delaySteps * sps)));
    DelayLine toLeft(d), toRight(d);
    OnePole darken;
    darken.Set(3800);
    const float fb = float(score.delayFeedback);
    for (size_t i = 0; i < size_t(length); ++i) {
      float outL = toLeft.Read(), outR = toRight.Read();
      toLeft.Write(delaySend[i] + darken.Low(outR * fb));
      toRight.Write(outL * fb);
      left[i] += outL;
      right[i] += outR;
      reverbSend[i] += (outL + outR) * 0.25f;
    }
  }
  {
    Reverb room(score.reverbSize, score.reverbDamp);
    OnePole lowCut;  // the room does not boom
    lowCut.Set(180);
    for (size_t i = 0; i < size_t(length); ++i) {
      float wl, wr;
      room.Run(lowCut.High(reverbSend[i]), &wl, &wr);
      left[i] += wl * 3.0f;
      right[i] += wr * 3.0f;
    }
  }
  {
    // No rumble below 20 Hz, and nothing above 16 kHz: the codec drops that top octave
    // anyway, and without it the limited peaks stay where the limiter put them.
    OnePole dcLeft, dcRight;
    dcLeft.Set(20);
    dcRight.Set(20);
    Svf topLeft, topRight;
    topLeft.Set(16000, 0.0);
    topRight.Set(16000, 0.0);
    for (size_t i = 0; i < size_t(length); ++i) {
      topLeft.Run(dcLeft.High(left[i]));
      topRight.Run(dcRight.High(right[i]));
      left[i] = topLeft.low;
      right[i] = topRight.low;
    }
  }
  if (score.pocketDb != 0) {
    // The game's shots, explosions and pickups are loudest to the ear between about 400 Hz
    // and 2 kHz, where the leads and chords sit too: a broad dip there lets them through
    // the music without making them louder than it.
    Peaking pocketLeft(800.0, 0.8, score.pocketDb), pocketRight(800.0, 0.8, score.pocketDb);
    for (size_t i = 0; i < size_t(length); ++i) {
      left[i] = pocketLeft.Run(left[i]);
      right[i] = pocketRight.Run(right[i]);
    }
  }

  // Cut the file out of the time line.
  const int64_t frames = loops ? end : end + tail;
  file->assign(size_t(frames) * 2, 0.0f);
  auto take = [&](int64_t to, int64_t from, float w) {
    (*file)[2 * to] += left[size_t(from)] * w;
    (*file)[2 * to + 1] += right[size_t(from)] * w;
  };
  if (loops) {
    const int64_t fade = std::min<int64_t>(loopFrame, int64_t(kCrossfadeSeconds * kRate));
    for (int64_t i = 0; i < loopFrame; ++i) {
      if (i < loopFrame - fade) {
        take(i, i, 1.0f);
      } else {
        float w = float(0.5 - 0.5 * std::cos(kPi * double(i - (loopFrame - fade)) / double(fade)));
        take(i, i, 1.0f - w);
        take(i, i + body, w);
      }
    }
    for (int64_t i = loopFrame; i < end; ++i) take(i, i + body, 1.0f);
  } else {
    for (int64_t i = 0; i < frames; ++i) take(i, i, 1.0f);
    const int64_t fade = std::min<int64_t>(frames, int64_t(kOutroFadeSeconds * kRate));
    for (int64_t i = 0; i < fade; ++i) {
      float w = float(i) / float(fade);
      (*file)[2 * (frames - 1 - i)] *= w;
      (*file)[2 * (frames - 1 - i) + 1] *= w;
    }
  }

  // Level: every tune at the same loudness, its peaks bent under the ceiling. The limiter
  // looks at one sample at a time, so it cannot open a seam at the loop.
  double sum = 0.0;
  for (float s : *file) sum += double(s) * s;
  const double rms = std::sqrt(sum / double(file->size()));
  if (rms <= 0.0) return Fail(error, "silent");
  const float gain = float(Db(score.loudness) / rms);
  for (float& s : *file) s = SoftLimit(s * gain);

  info->seconds = double(frames) / kRate;
  info->loopSeconds = loops ? double(loopFrame) / kRate : -1;
  info->bpm = score.bpm;
  return true;
}

namespace {

// The codec's rounding can push a peak past what went in; a tune whose decoded peaks come
// too near full scale is encoded again a little quieter, so no player ever clips it.
std::vector<uint8_t> EncodeTune(std::vector<float>& samples, int serial) {
  for (int attempt = 0;; ++attempt) {
    std::vector<uint8_t> ogg = EncodeOggVorbis(samples, 0.4f, serial);
    float peak = DecodedPeak(ogg);
    if (ogg.empty() || attempt == 3 || peak < 0.95f) return ogg;
    const float scale = 0.92f / peak;
    for (float& s : samples) s *= scale;
  }
}

// Tune files and their scores.
const char* const kTunes[] = {"stage_00", "stage_01", "stage_ex01", "stage_ex02",
                              "boss",     "title",    "clear",      "over"};

bool GenerateMusic(const GenContext& ctx) {
  std::vector<std::string> presets;
  if (!ReadLines(ctx.sourceDir + "/sound/instruments.txt", &presets)) {
    std::fprintf(stderr, "k2assetgen: cannot read %s/sound/instruments.txt\n", ctx.sourceDir.c_str());
    return false;
  }
  bool ok = true;
  for (const char* tune : kTunes) {
    const std::string path = ctx.sourceDir + "/sound/music/" + tune + ".txt";
    std::vector<std::string> lines;
    Score score;
    std::string error;
    std::vector<float> samples;
    TuneInfo info;
    if (!ReadLines(path, &lines)) error = "cannot read it";
    else if (ParseScore(presets, lines, &score, &error)) RenderTune(score, &samples, &info, &error);
    if (!error.empty()) {
      std::fprintf(stderr, "k2assetgen: %s: %s\n", path.c_str(), error.c_str());
      ok = false;
      continue;
    }
    std::vector<uint8_t> ogg = EncodeTune(samples, int(Hash(tune) & 0x7FFFFFFF));
    ok &= !ogg.empty() && WriteOutput(ctx, std::string("sound/ogg_") + tune + ".ogg", ogg);
    // What the build log shows of each tune: its shape and how its channels sit in the mix
    // (each channel's level against the loudest, in dB).
    std::string levels;
    double loudest = *std::max_element(info.channelLevel.begin(), info.channelLevel.end());
    for (size_t c = 0; c < score.channels.size(); ++c) {
      char part[64];
      std::snprintf(part, sizeof part, " %s %.0f", score.channels[c].name.c_str(),
                    20 * std::log10(info.channelLevel[c] / loudest + 1e-12));
      levels += part;
    }
    std::printf("sound/ogg_%s.ogg: %.1f s, loop at %.3f s, %.2f BPM, %zu KB;%s\n", tune,
                info.seconds, info.loopSeconds, info.bpm, ogg.size() / 1024, levels.c_str());
    std::fflush(stdout);
  }
  return ok;
}

}  // namespace

}  // namespace snd

K2_GENERATOR("sound_music", snd::GenerateMusic);
