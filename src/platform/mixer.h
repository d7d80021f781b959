// Inside the kit: the mixer behind the sound operations of kit.h. One mix runs at kMixRate
// in stereo. The audio device pulls it from its callback; without a device (headless runs,
// machines with no sound) it follows a clock instead, so the bookkeeping — what is playing,
// where a tune stands — stays true; tests and tools can also pull the mix by hand.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// Mixes the next frames of every play into out (interleaved stereo, -1..1) and moves the
// plays on, exactly as the audio device does.
void RenderMix(float* out, int frames);
// The same into 16-bit samples, as the device wants them.
void RenderMixS16(int16_t* out, int frames);

// Without a device the plays move with this millisecond clock, read at every sound call.
// nullptr (the state at start) leaves time to RenderMix alone.
void SetMixerClock(int (*clock)());

// A sound made from file bytes in memory (WAV or Ogg Vorbis), as LoadSoundHandle makes it
// from a file. For tests and tools that build their sounds on the spot.
int LoadSoundFromMemory(const uint8_t* bytes, size_t size, int buffers);

// What a test wants to know about a handle: its plays sounding now (not fading out after a
// stop), and the source frame the newest of them is at; -1 when none plays.
int SoundPlayCount(int sound);
int64_t SoundPlayFrame(int sound);
// The volume last given to a handle (0..255), -1 for no such handle.
int SoundVolume(int sound);

// Forgets every sound and play and goes back to the state of a fresh start.
void ResetMixer();

}  // namespace kit
