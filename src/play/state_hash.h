// A fingerprint of the whole game state: every field of every pool slot within its pool's
// capacity, and the play state the game logic reads and writes. Two runs that agree frame by
// frame on it played the same game; replay tests compare it after every step.
//
// Image handles are left out: they are what the kit handed out when the sheets were loaded
// (they differ from one loading to the next) and are picked afresh from (sequence, frame)
// every frame. frameCount and replayMode are left out too: they belong to the loop around
// the game, not to the game; and so is the HUD's blink phase, which only picks icon frames
// and runs on from one stage into the next.
#pragma once

#include <cstdint>

struct StateHashes {
  uint64_t pool[6];  // by PoolId
  uint64_t play;     // play state, stage switches, camera, input position, random cursor
  uint64_t all;      // all of the above in one
};

StateHashes HashGameStateParts();
uint64_t HashGameState();
