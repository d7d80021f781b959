// How fast the canvas draws the game's heaviest sprite loads, against SDL2's own software
// renderer and pixman drawing the same list of calls into a 640 x 480 32-bit picture.
//
// Scenes (1,900 sprites at scale 1.25, positions and angles from a fixed pseudo-random
// sequence): rotated 32 x 32 sprites alpha-blended at 160; the same with 64 x 64 sprites;
// additive at 160; alpha at 160 with a tint; and one full-screen textured quad. The colour
// key of our sprites becomes an alpha channel for SDL and pixman (0 where our key skips,
// opaque elsewhere), so all three draw the same pixels.
//
// After the benchmarks a table gives milliseconds per frame (processor time of the drawing
// thread) for each renderer and the ratios.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#ifdef K2_HAVE_PIXMAN
#include <pixman.h>
#endif

#include "platform/canvas.h"
#include "platform/canvas_raster.h"
#include "platform/kit.h"

namespace {

// The benchmark draws into a picture the size of the canvas screen, for all three renderers.
constexpr int kW = canvas::kScreenW;
constexpr int kH = canvas::kScreenH;
constexpr int kSprites = 1900;
constexpr double kScale = 1.25;
// The blend parameter every sprite scene uses: alpha 160 for our canvas, the alpha mod for SDL and
// the mask alpha for pixman.
constexpr int kParam = 160;
constexpr int kTintR = 255, kTintG = 128, kTintB = 64;
constexpr int kTexture = 256;
constexpr double kPi = 3.14159265358979323846;

// Scene values index kSceneNames and are the first benchmark argument.
enum Scene { kAlpha32, kAlpha64, kAdd32, kTint32, kQuad, kSceneCount };
const char* const kSceneNames[kSceneCount] = {"rotated 32x32 alpha", "rotated 64x64 alpha",
                                              "rotated 32x32 add", "rotated 32x32 tint",
                                              "full-screen quad"};
// Renderer values are the second half of the keys of msPerFrame and coverage, and the column order
// of the summary.
enum Renderer { kOurs, kOursSse2, kSdl, kPixman, kRendererCount };
const char* const kRendererNames[kRendererCount] = {"ours", "ours-sse2", "sdl2", "pixman"};

struct Sprite {
  double x, y, angle;
};

std::vector<Sprite> MakeSprites() {
  uint32_t s = 12345;
  // Linear congruential step from a fixed seed, so every renderer and every run draw the same
  // sprites; the shift keeps the top 24 bits.
  auto next = [&] { return (s = s * 1664525u + 1013904223u) >> 8; };
  std::vector<Sprite> v;
  for (int i = 0; i < kSprites; ++i) {
    double x = next() % kW, y = next() % kH;
    // next() is below 2^24, so the angle falls in [0, 2π).
    double angle = next() / double(1 << 24) * 2 * kPi;
    v.push_back({x, y, angle});
  }
  return v;
}

const std::vector<Sprite>& Sprites() {
  // Built once and shared by every benchmark.
  static const std::vector<Sprite> v = MakeSprites();
  return v;
}

// A round creature with shading; corners pure black (our colour key). ARGB with alpha 255
// inside and 0 outside, for the renderers that want alpha.
std::vector<uint32_t> SpriteArgb(int size) {
  // Zero-initialised, so pixels outside the circle are black with alpha 0: our colour key and
  // transparent for SDL and pixman.
  std::vector<uint32_t> px(size_t(size) * size);
  double r = size / 2.0 - 0.5;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
      // Tested at pixel centres against radius size/2 - 0.5.
      if (dx * dx + dy * dy > r * r) continue;
      // For size 32 at x = 31: red = 80 + 31 * 170 / 32 = 80 + 164 = 244.
      uint32_t red = 80 + uint32_t(x * 170 / size), green = 40 + uint32_t(y * 200 / size);
      uint32_t blue = 60 + uint32_t((x + y) * 90 / size);
      px[size_t(y) * size + x] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
  return px;
}

std::vector<uint32_t> TextureArgb() {
  std::vector<uint32_t> px(size_t(kTexture) * kTexture);
  for (int y = 0; y < kTexture; ++y)
    for (int x = 0; x < kTexture; ++x)
      px[size_t(y) * kTexture + x] =
          0xFF000000u | uint32_t((x ^ y) & 255) << 16 | uint32_t(x) << 8 | uint32_t(y);
  return px;
}

// Filled by Measure while the benchmarks run and read by PrintSummary afterwards.
std::map<std::pair<int, int>, double> msPerFrame;   // (scene, renderer) -> ms
std::map<std::pair<int, int>, double> coverage;     // share of non-black pixels

double Coverage(const uint32_t* px, int pitch) {
  int64_t lit = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) lit += (px[size_t(y) * pitch + x] & 0xFFFFFF) != 0;
  return double(lit) / (kW * kH);
}

double ThreadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

template <class Frame>
void Measure(benchmark::State& state, int scene, int renderer, Frame&& frame,
             const uint32_t* pixels, int pitch) {
  // One untimed frame first builds the lazily created assets and leaves a finished picture for the
  // coverage check.
  frame();
  coverage[{scene, renderer}] = Coverage(pixels, pitch);
  // Processor time of this thread: the machine may be shared, and one core's work is what
  // the frame budget is about.
  double t0 = ThreadMs();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  // Thread processor time over the whole loop, divided by the iterations the library ran.
  double ms = (ThreadMs() - t0) / double(state.iterations());
  // The best of the runs the library makes: other work on a shared machine only ever adds.
  auto it = msPerFrame.find({scene, renderer});
  // The library may call a benchmark several times while it settles on an iteration count; the
  // smallest result is kept.
  if (it == msPerFrame.end() || ms < it->second) msPerFrame[{scene, renderer}] = ms;
  state.counters["ms/frame"] = ms;
}

// ---- our canvas --------------------------------------------------------------------------

struct OurAssets {
  int sprite32 = -1, sprite64 = -1, texture = -1;
};

OurAssets& Ours() {
  // Built once, on the first frame that needs it.
  static OurAssets a = [] {
    OurAssets o;
    auto load = [](const std::vector<uint32_t>& argb, int w, int h) {
      std::vector<uint32_t> px(argb.size());
      // Dropping alpha leaves the transparent corners pure black, which our canvas treats as its
      // colour key.
      for (size_t i = 0; i < px.size(); ++i) px[i] = argb[i] & 0xFFFFFF;
      return canvas::ImageFromPixels(w, h, px.data(), w);
    };
    o.sprite32 = load(SpriteArgb(32), 32, 32);
    o.sprite64 = load(SpriteArgb(64), 64, 64);
    o.texture = load(TextureArgb(), kTexture, kTexture);
    return o;
  }();
  return a;
}

void OurFrame(int scene) {
  const OurAssets& a = Ours();
  SetDrawTarget(kBackBuffer);
  ClearScreen();
  if (scene == kQuad) {
    // No blending, so the quad replaces every screen pixel, as SDL's BLENDMODE_NONE and pixman's
    // OP_SRC do.
    SetBlendMode(kBlendNone, 255);
    DrawImageQuad(0, 0, kW, 0, kW, kH, 0, kH, a.texture, 0);
    return;
  }
  SetBlendMode(scene == kAdd32 ? kBlendAdd : kBlendAlpha, kParam);
  if (scene == kTint32) SetDrawTint(kTintR, kTintG, kTintB);
  int img = scene == kAlpha64 ? a.sprite64 : a.sprite32;
  for (const Sprite& s : Sprites()) DrawImageRotated(s.x, s.y, kScale, s.angle, img, 1, 0);
  // Tint goes back to white so the next scene starts untinted.
  SetDrawTint(255, 255, 255);
}

void BM_Ours(benchmark::State& state) {
  int scene = int(state.range(0));
  bool sse2 = state.range(1) != 0;
  // The label shows the level the call returned: 2 for AVX2, 1 for SSE2, anything else as scalar.
  int level = canvas::raster::SetSimdLevel(sse2 ? canvas::raster::kSse2 : canvas::raster::kAvx2);
  state.SetLabel(std::string(kSceneNames[scene]) + (level == 2 ? " avx2" : level == 1 ? " sse2" : " scalar"));
  Measure(state, scene, sse2 ? kOursSse2 : kOurs, [&] { OurFrame(scene); },
          canvas::ScreenPixels(), kW);
  // Asks for AVX2 again so a later benchmark does not inherit the SSE2 setting.
  canvas::raster::SetSimdLevel(canvas::raster::kAvx2);
}

// ---- SDL2's software renderer ---------------------------------------------------------------

struct SdlAssets {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* sprite32 = nullptr;
  SDL_Texture* sprite64 = nullptr;
  SDL_Texture* texture = nullptr;
};

// The surface borrows the argb buffer taken by value; the texture is made and the surface freed
// while that buffer still exists.
SDL_Texture* SdlTexture(SDL_Renderer* r, std::vector<uint32_t> argb, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

SdlAssets& Sdl() {
  static SdlAssets a = [] {
    SdlAssets o;
    // A 32-bit target whose top byte is unused, matching our 24-bit screen.
    o.target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    o.renderer = SDL_CreateSoftwareRenderer(o.target);
    o.sprite32 = SdlTexture(o.renderer, SpriteArgb(32), 32, 32);
    o.sprite64 = SdlTexture(o.renderer, SpriteArgb(64), 64, 64);
    o.texture = SdlTexture(o.renderer, TextureArgb(), kTexture, kTexture);
    return o;
  }();
  return a;
}

void SdlFrame(int scene) {
  SdlAssets& a = Sdl();
  SDL_SetRenderDrawColor(a.renderer, 0, 0, 0, 255);
  SDL_RenderClear(a.renderer);
  if (scene == kQuad) {
    SDL_SetTextureBlendMode(a.texture, SDL_BLENDMODE_NONE);
    SDL_Vertex v[4] = {};
    const float xy[4][2] = {{0, 0}, {kW, 0}, {kW, kH}, {0, kH}};
    // Texture coordinates 0..1 stretch the whole 256 x 256 texture over the screen.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      v[i].position = {xy[i][0], xy[i][1]};
      v[i].tex_coord = {uv[i][0], uv[i][1]};
      v[i].color = {255, 255, 255, 255};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int index[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(a.renderer, a.texture, v, 4, index, 6);
    // Flushing makes SDL draw the batched commands now, so the timed frame includes the drawing.
    SDL_RenderFlush(a.renderer);
    return;
  }
  SDL_Texture* t = scene == kAlpha64 ? a.sprite64 : a.sprite32;
  int size = scene == kAlpha64 ? 64 : 32;
  SDL_SetTextureBlendMode(t, scene == kAdd32 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(t, kParam);
  if (scene == kTint32) SDL_SetTextureColorMod(t, kTintR, kTintG, kTintB);
  else SDL_SetTextureColorMod(t, 255, 255, 255);
  // 32 * 1.25 = 40 pixels per side for the small sprite, 80 for the large one.
  float side = float(size * kScale);
  for (const Sprite& s : Sprites()) {
    SDL_FRect rect = {float(s.x) - side / 2, float(s.y) - side / 2, side, side};
    // SDL takes degrees; with no centre given it rotates about the middle of the rectangle, as our
    // canvas does.
    SDL_RenderCopyExF(a.renderer, t, nullptr, &rect, s.angle * 180 / kPi, nullptr,
                      SDL_FLIP_NONE);
  }
  SDL_RenderFlush(a.renderer);
}

void BM_Sdl(benchmark::State& state) {
  int scene = int(state.range(0));
  SdlAssets& a = Sdl();
  state.SetLabel(kSceneNames[scene]);
  Measure(state, scene, kSdl, [&] { SdlFrame(scene); },
          static_cast<const uint32_t*>(a.target->pixels), a.target->pitch / 4);
}

// ---- pixman ------------------------------------------------------------------------------------

#ifdef K2_HAVE_PIXMAN
struct PixmanAssets {
  // The pixel buffers live in this static, so the pixman images created over them stay valid for
  // the whole run.
  std::vector<uint32_t> screen, px32, px64, pxTexture;
  pixman_image_t* target = nullptr;
  pixman_image_t* sprite32 = nullptr;
  pixman_image_t* sprite64 = nullptr;
  pixman_image_t* texture = nullptr;
  pixman_image_t* alphaMask = nullptr;  // solid alpha 160
  pixman_image_t* tintMask = nullptr;   // per-channel alpha: the tint times 160
};

PixmanAssets& Pixman() {
  static PixmanAssets a = [] {
    PixmanAssets o;
    o.screen.assign(size_t(kW) * kH, 0);
    o.px32 = SpriteArgb(32);
    o.px64 = SpriteArgb(64);
    o.pxTexture = TextureArgb();
    o.target = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, o.screen.data(), kW * 4);
    o.sprite32 = pixman_image_create_bits(PIXMAN_a8r8g8b8, 32, 32, o.px32.data(), 32 * 4);
    o.sprite64 = pixman_image_create_bits(PIXMAN_a8r8g8b8, 64, 64, o.px64.data(), 64 * 4);
    o.texture = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTexture, kTexture,
                                         o.pxTexture.data(), kTexture * 4);
    for (pixman_image_t* i : {o.sprite32, o.sprite64, o.texture})
      pixman_image_set_filter(i, PIXMAN_FILTER_NEAREST, nullptr, 0);
    // Pixman colours are 16-bit; multiplying by 257 maps 160 to 41120 (0xA0A0).
    pixman_color_t alpha = {0, 0, 0, uint16_t(kParam * 257)};
    o.alphaMask = pixman_image_create_solid_fill(&alpha);
    // Each channel is tint * 160 / 255 in integers, e.g. green 128 * 160 / 255 = 80, then 80 * 257
    // = 20560; component alpha applies each channel separately.
    pixman_color_t tint = {uint16_t(kTintR * kParam / 255 * 257),
                           uint16_t(kTintG * kParam / 255 * 257),
                           uint16_t(kTintB * kParam / 255 * 257), uint16_t(kParam * 257)};
    o.tintMask = pixman_image_create_solid_fill(&tint);
    pixman_image_set_component_alpha(o.tintMask, 1);
    return o;
  }();
  return a;
}

void PixmanFrame(int scene) {
  PixmanAssets& a = Pixman();
  std::memset(a.screen.data(), 0, a.screen.size() * 4);
  pixman_transform_t t;
  if (scene == kQuad) {
    // Pixman transforms map destination to source: 256 / 640 = 0.4 across and 256 / 480 ≈ 0.533
    // down.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(double(kTexture) / kW),
                                pixman_double_to_fixed(double(kTexture) / kH));
    pixman_image_set_transform(a.texture, &t);
    pixman_image_composite32(PIXMAN_OP_SRC, a.texture, nullptr, a.target, 0, 0, 0, 0, 0, 0, kW,
                             kH);
    return;
  }
  pixman_image_t* src = scene == kAlpha64 ? a.sprite64 : a.sprite32;
  int size = scene == kAlpha64 ? 64 : 32;
  // OVER through a solid mask of alpha 160 gives alpha blending at 160; ADD with the same mask
  // gives additive.
  pixman_op_t op = scene == kAdd32 ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
  pixman_image_t* mask = scene == kTint32 ? a.tintMask : a.alphaMask;
  for (const Sprite& s : Sprites()) {
    // Destination to source, as our canvas maps it: rotate back, unscale, recentre.
    double c = std::cos(s.angle) / kScale, sn = std::sin(s.angle) / kScale;
    double tx = size / 2.0 - (c * s.x + sn * s.y), ty = size / 2.0 - (-sn * s.x + c * s.y);
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(c);
    t.matrix[0][1] = pixman_double_to_fixed(sn);
    t.matrix[0][2] = pixman_double_to_fixed(tx);
    t.matrix[1][0] = pixman_double_to_fixed(-sn);
    t.matrix[1][1] = pixman_double_to_fixed(c);
    t.matrix[1][2] = pixman_double_to_fixed(ty);
    pixman_image_set_transform(src, &t);
    // Half the side of the rotated square's bounding box: a 32 sprite at 45° gives 40 * (0.707 +
    // 0.707) / 2 ≈ 28.3.
    double e = size * kScale * (std::fabs(std::cos(s.angle)) + std::fabs(std::sin(s.angle))) / 2;
    int x0 = std::max(0, int(std::floor(s.x - e))), y0 = std::max(0, int(std::floor(s.y - e)));
    int x1 = std::min(kW, int(std::ceil(s.x + e))), y1 = std::min(kH, int(std::ceil(s.y + e)));
    // A box clipped to nothing lies wholly off screen and is skipped.
    if (x0 >= x1 || y0 >= y1) continue;
    // Composites only over the sprite's box; pixels there outside the transformed sprite fall off
    // its edges.
    pixman_image_composite32(op, src, mask, a.target, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
  }
}

void BM_Pixman(benchmark::State& state) {
  int scene = int(state.range(0));
  PixmanAssets& a = Pixman();
  state.SetLabel(kSceneNames[scene]);
  Measure(state, scene, kPixman, [&] { PixmanFrame(scene); }, a.screen.data(), kW);
}
#endif

void Scenes(benchmark::internal::Benchmark* b) {
  // Second argument 0: BM_Ours asks for AVX2.
  for (int s = 0; s < kSceneCount; ++s) b->Args({s, 0});
}
void ScenesSse2(benchmark::internal::Benchmark* b) {
  // Second argument 1: BM_Ours asks for SSE2 and records under kOursSse2.
  for (int s = 0; s < kSceneCount; ++s) b->Args({s, 1});
}

BENCHMARK(BM_Ours)->Apply(Scenes)->Unit(benchmark::kMillisecond);
// The same function under a second name, so its results form their own column.
BENCHMARK(BM_Ours)->Name("BM_OursSse2")->Apply(ScenesSse2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sdl)->Apply(Scenes)->Unit(benchmark::kMillisecond);
#ifdef K2_HAVE_PIXMAN
BENCHMARK(BM_Pixman)->Apply(Scenes)->Unit(benchmark::kMillisecond);
#endif

void PrintSummary() {
  // Nothing was measured, for instance when a filter excluded every benchmark.
  if (msPerFrame.empty()) return;
  std::printf("\n%-22s %9s %9s %9s %9s %9s %9s\n", "scene (ms per frame)", "ours", "ours-sse2",
              "sdl2", "pixman", "sdl/ours", "pix/ours");
  for (int s = 0; s < kSceneCount; ++s) {
    auto get = [&](int r) {
      auto it = msPerFrame.find({s, r});
      // -1 marks a scene and renderer pair that was never measured.
      return it == msPerFrame.end() ? -1.0 : it->second;
    };
    double o = get(kOurs), o2 = get(kOursSse2), sdl = get(kSdl), pix = get(kPixman);
    // A scene none of the renderers measured gets no row.
    if (o < 0 && sdl < 0 && pix < 0) continue;
    auto cell = [](double v) {
      // Four rotating buffers because one printf takes up to four cell() results at once; a fifth
      // call would overwrite the first.
      static char buf[4][16];
      static int k = 0;
      char* b = buf[k++ & 3];
      if (v < 0) std::snprintf(b, 16, "%9s", "-");
      else std::snprintf(b, 16, "%9.3f", v);
      return b;
    };
    // Above 1 means the other renderer took longer than ours.
    auto ratio = [&](double num) { return o > 0 && num > 0 ? num / o : -1.0; };
    std::printf("%-22s %s %s %s %s", kSceneNames[s], cell(o), cell(o2), cell(sdl), cell(pix));
    std::printf(" %s %s\n", cell(ratio(sdl)), cell(ratio(pix)));
  }
  std::printf("\nshare of lit pixels after one frame (same calls, so these should be close):\n");
  for (int s = 0; s < kSceneCount; ++s) {
    std::printf("%-22s", kSceneNames[s]);
    for (int r = 0; r < kRendererCount; ++r) {
      auto it = coverage.find({s, r});
      if (it != coverage.end()) std::printf("  %s %.3f", kRendererNames[r], it->second);
    }
    std::printf("\n");
  }
}

}  // namespace

// Own main so the summary table prints after every benchmark has run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
