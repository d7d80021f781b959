// What a Linux desktop needs to list and show the game: the icon at the usual hicolor sizes
// (and the window's own icon), the desktop entry and the AppStream metainfo. The icon is the
// ship as the game draws it, on a dark badge with a brass rim, so it reads at 16 pixels as
// well as at 256.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "generator.h"
#include "paint.h"
#include "platform/bmp_file.h"
#include "platform/png_file.h"

namespace {

// The same id names every installed icon, the desktop entry file and the metainfo file, and is
// also spelled out inside kDesktopEntry (Icon=) and kMetainfo (id, launchable), so a change here
// has to be made in those strings too.
constexpr const char kAppId[] = "io.kestrune.Kestrune2";
// Every icon is shrunk from one picture painted at this size, and BadgeDistance and PaintMaster
// put the badge's centre at kMaster / 2.
constexpr int kMaster = 256;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

struct Rgba {
  // Colour channels are already multiplied by alpha, which lets Over and the averaging in
  // PaintMaster and Shrink add colours without weighting them by alpha again.
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Source-over compositing for premultiplied colours: the lower colour shows through by the share
// the top one leaves uncovered, so an opaque top (a = 1) hides it and a zero top leaves it
// unchanged.
Rgba Over(Rgba top, Rgba under) {
  const float k = 1.0f - top.a;
  return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

// Smoothstep: 0 at e0, 1 at e1, eased in between; with e1 below e0 (as in the badge edge) it falls
// from 1 to 0 as x rises.
float Smooth01(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Signed distance to a rounded square centred in the master picture (negative inside).
float BadgeDistance(float x, float y, float half, float radius) {
  // Folding both axes with fabs reduces the square to one quadrant; at the centre (128, 128) with
  // half 118 and radius 44, qx = qy = -74 and the result is -74 - 44 = -118, while at (246, 128)
  // it is 44 - 44 = 0, the badge's right edge.
  const float qx = std::fabs(x - kMaster / 2.0f) - (half - radius);
  const float qy = std::fabs(y - kMaster / 2.0f) - (half - radius);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The ship's cell, sampled bilinearly; its colour key is transparent.
Rgba SampleShip(const PixelImage& sheet, float u, float v) {
  const int cx = 128, cy = 0, cw = 64, ch = 128;  // friendSeqs 0 on jiki.bmp
  // The far column and row are rejected as well, so the neighbours x0 + 1 and y0 + 1 read below
  // always stay inside the 64 x 128 cell.
  if (u < 0 || v < 0 || u >= cw - 1 || v >= ch - 1) return {};
  const int x0 = int(u), y0 = int(v);
  const float fx = u - x0, fy = v - y0;
  Rgba sum;
  for (int k = 0; k < 4; ++k) {
    const int x = x0 + (k & 1), y = y0 + (k >> 1);
    const float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
    const uint32_t p = sheet.pixels[size_t(cy + y) * size_t(sheet.w) + size_t(cx + x)];
    // A black pixel is the sheet's colour key: it adds nothing, so the summed weights (sum.a) fall
    // below 1 near the ship's outline and the result comes out premultiplied.
    if ((p & 0xFFFFFF) == 0) continue;
    sum.r += w * float((p >> 16) & 255) / 255.0f;
    sum.g += w * float((p >> 8) & 255) / 255.0f;
    sum.b += w * float(p & 255) / 255.0f;
    sum.a += w;
  }
  return sum;
}

std::vector<Rgba> PaintMaster(const PixelImage& ship) {
  std::vector<Rgba> out(size_t(kMaster) * kMaster);
  // Each output pixel averages 4 x 4 = 16 samples taken at the centres of a sub-grid, which
  // smooths the badge outline, the rim and the ship's edges.
  constexpr int kSuper = 4;
  const float shipScale = 200.0f / 128.0f;  // the 64 x 128 cell, 200 px tall
  for (int y = 0; y < kMaster; ++y) {
    for (int x = 0; x < kMaster; ++x) {
      Rgba acc;
      for (int s = 0; s < kSuper * kSuper; ++s) {
        const float px = x + (s % kSuper + 0.5f) / kSuper;
        const float py = y + (s / kSuper + 0.5f) / kSuper;
        // A rounded square 236 pixels across (from 10 to 246) with corners of radius 44.
        const float d = BadgeDistance(px, py, 118.0f, 44.0f);
        Rgba c;
        if (d < 0.0f) {
          // The face: deep indigo, lighter toward the top, a faint glow behind the ship.
          const float t = py / kMaster;
          // The glow peaks at (128, 120), just above centre, and drops to about a third at 75
          // pixels away.
          const float glow = std::exp(-((px - 128) * (px - 128) + (py - 120) * (py - 120)) / 5200.0f);
          c = {0.14f - 0.08f * t + 0.10f * glow, 0.10f - 0.06f * t + 0.05f * glow,
               0.22f - 0.12f * t + 0.08f * glow, 1.0f};
          // The brass rim, lit from the upper left.
          const float rim = 1.0f - Smooth01(5.0f, 9.0f, -d);
          // -d is the depth inside the badge: the rim is solid brass for the outer 5 pixels and
          // blends into the face by a depth of 9.
          if (rim > 0.0f) {
            // The light runs from 1.0 at the top-left corner (0, 0) down to 0.1 at the
            // bottom-right (256, 256), so the rim looks lit from the upper left.
            const float light = std::clamp(0.55f + 0.45f * ((kMaster - px - py) / kMaster), 0.0f, 1.0f);
            const Rgba brass{0.45f + 0.5f * light, 0.30f + 0.42f * light, 0.08f + 0.25f * light, 1.0f};
            c = {c.r + (brass.r - c.r) * rim, c.g + (brass.g - c.g) * rim, c.b + (brass.b - c.b) * rim, 1.0f};
          }
          // The ship, with a soft shadow below and to the right.
          const float u = (px - 128.0f) / shipScale + 32.0f, v = (py - 128.0f) / shipScale + 64.0f;
          // Sampling 3 columns and 4 rows back in the cell draws the shadow about 4.7 pixels right
          // and 6.25 pixels down at the 1.5625 scale; it goes on before the ship so the ship
          // covers it.
          const Rgba shadow = SampleShip(ship, u - 3.0f, v - 4.0f);
          c = Over({0, 0, 0, shadow.a * 0.55f}, c);
          c = Over(SampleShip(ship, u, v), c);
        }
        // Samples deeper than half a pixel inside count fully and those more than half a pixel
        // outside not at all; outside the badge c is still zero, so those pixels stay transparent.
        const float edge = Smooth01(0.5f, -0.5f, d);  // anti-aliased outline of the badge
        acc.r += c.r * edge;
        acc.g += c.g * edge;
        acc.b += c.b * edge;
        acc.a += c.a * edge;
      }
      const float n = 1.0f / (kSuper * kSuper);
      out[size_t(y) * kMaster + x] = {acc.r * n, acc.g * n, acc.b * n, acc.a * n};
    }
  }
  return out;
}

// Box filter from the master to `size` (the master is a multiple of every size but 48,
// which takes fractional boxes).
std::vector<uint32_t> Shrink(const std::vector<Rgba>& master, int size) {
  std::vector<uint32_t> out(size_t(size) * size);
  // For 48 the step is 5.33, and the bounds below round outward: pixel 0 takes columns 0..5 and
  // pixel 1 takes columns 5..10, so neighbouring boxes share an edge column.
  const float step = float(kMaster) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgba acc;
      float weight = 0;
      const int x0 = int(x * step), x1 = std::min(kMaster, int(std::ceil((x + 1) * step)));
      const int y0 = int(y * step), y1 = std::min(kMaster, int(std::ceil((y + 1) * step)));
      for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) {
          const Rgba& p = master[size_t(yy) * kMaster + xx];
          acc.r += p.r; acc.g += p.g; acc.b += p.b; acc.a += p.a;
          weight += 1;
        }
      }
      // The average of premultiplied values is divided by the average alpha to get plain colour
      // back; fully transparent pixels come out as 0 in every channel.
      const float a = acc.a / weight;
      auto channel = [&](float premultiplied) {
        const float v = a > 0 ? premultiplied / weight / a : 0.0f;
        return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
      };
      // The result is packed as alpha in the top byte, then red, green and blue, the layout
      // WritePngFileWithAlpha is given below.
      out[size_t(y) * size + x] = uint32_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f)) << 24 |
                                  channel(acc.r) << 16 | channel(acc.g) << 8 | channel(acc.b);
    }
  }
  return out;
}

bool WriteText(const GenContext& ctx, const std::string& relPath, const std::string& text) {
  return WriteOutput(ctx, relPath, std::vector<uint8_t>(text.begin(), text.end()));
}

// kAppId names this file ".desktop" when it is installed, and its Exec and Icon lines must agree
// with the binary name and the icon files written by GenerateDesktopFiles.
const char kDesktopEntry[] =
    "[Desktop Entry]\n"
    "Type=Application\n"
    "Name=Kestrune 2\n"
    "GenericName=Shoot 'em up\n"
    "Comment=Fly a living ship down a shaft of bone and into a citadel of flesh\n"
    "Exec=kestrune2\n"
    "Icon=io.kestrune.Kestrune2\n"
    "Terminal=false\n"
    "Categories=Game;ArcadeGame;\n"
    "Keywords=shmup;shooter;arcade;vertical;\n"
    "StartupNotify=false\n"
    "PrefersNonDefaultGPU=false\n";

const char kMetainfo[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<component type=\"desktop-application\">\n"
    "  <id>io.kestrune.Kestrune2</id>\n"
    "  <metadata_license>CC0-1.0</metadata_license>\n"
    "  <project_license>MIT</project_license>\n"
    "  <name>Kestrune 2</name>\n"
    "  <summary>A vertical shoot-'em-up of bone, brass and flesh</summary>\n"
    "  <developer id=\"io.kestrune\">\n"
    "    <name>The Kestrune 2 developers</name>\n"
    "  </developer>\n"
    "  <description>\n"
    "    <p>\n"
    "      Fly a living ship down a shaft of bone and sinew and on into a citadel of flesh.\n"
    "      Four stages with their bosses, a shield that grows from what you destroy, arms that\n"
    "      swing to your steering, replays, a local ranking and a net ranking.\n"
    "    </p>\n"
    "  </description>\n"
    "  <launchable type=\"desktop-id\">io.kestrune.Kestrune2.desktop</launchable>\n"
    "  <provides>\n"
    "    <binary>kestrune2</binary>\n"
    "  </provides>\n"
    "  <categories>\n"
    "    <category>Game</category>\n"
    "    <category>ArcadeGame</category>\n"
    "  </categories>\n"
    "  <content_rating type=\"oars-1.1\">\n"
    "    <content_attribute id=\"violence-fantasy\">moderate</content_attribute>\n"
    "    <content_attribute id=\"social-info\">mild</content_attribute>\n"
    "  </content_rating>\n"
    "  <supports>\n"
    "    <control>keyboard</control>\n"
    "    <control>gamepad</control>\n"
    "  </supports>\n"
    "  <releases>\n"
    "    <release version=\"c79.1\" date=\"2026-12-15\"/>\n"
    "  </releases>\n"
    "</component>\n";

// Paints the master once, then writes one PNG for each hicolor size, the 64-pixel window icon, the
// desktop entry and the metainfo; ok is cleared on any failure but the later files are still
// attempted.
bool GenerateDesktopFiles(const GenContext& ctx) {
  PixelImage ship;
  // The sheet is read from the output folder, not the source tree, so it must be written there
  // before this step runs; 192 x 128 is the least that holds the ship's cell at columns 128..191.
  if (!ReadBmpFile(ctx.outDir + "/data/jiki.bmp", &ship) || ship.w < 192 || ship.h < 128) {
    std::fprintf(stderr, "k2assetgen: desktop: the ship's sheet data/jiki.bmp is missing\n");
    return false;
  }
  const std::vector<Rgba> master = PaintMaster(ship);
  bool ok = true;
  for (int size : kIconSizes) {
    const std::string folder = ctx.outDir + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                               std::to_string(size) + "/apps";
    std::error_code error;
    // A failure to create the folder is not checked here; it shows up as the PNG write failing
    // just after.
    std::filesystem::create_directories(folder, error);
    const std::vector<uint32_t> pixels = Shrink(master, size);
    const std::string path = folder + "/" + kAppId + ".png";
    if (!WritePngFileWithAlpha(path, size, size, pixels.data(), size)) {
      std::fprintf(stderr, "k2assetgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  // The window's icon: 64 x 64, the colour key where the badge is transparent.
  {
    // The window icon is written as a 24-bit BMP with no alpha channel, so each pixel is made
    // either the colour key (black) or opaque art.
    std::vector<uint32_t> pixels = Shrink(master, 64);
    for (uint32_t& p : pixels) {
      // Pixels less than half covered become the key; an opaque pure-black pixel is nudged to
      // 0x010101 so it is not keyed out; the rest lose their alpha byte.
      if ((p >> 24) < 128) p = 0;
      else if ((p & 0xFFFFFF) == 0) p = 0x010101;  // black art stays visible
      else p &= 0xFFFFFF;
    }
    PixelImage icon{64, 64, pixels};
    // The write comes before && ok so it runs even when an earlier file has failed.
    ok = WriteBmp24(ctx, "data/icon.bmp", icon) && ok;
  }
  ok = WriteText(ctx, std::string("share/applications/") + kAppId + ".desktop", kDesktopEntry) && ok;
  ok = WriteText(ctx, std::string("share/metainfo/") + kAppId + ".metainfo.xml", kMetainfo) && ok;
  return ok;
}

}  // namespace

K2_GENERATOR("desktop", GenerateDesktopFiles);
