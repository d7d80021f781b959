// Stage 1, the abyss of areas 3 and 5: the turning platform (tex3d_01_00) and the two
// turning hazards (tex3d_01_02_1, _2), each the picture of its map, and what hangs around
// and below the platform (tex3d_01_01).
#include <algorithm>
#include <cmath>

#include "art/stage1_scenery_art.h"
#include "stages/stage1_scenery_sheets.h"

namespace art::s1 {

namespace {

// ---- Map pictures ----------------------------------------------------------------------------

struct Grid {
  const std::vector<uint8_t>& body;
  int columns, rows;
  bool Solid(int c, int r) const {
    return c >= 0 && r >= 0 && c < columns && r < rows && body[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] == 0;
  }
};

// Distance from (x, y) to the square of cell (c, r), cells of `cell` pixels.
float CellDistance(float x, float y, int c, int r, float cell) {
  const float dx = std::max({static_cast<float>(c) * cell - x, 0.0f, x - static_cast<float>(c + 1) * cell});
  const float dy = std::max({static_cast<float>(r) * cell - y, 0.0f, y - static_cast<float>(r + 1) * cell});
  return std::hypot(dx, dy);
}

// Distance from a point to the nearest cell whose solidity differs from `solid`, looking
// `reach` cells around (farther counts as reach cells away). Beyond the map is open.
float DistanceTo(const Grid& g, float x, float y, float cell, bool solid, int reach) {
  const int c0 = static_cast<int>(std::floor(x / cell)), r0 = static_cast<int>(std::floor(y / cell));
  float best = static_cast<float>(reach) * cell;
  for (int r = r0 - reach; r <= r0 + reach; ++r)
    for (int c = c0 - reach; c <= c0 + reach; ++c)
      if (g.Solid(c, r) == solid) best = std::min(best, CellDistance(x, y, c, r, cell));
  return best;
}

}  // namespace

void MapPicture(Surface* s, const std::vector<uint8_t>& body, int columns, int rows, float cell) {
  const Grid g{body, columns, rows};
  // The picture turns with the platform, so its relief must read as raised from every side:
  // most of the modelling is painted as if lit from straight above (bright crests, dark
  // bevels, a shadow all round each wall on the deck) and only a little is left to the
  // scene's light from the upper left, which turns with the picture.
  const float rim = 6.0f * cell / 32.0f;
  const float relief = 0.45f * cell / 32.0f;
  EachPixel(s, [&](size_t k, float x, float y) {
    const float px = x + 0.5f, py = y + 0.5f;
    const int c = static_cast<int>(px / cell), r = static_cast<int>(py / cell);
    if (g.Solid(c, r)) {
      const float in = DistanceTo(g, px, py, cell, false, 3);
      s->alpha[k] = 1.0f;
      // A gold band binds the wall's edge; inside it the wall swells into lobes of organ
      // under a skin threaded with veins.
      const float band = Clamp01(in / rim);
      const CellHit lobe = s->Cell(px, py, 0.75f * cell, 401, 0.7f);
      const float swell = std::sqrt(Clamp01(1.0f - lobe.f1 / (0.6f * cell))) * Smooth(rim, rim * 2.5f, in);
      const float vein = Smooth(0.6f, 0.9f, Ridge(*s, px, py, 1.6f * cell, 402, 6.0f)) * Smooth(rim * 1.5f, rim * 3.0f, in);
      const float groove = in > rim ? 1.0f - Smooth(rim, rim * 1.6f, in) : 0.0f;
      s->height[k] = relief * (14.0f * std::sqrt(band) + (in > rim ? 4.0f - 2.0f * groove : 0.0f) + 7.0f * swell + 2.5f * vein);
      if (in < rim) {
        // A rounded gold edge: dark where it falls away, a bright line along its crest.
        const float crest = std::exp(-((band - 0.7f) / 0.18f) * ((band - 0.7f) / 0.18f));
        s->albedo[k] = Scaled(Albedo(*s, kGold, px, py, px + py, in), 0.45f + 0.45f * band + 0.35f * crest);
        s->gloss[k] = Gloss(kGold);
      } else {
        Rgb a = Albedo(*s, kOrganMeat, px, py, 0.0f, 0.0f);
        a = Mix(a, Albedo(*s, kMeat, px, py, px, py), 0.35f * (1.0f - swell));
        a = Mix(a, Albedo(*s, kVeinCord, px, py, px, (px + py) * 0.25f), vein);
        // The whole wall bulges: darker toward its bound edges, fullest in its middle.
        const float body = Smooth(rim, rim + 0.45f * cell, in);
        s->albedo[k] = Scaled(a, 0.55f + 0.4f * body + 0.35f * swell + 0.15f * vein - 0.35f * groove);
        s->gloss[k] = Lerp(Gloss(kOrganMeat), Gloss(kVeinCord), vein);
        // The wet crest of each lobe catches the light whichever way the wall is turned.
        s->emit[k] = Scaled(Rgb{70, 40, 50}, std::pow(swell, 10.0f));
      }
      return;
    }
    const float out = DistanceTo(g, px, py, cell, true, 3);
    // The deck: skin stretched from wall to wall, reaching a little way out from them with a
    // ragged rim. Open space farther out is left empty.
    const float reach = cell * (0.8f + 0.55f * s->Noise(px, py, cell * 1.5f, 2, 403));
    if (out > reach) return;
    s->alpha[k] = Clamp01(0.5f + (reach - out));
    s->height[k] = relief * 2.0f * (s->Noise(px, py, 10.0f, 2, 404) - 0.5f);
    // Each wall stands in its own shadow; the skin thins toward its torn rim.
    const float shade = 1.0f - Smooth(0.0f, cell * 0.6f, out);
    const float thin = Smooth(reach * 0.6f, reach, out);
    Rgb a = Scaled(Albedo(*s, kSkin, px, py, 0.0f, 0.0f), 0.42f - 0.12f * thin);
    a = Mix(a, Rgb{40, 14, 34}, 0.3f * thin);
    s->albedo[k] = Scaled(a, 1.0f - 0.8f * shade);
    s->gloss[k] = 0.55f;
  });
  // Gold straps bind a wall across its run every second cell where it is at most three cells
  // thick and open on both sides, so a long wall reads as one bound limb.
  const float strap = cell * 0.09f;
  const Layer gold = Raise(kGold, 3.0f * cell / 32.0f, strap, 0.85f);
  for (int across = 0; across < 2; ++across) {
    const int lines = across ? columns : rows, length = across ? rows : columns;
    for (int line = 1; line + 1 < lines; line += 2)
      for (int i = 0; i < length;) {
        // Cells (i, line) and (i, line + 1) in the turned frame: both must be solid.
        auto both = [&](int j) {
          return across ? g.Solid(line, j) && g.Solid(line + 1, j) : g.Solid(j, line) && g.Solid(j, line + 1);
        };
        auto neither = [&](int j) {
          return across ? !g.Solid(line, j) && !g.Solid(line + 1, j) : !g.Solid(j, line) && !g.Solid(j, line + 1);
        };
        if (!both(i)) {
          ++i;
          continue;
        }
        int end = i;
        while (end + 1 < length && both(end + 1)) ++end;
        if (end - i < 3 && neither(i - 1) && neither(end + 1)) {
          const float from = static_cast<float>(i) * cell, to = static_cast<float>(end + 1) * cell;
          const float at = static_cast<float>(line + 1) * cell, mid = (from + to) * 0.5f, half = (to - from) * 0.5f;
          if (across)
            Box(s, at, mid, strap, half, 0.0f, gold);
          else
            Box(s, mid, at, half, strap, 0.0f, gold);
          for (int j = i; j <= end; ++j) {
            const float c = (static_cast<float>(j) + 0.5f) * cell;
            Stud(s, across ? at : c, across ? c : at, strap * 0.9f);
          }
        }
        i = end + 1;
      }
  }
  // Thorns stand out from every face of a wall that looks onto open space, and gold studs
  // hold its band: a wall reads as a thing that cuts, from any side and at any turn.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (!g.Solid(c, r)) continue;
      const float x0 = static_cast<float>(c) * cell, y0 = static_cast<float>(r) * cell;
      struct Side {
        int dc, dr;
      };
      for (const Side side : {Side{0, -1}, Side{1, 0}, Side{0, 1}, Side{-1, 0}}) {
        if (g.Solid(c + side.dc, r + side.dr)) continue;
        const bool inMap = c + side.dc >= 0 && r + side.dr >= 0 && c + side.dc < columns && r + side.dr < rows;
        const float angle = std::atan2(static_cast<float>(side.dr), static_cast<float>(side.dc));
        // Along the side: its start and direction.
        const float ex = side.dc == 0 ? x0 : (side.dc > 0 ? x0 + cell : x0);
        const float ey = side.dr == 0 ? y0 : (side.dr > 0 ? y0 + cell : y0);
        const float ax = side.dc == 0 ? 1.0f : 0.0f, ay = side.dc == 0 ? 0.0f : 1.0f;
        for (int i = 0; i < 2; ++i) {
          const float t = cell * (0.27f + 0.46f * static_cast<float>(i));
          const float jx = ex + ax * t, jy = ey + ay * t;
          const uint32_t id = static_cast<uint32_t>((r * columns + c) * 8 + (side.dc + 1) * 3 + side.dr + 1);
          if (inMap) {
            const float len = cell * (0.36f + 0.1f * Jit(id, static_cast<uint32_t>(i), 405));
            const float bend = 0.25f * (Jit(id, static_cast<uint32_t>(i), 406) - 0.5f);
            Spine(s, jx - std::cos(angle) * cell * 0.05f, jy - std::sin(angle) * cell * 0.05f, angle + bend, len,
                  cell * 0.24f, 8.0f * cell / 32.0f);
          }
          Stud(s, jx - std::cos(angle) * rim * 0.5f + ax * cell * 0.23f, jy - std::sin(angle) * rim * 0.5f + ay * cell * 0.23f,
               cell * 0.055f, kGold);
        }
      }
    }
  // Glands swell where a wall is thick, two cells or more from any open space.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const float cx = (static_cast<float>(c) + 0.5f) * cell, cy = (static_cast<float>(r) + 0.5f) * cell;
      if (!g.Solid(c, r) || DistanceTo(g, cx, cy, cell, false, 2) < cell * 1.4f) continue;
      const uint32_t id = static_cast<uint32_t>(r * columns + c);
      if (Jit(id, 1, 407) > 0.14f) continue;
      Gland(s, cx + (Jit(id, 2, 407) - 0.5f) * cell * 0.4f, cy + (Jit(id, 3, 407) - 0.5f) * cell * 0.4f, cell * 0.2f, 0.6f);
    }
}

namespace {

// ---- tex3d_01_01: around the platform ---------------------------------------------------------

void AbyssFloor(Surface* s) {
  // Far down: organs packed in the dark, split by indigo channels, a few glands still lit.
  EachPixel(s, [&](size_t k, float x, float y) {
    const CellHit c = s->Cell(x, y, 128.0f, 411, 0.75f);
    const float wall = c.f2 - c.f1;
    const float channel = 1.0f - Smooth(0.0f, 16.0f, wall);
    const float size = 70.0f + 26.0f * Unit01(c.id * 2654435761u);
    const float dome = std::sqrt(Clamp01(1.0f - (c.f1 / size) * (c.f1 / size)));
    const float fold = Ridge(*s, x, y, 40.0f, 412, 4.0f);
    s->height[k] = 16.0f * dome * (1.0f - channel) - 6.0f * channel + 3.0f * fold;
    Rgb a = Scaled(Albedo(*s, kOrganMeat, x, y, 0, 0), 0.7f + 0.3f * Unit01(c.id));
    a = Mix(a, Scaled(Albedo(*s, kVeinCord, x, y, c.f1, wall * 3.0f), 0.5f), channel * channel);
    s->albedo[k] = a;
    s->gloss[k] = 0.8f;
    // The channels carry a dim light along them.
    s->emit[k] = Scaled(Rgb{26, 16, 48}, channel * channel * (0.3f + 0.7f * s->Noise(x, y, 80.0f, 2, 413)));
  });
  for (int i = 0; i < 7; ++i) {
    const float x = Jit(static_cast<uint32_t>(i), 1, 414) * 512.0f, y = Jit(static_cast<uint32_t>(i), 2, 414) * 512.0f;
    Gland(s, x, y, 7.0f + 5.0f * Jit(static_cast<uint32_t>(i), 3, 414), 0.55f);
  }
  // Gold rings, the citadel's old fittings, sunk among the organs.
  Ring(s, 128, 384, 44, 54, Raise(kOldGold, 8.0f, 4.0f, 0.8f));
  Ring(s, 400, 140, 30, 37, Raise(kOldGold, 7.0f, 3.5f, 0.8f));
  Disc(s, 128, 384, 43, Sunk(10.0f, 10.0f));
  TubePath(s, WavyRow(250, 30, 1, 0.3f, 512), 9, 9, Raise(kVeinCord, 10.0f, 9.0f, 0.8f));
  TubePath(s, WavyColumn(300, 24, 2, 1.2f, 512), 6, 6, Raise(kVeinCord, 8.0f, 6.0f, 0.7f));
}

void PlatformHub(Surface* s) {
  const float c = 128.0f;
  // Veins feed the axle from the platform.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3.0f + 0.3f;
    std::vector<float> v;
    for (int j = 0; j <= 6; ++j) {
      const float d = 60.0f + static_cast<float>(j) * 10.5f, b = a + 0.15f * std::sin(static_cast<float>(j) * 1.1f + static_cast<float>(i));
      v.push_back(c + d * std::cos(b));
      v.push_back(c + d * std::sin(b));
    }
    TubePath(s, v, 11.0f, 6.0f, Raise(kVeinCord, 12.0f, 10.0f));
  }
  Disc(s, c, c, 100, Raise(kGold, 10.0f, 6.0f, 0.85f));
  Ring(s, c, c, 86, 100, Raise(kGold, 6.0f, 4.0f, 1.0f));
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 24.0f;
    Stud(s, c + 93.0f * std::cos(a), c + 93.0f * std::sin(a), 3.2f);
  }
  Disc(s, c, c, 84, Raise(kOrganMeat, 4.0f, 10.0f, 0.9f));
  // Eight spokes of brass hold a ring of muscle around the eye of the axle.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4.0f;
    Layer spoke = Raise(kGold, 10.0f, 5.0f, 0.95f);
    spoke.fibreAngle = a;
    Tube(s, c + 40.0f * std::cos(a), c + 40.0f * std::sin(a), c + 82.0f * std::cos(a), c + 82.0f * std::sin(a), 6.0f, spoke);
    Stud(s, c + 70.0f * std::cos(a), c + 70.0f * std::sin(a), 3.0f);
  }
  Ring(s, c, c, 30, 46, Raise(kMeat, 12.0f, 8.0f));
  Ring(s, c, c, 44, 50, Raise(kGold, 14.0f, 3.0f));
  Disc(s, c, c, 30, Sunk(10.0f, 8.0f));
  Gland(s, c, c, 20.0f, 1.0f);
  Disc(s, c, c, 7, Raise(kHole, 4.0f, 6.0f));
}

void MembraneShred(Surface* s, int frame) {
  // One torn sheet, turning and rippling as it drifts: each frame bends it a quarter further.
  const float phase = static_cast<float>(frame) * kPi / 2.0f;
  const float turn = 0.35f * std::sin(phase);
  std::vector<float> outline;
  for (int i = 0; i < 22; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 22.0f;
    float r = 50.0f + 10.0f * std::sin(a * 3.0f + 1.0f) + 9.0f * (Jit(static_cast<uint32_t>(i), 1, 421) - 0.5f);
    if (i % 4 == 1) r -= 14.0f;  // torn notches
    r *= 1.0f + 0.08f * std::sin(phase + a * 2.0f);
    const float sx = 1.0f - 0.25f * (0.5f + 0.5f * std::sin(phase));
    outline.push_back(64.0f + r * std::cos(a + turn) * sx);
    outline.push_back(64.0f + r * std::sin(a + turn));
  }
  Layer skin = Raise(kSkin, 2.0f, 3.0f, 0.85f);
  skin.soft = true;
  Polygon(s, outline, skin);
  EachPixel(s, [&](size_t k, float x, float y) {
    if (s->alpha[k] <= 0.0f) return;
    const float u = (x - 64.0f) * std::cos(turn) + (y - 64.0f) * std::sin(turn);
    const float ripple = std::sin(u * 0.09f + phase);
    s->height[k] += 6.0f * ripple;
    // Thin skin: light passes where it is stretched, the edges curl darker.
    const float r = std::hypot(x - 64.0f, y - 64.0f) / 60.0f;
    s->albedo[k] = Mix(s->albedo[k], Rgb{96, 30, 62}, Smooth(0.6f, 1.0f, r) * 0.6f);
    s->emit[k] = Added(s->emit[k], Scaled(Rgb{44, 12, 24}, 0.5f + 0.5f * ripple));
  });
  for (int i = 0; i < 3; ++i) {
    const float a = turn + static_cast<float>(i) * 2.1f;
    std::vector<float> v;
    for (int j = 0; j <= 5; ++j) {
      const float d = static_cast<float>(j) * 8.0f;
      v.push_back(64.0f + d * std::cos(a + 0.2f * std::sin(static_cast<float>(j) + phase)));
      v.push_back(64.0f + d * std::sin(a + 0.2f * std::sin(static_cast<float>(j) + phase)));
    }
    TubePath(s, v, 2.6f, 1.0f, Raise(kVeinCord, 2.5f, 2.5f, 0.9f));
  }
}

void VeinCable(Surface* s) {
  // Three veins braided into a cable, held every 128 pixels by a gold clamp; repeats downward.
  for (int i = 0; i < 3; ++i) {
    const float phase = static_cast<float>(i) * 2.0f * kPi / 3.0f;
    std::vector<float> v, radii;
    for (int j = 0; j <= 96; ++j) {
      const float y = static_cast<float>(j) * 512.0f / 96.0f;
      const float a = y / 128.0f * 2.0f * kPi + phase;
      v.push_back(64.0f + 20.0f * std::sin(a));
      v.push_back(y);
      radii.push_back(13.0f + 3.0f * std::cos(a));
    }
    Layer l = Raise(kVeinCord, 18.0f + 8.0f * static_cast<float>(i), 13.0f, 0.85f + 0.1f * static_cast<float>(i));
    TubePathRadii(s, v, radii, l);
  }
  for (int j = 0; j < 4; ++j) {
    const float y = 64.0f + static_cast<float>(j) * 128.0f;
    Box(s, 64, y, 42, 9, 5, Raise(kGold, 44.0f, 5.0f));
    StudLine(s, 30, y, 98, y, 17, 2.6f);
    Gland(s, 64, y + 30.0f, 5.0f, 0.5f);
  }
}

void BrassLamp(Surface* s, int frame) {
  // A gold cage around a gland that flares and fades.
  static const float kFlare[4] = {0.25f, 0.7f, 1.2f, 0.6f};
  const float f = kFlare[frame];
  Disc(s, 32, 32, 26, Raise(kGold, 8.0f, 5.0f));
  Disc(s, 32, 32, 20, Sunk(6.0f, 4.0f));
  Disc(s, 32, 32, 12.0f + 1.5f * f, Raise(kGlandStuff, 10.0f, 12.0f, 0.45f + 0.35f * f));
  s0::Emit(s, 32, 32, 22, kGlandGlow, 0.55f + 0.7f * f);
  s0::Emit(s, 29, 29, 6, Rgb{220, 255, 150}, 0.35f * f);
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi / 2.0f + kPi / 4.0f;
    Layer bar = Raise(kGold, 16.0f, 3.0f);
    bar.fibreAngle = a;
    Tube(s, 32 + 6 * std::cos(a), 32 + 6 * std::sin(a), 32 + 25 * std::cos(a), 32 + 25 * std::sin(a), 3.0f, bar);
  }
  Stud(s, 32, 32, 3.5f);
}

// The picture of a map, as big as its cells at `cell` pixels, or nothing when the map is
// not there yet (the stand-ins then keep the sheet loadable).
bool MapSheet(const GenContext& ctx, const SheetLayout& layout, int sequence, const char* map, int columns, int rows,
              bool* ok) {
  std::vector<uint8_t> body;
  if (!ReadMapBody(ctx, map, columns, rows, &body)) return false;
  PixelImage sheet = NewSheet(layout);
  Cell(&sheet, layout, sequence, PropLook(), true, false, false, [&](Surface* s, int) {
    MapPicture(s, body, columns, rows, static_cast<float>(s->w) / static_cast<float>(columns));
  });
  *ok = WriteGamePicture(ctx, layout.path, sheet) && *ok;
  return true;
}

}  // namespace

bool PaintAbyssSheets(const GenContext& ctx) {
  bool ok = true;
  MapSheet(ctx, kPlatformSheet, kSeqPlatform, "st_01_00", 32, 32, &ok);
  MapSheet(ctx, kHazardASheet, kSeqHazardA, "st_01_02_1", 8, 64, &ok);
  MapSheet(ctx, kHazardBSheet, kSeqHazardB, "st_01_02_2", 8, 64, &ok);
  {
    PixelImage sheet = NewSheet(kAbyssSheet);
    // The abyss lies far below the platform: darker than anything the ship meets, so the
    // platform's deck and walls stand clear of it.
    Look abyss = DeepLook();
    abyss.exposure = 0.3f;
    abyss.haze = 0.45f;
    Cell(&sheet, kAbyssSheet, kSeqAbyssFloor, abyss, false, true, true, [](Surface* s, int) { AbyssFloor(s); });
    Cell(&sheet, kAbyssSheet, kSeqPlatformHub, PropLook(), true, false, false, [](Surface* s, int) { PlatformHub(s); });
    Cell(&sheet, kAbyssSheet, kSeqMembraneShred, PropLook(), true, false, false, MembraneShred);
    Cell(&sheet, kAbyssSheet, kSeqVeinCable, PropLook(), true, false, true, [](Surface* s, int) { VeinCable(s); });
    Cell(&sheet, kAbyssSheet, kSeqBrassLamp, PropLook(), true, false, false, BrassLamp);
    ok = WriteGamePicture(ctx, kAbyssSheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::s1
