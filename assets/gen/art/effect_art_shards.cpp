// Debris and sparks of the explosion sheet.
//
// A piece of debris is a small solid turned in three dimensions and seen from above: a
// shard is an irregular convex splinter (the intersection of jittered half-spaces, long,
// narrow and thin), a lump of flesh is three merged ellipsoids, a cog a toothed disc. Each
// frame turns it further about a tilted axis, so it tumbles instead of only spinning flat;
// its faces are lit from the upper left and a dark outline closes it against any ground.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/effect_art.h"

namespace art::fx {

namespace {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalised(Vec3 a) {
  const float len = std::sqrt(Dot(a, a));
  return len > 0.0f ? a * (1.0f / len) : Vec3{0, 0, 1};
}

// A rotation as three rows.
struct Turn {
  Vec3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
  Vec3 Apply(Vec3 v) const { return {Dot(r0, v), Dot(r1, v), Dot(r2, v)}; }
  Vec3 Undo(Vec3 v) const {  // the transpose
    return r0 * v.x + r1 * v.y + r2 * v.z;
  }
};

// Rotation by angle a about the unit axis k (Rodrigues).
Turn AxisTurn(Vec3 k, float a) {
  const float c = std::cos(a), s = std::sin(a), t = 1.0f - c;
  Turn m;
  m.r0 = {t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y};
  m.r1 = {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x};
  m.r2 = {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c};
  return m;
}

Turn Then(const Turn& first, const Turn& second) {  // second after first
  Turn m;
  const Vec3 c0{first.r0.x, first.r1.x, first.r2.x}, c1{first.r0.y, first.r1.y, first.r2.y},
      c2{first.r0.z, first.r1.z, first.r2.z};
  for (int i = 0; i < 3; ++i) {
    const Vec3 row = i == 0 ? second.r0 : (i == 1 ? second.r1 : second.r2);
    const Vec3 out{Dot(row, c0), Dot(row, c1), Dot(row, c2)};
    (i == 0 ? m.r0 : (i == 1 ? m.r1 : m.r2)) = out;
  }
  return m;
}

// A solid in its own space: a signed distance (never more than the true one, so a ray may
// step by it) and what the surface is made of.
struct Solid {
  std::vector<Vec3> planeNormal;  // shard: unit normals
  std::vector<float> planeOffset;
  std::array<Vec3, 3> lumpCentre{}, lumpRadii{};  // lump
  DebrisShape shape = DebrisShape::kShard;
  float cogRadius = 0, cogHole = 0, cogHalf = 0;

  float Distance(Vec3 p) const {
    switch (shape) {
      case DebrisShape::kShard: {
        float d = -1e9f;
        for (size_t i = 0; i < planeNormal.size(); ++i)
          d = std::max(d, Dot(planeNormal[i], p) - planeOffset[i]);
        return d;
      }
      case DebrisShape::kLump: {
        float d = 1e9f;
        for (int i = 0; i < 3; ++i) {
          const Vec3 r = lumpRadii[static_cast<size_t>(i)];
          const Vec3 q = p - lumpCentre[static_cast<size_t>(i)];
          const Vec3 s{q.x / r.x, q.y / r.y, q.z / r.z};
          d = std::min(d, (std::sqrt(Dot(s, s)) - 1.0f) * std::min({r.x, r.y, r.z}));
        }
        // Torn, knotted tissue rather than smooth beans. Halved, so a ray that steps by the
        // distance still cannot pass through a bump.
        const float knots = FractalNoise(p.x * 4.0f + p.z * 2.0f + 7.0f, p.y * 4.0f - p.z * 2.0f, 2, 77);
        return 0.5f * (d + 0.09f * (knots - 0.5f));
      }
      case DebrisShape::kCog: {
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        const float a = std::atan2(p.y, p.x);
        // Eight square-ish teeth, softened so the flanks stay lit.
        const float tooth = Smooth(-0.25f, 0.25f, std::cos(8.0f * a));
        const float outer = r - cogRadius * (0.78f + 0.22f * tooth);
        const float hole = cogHole - r;
        return std::max({outer * 0.6f, hole, std::fabs(p.z) - cogHalf});
      }
    }
    return 1e9f;
  }

  // For a shard: how far the nearest face lies below the second nearest at p, in units of
  // the solid; small along the edges between faces.
  float EdgeGap(Vec3 p) const {
    float first = -1e9f, second = -1e9f;
    for (size_t i = 0; i < planeNormal.size(); ++i) {
      const float d = Dot(planeNormal[i], p) - planeOffset[i];
      if (d > first) second = first, first = d;
      else if (d > second) second = d;
    }
    return first - second;
  }

  Vec3 Normal(Vec3 p) const {
    const float e = 0.05f;
    return Normalised({Distance(p + Vec3{e, 0, 0}) - Distance(p - Vec3{e, 0, 0}),
                       Distance(p + Vec3{0, e, 0}) - Distance(p - Vec3{0, e, 0}),
                       Distance(p + Vec3{0, 0, e}) - Distance(p - Vec3{0, 0, e})});
  }
};

// The largest distance from the origin the solid reaches, in any direction.
float Reach(const Solid& s) {
  float best = 0.0f;
  for (int i = 0; i < 24; ++i)
    for (int j = 0; j < 12; ++j) {
      const float a = Phase(i, 24), b = kPi * (static_cast<float>(j) + 0.5f) / 12.0f;
      const Vec3 dir{std::cos(a) * std::sin(b), std::sin(a) * std::sin(b), std::cos(b)};
      // Walk in from outside by the distance: the first surface met is the farthest.
      float r = 4.0f;
      for (int k = 0; k < 400 && r > 0.0f; ++k) {
        const float d = s.Distance(dir * r);
        if (d < 0.002f) break;
        r -= std::max(d, 0.002f);
      }
      best = std::max(best, r);
    }
  return best;
}

Solid MakeSolid(DebrisShape shape, Rng* rng) {
  Solid s;
  s.shape = shape;
  switch (shape) {
    case DebrisShape::kShard: {
      // Twelve planes spread over the sphere (a jittered golden spiral), then the whole
      // squeezed into a splinter: long, half as wide, a quarter as thick.
      const Vec3 stretch{1.0f, 0.46f, 0.17f};
      for (int i = 0; i < 14; ++i) {
        const float z = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 14.0f;
        const float a = 2.39996f * static_cast<float>(i) + rng->Unit() * 0.7f;
        const float rr = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Vec3 n{rr * std::cos(a), rr * std::sin(a), z + (rng->Unit() - 0.5f) * 0.3f};
        n = Normalised(n);
        float d = 0.62f + 0.46f * rng->Unit();
        // A plane of the unit body scaled by `stretch`: normal n / stretch, then unit again.
        Vec3 m{n.x / stretch.x, n.y / stretch.y, n.z / stretch.z};
        const float len = std::sqrt(Dot(m, m));
        s.planeNormal.push_back(m * (1.0f / len));
        s.planeOffset.push_back(d / len);
      }
      // Breaks across the blade chop its outline into a splinter's jagged points.
      for (int i = 0; i < 3; ++i) {
        const float a = rng->Unit() * 2.0f * kPi;
        const Vec3 n{std::cos(a) / stretch.x, std::sin(a) / stretch.y, (rng->Unit() - 0.5f) * 0.8f / stretch.z};
        const float len = std::sqrt(Dot(n, n));
        s.planeNormal.push_back(n * (1.0f / len));
        s.planeOffset.push_back((0.5f + 0.3f * rng->Unit()) / len);
      }
      break;
    }
    case DebrisShape::kLump:
      for (size_t i = 0; i < 3; ++i) {
        const float a = Phase(static_cast<int>(i), 3) + rng->Unit();
        s.lumpCentre[i] = {0.32f * std::cos(a), 0.22f * std::sin(a), (rng->Unit() - 0.5f) * 0.2f};
        s.lumpRadii[i] = {0.5f + 0.15f * rng->Unit(), 0.38f + 0.12f * rng->Unit(),
                          0.3f + 0.1f * rng->Unit()};
      }
      break;
    case DebrisShape::kCog:
      s.cogRadius = 1.0f;
      s.cogHole = 0.28f;
      s.cogHalf = 0.2f;
      break;
  }
  return s;
}

// Material colour at a light level 0..1 (dark, mid, light), with its shine on top.
Rgb MaterialLight(const Material& m, float lit, float highlight) {
  Rgb base = lit < 0.5f ? Mix(m.dark, m.mid, lit * 2.0f) : Mix(m.mid, m.light, (lit - 0.5f) * 2.0f);
  return Added(base, Scaled(kWhite, highlight * m.shine));
}

}  // namespace

void PaintDebris(PixelImage* sheet, int sequence, int material, DebrisShape shape,
                 uint32_t seed) {
  Rng rng(seed);
  const Solid solid = MakeSolid(shape, &rng);
  const float reach = Reach(solid);
  const Material& mat = MaterialOf(material);
  // A tilted axis and a starting pose of its own for every piece.
  const Vec3 axis = Normalised({0.35f + rng.Unit() * 0.3f, 0.8f, 0.45f + rng.Unit() * 0.3f});
  const Turn pose = AxisTurn(Normalised({rng.Unit() - 0.5f, rng.Unit() - 0.5f, 1.0f}),
                             rng.Unit() * 2.0f * kPi);
  const Vec3 light = Normalised({-0.52f, -0.62f, 0.59f});
  const Vec3 half = Normalised(light + Vec3{0, 0, 1});
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    const Turn turn = Then(pose, AxisTurn(axis, Phase(f, frames)));
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    // Room for the outline and one pixel more; pixels per unit of the solid.
    const float unit = (std::min(cx, cy) - 2.5f) / reach;
    ShadeSolid(sheet, c, [&](float x, float y) {
      // March from in front of the piece toward it, in the solid's own units.
      const float wx = (x - cx) / unit, wy = (y - cy) / unit;
      if (wx * wx + wy * wy > reach * reach) return Rgba{Rgb{}, 0.0f};
      float z = reach;
      for (int step = 0; step < 160 && z > -reach; ++step) {
        const Vec3 p = turn.Undo({wx, wy, z});
        const float d = solid.Distance(p);
        if (d < 0.004f) {
          const Vec3 n = turn.Apply(solid.Normal(p));
          const float diffuse = std::max(0.0f, Dot(n, light));
          const float specular = std::pow(std::max(0.0f, Dot(n, half)), 18.0f);
          // A little grain so the faces are not flat plastic: scratches on metal, pores on
          // bone, knots on flesh all read as this at the size of a shard.
          const float grain = FractalNoise(p.x * 6.0f + 9.0f, p.y * 6.0f + p.z * 3.0f, 2, seed + 7);
          const float rough = shape == DebrisShape::kLump ? 0.3f : 0.14f;
          const float lit = Clamp01(0.06f + 0.84f * std::pow(diffuse, 1.3f) + rough * (grain - 0.5f));
          Rgb col = MaterialLight(mat, lit, specular);
          if (shape == DebrisShape::kLump) {
            // Dark sinew in the folds and bruised veins across the tissue.
            const float vein = 1.0f - Smooth(0.0f, 0.05f, std::fabs(grain - 0.5f));
            col = Mix(col, MaterialLight(MaterialOf(kSinew), lit * 0.8f, specular), 0.35f + 0.4f * vein);
          } else {
            if (shape == DebrisShape::kShard) {
              // Worn, bright edges between the faces catch the light.
              const float edge = 1.0f - Smooth(0.0f, 0.035f, solid.EdgeGap(p));
              col = Added(col, Scaled(mat.light, edge * (0.15f + 0.45f * diffuse)));
            }
            // Scorched toward the end the blast tore it from.
            col = Scaled(col, Lerp(0.5f, 1.0f, Smooth(-0.9f, 0.3f, p.x + 0.4f * (grain - 0.5f))));
          }
          return Rgba{col, 1.0f};
        }
        z -= std::max(d, 0.01f);
      }
      return Rgba{Rgb{}, 0.0f};
    }, true, 0.5f, 3);
  });
}

void PaintHitSparks(PixelImage* sheet, int sequence, Rgb colour, int rays, uint32_t seed) {
  PaintFrames(kParticleSeqs, sequence, [&](CellRect c, int f, int frames) {
    const float cx = static_cast<float>(c.w) * 0.5f, cy = static_cast<float>(c.h) * 0.5f;
    const float reach = std::min(cx, cy) - 0.5f;
    Rng rng(seed + static_cast<uint32_t>(f) * 31u);
    // Twinkle: every frame turns the star a little and lets other rays flare.
    const float turn = Phase(f, frames * 2) + 0.3f * rng.Unit();
    std::vector<float> length(static_cast<size_t>(rays));
    for (int i = 0; i < rays; ++i)
      length[static_cast<size_t>(i)] = reach * ((i % 2 == 0 ? 0.78f : 0.48f) + 0.22f * rng.Unit());
    ShadeSolid(sheet, c, [&](float x, float y) {
      const float dx = x - cx, dy = y - cy;
      const float d = std::sqrt(dx * dx + dy * dy);
      // The white-hot heart.
      if (d < 2.1f) return Rgba{Mix(kWhite, Mix(kWhite, colour, 0.35f), Smooth(1.0f, 2.1f, d)), 1.0f};
      // Rays that taper from the heart to a point.
      float best = 0.0f, along = 1.0f;
      for (int i = 0; i < rays; ++i) {
        const float a = turn + Phase(i, rays);
        const float ux = std::cos(a), uy = std::sin(a);
        const float s = dx * ux + dy * uy;
        if (s <= 0.0f) continue;
        const float len = length[static_cast<size_t>(i)];
        if (s >= len) continue;
        const float across = std::fabs(dx * uy - dy * ux);
        const float k = s / len;
        const float width = 1.25f * (1.0f - k) + 0.3f;
        if (across < width && 1.0f - k > best) best = 1.0f - k, along = k;
      }
      if (best <= 0.0f) return Rgba{Rgb{}, 0.0f};
      // White at the root, the spark's colour along, a deeper shade at the tip.
      const Rgb tip = Mix(colour, Rgb{200, 60, 20}, 0.5f);
      const Rgb col = along < 0.45f ? Mix(Mix(kWhite, colour, 0.3f), colour, along / 0.45f)
                                    : Mix(colour, tip, (along - 0.45f) / 0.55f);
      return Rgba{col, 1.0f};
    }, false, 0.45f, 4);
  });
}

}  // namespace art::fx
