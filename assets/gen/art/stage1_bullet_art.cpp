// Stage 1's own bullets (tama_st01.bmp, cut by kStageBulletRuns): the seed that grows and
// homes and the bolts of lightning that run through the same image (64), the links of a
// tentacle of light and the flicker of a bolt dying away (65), the swelling ball (66), the
// drops that fall in a column (67), and two effect images for their trails (particles 64,
// 65), painted with the stage bullet painter (art/stage_bullet_art.h).
//
// The citadel's fire is molten gold edged in hot rose: the brightest, most saturated
// things over its wine-dark walls, away from the ship's teal and from the chartreuse its
// glands glow with. The opaque ones (64, 66) have a white core of about 40 % of their
// radius and a one-pixel dark rim, which keeps them readable over a fireball or the ship;
// image 64 is also added for the bolts, so its dark rim adds nothing there. The additive
// ones (65, 67 and the particles) are light itself: a saturated halo round a white heart.
// Chained and turning bullets point right (angle 0), as the game turns them.
#include <algorithm>
#include <cmath>

#include "art/stage1_enemy_motif.h"
#include "art/stage_bullet_art.h"

namespace {

using namespace art;
using art::stage_bullets::Body;
using art::stage_bullets::Light;
using art::stage1::Phase;
using art::stage1::Wave;

constexpr Rgb kMolten{255, 212, 40};
constexpr Rgb kHotRose{255, 44, 130};
constexpr Rgb kDeepRose{170, 10, 80};
constexpr stage_bullets::BodyStyle kBodies{0.2f, 4.0f, 1.2f, Rgb{44, 6, 24}};

void PaintSeed(PixelImage* sheet, CellRect c, int f) {
  // A molten seed in a husk of six hooked rose barbs that curl and uncurl over the loop; the
  // core breathes. The game spins and grows it, so the frames only move within it.
  const float ph = Phase(f);
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    // Hooked barbs: the lobes lean with distance, so each curls like a claw.
    const float curl = (0.35f + 0.15f * std::sin(ph)) * Smooth(16.0f, 30.0f, d);
    const float barb = std::pow(0.5f + 0.5f * std::cos(6.0f * (th - curl) + 0.4f * std::sin(ph + th)), 4.0f);
    const float body = 18.0f + 0.7f * std::cos(ph);
    const float rad = body + 10.5f * barb;
    Rgba px = Body(d, rad, kMolten, kHotRose, 0.4f * body / rad, kBodies);
    // The barbs are rose toward their hooks.
    if (rad - 1.5f > body + 2.0f) {
      const float tip = barb * Smooth(body - 1.0f, rad - 2.0f, d) * (1.0f - Smooth(rad - 2.2f, rad - 0.8f, d));
      px.c = Mix(px.c, kHotRose, 0.95f * tip);
    }
    // A seam of rose rings the body where the husk grows from it.
    px.c = Mix(px.c, kHotRose, 0.55f * std::exp(-(d - body * 0.82f) * (d - body * 0.82f) / 2.5f));
    return px;
  }, true);
}

void PaintTentacleLight(PixelImage* sheet, CellRect c, int f) {
  // 0..3 the hooked tail, animating; 4 a plain link; 5 and 6 the middle links' two beats;
  // 7 the head on the enemy. All additive; the dying chains run through them in order.
  ShadeAdd(sheet, c, [&](float x, float y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    if (f <= 3) {
      // The tail: a sting of light pointing along the chain (right) with a hook curling back
      // from its point to either side, flexing over four frames.
      const float ph = Phase(f, 4);
      float t = 0.0f;
      const float spine = SegmentDistance(x, y, 20.0f, 32.0f, 56.0f, 32.0f, &t);
      const float w = 5.0f - 4.0f * t;
      float glow = std::exp(-spine * spine / (w * w)) * (1.0f - Smooth(6.0f, 10.0f, spine));
      for (float side : {-1.0f, 1.0f}) {
        const float sweep = 0.7f + 0.25f * std::sin(ph + side);
        const float mx = 46.0f - 8.0f * std::cos(sweep), my = 32.0f + side * 9.0f * std::sin(sweep);
        const float bx = mx - 6.0f, by = my + side * 5.0f;
        float u = 0.0f;
        const float bd = std::min(SegmentDistance(x, y, 50.0f, 32.0f, mx, my, &u),
                                  SegmentDistance(x, y, mx, my, bx, by, nullptr));
        const float bw = 2.2f - 1.0f * u;
        glow = std::max(glow, std::exp(-bd * bd / (bw * bw)) * (1.0f - Smooth(4.0f, 7.0f, bd)));
      }
      return Added(Light(d, 13.0f, kHotRose, 0.35f), Scaled(Mix(kHotRose, kMolten, 0.65f), glow * 1.15f));
    }
    if (f == 7) {
      // The head: a bigger bloom in a crown of five golden petals.
      const float crown = std::pow(0.5f + 0.5f * std::cos(5.0f * th), 5.0f) * Smooth(9.0f, 15.0f, d) *
                          (1.0f - Smooth(17.0f, 26.0f, d));
      return Added(Light(d, 22.0f, kHotRose, 0.45f), Scaled(kMolten, crown * 0.9f));
    }
    // The links: a bead with a golden ring that beats.
    const float beat = f == 6 ? 1.0f : (f == 5 ? 0.0f : 0.5f);
    const float ring = std::exp(-std::pow(d - (10.0f + 3.5f * beat), 2.0f) / 3.0f) * 0.65f;
    return Added(Light(d, 15.0f + 2.0f * beat, kHotRose), Scaled(Mix(kMolten, kWhite, 0.3f), ring));
  });
}

void PaintSwellingBall(PixelImage* sheet, CellRect c, int f) {
  // A ball of molten gold in a rose membrane, veins of white fire crawling over it as it
  // turns.
  const float ph = Phase(f);
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    const float rad = 28.5f;
    Rgba px = Body(d, rad, kMolten, kDeepRose, 0.4f, kBodies);
    // The rose membrane: the outer fifth of the ball.
    px.c = Mix(px.c, kHotRose, 0.85f * Smooth(rad * 0.7f, rad * 0.8f, d) * (1.0f - Smooth(rad - 1.5f, rad - 0.3f, d)));
    // Veins of light: a branching pattern that drifts round with the frames.
    const float n = FractalNoise(std::cos(th - ph / 4.0f) * 3.0f + 10.0f, std::sin(th - ph / 4.0f) * 3.0f + d * 0.12f, 3, 6602);
    const float vein = 1.0f - Smooth(0.02f, 0.07f, std::fabs(n - 0.5f));
    px.c = Mix(px.c, kWhite, 0.7f * vein * Smooth(rad * 0.42f, rad * 0.52f, d) * (1.0f - Smooth(rad * 0.78f, rad * 0.86f, d)));
    return px;
  }, true);
}

void PaintDrop(PixelImage* sheet, CellRect c, int f) {
  // A falling drop of molten light pointing right: a white head and a rose tail that
  // flickers, with a gold glint halfway down it.
  const float tail = 34.0f + 6.0f * Wave(f, 1.0f, 0.0f, 3);
  ShadeAdd(sheet, c, [&](float x, float y) {
    const float head = 50.0f;
    float t = 0.0f;
    const float s = SegmentDistance(x, y, head - tail, 16.0f, head, 16.0f, &t);
    const float w = 2.0f + 4.5f * t;
    const float body = std::exp(-s * s / (w * w)) * (0.25f + 0.75f * t) * (1.0f - Smooth(6.0f, 12.0f, s));
    const float hd = std::sqrt((x - head) * (x - head) + (y - 16.0f) * (y - 16.0f));
    const float gx = head - tail * (0.45f + 0.1f * static_cast<float>(f));
    const float gd = std::sqrt((x - gx) * (x - gx) + (y - 16.0f) * (y - 16.0f));
    return Added(Added(Scaled(kHotRose, body * 1.2f), Light(hd, 9.0f, kHotRose, 0.5f)),
                 Scaled(kMolten, 0.5f * std::exp(-gd * gd / 6.0f)));
  });
}

void PaintSpark(PixelImage* sheet, CellRect c) {
  // A six-pointed glint. It is added for trails but drawn as it is for the turning sparks,
  // so it ends in a dark rim and the colour key instead of a fading halo.
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - 16.0f, dy = y - 16.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    const float star = std::pow(std::fabs(std::cos(3.0f * th)), 8.0f);
    const float rad = 6.0f + 8.5f * star;
    return Body(d, rad, kMolten, kHotRose, 0.6f * 6.0f / rad, kBodies);
  }, true);
}

void PaintPuff(PixelImage* sheet, CellRect c) {
  // The seed's smoke, added: a soft uneven bloom, gold at its heart through rose to a dull
  // wine, never a hard edge.
  ShadeAdd(sheet, c, [&](float x, float y) {
    const float n = FractalNoise(x / 10.0f, y / 10.0f, 3, 6501);
    const float d = std::sqrt((x - 32.0f) * (x - 32.0f) + (y - 32.0f) * (y - 32.0f)) + (n - 0.5f) * 10.0f;
    const float puff = std::exp(-(d / 20.0f) * (d / 20.0f) * 2.0f) * (1.0f - Smooth(24.0f, 31.0f, d));
    const Rgb col = Ramp({Rgb{90, 16, 40}, Rgb{230, 50, 120}, Rgb{255, 200, 90}}, Smooth(0.15f, 0.95f, puff));
    return Scaled(col, puff * 1.1f);
  });
}

bool GenerateStage1Bullets(const GenContext& ctx) {
  return stage_bullets::PaintSheet(ctx, 1,
                                   {PaintSeed, PaintTentacleLight, PaintSwellingBall, PaintDrop, PaintSpark, PaintPuff});
}

}  // namespace

K2_GENERATOR("art_stage1_bullets", GenerateStage1Bullets);
