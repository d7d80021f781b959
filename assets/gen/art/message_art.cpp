// The system messages before a boss (mes_sys.bmp): the caution panel's plates, unit marks
// and threat chips, the scrolling warning band, the plate under a boss name, the shards the
// name is assembled from, and the special-attack plates. Each is painted for its blend:
// the caution panel is drawn additively (bright lines and letters over a faint red glass),
// the band and plates opaque, the shards multiplied into the picture.
#include <cmath>

#include "art/art_paint.h"

namespace {

using namespace art;

// Glowing letters added onto the sheet: a soft halo and a bright body.
void AddGlowText(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                 float cx, float cy, float scale, float pen, Rgb colour) {
  Mask m = TextStrokes(font, c.w, c.h, text, cx, cy, scale, scale, pen, 1.5f);
  Mask halo = MaskBlur(m, 3);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float body = m.At(x, y), glow = halo.At(x, y);
      if (body <= 0.0f && glow <= 0.0f) continue;
      Rgb old = Unpack(GetPixel(*sheet, c.x + x, c.y + y));
      Rgb add = Added(Scaled(colour, glow * 0.55f), Scaled(Mix(colour, kWhite, 0.45f), body));
      SetPixel(sheet, c.x + x, c.y + y, Pack(Added(old, add)));
    }
}

// The caution panel's glass: a faint red fill, bright border, corner brackets.
void AddPanelPlate(PixelImage* sheet, CellRect c, Rgb colour) {
  const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
  ShadeAdd(sheet, c, [&](float x, float y) {
    float inset = 6.0f;
    bool inside = x > inset && x < w - inset && y > inset && y < h - inset;
    float edge = std::min({std::fabs(x - inset), std::fabs(x - (w - inset)), std::fabs(y - inset),
                           std::fabs(y - (h - inset))});
    float border = inside || edge < 1.0f ? std::exp(-edge * edge / 0.8f) : 0.0f;
    float fill = inside ? 0.16f + 0.06f * std::sin(y * 1.6f) : 0.0f;  // scan lines
    bool bracket = (x < 16.0f || x > w - 16.0f) && (y < 10.0f || y > h - 10.0f) &&
                   std::fabs(edge) < 2.2f;
    return Scaled(colour, fill + border * 0.9f + (bracket ? 0.8f : 0.0f));
  }, 2);
}

void PaintShard(PixelImage* sheet, CellRect c, uint32_t seed) {
  // A jagged splinter of dark glass with paler edges, multiplied into the screen.
  Rng rng(seed);
  std::vector<float> pts;
  const int n = 7;
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n) + rng.Unit() * 0.5f;
    float rad = (i % 2 == 0 ? 56.0f : 22.0f) * (0.75f + 0.25f * rng.Unit());
    pts.push_back(64.0f + rad * std::cos(a));
    pts.push_back(64.0f + rad * std::sin(a) * 0.7f);
  }
  ShadeMultiply(sheet, c, [&](float x, float y) {
    bool in = false;
    float edge = 1e9f;
    const size_t count = pts.size() / 2;
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
      float xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      edge = std::min(edge, SegmentDistance(x, y, xi, yi, xj, yj, nullptr));
    }
    if (!in) return Rgba{kWhite, 0.0f};
    Rgb col = Mix(Rgb{150, 110, 170}, Rgb{40, 16, 50}, Smooth(0.0f, 6.0f, edge));
    return Rgba{col, 1.0f};
  });
}

void PaintSolidPlate(PixelImage* sheet, CellRect c, const UnifontSet& font, const std::string& text,
                     Rgb plate, Rgb ink, float scale) {
  Relief r = NewRelief(c.w, c.h);
  const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
  Plate(&r, {10, 6, w - 4, 6, w - 10, h - 6, 4, h - 6}, 4.0f, 3.0f, kGunmetal);
  RenderRelief(r, sheet, c.x, c.y);
  // Tint the plate toward its colour and lay the letters on it.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      uint32_t p = GetPixel(*sheet, c.x + x, c.y + y);
      if (p == kColourKey) continue;
      Rgb col = Unpack(p);
      SetPixel(sheet, c.x + x, c.y + y, Opaque(Rgb{col.r * plate.r / 160.0f, col.g * plate.g / 160.0f, col.b * plate.b / 160.0f}));
    }
  Mask m = TextStrokes(font, c.w, c.h, text, w * 0.5f, h * 0.5f, scale, scale, scale * 0.6f, 1.5f);
  Mask edge = MaskGrow(m, 1.5f, 0.4f);
  PaintMask(sheet, edge, c.x, c.y, kOutline, 1.0f);
  PaintMask(sheet, m, c.x, c.y, ink, 1.0f);
}

bool GenerateSystemMessages(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\mes_sys.bmp");
  PixelImage sheet = NewSheet(*layout);
  const UnifontSet& font = Font(ctx);
  const Rgb red{255, 60, 40}, amber{255, 170, 40};

  // The caution panel, additive. The numbers the panel prints go to the right of each
  // plate, so the words keep to the left.
  const char* const kPlates[5] = {"DISTANCE", "HEAT", "MASS", "THREAT", "BIOMASS"};
  for (int k = 0; k < 5; ++k)
    PaintFrames(kMessageSeqs, k, [&](CellRect c, int, int) {
      AddPanelPlate(&sheet, c, red);
      AddGlowText(&sheet, c, font, kPlates[k], 84.0f, 32.0f, 1.6f, 1.0f, amber);
    });
  const char* const kUnits[3] = {"KM", "DEG", "T"};
  for (int k = 0; k < 3; ++k)
    PaintFrames(kMessageSeqs, 5 + k, [&](CellRect c, int, int) {
      AddGlowText(&sheet, c, font, kUnits[k], 32.0f, 36.0f, k == 1 ? 1.2f : 1.8f, 1.0f, amber);
    });
  PaintFrames(kMessageSeqs, 13, [&](CellRect c, int, int) {
    AddGlowText(&sheet, c, font, "%", 32.0f, 36.0f, 1.8f, 1.0f, amber);
  });
  // Threat chips; the panel shows the second.
  const char* const kThreat[4] = {"SAFE", "DANGER", "LETHAL", "UNKNOWN"};
  const Rgb kThreatColour[4] = {{80, 255, 120}, {255, 50, 40}, {255, 60, 220}, {170, 170, 190}};
  PaintFrames(kMessageSeqs, 8, [&](CellRect c, int f, int) {
    AddPanelPlate(&sheet, c, kThreatColour[f]);
    AddGlowText(&sheet, c, font, kThreat[f], 64.0f, 32.0f, f == 3 ? 1.3f : 1.6f, 1.0f, kThreatColour[f]);
  });
  PaintFrames(kMessageSeqs, 9, [&](CellRect c, int, int) {
    AddPanelPlate(&sheet, c, red);
    AddGlowText(&sheet, c, font, "HUGE LIFEFORM APPROACHING", 192.0f, 32.0f, 1.3f, 0.9f, Rgb{255, 90, 60});
  });

  // The warning band: opaque, three copies side by side scroll across the field, so the
  // stripes repeat every 32 pixels and the picture joins itself at its ends.
  PaintFrames(kMessageSeqs, 10, [&](CellRect c, int, int) {
    Mask text = TextStrokes(font, c.w, c.h, "WARNING", 128.0f, 32.0f, 2.2f, 1.9f, 1.3f, 2.0f);
    ShadeSolid(&sheet, c, [&](float x, float y) {
      bool stripeBand = y < 12.0f || y > 52.0f;
      if (y < 2.0f || y > 62.0f) return Rgba{Rgb{}, 0.0f};
      if (stripeBand) {
        bool amberStripe = std::fmod(x + y + 320.0f, 32.0f) < 16.0f;
        return Rgba{amberStripe ? Rgb{255, 180, 30} : Rgb{20, 12, 16}, 1.0f};
      }
      int ix = std::min(c.w - 1, static_cast<int>(x)), iy = std::min(c.h - 1, static_cast<int>(y));
      float t = text.At(ix, iy);
      Rgb back = Mix(Rgb{60, 6, 10}, Rgb{110, 12, 16}, 0.5f + 0.5f * std::sin(y * 0.2f));
      return Rgba{Mix(back, Rgb{255, 230, 200}, t), 1.0f};
    }, false, 0.5f, 1);
  });
  PaintFrames(kMessageSeqs, 11, [&](CellRect c, int, int) {
    PaintSolidPlate(&sheet, c, font, "TARGET", Rgb{190, 60, 60}, Rgb{255, 240, 220}, 1.8f);
  });
  PaintFrames(kMessageSeqs, 12, [&](CellRect c, int f, int) { PaintShard(&sheet, c, 601 + static_cast<uint32_t>(f)); });
  PaintFrames(kMessageSeqs, 70, [&](CellRect c, int f, int) {
    if (f == 0)
      PaintSolidPlate(&sheet, c, font, "SPECIAL ATTACK", Rgb{190, 50, 60}, Rgb{255, 245, 220}, 1.55f);
    else
      PaintSolidPlate(&sheet, c, font, "BRACE FOR IMPACT", Rgb{200, 130, 40}, Rgb{255, 245, 220}, 1.4f);
  });
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_messages", GenerateSystemMessages);
