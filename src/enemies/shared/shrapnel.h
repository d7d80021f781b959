// The numbers of the shrapnel turret 133's burst, shared by its behaviour and its tests.
#pragma once

// Pieces of shrapnel 134 in one burst, spread evenly round the turret.
constexpr int kShrapnelPieces = 12;
constexpr int kShrapnelFrames = 4;  // the tumble loop of its picture
// Speed a piece flies out at (plus up to 160 at random); it slows by a fourteenth a frame.
constexpr int kShrapnelStartSpeed = 320;
// Frames until a piece goes off: three fuses, so the ring goes off in three ripples.
constexpr int ShrapnelFuse(int part) { return 36 + (part % 3) * 6; }
// The bullet a piece fires at the ship when it goes off.
constexpr int kShrapnelBulletSpeed = 48;
