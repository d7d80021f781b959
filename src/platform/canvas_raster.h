// Inside the canvas: the per-pixel blending that every drawing operation ends in. A span is
// a run of destination pixels on one row together with the source pixels that land on them;
// the rasterizer finds spans, these functions blend them.
//
// Arithmetic, per colour channel, all values 0..255:
//   s  = Div255(src * tint)                      (tint 255 leaves src as it is)
//   0 none      d = s
//   1 alpha     d = Div255(s*a + d*(255-a))
//   2 add       d = min(255, d + Div255(s*a))
//   3 subtract  d = max(0,   d - Div255(s*a))
//   4 multiply  d = Div255(d * (Div255(s*a) + 255 - a))
//   10 inverted d = Div255((255-s)*a + d*(255-a))
// Div255(t) is t/255 rounded to nearest for every t in 0..65025 (no ties can occur). The
// scalar, SSE2 and AVX2 paths all compute exactly these integers, so a picture does not
// depend on the machine that drew it.
#pragma once

#include <cstdint>

namespace canvas::raster {

inline uint32_t Div255(uint32_t t) { return (t + 128 + ((t + 128) >> 8)) >> 8; }

struct BlendSetup {
  int mode = 0;        // one of the kit's blend modes
  int a = 255;         // the mode's parameter 0..255
  int tintR = 255, tintG = 255, tintB = 255;
  bool keyed = false;  // skip source pixels that are pure black
};

// Blends n source pixels onto n destination pixels. src and dst hold 0x00RRGGBB.
using SpanFn = void (*)(uint32_t* dst, const uint32_t* src, int n, const BlendSetup& b);

// Samples n texels along a straight walk through an image and blends them onto dst. The
// walk starts at (u, v) and steps (du, dv) per pixel, in 16.16 fixed point with modular
// 32-bit steps; every sample it reaches lies inside the image, whose pitch is below 32768.
using GatherFn = void (*)(uint32_t* dst, int n, const uint32_t* image, int pitch, uint32_t u,
                          uint32_t v, uint32_t du, uint32_t dv, const BlendSetup& b);

// Copies n texels of one image row onto dst, magnified: texel (u >> 16) for each pixel, u
// stepping by du with 0 < du <= 3/4 texel; row holds rowW texels and every u lies inside it.
using RowZoomFn = void (*)(uint32_t* dst, int n, const uint32_t* row, int rowW, uint32_t u,
                           uint32_t du);
// Null where no vector form exists; the caller then walks the row itself.
RowZoomFn PickRowZoomFn();
constexpr uint32_t kRowZoomMaxStep = 49152;

// The blenders for a setup, chosen once per drawing call (the mode, keying and tint are
// compiled into them, so the pixel loops have no branches on them).
SpanFn PickSpanFn(const BlendSetup& b);
GatherFn PickGatherFn(const BlendSetup& b);

// Blends the constant colour (0x00RRGGBB, tint not yet applied) over n pixels.
void FillSpan(uint32_t* dst, int n, uint32_t color, const BlendSetup& b);

// True when this setup writes source pixels unchanged: no key, no tint, mode none or alpha at
// full strength.
inline bool IsPlainCopy(const BlendSetup& b) {
  return !b.keyed && (b.mode == 0 || (b.mode == 1 && b.a >= 255)) && b.tintR == 255 &&
         b.tintG == 255 && b.tintB == 255;
}

// True when drawing with this setup can change no pixel (a parameter of 0 in any mode
// other than none), so callers may skip the work.
bool LeavesPixelsAlone(const BlendSetup& b);

// Which instruction set the blenders use. Tests switch levels to prove the pictures equal.
enum SimdLevel { kScalar = 0, kSse2 = 1, kAvx2 = 2 };
// Asks for a level; the machine's best level caps it. Returns the level now in use.
int SetSimdLevel(int level);
int CurrentSimdLevel();

// The per-ISA tables, filled by the files that hold each instruction set's code.
// Index: [mode slot 0..5][keyed][tinted]; mode slots: none, alpha, add, sub, mul, inverted.
struct SpanTable {
  SpanFn span[6][2][2] = {};
  GatherFn gather[6][2][2] = {};
  RowZoomFn rowZoom = nullptr;
};
void FillScalarTable(SpanTable& t);
void FillSse2Table(SpanTable& t);   // leaves t alone where SSE2 is not compiled in
void FillAvx2Table(SpanTable& t);   // leaves t alone where AVX2 is not compiled in
bool Avx2Compiled();
int ModeSlot(int mode);             // -1 for an unknown mode

}  // namespace canvas::raster
