// The extra stages' painter kit: their materials and their own shapes on the scenery kit,
// the two lights, and the three ways a cell is shaded (lit, added, translucent).
#include <algorithm>
#include <cmath>

#include "art/extra1_scenery_art.h"

namespace art::xs {

namespace {

using scenery::Bayer4;
using scenery::Wrap;

// The extra stages' highlights bend over from a lower knee than the first stages'.
float Shoulder(float v) { return scenery::Shoulder(v, 140.0f, 80.0f); }

// Scales the three-component vector in place to unit length. For example, the frost key {-0.4,
// -0.6, 0.7} has length sqrt(1.01) ≈ 1.005 and becomes about {-0.398, -0.597, 0.697}, so the rigs
// below can be written with rough directions.
void Normalise(float v[3]) {
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  v[0] /= l, v[1] /= l, v[2] /= l;
}

// The heads of bolts stand a little brighter than the citadel's studs in a shallower ring.
constexpr scenery::StudStyle kBolt{1.5f, 0.6f, 1.1f};

// The material callbacks handed to every Surface that Cell creates, so cells painted through this
// kit take their colours from Albedo and their gloss from Gloss.
constexpr scenery::Materials kExtraMaterials{Albedo, Gloss};

}  // namespace

// ---- Materials -------------------------------------------------------------------------------

float Gloss(int stuff) {
  // One gloss value per stuff, read by the stuff's index.
  static const float kGloss[kStuffCount] = {0.55f, 0.85f, 0.2f, 0.3f, 0.9f, 0.45f, 0.7f, 0.05f,
                                            0.15f, 0.75f, 0.1f, 0.05f, 0.02f, 0.1f};
  // The clamp sends any out-of-range stuff to an end of the table: -3 reads index 0 (0.55), and
  // anything past the end reads the last entry.
  return kGloss[std::clamp(stuff, 0, kStuffCount - 1)];
}

// Each case blends a pair of tones by noise taken at its own seed, so no two layers share a
// pattern. The along and across coordinates drive the effects that follow the surface's grain,
// such as brushing, layers and striae. Any stuff not listed falls through to the painted marking.
Rgb Albedo(const Surface& s, int stuff, float x, float y, float along, float across) {
  switch (stuff) {
    case kSteel: {
      const Material& m = MaterialOf(kFrostSteel);
      const float n = s.Noise(x, y, 44.0f, 3, 1101);
      // The noise is sampled at along×0.06 but across×1.5, which stretches it 25 times longer
      // along the surface than across and makes streaks that run with it.
      const float brush = s.Noise(along * 0.06f, across * 1.5f, 1.0f, 1, 1102);
      Rgb c = Mix(Scaled(m.mid, 0.72f), Scaled(m.mid, 0.98f), Smooth(0.3f, 0.75f, n));
      c = Scaled(c, 0.9f + 0.14f * brush);
      // Frost flecks: fine crystals gathered where the metal is coldest.
      const float fleck = Unit01(HashOf(static_cast<int>(x), static_cast<int>(y), 1103u));
      // Frost only gathers where this broad, low-frequency noise rises past 0.5, and it is full at
      // 0.85.
      const float cold = Smooth(0.5f, 0.85f, s.Noise(x, y, 70.0f, 2, 1104));
      // Only the brightest per-pixel hashes, those from 0.75 up, form flecks, and the blend is
      // capped at 0.7 so the steel still shows through.
      return Mix(c, Rgb{176, 196, 218}, cold * Smooth(0.75f, 1.0f, fleck) * 0.7f);
    }
    case kRime: {
      const float n = s.Noise(x, y, 30.0f, 3, 1111);
      // 1-|2n-1| peaks where the noise crosses 0.5, and the 14th power keeps only thin ridges: at
      // n=0.45 it gives 0.9^14 ≈ 0.23, and at n=0.4 only 0.8^14 ≈ 0.04.
      const float crack = std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, 52.0f, 2, 1112) - 1.0f), 14.0f);
      Rgb c = Mix(Rgb{104, 124, 148}, Rgb{150, 170, 192}, Smooth(0.3f, 0.8f, n));
      return Mix(c, Rgb{54, 66, 92}, crack * 0.6f);
    }
    case kStone: {
      const Material& m = MaterialOf(kSlate);
      // Cleaved layers run across the stone, a speckle of mica on top.
      const float layers = 0.5f + 0.5f * std::sin(across * 0.35f + 4.0f * s.Noise(x, y, 40.0f, 2, 1121));
      const float n = s.Noise(x, y, 26.0f, 3, 1122);
      // Slate's mid tone is brightened between 1.3× and 1.9×, weighted 60% by the layer stripes
      // and 40% by noise.
      Rgb c = Mix(Scaled(m.mid, 1.3f), Scaled(m.mid, 1.9f), 0.6f * layers + 0.4f * n);
      // Halving x and y before hashing makes each mica speck cover a 2×2 pixel block.
      const float mica = Unit01(HashOf(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f), 1123u));
      return Scaled(c, 0.9f + 0.2f * Smooth(0.8f, 1.0f, mica));
    }
    case kIron: {
      const float n = s.Noise(x, y, 20.0f, 3, 1131);
      // The cell value is divided by the 9 px cell scale, clamped to 0–1 below, and brightens the
      // iron by up to 0.25 on a base of 0.85.
      const float hammer = s.Cell(x, y, 9.0f, 1132, 0.9f).f1 / 9.0f;
      Rgb c = Mix(Rgb{54, 58, 68}, Rgb{88, 92, 104}, n);
      return Scaled(c, 0.85f + 0.25f * Clamp01(hammer));
    }
    case kAmber: {
      const Material& m = MaterialOf(kResin);
      const float n = s.Noise(x, y, 36.0f, 3, 1141);
      // A sine running along the surface whose phase is bent by noise, giving flowing bands in the
      // resin.
      const float swirl = 0.5f + 0.5f * std::sin(along * 0.08f + 6.0f * s.Noise(x, y, 60.0f, 2, 1142));
      Rgb c = Mix(Scaled(m.mid, 0.75f), Scaled(m.mid, 1.05f), 0.5f * n + 0.5f * swirl);
      // Things trapped in it: dark specks and clouds.
      const float inclusion = Smooth(0.62f, 0.8f, s.Noise(x, y, 18.0f, 2, 1143));
      return Mix(c, Scaled(m.dark, 0.9f), inclusion * 0.7f);
    }
    case kWax: {
      const float n = s.Noise(x, y, 30.0f, 2, 1151);
      // Fine striae run across the surface, their phase bent by a single octave of noise.
      const float striae = 0.5f + 0.5f * std::sin(across * 1.3f + 3.0f * s.Noise(x, y, 24.0f, 1, 1152));
      Rgb c = Mix(Rgb{96, 56, 16}, Rgb{140, 88, 30}, 0.6f * n + 0.4f * striae);
      return c;
    }
    case kChitin: {
      const float n = s.Noise(x, y, 14.0f, 2, 1161);
      return Mix(Rgb{44, 24, 12}, Rgb{90, 54, 22}, n);
    }
    // The pit is a flat near-black with no texture at all.
    case kPit:
      return Rgb{10, 10, 16};
    case kArmour: {
      const Material& m = MaterialOf(kAshPlate);
      const float n = s.Noise(x, y, 48.0f, 3, 1201);
      Rgb c = Mix(Scaled(m.mid, 0.9f), Scaled(m.mid, 1.12f), n);
      // Scorch clouds and a fine grit of soot.
      c = Mix(c, Rgb{52, 48, 46}, Smooth(0.6f, 0.85f, s.Noise(x, y, 90.0f, 3, 1202)) * 0.7f);
      // A per-pixel hash gives a soot grit of up to 10% brightness.
      const float grit = Unit01(HashOf(static_cast<int>(x), static_cast<int>(y), 1203u));
      return Scaled(c, 0.92f + 0.1f * grit);
    }
    case kHull: {
      const Material& m = MaterialOf(kSoot);
      const float n = s.Noise(x, y, 36.0f, 2, 1211);
      const float brush = s.Noise(along * 0.05f, across * 1.2f, 1.0f, 1, 1212);
      return Scaled(Mix(m.mid, Scaled(m.mid, 1.4f), n), 0.85f + 0.25f * brush);
    }
    case kRust: {
      const Material& m = MaterialOf(kOxide);
      const float n = s.Noise(x, y, 22.0f, 3, 1221);
      // Pitting shows only where fine-scale noise rises above 0.7.
      const float pit = Smooth(0.7f, 0.9f, s.Noise(x, y, 6.0f, 2, 1222));
      Rgb c = Mix(Scaled(m.mid, 0.7f), Scaled(m.mid, 1.05f), n);
      return Mix(c, Scaled(m.dark, 0.8f), pit * 0.7f);
    }
    case kCinder: {
      const float n = s.Noise(x, y, 30.0f, 3, 1231);
      const float dust = Smooth(0.5f, 0.85f, s.Noise(x, y, 64.0f, 3, 1232));
      const float grain = Unit01(HashOf(static_cast<int>(x), static_cast<int>(y), 1233u));
      Rgb c = Mix(Rgb{38, 34, 32}, Rgb{68, 62, 58}, n);
      c = Mix(c, Rgb{120, 116, 110}, dust * 0.55f);
      return Scaled(c, 0.85f + 0.25f * grain);
    }
    case kAshDust: {
      const float n = s.Noise(x, y, 20.0f, 3, 1241);
      return Mix(Rgb{120, 116, 108}, Rgb{156, 150, 140}, n);
    }
    case kMarking:
    // Markings and any unrecognised stuff share this paint, which wears toward grey where the
    // noise is high.
    default: {
      const float wear = Smooth(0.45f, 0.75f, s.Noise(x, y, 12.0f, 3, 1251));
      return Mix(Rgb{124, 50, 34}, Rgb{70, 60, 56}, wear * 0.8f);
    }
  }
}

// ---- Shapes ----------------------------------------------------------------------------------

void TurnedBox(Surface* s, float cx, float cy, float hw, float hh, float angle, const Layer& l) {
  // The corners (-hw,-hh), (+hw,-hh), (+hw,+hh), (-hw,+hh) are rotated by angle about (cx,cy). At
  // angle 0 they reduce to the plain box from (cx-hw, cy-hh) to (cx+hw, cy+hh).
  const float c = std::cos(angle), sn = std::sin(angle);
  Polygon(s,
          {cx - hw * c + hh * sn, cy - hw * sn - hh * c, cx + hw * c + hh * sn, cy + hw * sn - hh * c,
           cx + hw * c - hh * sn, cy + hw * sn + hh * c, cx - hw * c - hh * sn, cy - hw * sn + hh * c},
          l);
}

// The six vertices are spaced π/3 apart from angle; at angle 0 one vertex points straight right.
void Hexagon(Surface* s, float cx, float cy, float r, float angle, const Layer& l) {
  std::vector<float> xy;
  for (int i = 0; i < 6; ++i) {
    const float a = angle + static_cast<float>(i) * kPi / 3.0f;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  Polygon(s, xy, l);
}

// Bolts are studs drawn in this kit's kBolt style.
void Bolt(Surface* s, float x, float y, float r, int stuff) { scenery::StudAt(s, x, y, r, stuff, kBolt); }

void BoltLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff) {
  scenery::StudsAlong(s, x0, y0, x1, y1, step, r, stuff, kBolt);
}

void Icicle(Surface* s, float x, float y, float len, float width) {
  const float hw = width * 0.5f;
  // Five points make the icicle: the full width at the top, tapering to a tip 0.6 px right of x at
  // y+len. Its raise grows with width, so a 10 px icicle stands 3 + 4 = 7 high.
  Polygon(s, {x - hw, y, x + hw, y, x + hw * 0.3f, y + len * 0.6f, x + 0.6f, y + len, x - hw * 0.2f, y + len * 0.55f},
          Raise(kRime, 3.0f + width * 0.4f, hw, 1.05f));
}

void Shine(Surface* s, float cx, float cy, float radius, Rgb colour, float strength, bool insideOnly) {
  scenery::Emit(s, cx, cy, radius, colour, strength, insideOnly);
}

// ---- Helpers ---------------------------------------------------------------------------------

HexHit Honeycomb(float x, float y, int columns, int rows, float w, float h) {
  // The w×h area is split into columns×rows cells, and every odd row is shifted half a cell right,
  // so the nearest-site regions form a honeycomb.
  const float dx = w / static_cast<float>(columns), dy = h / static_cast<float>(rows);
  const int j0 = static_cast<int>(std::floor(y / dy));
  struct Site {
    float x, y;
    int i, j;
  };
  Site sites[12];
  int n = 0;
  // The candidates are the row containing y and the rows above and below it, with three sites from
  // each row (i0, i0+1 and i0-1), which is enough to hold the nearest site and its neighbours.
  for (int j = j0 - 1; j <= j0 + 1; ++j) {
    const float shift = (Wrap(j, 2) == 1) ? 0.5f * dx : 0.0f;
    const int i0 = static_cast<int>(std::floor((x - shift) / dx));
    for (int i = i0; i <= i0 + 1 && n < 12; ++i)
      sites[n++] = Site{(static_cast<float>(i) + 0.5f) * dx + shift, (static_cast<float>(j) + 0.5f) * dy, i, j};
    if (n < 12) {
      const int i = i0 - 1;
      sites[n++] = Site{(static_cast<float>(i) + 0.5f) * dx + shift, (static_cast<float>(j) + 0.5f) * dy, i, j};
    }
  }
  // The point belongs to the nearest site.
  int best = 0;
  float bestD = 1e9f;
  for (int k = 0; k < n; ++k) {
    const float d = std::hypot(x - sites[k].x, y - sites[k].y);
    if (d < bestD) bestD = d, best = k;
  }
  const Site& c = sites[best];
  // The border is the nearest of the bisectors between this site and its neighbours.
  float edge = 1e9f;
  for (int k = 0; k < n; ++k) {
    if (k == best) continue;
    const float ux = sites[k].x - c.x, uy = sites[k].y - c.y, len = std::hypot(ux, uy);
    const float mx = (sites[k].x + c.x) * 0.5f, my = (sites[k].y + c.y) * 0.5f;
    // This is the distance from the point to the perpendicular bisector with one neighbour,
    // positive inside the cell. For a site at (0,0), a neighbour at (10,0) and the point (2,0):
    // the midpoint is (5,0), u is (10,0), and -((2-5)×10)/10 gives 3. The minimum over all
    // neighbours is the distance to the nearest border.
    edge = std::min(edge, -((x - mx) * ux + (y - my) * uy) / len);
  }
  // The id is hashed from the cell's indices wrapped to the grid, so a cell that crosses a wrapped
  // edge gets the same id on both sides.
  const uint32_t id = HashOf(Wrap(c.i, columns), Wrap(c.j, rows), 1301u);
  return HexHit{edge, c.x, c.y, id};
}

// ---- Light and looks -------------------------------------------------------------------------

Rig FrostRig() {
  // The key and fill directions are given unnormalised and made unit below. Frost pairs a pale
  // blue key with a violet fill.
  Rig r{{-0.4f, -0.6f, 0.7f}, {0.6f, 0.55f, 0.35f}, Rgb{0.78f, 0.84f, 0.95f}, Rgb{0.34f, 0.17f, 0.46f},
        Rgb{0.15f, 0.16f, 0.2f}, Rgb{200, 220, 255}};
  Normalise(r.key);
  Normalise(r.fill);
  return r;
}

// Ember uses a near-white key, a deep red fill and a warmer glint.
Rig EmberRig() {
  Rig r{{-0.3f, -0.5f, 0.8f}, {0.5f, 0.7f, 0.3f}, Rgb{0.76f, 0.75f, 0.75f}, Rgb{0.34f, 0.1f, 0.05f},
        Rgb{0.14f, 0.14f, 0.14f}, Rgb{255, 226, 200}};
  Normalise(r.key);
  Normalise(r.fill);
  return r;
}

// The frost looks keep Look's default rig. Wall and deep each start from the previous look, so a
// change here carries through to both of them.
Look FrostPropLook() {
  Look l;
  l.exposure = 0.62f;
  l.haze = 0.14f;
  return l;
}

// Walls drop the outline and sit darker and hazier than props.
Look FrostWallLook() {
  Look l = FrostPropLook();
  l.outline = false;
  l.exposure = 0.56f;
  l.haze = 0.2f;
  return l;
}

// The deepest layer is darkest and haziest, and adds grime and the prefilter.
Look FrostDeepLook() {
  Look l = FrostWallLook();
  l.exposure = 0.5f;
  l.haze = 0.28f;
  l.grime = 0.3f;
  l.prefilter = true;
  return l;
}

// Ember swaps in its own rig, murk and grime colour, and the wall and deep looks inherit all
// three.
Look EmberPropLook() {
  Look l;
  l.rig = EmberRig();
  l.murk = Rgb{18, 14, 13};
  l.grimeColour = Rgb{22, 19, 18};
  l.exposure = 0.62f;
  l.haze = 0.14f;
  return l;
}

Look EmberWallLook() {
  Look l = EmberPropLook();
  l.outline = false;
  l.exposure = 0.5f;
  l.haze = 0.24f;
  return l;
}

Look EmberDeepLook() {
  Look l = EmberWallLook();
  l.exposure = 0.42f;
  l.haze = 0.34f;
  l.grime = 0.3f;
  l.prefilter = true;
  return l;
}

namespace {

// Ambient and fill are scaled fully by occlusion, but the key only partly. With key=1, ao=0 still
// leaves keyK=0.35, so crevices keep some key light, while ao=1 gives the full key.
Rgb ExtraDiffuse(const scenery::Light& l, float key, float fill, float ao) {
  const float keyK = key * (0.35f + 0.65f * ao);
  return Rgb{l.ambient.r * ao + l.keyColour.r * keyK + l.fillColour.r * fill * ao,
             l.ambient.g * ao + l.keyColour.g * keyK + l.fillColour.g * fill * ao,
             l.ambient.b * ao + l.keyColour.b * keyK + l.fillColour.b * fill * ao};
}

}  // namespace

// The rig is turned into a scenery::Light with fixed 0.75 and 0.3 factors, a rim direction taken
// from the key's x and y, and ExtraDiffuse as the diffuse term. scenery::Shade then does the
// per-pixel work.
void Render(const Surface& s, const Look& look, PixelImage* img, int x, int y) {
  // Slopes turned toward the key light catch the rim.
  const Rig& rig = look.rig;
  const scenery::Light light{{rig.key[0], rig.key[1], rig.key[2]},
                             {rig.fill[0], rig.fill[1], rig.fill[2]},
                             rig.keyColour,
                             rig.fillColour,
                             rig.ambient,
                             rig.glint,
                             0.75f,
                             0.3f,
                             {rig.key[0], rig.key[1]},
                             ExtraDiffuse};
  // The last two values, 140 and 80, are the same knee as Shoulder above, so lit cells and glow
  // cells roll off their highlights alike.
  const scenery::Shading sh{light,      look.exposure,    look.haze,   look.murk,    look.occlusion,
                            look.grime, look.grimeColour, look.relief, look.outline, kOutline,
                            look.prefilter, 140.0f,       80.0f};
  scenery::Shade(s, sh, img, x, y);
}

// ---- Sheets ----------------------------------------------------------------------------------

void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite, bool wrapX,
          bool wrapY, const CellBuilder& build) {
  scenery::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    // A fresh surface is made for each frame. It is opaque unless it is a sprite, and its seed is
    // sequence×16+9 (sequence 3 gives 57), so every frame of a sequence shares its texture and
    // only what build draws for the frame changes.
    Surface s = scenery::NewSurface(c.w, c.h, !sprite, wrapX, wrapY, static_cast<uint32_t>(sequence * 16 + 9), kExtraMaterials);
    build(&s, frame);
    Render(s, look, sheet, c.x, c.y);
  });
}

void GlowCell(PixelImage* sheet, const SheetLayout& layout, int sequence, const GlowBuilder& fn, int ss) {
  // ss×ss sub-samples are taken per pixel. With ss=2 they sit at offsets 0.25 and 0.75, and norm
  // is 1/4, which averages the additive sum.
  const float inv = 1.0f / static_cast<float>(ss), norm = inv * inv;
  scenery::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        Rgb sum{};
        for (int j = 0; j < ss; ++j)
          for (int i = 0; i < ss; ++i)
            sum = Added(sum, fn(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * inv,
                                static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * inv, frame));
        // Subtracting 0.5 centres the ordered-dither offset around zero.
        const float dither = Bayer4(x, y) - 0.5f;
        Rgb v = Scaled(sum, norm);
        // Highlights are compressed through Shoulder before the dither is added to each channel.
        v = Rgb{Shoulder(v.r) + dither, Shoulder(v.g) + dither, Shoulder(v.b) + dither};
        // Black adds nothing, so the faintest light may round down to the colour key.
        SetPixel(sheet, c.x + x, c.y + y, Pack(Rgb{std::max(v.r, 0.0f), std::max(v.g, 0.0f), std::max(v.b, 0.0f)}));
      }
  });
}

void WispCell(PixelImage* sheet, const SheetLayout& layout, int sequence, const WispBuilder& fn) {
  scenery::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // Each pixel's centre is sampled once, with no supersampling.
        const Wisp w = fn(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, frame);
        // Alpha is turned into stipple: the pixel is drawn only where it beats the Bayer
        // threshold, and every other pixel is left as it was.
        if (w.a <= Bayer4(x, y)) continue;
        // The colour dither reads the matrix at an offset, so its pattern does not line up with
        // the alpha stipple.
        const float dither = Bayer4(x + 2, y + 1) - 0.5f;
        // Every channel is held at 1 or more, so a drawn wisp pixel never rounds down to black,
        // the colour key.
        SetPixel(sheet, c.x + x, c.y + y,
                 Opaque(Rgb{std::max(w.c.r + dither, 1.0f), std::max(w.c.g + dither, 1.0f), std::max(w.c.b + dither, 1.0f)}));
      }
  });
}

}  // namespace art::xs
