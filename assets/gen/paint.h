// A small software painter for the asset generator. Pictures are PixelImage (0x00RRGGBB);
// shapes are first drawn into float coverage masks (anti-aliased by supersampling), then
// painted through the mask in a colour, a gradient or a lit material. Height fields (also
// masks) give the embossed, organic look of the biomechanical art.
//
// Everything is deterministic: no clock, no system randomness; the noise is a pure function
// of its coordinates and seed, and Rng is a fixed-seed generator.
//
// Colour key: pure black (0, 0, 0) is transparent in the game, so opaque art passes through
// LiftBlack before it is written, and dark tones are painted as (1, 1, 1) or lighter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "unifont.h"

// ---- Colour -----------------------------------------------------------------------------

// Channels 0..255 as floats while mixing; packed to 0x00RRGGBB when stored.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

constexpr uint32_t kColourKey = 0x000000;  // transparent in the game
constexpr uint32_t kNearBlack = 0x010101;  // the darkest colour that still draws

Rgb MakeRgb(float r, float g, float b);
Rgb Unpack(uint32_t c);
uint32_t Pack(Rgb c);                      // rounds and clamps to 0..255
Rgb Mix(Rgb a, Rgb b, float t);            // a at t = 0, b at t = 1
Rgb Scaled(Rgb c, float k);
Rgb Added(Rgb a, Rgb b);

// ---- Images -----------------------------------------------------------------------------

PixelImage NewImage(int w, int h, uint32_t fill = kColourKey);
uint32_t GetPixel(const PixelImage& img, int x, int y);  // kColourKey outside
void SetPixel(PixelImage* img, int x, int y, uint32_t c);  // clipped
void BlendPixel(PixelImage* img, int x, int y, Rgb c, float alpha);
void FillRect(PixelImage* img, int x, int y, int w, int h, uint32_t c);
// Top colour on the first row, bottom colour on the last.
void FillVerticalGradient(PixelImage* img, int x, int y, int w, int h, Rgb top, Rgb bottom);
// Copies src at (x, y); with keyed set, pixels of the colour key are skipped.
void Blit(PixelImage* dst, const PixelImage& src, int x, int y, bool keyed);
// Turns every colour-key pixel into kNearBlack, for pictures that must be wholly opaque.
void LiftBlack(PixelImage* img);
// Nearest-neighbour enlargement, for previews.
PixelImage Enlarge(const PixelImage& img, int factor);

// ---- Coverage masks ---------------------------------------------------------------------

struct Mask {
  int w = 0;
  int h = 0;
  std::vector<float> v;  // 0..1 (height fields may exceed 1)

  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
    return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
  float& Ref(int x, int y) {
    return v[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  }
};

Mask NewMask(int w, int h, float fill = 0.0f);

// A point test in pixel coordinates; pixel (x, y) covers [x, x+1) x [y, y+1).
using InsideFn = std::function<bool(float x, float y)>;
// Raises the mask to the covered fraction of each pixel in the box (x0..x1, y0..y1
// inclusive, clipped), sampling ss x ss points per pixel. Union by maximum.
void MaskShape(Mask* m, int x0, int y0, int x1, int y1, const InsideFn& inside, int ss = 4);

void MaskDisc(Mask* m, float cx, float cy, float r);
void MaskEllipse(Mask* m, float cx, float cy, float rx, float ry);
// A segment drawn with an elliptical pen of radii rx, ry (round caps).
void MaskCapsule(Mask* m, float x0, float y0, float x1, float y1, float rx, float ry);
// A ring between radii r0 < r1, limited to the angles a0..a1 (radians, clockwise from +x,
// a0 < a1, both may exceed 2 pi).
void MaskArc(Mask* m, float cx, float cy, float r0, float r1, float a0, float a1);
// A closed polygon (even-odd rule).
void MaskPolygon(Mask* m, const std::vector<float>& xy);
void MaskRect(Mask* m, float x0, float y0, float x1, float y1);
// A stroke along a polyline whose round pen shrinks or grows from r0 to r1: horns, claws,
// tendrils.
void MaskTaperedPath(Mask* m, const std::vector<float>& xy, float r0, float r1);
// Points along a cubic Bezier curve (x, y pairs), ends included.
std::vector<float> BezierPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                float x3, float y3, int segments);

void MaskUnion(Mask* m, const Mask& other, int dx = 0, int dy = 0);
void MaskSubtract(Mask* m, const Mask& other, int dx = 0, int dy = 0);
// Keeps only what lies inside both.
void MaskIntersect(Mask* m, const Mask& other);
// Every pixel within radius (euclidean, in whole pixels) of a pixel above threshold
// becomes 1; used for hard outlines around glyphs and logos.
Mask MaskGrow(const Mask& m, float radius, float threshold);
// Three box blurs of the given radius: close to a gaussian, for soft edges and heights.
Mask MaskBlur(const Mask& m, int radius);

// ---- Glyphs -----------------------------------------------------------------------------

// Draws a Unifont glyph as pen strokes: each set pixel becomes a point at
// (ox + (x + 0.5) sx, oy + (y + 0.5) sy), joined to its set neighbours (and diagonally where
// no corner pixel joins them already) by an elliptical pen of radii rx, ry. A thin bitmap
// glyph so becomes a smooth, evenly bold glyph at any scale.
void MaskGlyphStrokes(Mask* m, const UnifontGlyph& g, float ox, float oy, float sx, float sy,
                      float rx, float ry);
// The glyph's pixels as they are, scaled by whole factors (crisp pixel text).
void MaskGlyphPixels(Mask* m, const UnifontGlyph& g, int ox, int oy, int sx, int sy);
// A line of ASCII text in Unifont glyphs drawn with MaskGlyphStrokes; advance is the
// distance between glyph origins. Unknown characters are skipped (but advance).
void MaskTextStrokes(Mask* m, const UnifontSet& font, const std::string& text, float ox,
                     float oy, float advance, float sx, float sy, float rx, float ry);
// Width in pixels of the glyph's inked columns (0 for an empty glyph); first column in *x0.
int GlyphInkWidth(const UnifontGlyph& g, int* x0);

// ---- Painting through masks -------------------------------------------------------------

// Blends colour into img where the mask covers, mask pixel (0, 0) at image (x, y).
void PaintMask(PixelImage* img, const Mask& m, int x, int y, Rgb colour, float opacity = 1.0f);
// As PaintMask with a colour per mask pixel.
using ColourFn = std::function<Rgb(int mx, int my)>;
void PaintMaskFn(PixelImage* img, const Mask& m, int x, int y, const ColourFn& colour);

// ---- Height fields and light ------------------------------------------------------------

struct Light {
  float x = -0.5f, y = -0.7f, z = 0.6f;  // towards the light; normalised on use
};

// Lambert light of the height field at a pixel (0..1); depth exaggerates the slopes.
float Diffuse(const Mask& height, int x, int y, float depth, Light light);
// Phong-style highlight (0..1) with the viewer straight above.
float Specular(const Mask& height, int x, int y, float depth, Light light, float power);
// Raises a height field with a rounded (half-cylinder) profile along a segment.
void RaiseTube(Mask* h, float x0, float y0, float x1, float y1, float r, float height);
// Raises a dome (half-ellipsoid) of radii rx, ry.
void RaiseDome(Mask* h, float cx, float cy, float rx, float ry, float height);
// A tube along a polyline (x, y pairs) whose radius runs from r0 at the first point to r1 at
// the last; the height of the profile equals the radius times heightScale.
void RaisePath(Mask* h, const std::vector<float>& xy, float r0, float r1, float heightScale);
// How open each point of a height field is to the sky (0 deep in a crevice, 1 on a ridge or
// a plain): the darkening that gives relief its depth.
Mask Openness(const Mask& height, int radius, float strength);

// ---- Noise and randomness ---------------------------------------------------------------

// Scrambles the bits of h so that neighbouring inputs give unrelated outputs: the last step
// of every hash the painters draw their noise and scatter from.
uint32_t MixBits(uint32_t h);

// Smooth value noise in 0..1, a pure function of position and seed.
float ValueNoise(float x, float y, uint32_t seed);
// Sum of octaves of ValueNoise, each at twice the frequency and half the weight; 0..1.
float FractalNoise(float x, float y, int octaves, uint32_t seed);

// A fixed-seed generator (SplitMix64), so every run draws the same numbers.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed) {}
  uint32_t Next();
  float Unit();               // 0..1
  int Range(int lo, int hi);  // lo..hi inclusive
};
