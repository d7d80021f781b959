// The maker's splash shown once at start-up. The game draws all three pictures at twice
// their size, centred: the back at (320, 240) filling the screen, the "T.R.K." mark sliding
// up to rest at y 176, and the caption band at y 368. The kit writes the video-memory line
// at (192, 272), between the mark and the caption, so the back stays dark there.
//
//   splash_back  320 x 240  a ribbed biomechanical tunnel receding behind the mark
//   splash_trk   256 x 64   "T.R.K." in bevelled brass between two bone horns
//   splash_sita  320 x 32   a brass rule with "PRESENTS" in bone white
#include <cmath>

#include "generator.h"
#include "paint.h"
#include "unifont.h"

namespace {

constexpr int kBackW = 320;
constexpr int kBackH = 240;
// Where the tunnel recedes to: behind the mark at rest (screen (320, 176) halved).
constexpr float kVanishX = 160.0f;
constexpr float kVanishY = 88.0f;

constexpr Rgb kBrassLight{255, 232, 170};
constexpr Rgb kBrass{206, 156, 72};
constexpr Rgb kBrassDark{92, 58, 24};
constexpr Rgb kBone{232, 222, 196};
constexpr Rgb kRim{14, 10, 9};  // outlines: nearly black, but drawn

float SmoothStep(float e0, float e1, float x) {
  float t = (x - e0) / (e1 - e0);
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return t * t * (3.0f - 2.0f * t);
}

// ---- The back -------------------------------------------------------------------------

// Ribs are ellipses around the vanishing point; each one further in is smaller, thinner
// and darker, which is all the perspective the picture needs.
void RaiseRibs(Mask* ribs) {
  for (int i = 0; i < 9; ++i) {
    float f = std::pow(0.74f, static_cast<float>(i));
    float rx = 210.0f * f, ry = 168.0f * f, r = 10.0f * f + 1.0f;
    const int steps = 96;
    // Each rib is a chain of bones: thick at the flanks, thin over the top and bottom,
    // with a knuckle at every joint.
    float phase = 0.37f * static_cast<float>(i);
    for (int k = 0; k < steps; ++k) {
      float a0 = 6.2831853f * static_cast<float>(k) / steps + phase;
      float a1 = 6.2831853f * static_cast<float>(k + 1) / steps + phase;
      float w = r * (0.7f + 0.4f * std::fabs(std::cos(a0)));
      float x0 = kVanishX + rx * std::cos(a0), y0 = kVanishY + ry * std::sin(a0);
      float x1 = kVanishX + rx * std::cos(a1), y1 = kVanishY + ry * std::sin(a1);
      RaiseTube(ribs, x0, y0, x1, y1, w * (k % 4 == 0 ? 1.0f : 0.85f), w);
      if (k % 4 == 0) RaiseDome(ribs, x0, y0, w * 1.35f, w * 1.35f, w * 1.2f);
      // Every other joint grows a tooth that points into the depth.
      if (k % 8 == 0) {
        float tx = x0 + (kVanishX - x0) * 0.16f, ty = y0 + (kVanishY - y0) * 0.16f;
        RaisePath(ribs, {x0, y0, (x0 + tx) * 0.5f + (y0 - ty) * 0.1f,
                         (y0 + ty) * 0.5f - (x0 - tx) * 0.1f, tx, ty}, w * 0.8f, 0.4f, 1.0f);
      }
    }
  }
}

// Cables run from the depth outwards between the ribs, thickening as they come closer.
void RaiseCables(Mask* cables) {
  const float angles[] = {0.35f, 1.05f, 2.09f, 2.79f, 3.6f, 4.3f, 5.12f, 5.85f};
  for (float a : angles) {
    std::vector<float> pts;
    for (int k = 0; k <= 40; ++k) {
      float d = 8.0f + 260.0f * static_cast<float>(k) / 40.0f;
      // A slight twist so the cables read as hoses, not spokes.
      float aa = a + 0.12f * std::sin(d * 0.03f);
      pts.push_back(kVanishX + d * std::cos(aa) * 1.2f);
      pts.push_back(kVanishY + d * std::sin(aa) * 0.95f);
    }
    RaisePath(cables, pts, 0.6f, 7.0f, 0.8f);
  }
}

// Organic skin between the ribs: soft lumps and a web of raised veins.
void RaiseMembrane(Mask* skin, uint32_t seed) {
  for (int y = 0; y < kBackH; ++y)
    for (int x = 0; x < kBackW; ++x)
      skin->Ref(x, y) = FractalNoise(static_cast<float>(x) / 22.0f,
                                     static_cast<float>(y) / 22.0f, 4, seed) * 7.0f;
  Rng rng(seed);
  for (int v = 0; v < 46; ++v) {
    float x = rng.Unit() * kBackW, y = rng.Unit() * kBackH;
    float a = rng.Unit() * 6.2831853f;
    std::vector<float> pts;
    for (int k = 0; k < 30; ++k) {
      pts.push_back(x);
      pts.push_back(y);
      a += (rng.Unit() - 0.5f) * 0.9f;
      x += std::cos(a) * 3.0f;
      y += std::sin(a) * 3.0f;
    }
    RaisePath(skin, pts, 1.6f, 0.5f, 1.0f);
  }
}

PixelImage MakeBack() {
  Mask ribs = NewMask(kBackW, kBackH), cables = NewMask(kBackW, kBackH);
  Mask skin = NewMask(kBackW, kBackH);
  RaiseRibs(&ribs);
  RaiseCables(&cables);
  RaiseMembrane(&skin, 0x5EB1A5u);

  Mask height = NewMask(kBackW, kBackH);
  for (size_t i = 0; i < height.v.size(); ++i)
    height.v[i] = std::max(skin.v[i], std::max(ribs.v[i], cables.v[i] + 1.0f));
  Mask open = Openness(height, 5, 0.16f);

  const Rgb boneMetal{112, 110, 126}, flesh{92, 30, 58}, hose{120, 92, 60};
  PixelImage img = NewImage(kBackW, kBackH);
  for (int y = 0; y < kBackH; ++y)
    for (int x = 0; x < kBackW; ++x) {
      size_t i = static_cast<size_t>(y) * kBackW + x;
      Rgb base = flesh;
      if (ribs.v[i] >= height.v[i] - 0.01f) base = boneMetal;
      else if (cables.v[i] + 1.0f >= height.v[i] - 0.01f) base = hose;
      // The light shines out of the depth of the tunnel, so the inner faces of the ribs
      // catch it and the picture draws the eye to the mark.
      float dx = kVanishX - static_cast<float>(x), dy = kVanishY - static_cast<float>(y);
      float dist = std::sqrt(dx * dx + dy * dy) + 1.0f;
      Light light{dx / dist, dy / dist, 0.55f};
      float diffuse = Diffuse(height, x, y, 1.0f, light);
      float gloss = Specular(height, x, y, 1.0f, light, 18.0f);
      float q = std::sqrt((dx / 210.0f) * (dx / 210.0f) + (dy / 168.0f) * (dy / 168.0f));
      float fog = 0.15f + 0.85f * SmoothStep(0.05f, 0.8f, q);
      float vignette = 1.0f - 0.45f * SmoothStep(0.9f, 1.6f, q);
      Rgb c = Scaled(base, (0.16f + 0.84f * diffuse) * open.v[i]);
      c = Added(c, Scaled(MakeRgb(220, 200, 190), gloss * 0.35f));
      c = Scaled(c, fog * vignette * 0.62f);
      // A faint bruise-coloured glow deep in the tunnel, behind the mark.
      float glow = std::exp(-q * q * 30.0f);
      c = Added(c, Scaled(MakeRgb(70, 22, 44), glow));
      SetPixel(&img, x, y, Pack(c));
    }

  // Keep the kit's video-memory line readable: a soft dark band behind it.
  Mask band = NewMask(kBackW, kBackH);
  MaskRect(&band, 88.0f, 131.0f, 200.0f, 150.0f);
  band = MaskBlur(band, 3);
  PaintMask(&img, band, 0, 0, MakeRgb(4, 3, 6), 0.85f);
  LiftBlack(&img);
  return img;
}

// ---- The mark -------------------------------------------------------------------------

constexpr int kMarkW = 256;
constexpr int kMarkH = 64;

void LetterT(Mask* m, float x, float y) {
  MaskPolygon(m, {x + 2, y, x + 36, y, x + 38, y + 2, x + 38, y + 9, x, y + 9, x, y + 2});
  MaskPolygon(m, {x + 14.5f, y + 8, x + 23.5f, y + 8, x + 23.5f, y + 40, x + 19, y + 44,
                  x + 14.5f, y + 40});
}

void LetterR(Mask* m, float x, float y) {
  Mask bowl = NewMask(m->w, m->h);
  MaskRect(&bowl, x, y, x + 21, y + 26);
  MaskDisc(&bowl, x + 21, y + 13, 13);
  Mask hole = NewMask(m->w, m->h);
  MaskRect(&hole, x + 9, y + 8, x + 21, y + 18);
  MaskDisc(&hole, x + 21, y + 13, 5);
  MaskSubtract(&bowl, hole);
  MaskUnion(m, bowl);
  MaskPolygon(m, {x, y, x + 9, y, x + 9, y + 44, x + 2, y + 44, x, y + 42});
  MaskPolygon(m, {x + 11, y + 24, x + 21, y + 24, x + 35, y + 42, x + 35, y + 44, x + 25, y + 44});
}

void LetterK(Mask* m, float x, float y) {
  MaskPolygon(m, {x, y + 2, x + 2, y, x + 9, y, x + 9, y + 44, x, y + 44});
  MaskPolygon(m, {x + 9, y + 17, x + 24, y, x + 35, y, x + 35, y + 2, x + 9, y + 31});
  MaskPolygon(m, {x + 14, y + 21, x + 21, y + 15, x + 35, y + 42, x + 35, y + 44, x + 25, y + 44});
}

void Stop(Mask* m, float x, float y) {
  MaskPolygon(m, {x + 4.5f, y + 34, x + 9.5f, y + 39.5f, x + 4.5f, y + 45, x - 0.5f, y + 39.5f});
}

// Paints a bevelled, lit material through a mask; the height is the blurred coverage, so
// strokes get rounded shoulders and a flat top.
void PaintBevel(PixelImage* img, const Mask& m, float depth, const ColourFn& base,
                float shine) {
  Mask height = MaskBlur(m, 2);
  const Light light{-0.45f, -0.75f, 0.5f};
  PaintMaskFn(img, m, 0, 0, [&](int x, int y) {
    float d = Diffuse(height, x, y, depth, light);
    float s = Specular(height, x, y, depth, light, 24.0f);
    Rgb c = Scaled(base(x, y), 0.35f + 0.85f * d);
    return Added(c, Scaled(MakeRgb(255, 250, 230), s * shine));
  });
}

// Brass that reflects a bright sky above a dark horizon: the classic lettering of
// machines, and it reads at a glance.
Rgb BrassAt(int y, float top, float bottom) {
  float t = (static_cast<float>(y) - top) / (bottom - top);
  if (t < 0.52f) return Mix(kBrassLight, kBrass, SmoothStep(0.0f, 0.52f, t));
  return Mix(kBrassDark, kBrass, SmoothStep(0.52f, 1.0f, t));
}

PixelImage MakeMark() {
  const float top = 10.0f;
  // T . R . K . is 157 pixels wide; centred.
  float x = 49.0f;
  Mask letters = NewMask(kMarkW, kMarkH);
  LetterT(&letters, x, top);
  Stop(&letters, x + 42, top);
  LetterR(&letters, x + 57, top);
  Stop(&letters, x + 96, top);
  LetterK(&letters, x + 111, top);
  Stop(&letters, x + 150, top);

  // Horns curl away from the letters on both sides, mirror images.
  Mask horns = NewMask(kMarkW, kMarkH);
  auto horn = [&](bool right) {
    auto X = [&](float v) { return right ? static_cast<float>(kMarkW) - v : v; };
    MaskTaperedPath(&horns, BezierPoints(X(44), 30, X(30), 28, X(14), 26, X(5), 8, 24), 4.2f,
                    0.6f);
    MaskTaperedPath(&horns, BezierPoints(X(43), 38, X(30), 40, X(18), 44, X(10), 56, 20), 3.0f,
                    0.5f);
    MaskDisc(&horns, X(44), 34, 4.5f);
  };
  horn(false);
  horn(true);

  Mask all = letters;
  MaskUnion(&all, horns);
  PixelImage img = NewImage(kMarkW, kMarkH);
  // A hard dark rim and a drop shadow set the mark off the tunnel behind it.
  Mask rim = MaskGrow(all, 1.5f, 0.2f);
  Mask shadow = NewMask(kMarkW, kMarkH);
  MaskUnion(&shadow, rim, 2, 2);
  MaskUnion(&rim, shadow);
  PaintMask(&img, rim, 0, 0, kRim);

  PaintBevel(&img, horns, 1.6f, [](int, int y) {
    return Mix(kBone, MakeRgb(120, 112, 104), static_cast<float>(y) / kMarkH * 0.8f);
  }, 0.5f);
  PaintBevel(&img, letters, 2.2f, [&](int, int y) { return BrassAt(y, top, top + 44); }, 0.8f);
  return img;
}

// ---- The caption ------------------------------------------------------------------------

constexpr int kCaptionW = 320;
constexpr int kCaptionH = 32;

PixelImage MakeCaption(const UnifontSet& font) {
  const std::string text = "PRESENTS";
  const float advance = 12.0f;
  const float textW = advance * static_cast<float>(text.size());
  const float textX = (kCaptionW - textW) * 0.5f;
  Mask letters = NewMask(kCaptionW, kCaptionH);
  MaskTextStrokes(&letters, font, text, textX + 0.5f, 8.0f, advance, 1.25f, 1.0f, 0.75f, 0.5f);

  // A brass rule on either side, ending in a small diamond near the text.
  Mask rule = NewMask(kCaptionW, kCaptionH);
  const float cy = 16.0f;
  for (int side = 0; side < 2; ++side) {
    float inner = side == 0 ? textX - 10.0f : textX + textW + 10.0f;
    float outer = side == 0 ? 18.0f : kCaptionW - 18.0f;
    MaskTaperedPath(&rule, {outer, cy, inner, cy}, 0.3f, 1.0f);
    MaskPolygon(&rule, {inner - 3.5f, cy, inner, cy - 3.5f, inner + 3.5f, cy, inner, cy + 3.5f});
  }

  Mask all = letters;
  MaskUnion(&all, rule);
  PixelImage img = NewImage(kCaptionW, kCaptionH);
  PaintMask(&img, MaskGrow(all, 1.0f, 0.25f), 0, 0, kRim);
  PaintMaskFn(&img, rule, 0, 0, [](int, int y) {
    return y < 16 ? kBrassLight : kBrass;
  });
  PaintMaskFn(&img, letters, 0, 0, [](int, int y) {
    return Mix(MakeRgb(250, 246, 232), kBone, static_cast<float>(y - 8) / 16.0f);
  });
  return img;
}

bool GenerateSplash(const GenContext& ctx) {
  const UnifontSet& font = CachedUnifont(ctx.unifontHex);
  if (font.empty()) return false;
  bool ok = WriteBmp24(ctx, "data/splash_back.bmp", MakeBack());
  ok = WriteBmp24(ctx, "data/splash_sita.bmp", MakeCaption(font)) && ok;
  ok = WriteBmp24(ctx, "data/splash_trk.bmp", MakeMark()) && ok;
  return ok;
}

}  // namespace

K2_GENERATOR("splash", GenerateSplash);
