// The title screen: the background picture (title.bmp) with the craft floating in its
// cavern, and the sheet of menu labels and the logo (menu_title.bmp). The title draws
// every label and the logo twice: the glow added onto the picture, then the base
// multiplied over it. So the glow carries the colour (bright letters and a halo) and the
// base is white inside the letters (keeping the glow) with a dark rim (a crisp edge);
// black in either means "leave the picture alone".
#include <algorithm>
#include <cmath>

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
void PaintBase(PixelImage* sheet, CellRect c, const Mask& letters, float rim, Rgb top, Rgb bottom,
               bool carved) {
  Mask edge = MaskGrow(letters, rim, 0.3f);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float l = letters.At(x, y);
      if (edge.At(x, y) <= 0.0f && l <= 0.0f) continue;
      Rgb fill = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(c.h));
      if (carved && static_cast<int>(y) % 7 == 3) fill = Scaled(fill, 0.82f);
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

bool GenerateMenuTitle(const GenContext& ctx) {
  const PictureLayout* layout = FindPicture("data\\menu_title.bmp");
  PixelImage sheet = NewImage(layout->width, layout->height);
  const UnifontSet& font = Font(ctx);
  // Item 2 does nothing when chosen, so it is shown dimmed, as something not yet open: in a
  // muted grey-violet instead of bone and teal, plainly readable but quieter than the rest.
  const char* const kItems[7] = {"START", "REPLAY", "EXTRA", "RANKING", "CONFIG", "MANUAL", "EXIT"};
  for (int k = 0; k < 7; ++k) {
    const bool dim = k == 2;
    CellRect base = PictureCellOf(*layout, "base " + std::to_string(k));
    CellRect glow = PictureCellOf(*layout, "glow " + std::to_string(k));
    Mask letters = TextStrokes(font, base.w, base.h, kItems[k], 128.0f, 32.0f, 2.5f, 2.7f, 1.9f, 1.6f);
    if (dim) {
      PaintBase(&sheet, base, letters, 2.5f, Rgb{236, 232, 244}, Rgb{206, 200, 218}, false);
      PaintGlow(&sheet, glow, letters, Rgb{176, 166, 196}, Rgb{118, 108, 142}, Rgb{46, 36, 64}, 5, 0.5f);
    } else {
      PaintBase(&sheet, base, letters, 2.5f, Rgb{255, 252, 244}, Rgb{226, 214, 196}, false);
      PaintGlow(&sheet, glow, letters, Rgb{210, 255, 245}, Rgb{40, 210, 195}, Rgb{30, 170, 160}, 5, 0.9f);
    }
  }
  // The logo: "Kestrune" in carved bone with a gold heart and a teal halo, a larger "2"
  // in ember orange, and a spine beneath them.
  CellRect logoBase = PictureCellOf(*layout, "logo base");
  CellRect logoGlow = PictureCellOf(*layout, "logo glow");
  const float wordW = TextWidth(font, "Kestrune", 1.6f) * 3.7f;
  const float twoW = TextWidth(font, "2", 1.0f) * 6.2f;
  const float gapW = 12.0f;
  const float left = 160.0f - (wordW + gapW + twoW) * 0.5f;
  Mask word = TextStrokes(font, logoBase.w, logoBase.h, "Kestrune", left + wordW * 0.5f, 56.0f, 3.7f, 4.8f, 3.0f, 1.6f);
  Mask two = TextStrokes(font, logoBase.w, logoBase.h, "2", left + wordW + gapW + twoW * 0.5f, 52.0f, 6.2f, 6.6f, 3.9f, 1.0f);
  Mask spine = NewMask(logoBase.w, logoBase.h);
  MaskCapsule(&spine, 24.0f, 106.0f, 296.0f, 106.0f, 3.0f, 3.0f);
  for (int i = 0; i < 17; ++i) {
    float x = 32.0f + 16.0f * static_cast<float>(i);
    MaskEllipse(&spine, x, 106.0f, 5.0f, 5.5f);
  }
  Mask all = word;
  MaskUnion(&all, two);
  MaskUnion(&all, spine);
  PaintBase(&sheet, logoBase, all, 3.0f, Rgb{255, 250, 236}, Rgb{225, 206, 178}, true);
  PaintGlow(&sheet, logoGlow, word, Rgb{255, 250, 225}, Rgb{255, 170, 70}, Rgb{30, 170, 165}, 7, 1.3f);
  PixelImage twoGlow = NewImage(logoGlow.w, logoGlow.h);
  CellRect whole{0, 0, logoGlow.w, logoGlow.h};
  PaintGlow(&twoGlow, whole, two, Rgb{255, 230, 160}, Rgb{255, 90, 30}, Rgb{200, 60, 10}, 10, 1.1f);
  PixelImage spineGlow = NewImage(logoGlow.w, logoGlow.h);
  PaintGlow(&spineGlow, whole, spine, Rgb{200, 180, 150}, Rgb{150, 120, 90}, Rgb{30, 140, 140}, 6, 0.8f);
  for (int y = 0; y < logoGlow.h; ++y)
    for (int x = 0; x < logoGlow.w; ++x) {
      Rgb c = Added(Unpack(GetPixel(sheet, logoGlow.x + x, logoGlow.y + y)),
                    Added(Unpack(GetPixel(twoGlow, x, y)), Unpack(GetPixel(spineGlow, x, y))));
      SetPixel(&sheet, logoGlow.x + x, logoGlow.y + y, Pack(c));
    }
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_title", GenerateTitle);
K2_GENERATOR("art_title_menu", GenerateMenuTitle);
