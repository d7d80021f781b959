// 2066, the turning bars of area 5: each carries one of the two 8 x 64 maps (map slot 2 on
// the left, 3 on the right) as its shape and its picture, scrolls down the field with its
// map's records and sways about its middle as it goes; touching a solid cell costs a life.
#pragma once

// Where the bars stand and how they move, position units. The bars stand either side of the
// field's middle; each begins with its lower end two rows above the field.
constexpr int kBarOffsetX = 256 * 1024;
constexpr int kBarStartY = -(2048 + 128) * 1024;
constexpr int kBarScroll = 1536;  // 1.5 px per frame
constexpr int kBarLength = 4096 * 1024;
// The right bar's sway lags the left's by this many frames: the corridor between them
// breathes a little as it snakes.
constexpr int kBarSwayLag = 48;

// The turn of a bar (rad2) after `wt` frames of its life, the lag in frames: upright
// (pi / 2) give or take a sway that grows as the bars pass.
double BarTurn(int wt, int lagFrames);

void InitHazard(int slot, int parentSlot, int part);
void SetUpHazard(int slot);
void StepHazard(int slot);
