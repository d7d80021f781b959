// The citadel's painter kit: its materials and its own shapes on the scenery kit, its looks,
// and the map reader that lets the turning walls be painted from their maps.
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

// The citadel's gold studs sit in a wider, deeper dimple than the shaft's rivets.
constexpr scenery::StudStyle kStud{1.5f, 0.7f, 1.05f};

// Each surface made by Cell below carries this pair, so every shape painted on it takes its colour
// from Albedo and its shine from Gloss in this file.
constexpr scenery::Materials kCitadel{Albedo, Gloss};

}  // namespace

// ---- Materials -------------------------------------------------------------------------------

float Gloss(int stuff) {
  // The table is indexed by material number; the clamp on the next line sends a negative material
  // to the first entry and any past the end to the last, so no material reads outside the array.
  static const float kGloss[kStuffCount] = {0.75f, 0.85f, 0.6f, 0.9f, 0.55f, 0.6f, 0.05f, 0.5f, 0.9f};
  return kGloss[std::clamp(stuff, 0, kStuffCount - 1)];
}

// Only vein cord, gold, meat and horn use along and across, to run their fibres, brushing, striae
// or tip fade along a path; skin, organ meat, hole and gland ignore them, which is why callers
// pass 0 for those.
Rgb Albedo(const Surface& s, int stuff, float x, float y, float along, float across) {
  switch (stuff) {
    case kSkin: {
      // Stretched skin, paler where it is thin, with a net of fine capillaries.
      const float n = s.Noise(x, y, 56.0f, 2, 301);
      // Noise is folded about its middle and raised to the tenth power, so only a thin line near
      // 0.5 comes close to 1: noise 0.5 gives 1, 0.55 gives about 0.35, 0.6 about 0.11, drawing a
      // fine net.
      const float cap = std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, 34.0f, 3, 302) - 1.0f), 10.0f);
      const float cap2 = std::pow(1.0f - std::fabs(2.0f * s.Noise(x, y, 15.0f, 2, 303) - 1.0f), 12.0f);
      Rgb c = Mix(Rgb{150, 72, 96}, Rgb{214, 136, 146}, Smooth(0.25f, 0.8f, n));
      c = Mix(c, Rgb{62, 40, 118}, cap * 0.75f);
      return Mix(c, Rgb{120, 40, 86}, cap2 * 0.4f);
    }
    case kOrganMeat: {
      const float n = s.Noise(x, y, 40.0f, 3, 311);
      const float m = s.Noise(x, y, 110.0f, 1, 312);
      // The hash is taken on halved integer coordinates, so each 2 by 2 pixel block shares one
      // speck and one brightness step.
      const float speck = Unit01(HashOf(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f), 313u));
      Rgb c = Mix(Rgb{92, 14, 46}, Rgb{152, 36, 72}, Smooth(0.3f, 0.75f, n));
      c = Mix(c, Rgb{70, 16, 58}, Smooth(0.45f, 0.8f, m) * 0.6f);
      return Scaled(c, 0.92f + 0.12f * speck);
    }
    case kVeinCord: {
      const float wob = s.Noise(x, y, 36.0f, 1, 321);
      // The sine runs across the cord, so its stripes lie along its length; wob and a slow sway
      // along the length keep them from running straight.
      const float fibre = 0.5f + 0.5f * std::sin(across * 1.5f + wob * 6.0f + std::sin(along * 0.04f));
      Rgb c = Mix(Rgb{40, 34, 104}, Rgb{86, 76, 168}, fibre * 0.7f + 0.3f * wob);
      // Blood shows through where the wall is thin.
      return Mix(c, Rgb{110, 30, 80}, Smooth(0.6f, 0.9f, s.Noise(x, y, 60.0f, 1, 322)) * 0.45f);
    }
    case kGold:
    case kOldGold: {
      const float n = s.Noise(x, y, 28.0f, 2, 331);
      // Along is shrunk and across stretched before sampling, so the noise streaks come out 25
      // times longer along the path than across it.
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
      // The pale tip fades in from 2 units before the root to 7 units along; beyond that it holds
      // at 85 percent amber.
      return Mix(root, Rgb{214, 176, 120}, Smooth(-2.0f, 7.0f, along) * 0.85f);
    }
    case kGlandStuff:
    // Any material not listed above falls here and paints as gland.
    default: {
      const float n = s.Noise(x, y, 12.0f, 2, 361);
      return Mix(Rgb{120, 150, 50}, Rgb{190, 210, 90}, n);
    }
  }
}

// ---- Shapes ----------------------------------------------------------------------------------

void Stud(Surface* s, float x, float y, float r, int stuff) { scenery::StudAt(s, x, y, r, stuff, kStud); }

// Passing kStud keeps every citadel stud, single or in a line, in the same wide, deep dimple.
void StudLine(Surface* s, float x0, float y0, float x1, float y1, float step, float r, int stuff) {
  scenery::StudsAlong(s, x0, y0, x1, y1, step, r, stuff, kStud);
}

// The organ rim disc goes down first and the gland disc over it; then a core glow, a small
// highlight up and to the left, and a wide halo at three radii, each scaled linearly by strength.
void Gland(Surface* s, float x, float y, float r, float strength) {
  Disc(s, x, y, r * 1.35f, Raise(kOrganMeat, r * 0.3f, r * 0.5f, 0.8f));
  // Gloss rises with strength but is capped: strength 0.45 gives 0.68, and any strength of 1 or
  // more gives 0.9.
  Disc(s, x, y, r, Raise(kGlandStuff, r * 0.7f, r, 0.5f + 0.4f * std::min(strength, 1.0f)));
  s0::Emit(s, x, y, r * 1.1f, kGlandGlow, 0.9f * strength);
  s0::Emit(s, x - r * 0.25f, y - r * 0.25f, r * 0.45f, Rgb{200, 240, 120}, 0.7f * strength);
  s0::Emit(s, x, y, r * 3.0f, Scaled(kGlandGlow, 0.35f), 0.5f * strength, false);
}

// One edge is walked root to tip and the other tip to root, so the points form a closed outline;
// both edges reach zero width at t = 1 and meet at the tip.
void Spine(Surface* s, float x, float y, float angle, float len, float width, float height, int stuff) {
  const float c = std::cos(angle), sn = std::sin(angle);
  const float hw = width * 0.5f;
  // A slightly curved thorn: wide root, hooked tip.
  std::vector<float> xy;
  const int steps = 6;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float w = hw * (1.0f - t) * (1.0f - 0.3f * t);
    // Both edges shift the same way by 0.12 times len times t squared, hooking the tip sideways:
    // with len 14 the tip sits 1.68 pixels off the axis.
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
  // The layer's fibre is turned to the thorn's own axis.
  l.fibreAngle = angle;
  Polygon(s, xy, l);
}

// ---- Looks ----------------------------------------------------------------------------------

Look PropLook() {
  Look l;
  l.exposure = 0.6f;
  l.haze = 0.16f;
  l.murk = kCitadelMurk;
  return l;
}

// Each look starts from the one before and overrides only some fields, so the murk set in PropLook
// carries into WallLook and DeepLook.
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
  // Every cell of the sequence gets a fresh surface the size of the cell, is built, then rendered
  // into the sheet at the cell's place.
  s0::PaintCells(layout, sequence, [&](CellRect c, int frame, int) {
    // The seed depends only on the sequence, for example sequence 3 gives 55, so all frames of one
    // sequence share their noise and differ only by what build does with frame.
    Surface s = scenery::NewSurface(c.w, c.h, !sprite, wrapX, wrapY, static_cast<uint32_t>(sequence * 16 + 7), kCitadel);
    build(&s, frame);
    s0::Render(s, look, sheet, c.x, c.y);
  });
}

bool ReadMapBody(const GenContext& ctx, const std::string& name, int columns, int rows, std::vector<uint8_t>* body) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(ctx.sourceDir) / "maps" / (name + ".txt");
  std::error_code ec;
  // A missing file returns false with no message; read and compile failures below print one.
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
    // Four bytes are joined low byte first; the top byte is widened to unsigned before its shift,
    // so bytes 40 00 00 00 give 64.
    return static_cast<int>(fmf[at] | fmf[at + 1] << 8 | fmf[at + 2] << 16 | static_cast<uint32_t>(fmf[at + 3]) << 24);
  };
  // The size test comes first, so the short-circuit keeps word(8) and word(12) from reading until
  // at least 20 bytes exist; a 64 by 32 map needs at least 2068.
  if (fmf.size() < 20 + cells || word(8) != columns || word(12) != rows) {
    std::fprintf(stderr, "k2assetgen: maps/%s.txt is not %d x %d\n", name.c_str(), columns, rows);
    return false;
  }
  // Exactly one byte per cell is copied from offset 20 on; any trailing bytes are ignored.
  body->assign(fmf.begin() + 20, fmf.begin() + 20 + static_cast<long>(cells));
  return true;
}

}  // namespace art::s1
