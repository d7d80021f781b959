// The title screen: the background picture (title.bmp) with the craft floating in its
// cavern, and the sheet of menu labels and the logo (menu_title.bmp). The title draws
// every label and the logo twice: the glow added onto the picture, then the base
// multiplied over it. So the glow carries the colour (bright letters and a halo) and the
// base is white inside the letters (keeping the glow) with a dark rim (a crisp edge);
// black in either means "leave the picture alone". The items the cursor is not on come
// from half-size cells of their own; the logo uses the pair its own way (see PaintLogo).
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_paint.h"
#include "art/backdrop.h"
#include "art/ship_shapes.h"

namespace {

using namespace art;

// ---- title.bmp ---------------------------------------------------------------------------

// One part of the craft painted at the title's size and laid onto the picture.
using PartBuilder = void (*)(Relief*);
void LayPart(PixelImage* picture, PartBuilder build, int cellW, int cellH, float unit, float cx,
             float cy, bool mirror) {
  const int w = static_cast<int>(std::ceil(static_cast<float>(cellW) * unit)) + 2;
  const int h = static_cast<int>(std::ceil(static_cast<float>(cellH) * unit)) + 2;
  Relief r = NewRelief(w, h);
  r.ox = 1.0f, r.oy = 1.0f, r.unit = unit;
  build(&r);
  PixelImage part = NewImage(w, h);
  RenderRelief(r, &part, 0, 0);
  const int x0 = static_cast<int>(cx) - w / 2, y0 = static_cast<int>(cy) - h / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = GetPixel(part, mirror ? w - 1 - x : x, y);
      if (p != kColourKey) SetPixel(picture, x0 + x, y0 + y, p);
    }
}

void BuildLink1(Relief* r) { BuildTailLink(r, 1); }
void BuildLink2(Relief* r) { BuildTailLink(r, 2); }
void BuildLink3(Relief* r) { BuildTailLink(r, 3); }

bool GenerateTitle(const GenContext& ctx) {
  PixelImage pic = NewImage(640, 480);
  PaintCavern(&pic, 0.8f, 17);
  // The craft, as it flies in play but larger: ship-sprite pixels at 1.25 screen pixels.
  const float u = 1.25f;
  const float sx = 482.0f, sy = 214.0f;  // the ship's centre
  AddLight(&pic, sx, sy + 10.0f, 150.0f, Rgb{10, 40, 44});
  AddLight(&pic, sx, sy + 96.0f, 40.0f, Rgb{90, 40, 0});
  LayPart(&pic, BuildTailFan, 128, 96, u, sx + 6.0f, sy + 300.0f, false);
  LayPart(&pic, BuildLink3, 64, 32, u, sx + 4.0f, sy + 232.0f, false);
  LayPart(&pic, BuildLink3, 64, 32, u, sx + 2.0f, sy + 200.0f, false);
  LayPart(&pic, BuildLink2, 64, 64, u, sx + 1.0f, sy + 160.0f, false);
  LayPart(&pic, BuildLink1, 128, 64, u, sx, sy + 110.0f, false);
  for (int side : {-1, 1}) {
    const bool mirror = side > 0;
    const float ax = sx + static_cast<float>(side) * 59.0f, ay = sy - 11.0f;
    LayPart(&pic, BuildArm, 96, 96, u, ax, ay, mirror);
    LayPart(&pic, BuildClaw, 96, 96, u, ax + static_cast<float>(side) * 34.0f, ay + 58.0f, mirror);
    LayPart(&pic, BuildGunHand, 64, 160, u, ax + static_cast<float>(side) * 10.0f, ay - 99.0f, mirror);
  }
  LayPart(&pic, BuildShip, 64, 128, u, sx, sy, false);
  // Spores drifting in the dark, and the thrusters' light.
  Rng rng(4711);
  for (int i = 0; i < 70; ++i) {
    float x = rng.Unit() * 640.0f, y = rng.Unit() * 480.0f;
    float size = 1.5f + rng.Unit() * 3.5f;
    Rgb c = rng.Unit() < 0.6f ? Rgb{30, 110, 100} : Rgb{110, 50, 20};
    AddLight(&pic, x, y, size, Scaled(c, 0.6f + rng.Unit() * 0.8f));
  }
  for (float side : {-1.0f, 1.0f}) AddLight(&pic, sx + side * 13.0f, sy + 88.0f, 10.0f, Rgb{200, 100, 20});
  Vignette(&pic, 0.55f, 0.45f);
  return WriteGamePicture(ctx, "data\\title.bmp", pic);
}

// ---- menu_title.bmp ----------------------------------------------------------------------

CellRect PictureCellOf(const PictureLayout& layout, const std::string& name) {
  for (int i = 0; i < layout.cellCount; ++i)
    if (name == layout.cells[i].name) return layout.cells[i].rect;
  return CellRect{0, 0, 0, 0};
}

// The base: white letters (a little darker toward their feet) in a dark rim.
void PaintBase(PixelImage* sheet, CellRect c, const Mask& letters, float rim, Rgb top, Rgb bottom) {
  Mask edge = MaskGrow(letters, rim, 0.3f);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float l = letters.At(x, y);
      if (edge.At(x, y) <= 0.0f && l <= 0.0f) continue;
      Rgb fill = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(c.h));
      SetPixel(sheet, c.x + x, c.y + y, Opaque(Mix(Rgb{22, 14, 26}, fill, Smooth(0.35f, 0.75f, l))));
    }
}

// The glow: the letters in colour and a halo around them, on black.
void PaintGlow(PixelImage* sheet, CellRect c, const Mask& letters, Rgb top, Rgb bottom, Rgb halo,
               int haloRadius, float haloStrength) {
  Mask soft = MaskBlur(MaskGrow(letters, 1.0f, 0.3f), haloRadius);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      Rgb inside = Scaled(Mix(top, bottom, static_cast<float>(y) / static_cast<float>(c.h)), letters.At(x, y));
      Rgb col = Added(inside, Scaled(halo, soft.At(x, y) * haloStrength));
      // The halo dies out before the cell's edge, so the cut never shows.
      float border = static_cast<float>(std::min({x, y, c.w - 1 - x, c.h - 1 - y}));
      uint32_t p = Pack(Scaled(col, Smooth(0.0f, 8.0f, border)));
      SetPixel(sheet, c.x + x, c.y + y, p);
    }
}

// ---- The logo ------------------------------------------------------------------------------
//
// "KESTRUNE" in thick bevelled brass leaning forward, a tall bone "2" beside it and a bone
// spine under them, all in a dark outline with a drop shadow: the brass and bone of the
// maker's mark on the splash. The shapes are drawn kLogoSs times larger, their bevels lit
// from the distance to the edge, and averaged down, so every edge and facet is smooth.
//
// On the screen the glow is added and the base multiplied. Inside the letters and their
// outline the glow is white, which saturates whatever the picture has there, so the base
// alone gives the colour: the letters look the same over any picture. Outside the outline
// the base darkens the picture (the shadow) and the glow adds a faint warm halo.

constexpr int kLogoSs = 3;
constexpr Rgb kLogoBrassLight{255, 232, 170};
constexpr Rgb kLogoBrass{206, 156, 72};
constexpr Rgb kLogoBrassDark{92, 58, 24};
constexpr Rgb kLogoBone{236, 226, 200};
constexpr Rgb kLogoRim{14, 10, 9};

// A closed polygon clipped to a box (Sutherland-Hodgman, one edge of the box at a time).
std::vector<float> ClipToBox(const std::vector<float>& xy, float x0, float y0, float x1,
                             float y1) {
  std::vector<float> poly = xy;
  for (int edge = 0; edge < 4; ++edge) {
    auto inside = [&](float x, float y) {
      switch (edge) {
        case 0: return x >= x0;
        case 1: return x <= x1;
        case 2: return y >= y0;
        default: return y <= y1;
      }
    };
    auto cross = [&](float ax, float ay, float bx, float by, float* cx, float* cy) {
      float t = 0.0f;
      switch (edge) {
        case 0: t = (x0 - ax) / (bx - ax); break;
        case 1: t = (x1 - ax) / (bx - ax); break;
        case 2: t = (y0 - ay) / (by - ay); break;
        default: t = (y1 - ay) / (by - ay); break;
      }
      *cx = ax + (bx - ax) * t;
      *cy = ay + (by - ay) * t;
    };
    std::vector<float> out;
    const size_t n = poly.size() / 2;
    for (size_t i = 0; i < n; ++i) {
      float ax = poly[2 * i], ay = poly[2 * i + 1];
      float bx = poly[2 * ((i + 1) % n)], by = poly[2 * ((i + 1) % n) + 1];
      bool ia = inside(ax, ay), ib = inside(bx, by);
      if (ia) out.insert(out.end(), {ax, ay});
      if (ia != ib) {
        float cx, cy;
        cross(ax, ay, bx, by, &cx, &cy);
        out.insert(out.end(), {cx, cy});
      }
    }
    poly = out;
    if (poly.size() < 6) return {};
  }
  return poly;
}

// Draws in the cell's pixels onto a mask kLogoSs times larger, leaning forward about the
// baseline.
struct LogoPen {
  Mask* m;
  float baseline;
  float lean;  // x shift per pixel above the baseline

  void Poly(std::vector<float> xy) const {
    if (xy.size() < 6) return;
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
      xy[i] = (xy[i] + (baseline - xy[i + 1]) * lean) * kLogoSs;
      xy[i + 1] *= kLogoSs;
    }
    MaskPolygon(m, xy);
  }
  // A box with its corners cut at 45 degrees (top-left, top-right, bottom-right, bottom-left).
  void Box(float x0, float y0, float x1, float y1, float tl, float tr, float br,
           float bl) const {
    Poly({x0 + tl, y0, x1 - tr, y0, x1, y0 + tr, x1, y1 - br, x1 - br, y1, x0 + bl, y1, x0,
          y1 - bl, x0, y0 + tl});
  }
  // A straight stroke of the given width, cut off by a box.
  void Stroke(float ax, float ay, float bx, float by, float width, float x0, float y0, float x1,
              float y1) const {
    float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
    float px = -dy / len * width * 0.5f, py = dx / len * width * 0.5f;
    Poly(ClipToBox({ax + px, ay + py, bx + px, by + py, bx - px, by - py, ax - px, ay - py}, x0,
                   y0, x1, y1));
  }
};

// The word's letters: cap height kCapH, upright strokes kStem wide, bars kBar high, corners
// cut by kCut (outer turns) or kNick (ends). Each returns its advance.
constexpr float kCapH = 46.0f, kStem = 10.0f, kBar = 9.0f, kCut = 8.0f, kNick = 3.5f;
constexpr float kMidTop = 18.5f, kMidBottom = 27.5f;

float LetterK(const LogoPen& p, float x, float t) {
  const float w = 27.0f;
  p.Box(x, t, x + kStem, t + kCapH, kCut, 0, 0, kNick);
  p.Stroke(x + kStem - 4.0f, t + 29.0f, x + w + 3.0f, t - 3.0f, 10.0f, x + kStem - 1.0f, t,
           x + w, t + kCapH);
  p.Stroke(x + kStem + 1.0f, t + 17.0f, x + w + 2.0f, t + kCapH + 4.0f, 10.5f, x + kStem - 1.0f,
           t + 18.0f, x + w, t + kCapH);
  return w;
}

float LetterE(const LogoPen& p, float x, float t) {
  const float w = 23.0f;
  p.Box(x, t, x + kStem, t + kCapH, kCut, 0, 0, kCut);
  p.Box(x, t, x + w, t + kBar, kCut, 0, 0, 0);
  p.Box(x, t + kMidTop, x + w - 4.0f, t + kMidBottom, 0, 0, 0, 0);
  p.Box(x, t + kCapH - kBar, x + w, t + kCapH, 0, 0, 0, kCut);
  return w;
}

float LetterS(const LogoPen& p, float x, float t) {
  const float w = 26.0f;
  p.Box(x, t, x + w, t + kBar, kCut, 0, 0, 0);
  p.Box(x, t, x + kStem, t + kMidBottom, kCut, 0, 0, kNick);
  p.Box(x, t + kMidTop, x + w, t + kMidBottom, 0, kNick, 0, kNick);
  p.Box(x + w - kStem, t + kMidTop, x + w, t + kCapH, 0, kNick, kCut, 0);
  p.Box(x, t + kCapH - kBar, x + w, t + kCapH, 0, 0, kCut, 0);
  return w;
}

float LetterT(const LogoPen& p, float x, float t) {
  const float w = 27.0f;
  p.Box(x, t, x + w, t + kBar, kNick, kNick, 0, 0);
  p.Box(x + w * 0.5f - kStem * 0.5f, t, x + w * 0.5f + kStem * 0.5f, t + kCapH, 0, 0, kNick,
        kNick);
  return w;
}

float LetterR(const LogoPen& p, float x, float t) {
  const float w = 27.0f;
  p.Box(x, t, x + kStem, t + kCapH, kCut, 0, 0, kNick);
  p.Box(x, t, x + w, t + kBar, kCut, kCut, 0, 0);
  p.Box(x + w - kStem, t, x + w, t + kMidBottom, 0, kCut, kNick, 0);
  p.Box(x, t + kMidTop, x + w, t + kMidBottom, 0, 0, kNick, 0);
  p.Stroke(x + w - 16.0f, t + 20.0f, x + w + 1.0f, t + kCapH + 3.0f, 10.5f, x + kStem + 1.0f,
           t + kMidBottom - 1.0f, x + w, t + kCapH);
  return w;
}

float LetterU(const LogoPen& p, float x, float t) {
  const float w = 26.0f;
  p.Box(x, t, x + kStem, t + kCapH, kNick, 0, 0, kCut);
  p.Box(x + w - kStem, t, x + w, t + kCapH, 0, kNick, kCut, 0);
  p.Box(x, t + kCapH - kBar, x + w, t + kCapH, 0, 0, kCut, kCut);
  return w;
}

float LetterN(const LogoPen& p, float x, float t) {
  const float w = 27.0f;
  p.Box(x, t, x + kStem, t + kCapH, kCut, 0, 0, kNick);
  p.Box(x + w - kStem, t, x + w, t + kCapH, 0, kNick, kCut, 0);
  p.Stroke(x + 4.0f, t - 3.0f, x + w - 4.0f, t + kCapH + 3.0f, 11.0f, x, t, x + w, t + kCapH);
  return w;
}

// The "2": taller and heavier than the word, with a hooked top and a diagonal to its foot.
float DigitTwo(const LogoPen& p, float x, float t) {
  const float w = 38.0f, h = 64.0f, stem = 12.5f, bar = 11.5f, cut = 10.0f;
  p.Box(x, t, x + w, t + bar, cut, cut, 0, 0);
  p.Box(x, t, x + stem, t + 20.0f, cut, 0, 0, kNick);
  p.Box(x + w - stem, t, x + w, t + 30.0f, 0, cut, kNick, 0);
  p.Stroke(x + w - stem * 0.5f, t + 22.0f, x + stem * 0.5f - 1.0f, t + h - bar * 0.5f, 13.0f, x,
           t, x + w, t + h);
  p.Box(x, t + h - bar, x + w, t + h, 0, 0, kNick, kNick);
  return w;
}

// Squared Euclidean distance to the nearest seed along one line: the lower envelope of the
// parabolas rooted at every sample (Felzenszwalb and Huttenlocher).
void DistanceLine(const std::vector<double>& f, int n, std::vector<double>* d,
                  std::vector<int>* v, std::vector<double>* z) {
  const double inf = 1e30;
  int k = 0;
  (*v)[0] = 0;
  (*z)[0] = -inf;
  (*z)[1] = inf;
  for (int q = 1; q < n; ++q) {
    auto meet = [&](int r) {
      return ((f[q] + double(q) * q) - (f[r] + double(r) * r)) / (2.0 * (q - r));
    };
    double s = meet((*v)[k]);
    while (s <= (*z)[k]) {
      --k;
      s = meet((*v)[k]);
    }
    ++k;
    (*v)[k] = q;
    (*z)[k] = s;
    (*z)[k + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while ((*z)[k + 1] < double(q)) ++k;
    const int r = (*v)[k];
    (*d)[q] = double(q - r) * (q - r) + f[r];
  }
}

// The distance (in mask pixels) from every pixel to the nearest pixel where seed is true.
std::vector<float> DistanceTo(int w, int h, const std::vector<bool>& seed) {
  std::vector<double> g(seed.size());
  for (size_t i = 0; i < seed.size(); ++i) g[i] = seed[i] ? 0.0 : 1e12;
  const int n = std::max(w, h);
  std::vector<double> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = g[size_t(y) * w + x];
    DistanceLine(f, h, &d, &v, &z);
    for (int y = 0; y < h; ++y) g[size_t(y) * w + x] = d[y];
  }
  std::vector<float> out(seed.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = g[size_t(y) * w + x];
    DistanceLine(f, w, &d, &v, &z);
    for (int x = 0; x < w; ++x) out[size_t(y) * w + x] = static_cast<float>(std::sqrt(d[x]));
  }
  return out;
}

// A 4 x 4 ordered dither, -0.47..0.47 of a step: gradients come out without bands.
float Dither(int x, int y) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f - 0.5f;
}

uint32_t PackDithered(Rgb c, int x, int y) {
  const float d = Dither(x, y);
  return Pack(Rgb{c.r + d, c.g + d, c.b + d});
}

enum LogoPart : uint8_t { kLogoNone, kLogoBrassPart, kLogoBonePart };

// The colour of a point of a bevelled part: flat faces reflect the sky (brass above a dark
// horizon, like the splash's mark; bone lit from above), the chamfers turn toward or away
// from the light in the top left.
Rgb LogoSurface(LogoPart part, float depth, float bevel, float ox, float oy, float faceT) {
  const float lx = -0.45f, ly = -0.8f, lz = 0.75f;
  const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  float nx = 0.0f, ny = 0.0f, nz = 1.0f;
  const bool chamfer = depth < bevel;
  if (chamfer) {
    nx = ox * 0.8f, ny = oy * 0.8f, nz = 0.6f;  // a 37-degree slope down to the outline
  }
  const float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / ll);
  // The light's reflection: a sharp glint where a chamfer faces it.
  const float hx = lx / ll, hy = ly / ll, hz = lz / ll + 1.0f;
  const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  const float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 40.0f);
  Rgb c;
  if (part == kLogoBrassPart) {
    if (!chamfer) {
      // Sky, a soft horizon just under the middle, then the dark ground rising to brass.
      const float horizon = 0.54f;
      if (faceT < horizon)
        c = Mix(kLogoBrassLight, kLogoBrass, Smooth(0.0f, horizon, faceT));
      else
        c = Mix(kLogoBrassDark, kLogoBrass, Smooth(horizon, 1.05f, faceT));
      const float soft = Smooth(horizon - 0.03f, horizon + 0.03f, faceT);
      if (faceT > horizon - 0.03f && faceT < horizon + 0.03f)
        c = Mix(kLogoBrass, kLogoBrassDark, soft);
    } else {
      const float t = Clamp01(0.5f - 0.5f * (oy * 0.85f + ox * 0.5f));
      c = Ramp({Scaled(kLogoBrassDark, 0.75f), kLogoBrassDark, kLogoBrass, kLogoBrassLight}, t);
      c = Scaled(c, 0.75f + 0.35f * diffuse);
    }
    return Added(c, Scaled(Rgb{255, 246, 220}, specular * 0.55f));
  }
  const Rgb boneTop = kLogoBone, boneFoot{190, 176, 150};
  if (!chamfer) {
    c = Mix(boneTop, boneFoot, Smooth(0.0f, 1.0f, faceT));
    c = Scaled(c, 0.82f + 0.18f * diffuse);
  } else {
    const float t = Clamp01(0.5f - 0.5f * (oy * 0.85f + ox * 0.5f));
    c = Ramp({Rgb{78, 68, 60}, Rgb{136, 124, 108}, Rgb{206, 194, 170}, Rgb{255, 250, 236}}, t);
  }
  return Added(c, Scaled(Rgb{255, 250, 236}, specular * 0.35f));
}

void PaintLogo(PixelImage* sheet, CellRect baseCell, CellRect glowCell) {
  const int w = baseCell.w, h = baseCell.h;
  const int hw = w * kLogoSs, hh = h * kLogoSs;
  // The word, the digit and the spine, each in its own mask, all kLogoSs times larger.
  Mask word = NewMask(hw, hh), two = NewMask(hw, hh), spine = NewMask(hw, hh);
  const float top = 40.0f, baseline = top + kCapH, lean = 0.15f, gap = 4.0f;
  const float twoTop = 28.0f, twoGap = 9.0f;
  using Letter = float (*)(const LogoPen&, float, float);
  const Letter kWord[] = {LetterK, LetterE, LetterS, LetterT, LetterR, LetterU, LetterN, LetterE};
  const float wordW = 27 + 23 + 26 + 27 + 27 + 26 + 27 + 23 + 7 * gap;
  const float totalW = wordW + twoGap + 38.0f + (baseline - twoTop) * lean;
  const float left = std::floor((static_cast<float>(w) - totalW) * 0.5f) + 0.5f;
  LogoPen wordPen{&word, baseline, lean};
  float x = left;
  for (Letter letter : kWord) x += letter(wordPen, x, top) + gap;
  LogoPen twoPen{&two, baseline, lean};
  DigitTwo(twoPen, left + wordW + twoGap, twoTop);
  // The spine the letters stand on: a bone rod with a knuckle between every two letters.
  const float spineY = 102.0f, s = static_cast<float>(kLogoSs);
  MaskCapsule(&spine, (left + 2.0f) * s, spineY * s, (left + totalW - 4.0f) * s, spineY * s,
              3.2f * s, 3.2f * s);
  for (float kx = left + 12.0f; kx < left + totalW - 8.0f; kx += 17.0f)
    MaskEllipse(&spine, kx * s, spineY * s, 4.6f * s, 5.0f * s);

  std::vector<uint8_t> part(size_t(hw) * hh, kLogoNone);
  std::vector<bool> outside(part.size()), inside(part.size());
  for (size_t i = 0; i < part.size(); ++i) {
    if (word.v[i] >= 0.5f) part[i] = kLogoBrassPart;
    else if (two.v[i] >= 0.5f || spine.v[i] >= 0.5f) part[i] = kLogoBonePart;
    inside[i] = part[i] != kLogoNone;
    outside[i] = !inside[i];
  }
  const std::vector<float> depth = DistanceTo(hw, hh, outside);  // inside: to the edge
  const std::vector<float> reach = DistanceTo(hw, hh, inside);   // outside: to the letters

  // Shade every fine pixel, then average each kLogoSs x kLogoSs block.
  const float rimWidth = 2.6f * s;
  std::vector<Rgb> colour(size_t(w) * h);
  std::vector<float> cover(size_t(w) * h), rim(size_t(w) * h);
  for (int y = 0; y < hh; ++y)
    for (int x2 = 0; x2 < hw; ++x2) {
      const size_t i = size_t(y) * hw + x2;
      const size_t o = size_t(y / kLogoSs) * w + x2 / kLogoSs;
      if (!inside[i]) {
        if (reach[i] <= rimWidth) rim[o] += 1.0f;
        continue;
      }
      rim[o] += 1.0f;
      cover[o] += 1.0f;
      auto at = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, hw - 1), yy = std::clamp(yy, 0, hh - 1);
        return depth[size_t(yy) * hw + xx];
      };
      // The slope's direction over a few fine pixels: the distance steps like a staircase
      // along diagonal edges, and a narrow difference would stripe their chamfers.
      float gx = 0.0f, gy = 0.0f;
      for (int k = -2; k <= 2; ++k)
        for (int r = 1; r <= 3; ++r) {
          gx += at(x2 + r, y + k) - at(x2 - r, y + k);
          gy += at(x2 + k, y + r) - at(x2 + k, y - r);
        }
      const float gl = std::sqrt(gx * gx + gy * gy);
      const float ox = gl > 0.0f ? -gx / gl : 0.0f, oy = gl > 0.0f ? -gy / gl : 0.0f;
      const LogoPart p = static_cast<LogoPart>(part[i]);
      const float fy = static_cast<float>(y) / s;
      float faceT, bevel;
      if (p == kLogoBrassPart) {
        faceT = (fy - top) / kCapH, bevel = 3.4f * s;
      } else if (two.v[i] >= 0.5f) {
        faceT = (fy - twoTop) / 64.0f, bevel = 4.0f * s;
      } else {
        faceT = (fy - spineY + 5.0f) / 10.0f, bevel = 5.0f * s;  // the spine is all rounded
      }
      colour[o] = Added(colour[o], LogoSurface(p, depth[i], bevel, ox, oy, faceT));
    }
  const float n = static_cast<float>(kLogoSs * kLogoSs);
  Mask rimMask = NewMask(w, h);
  for (size_t o = 0; o < colour.size(); ++o) {
    if (cover[o] > 0.0f) colour[o] = Scaled(colour[o], 1.0f / cover[o]);
    cover[o] /= n;
    rim[o] /= n;
    rimMask.v[o] = rim[o];
  }
  // The shadow falls down and to the right; the halo spreads around the outline.
  Mask shadow = NewMask(w, h);
  MaskUnion(&shadow, rimMask, 3, 3);
  shadow = MaskBlur(shadow, 1);
  const Mask halo = MaskBlur(rimMask, 7);
  for (int y = 0; y < h; ++y)
    for (int x2 = 0; x2 < w; ++x2) {
      const size_t o = size_t(y) * w + x2;
      const float a = cover[o], r = std::max(rim[o], a);
      const Rgb outer = Mix(kWhite, Rgb{70, 60, 66}, shadow.v[o] * 0.85f);
      const Rgb base = Added(Added(Scaled(colour[o], a), Scaled(kLogoRim, r - a)),
                             Scaled(outer, 1.0f - r));
      uint32_t b = PackDithered(base, x2, y);
      if (b == 0xFFFFFF) b = kColourKey;  // white multiplies by one: leave the picture alone
      else if (b == kColourKey) b = kNearBlack;
      SetPixel(sheet, baseCell.x + x2, baseCell.y + y, b);
      // The halo dies out before the cell's edge, so the cut never shows.
      const float border = static_cast<float>(std::min({x2, y, w - 1 - x2, h - 1 - y}));
      const Rgb warm = Scaled(Rgb{120, 70, 22}, halo.v[o] * 0.9f * Smooth(0.0f, 10.0f, border));
      const Rgb glow = Added(Scaled(kWhite, r), Scaled(warm, 1.0f - r));
      SetPixel(sheet, glowCell.x + x2, glowCell.y + y, PackDithered(glow, x2 + 1, y + 2));
    }
}

// The title draws every item but the cursor's at half size. Sampled from the full cells that
// takes every other row and column, so a stroke came out one pixel wide, two, or not at all,
// depending on where it fell. The half cells are the full ones averaged over 2 x 2 blocks
// instead: the glow as light (its key is black, no light), the base as a multiplier (its key
// leaves the picture alone, as white does).
void PaintHalfCell(PixelImage* sheet, CellRect full, CellRect half, bool multiplier) {
  for (int y = 0; y < half.h; ++y)
    for (int x = 0; x < half.w; ++x) {
      Rgb sum;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          uint32_t p = GetPixel(*sheet, full.x + 2 * x + i, full.y + 2 * y + j);
          if (p == kColourKey && multiplier) p = 0xFFFFFF;
          sum = Added(sum, Unpack(p));
        }
      uint32_t p = Pack(Scaled(sum, 0.25f));
      if (multiplier) p = p == 0xFFFFFF ? kColourKey : (p == kColourKey ? kNearBlack : p);
      SetPixel(sheet, half.x + x, half.y + y, p);
    }
}

bool GenerateMenuTitle(const GenContext& ctx) {
  const PictureLayout* layout = FindPicture("data\\menu_title.bmp");
  PixelImage sheet = NewImage(layout->width, layout->height);
  const UnifontSet& font = Font(ctx);
  // Item 2 does nothing when chosen, so it is shown dimmed, as something not yet open: in a
  // muted grey-violet instead of bone and teal, plainly readable (at half size too) but
  // quieter than the rest.
  const char* const kItems[7] = {"START", "REPLAY", "EXTRA", "RANKING", "CONFIG", "MANUAL", "EXIT"};
  for (int k = 0; k < 7; ++k) {
    const bool dim = k == 2;
    CellRect base = PictureCellOf(*layout, "base " + std::to_string(k));
    CellRect glow = PictureCellOf(*layout, "glow " + std::to_string(k));
    Mask letters = TextStrokes(font, base.w, base.h, kItems[k], 128.0f, 32.0f, 2.5f, 2.7f, 1.9f, 1.6f);
    if (dim) {
      PaintBase(&sheet, base, letters, 2.5f, Rgb{236, 232, 244}, Rgb{206, 200, 218});
      PaintGlow(&sheet, glow, letters, Rgb{200, 190, 222}, Rgb{136, 124, 164}, Rgb{46, 36, 64}, 5, 0.5f);
    } else {
      PaintBase(&sheet, base, letters, 2.5f, Rgb{255, 252, 244}, Rgb{226, 214, 196});
      PaintGlow(&sheet, glow, letters, Rgb{210, 255, 245}, Rgb{40, 210, 195}, Rgb{30, 170, 160}, 5, 0.9f);
    }
  }
  for (int k = 0; k < 7; ++k) {
    const std::string n = std::to_string(k);
    PaintHalfCell(&sheet, PictureCellOf(*layout, "base " + n),
                  PictureCellOf(*layout, "half base " + n), true);
    PaintHalfCell(&sheet, PictureCellOf(*layout, "glow " + n),
                  PictureCellOf(*layout, "half glow " + n), false);
  }
  PaintLogo(&sheet, PictureCellOf(*layout, "logo base"), PictureCellOf(*layout, "logo glow"));
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_title", GenerateTitle);
K2_GENERATOR("art_title_menu", GenerateMenuTitle);
