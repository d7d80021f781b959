// The audio device: one SDL device whose callback pulls the kit's mix. Sound must never keep
// the game from starting, so a machine without a usable device (a build server, a remote
// desktop) runs the same mixer silently, moved on by the kit's clock, and says so once.
#include <SDL.h>

#include <cstdio>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/mixer.h"

namespace {

// 512 frames at 44.1 kHz is 11.6 ms per callback; with SDL's own buffer the sound leaves the
// speaker well within 50 ms of the call that started it.
constexpr int kDeviceFrames = 512;

SDL_AudioDeviceID device = 0;
bool toldSilent = false;

void PullMix(void*, Uint8* stream, int bytes) {
  kit::RenderMixS16(reinterpret_cast<int16_t*>(stream), bytes / int(kit::kMixChannels * sizeof(int16_t)));
}

void RunSilently(const char* reason) {
  if (reason && !toldSilent) {
    std::fprintf(stderr, "kestrune2: no audio device (%s); running without sound\n", reason);
    toldSilent = true;
  }
  kit::SetMixerClock(GetMilliseconds);
}

}  // namespace

namespace kit {

void StartSound(bool headless) {
  if (device) return;
  if (headless) {
    RunSilently(nullptr);
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    RunSilently(SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = kDeviceFrames;
  want.callback = PullMix;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts for a device that differs, the mixer stays at kMixRate.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    RunSilently(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SetMixerClock(nullptr);
  SDL_PauseAudioDevice(device, 0);
}

void StopSound() {
  if (device) {
    SDL_CloseAudioDevice(device);  // waits for a callback in progress
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  ResetMixer();
}

}  // namespace kit
