// The side panel's pieces (geji.bmp) and the stage banner (stage_name.bmp). The panel
// pieces are small and must stay crisp: digits are Unifont glyphs doubled pixel for pixel,
// the pips and frames are painted at their own size. The banner is embossed bone lettering
// with a teal rim, shown fading in over black.
#include <cmath>

#include "art/art_paint.h"
#include "art/ship_shapes.h"

namespace {

using namespace art;

float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

// A digit or short text in doubled Unifont pixels: colour from top to bottom, dark edge.
void PaintPixelText(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                    int scale, Rgb top, Rgb bottom) {
  Mask m = NewMask(c.w, c.h);
  const int width = static_cast<int>(text.size()) * 8 * scale;
  TextPixels(&m, font, text, (c.w - width) / 2, (c.h - 16 * scale) / 2, scale);
  Mask edge = MaskGrow(m, 1.0f, 0.5f);
  PaintMask(sheet, edge, c.x, c.y, kOutline, 1.0f);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (m.At(x, y) > 0.5f)
        SetPixel(sheet, c.x + x, c.y + y, Opaque(Mix(top, bottom, static_cast<float>(y) / static_cast<float>(c.h))));
}

bool GenerateGauge(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\geji.bmp");
  PixelImage sheet = NewSheet(*layout);
  const UnifontSet& font = Font(ctx);

  // Power pips: orange capsules; a shine runs along the row as blinkPhase advances.
  PaintFrames(kHudSeqs, 0, [&](CellRect c, int f, int frames) {
    const float shine = 0.5f + 0.5f * std::cos(Phase(f, frames));
    ShadeSolid(&sheet, c, [&](float x, float y) {
      float dx = (x - 3.0f) / 2.6f, dy = (y - 5.0f) / 4.6f;
      float q = std::max(std::fabs(dx), std::fabs(dy) * 0.9f + std::fabs(dx) * 0.3f);
      Rgb col = Mix(Rgb{255, 230, 140}, Rgb{220, 90, 20}, Clamp01((y - 1.0f) / 8.0f));
      col = Mix(col, kWhite, 0.6f * shine * (1.0f - Smooth(0.0f, 3.0f, std::fabs(y - 2.5f))));
      return Rgba{col, 1.0f - Smooth(0.85f, 1.0f, q)};
    }, false);
  });
  // The gauge frame laid over the pips: brass brackets, open in the middle.
  PaintFrames(kHudSeqs, 1, [&](CellRect c, int, int) {
    ShadeSolid(&sheet, c, [&](float x, float y) {
      bool border = x < 2.0f || x > 57.0f || y < 2.0f || y > 14.0f;
      bool corner = (x < 8.0f || x > 51.0f) && (y < 3.0f || y > 13.0f);
      bool tick = (y < 3.0f || y > 13.0f) && std::fmod(x - 1.5f, 7.0f) < 1.0f;
      if (!(border && (corner || x < 2.0f || x > 57.0f || tick))) return Rgba{Rgb{}, 0.0f};
      float lit = Clamp01(1.0f - y / 16.0f);
      return Rgba{Mix(Rgb{120, 80, 24}, Rgb{255, 220, 130}, lit), 1.0f};
    }, true);
  });
  // Ship stock: the ship in miniature; a teal glint travels down it over the frames.
  PaintFrames(kHudSeqs, 2, [&](CellRect c, int f, int frames) {
    Relief r = NewRelief(c.w, c.h);
    r.ox = 10.5f, r.oy = 4.0f, r.unit = 0.17f;
    BuildShip(&r);
    float gy = 6.0f + 20.0f * static_cast<float>(f) / static_cast<float>(frames - 1);
    r.ox = 0.0f, r.oy = 0.0f, r.unit = 1.0f;
    Glow(&r, 16.0f, gy, 5.0f, kTealGlow, 0.9f);
    RenderRelief(r, &sheet, c.x, c.y);
  });
  // Shield labels: 0 the gauge's title, 1 the same in amber for a failing shield.
  PaintFrames(kHudSeqs, 3, [&](CellRect c, int f, int) {
    Rgb top = f == 0 ? Rgb{170, 255, 240} : Rgb{255, 220, 120};
    Rgb bottom = f == 0 ? Rgb{30, 170, 165} : Rgb{220, 110, 20};
    ShadeSolid(&sheet, c, [&](float x, float y) {
      bool rule = y > 26.0f && y < 28.0f && x > 4.0f && x < 124.0f;
      return Rgba{bottom, rule ? 1.0f : 0.0f};
    }, false);
    CellRect textCell{c.x + 8, c.y, c.w - 8, c.h - 4};
    PaintPixelText(&sheet, textCell, font, "SHIELD", 2, top, bottom);
  });
  for (int set = 4; set <= 5; ++set) {
    Rgb top = set == 4 ? Rgb{190, 255, 245} : Rgb{255, 230, 140};
    Rgb bottom = set == 4 ? Rgb{30, 180, 170} : Rgb{230, 100, 20};
    PaintFrames(kHudSeqs, set, [&](CellRect c, int f, int) {
      PaintPixelText(&sheet, c, font, f < 10 ? std::string(1, static_cast<char>('0' + f)) : ".", 2, top, bottom);
    });
  }
  return WriteGamePicture(ctx, layout->path, sheet);
}

// ---- stage_name.bmp ----------------------------------------------------------------------

void PaintBannerText(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                     float scaleX, float scaleY) {
  Relief r = NewRelief(c.w, c.h);
  Mask m = TextForRelief(r, font, text, static_cast<float>(c.w) * 0.5f, static_cast<float>(c.h) * 0.5f,
                         scaleX, scaleY, scaleX * 0.85f, 2.0f);
  Emboss(&r, m, 6.0f, 3.0f, kIvory);
  // A teal line under the letters' feet keeps them from floating in the black.
  for (int y = 0; y < r.height.h; ++y)
    for (int x = 0; x < r.height.w; ++x) {
      size_t k = static_cast<size_t>(y) * static_cast<size_t>(r.height.w) + static_cast<size_t>(x);
      if (!r.covered[k]) continue;
      float fy = static_cast<float>(y) / static_cast<float>(r.ss) / static_cast<float>(c.h);
      r.glow[k] = Scaled(kTealGlow, Smooth(0.55f, 0.85f, fy) * 0.6f);
    }
  RenderRelief(r, sheet, c.x, c.y);
}

bool GenerateStageName(const GenContext& ctx) {
  const PictureLayout* layout = FindPicture("data\\stage_name.bmp");
  PixelImage sheet = NewImage(layout->width, layout->height);
  const UnifontSet& font = Font(ctx);
  auto cell = [&](const char* name) {
    for (int i = 0; i < layout->cellCount; ++i)
      if (std::string(layout->cells[i].name) == name) return layout->cells[i].rect;
    return CellRect{0, 0, 0, 0};
  };
  PaintBannerText(&sheet, cell("stage"), font, "STAGE", 2.2f, 3.0f);
  PaintBannerText(&sheet, cell("extra stage"), font, "EXTRA STAGE", 2.0f, 3.0f);
  PaintBannerText(&sheet, cell("area"), font, "AREA", 2.4f, 3.0f);
  for (int d = 0; d <= 9; ++d) {
    std::string name = "digit " + std::to_string(d);
    PaintBannerText(&sheet, cell(name.c_str()), font, std::to_string(d), 2.6f, 3.0f);
  }
  PaintBannerText(&sheet, cell("name 0"), font, "BONE SHAFT", 2.0f, 2.6f);
  PaintBannerText(&sheet, cell("name 1"), font, "FLESH CITADEL", 1.6f, 2.6f);
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_hud", GenerateGauge);
K2_GENERATOR("art_stage_name", GenerateStageName);
