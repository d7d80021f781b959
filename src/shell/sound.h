// Sound effects and music: the table of effect handles every part of the game plays from,
// and the one music channel that plays one tune of the music list at a time.
#pragma once

constexpr int kEffectSlots = 128;
constexpr int kMusicTracks = 15;

// Effect handles: slots 0..29 filled at start-up (28 stays empty), 64 and up by the stages
// that use them. A slot that failed to load holds -1; plays of it do nothing.
extern int effectHandles[kEffectSlots];
// The files of the start-up slots; nullptr for a slot start-up leaves empty.
extern const char* const kStartupEffectFiles[30];

struct MusicTrack {
  const char* title;  // shown nowhere in play
  const char* file;   // under sound\; nullptr for an id without a tune
  int loops;          // 1: plays on from loopMs after its end
  int loopMs;         // milliseconds from the start of the file
};
extern MusicTrack musicList[kMusicTracks];

extern int musicHandle;    // the loaded tune, -1 when none
extern int musicVolume;    // 0..255, the configuration's music volume
extern int effectVolume;   // 0..255, the configuration's effect volume
extern int musicFade;      // the tune's current volume x 8

void LoadSoundEffects();   // start-up: slots 0..29
void InitMusicList();      // start-up
// Loads a stage's own effect into a slot (64 and up) at the current effect volume; the slot
// gets -1 when the file cannot be loaded.
void LoadEffectSlot(int slot, const char* path);
void ApplyVolumes();       // the configuration's volumes onto every effect and the tune
void PlayMusic(int id);    // a tune that cannot be loaded ends the program
void FadeMusic(int rate);  // one step; a tune faded below zero is stopped and freed
// An effect from its beginning, cutting the handle's previous play.
void PlaySoundOnce(int handle);
