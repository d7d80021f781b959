// Player shots ("FRIEND BULLET" pool): the fire rule, the two gun spawners, and the per-frame
// update that moves the shots, hits enemies, pays points and releases drops.
#pragma once

// The fire rule of the frame's input: lowers shotCooldown, then sets fireRequest when the
// SHOT button is held, the cooldown has run out and fewer than 8 shots are flying.
void UpdateFireRequest();

// A gun hand (friend slot) fires its one shot.
void SpawnShotVolley(int slot);
// A side gun (friend slot) fires its one shot.
void SpawnSideGunShot(int slot);

void UpdatePlayerShots();

// An enemy blocks a flying shot: it shows the last half of the hit spark and goes.
void CancelPlayerShot(int slot);
