// The manual page (manual.bmp) and the menus' backdrop (wall.bmp). Both are the cavern of
// the title, darker; the manual lays its text on smoked-glass panels in crisp Unifont
// pixels, with the items drawn as the game shows them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/art_paint.h"
#include "art/backdrop.h"
#include "art/item_shapes.h"

namespace {

using namespace art;

// Body text uses kInk, key names and item names use kKey, and section titles use kHeading.
const Rgb kInk{228, 218, 198};
const Rgb kKey{255, 190, 80};
const Rgb kHeading{120, 255, 235};

// A dark translucent panel with a thin teal border.
void Panel(PixelImage* img, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The border is the one-pixel outer ring of the inclusive rectangle. Every pixel is read
      // back from the image, so the panel tints whatever was painted under it: the cavern must be
      // painted before Panel is called.
      bool border = x == x0 || x == x1 || y == y0 || y == y1;
      Rgb c = Unpack(GetPixel(*img, x, y));
      c = border ? Mix(c, Rgb{40, 150, 145}, 0.8f) : Scaled(c, 0.35f);
      SetPixel(img, x, y, Opaque(c));
    }
}

// Unifont text at its own size (or doubled), with a one-pixel dark shadow.
void Write(PixelImage* img, const UnifontSet& font, int x, int y, const std::string& text, Rgb colour,
           int scale = 1) {
  // The mask spans the whole image, so each call scans every pixel twice, whatever the text's
  // length.
  Mask m = NewMask(img->w, img->h);
  TextPixels(&m, font, text, x, y, scale);
  for (int yy = 0; yy < img->h; ++yy)
    for (int xx = 0; xx < img->w; ++xx)
      if (m.At(xx, yy) > 0.5f) {
        // All shadows are set in a first pass. The glyph pass then overwrites any shadow that
        // falls on a neighbouring glyph pixel.
        if (m.At(xx + 1, yy + 1) <= 0.5f) SetPixel(img, xx + 1, yy + 1, Opaque(Rgb{8, 4, 10}));
      }
  for (int yy = 0; yy < img->h; ++yy)
    for (int xx = 0; xx < img->w; ++xx)
      if (m.At(xx, yy) > 0.5f) SetPixel(img, xx, yy, Opaque(colour));
}

// Splits text into lines of at most width characters at spaces.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line, word;
  auto flush = [&]() {
    // A word longer than width is never split; it gets a line of its own. For example, width 10
    // and "ab cd efghij" give "ab cd" (5 characters) and then "efghij", because 5 + 1 + 6 = 12 >
    // 10. Empty text gives no lines.
    if (line.empty()) line = word;
    else if (line.size() + 1 + word.size() <= width) line += " " + word;
    else {
      lines.push_back(line);
      line = word;
    }
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ') flush();
    else word += ch;
  }
  if (!word.empty()) flush();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A paragraph; returns the y below it.
int Paragraph(PixelImage* img, const UnifontSet& font, int x, int y, const std::string& text,
              size_t width) {
  for (const std::string& line : Wrap(text, width)) {
    Write(img, font, x, y, line, kInk);
    // At scale 1 a Unifont glyph is 16 pixels tall, so lines stack without a gap.
    y += 16;
  }
  return y;
}

bool GenerateManual(const GenContext& ctx) {
  const UnifontSet& font = Font(ctx);
  PixelImage page = NewImage(640, 480);
  PaintCavern(&page, 0.5f, 29);
  Vignette(&page, 0.5f, 0.0f);
  // At scale 2 each glyph is 16 pixels wide, so x = 320 - 11 * 16 / 2 = 232.
  Write(&page, font, 320 - 11 * 16 / 2, 12, "HOW TO PLAY", kHeading, 2);

  // Left: the controls and the shield.
  Panel(&page, 16, 56, 312, 440);
  int y = 66;
  Write(&page, font, 28, y, "CONTROLS", kHeading);
  y += 22;
  struct KeyLine {
    const char* key;
    const char* what;
  };
  // The entry with an empty key prints only its text, under the line before it.
  const KeyLine keys[] = {{"ARROWS", "move the ship"},   {"Z", "fire; decide in menus"},
                          {"X / C", "hold the side guns"}, {"", "(X goes back in menus)"},
                          {"ENTER", "pause"},            {"ESC", "quit the game"}};
  for (const KeyLine& k : keys) {
    Write(&page, font, 28, y, k.key, kKey);
    Write(&page, font, 108, y, k.what, kInk);
    y += 16;
  }
  y += 6;
  // Width 34 at 8 pixels a character gives 272 pixels, which fits inside the left panel from x =
  // 28 to 312.
  y = Paragraph(&page, font, 28, y,
                "Flying up swings the side guns out and round to the back, flying down "
                "brings them forward. Hold X or C to keep them where they are.",
                34);
  y += 14;
  Write(&page, font, 28, y, "SHIELD", kHeading);
  y += 22;
  y = Paragraph(&page, font, 28, y,
                "Every item you pick up grows a bubble around the ship that stops bullets. "
                "It wears off as time passes.",
                34);
  y += 8;
  Paragraph(&page, font, 28, y,
            "When you are hit, a golden barrier guards you for a moment. While it glows, "
            "nothing scores.",
            34);

  // Right: the items and the score.
  Panel(&page, 328, 56, 624, 440);
  y = 66;
  Write(&page, font, 340, y, "ITEMS", kHeading);
  y += 20;
  // Each icon fills a 64 x 64 cell at x = 336, with its text from x = 404. Width 26 gives 208
  // pixels, which ends at 612, inside the panel edge at 624.
  PaintPowerUp(&page, CellRect{336, y - 4, 64, 64}, 0, font);
  Write(&page, font, 404, y + 6, "POWER UP", kKey);
  Paragraph(&page, font, 404, y + 24, "shot power, 8 steps", 26);
  y += 64;
  Relief meat = NewRelief(64, 64);
  BuildMeat(&meat, 32, 32, 0.85f, 0.6f);
  RenderRelief(meat, &page, 336, y - 6);
  Write(&page, font, 404, y + 2, "MEAT", kKey);
  Paragraph(&page, font, 404, y + 18, "feeds the shield; 100 each at the stage's end", 26);
  y += 64;
  PaintSkull(&page, CellRect{336, y - 6, 64, 64}, 3, 0);
  Write(&page, font, 404, y + 2, "SKULL", kKey);
  Paragraph(&page, font, 404, y + 18, "at full power: 1000 points, up to 8000. Miss one and it drops back", 26);
  // The skull's text wraps to more lines than the other items' text does, so the next row drops by
  // 90 instead of 64.
  y += 90;
  Write(&page, font, 340, y, "SCORE", kHeading);
  y += 22;
  y = Paragraph(&page, font, 340, y,
                "Every hit and every kill scores. Clearing a stage pays 10000 for each ship in "
                "stock and 100 for each meat.",
                34);
  y += 8;
  Paragraph(&page, font, 340, y, "An extra ship every 1,000,000 points.", 34);

  // This starts at x = 320 - 18 * 8 / 2 = 248, at single size.
  Write(&page, font, 320 - 18 * 8 / 2, 452, "PRESS Z TO RETURN", kKey);
  // The write's result is returned, so a failed save is reported by this generator.
  return WriteGamePicture(ctx, "data\\manual.bmp", page);
}

bool GenerateWall(const GenContext& ctx) {
  PixelImage wall = NewImage(640, 480);
  // The same cavern and vignette steps as the manual, with other arguments and no panels or text.
  PaintCavern(&wall, 0.45f, 41);
  Vignette(&wall, 0.6f, 0.0f);
  return WriteGamePicture(ctx, "data\\wall.bmp", wall);
}

}  // namespace

// Each generator is registered under its name.
K2_GENERATOR("art_manual", GenerateManual);
K2_GENERATOR("art_wall", GenerateWall);
