// The sprite painter of the art steps, built on paint.h. Three kinds of picture come out of
// it, one for each way the game draws an image:
// - Relief sprites: lit height fields (bone, brass, flesh) with a dark outline, for images
//   drawn opaque over a busy field. They are built at three times their size and shrunk,
//   so curves and highlights stay smooth.
// - Glow sprites: colour already multiplied by coverage, for images drawn additively;
//   black adds nothing, so they need no colour key of their own.
// - Multiply sprites: white means "no change", for images drawn multiplicatively.
// The palette of the whole game is here too, so every sheet speaks one visual language.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generator.h"
#include "paint.h"
#include "stages/sheet_layout.h"

namespace art {

// ---- Palette ------------------------------------------------------------------------------

struct Material {
  Rgb dark, mid, light;
  float shine;  // strength of the highlight, 0..1
};

enum MaterialId : uint8_t {
  kBone,      // the ship's carapace
  kIvory,     // its paler plates
  kTeal,      // its joints
  kBrass,     // machines
  kGunmetal,  // machines
  kFlesh,     // organisms
  kBruise,    // organisms, deep tissue
  kSinew,     // dark red cords
  kChitin,    // dark purple shell
  kVoid,      // sockets, vents and mouths: almost black
  // The citadel of stage 1: pale rose membranes stretched over wine-dark organs, threaded
  // with indigo veins and held in polished gold brass; its glands and eyes glow chartreuse.
  kMembrane,  // translucent rose skin, a wet sheen
  kOrgan,     // wine-dark, glistening tissue
  kVein,      // indigo cords and vessels
  kGoldBrass, // the citadel's fittings: brighter, yellower than the machines' brass
  // The hive under the ice of stage 16: frost-bound steel and dark slate, overgrown by a
  // hive of amber resin; its lamps and eyes glow violet.
  kFrostSteel, // cold blue-grey steel with white glints of frost
  kResin,      // the hive's amber resin and chitin, translucent honey
  kSlate,      // the dark stone and iron of the deep
  // The ash armada of stage 17: war machines in pale ash armour over soot-black hulls and
  // rusted iron; their lights and exhausts glow ember red.
  kAshPlate,   // cool ash-grey armour, matt, a full step darker than the ship's bone
  kSoot,       // glossy near-black hulls with a cold sheen
  kOxide,      // rusted iron, orange-brown and rough
  kMaterialCount
};
const Material& MaterialOf(int id);

// Bullet and glow colours: the brightest things on the screen.
constexpr Rgb kMagenta{255, 50, 200};
constexpr Rgb kCyan{72, 186, 255};  // azure, kept 25 degrees of hue away from the ship's teal
constexpr Rgb kYellow{255, 225, 60};
constexpr Rgb kOrange{255, 130, 30};
constexpr Rgb kTealGlow{90, 255, 225};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOutline{14, 8, 14};
// Stage 1's living glow (glands, eyes, wounds): apart from every bullet colour above.
constexpr Rgb kGland{186, 255, 84};
// Stage 16's lamps and eyes, and stage 17's lights and exhausts.
constexpr Rgb kHiveLamp{176, 120, 255};
constexpr Rgb kArmadaLight{255, 84, 40};

// ---- Small maths -------------------------------------------------------------------------

float Clamp01(float v);
float Smooth(float edge0, float edge1, float x);  // smoothstep
float Lerp(float a, float b, float t);
Rgb Ramp(const std::vector<Rgb>& stops, float t);  // evenly spaced stops, t 0..1
// Fire: black, deep red, orange, yellow, white.
Rgb Heat(float t);
// Distance from (px, py) to the segment; *t receives the segment parameter 0..1.
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1, float* t);
constexpr float kPi = 3.14159265358979f;

// ---- Sheets ------------------------------------------------------------------------------

PixelImage NewSheet(const SheetLayout& layout);
// Calls paint(rect, frame, frames) for each frame of (set, sequence) in the layout tables.
using FramePainter = std::function<void(CellRect, int, int)>;
void PaintFrames(int set, int sequence, const FramePainter& paint);
// "data\\x.bmp" -> "data/x.bmp" under the program folder.
bool WriteGamePicture(const GenContext& ctx, const char* gamePath, const PixelImage& image);

// ---- Relief sprites ----------------------------------------------------------------------

struct Relief {
  int w = 0, h = 0;  // final size in pixels
  int ss = 3;        // samples per pixel along each axis
  Mask height;       // at ss times the size; heights in final pixels
  std::vector<uint8_t> covered;
  std::vector<uint8_t> material;
  std::vector<Rgb> glow;  // emitted light, added after shading
  float outline = 1.0f;   // 0: no outline
  // Shapes are given in design units: a point (x, y) lands at (ox + x * unit, oy + y *
  // unit) pixels and lengths grow by unit, so one design can be painted at any size.
  float ox = 0.0f, oy = 0.0f, unit = 1.0f;
};

Relief NewRelief(int w, int h);
// Shapes take design units (see Relief). A shape rises from `base` by `height` at its crest
// and lies on top wherever it is higher; `blend` > 0 melts it into what is below (a
// smooth maximum over that many pixels), for organic joints.
void Dome(Relief* r, float cx, float cy, float rx, float ry, float height, int mat,
          float base = 0.0f, float blend = 0.0f);
// A rounded limb from radius r0 at (x0, y0) to r1 at (x1, y1).
void Limb(Relief* r, float x0, float y0, float r0, float x1, float y1, float r1, float height,
          int mat, float base = 0.0f, float blend = 0.0f);
// A flat-topped plate with rounded bevels of `bevel` pixels.
void Plate(Relief* r, const std::vector<float>& polygon, float height, float bevel, int mat,
           float base = 0.0f);
// Changes the material inside an ellipse, leaving the heights alone (sockets, markings).
void Tint(Relief* r, float cx, float cy, float rx, float ry, int mat);
// Cuts a rounded groove of radius rad along a segment (only into what is there).
void Groove(Relief* r, float x0, float y0, float x1, float y1, float rad, float depth);
// Adds fractal bumps to every sample of the material.
void Bumps(Relief* r, int mat, float amplitude, float cellSize, uint32_t seed);
// Raises a mask made at the relief's sample size (see TextForRelief) as an embossed,
// rounded shape: edges slope over `soften` pixels.
void Emboss(Relief* r, const Mask& samples, float height, float soften, int mat,
            float base = 0.0f);
// Light given off around a point, inside the sprite only.
void Glow(Relief* r, float cx, float cy, float radius, Rgb colour, float strength);
// Shades the relief into img with its top-left corner at (x, y).
void RenderRelief(const Relief& r, PixelImage* img, int x, int y);

// ---- Shaded sprites ----------------------------------------------------------------------

// x, y are pixel coordinates inside the cell (0..w, 0..h), sampled ss x ss per pixel.
using GlowFn = std::function<Rgb(float x, float y)>;
void ShadeAdd(PixelImage* img, CellRect cell, const GlowFn& fn, int ss = 3);

struct Rgba {
  Rgb c;
  float a = 0.0f;
};
using PaintFn = std::function<Rgba(float x, float y)>;
// Opaque where the coverage reaches threshold, the colour key elsewhere; with outline set,
// a dark ring of one pixel closes the silhouette.
void ShadeSolid(PixelImage* img, CellRect cell, const PaintFn& fn, bool outline,
                float threshold = 0.5f, int ss = 3);
// For the multiplicative blend: coverage mixes the colour toward white.
void ShadeMultiply(PixelImage* img, CellRect cell, const PaintFn& fn, int ss = 3);
// Colour to pixel, never the colour key.
uint32_t Opaque(Rgb c);

// ---- Text --------------------------------------------------------------------------------

const UnifontSet& Font(const GenContext& ctx);
// Width in glyph pixels of a line set proportionally (ink widths, `gap` between glyphs,
// 4 for a space).
float TextWidth(const UnifontSet& font, const std::string& text, float gap);
// Unifont glyphs as smooth strokes into a mask the size of w x h; glyph pixels become
// `scale` pixels; the line is centred on (cx, cy); pen is the stroke radius in pixels.
Mask TextStrokes(const UnifontSet& font, int w, int h, const std::string& text, float cx,
                 float cy, float scaleX, float scaleY, float pen, float gap = 1.0f);
// TextStrokes at the relief's sample size, positions and sizes in final pixels.
Mask TextForRelief(const Relief& r, const UnifontSet& font, const std::string& text, float cx,
                   float cy, float scaleX, float scaleY, float pen, float gap = 1.0f);
// Crisp pixel text: whole-number scale, top-left at (x, y), fixed advance of 8 * scale.
void TextPixels(Mask* m, const UnifontSet& font, const std::string& text, int x, int y,
                int scale);

}  // namespace art
