// Contact sheets of the artwork: for every common sprite sheet and every stage sheet (those
// stage set-up loads and those the stage script loads) a PNG with each cut cell outlined and
// labelled "sequence.frame" (the set's initial letter first), the colour key shown as a dark
// checkerboard; the menu pictures with their named cells outlined; the full-screen pictures
// as they are; every sequence of the sheets stage set-up loads as a zoomed strip of its
// frames; and previews composed the way the game draws: the title screen, a moment of play,
// a moment of stage 0 with its own enemies at game scale, and stage 0's bullets over what
// they must read against. For looking at the art the way the game uses it.
//
// Usage: contact_sheets [PROGRAM_FOLDER] OUT_DIR
// Without PROGRAM_FOLDER the sheets come from the program folder this tool was built into
// (the folder above tools/), wherever it is started from.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/png_file.h"
#include "shell/headless_start.h"
#include "stages/area_sheets.h"
#include "stages/sheet_layout.h"
#include "stages/stage_data.h"

namespace {

// A 3 x 5 font for labels: digits, '.', and the set letters.
struct TinyGlyph {
  char ch;
  const char* rows[5];
};
constexpr TinyGlyph kTiny[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'.', {"...", "...", "...", "...", ".#."}}, {'f', {"###", "#..", "##.", "#..", "#.."}},
    {'s', {"###", "#..", "###", "..#", "###"}}, {'i', {"###", ".#.", ".#.", ".#.", "###"}},
    {'b', {"##.", "#.#", "##.", "#.#", "##."}}, {'p', {"###", "#.#", "###", "#..", "#.."}},
    {'m', {"#.#", "###", "###", "#.#", "#.#"}}, {'h', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'e', {"###", "#..", "###", "#..", "###"}}, {'g', {"###", "#..", "#.#", "#.#", "###"}},
    {'l', {"#..", "#..", "#..", "#..", "###"}}, {'o', {"###", "#.#", "#.#", "#.#", "###"}},
    {'w', {"#.#", "#.#", "###", "###", "#.#"}}, {'a', {"###", "#.#", "###", "#.#", "#.#"}},
    {'n', {"##.", "#.#", "#.#", "#.#", "#.#"}}, {'r', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'t', {"###", ".#.", ".#.", ".#.", ".#."}}, {'x', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'c', {"###", "#..", "#..", "#..", "###"}}, {'d', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'k', {"#.#", "##.", "#..", "##.", "#.#"}}, {'u', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'y', {"#.#", "#.#", "###", ".#.", ".#."}}, {' ', {"...", "...", "...", "...", "..."}},
};

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  void Put(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * size_t(w) + size_t(x)] = c;
  }
};

void DrawTiny(Picture* p, int x, int y, const std::string& text, uint32_t colour) {
  for (char ch : text) {
    const TinyGlyph* g = nullptr;
    for (const TinyGlyph& t : kTiny)
      if (t.ch == ch) g = &t;
    if (g) {
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
          if (g->rows[r][c] == '#') {
            p->Put(x + c + 1, y + r + 1, 0x000000);  // shadow
            p->Put(x + c, y + r, colour);
          }
    }
    x += 4;
  }
}

void DrawBox(Picture* p, int x, int y, int w, int h, uint32_t colour) {
  for (int i = 0; i < w; ++i) {
    p->Put(x + i, y, colour);
    p->Put(x + i, y + h - 1, colour);
  }
  for (int j = 0; j < h; ++j) {
    p->Put(x, y + j, colour);
    p->Put(x + w - 1, y + j, colour);
  }
}

// The sheet enlarged by scale, with the colour key as a checkerboard.
Picture Backdrop(const PixelImage& img, int scale) {
  Picture p;
  p.w = img.w * scale;
  p.h = img.h * scale;
  p.px.resize(size_t(p.w) * size_t(p.h));
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      uint32_t c = img.pixels[size_t(y / scale) * size_t(img.w) + size_t(x / scale)] & 0xFFFFFF;
      if (c == 0) c = ((x / 8 + y / 8) & 1) ? 0x202024 : 0x2C2C32;
      p.Put(x, y, c);
    }
  return p;
}

std::string RealPath(const std::string& folder, const char* gamePath) {
  std::string rel = gamePath;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  return folder + "/" + rel;
}

std::string BaseName(const char* gamePath) {
  std::string s = gamePath;
  size_t slash = s.find_last_of('\\');
  if (slash != std::string::npos) s = s.substr(slash + 1);
  size_t dot = s.find_last_of('.');
  return dot == std::string::npos ? s : s.substr(0, dot);
}

bool Save(const Picture& p, const std::string& path) {
  if (!WritePngFile(path, p.w, p.h, p.px.data(), p.w)) {
    std::fprintf(stderr, "contact_sheets: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

constexpr uint32_t kBoxColours[] = {0x40E0FF, 0xFFD040, 0xFF60C0, 0x80FF80};

// Draws a cell of the sheet centred at (cx, cy), scaled and turned by quarter turns
// clockwise, as the game would: mode 1 copies, 2 adds (times alpha), 4 multiplies. Nearest
// sampling; the colour key never draws. Enough to judge the art together.
void Compose(Picture* p, const PixelImage& sheet, CellRect cell, int cx, int cy, double scale,
             int mode, int alpha, int quarterTurns = 0) {
  const bool sideways = quarterTurns % 2 != 0;
  const int w = int((sideways ? cell.h : cell.w) * scale), h = int((sideways ? cell.w : cell.h) * scale);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int u = int(x / scale), v = int(y / scale);  // in the turned cell
      int su = u, sv = v;
      switch (quarterTurns & 3) {
        case 1: su = v, sv = cell.h - 1 - u; break;
        case 2: su = cell.w - 1 - u, sv = cell.h - 1 - v; break;
        case 3: su = cell.w - 1 - v, sv = u; break;
        default: break;
      }
      if (su < 0 || sv < 0 || su >= cell.w || sv >= cell.h) continue;
      int sx = cell.x + su, sy = cell.y + sv;
      uint32_t s = sheet.pixels[size_t(sy) * size_t(sheet.w) + size_t(sx)] & 0xFFFFFF;
      int tx = cx - w / 2 + x, ty = cy - h / 2 + y;
      if (s == 0 || tx < 0 || ty < 0 || tx >= p->w || ty >= p->h) continue;
      uint32_t& d = p->px[size_t(ty) * size_t(p->w) + size_t(tx)];
      uint32_t out = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        int sc = int(s >> shift) & 255, dc = int(d >> shift) & 255;
        int v = mode == 2 ? std::min(255, dc + sc * alpha / 255) : mode == 4 ? dc * sc / 255 : sc;
        out |= uint32_t(v) << shift;
      }
      d = out;
    }
}

// The title as the game shows it with the cursor on item 0, for judging the two blends.
bool TitlePreview(const std::string& folder, const std::string& out) {
  PixelImage back, sheet;
  const PictureLayout* layout = FindPicture("data\\menu_title.bmp");
  if (!layout || !ReadBmpFile(RealPath(folder, "data\\title.bmp"), &back) ||
      !ReadBmpFile(RealPath(folder, layout->path), &sheet))
    return false;
  Picture p = Backdrop(back, 1);
  auto cell = [&](const std::string& name) {
    for (int i = 0; i < layout->cellCount; ++i)
      if (name == layout->cells[i].name) return layout->cells[i].rect;
    return CellRect{0, 0, 0, 0};
  };
  Compose(&p, sheet, cell("logo glow"), 160, 96, 1.0, 2, 255);
  Compose(&p, sheet, cell("logo base"), 160, 96, 1.0, 4, 255);
  for (int k = 0; k < 7; ++k) {
    const double scale = k == 0 ? 1.0 : 0.5;
    Compose(&p, sheet, cell("glow " + std::to_string(k)), 128, 256 + 32 * k, scale, 2, k == 0 ? 255 : 128);
    Compose(&p, sheet, cell("base " + std::to_string(k)), 128, 256 + 32 * k, scale, 4, 255);
  }
  return Save(p, out + "/title_preview.png");
}

// A made-up moment of play: the craft with its shield, shots, bullets, enemies, an
// explosion, items and the side panel, on the menus' wall as a stand-in background.
bool PlayPreview(const std::string& folder, const std::string& out) {
  PixelImage back, panel;
  if (!ReadBmpFile(RealPath(folder, "data\\wall.bmp"), &back)) return false;
  Picture p = Backdrop(back, 1);
  auto sheetOf = [&](const char* path, PixelImage* img) { return ReadBmpFile(RealPath(folder, path), img); };
  PixelImage jiki, option, baria, item, bonus, tama1, tama2, baku, geji, teki;
  if (!sheetOf("data\\jiki.bmp", &jiki) || !sheetOf("data\\option.bmp", &option) ||
      !sheetOf("data\\baria.bmp", &baria) || !sheetOf("data\\item.bmp", &item) ||
      !sheetOf("data\\bonus.bmp", &bonus) || !sheetOf("data\\tama_01.bmp", &tama1) ||
      !sheetOf("data\\tama_02.bmp", &tama2) || !sheetOf("data\\bakuhatu.bmp", &baku) ||
      !sheetOf("data\\geji.bmp", &geji) || !sheetOf("data\\teki_stage_xx.bmp", &teki))
    return false;
  auto cell = [](int set, int seq, int frame) { return FrameRect(*FindRun(set, seq), frame); };
  // Enemies.
  Compose(&p, teki, cell(kEnemySeqs, 15, 0), 120, 90, 1.0, 1, 255);
  Compose(&p, teki, cell(kEnemySeqs, 14, 0), 30, 140, 1.0, 1, 255);
  Compose(&p, teki, cell(kEnemySeqs, 14, 0), 210, 140, 1.0, 1, 255);
  Compose(&p, teki, cell(kEnemySeqs, 12, 0), 380, 80, 1.0, 1, 255);
  Compose(&p, teki, cell(kEnemySeqs, 10, 1), 420, 200, 1.0, 1, 255);
  Compose(&p, teki, cell(kEnemySeqs, 32, 1), 300, 250, 1.0, 1, 255, 1);
  Compose(&p, baku, cell(kParticleSeqs, 13, 2), 330, 150, 1.5, 1, 255);
  Compose(&p, baku, cell(kParticleSeqs, 0, 3), 400, 130, 1.0, 1, 255);
  // The craft: tail, arms, hands, claws, ship, side guns and the shield.
  const int sx = 240, sy = 390;
  Compose(&p, jiki, cell(kFriendSeqs, 5, 0), sx, sy + 96, 0.5, 1, 255);
  Compose(&p, jiki, cell(kFriendSeqs, 4, 0), sx, sy + 80, 0.5, 1, 255);
  Compose(&p, jiki, cell(kFriendSeqs, 3, 0), sx, sy + 66, 0.5, 1, 255);
  Compose(&p, jiki, cell(kFriendSeqs, 2, 0), sx, sy + 50, 0.5, 1, 255);
  Compose(&p, jiki, cell(kFriendSeqs, 1, 0), sx, sy + 30, 0.5, 1, 255);
  for (int side : {-1, 1}) {
    Compose(&p, jiki, cell(kFriendSeqs, 8, 0), sx + side * 24, sy - 4, 0.5, 1, 255);
    Compose(&p, jiki, cell(kFriendSeqs, 7, 0), sx + side * 40, sy + 20, 0.5, 1, 255);
    Compose(&p, jiki, cell(kFriendSeqs, 6, 0), sx + side * 26, sy - 44, 0.5, 1, 255);
    Compose(&p, option, cell(kFriendSeqs, 24, 0), sx + side * 56, sy + 0, 1.0, 1, 255);
  }
  Compose(&p, jiki, cell(kFriendSeqs, 0, 0), sx, sy, 0.5, 1, 255);
  Compose(&p, baria, cell(kFriendSeqs, 16, 2), sx, sy, 1.2, 2, 200);
  // Shots going up, sparks on the gunship.
  for (int i = 0; i < 4; ++i) {
    Compose(&p, tama1, cell(kShotSeqs, 2, 1 + i), sx - 26, sy - 110 - 60 * i, 1.5, 1, 255, 3);
    Compose(&p, tama1, cell(kShotSeqs, 2, 1 + i), sx + 26, sy - 110 - 60 * i, 1.5, 1, 255, 3);
    Compose(&p, tama1, cell(kShotSeqs, 0, 1 + i), sx - 56, sy - 50 - 70 * i, 1.5, 1, 255, 3);
    Compose(&p, tama1, cell(kShotSeqs, 0, 1 + i), sx + 56, sy - 50 - 70 * i, 1.5, 1, 255, 3);
  }
  Compose(&p, tama1, cell(kShotSeqs, 9, 1), 140, 130, 1.5, 2, 255);
  // Bullets in rings and streams.
  for (int i = 0; i < 16; ++i) {
    double a = i * 6.2831853 / 16;
    int x = int(380 + 70 * std::cos(a)), y = int(200 + 70 * std::sin(a));
    Compose(&p, tama2, cell(kBulletSeqs, i % 2 ? 0 : 1, i % 16), x, y, 1.0, 1, 255);
  }
  for (int i = 0; i < 6; ++i) {
    Compose(&p, tama2, cell(kBulletSeqs, 4, i), 90 + 22 * i, 230 + 20 * i, 1.0, 1, 255, 0);
    Compose(&p, tama2, cell(kBulletSeqs, 3, i), 150 + 30 * i, 200 + 4 * i, 1.0, 1, 255, 1);
    Compose(&p, tama2, cell(kBulletSeqs, 2, i), 60 + 40 * i, 300, 1.0, 1, 255);
    Compose(&p, tama2, cell(kBulletSeqs, 5, i), 330 + 24 * i, 320 - 10 * i, 1.0, 1, 255);
  }
  // Items.
  Compose(&p, item, cell(kItemSeqs, 0, 2), 100, 380, 1.0, 1, 255);
  Compose(&p, item, cell(kItemSeqs, 1, 3), 380, 400, 1.0, 1, 255);
  Compose(&p, item, cell(kItemSeqs, 2, 3), 420, 360, 1.0, 1, 255);
  Compose(&p, bonus, cell(kItemSeqs, 12, 0), 60, 440, 1.0, 1, 255);
  // The side panel.
  if (ReadBmpFile(RealPath(folder, "data\\waku.bmp"), &panel))
    Compose(&p, panel, CellRect{0, 0, 160, 480}, 560, 240, 1.0, 1, 255);
  for (int i = 0; i < 3; ++i) Compose(&p, geji, cell(kHudSeqs, 2, (6 + i) % 8), 512 + 12 * i, 48, 1.0, 1, 255);
  for (int i = 0; i < 5; ++i) Compose(&p, geji, cell(kHudSeqs, 0, i), 509 + 7 * i, 65, 1.0, 1, 255);
  Compose(&p, geji, cell(kHudSeqs, 1, 0), 534, 64, 1.0, 1, 255);
  Compose(&p, item, cell(kItemSeqs, 2, 0), 512, 80, 0.5, 1, 255);
  Compose(&p, geji, cell(kHudSeqs, 3, 0), 560, 112, 1.0, 1, 255);
  const int digits[4] = {0, 2, 4, 5};
  for (int i = 0; i < 4; ++i) Compose(&p, geji, cell(kHudSeqs, 4, digits[i]), 560 + 16 * i, 144, 1.0, 1, 255);
  return Save(p, out + "/play_preview.png");
}


// ---- Stage sheets ---------------------------------------------------------------------------

// One sheet with every cut cell outlined and labelled.
bool SheetContact(const std::string& folder, const std::string& out, const SheetLayout& sheet) {
  PixelImage img;
  if (!ReadBmpFile(RealPath(folder, sheet.path), &img)) {
    std::fprintf(stderr, "contact_sheets: cannot read %s\n", sheet.path);
    return false;
  }
  const int scale = img.h <= 560 ? 2 : 1;
  Picture p = Backdrop(img, scale);
  for (int r = 0; r < sheet.runCount; ++r) {
    const CellRun& run = sheet.runs[r];
    const uint32_t colour = kBoxColours[r % 4];
    for (int f = 0; f < run.frames; ++f) {
      CellRect c = FrameRect(run, f);
      DrawBox(&p, c.x * scale, c.y * scale, c.w * scale, c.h * scale, colour);
      std::string label = std::string(1, SequenceSetName(run.set)[0]) +
                          std::to_string(run.sequence) + "." + std::to_string(f);
      DrawTiny(&p, c.x * scale + 2, c.y * scale + 2, label, colour);
    }
  }
  return Save(p, out + "/" + BaseName(sheet.path) + ".png");
}

// Every run of a sheet as a strip of its frames side by side, enlarged so a pixel can be
// judged: one PNG per sequence, named after the sheet, the set letter and the sequence.
bool SequenceStrips(const std::string& folder, const std::string& out, const SheetLayout& sheet) {
  if (sheet.runCount == 0) return true;
  PixelImage img;
  if (!ReadBmpFile(RealPath(folder, sheet.path), &img)) return false;
  bool ok = true;
  for (int r = 0; r < sheet.runCount; ++r) {
    const CellRun& run = sheet.runs[r];
    const int zoom = std::clamp(384 / std::max(run.w, run.h), 1, 4);
    const int gap = 6, w = run.w * zoom, h = run.h * zoom;
    Picture p;
    p.w = run.frames * (w + gap) + gap;
    p.h = h + 2 * gap + 8;
    p.px.assign(size_t(p.w) * size_t(p.h), 0x141418);
    for (int f = 0; f < run.frames; ++f) {
      const CellRect c = FrameRect(run, f);
      const int ox = gap + f * (w + gap), oy = gap + 8;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint32_t v = img.pixels[size_t(c.y + y / zoom) * size_t(img.w) + size_t(c.x + x / zoom)] & 0xFFFFFF;
          if (v == 0) v = ((x / 8 + y / 8) & 1) ? 0x202024 : 0x2C2C32;
          p.Put(ox + x, oy + y, v);
        }
      DrawTiny(&p, ox, 2, std::to_string(run.sequence) + "." + std::to_string(f), 0xFFD040);
    }
    const std::string name = BaseName(sheet.path) + "_" + SequenceSetName(run.set)[0] + std::to_string(run.sequence);
    ok = Save(p, out + "/" + name + ".png") && ok;
  }
  return ok;
}

// Draws a cell centred at (cx, cy), turned by `angle` radians clockwise and scaled, mapping
// each target pixel back into the cell as the game's rotated drawing does; modes as Compose.
void ComposeTurned(Picture* p, const PixelImage& sheet, CellRect cell, double cx, double cy,
                   double scale, double angle, int mode, int alpha) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double reach = 0.5 * std::sqrt(double(cell.w * cell.w + cell.h * cell.h)) * scale + 2;
  for (int ty = int(cy - reach); ty <= int(cy + reach); ++ty)
    for (int tx = int(cx - reach); tx <= int(cx + reach); ++tx) {
      if (tx < 0 || ty < 0 || tx >= p->w || ty >= p->h) continue;
      const double dx = tx + 0.5 - cx, dy = ty + 0.5 - cy;
      const double u = (dx * ca + dy * sa) / scale + cell.w * 0.5, v = (-dx * sa + dy * ca) / scale + cell.h * 0.5;
      if (u < 0 || v < 0 || u >= cell.w || v >= cell.h) continue;
      uint32_t s = sheet.pixels[size_t(cell.y + int(v)) * size_t(sheet.w) + size_t(cell.x + int(u))] & 0xFFFFFF;
      if (s == 0) continue;
      uint32_t& d = p->px[size_t(ty) * size_t(p->w) + size_t(tx)];
      uint32_t o = 0;
      for (int shift = 0; shift <= 16; shift += 8) {
        int sc = int(s >> shift) & 255, dc = int(d >> shift) & 255;
        int val = mode == 2 ? std::min(255, dc + sc * alpha / 255) : sc;
        o |= uint32_t(val) << shift;
      }
      d = o;
    }
}

// A made-up moment of stage 0 at game scale: its enemies with their parts, the ship, and
// the stage's bullets, over the shaft's wall texture (or the menus' wall while the stage
// has none).
bool Stage0Preview(const std::string& folder, const std::string& out) {
  PixelImage back, teki, tama, jiki, baku;
  if (!ReadBmpFile(RealPath(folder, "data\\tex3d_00_01.bmp"), &back) &&
      !ReadBmpFile(RealPath(folder, "data\\wall.bmp"), &back))
    return false;
  if (!ReadBmpFile(RealPath(folder, "data\\teki_stage_00_d.bmp"), &teki) ||
      !ReadBmpFile(RealPath(folder, "data\\tama_st00.bmp"), &tama) ||
      !ReadBmpFile(RealPath(folder, "data\\jiki.bmp"), &jiki) ||
      !ReadBmpFile(RealPath(folder, "data\\bakuhatu.bmp"), &baku))
    return false;
  Picture p;
  p.w = 960;
  p.h = 720;
  p.px.resize(size_t(p.w) * size_t(p.h));
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      uint32_t c = back.pixels[size_t(y % back.h) * size_t(back.w) + size_t(x % back.w)] & 0xFFFFFF;
      // The background sits far behind: darker and flatter, as the game's layers are.
      uint32_t o = 0;
      for (int shift = 0; shift <= 16; shift += 8) o |= uint32_t(((int(c >> shift) & 255) * 55 / 100)) << shift;
      p.px[size_t(y) * size_t(p.w) + size_t(x)] = o;
    }
  auto cell = [&](int seq, int frame) {
    for (const CellRun& r : kStage0EnemyRuns)
      if (r.sequence == seq) return FrameRect(r, frame);
    return CellRect{0, 0, 1, 1};
  };
  auto bullet = [&](int set, int seq, int frame) {
    for (const CellRun& r : kStageBulletRuns)
      if (r.set == set && r.sequence == seq) return FrameRect(r, frame);
    return CellRect{0, 0, 1, 1};
  };
  auto enemy = [&](int seq, int frame, double x, double y, double angle = 0, double scale = 1.0) {
    ComposeTurned(&p, teki, cell(seq, frame), x, y, scale, angle, 1, 255);
  };
  const double up = 0;
  // The crawler on the floor far below, its hatches and a tentacle rising.
  enemy(76, 2, 120, 520, up, 0.8);
  for (int s : {-1, 1}) enemy(79, 3, 120 + s * 27, 528, up, 0.8);
  for (int i = 0; i < 9; ++i) enemy(80, i % 8, 150 + 9 * i, 520 - 14 * i, 0, 1.0);
  enemy(81, 3, 235, 392, 0.5);
  enemy(76, 1, 820, 600, 0.3, 0.8);
  // The tower seen from above: storeys on one spot, each turned a little further, smaller
  // by their own scale but nearer the eye, the turret on top.
  for (int i = 0; i < 12; ++i)
    enemy(82, i % 8, 820, 300, i * 20 * 6.2831853 / 1024, 1.8 * std::pow(0.85, i) * (1.0 + 0.09 * i));
  enemy(84, 2, 820, 300, 0.2, 0.9);
  // The rising carrier with its pods, joints and guns.
  enemy(68, 3, 470, 170);
  for (int s : {-1, 1}) {
    enemy(69, 2, 470 + s * 110, 150);
    enemy(70, 2, 470 + s * 110, 180);
    enemy(71, 2, 470 + s * 110, 180);
  }
  enemy(72, 2, 470, 290);
  // The spinning star with its arms, segments and tip guns.
  enemy(64, 1, 150, 140, 0.4);
  for (int s : {-1, 1}) {
    enemy(65, 2, 150 + s * 76, 140, s * 1.5708);
    enemy(66, 2, 150 + s * 128, 140, s * 1.5708);
    enemy(67, 2, 150 + s * 170, 140, 0);
  }
  // The snake rising with its rope tail, pods and guns.
  enemy(85, 4, 640, 420);
  enemy(86, 0, 640, 520);
  for (int s : {-1, 1}) enemy(89, 0, 640 + s * 64, 526);
  for (int i = 0; i < 5; ++i) {
    const double y = 576 + 56 * i, x = 640 + 14 * std::sin(i * 0.9);
    enemy(87, i, x, y, 0.12 * std::sin(i * 0.9));
    enemy(90, i, x, y, 0.12 * std::sin(i * 0.9));
  }
  // The arm carrier with one arm out and its stern.
  enemy(91, 1, 330, 520);
  enemy(95, 1, 330, 664);
  for (int s : {-1, 1}) {
    enemy(92, 2, 330 + s * 100, 536, 0);
    enemy(93, 2, 330 + s * 150, 506, 0);
    enemy(94, 2, 330 + s * 196, 480, 0);
  }
  // Fliers, the gunship and the jet.
  for (int i = 0; i < 5; ++i) enemy(73, (2 * i) % 8, 560 + 40 * i, 60 + 14 * i, 3.1416);
  for (int i = 0; i < 3; ++i) enemy(74, i, 740 + 22 * i, 140 + 10 * i);
  enemy(75, 0, 300, 300, 3.1416);
  enemy(83, 0, 700, 250);
  // The ship, an explosion and the stage's bullets.
  ComposeTurned(&p, jiki, FrameRect(*FindRun(kFriendSeqs, 0), 0), 480, 620, 0.5, 0, 1, 255);
  ComposeTurned(&p, baku, FrameRect(*FindRun(kParticleSeqs, 0), 3), 560, 300, 1.5, 0, 2, 255);
  for (int i = 0; i < 8; ++i) {
    ComposeTurned(&p, tama, bullet(kBulletSeqs, 64, i), 420 + 46 * i, 380 + 8 * i, 0.6, 0, 1, 255);
    ComposeTurned(&p, tama, bullet(kBulletSeqs, 66, i), 540 + 30 * std::cos(i * 0.785), 300 + 30 * std::sin(i * 0.785), 0.5, 0, 1, 255);
    ComposeTurned(&p, tama, bullet(kBulletSeqs, 65, i), 200 + 30 * i, 460 - 10 * i, 0.8, i * 0.3, 2, 255);
  }
  for (int i = 0; i < 3; ++i) ComposeTurned(&p, tama, bullet(kBulletSeqs, 67, i), 900, 300 + 60 * i, 1.0, 1.5708, 2, 255);
  return Save(p, out + "/stage00_preview.png");
}

// Every image of a stage bullet sheet over what it must read against, one column per image
// and one row per ground: the dark of the background, a fireball at its brightest, the
// ship, and a bone-white enemy. Opaque bullets are drawn as they are, the additive ones
// added.
bool BulletReadability(const std::string& folder, const std::string& out, const char* path,
                       const std::string& name) {
  PixelImage tama, baku, jiki, teki;
  if (!ReadBmpFile(RealPath(folder, path), &tama) ||
      !ReadBmpFile(RealPath(folder, "data\\bakuhatu.bmp"), &baku) ||
      !ReadBmpFile(RealPath(folder, "data\\jiki.bmp"), &jiki) ||
      !ReadBmpFile(RealPath(folder, "data\\teki_stage_00_d.bmp"), &teki))
    return false;
  constexpr int kCell = 72;
  // Which runs are drawn additively in play.
  auto additive = [](const CellRun& r) {
    return (r.set == kBulletSeqs && (r.sequence == 65 || r.sequence == 67)) || r.set == kParticleSeqs;
  };
  int columns = 0;
  for (const CellRun& r : kStageBulletRuns) columns += r.frames;
  Picture p;
  p.w = kCell * columns;
  p.h = kCell * 4;
  p.px.assign(size_t(p.w) * size_t(p.h), 0);
  CellRect enemyCell{0, 0, 1, 1};
  for (const CellRun& r : kStage0EnemyRuns)
    if (r.sequence == 76) enemyCell = FrameRect(r, 0);
  int column = 0;
  for (const CellRun& run : kStageBulletRuns)
    for (int f = 0; f < run.frames; ++f, ++column) {
      const int x = column * kCell + kCell / 2;
      for (int row = 0; row < 4; ++row) {
        const int y = row * kCell + kCell / 2;
        for (int j = -kCell / 2; j < kCell / 2; ++j)
          for (int i = -kCell / 2; i < kCell / 2; ++i) p.Put(x + i, y + j, 0x15121A);
        if (row == 1) ComposeTurned(&p, baku, FrameRect(*FindRun(kParticleSeqs, 0), 2), x, y, 1.2, 0, 2, 255);
        if (row == 2) ComposeTurned(&p, jiki, FrameRect(*FindRun(kFriendSeqs, 0), 0), x, y + 10, 0.75, 0, 1, 255);
        if (row == 3) ComposeTurned(&p, teki, enemyCell, x, y + 40, 0.8, 0, 1, 255);
        ComposeTurned(&p, tama, FrameRect(run, f), x, y, 1.0, 0, additive(run) ? 2 : 1, 255);
      }
    }
  return Save(p, out + "/" + name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: contact_sheets [PROGRAM_FOLDER] OUT_DIR\n");
    return 2;
  }
  const std::string folder = argc == 3 ? argv[1] : ProgramFolderAboveExecutable();
  const std::string out = argv[argc - 1];
  std::error_code ec;
  if (!std::filesystem::is_directory(folder + "/data", ec)) {
    std::fprintf(stderr, "contact_sheets: %s has no data/ folder: not a program folder\n",
                 folder.c_str());
    return 2;
  }
  std::filesystem::create_directories(out, ec);
  int failures = 0;

  for (int s = 0; s < kCommonSheetCount; ++s)
    if (!SheetContact(folder, out, kCommonSheets[s])) ++failures;
  for (const StageSheet& s : kStageSheets) {
    if (!SheetContact(folder, out, s.layout)) ++failures;
    if (!SequenceStrips(folder, out, s.layout)) ++failures;
  }
  for (const AreaSheet& s : kAreaSheets)
    if (!SheetContact(folder, out, *s.layout)) ++failures;
  if (!Stage0Preview(folder, out)) ++failures;
  if (!BulletReadability(folder, out, "data\\tama_st00.bmp", "tama_st00_over")) ++failures;

  for (int i = 0; i < kMenuPictureCount; ++i) {
    const PictureLayout& pic = kMenuPictures[i];
    PixelImage img;
    if (!ReadBmpFile(RealPath(folder, pic.path), &img)) {
      std::fprintf(stderr, "contact_sheets: cannot read %s\n", pic.path);
      ++failures;
      continue;
    }
    Picture p = Backdrop(img, 1);
    for (int c = 0; c < pic.cellCount; ++c) {
      const CellRect& r = pic.cells[c].rect;
      DrawBox(&p, r.x, r.y, r.w, r.h, kBoxColours[c % 4]);
      DrawTiny(&p, r.x + 2, r.y + 2, pic.cells[c].name, kBoxColours[c % 4]);
    }
    if (!Save(p, out + "/" + BaseName(pic.path) + ".png")) ++failures;
  }

  for (const char* path : {"data\\title.bmp", "data\\manual.bmp", "data\\wall.bmp"}) {
    PixelImage img;
    if (!ReadBmpFile(RealPath(folder, path), &img)) {
      std::fprintf(stderr, "contact_sheets: cannot read %s\n", path);
      ++failures;
      continue;
    }
    if (!Save(Backdrop(img, 1), out + "/" + BaseName(path) + ".png")) ++failures;
  }
  if (!TitlePreview(folder, out)) ++failures;
  if (!PlayPreview(folder, out)) ++failures;
  return failures ? 1 : 0;
}
