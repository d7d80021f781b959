// The kit's mixer: sound handles, their plays, and the one stereo mix the device hears.
//
// A handle holds a decoded sound (effects) or the bytes of an Ogg Vorbis file that each play
// decodes as it goes (tunes), so a long tune never sits decoded in memory. A play reads its
// source at the source's own rate and is resampled to kMixRate by linear interpolation; when
// the rates agree the output is the source itself, sample for sample, which keeps loop points
// exact. Every start, stop and volume change is a short gain ramp, so nothing clicks.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/sound_decode.h"

namespace {

constexpr int kMaxVoices = 64;
constexpr int kStartRamp = kit::kMixRate / 500;   // 2 ms: softens a hard first sample
constexpr int kStopRamp = kit::kMixRate / 200;    // 5 ms: a stop is a quick fade, not a cut
constexpr int kVolumeRamp = kit::kMixRate / 100;  // 10 ms: the music fade moves every frame
constexpr int kStreamChunk = 2048;                // frames decoded at a time by a streamed play
// Ogg files whose decoded samples would pass these sizes are decoded while they play.
constexpr int64_t kStreamAboveInStreamMode = 1 << 20;
constexpr int64_t kStreamAboveAlways = 16 << 20;
constexpr uint64_t kOne = uint64_t(1) << 32;      // 1.0 in the 32.32 play positions

struct SoundData {
  int rate = 0;
  int channels = 0;
  int64_t frames = 0;
  std::vector<int16_t> pcm;  // the whole sound, when it is not streamed
  std::vector<uint8_t> ogg;  // the file, when it is
  bool streamed = false;
};

struct Sound {
  std::shared_ptr<const SoundData> data;
  int maxPlays = 3;
  int volume = 255;
  int64_t loopFrame = 0;    // where a looping play goes on after the last frame
  int64_t resumeFrame = 0;  // where the last play stood when it was stopped
};

struct Stream {
  OggReader reader;
  std::vector<float> buffer = std::vector<float>(kStreamChunk * 2);
  int count = 0;  // frames in buffer
  int at = 0;     // next frame of buffer to hand out
};

struct Voice {
  bool active = false;
  bool releasing = false;   // stopped: fading out, no longer counted as playing
  bool looping = false;
  bool primed = false;      // s0 and s1 hold the frames at pos (false after a skip)
  int sound = 0;
  uint64_t order = 0;       // start order, to find the oldest play
  std::shared_ptr<const SoundData> data;
  std::unique_ptr<Stream> stream;
  int64_t loopFrame = 0;
  int64_t pos = 0;          // source frame of s0
  int64_t cursor = 0;       // source frame the next fetch hands out
  int64_t s1Pos = 0;
  bool s1Valid = false;     // false when s0 is the last frame of a play that does not loop
  float s0[2] = {0, 0};
  float s1[2] = {0, 0};
  uint64_t frac = 0;        // position between s0 and s1, 32-bit fraction
  uint64_t step = kOne;     // source frames per mixed frame
  float gain = 0, target = 0, gainStep = 0;
  int rampLeft = 0;
};

struct Mixer {
  std::mutex lock;
  std::map<int, Sound> sounds;
  Voice voices[kMaxVoices];
  int nextHandle = 1;       // handles are never reused: a stale one can never hit a new sound
  uint64_t nextOrder = 1;
  int loadMode = 0;
  int (*clock)() = nullptr;
  bool clockStarted = false;
  int clockBase = 0;
  int64_t clockFrames = 0;  // frames the clock has moved the plays since clockBase
  float gainOf[256];

  Mixer() {
    // Each halving of the volume number is 10 dB, which the ear hears as half as loud, so
    // the volume settings and the music fade move in even steps of loudness.
    const double exponent = 10.0 / (20.0 * std::log10(2.0));
    for (int v = 0; v < 256; ++v) gainOf[v] = float(std::pow(v / 255.0, exponent));
  }
};

Mixer& M() {
  static Mixer mixer;
  return mixer;
}

void Finish(Voice& v) {
  v.active = false;
  v.releasing = false;
  v.primed = false;
  v.data.reset();
  v.stream.reset();
}

void RampTo(Voice& v, float target, int frames) {
  v.target = target;
  v.rampLeft = frames;
  v.gainStep = (target - v.gain) / float(frames);
}

void Release(Voice& v) {
  if (!v.active || v.releasing) return;
  v.releasing = true;
  RampTo(v, 0.0f, kStopRamp);
}

int64_t ValidLoopFrame(const SoundData& d, int64_t frame) {
  return frame >= 0 && frame < d.frames ? frame : 0;
}

// The frame at the cursor into f (stereo), moving the cursor on; false past the end of a
// play that does not loop.
bool Fetch(Voice& v, float* f) {
  const SoundData& d = *v.data;
  if (v.cursor >= d.frames) {
    if (!v.looping) return false;
    v.cursor = v.loopFrame;
  }
  v.s1Pos = v.cursor;
  if (!d.streamed) {
    const int16_t* p = &d.pcm[size_t(v.cursor) * d.channels];
    f[0] = p[0] * (1.0f / 32768.0f);
    f[1] = d.channels == 2 ? p[1] * (1.0f / 32768.0f) : f[0];
  } else {
    Stream& s = *v.stream;
    bool inBuffer = s.at < s.count && s.reader.position - s.count + s.at == v.cursor;
    if (!inBuffer) {
      if (s.reader.position != v.cursor) s.reader.Seek(v.cursor);
      s.count = s.reader.Read(s.buffer.data(), kStreamChunk);
      s.at = 0;
    }
    if (s.at < s.count) {
      const float* p = &s.buffer[size_t(s.at) * d.channels];
      f[0] = p[0];
      f[1] = d.channels == 2 ? p[1] : p[0];
      ++s.at;
    } else {
      f[0] = f[1] = 0.0f;  // the file holds fewer frames than it claims: silence, go on
    }
  }
  ++v.cursor;
  return true;
}

void Prime(Voice& v) {
  v.cursor = v.pos;
  if (!Fetch(v, v.s0)) {
    Finish(v);
    return;
  }
  v.pos = v.s1Pos;
  v.s1Valid = Fetch(v, v.s1);
  if (!v.s1Valid) v.s1[0] = v.s1[1] = 0.0f;
  v.primed = true;
}

void MixVoice(Voice& v, float* out, int frames) {
  if (!v.primed) Prime(v);
  if (!v.active) return;
  for (int i = 0; i < frames; ++i) {
    if (v.rampLeft > 0) {
      v.gain += v.gainStep;
      if (--v.rampLeft == 0) v.gain = v.target;
    }
    float t = float(v.frac >> 8) * (1.0f / 16777216.0f);
    out[2 * i] += (v.s0[0] + (v.s1[0] - v.s0[0]) * t) * v.gain;
    out[2 * i + 1] += (v.s0[1] + (v.s1[1] - v.s0[1]) * t) * v.gain;
    if (v.releasing && v.rampLeft == 0) {
      Finish(v);
      return;
    }
    v.frac += v.step;
    while (v.frac >= kOne) {
      v.frac -= kOne;
      if (!v.s1Valid) {
        Finish(v);
        return;
      }
      v.s0[0] = v.s1[0];
      v.s0[1] = v.s1[1];
      v.pos = v.s1Pos;
      v.s1Valid = Fetch(v, v.s1);
      if (!v.s1Valid) v.s1[0] = v.s1[1] = 0.0f;
    }
  }
}

// Moves a play on without mixing it: what the clock does when nobody listens. Streams are
// not decoded here; a skipped play finds its place again when it is next mixed.
void SkipVoice(Voice& v, int64_t frames) {
  if (v.releasing) {
    Finish(v);
    return;
  }
  v.gain = v.target;
  v.rampLeft = 0;
  const SoundData& d = *v.data;
  while (frames > 0 && v.active) {
    int64_t n = std::min<int64_t>(frames, int64_t(1) << 24);
    frames -= n;
    uint64_t total = v.frac + v.step * uint64_t(n);
    v.frac = total & (kOne - 1);
    int64_t p = v.pos + int64_t(total >> 32);
    if (p >= d.frames) {
      if (!v.looping) {
        Finish(v);
        return;
      }
      p = v.loopFrame + (p - d.frames) % (d.frames - v.loopFrame);
    }
    v.pos = p;
    v.primed = false;
  }
}

// Without a device the clock moves the plays: as many frames as it says have passed.
void FollowClock(Mixer& m) {
  if (!m.clock) return;
  int now = m.clock();
  if (!m.clockStarted || now < m.clockBase) {  // first reading, or the 31-bit clock wrapped
    m.clockStarted = true;
    m.clockBase = now;
    m.clockFrames = 0;
    return;
  }
  int64_t due = (int64_t(now) - m.clockBase) * kit::kMixRate / 1000;
  int64_t n = due - m.clockFrames;
  if (n <= 0) return;
  m.clockFrames = due;
  for (Voice& v : m.voices)
    if (v.active) SkipVoice(v, n);
}

Sound* Find(Mixer& m, int sound) {
  auto it = m.sounds.find(sound);
  return it == m.sounds.end() ? nullptr : &it->second;
}

// A voice for a new play: a free one, else one fading out, else the oldest one-shot play.
Voice& FreeVoice(Mixer& m) {
  Voice* best = nullptr;
  for (Voice& v : m.voices) {
    if (!v.active) return v;
    auto rank = [](const Voice& x) { return x.releasing ? 0 : x.looping ? 2 : 1; };
    if (!best || rank(v) < rank(*best) || (rank(v) == rank(*best) && v.order < best->order))
      best = &v;
  }
  Finish(*best);
  return *best;
}

void RenderLocked(Mixer& m, float* out, int frames) {
  std::fill(out, out + size_t(frames) * 2, 0.0f);
  for (Voice& v : m.voices)
    if (v.active) MixVoice(v, out, frames);
}

std::shared_ptr<SoundData> MakeSoundData(std::vector<uint8_t> bytes, int loadMode) {
  auto d = std::make_shared<SoundData>();
  PcmData pcm;
  if (DecodeWav(bytes.data(), bytes.size(), &pcm)) {
    if (pcm.Frames() == 0) return nullptr;
  } else if (LooksLikeOgg(bytes.data(), bytes.size())) {
    OggReader probe;
    if (!probe.Open(bytes.data(), bytes.size())) return nullptr;
    int64_t decodedBytes = probe.frames * probe.channels * 2;
    bool stream = decodedBytes > kStreamAboveAlways ||
                  (loadMode == 3 && decodedBytes > kStreamAboveInStreamMode);
    if (stream) {
      d->rate = probe.rate;
      d->channels = probe.channels;
      d->frames = probe.frames;
      d->streamed = true;
      d->ogg = std::move(bytes);
      return d;
    }
    if (!DecodeOggWhole(bytes.data(), bytes.size(), &pcm) || pcm.Frames() == 0) return nullptr;
  } else {
    return nullptr;
  }
  d->rate = pcm.rate;
  d->channels = pcm.channels;
  d->frames = pcm.Frames();
  d->pcm = std::move(pcm.samples);
  return d;
}

int AddSound(std::shared_ptr<SoundData> data, int buffers) {
  if (!data) return -1;
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  int handle = m.nextHandle++;
  Sound& s = m.sounds[handle];
  s.data = std::move(data);
  s.maxPlays = std::clamp(buffers, 1, 16);
  return handle;
}

int LoadMode() {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  return m.loadMode;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>* out) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out->insert(out->end(), chunk, chunk + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace

namespace kit {

void RenderMix(float* out, int frames) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  RenderLocked(m, out, frames);
}

void RenderMixS16(int16_t* out, int frames) {
  Mixer& m = M();
  float mix[512 * 2];
  std::lock_guard<std::mutex> hold(m.lock);
  while (frames > 0) {
    int n = std::min(frames, 512);
    RenderLocked(m, mix, n);
    for (int i = 0; i < n * 2; ++i) {
      // Above 0.75 the sum bends smoothly toward full scale instead of clipping flat, for
      // the rare moment when many loud effects land on the music at once.
      float x = mix[i], a = std::fabs(x);
      if (a > 0.75f) x = std::copysign(0.75f + 0.25f * std::tanh((a - 0.75f) * 4.0f), x);
      out[i] = int16_t(std::lrint(x * 32767.0f));
    }
    out += n * 2;
    frames -= n;
  }
}

void SetMixerClock(int (*clock)()) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  m.clock = clock;
  m.clockStarted = false;
}

int LoadSoundFromMemory(const uint8_t* bytes, size_t size, int buffers) {
  if (!bytes) return -1;
  return AddSound(MakeSoundData(std::vector<uint8_t>(bytes, bytes + size), LoadMode()), buffers);
}

int SoundPlayCount(int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  int count = 0;
  for (const Voice& v : m.voices) count += v.active && !v.releasing && v.sound == sound;
  return count;
}

int64_t SoundPlayFrame(int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  const Voice* newest = nullptr;
  for (const Voice& v : m.voices)
    if (v.active && !v.releasing && v.sound == sound && (!newest || v.order > newest->order))
      newest = &v;
  return newest ? newest->pos : -1;
}

int SoundVolume(int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  Sound* s = Find(m, sound);
  return s ? s->volume : -1;
}

void ResetMixer() {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  for (Voice& v : m.voices) Finish(v);
  m.sounds.clear();
  m.loadMode = 0;
  m.clock = nullptr;
  m.clockStarted = false;
}

}  // namespace kit

// ---- the sound operations of kit.h ----------------------------------------------------

int SetSoundLoadMode(int mode) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  m.loadMode = mode;
  return 0;
}

int LoadSoundHandle(const char* path, int buffers, int) {
  char real[4096];
  if (!path || ResolveGamePath(path, real, sizeof real) != 0) return -1;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(real, &bytes)) return -1;
  return AddSound(MakeSoundData(std::move(bytes), LoadMode()), buffers);
}

int PlaySoundHandle(int sound, int playType, int fromStart) {
  Mixer& m = M();
  std::shared_ptr<const SoundData> data;
  {
    std::lock_guard<std::mutex> hold(m.lock);
    Sound* s = Find(m, sound);
    if (!s) return -1;
    data = s->data;
  }
  // Opening a Vorbis stream reads its headers; done outside the lock so the device never
  // waits for it.
  std::unique_ptr<Stream> stream;
  if (data->streamed) {
    stream = std::make_unique<Stream>();
    if (!stream->reader.Open(data->ogg.data(), data->ogg.size())) return -1;
  }
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  Sound* s = Find(m, sound);
  if (!s || s->data != data) return -1;  // deleted meanwhile
  int playing = 0;
  for (const Voice& v : m.voices) playing += v.active && !v.releasing && v.sound == sound;
  int64_t start = 0;
  if (!fromStart) {
    if (playing > 0) return 0;  // already sounding: a resume has nothing to do
    start = s->resumeFrame < data->frames ? s->resumeFrame : 0;
  }
  // Past the handle's number of plays the oldest is cut (faded in a few ms).
  while (playing >= s->maxPlays) {
    Voice* oldest = nullptr;
    for (Voice& v : m.voices)
      if (v.active && !v.releasing && v.sound == sound && (!oldest || v.order < oldest->order))
        oldest = &v;
    Release(*oldest);
    --playing;
  }
  Voice& v = FreeVoice(m);
  v.active = true;
  v.releasing = false;
  v.looping = playType == kPlayLoop;
  v.primed = false;
  v.sound = sound;
  v.order = m.nextOrder++;
  v.data = data;
  v.stream = std::move(stream);
  v.loopFrame = ValidLoopFrame(*data, s->loopFrame);
  v.pos = start;
  v.frac = 0;
  v.step = (uint64_t(data->rate) << 32) / kit::kMixRate;
  v.gain = 0.0f;
  RampTo(v, m.gainOf[s->volume], kStartRamp);
  return 0;
}

int StopSoundHandle(int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  Sound* s = Find(m, sound);
  if (!s) return -1;
  uint64_t newest = 0;
  for (Voice& v : m.voices) {
    if (!v.active || v.releasing || v.sound != sound) continue;
    if (v.order > newest) {
      newest = v.order;
      s->resumeFrame = v.pos;
    }
    Release(v);
  }
  return 0;
}

int IsSoundHandlePlaying(int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  for (const Voice& v : m.voices)
    if (v.active && !v.releasing && v.sound == sound) return 1;
  return 0;
}

int SetSoundHandleVolume(int volume, int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  Sound* s = Find(m, sound);
  if (!s) return -1;
  s->volume = std::clamp(volume, 0, 255);
  for (Voice& v : m.voices)
    if (v.active && !v.releasing && v.sound == sound) RampTo(v, m.gainOf[s->volume], kVolumeRamp);
  return 0;
}

int SetSoundHandleLoopPoint(int ms, int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  Sound* s = Find(m, sound);
  if (!s) return -1;
  // -1 (no loop point) loops the whole sound; the frame is the one the millisecond begins in.
  s->loopFrame = ms < 0 ? 0 : ValidLoopFrame(*s->data, int64_t(ms) * s->data->rate / 1000);
  for (Voice& v : m.voices)
    if (v.active && v.sound == sound) v.loopFrame = s->loopFrame;
  return 0;
}

int DeleteSoundHandle(int sound) {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  if (!Find(m, sound)) return -1;
  for (Voice& v : m.voices)
    if (v.active && v.sound == sound) Release(v);
  m.sounds.erase(sound);
  return 0;
}

int DeleteAllSoundHandles() {
  Mixer& m = M();
  std::lock_guard<std::mutex> hold(m.lock);
  FollowClock(m);
  for (Voice& v : m.voices) Release(v);
  m.sounds.clear();
  return 0;
}
