// The citadel's painter kit: its materials, the shapes that stamp them, and the map reader
// that lets the turning walls be painted from their maps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "art/stage1_scenery_art.h"
#include "maps/map_text.h"

namespace art::s1 {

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

}  // namespace

// ---- Materials -------------------------------------------------------------------------------

float Gloss(int stuff) {
  static const float kGloss[kStuffCount] = {0.75f, 0.85f, 0.6f, 0.9f, 0.55f, 0.6f, 0.05f, 0.5f, 0.9f};
  return kGloss[std::clamp(stuff, 0, kStuffCount - 1)];
}

Rgb Albedo(const Surface& s, int stuff, float x, float y, float along, float across) {
  switch (stuff) {
    case kSkin: {
      // Stretched skin, paler where it is thin, with a net of fine capillaries.
      const float n = s.Noise(x, y, 56.0f, 2, 301);
      const float cap = std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, 34.0f, 3, 302) - 1.0f), 10.0f);
      const float cap2 = std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, 15.0f, 2, 303) - 1.0f), 12.0f);
      Rgb c = Mix(Rgb{150, 72, 96}, Rgb{214, 136, 146}, Smooth(0.25f, 0.8f, n));
      c = Mix(c, Rgb{62, 40, 118}, cap * 0.75f);
      return Mix(c, Rgb{120, 40, 86}, cap2 * 0.4f);
    }
    case kOrganMeat: {
      const float n = s.Noise(x, y, 40.0f, 3, 311);
      const float m = s.Noise(x, y, 110.0f, 1, 312);
      const float speck = Unit01(HashOf(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f), 313u));
      Rgb c = Mix(Rgb{92, 14, 46}, Rgb{152, 36, 72}, Smooth(0.3f, 0.75f, n));
      c = Mix(c, Rgb{70, 16, 58}, Smooth(0.45f, 0.8f, m) * 0.6f);
      return Scaled(c, 0.92f + 0.12f * speck);
    }
    case kVeinCord: {
      const float wob = s.Noise(x, y, 36.0f, 1, 321);
      const float fibre = 0.5f + 0.5f * std::sin(across * 1.5f + wob * 6.0f + std::sin(along * 0.04f));
      Rgb c = Mix(Rgb{40, 34, 104}, Rgb{86, 76, 168}, fibre * 0.7f + 0.3f * wob);
      // Blood shows through where the wall is thin.
      return Mix(c, Rgb{110, 30, 80}, Smooth(0.6f, 0.9f, s.Noise(x, y, 60.0f, 1, 322)) * 0.45f);
    }
    case kGold:
    case kOldGold: {
      const float n = s.Noise(x, y, 28.0f, 2, 331);
      const float brush = s.Noise(along * 0.08f, across * 2.0f, 1.0f, 1, 332);
      Rgb c = stuff == kGold ? Mix(Rgb{230, 178, 62}, Rgb{160, 108, 30}, Smooth(0.45f, 0.85f, n))
                             : Mix(Rgb{150, 106, 44}, Rgb{88, 58, 26}, Smooth(0.4f, 0.8f, n));
      // Tarnish gathers in dark patches on the old metal.
      if (stuff == kOldGold) c = Mix(c, Rgb{58, 36, 30}, Smooth(0.6f, 0.85f, s.Noise(x, y, 50.0f, 2, 333)) * 0.6f);
      return Scaled(c, 0.92f + 0.1f * brush);
    }
    case kMeat: {
      const float n = s.Noise(x, y, 44.0f, 2, 341);
      const float striae = 0.5f + 0.5f * std::sin(across * 1.1f + 5.0f * s.Noise(x, y, 40.0f, 1, 342));
      Rgb c = Mix(Rgb{140, 36, 56}, Rgb{178, 58, 66}, striae * 0.6f);
      return Scaled(c, 0.8f + 0.3f * n);
    }
    case kHole:
      return Rgb{18, 6, 16};
    case kHorn: {
      // Dark at the root, pale amber toward the tip (along grows toward the tip).
      const float n = s.Noise(x, y, 18.0f, 2, 351);
      const Rgb root = Mix(Rgb{70, 24, 40}, Rgb{96, 40, 52}, n);
      return Mix(root, Rgb{214, 176, 120}, Smooth(-2.0f, 7.0f, along) * 0.85f);
    }
    case kGlandStuff:
    default: {
      const float n = s.Noise(x, y, 12.0f, 2, 361);
      return Mix(Rgb{120, 150, 50}, Rgb{190, 210, 90}, n);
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
  Layer l = Raise(kHole, -depth, bevel);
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
          // A cheap distance: exact on the axes, close enough for bevels elsewhere.
          return (std::hypot(u, v) - 1.0f) * std::min(rx, ry);
        },
        l);
}

void Box(Surface* s, float cx, float cy, float hw, float hh, float round, const Layer& l) {
  Shape(s, cx, cy, hw, hh, [=](float x, float y) { return SdBox(x, y, hw, hh, round); }, l);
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

void Stud(Surface* s, float x, float y, float r, int stuff) {
  Disc(s, x, y, r * 1.5f, Sunk(0.7f, r * 0.6f));
  Disc(s, x, y, r, Raise(stuff, r * 0.9f, r, 1.05f));
}

void StudLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff) {
  const float len = std::hypot(x1 - x0, y1 - y0);
  const int n = std::max(1, static_cast<int>(std::floor(len / step + 0.5f)));
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    Stud(s, Lerp(x0, x1, t), Lerp(y0, y1, t), r, stuff);
  }
}

void Gland(Surface* s, float x, float y, float r, float strength) {
  Disc(s, x, y, r * 1.35f, Raise(kOrganMeat, r * 0.3f, r * 0.5f, 0.8f));
  Disc(s, x, y, r, Raise(kGlandStuff, r * 0.7f, r, 0.5f + 0.4f * std::min(strength, 1.0f)));
  s0::Emit(s, x, y, r * 1.1f, kGlandGlow, 0.9f * strength);
  s0::Emit(s, x - r * 0.25f, y - r * 0.25f, r * 0.45f, Rgb{200, 240, 120}, 0.7f * strength);
  s0::Emit(s, x, y, r * 3.0f, Scaled(kGlandGlow, 0.35f), 0.5f * strength, false);
}

void Spine(Surface* s, float x, float y, float angle, float len, float width, float height, int stuff) {
  const float c = std::cos(angle), sn = std::sin(angle);
  const float hw = width * 0.5f;
  // A slightly curved thorn: wide root, hooked tip.
  std::vector<float> xy;
  const int steps = 6;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float w = hw * (1.0f - t) * (1.0f - 0.3f * t);
    const float bend = 0.12f * len * t * t;
    xy.push_back(x + c * len * t - sn * (w + bend));
    xy.push_back(y + sn * len * t + c * (w + bend));
  }
  for (int i = steps; i >= 0; --i) {
    const float t = static_cast<float>(i) / steps;
    const float w = hw * (1.0f - t) * (1.0f - 0.3f * t);
    const float bend = 0.12f * len * t * t;
    xy.push_back(x + c * len * t + sn * (w - bend));
    xy.push_back(y + sn * len * t - c * (w - bend));
  }
  Layer l = Raise(stuff, height, hw, 1.0f);
  l.fibreAngle = angle;
  Polygon(s, xy, l);
}

// ---- Helpers ----------------------------------------------------------------------------------

float Jit(uint32_t a, uint32_t b, uint32_t salt) {
  return Unit01(HashOf(static_cast<int32_t>(a), static_cast<int32_t>(b), salt));
}

float Ridge(const Surface& s, float x, float y, float cell, uint32_t salt, float sharp) {
  return std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, cell, 3, salt) - 1.0f), sharp);
}

std::vector<float> WavyRow(float y, float amp, float waves, float phase, float width) {
  std::vector<float> p;
  for (int i = 0; i <= 64; ++i) {
    const float x = static_cast<float>(i) * width / 64.0f;
    p.push_back(x);
    p.push_back(y + amp * std::sin(x / width * 2.0f * kPi * waves + phase));
  }
  return p;
}

std::vector<float> WavyColumn(float x, float amp, float waves, float phase, float height) {
  std::vector<float> p;
  for (int i = 0; i <= 64; ++i) {
    const float y = static_cast<float>(i) * height / 64.0f;
    p.push_back(x + amp * std::sin(y / height * 2.0f * kPi * waves + phase));
    p.push_back(y);
  }
  return p;
}

// ---- Looks ----------------------------------------------------------------------------------

Look PropLook() {
  Look l;
  l.exposure = 0.6f;
  l.haze = 0.16f;
  l.murk = kCitadelMurk;
  return l;
}

Look WallLook() {
  Look l = PropLook();
  l.outline = false;
  l.exposure = 0.5f;
  l.haze = 0.24f;
  return l;
}

Look DeepLook() {
  Look l = WallLook();
  l.exposure = 0.4f;
  l.haze = 0.36f;
  l.grime = 0.3f;
  l.prefilter = true;
  return l;
}

// ---- Sheets and maps --------------------------------------------------------------------------

void Cell(PixelImage* sheet, const SheetLayout& layout, int sequence, const Look& look, bool sprite, bool wrapX,
          bool wrapY, const CellBuilder& build) {
  s0::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    Surface s = s0::NewSurface(c.w, c.h, !sprite, wrapX, wrapY, static_cast<uint32_t>(sequence * 16 + 7));
    build(&s, frame);
    s0::Render(s, look, sheet, c.x, c.y);
  });
}

bool ReadMapBody(const GenContext& ctx, const std::string& name, int columns, int rows, std::vector<uint8_t>* body) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(ctx.sourceDir) / "maps" / (name + ".txt");
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<uint8_t> fmf;
  std::string error;
  if (!in || !CompileMapText(text.str(), name, &fmf, &error)) {
    std::fprintf(stderr, "k2assetgen: maps/%s.txt cannot be pictured: %s\n", name.c_str(), error.c_str());
    return false;
  }
  const size_t cells = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  const auto word = [&](size_t at) {
    return static_cast<int>(fmf[at] | fmf[at + 1] << 8 | fmf[at + 2] << 16 | static_cast<uint32_t>(fmf[at + 3]) << 24);
  };
  if (fmf.size() < 20 + cells || word(8) != columns || word(12) != rows) {
    std::fprintf(stderr, "k2assetgen: maps/%s.txt is not %d x %d\n", name.c_str(), columns, rows);
    return false;
  }
  body->assign(fmf.begin() + 20, fmf.begin() + 20 + static_cast<long>(cells));
  return true;
}

}  // namespace art::s1
