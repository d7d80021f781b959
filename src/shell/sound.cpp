/*
 * Holds the table of sound-effect handles and the one music channel, and the start-up, volume,
 * play and fade steps that drive them. Start-up fills effect slots 0..29 from kStartupEffectFiles
 * and sets up the music list. ApplyVolumes copies the configuration's volumes into musicVolume and
 * effectVolume; until it runs both are 0, so any loaded effect or started tune plays silent.
 * PlayMusic swaps the loaded tune for a new one at full music volume. FadeMusic then lowers it
 * through musicFade, one call per step, until it is stopped and freed.
 */
#include "shell/sound.h"

#include <string>

#include "persist/config.h"
#include "platform/kit.h"
#include "shell/file_error.h"

// As a global array every slot starts at 0, so slots never loaded (28, and 30..63 until a stage
// fills them) hold 0 rather than -1.
int effectHandles[kEffectSlots];
MusicTrack musicList[kMusicTracks];
int musicHandle = -1;
int musicVolume = 0;
int effectVolume = 0;
int musicFade = 0;

const char* const kStartupEffectFiles[30] = {
    "sound\\wav_hit.wav",                     // 0, also the menus' cursor sound
    "sound\\wav_guard.wav",                   // 1
    "sound\\wav_get1.wav",                    // 2, also the menus' decide sound
    "sound\\wav_powerup.wav",                 // 3
    "sound\\wav_extend.wav",                  // 4
    "sound\\wav_shot.wav",                    // 5
    "sound\\wav_bom1.wav",                    // 6..10: explosions, lightest first
    "sound\\wav_bom2.wav",
    "sound\\wav_bom3.wav",
    "sound\\wav_bom4.wav",
    "sound\\wav_bom5.wav",
    "sound\\wav_前兆大爆発.wav",              // 11
    "sound\\wav_bomjiki.wav",                 // 12
    "sound\\wav_地震.wav",                    // 13
    "sound\\wav_前兆必殺.wav",                // 14
    "sound\\wav_00_嘔吐01.wav",               // 15
    "sound\\wav_00_嘔吐02.wav",               // 16
    "sound\\wav_ボインブラスター.wav",        // 17
    "sound\\wav_レーザー.wav",                // 18
    "sound\\wav_敵ショット_マシンガン.wav",   // 19
    "sound\\wav_敵ショット_中01.wav",         // 20
    "sound\\wav_敵ショット_中02_ゴワ.wav",    // 21
    "sound\\wav_敵ショット_中03_泡.wav",      // 22
    "sound\\wav_噴血.wav",                    // 23
    "sound\\wav_変形_伸び.wav",               // 24
    "sound\\wav_自機噴射.wav",                // 25
    "sound\\wav_心音.wav",                    // 26
    "sound\\wav_変形_合体.wav",               // 27
    nullptr,                                  // 28 stays empty
    "sound\\wav_変形_作動2.wav",              // 29
};

void LoadSoundEffects() {
  // The bound is the length of kStartupEffectFiles; its nullptr entry (slot 28) is skipped.
  for (int slot = 0; slot < 30; ++slot)
    if (kStartupEffectFiles[slot]) effectHandles[slot] = LoadSoundHandle(kStartupEffectFiles[slot], 3, -1);
}

void InitMusicList() {
  // Every entry is cleared first so that ids given no tune below have a nullptr file.
  for (MusicTrack& t : musicList) t = MusicTrack{nullptr, nullptr, 0, 0};
  musicList[0] = {"ステージ0", "ogg_stage_00.ogg", 1, 13400};
  musicList[1] = {"ステージ1", "ogg_stage_01.ogg", 1, 63428};
  musicList[8] = {"ステージ ex01", "ogg_stage_ex01.ogg", 1, 0};
  musicList[9] = {"ステージ ex02", "ogg_stage_ex02.ogg", 1, 11294};
  musicList[11] = {"ボス", "ogg_boss.ogg", 1, 12000};
  musicList[12] = {"タイトル画面", "ogg_title.ogg", 1, 0};
  musicList[13] = {"クリア", "ogg_clear.ogg", 0, 0};
  musicList[14] = {"ゲームオーバー", "ogg_over.ogg", 0, 12000};
}

void LoadEffectSlot(int slot, const char* path) {
  // A slot outside the table is ignored, and nothing is loaded.
  if (slot < 0 || slot >= kEffectSlots) return;
  effectHandles[slot] = LoadSoundHandle(path, 3, -1);
  SetSoundHandleVolume(effectVolume, effectHandles[slot]);
}

void ApplyVolumes() {
  effectVolume = seVolume;
  musicVolume = bgmVolume;
  for (int h : effectHandles) SetSoundHandleVolume(effectVolume, h);
  if (musicHandle != -1) SetSoundHandleVolume(musicVolume, musicHandle);
}

void PlayMusic(int id) {
  // The handle may be stale (a finished stage already freed it); freeing it again is harmless.
  if (IsSoundHandlePlaying(musicHandle) != 0 || musicHandle != -1) {
    StopSoundHandle(musicHandle);
    DeleteSoundHandle(musicHandle);
  }
  // An id outside the list is treated like an id without a tune rather than read past it.
  const MusicTrack none{nullptr, nullptr, 0, 0};
  const MusicTrack& track = id >= 0 && id < kMusicTracks ? musicList[id] : none;
  std::string path = std::string("sound\\") + (track.file ? track.file : "");
  musicHandle = LoadSoundHandle(path.c_str(), 3, -1);
  if (musicHandle == -1) FatalFileError(path.c_str());
  // The fade works in eighths of a volume step: musicVolume 200 gives musicFade 1600 and a tune
  // volume of 1600 / 8 = 200.
  musicFade = musicVolume * 8;
  SetSoundHandleVolume(musicFade / 8, musicHandle);
  if (track.loops) {
    PlaySoundHandle(musicHandle, kPlayLoop, 1);
    SetSoundHandleLoopPoint(track.loopMs, musicHandle);
  } else {
    PlaySoundHandle(musicHandle, kPlayBack, 1);
  }
}

void FadeMusic(int rate) {
  if (musicHandle == -1) return;
  // This amounts to musicFade − musicVolume × rate / 256. With musicFade 1600, musicVolume 200 and
  // rate 16, it becomes (25600 − 200) / 16 = 1587.
  musicFade = (16 * musicFade - (musicVolume * rate) / 16) / 16;
  if (musicFade < 0) {
    StopSoundHandle(musicHandle);
    DeleteSoundHandle(musicHandle);
    musicHandle = -1;
  } else {
    SetSoundHandleVolume(musicFade / 8, musicHandle);
  }
}

void PlaySoundOnce(int handle) {
  // Stopping first makes a repeated effect restart from its beginning.
  StopSoundHandle(handle);
  PlaySoundHandle(handle, kPlayBack, 1);
}
