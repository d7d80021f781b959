// The extra stages' painter kit: their materials, the shapes that stamp them, the two
// lights, and the three ways a cell is shaded (lit, added, translucent).
#include <algorithm>
#include <cmath>

#include "art/extra1_scenery_art.h"

namespace art::xs {

namespace {

int Wrap(int v, int n) {
  v %= n;
  return v < 0 ? v + n : v;
}

struct Local {
  float d, along, across;
};
using LocalFn = std::function<Local(float x, float y)>;

// The one stamping loop every shape goes through.
void Stamp(Surface* s, float cx, float cy, float rx, float ry, const LocalFn& fn, const Layer& l) {
  const int x0 = static_cast<int>(std::floor(cx - rx - 2.0f));
  const int x1 = static_cast<int>(std::ceil(cx + rx + 2.0f));
  const int y0 = static_cast<int>(std::floor(cy - ry - 2.0f));
  const int y1 = static_cast<int>(std::ceil(cy + ry + 2.0f));
  const float gloss = l.gloss >= 0.0f ? l.gloss : Gloss(l.stuff);
  // A shape wider than a wrapping surface meets itself: each pixel takes the copy it lies
  // deepest in, once.
  const bool overlaps = (s->wrapX && x1 - x0 + 1 > s->w) || (s->wrapY && y1 - y0 + 1 > s->h);
  std::vector<Local> nearest;
  if (overlaps) {
    nearest.assign(static_cast<size_t>(s->w) * static_cast<size_t>(s->h), Local{1e9f, 0.0f, 0.0f});
    for (int vy = y0; vy <= y1; ++vy) {
      if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
      for (int vx = x0; vx <= x1; ++vx) {
        if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
        const Local q = fn(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy);
        Local& best = nearest[s->Index(vx, vy)];
        if (q.d < best.d) best = q;
      }
    }
  }
  const int ys = overlaps ? 0 : y0, ye = overlaps ? s->h - 1 : y1;
  const int xs = overlaps ? 0 : x0, xe = overlaps ? s->w - 1 : x1;
  for (int vy = ys; vy <= ye; ++vy) {
    if (!s->wrapY && (vy < 0 || vy >= s->h)) continue;
    const int py = s->wrapY ? Wrap(vy, s->h) : vy;
    for (int vx = xs; vx <= xe; ++vx) {
      if (!s->wrapX && (vx < 0 || vx >= s->w)) continue;
      const int px = s->wrapX ? Wrap(vx, s->w) : vx;
      const Local q = overlaps ? nearest[s->Index(px, py)]
                               : fn(static_cast<float>(vx) + 0.5f - cx, static_cast<float>(vy) + 0.5f - cy);
      if (q.d >= 0.5f) continue;
      const float cov = Clamp01(0.5f - q.d);
      const size_t k = static_cast<size_t>(py) * static_cast<size_t>(s->w) + static_cast<size_t>(px);
      const float t = -q.d;
      float p = 0.0f;
      if (t > 0.0f) {
        const float u = l.bevel > 0.0f ? Clamp01(t / l.bevel) : 1.0f;
        p = l.soft ? u * u * (3.0f - 2.0f * u) : std::sqrt(1.0f - (1.0f - u) * (1.0f - u));
      }
      s->height[k] += l.height * p;
      if (l.paint) {
        const Rgb c = Scaled(Albedo(*s, l.stuff, static_cast<float>(px), static_cast<float>(py), q.along, q.across),
                             l.tone);
        s->albedo[k] = Mix(s->albedo[k], c, cov);
        s->gloss[k] = Lerp(s->gloss[k], gloss, cov);
      }
      if (l.solid) s->alpha[k] = std::max(s->alpha[k], cov);
    }
  }
}

LocalFn Oriented(const SdFn& sd, float angle) {
  const float c = std::cos(angle), sn = std::sin(angle);
  return [sd, c, sn](float x, float y) { return Local{sd(x, y), x * c + y * sn, -x * sn + y * c}; };
}

// Three box blurs along rows; the ends wrap or repeat the border pixel.
void BlurRows(const std::vector<float>& src, std::vector<float>* dst, int w, int h, int r, bool wrap) {
  for (int y = 0; y < h; ++y) {
    const float* row = src.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    float* out = dst->data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    auto at = [&](int i) { return row[wrap ? Wrap(i, w) : std::clamp(i, 0, w - 1)]; };
    float sum = 0.0f;
    for (int i = -r; i <= r; ++i) sum += at(i);
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int x = 0; x < w; ++x) {
      out[x] = sum * inv;
      sum += at(x + r + 1) - at(x - r);
    }
  }
}

std::vector<float> Transposed(const std::vector<float>& src, int w, int h) {
  std::vector<float> out(src.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[static_cast<size_t>(x) * static_cast<size_t>(h) + static_cast<size_t>(y)] =
          src[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
  return out;
}

std::vector<float> Blur(const std::vector<float>& field, int w, int h, int r, bool wrapX, bool wrapY) {
  std::vector<float> a = field, b(field.size());
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(a, &b, w, h, r, wrapX);
    a.swap(b);
  }
  a = Transposed(a, w, h);
  for (int pass = 0; pass < 3; ++pass) {
    BlurRows(a, &b, h, w, r, wrapY);
    a.swap(b);
  }
  return Transposed(a, h, w);
}

float Bayer4(int x, int y) {
  static const int kM[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  return (static_cast<float>(kM[(y & 3) * 4 + (x & 3)]) + 0.5f) / 16.0f;
}

float Shoulder(float v) {
  // Highlights bend over softly instead of clipping; nothing reaches full white.
  const float knee = 140.0f;
  if (v <= knee) return v;
  const float e = v - knee;
  return knee + e / (1.0f + e / 80.0f);
}

void Normalise(float v[3]) {
  const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  v[0] /= l, v[1] /= l, v[2] /= l;
}

}  // namespace

// ---- Materials -------------------------------------------------------------------------------

float Gloss(int stuff) {
  static const float kGloss[kStuffCount] = {0.55f, 0.85f, 0.2f, 0.3f, 0.9f, 0.45f, 0.7f, 0.05f,
                                            0.15f, 0.75f, 0.1f, 0.05f, 0.02f, 0.1f};
  return kGloss[std::clamp(stuff, 0, kStuffCount - 1)];
}

Rgb Albedo(const Surface& s, int stuff, float x, float y, float along, float across) {
  switch (stuff) {
    case kSteel: {
      const Material& m = MaterialOf(kFrostSteel);
      const float n = s.Noise(x, y, 44.0f, 3, 1101);
      const float brush = s.Noise(along * 0.06f, across * 1.5f, 1.0f, 1, 1102);
      Rgb c = Mix(Scaled(m.mid, 0.72f), Scaled(m.mid, 0.98f), Smooth(0.3f, 0.75f, n));
      c = Scaled(c, 0.9f + 0.14f * brush);
      // Frost flecks: fine crystals gathered where the metal is coldest.
      const float fleck = Unit01(HashOf(static_cast<int>(x), static_cast<int>(y), 1103u));
      const float cold = Smooth(0.5f, 0.85f, s.Noise(x, y, 70.0f, 2, 1104));
      return Mix(c, Rgb{176, 196, 218}, cold * Smooth(0.75f, 1.0f, fleck) * 0.7f);
    }
    case kRime: {
      const float n = s.Noise(x, y, 30.0f, 3, 1111);
      const float crack = std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, 52.0f, 2, 1112) - 1.0f), 14.0f);
      Rgb c = Mix(Rgb{104, 124, 148}, Rgb{150, 170, 192}, Smooth(0.3f, 0.8f, n));
      return Mix(c, Rgb{54, 66, 92}, crack * 0.6f);
    }
    case kStone: {
      const Material& m = MaterialOf(kSlate);
      // Cleaved layers run across the stone, a speckle of mica on top.
      const float layers = 0.5f + 0.5f * std::sin(across * 0.35f + 4.0f * s.Noise(x, y, 40.0f, 2, 1121));
      const float n = s.Noise(x, y, 26.0f, 3, 1122);
      Rgb c = Mix(Scaled(m.mid, 1.3f), Scaled(m.mid, 1.9f), 0.6f * layers + 0.4f * n);
      const float mica = Unit01(HashOf(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f), 1123u));
      return Scaled(c, 0.9f + 0.2f * Smooth(0.8f, 1.0f, mica));
    }
    case kIron: {
      const float n = s.Noise(x, y, 20.0f, 3, 1131);
      const float hammer = s.Cell(x, y, 9.0f, 1132, 0.9f).f1 / 9.0f;
      Rgb c = Mix(Rgb{54, 58, 68}, Rgb{88, 92, 104}, n);
      return Scaled(c, 0.85f + 0.25f * Clamp01(hammer));
    }
    case kAmber: {
      const Material& m = MaterialOf(kResin);
      const float n = s.Noise(x, y, 36.0f, 3, 1141);
      const float swirl = 0.5f + 0.5f * std::sin(along * 0.08f + 6.0f * s.Noise(x, y, 60.0f, 2, 1142));
      Rgb c = Mix(Scaled(m.mid, 0.75f), Scaled(m.mid, 1.05f), 0.5f * n + 0.5f * swirl);
      // Things trapped in it: dark specks and clouds.
      const float inclusion = Smooth(0.62f, 0.8f, s.Noise(x, y, 18.0f, 2, 1143));
      return Mix(c, Scaled(m.dark, 0.9f), inclusion * 0.7f);
    }
    case kWax: {
      const float n = s.Noise(x, y, 30.0f, 2, 1151);
      const float striae = 0.5f + 0.5f * std::sin(across * 1.3f + 3.0f * s.Noise(x, y, 24.0f, 1, 1152));
      Rgb c = Mix(Rgb{96, 56, 16}, Rgb{140, 88, 30}, 0.6f * n + 0.4f * striae);
      return c;
    }
    case kChitin: {
      const float n = s.Noise(x, y, 14.0f, 2, 1161);
      return Mix(Rgb{44, 24, 12}, Rgb{90, 54, 22}, n);
    }
    case kPit:
      return Rgb{10, 10, 16};
    case kArmour: {
      const Material& m = MaterialOf(kAshPlate);
      const float n = s.Noise(x, y, 48.0f, 3, 1201);
      Rgb c = Mix(Scaled(m.mid, 0.9f), Scaled(m.mid, 1.12f), n);
      // Scorch clouds and a fine grit of soot.
      c = Mix(c, Rgb{52, 48, 46}, Smooth(0.6f, 0.85f, s.Noise(x, y, 90.0f, 3, 1202)) * 0.7f);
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
    default: {
      const float wear = Smooth(0.45f, 0.75f, s.Noise(x, y, 12.0f, 3, 1251));
      return Mix(Rgb{124, 50, 34}, Rgb{70, 60, 56}, wear * 0.8f);
    }
  }
}

// ---- Shapes ----------------------------------------------------------------------------------

Layer Raise(int stuff, float height, float bevel, float tone) {
  Layer l;
  l.stuff = stuff;
  l.height = height;
  l.bevel = bevel;
  l.tone = tone;
  return l;
}

Layer Paint(int stuff, float tone) { return Raise(stuff, 0.0f, 1.0f, tone); }

Layer Sunk(float depth, float bevel) {
  Layer l = Raise(kPit, -depth, bevel);
  l.paint = false;
  l.solid = false;
  return l;
}

void Shape(Surface* s, float cx, float cy, float rx, float ry, const SdFn& sd, const Layer& l) {
  Stamp(s, cx, cy, rx, ry, Oriented(sd, l.fibreAngle), l);
}

void Disc(Surface* s, float cx, float cy, float r, const Layer& l) {
  Shape(s, cx, cy, r, r, [r](float x, float y) { return std::hypot(x, y) - r; }, l);
}

void Ellipse(Surface* s, float cx, float cy, float rx, float ry, float angle, const Layer& l) {
  const float c = std::cos(angle), sn = std::sin(angle), m = std::max(rx, ry);
  Shape(s, cx, cy, m, m,
        [=](float x, float y) {
          const float u = (x * c + y * sn) / rx, v = (-x * sn + y * c) / ry;
          return (std::hypot(u, v) - 1.0f) * std::min(rx, ry);
        },
        l);
}

void Box(Surface* s, float cx, float cy, float hw, float hh, float round, const Layer& l) {
  Shape(s, cx, cy, hw, hh, [=](float x, float y) { return SdBox(x, y, hw, hh, round); }, l);
}

void TurnedBox(Surface* s, float cx, float cy, float hw, float hh, float angle, const Layer& l) {
  const float c = std::cos(angle), sn = std::sin(angle);
  Polygon(s,
          {cx - hw * c + hh * sn, cy - hw * sn - hh * c, cx + hw * c + hh * sn, cy + hw * sn - hh * c,
           cx + hw * c - hh * sn, cy + hw * sn + hh * c, cx - hw * c - hh * sn, cy - hw * sn + hh * c},
          l);
}

void Tube(Surface* s, float x0, float y0, float x1, float y1, float r, const Layer& l) {
  TubePath(s, {x0, y0, x1, y1}, r, r, l);
}

void TubePath(Surface* s, const std::vector<float>& xy, float r0, float r1, const Layer& l) {
  const size_t n = xy.size() / 2;
  std::vector<float> radii(n);
  for (size_t i = 0; i < n; ++i) radii[i] = Lerp(r0, r1, n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f);
  TubePathRadii(s, xy, radii, l);
}

void TubePathRadii(Surface* s, const std::vector<float>& xy, const std::vector<float>& radii, const Layer& l) {
  const size_t n = xy.size() / 2;
  if (n < 2 || radii.size() < n) return;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (size_t i = 0; i < n; ++i) {
    minX = std::min(minX, xy[2 * i]);
    maxX = std::max(maxX, xy[2 * i]);
    minY = std::min(minY, xy[2 * i + 1]);
    maxY = std::max(maxY, xy[2 * i + 1]);
  }
  const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
  std::vector<float> p(xy), start(n, 0.0f);
  for (size_t i = 0; i < n; ++i) p[2 * i] -= cx, p[2 * i + 1] -= cy;
  for (size_t i = 1; i < n; ++i) start[i] = start[i - 1] + std::hypot(p[2 * i] - p[2 * i - 2], p[2 * i + 1] - p[2 * i - 1]);
  const float rm = *std::max_element(radii.begin(), radii.begin() + static_cast<long>(n));
  Stamp(s, cx, cy, (maxX - minX) * 0.5f + rm, (maxY - minY) * 0.5f + rm,
        [=, &radii](float x, float y) {
          Local best{1e9f, 0.0f, 0.0f};
          for (size_t i = 1; i < n; ++i) {
            const float ax = p[2 * i - 2], ay = p[2 * i - 1], bx = p[2 * i], by = p[2 * i + 1];
            const float reach = rm + 1.0f;
            if (x < std::min(ax, bx) - reach || x > std::max(ax, bx) + reach || y < std::min(ay, by) - reach ||
                y > std::max(ay, by) + reach)
              continue;
            float t;
            const float d = SegmentDistance(x, y, ax, ay, bx, by, &t);
            const float len = start[i] - start[i - 1];
            const float r = Lerp(radii[i - 1], radii[i], t);
            if (d - r < best.d) {
              const float ux = (bx - ax) / std::max(len, 1e-3f), uy = (by - ay) / std::max(len, 1e-3f);
              best = Local{d - r, start[i - 1] + t * len, -(x - ax) * uy + (y - ay) * ux};
            }
          }
          return best;
        },
        l);
}

void Ring(Surface* s, float cx, float cy, float r0, float r1, const Layer& l) {
  const float mid = (r0 + r1) * 0.5f, half = (r1 - r0) * 0.5f;
  Stamp(s, cx, cy, r1, r1,
        [=](float x, float y) {
          const float d = std::hypot(x, y);
          return Local{std::fabs(d - mid) - half, std::atan2(y, x) * mid, d - mid};
        },
        l);
}

void Polygon(Surface* s, const std::vector<float>& xy, const Layer& l) {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    minX = std::min(minX, xy[i]);
    maxX = std::max(maxX, xy[i]);
    minY = std::min(minY, xy[i + 1]);
    maxY = std::max(maxY, xy[i + 1]);
  }
  const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
  std::vector<float> local(xy);
  for (size_t i = 0; i + 1 < local.size(); i += 2) local[i] -= cx, local[i + 1] -= cy;
  Shape(s, cx, cy, (maxX - minX) * 0.5f, (maxY - minY) * 0.5f, [local](float x, float y) { return SdPolygon(x, y, local); },
        l);
}

void Hexagon(Surface* s, float cx, float cy, float r, float angle, const Layer& l) {
  std::vector<float> xy;
  for (int i = 0; i < 6; ++i) {
    const float a = angle + static_cast<float>(i) * kPi / 3.0f;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  Polygon(s, xy, l);
}

void Bolt(Surface* s, float x, float y, float r, int stuff) {
  Disc(s, x, y, r * 1.5f, Sunk(0.6f, r * 0.6f));
  Disc(s, x, y, r, Raise(stuff, r * 0.9f, r, 1.1f));
}

void BoltLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff) {
  const float len = std::hypot(x1 - x0, y1 - y0);
  const int n = std::max(1, static_cast<int>(std::floor(len / step + 0.5f)));
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    Bolt(s, Lerp(x0, x1, t), Lerp(y0, y1, t), r, stuff);
  }
}

void Icicle(Surface* s, float x, float y, float len, float width) {
  const float hw = width * 0.5f;
  Polygon(s, {x - hw, y, x + hw, y, x + hw * 0.3f, y + len * 0.6f, x + 0.6f, y + len, x - hw * 0.2f, y + len * 0.55f},
          Raise(kRime, 3.0f + width * 0.4f, hw, 1.05f));
}

void Shine(Surface* s, float cx, float cy, float radius, Rgb colour, float strength, bool insideOnly) {
  s0::Emit(s, cx, cy, radius, colour, strength, insideOnly);
}

// ---- Helpers ---------------------------------------------------------------------------------

float Jit(uint32_t a, uint32_t b, uint32_t salt) {
  return Unit01(HashOf(static_cast<int32_t>(a), static_cast<int32_t>(b), salt));
}

float Ridge(const Surface& s, float x, float y, float cell, uint32_t salt, float sharp) {
  return std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, cell, 3, salt) - 1.0f), sharp);
}

HexHit Honeycomb(float x, float y, int columns, int rows, float w, float h) {
  const float dx = w / static_cast<float>(columns), dy = h / static_cast<float>(rows);
  const int j0 = static_cast<int>(std::floor(y / dy));
  struct Site {
    float x, y;
    int i, j;
  };
  Site sites[12];
  int n = 0;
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
    edge = std::min(edge, -((x - mx) * ux + (y - my) * uy) / len);
  }
  const uint32_t id = HashOf(Wrap(c.i, columns), Wrap(c.j, rows), 1301u);
  return HexHit{edge, c.x, c.y, id};
}

// ---- Light and looks -------------------------------------------------------------------------

Rig FrostRig() {
  Rig r{{-0.4f, -0.6f, 0.7f}, {0.6f, 0.55f, 0.35f}, Rgb{0.78f, 0.84f, 0.95f}, Rgb{0.34f, 0.17f, 0.46f},
        Rgb{0.15f, 0.16f, 0.2f}, Rgb{200, 220, 255}};
  Normalise(r.key);
  Normalise(r.fill);
  return r;
}

Rig EmberRig() {
  Rig r{{-0.3f, -0.5f, 0.8f}, {0.5f, 0.7f, 0.3f}, Rgb{0.76f, 0.75f, 0.75f}, Rgb{0.34f, 0.1f, 0.05f},
        Rgb{0.14f, 0.14f, 0.14f}, Rgb{255, 226, 200}};
  Normalise(r.key);
  Normalise(r.fill);
  return r;
}

Look FrostPropLook() {
  Look l;
  l.exposure = 0.62f;
  l.haze = 0.14f;
  return l;
}

Look FrostWallLook() {
  Look l = FrostPropLook();
  l.outline = false;
  l.exposure = 0.56f;
  l.haze = 0.2f;
  return l;
}

Look FrostDeepLook() {
  Look l = FrostWallLook();
  l.exposure = 0.5f;
  l.haze = 0.28f;
  l.grime = 0.3f;
  l.prefilter = true;
  return l;
}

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

void Render(const Surface& s, const Look& look, PixelImage* img, int ox, int oy) {
  const int w = s.w, h = s.h;
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  const Rig& rig = look.rig;
  // Outside a sprite counts as the floor, so silhouettes get a lit and a shaded rim.
  std::vector<float> hf(n);
  for (size_t k = 0; k < n; ++k) hf[k] = s.height[k] * Clamp01(s.alpha[k] * 2.0f - 0.5f);
  const std::vector<float> nearBlur = Blur(hf, w, h, 2, s.wrapX, s.wrapY);
  const std::vector<float> farBlur = Blur(hf, w, h, 9, s.wrapX, s.wrapY);
  float half[3] = {rig.key[0], rig.key[1], rig.key[2] + 1.0f};
  Normalise(half);
  auto H = [&](int x, int y) { return hf[s.Index(x, y)]; };
  std::vector<uint8_t> inside(n, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      if (s.alpha[k] < 0.5f) continue;
      inside[k] = 1;
      const float gx = std::clamp((H(x + 1, y) - H(x - 1, y)) * 0.5f * look.relief, -4.0f, 4.0f);
      const float gy = std::clamp((H(x, y + 1) - H(x, y - 1)) * 0.5f * look.relief, -4.0f, 4.0f);
      float nv[3] = {-gx, -gy, 1.0f};
      Normalise(nv);
      const float d1 = Clamp01(nv[0] * rig.key[0] + nv[1] * rig.key[1] + nv[2] * rig.key[2]);
      const float d2 = Clamp01(nv[0] * rig.fill[0] + nv[1] * rig.fill[1] + nv[2] * rig.fill[2]);
      const float crease = Clamp01((nearBlur[k] - hf[k]) * 0.35f);
      const float hollow = Clamp01((farBlur[k] - hf[k]) * 0.09f);
      const float ao = Clamp01(1.0f - look.occlusion * (0.45f * crease + 0.55f * hollow));
      // Broad stains and fading break up the repetition of large surfaces.
      Rgb a = Scaled(s.albedo[k], 0.86f + 0.28f * s.Noise(static_cast<float>(x), static_cast<float>(y), 170.0f, 1, 777));
      if (look.grime * hollow > 0.004f) {
        const float dirt = look.grime * hollow * (0.6f + 0.4f * s.Noise(static_cast<float>(x), static_cast<float>(y), 24.0f, 2, 991));
        a = Mix(a, look.grimeColour, Clamp01(dirt));
      }
      const float keyK = d1 * (0.35f + 0.65f * ao);
      const Rgb light{rig.ambient.r * ao + rig.keyColour.r * keyK + rig.fillColour.r * d2 * ao,
                      rig.ambient.g * ao + rig.keyColour.g * keyK + rig.fillColour.g * d2 * ao,
                      rig.ambient.b * ao + rig.keyColour.b * keyK + rig.fillColour.b * d2 * ao};
      Rgb c{a.r * light.r, a.g * light.g, a.b * light.b};
      const float g = s.gloss[k];
      const float glint = std::pow(Clamp01(nv[0] * half[0] + nv[1] * half[1] + nv[2] * half[2]), 10.0f + 70.0f * g);
      c = Added(c, Scaled(rig.glint, glint * g * 0.75f * ao));
      // Rim: slopes turned toward the key light catch a thin bright edge.
      const float slope = 1.0f - nv[2];
      const float across = std::max(1e-3f, std::sqrt(nv[0] * nv[0] + nv[1] * nv[1]));
      const float facing = Clamp01((nv[0] * rig.key[0] + nv[1] * rig.key[1]) / across);
      c = Added(c, Scaled(a, 0.3f * std::pow(slope, 1.5f) * facing));
      c = Scaled(c, look.exposure);
      c = Mix(c, look.murk, look.haze);
      c = Added(c, s.emit[k]);
      const float dither = Bayer4(x, y) - 0.5f;
      c = Rgb{Shoulder(c.r) + dither, Shoulder(c.g) + dither, Shoulder(c.b) + dither};
      // Partly covered edge pixels lean toward the outline, which softens the stairs.
      if (look.outline && s.alpha[k] < 0.999f) c = Mix(Rgb{kOutline.r, kOutline.g, kOutline.b}, c, 0.4f + 0.6f * s.alpha[k]);
      c = Rgb{std::max(c.r, 1.0f), std::max(c.g, 1.0f), std::max(c.b, 1.0f)};
      SetPixel(img, ox + x, oy + y, Opaque(c));
    }
  if (look.prefilter) {
    // A [1 2 1] filter along both axes, wrapping like the surface.
    std::vector<Rgb> a(n), b(n);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = Unpack(GetPixel(*img, ox + x, oy + y));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        b[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
            Added(Scaled(Added(a[s.Index(x - 1, y)], a[s.Index(x + 1, y)]), 0.25f), Scaled(a[s.Index(x, y)], 0.5f));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb c = Added(Scaled(Added(b[s.Index(x, y - 1)], b[s.Index(x, y + 1)]), 0.25f), Scaled(b[s.Index(x, y)], 0.5f));
        SetPixel(img, ox + x, oy + y, Opaque(Rgb{std::max(c.r, 1.0f), std::max(c.g, 1.0f), std::max(c.b, 1.0f)}));
      }
  }
  if (!look.outline) return;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      if (inside[k]) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int tx = x + dx, ty = y + dy;
          if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
          near = inside[static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)] != 0;
        }
      if (near) SetPixel(img, ox + x, oy + y, Opaque(kOutline));
    }
}

// ---- Sheets ----------------------------------------------------------------------------------

void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite, bool wrapX,
          bool wrapY, const CellBuilder& build) {
  s0::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    Surface s = s0::NewSurface(c.w, c.h, !sprite, wrapX, wrapY, static_cast<uint32_t>(sequence * 16 + 9));
    build(&s, frame);
    Render(s, look, sheet, c.x, c.y);
  });
}

void GlowCell(PixelImage* sheet, const SheetLayout& layout, int sequence, const GlowBuilder& fn, int ss) {
  const float inv = 1.0f / static_cast<float>(ss), norm = inv * inv;
  s0::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        Rgb sum{};
        for (int j = 0; j < ss; ++j)
          for (int i = 0; i < ss; ++i)
            sum = Added(sum, fn(static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * inv,
                                static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * inv, frame));
        const float dither = Bayer4(x, y) - 0.5f;
        Rgb v = Scaled(sum, norm);
        v = Rgb{Shoulder(v.r) + dither, Shoulder(v.g) + dither, Shoulder(v.b) + dither};
        // Black adds nothing, so the faintest light may round down to the colour key.
        SetPixel(sheet, c.x + x, c.y + y, Pack(Rgb{std::max(v.r, 0.0f), std::max(v.g, 0.0f), std::max(v.b, 0.0f)}));
      }
  });
}

void WispCell(PixelImage* sheet, const SheetLayout& layout, int sequence, const WispBuilder& fn) {
  s0::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const Wisp w = fn(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, frame);
        if (w.a <= Bayer4(x, y)) continue;
        const float dither = Bayer4(x + 2, y + 1) - 0.5f;
        SetPixel(sheet, c.x + x, c.y + y,
                 Opaque(Rgb{std::max(w.c.r + dither, 1.0f), std::max(w.c.g + dither, 1.0f), std::max(w.c.b + dither, 1.0f)}));
      }
  });
}

}  // namespace art::xs
