// Stage 0's own bullets (tama_st00.bmp, cut by kStageBulletRuns): the spore that grows and
// homes (64), the links of the tentacle of light (65), the swelling ball (66), the drops
// that fall in a column (67), and two effect images for their trails (particles 64, 65),
// painted with the stage bullet painter (art/stage_bullet_art.h).
//
// They are the brightest, most saturated things on the screen, in the shaft's colours of
// marrow: hot magenta and yellow, well away from the ship's teal. The opaque ones (64, 66)
// have a white core of about 40 % of their radius and a one-pixel dark rim, which is what
// keeps them readable over a fireball or the ship; the additive ones (65, 67 and the
// particles) are light itself: a saturated halo around a white heart. Chained and turning
// bullets point right (angle 0), as the game turns them.
#include <algorithm>
#include <cmath>

#include "art/stage0_enemy_motif.h"
#include "art/stage_bullet_art.h"

namespace {

using namespace art;
using art::stage_bullets::Body;
using art::stage_bullets::Light;
using art::stage0::Phase;
using art::stage0::Wave;

constexpr Rgb kHotMagenta{255, 36, 196};
constexpr Rgb kHotYellow{255, 226, 48};
constexpr stage_bullets::BodyStyle kBodies{0.22f, 2.4f, 1.0f, Rgb{40, 4, 30}};

void PaintSpore(PixelImage* sheet, CellRect c, int f) {
  // Eight barbs that writhe over the loop around a magenta body; the core breathes. The
  // game spins and grows it, so the frames only move within it.
  const float ph = Phase(f);
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    const float barb = std::pow(0.5f + 0.5f * std::cos(8.0f * th + 0.5f * std::sin(ph + 2.0f * th)), 5.0f);
    const float body = 19.5f;
    const float rad = body + 10.5f * barb * (0.85f + 0.15f * std::cos(ph + 3.0f * th));
    // The white core is 40 % of the body's radius, wherever the barbs reach.
    Rgba px = Body(d, rad, kHotMagenta, Rgb{150, 10, 110}, (0.4f + 0.03f * std::cos(ph)) * body / rad, kBodies);
    // The barbs glow yellow toward their points.
    if (rad - 1.5f > body + 2.0f) {
      const float tip = barb * Smooth(body + 2.0f, rad - 1.5f, d) * (1.0f - Smooth(rad - 2.5f, rad - 0.8f, d));
      px.c = Mix(px.c, kHotYellow, 0.9f * tip);
    }
    return px;
  }, true);
}

void PaintTentacleLight(PixelImage* sheet, CellRect c, int f) {
  // 0..3 the barbed tail, animating; 4 a plain link; 5 and 6 the middle links' two beats;
  // 7 the head on the enemy. All additive; the vanishing chains run through them in order.
  ShadeAdd(sheet, c, [&](float x, float y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    if (f <= 3) {
      // The tail: a spike of light pointing along the chain (right) with two barbs swept
      // back from its point, flexing over four frames.
      const float ph = Phase(f, 4);
      float t = 0.0f;
      const float spine = SegmentDistance(x, y, 22.0f, 32.0f, 54.0f, 32.0f, &t);
      const float w = 5.0f - 3.8f * t;
      float glow = std::exp(-spine * spine / (w * w)) * (1.0f - Smooth(6.0f, 10.0f, spine));
      for (float side : {-1.0f, 1.0f}) {
        const float sweep = 0.55f + 0.2f * std::sin(ph + side);
        const float bx = 50.0f - 16.0f * std::cos(sweep), by = 32.0f + side * 16.0f * std::sin(sweep);
        float u = 0.0f;
        const float bd = SegmentDistance(x, y, 48.0f, 32.0f, bx, by, &u);
        const float bw = 2.4f - 1.4f * u;
        glow = std::max(glow, std::exp(-bd * bd / (bw * bw)) * (1.0f - Smooth(4.0f, 7.0f, bd)));
      }
      return Added(Light(d, 14.0f, kHotMagenta, 0.35f), Scaled(Mix(kHotMagenta, kHotYellow, 0.6f), glow * 1.1f));
    }
    if (f == 7) {
      // The head: a bigger bloom with a yellow crown.
      const float crown = std::pow(0.5f + 0.5f * std::cos(6.0f * th), 6.0f) * Smooth(10.0f, 16.0f, d) *
                          (1.0f - Smooth(18.0f, 26.0f, d));
      return Added(Light(d, 22.0f, kHotMagenta, 0.45f), Scaled(kHotYellow, crown * 0.8f));
    }
    const float beat = f == 6 ? 1.0f : (f == 5 ? 0.0f : 0.5f);
    const float ring = std::exp(-std::pow(d - (11.0f + 3.0f * beat), 2.0f) / 3.0f) * 0.6f;
    return Added(Light(d, 15.0f + 2.0f * beat, kHotMagenta), Scaled(Mix(kHotMagenta, kWhite, 0.5f), ring));
  });
}

void PaintSwellingBall(PixelImage* sheet, CellRect c, int f) {
  // A yellow plasma ball in a magenta skin with a swirl that turns over the loop.
  const float ph = Phase(f);
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - 32.0f, dy = y - 32.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    const float rad = 28.5f;
    Rgba px = Body(d, rad, kHotYellow, kHotMagenta, 0.4f, kBodies);
    // The magenta skin: the outer fifth of the ball.
    px.c = Mix(px.c, kHotMagenta, 0.85f * Smooth(rad * 0.72f, rad * 0.8f, d) * (1.0f - Smooth(rad - 1.5f, rad - 0.3f, d)));
    const float swirl = std::pow(0.5f + 0.5f * std::sin(3.0f * th + d * 0.28f - ph), 5.0f);
    px.c = Mix(px.c, kWhite, 0.55f * swirl * Smooth(rad * 0.35f, rad * 0.5f, d) * (1.0f - Smooth(rad * 0.62f, rad * 0.75f, d)));
    return px;
  }, true);
}

void PaintDrop(PixelImage* sheet, CellRect c, int f) {
  // A falling drop of light pointing right: a white head and a magenta tail that flickers.
  const float tail = 34.0f + 6.0f * Wave(f, 1.0f, 0.0f, 3);
  ShadeAdd(sheet, c, [&](float x, float y) {
    const float head = 50.0f;
    float t = 0.0f;
    const float s = SegmentDistance(x, y, head - tail, 16.0f, head, 16.0f, &t);
    const float w = 2.0f + 4.5f * t;
    const float body = std::exp(-s * s / (w * w)) * (0.25f + 0.75f * t) * (1.0f - Smooth(6.0f, 12.0f, s));
    const float hd = std::sqrt((x - head) * (x - head) + (y - 16.0f) * (y - 16.0f));
    return Added(Scaled(kHotMagenta, body * 1.2f), Light(hd, 9.0f, kHotMagenta, 0.5f));
  });
}

void PaintSpark(PixelImage* sheet, CellRect c) {
  // A four-pointed glint. It is added for trails but drawn as it is for the turning
  // sparks, so it ends in a dark rim and the colour key instead of a fading halo.
  ShadeSolid(sheet, c, [&](float x, float y) {
    const float dx = x - 16.0f, dy = y - 16.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float th = std::atan2(dy, dx);
    const float star = std::pow(std::fabs(std::cos(2.0f * th)), 6.0f);
    const float rad = 6.5f + 8.0f * star;
    return Body(d, rad, kHotMagenta, Rgb{140, 10, 100}, 0.6f * 6.5f / rad, kBodies);
  }, true);
}

void PaintPuff(PixelImage* sheet, CellRect c) {
  // The missile's smoke, added: a soft uneven bloom, magenta at its heart fading to a dull
  // ember red, never a hard edge.
  ShadeAdd(sheet, c, [&](float x, float y) {
    const float n = FractalNoise(x / 10.0f, y / 10.0f, 3, 6401);
    const float d = std::sqrt((x - 32.0f) * (x - 32.0f) + (y - 32.0f) * (y - 32.0f)) + (n - 0.5f) * 10.0f;
    const float puff = std::exp(-(d / 20.0f) * (d / 20.0f) * 2.0f) * (1.0f - Smooth(24.0f, 31.0f, d));
    return Scaled(Mix(Rgb{120, 24, 40}, Rgb{255, 90, 200}, Smooth(0.2f, 0.9f, puff)), puff * 1.1f);
  });
}

bool GenerateStage0Bullets(const GenContext& ctx) {
  return stage_bullets::PaintSheet(ctx, 0,
                                   {PaintSpore, PaintTentacleLight, PaintSwellingBall, PaintDrop, PaintSpark, PaintPuff});
}

}  // namespace

K2_GENERATOR("art_stage0_bullets", GenerateStage0Bullets);
