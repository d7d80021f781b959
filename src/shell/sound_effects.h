// The slots of the sound-effect table, by name. Slots 0..29 are filled at start-up (28 stays
// empty); the stages load their own effects into 64 and up while they need them. Every file
// that plays an effect names it from here, so one number never hides behind two names.
#pragma once

enum SoundEffect {
  kSoundHit = 0,            // "sound\wav_hit.wav"; also the menus' cursor sound
  kSoundGuard = 1,          // "sound\wav_guard.wav"
  kSoundGet = 2,            // "sound\wav_get1.wav"; also the menus' decide sound
  kSoundPowerUp = 3,        // "sound\wav_powerup.wav"
  kSoundExtend = 4,         // "sound\wav_extend.wav"
  kSoundShipShot = 5,       // "sound\wav_shot.wav"
  kSoundBom1 = 6,           // "sound\wav_bom1.wav" .. "sound\wav_bom5.wav", lightest first;
  kSoundBom2 = 7,           //   an enemy's deathKind names one of them
  kSoundBom3 = 8,
  kSoundBom4 = 9,
  kSoundBom5 = 10,
  kSoundOmen = 11,          // "sound\wav_前兆大爆発.wav": a boss about to burst
  kSoundShipBlast = 12,     // "sound\wav_bomjiki.wav"
  kSoundQuake = 13,         // "sound\wav_地震.wav"
  kSoundOmenSpecial = 14,   // "sound\wav_前兆必殺.wav": a special attack about to come
  kSoundRetch = 15,         // "sound\wav_00_嘔吐01.wav"
  kSoundSpew = 16,          // "sound\wav_00_嘔吐02.wav"
  kSoundBlaster = 17,       // "sound\wav_ボインブラスター.wav"
  kSoundLaser = 18,         // "sound\wav_レーザー.wav"
  kSoundMachineGun = 19,    // "sound\wav_敵ショット_マシンガン.wav"
  kSoundEnemyShot = 20,     // "sound\wav_敵ショット_中01.wav"
  kSoundEnemyShotHeavy = 21,  // "sound\wav_敵ショット_中02_ゴワ.wav"
  kSoundEnemyShotBubble = 22, // "sound\wav_敵ショット_中03_泡.wav"
  kSoundSpurt = 23,         // "sound\wav_噴血.wav"
  kSoundStretch = 24,       // "sound\wav_変形_伸び.wav"
  kSoundThrust = 25,        // "sound\wav_自機噴射.wav"
  kSoundHeartbeat = 26,     // "sound\wav_心音.wav"
  kSoundJoin = 27,          // "sound\wav_変形_合体.wav"
  kSoundWork = 29,          // "sound\wav_変形_作動2.wav"

  // Stage 0's own effects, loaded by the controllers that use them.
  kSoundLift = 64,          // "sound\wav_エレベータ.wav"
  kSoundDoor = 65,          // "sound\wav_ドア開く.wav"
  kSoundMetalHit = 66,      // "sound\wav_金属衝突.wav"
  kSoundLongQuake = 67,     // "sound\wav_地震長.wav"
};
