// Animation channels: how a living thing changes over the frames of one looping sequence.
// A sequence that repeats a frame, or changes a dozen pixels, is a missed chance; these
// give the art steps one vocabulary for the motion a player expects of machines and
// creatures: breathing, blinking, turning, flickering flames and the flash of a shot.
//
// Every channel is a plain function of (frame, frames, phase) and loops seamlessly: frame
// `frames` would equal frame 0, so the last frame leads back into the first. `phase` shifts
// the channel by that fraction of the loop, so lamps or legs of one machine run out of step
// with each other. Values are 0..1 unless a channel says otherwise. How to use them:
//
//   const float lit = anim::Blink(f, frames, 0.5f, 0.25f);    // an eye shut a quarter of the loop
//   Dome(&r, cx, cy, 9.0f * anim::Swell(f, frames, 0.08f), ...); // a body that breathes
//   const float a = anim::Turn(f, frames);                    // a turret ring going round
//   Glow(&r, cx + 8 * cos(a), cy + 8 * sin(a), ...);          // ... and its lit side with it
//   if (firing) anim::PaintMuzzleFlash(sheet, c, mx, my, -kPi / 2, 14.0f, seed);
//
// Sequences of two frames (shut and open, two running lights) get their difference from
// the same channels: with frames = 2, Breath and Pulse give one high and one low frame,
// and Chase lights alternate lamps.
#pragma once

#include <cstdint>

#include "art/art_paint.h"

namespace art::anim {

// ---- Channels ----------------------------------------------------------------------------

// How far through the loop `frame` is, shifted by `phase`, wrapped to 0..1.
float Cycle(int frame, int frames, float phase = 0.0f);
// Breathing: a slow, even swell, 1 at the top of the breath (Cycle 0) and 0 half a loop
// later (a raised cosine).
float Breath(int frame, int frames, float phase = 0.0f);
// Breathing as a scale factor around 1: 1 + depth / 2 at the top, 1 - depth / 2 at the
// bottom, for radii of bodies, sacs and bellows.
float Swell(int frame, int frames, float depth, float phase = 0.0f);
// A heartbeat or a lamp that flashes: 1 on the beat (Cycle 0), dying away over the loop;
// `decay` sets how quickly (3: gone by about a third of the loop).
float Pulse(int frame, int frames, float phase = 0.0f, float decay = 3.0f);
// An eyelid or a lamp that goes out now and then: 1 open, 0 shut, shut for the `shut`
// fraction of the loop centred on `phase`, with soft half-open frames either side.
float Blink(int frame, int frames, float phase, float shut);
// Running lights: lamp `index` of `count` lamps lit in turn round the loop; 1 for the lamp
// whose turn it is, less for those that were lit just before (a short tail).
float Chase(int frame, int frames, int index, int count);
// A part that turns: the angle in radians after `turns` whole turns per loop, starting at
// `phase` of a turn. Negative turns go the other way.
float Turn(int frame, int frames, float turns = 1.0f, float phase = 0.0f);
// An irregular flicker for flames and failing lamps: steady at `floor` (0..1) with random
// jumps above it, a pure function of frame and seed that still loops.
float Flicker(int frame, int frames, uint32_t seed, float floor = 0.5f);

// ---- Turning bodies ----------------------------------------------------------------------

// Where a mark on a round body (a drum, a capsule, a turret ring seen from the side) shows
// after the body has turned: the mark sits at `longitude` radians round the axis, the body
// has turned by `turn`. `across` is the distance from the axis in radii (-1..1) and
// `facing` the cosine of the angle to the viewer (1 faces us, 0 on the limb, < 0 hidden).
struct Facing {
  float across = 0.0f;
  float facing = 0.0f;
};
Facing Revolve(float longitude, float turn);
// A lit side that goes round (a beacon's reflector, the hot side of a spinning part): the
// brightness 0..1 in the direction `angle` while the light points at `sweep`; `width` 0..1
// is how much of the round it lights at once (0.5 lights about half).
float LitSide(float angle, float sweep, float width = 0.5f);

// ---- Painters ----------------------------------------------------------------------------
// They paint into the cell's own coordinates and keep two pixels off its edges, so their
// outline closes inside the cell.

// The flash of a shot, drawn opaque over a sprite already painted in the cell: a white-hot
// core at the muzzle (x, y), a tongue of fire `length` pixels long along `angle` (radians,
// 0 right, pi / 2 down) and shorter spikes to the sides, yellow to orange at the tips.
// Where it leaves the sprite it is closed by the dark outline; over the sprite it also
// lights the metal round the muzzle. `seed` varies the spikes between guns and frames.
void PaintMuzzleFlash(PixelImage* sheet, CellRect c, float x, float y, float angle, float length,
                      uint32_t seed);
// An exhaust flame, drawn opaque and outlined, from (x, y) along `angle` (radians), `length`
// long and `width` wide at its root; `flicker` 0..1 (a Flicker or Pulse value) sets how hot
// and ragged it burns on this frame, `seed` its ragged edge.
void PaintExhaust(PixelImage* sheet, CellRect c, float x, float y, float angle, float length,
                  float width, float flicker, uint32_t seed);
// Light added onto what is painted in the cell (never onto the colour key): a soft round
// glow of `radius` pixels at (x, y), for lamps, eyes and hot metal after RenderRelief.
void AddGlow(PixelImage* sheet, CellRect c, float x, float y, float radius, Rgb colour,
             float strength);
// AddGlow through a turning reflector: only the wedge round `sweep` (radians, see LitSide
// for `width`) is lit, as a beacon or a searchlight throws its light round.
void AddSweep(PixelImage* sheet, CellRect c, float x, float y, float radius, float sweep,
              float width, Rgb colour, float strength);

}  // namespace art::anim
