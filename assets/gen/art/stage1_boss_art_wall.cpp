// Boss 1080, "nuffeldhee" (teki_stage_01_boss01.bmp): the citadel's gate, a wall of flesh laid
// in gold-brass masonry. The wall is painted from the same text map that gives it its deadly
// shape, so the picture cannot drift from the cells that kill: every solid cell is wall,
// every open cell stays clear, and the cavity's rim is lined with teeth. Its heart hangs in
// the cavity; two lightning turrets hang below it and two tentacles grow out of orifices.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/stage1_boss_art.h"
#include "maps/map_text.h"
#include "stages/stage1_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss1;

// The solid cells of the wall's map, read with the map compiler so a change to the map
// text changes the picture with it.
struct WallCells {
  int columns = 0, rows = 0;
  std::vector<uint8_t> solid;  // rows x columns, top row first
  bool Solid(int c, int r) const {
    if (c < 0 || r < 0 || c >= columns || r >= rows) return false;
    return solid[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)] != 0;
  }
};

bool ReadWall(const GenContext& ctx, WallCells* out) {
  const std::string path = ctx.sourceDir + "/maps/st_01_01.txt";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<uint8_t> fmf;
  std::string error;
  if (!in || !CompileMapText(text.str(), "st_01_01", &fmf, &error) || fmf.size() < 20) {
    std::fprintf(stderr, "k2assetgen: the wall's map %s: %s\n", path.c_str(),
                 error.empty() ? "cannot be read" : error.c_str());
    return false;
  }
  auto u32 = [&](size_t at) {
    return static_cast<int>(fmf[at] | (fmf[at + 1] << 8) | (fmf[at + 2] << 16) | (fmf[at + 3] << 24));
  };
  out->columns = u32(8);
  out->rows = u32(12);
  const size_t cells = static_cast<size_t>(out->columns) * static_cast<size_t>(out->rows);
  if (fmf.size() < 20 + cells) return false;
  out->solid.assign(cells, 0);
  // The body layer comes first; a solid cell holds 0.
  for (size_t i = 0; i < cells; ++i) out->solid[i] = fmf[20 + i] == 0 ? 1 : 0;
  return true;
}

constexpr float kCell = 64.0f;

// Distance in px from (x, y) to the nearest open space: an open cell, or below the wall's
// bottom edge (the top and the sides run on out of sight).
float DistanceToOpen(const WallCells& w, float x, float y) {
  float best = static_cast<float>(w.rows) * kCell - y;
  for (int r = 0; r < w.rows; ++r)
    for (int c = 0; c < w.columns; ++c) {
      if (w.Solid(c, r)) continue;
      const float x0 = static_cast<float>(c) * kCell, y0 = static_cast<float>(r) * kCell;
      const float dx = std::max({x0 - x, 0.0f, x - x0 - kCell});
      const float dy = std::max({y0 - y, 0.0f, y - y0 - kCell});
      best = std::min(best, std::sqrt(dx * dx + dy * dy));
    }
  return best;
}

// ---- 74: the wall ------------------------------------------------------------------------

void BuildWall(Relief* r, const WallCells& w, int f) {
  const float pulse = f == 0 ? 0.0f : 1.0f;  // frame 1: the flesh swells, the glands flare
  const int sw = r->height.w, sh = r->height.h;
  const float inv = 1.0f / static_cast<float>(r->ss);
  // Cobbles of flesh packed like the stones of a keep, each swollen in its bed of indigo
  // tissue (a cell pattern: the nearest of a jittered grid of seeds owns a sample).
  constexpr float kStone = 46.0f;
  auto seed = [](int gx, int gy, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(gx) * 73856093u ^ static_cast<uint32_t>(gy) * 19349663u ^ salt;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffff) / 65535.0f;
  };
  for (int j = 0; j < sh; ++j)
    for (int i = 0; i < sw; ++i) {
      const float x = (static_cast<float>(i) + 0.5f) * inv, y = (static_cast<float>(j) + 0.5f) * inv;
      const int c = static_cast<int>(x / kCell), row = static_cast<int>(y / kCell);
      if (!w.Solid(c, row)) continue;
      const size_t k = static_cast<size_t>(j) * static_cast<size_t>(sw) + static_cast<size_t>(i);
      const float edge = DistanceToOpen(w, x, y);
      const int gx = static_cast<int>(std::floor(x / kStone)), gy = static_cast<int>(std::floor(y / kStone));
      float f1 = 1e9f, f2 = 1e9f;
      int owner = 0;
      for (int v = -1; v <= 1; ++v)
        for (int u = -1; u <= 1; ++u) {
          const float sx = (static_cast<float>(gx + u) + 0.15f + 0.7f * seed(gx + u, gy + v, 1)) * kStone;
          const float sy = (static_cast<float>(gy + v) + 0.15f + 0.7f * seed(gx + u, gy + v, 2)) * kStone;
          const float d = std::hypot((x - sx) * 0.85f, y - sy);
          if (d < f1) {
            f2 = f1, f1 = d;
            owner = (gx + u) * 31 + (gy + v) * 17;
          } else if (d < f2) {
            f2 = d;
          }
        }
      const float border = (f2 - f1) * 0.5f;
      float h;
      int mat;
      if (border < 2.0f) {
        h = 3.0f;
        mat = kVoid;
      } else {
        const float q = Clamp01((border - 2.0f) / 9.0f);
        const float dome = Clamp01(1.0f - (f1 * f1) / (kStone * kStone * 0.55f));
        h = 4.0f + (11.0f + 2.0f * pulse) * std::sqrt(q * (2.0f - q)) * (0.55f + 0.45f * std::sqrt(dome));
        const int kind = ((owner % 13) + 13) % 13;
        mat = kind == 2 ? kMembrane : (kind == 5 || kind == 7 ? kFlesh : kOrgan);
      }
      // The rim: a rounded lip of membrane where the wall meets the open cavity.
      if (edge < 16.0f) {
        const float e = edge / 16.0f;
        mat = edge < 11.0f ? kMembrane : mat;
        h = std::min(h, 3.0f + 13.0f * std::sqrt(Clamp01(e * (2.0f - e))) + 3.0f * (edge < 11.0f ? 1.0f : 0.0f));
      }
      r->height.v[k] = h;
      r->covered[k] = 1;
      r->material[k] = static_cast<uint8_t>(mat);
    }
  // Gold-brass girders binding the courses: along the cell rows, cut back at the rim.
  for (int row = 1; row < w.rows; ++row)
    for (int c = 0; c < w.columns; ++c) {
      if (!w.Solid(c, row) || !w.Solid(c, row - 1) || row % 2 == 0) continue;
      const float y = static_cast<float>(row) * kCell;
      const float x0 = static_cast<float>(c) * kCell + (w.Solid(c - 1, row) && w.Solid(c - 1, row - 1) ? 0.0f : 18.0f);
      const float x1 = static_cast<float>(c + 1) * kCell - (w.Solid(c + 1, row) && w.Solid(c + 1, row - 1) ? 0.0f : 18.0f);
      Band(r, x0, y, x1, y, 5.0f, 9.0f, 21.0f);
    }
  for (int row = 0; row < w.rows; ++row)
    for (int c = 1; c < w.columns; c += 3) {
      if (!w.Solid(c, row)) continue;
      const float x = static_cast<float>(c) * kCell + 32.0f;
      const float y0 = static_cast<float>(row) * kCell + (w.Solid(c, row - 1) || row == 0 ? 0.0f : 18.0f);
      const float y1 = static_cast<float>(row + 1) * kCell - (w.Solid(c, row + 1) ? 0.0f : 18.0f);
      if (DistanceToOpen(w, x, (y0 + y1) * 0.5f) < 20.0f) continue;
      Band(r, x, y0, x, y1, 4.0f, 9.0f, 0.0f);
    }
  Bumps(r, kOrgan, 1.8f, 5.0f, 320);
  Bumps(r, kFlesh, 1.6f, 4.0f, 321);
  Bumps(r, kMembrane, 0.9f, 6.0f, 322);
  // Veins crawling over the cobbles.
  Veins(r, 384, 256, 400, 270, 40, 2.6f + 0.4f * pulse, 7.0f, 330);
  // The teeth along the rim: gold fangs and membrane teeth, pointing into the cavity.
  Rng rng(340);
  for (int row = 0; row < w.rows; ++row)
    for (int c = 0; c < w.columns; ++c) {
      if (!w.Solid(c, row)) continue;
      const float x0 = static_cast<float>(c) * kCell, y0 = static_cast<float>(row) * kCell;
      struct Side {
        bool open;
        float ax, ay, bx, by, nx, ny;
      };
      const Side sides[] = {
          {!w.Solid(c, row + 1) , x0, y0 + kCell, x0 + kCell, y0 + kCell, 0.0f, 1.0f},
          {!w.Solid(c - 1, row) && c > 0, x0, y0, x0, y0 + kCell, -1.0f, 0.0f},
          {!w.Solid(c + 1, row) && c + 1 < w.columns, x0 + kCell, y0, x0 + kCell, y0 + kCell, 1.0f, 0.0f},
          {!w.Solid(c, row - 1) && row > 0, x0, y0, x0 + kCell, y0, 0.0f, -1.0f},
      };
      for (const Side& s : sides) {
        if (!s.open) continue;
        for (int t = 0; t < 4; ++t) {
          const float u = (static_cast<float>(t) + 0.5f + (rng.Unit() - 0.5f) * 0.4f) / 4.0f;
          const float bx = s.ax + (s.bx - s.ax) * u - s.nx * 8.0f, by = s.ay + (s.by - s.ay) * u - s.ny * 8.0f;
          const bool gold = (t + c + row) % 2 == 0;
          const float len = (gold ? 17.0f : 12.0f) + rng.Unit() * 4.0f;
          Fang(r, bx, by, bx + s.nx * len, by + s.ny * len, (rng.Unit() - 0.5f) * 6.0f, gold ? 5.0f : 4.0f,
               gold ? kGoldBrass : kMembrane, 6.0f);
        }
      }
    }
  // The orifices the tentacles grow from, 136 px to either side of the heart, 13 px above it.
  for (float s : {-1.0f, 1.0f}) {
    const float ox = 384.0f + s * 136.0f, oy = 243.0f;
    Maw(r, ox, oy, 30.0f, 26.0f, 0.55f + 0.1f * pulse, 0.6f + 0.5f * pulse, 8.0f);
  }
  // Glands studding the wall, brightest near the heart.
  const float glands[] = {120, 90, 650, 80, 250, 40, 520, 36, 60, 300, 710, 310, 170, 170, 600, 170, 384, 100};
  for (size_t i = 0; i + 1 < sizeof glands / sizeof glands[0]; i += 2)
    if (w.Solid(static_cast<int>(glands[i] / kCell), static_cast<int>(glands[i + 1] / kCell)))
      Gland(r, glands[i], glands[i + 1], 7.0f, 0.5f + 0.6f * pulse, 12.0f);
}

// The heart hangs from the cavity's ceiling over the body's point (384, 256): the body is
// invisible, so this is what the player aims at and what fires the fans.
void BuildHeart(Relief* r, int f) {
  const float beat = f == 0 ? 0.0f : 1.0f;  // frame 1 contracts
  const float cx = 384.0f, cy = 244.0f;
  // Vessels from the ceiling, clamped in brass.
  for (float s : {-1.0f, 1.0f}) {
    boss0::Vessel(r, cx + s * 50, 190, cx + s * 46, 206, cx + s * 40, 218, cx + s * 26, 230, 9.0f, 7.0f, kVein, 4.0f);
    Band(r, cx + s * 54, 196, cx + s * 38, 200, 3.5f, 12.0f, 0.0f);
  }
  boss0::Vessel(r, cx, 186, cx + 6, 200, cx - 4, 212, cx, 224, 11.0f, 9.0f, kOrgan, 4.0f);
  const float rx = 44.0f - 3.0f * beat, ry = 38.0f - 3.0f * beat;
  Dome(r, cx, cy, rx, ry, 24.0f, kOrgan, 4.0f, 4.0f);
  for (float s : {-1.0f, 1.0f}) Dome(r, cx + s * 18, cy + 8, rx * 0.55f, ry * 0.7f, 24.0f, kOrgan, 4.0f, 5.0f);
  Bumps(r, kOrgan, 1.6f, 4.0f, 350);
  Dome(r, cx - 10, cy - 12, 18.0f, 12.0f, 6.0f, kMembrane, 22.0f, 3.0f);
  Veins(r, cx, cy, rx, ry, 6, 2.4f, 20.0f, 351);
  // A brass girdle and the valve in front that fires.
  Fold(r, cx - rx + 4, cy - 4, cx + rx - 4, cy - 4, 10.0f, 3.6f, kGoldBrass, 22.0f);
  GoldRivets(r, {cx - 30, cy + 2, cx, cy + 6, cx + 30, cy + 2}, 3.0f, 25.0f);
  Gland(r, cx, cy + 18, 9.0f - 1.0f * beat, 0.7f + 0.6f * beat, 20.0f);
}

bool PaintWall(PixelImage* sheet, const WallCells& w) {
  bool painted = false;
  boss0::ForFrames(kNuffeldheeSheet, kEnemySeqs, 74, [&](CellRect c, int f, int) {
    Relief r = NewRelief(c.w, c.h);
    BuildWall(&r, w, f);
    BuildHeart(&r, f);
    RenderRelief(r, sheet, c.x, c.y);
    boss0::Finish(sheet, c, 0.45f, 0.35f, 360);
    painted = true;
  });
  return painted;
}

// ---- 75: a turret (frame 2 at rest, 7 knocked fully in, 0 and 1 overshooting out) ---------

void BuildTurret(Relief* r, int f, int frames) {
  // The turret's spring shows frame 7 - rest/20 of a rest of 105: frame 2 when it sits
  // still, up to 7 as hits push it in, down to 0 as it swings back past its rest.
  const float kick = std::clamp((static_cast<float>(f) - 2.0f) / static_cast<float>(frames - 3),
                                -0.4f, 1.0f);
  const float rest = 1.0f - kick;
  // A brass yoke under the heart, a squat organ pod and two horns that throw lightning down
  // to either side, with the spark gap between them 24 px below the middle.
  Band(r, -22, -26, 22, -26, 3.5f, 0.0f, 11.0f);
  for (float s : {-1.0f, 1.0f}) Limb(r, s * 18, -26, 3.0f, s * 26, -10, 4.0f, 4.0f, kGoldBrass, 2.0f);
  const float squash = 1.0f + 0.12f * kick;
  Dome(r, 0, -6 - 3 * kick, 34.0f * squash, 15.0f / squash, 11.0f, kOrgan, 0.0f, 2.0f);
  Bumps(r, kOrgan, 1.0f, 3.0f, 370);
  Dome(r, -8, -12 - 3 * kick, 14.0f, 6.0f, 3.0f, kMembrane, 9.0f, 2.0f);
  Band(r, -30 * squash, -2 - 3 * kick, 30 * squash, -2 - 3 * kick, 2.6f, 8.0f, 12.0f);
  const float drop = 8.0f * rest;  // the horns spring out again as the pod settles
  for (float s : {-1.0f, 1.0f}) {
    Fang(r, s * 10, 2 + drop * 0.4f - 3 * kick, s * 22, 16 + drop - 4 * kick, -s * 3.0f, 5.0f, kGoldBrass, 4.0f);
    Gland(r, s * 22, 16 + drop - 4 * kick, 2.6f, 0.4f + 0.8f * kick, 8.0f);
  }
  Gland(r, 0, 6 + drop * 0.5f - 3 * kick, 5.0f, 0.45f + 1.0f * kick, 6.0f);
}

// ---- 78: a tentacle segment (pointing right, along the chain) -------------------------------

void BuildSegment(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float swell = std::sin(ph);
  // A bead of organ in a membrane sleeve, girt with a gold-brass ring across the chain; a
  // sucker either side. The swelling travels along the chain as the frames turn.
  Dome(r, -6, 0, 24.0f - 1.5f * swell, 26.0f + 2.0f * swell, 13.0f, kOrgan, 0.0f, 3.0f);
  Dome(r, 10, 0, 18.0f + 1.5f * swell, 21.0f - 1.5f * swell, 11.0f, kOrgan, 0.0f, 3.0f);
  Bumps(r, kOrgan, 1.2f, 3.0f, 380);
  Dome(r, -4, -4, 16.0f, 16.0f + 2.0f * swell, 7.0f, kMembrane, 8.0f, 3.0f);
  for (int i = 0; i < 3; ++i) Groove(r, -16.0f + 11.0f * i, -18, -14.0f + 11.0f * i, 18, 0.9f, 1.4f);
  Fold(r, 2, -27 - 2 * swell, 2, 27 + 2 * swell, 3.0f, 3.4f, kGoldBrass, 9.0f);
  GoldRivets(r, {2, -16, 4, 0, 2, 16}, 2.2f, 13.0f);
  for (float s : {-1.0f, 1.0f}) Gland(r, -12, s * (21 + swell), 3.2f, 0.35f + 0.3f * (0.5f + 0.5f * swell), 6.0f);
  Veins(r, 0, 0, 28, 24, 3, 1.6f, 10.0f, 381);
}

// ---- 77: the tentacle head (mouth down) -----------------------------------------------------

void BuildTentacleHead(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float flare = 0.5f + 0.5f * std::cos(ph);  // petals wide on frame 0
  // Membrane petals fanned around a lamprey mouth, an organ bulb behind with a brass crown
  // where the last segment holds it.
  for (int i = 0; i < 7; ++i) {
    const float a = kPi * (0.08f + 0.84f * static_cast<float>(i) / 6.0f);
    const float len = 40.0f + 6.0f * flare;
    const float tx = std::cos(a) * len, ty = 12.0f + std::sin(a) * len * 0.85f;
    Fold(r, std::cos(a) * 12.0f, 10.0f + std::sin(a) * 10.0f, tx, ty, (i % 2 ? 4.0f : -4.0f), 8.0f, kMembrane, 2.0f);
    Groove(r, std::cos(a) * 16.0f, 12.0f + std::sin(a) * 12.0f, tx * 0.9f, ty * 0.9f + 1.0f, 0.9f, 1.2f);
  }
  Dome(r, 0, -10, 34.0f, 32.0f, 18.0f, kOrgan, 4.0f, 4.0f);
  Bumps(r, kOrgan, 1.2f, 3.0f, 390);
  Veins(r, 0, -10, 32, 30, 5, 2.0f, 16.0f, 391);
  Fold(r, -28, -28, 28, -28, -8.0f, 4.0f, kGoldBrass, 14.0f);
  GoldRivets(r, {-20, -33, 0, -36, 20, -33}, 2.6f, 18.0f);
  for (float s : {-1.0f, 1.0f}) Eye(r, s * 17, -8, 6.0f, 0.55f + 0.35f * flare, -s * 0.2f, 0.5f, 0.7f, 16.0f);
  Maw(r, 0, 20, 16.0f, 13.0f, 0.4f + 0.5f * flare, 0.5f + 0.7f * (1.0f - flare), 10.0f);
}

bool GenerateNuffeldhee(const GenContext& ctx) {
  WallCells wall;
  if (!ReadWall(ctx, &wall)) return false;
  const SheetLayout& layout = kNuffeldheeSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  if (!PaintWall(&sheet, wall)) return false;
  PaintCitadelPart(&sheet, layout, 75, BuildTurret, 0.25f, 0.15f, 1400);
  PaintCitadelPart(&sheet, layout, 77, BuildTentacleHead, 0.3f, 0.15f, 1401);
  PaintCitadelPart(&sheet, layout, 78, BuildSegment, 0.3f, 0.0f, 1402);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

K2_GENERATOR("art_stage1_boss_nuffeldhee", GenerateNuffeldhee);
