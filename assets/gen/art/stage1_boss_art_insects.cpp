// The citadel's two great insects. "herakregaaru" (boss 1100) hangs in the keep like a
// beetle-shaped chandelier: a shell of organ and gold brass with mantis arms, cannons at its
// hips, a horned gun on its crown and a brood pendant on a stalk below. "dagockai" (the last
// boss, 1110 and 1111) is a flying horror: a great armoured head and thorax that flies head
// first, with a rear body that carries its wings and later fights alone with its own head,
// tail and guns. Sheets: teki_stage_01_boss03_00 (the bodies), _01 (1100's parts) and _02
// (the last boss's parts).
#include <cmath>
#include <vector>

#include "art/stage1_boss_art.h"
#include "stages/stage1_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss1;

// Darkens and greys a painted cell: the burnt-out wreck.
void Char(PixelImage* sheet, CellRect c, uint32_t seed) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint32_t p = GetPixel(*sheet, c.x + x, c.y + y);
      if (p == kColourKey) continue;
      const Rgb col = Unpack(p);
      const float luma = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
      const float soot = FractalNoise(static_cast<float>(x) / 17.0f, static_cast<float>(y) / 17.0f, 3, seed);
      const Rgb grey{luma * 0.9f + 8.0f, luma * 0.7f + 2.0f, luma * 0.65f + 4.0f};
      SetPixel(sheet, c.x + x, c.y + y, Opaque(Scaled(Mix(col, grey, 0.6f), 0.62f - 0.25f * soot)));
    }
}

// ---- 96: herakregaaru's body (frame 0 alive, 1 the wreck) -----------------------------------

void BuildHeraBody(Relief* r, int f, int) {
  const bool wreck = f == 1;
  const float lit = wreck ? 0.0f : 1.0f;
  // The hanging point of the pendant below, and the vessels that feed it.
  for (float s : {-1.0f, 1.0f})
    boss0::Vessel(r, s * 30, 100, s * 34, 130, s * 20, 156, s * 8, 176, 8.0f, 6.0f, kVein, 0.0f);
  Dome(r, 0, 150, 30.0f, 34.0f, 16.0f, kOrgan, 0.0f, 3.0f);
  Band(r, -26, 160, 26, 160, 4.0f, 14.0f, 12.0f);
  // Hip mounts for the cannons and shoulder sockets for the arms.
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 132, 128, 40.0f, 34.0f, 16.0f, kOrgan, 0.0f, 4.0f);
    Dome(r, s * 136, 130, 22.0f, 20.0f, 10.0f, kBrass, 14.0f);
    Dome(r, s * 136, 130, 12.0f, 11.0f, 6.0f, kVoid, 20.0f);
    Dome(r, s * 140, -11, 30.0f, 34.0f, 18.0f, kOrgan, 0.0f, 4.0f);
    Dome(r, s * 146, -11, 20.0f, 22.0f, 10.0f, kBrass, 14.0f, 2.0f);
    Groove(r, s * 146, -11, s * 146, -11, 14.0f, 2.0f);
    Dome(r, s * 146, -11, 9.0f, 9.0f, 6.0f, kVoid, 20.0f);
  }
  // The thorax under the shell: membrane, breathing slits.
  Dome(r, 0, 10, 132.0f, 150.0f, 30.0f, kOrgan, 0.0f, 6.0f);
  Bumps(r, kOrgan, 1.8f, 5.0f, 600);
  // The elytra: two domed halves of the shell split down the middle, rimmed in gold brass.
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 58, -4, 70.0f, 132.0f, 34.0f, kOrgan, 18.0f, 2.0f);
    Fold(r, s * 8, -130, s * 8, 120, s * 6.0f, 4.0f, kGoldBrass, 44.0f);
    Fold(r, s * 30, -128, s * 122, -30, -s * 20.0f, 4.0f, kGoldBrass, 36.0f);
    Fold(r, s * 122, -30, s * 60, 124, -s * 20.0f, 4.0f, kGoldBrass, 36.0f);
    for (int i = 0; i < 5; ++i) {
      const float y = -90.0f + 42.0f * static_cast<float>(i);
      Groove(r, s * 20, y, s * (96 - 8 * std::fabs(static_cast<float>(i) - 2.0f)), y + 10, 1.6f, 3.5f);
    }
    boss0::Pits(r, s * 58, -4, 60, 120, 40, 1.6f, kOrgan, s > 0 ? 603u : 604u);
    for (int i = 0; i < 3; ++i)
      Gland(r, s * 92, -20.0f + 40.0f * static_cast<float>(i), 7.0f, 0.6f * lit, 40.0f);
  }
  Bumps(r, kOrgan, 1.6f, 6.0f, 602);
  Veins(r, 0, 0, 130, 140, 22, 2.6f, 40.0f, 601);
  GoldRivets(r, {-8, -100, 8, -100, -8, -40, 8, -40, -8, 20, 8, 20, -8, 80, 8, 80}, 3.0f, 48.0f);
  // The face low in front: brass mandibles and a row of small eyes.
  for (float s : {-1.0f, 1.0f}) {
    Fang(r, s * 40, 118, s * 10, 168, s * 8.0f, 10.0f, kGoldBrass, 20.0f);
    Eye(r, s * 28, 104, 9.0f, wreck ? 0.0f : 0.7f, 0.0f, 0.5f, lit, 30.0f);
  }
  if (wreck) {
    boss0::Crack(r, -40, -120, -90, 40, 12.0f, 610);
    boss0::Crack(r, 50, -90, 110, 60, 12.0f, 611);
    boss0::Crack(r, -20, 40, -70, 120, 8.0f, 612);
    for (float s : {-1.0f, 1.0f}) Dome(r, s * 70, 40, 20.0f, 16.0f, 4.0f, kVoid, 38.0f);
    Tint(r, 60, -70, 26.0f, 30.0f, kVoid);
    Groove(r, 60, -70, 60, -70, 26.0f, 14.0f);
  }
}

// ---- 107: dagockai's front body (head up) ----------------------------------------------------

void BuildFront(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  const float jaw = 0.5f + 0.5f * std::cos(ph);
  // Thorax plates stepping back toward the rear body, below.
  for (int i = 0; i < 4; ++i) {
    const float y = 70.0f + 30.0f * static_cast<float>(i);
    const float w = 104.0f - 16.0f * static_cast<float>(i);
    Dome(r, 0, y, w, 26.0f, 20.0f, kOrgan, 0.0f, 2.0f);
    Fold(r, -w * 0.8f, y + 16, w * 0.8f, y + 16, 6.0f, 5.0f, kMembrane, 8.0f);
    Band(r, -w * 0.85f, y - 10, w * 0.85f, y - 10, 3.0f, 18.0f, 24.0f);
  }
  // Mandibles reaching forward, up, round the beam maw.
  for (float s : {-1.0f, 1.0f}) {
    const float open = 0.15f + 0.2f * jaw;
    Fang(r, s * 62, -90, s * (34 + 30 * open), -178, -s * 26.0f, 18.0f, kGoldBrass, 8.0f);
    for (int i = 0; i < 3; ++i)
      Fang(r, s * (50 - 4 * i), -118.0f - 16.0f * i, s * (34 - 4 * i), -122.0f - 16.0f * i, 0.0f, 4.0f, kGoldBrass, 24.0f);
  }
  // The head: a great dome of organ armoured with a keel of gold-brass scales, compound eyes
  // either side under heavy brows.
  Dome(r, 0, -40, 126.0f + 2.0f * breath, 112.0f, 40.0f, kOrgan, 0.0f, 6.0f);
  Bumps(r, kOrgan, 1.8f, 5.0f, 620);
  Veins(r, 0, -30, 120, 100, 14, 2.6f, 30.0f, 621);
  for (int i = 0; i < 6; ++i) {
    const float y = -96.0f + 26.0f * static_cast<float>(i);
    const float w = 18.0f + 5.0f * static_cast<float>(i);
    Dome(r, 0, y, w * 0.9f, 15.0f, 9.0f, kOrgan, 36.0f + 0.5f * static_cast<float>(i), 1.0f);
    Fold(r, -w * 0.8f, y + 8.0f, w * 0.8f, y + 8.0f, 4.0f, 2.4f, kGoldBrass, 42.0f);
  }
  for (float s : {-1.0f, 1.0f}) {
    Fold(r, s * 26, -112, s * 116, -50, -s * 14.0f, 7.0f, kOrgan, 36.0f);
    Fold(r, s * 30, -108, s * 112, -52, -s * 14.0f, 3.0f, kGoldBrass, 44.0f);
    // A compound eye: glassy facets, dark, each with a spark of the glands' light.
    Dome(r, s * 80, -64, 36.0f, 30.0f, 12.0f, kVoid, 30.0f, 2.0f);
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * 2.4f;
      const float d = 4.0f + 8.0f * std::sqrt(static_cast<float>(i));
      const float ex = s * 80 + std::cos(a) * d * 1.15f, ey = -64 + std::sin(a) * d;
      Dome(r, ex, ey, 7.5f, 7.0f, 5.0f, kVoid, 38.0f, 0.5f);
      Glow(r, ex - 1.5f, ey - 1.5f, 6.5f, kGland, 0.75f + 0.25f * breath);
    }
    Glow(r, s * 80, -60, 30.0f, kGland, 0.12f + 0.08f * breath);
    for (int i = 0; i < 4; ++i) Groove(r, s * 40, 2.0f + 8.0f * i, s * 104, 8.0f + 8.0f * i, 1.2f, 2.5f);
    for (int i = 0; i < 3; ++i) Gland(r, s * (40 + 30 * i), 44.0f - 6.0f * i, 6.0f, 0.5f + 0.3f * breath, 40.0f);
  }
  // The beam maw between the mandibles.
  Maw(r, 0, -128, 26.0f, 22.0f, 0.4f + 0.5f * jaw, 0.6f + 0.6f * jaw, 30.0f);
}

// ---- 108 frames 0..3: dagockai's rear body (head end up) -------------------------------------

void BuildRear(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  // An abdomen of ringed organ, spiracles glowing along its sides; a brass collar where its
  // head will grow (top) and a socket for the tail (bottom).
  Dome(r, 0, 76, 36.0f, 40.0f, 18.0f, kOrgan, 0.0f, 3.0f);
  Dome(r, 0, 98, 18.0f, 14.0f, 6.0f, kVoid, 14.0f);
  for (int i = 0; i < 5; ++i) {
    const float y = -62.0f + 30.0f * static_cast<float>(i);
    const float w = 70.0f - 6.0f * std::fabs(static_cast<float>(i) - 1.5f) + 2.0f * breath;
    Dome(r, 0, y, w, 24.0f, 22.0f, i % 2 ? kMembrane : kOrgan, 0.0f, 3.0f);
    Fold(r, -w * 0.92f, y + 14, w * 0.92f, y + 14, 4.0f, 3.0f, kGoldBrass, 16.0f);
    for (float s : {-1.0f, 1.0f})
      Gland(r, s * (w - 12), y, 4.5f, 0.4f + 0.4f * std::sin(ph + static_cast<float>(i)), 18.0f);
  }
  Bumps(r, kOrgan, 1.2f, 4.0f, 630);
  Veins(r, 0, 0, 66, 90, 8, 2.0f, 20.0f, 631);
  Dome(r, 0, -88, 34.0f, 20.0f, 14.0f, kGoldBrass, 10.0f, 2.0f);
  Dome(r, 0, -90, 20.0f, 12.0f, 6.0f, kVoid, 20.0f);
  GoldRivets(r, {-26, -86, 26, -86, 0, -72}, 2.8f, 22.0f);
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 30, -30, 12.0f, 12.0f, 8.0f, kGoldBrass, 24.0f);
    Dome(r, s * 30, -30, 5.0f, 5.0f, 4.0f, kVoid, 30.0f);
  }
}

// ---- 108 frames 4..7: a wing (the left one, front up) ----------------------------------------

void BuildWing(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float beat = std::sin(ph);
  const float burn = 0.5f + 0.5f * std::cos(ph);
  // A membrane sail spread out to the left between gold-brass spars, its veins lit, and the
  // engine pod it hangs from: a gun ahead (up), a nozzle behind (down).
  const float tipY = -126.0f + 20.0f * beat;
  // The sail's outline: a leading edge bowed forward to the tip, a scalloped trailing edge.
  std::vector<float> sail = BezierPoints(-14, -50, -40, -110, -110, tipY - 20, -150, tipY + 6, 10);
  const std::vector<float> trail = BezierPoints(-150, tipY + 6, -170, 20, -110, 150, -44, 138, 12);
  sail.insert(sail.end(), trail.begin() + 2, trail.end());
  sail.insert(sail.end(), {-14, 64});
  Plate(r, sail, 4.0f, 5.0f, kMembrane, 0.0f);
  // Stained-glass cells between the veins: wine-dark panes among the rose ones.
  Rng rng(643);
  for (int i = 0; i < 44; ++i) {
    const float x = -20.0f - rng.Unit() * 134.0f, y = -130.0f + rng.Unit() * 270.0f;
    if (i % 3 != 0) Tint(r, x, y, 11.0f + rng.Unit() * 9.0f, 13.0f + rng.Unit() * 11.0f, kOrgan);
  }
  Bumps(r, kMembrane, 1.0f, 5.0f, 640);
  Bumps(r, kOrgan, 0.8f, 5.0f, 644);
  Veins(r, -84, 0, 70, 130, 18, 1.5f, 4.0f, 641);
  Fold(r, -10, -50, -146, tipY + 2, 10.0f, 5.0f, kGoldBrass, 4.0f);
  Fold(r, -10, -16, -150, 22 - 10 * beat, 6.0f, 4.0f, kGoldBrass, 4.0f);
  Fold(r, -10, 24, -122, 114, -4.0f, 3.4f, kGoldBrass, 4.0f);
  Fold(r, -12, 56, -54, 132, -3.0f, 2.8f, kGoldBrass, 4.0f);
  for (int i = 0; i < 4; ++i) Glow(r, -56.0f - 22.0f * i, -50.0f + 40.0f * i, 22.0f, kGland, 0.1f + 0.1f * burn);
  // The pod.
  Dome(r, 0, 0, 30.0f, 62.0f, 26.0f, kOrgan, 0.0f, 4.0f);
  Bumps(r, kOrgan, 1.2f, 4.0f, 642);
  for (int i = 0; i < 4; ++i) Band(r, -26, -36.0f + 24.0f * i, 26, -36.0f + 24.0f * i, 3.0f, 20.0f, 13.0f);
  Limb(r, 0, -50, 9.0f, 0, -62, 7.0f, 8.0f, kGoldBrass, 20.0f);
  Dome(r, 0, -64, 5.0f, 4.0f, 2.0f, kVoid, 28.0f);
  Glow(r, 0, -62, 9.0f, kGland, 0.3f + 0.4f * burn);
  Dome(r, 0, 56, 18.0f, 12.0f, 10.0f, kGoldBrass, 14.0f);
  Dome(r, 0, 58, 11.0f, 7.0f, 4.0f, kVoid, 22.0f);
  Glow(r, 0, 58, 14.0f, boss0::kEmber, 0.35f + 0.45f * burn);
}

bool GenerateBodies(const GenContext& ctx) {
  const SheetLayout& layout = kInsectBodiesSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  PaintCitadelPart(&sheet, layout, 96, BuildHeraBody, 0.3f, 0.2f, 1600);
  boss0::ForFrames(layout, kEnemySeqs, 96, [&](CellRect c, int f, int) {
    if (f == 1) Char(&sheet, c, 1601);
  });
  PaintCitadelPart(&sheet, layout, 107, BuildFront, 0.3f, 0.0f, 1602);
  // One run holds two parts: the rear body's loop, then the wing's.
  PaintCitadelPart(&sheet, layout, 108, [](Relief* r, int f, int) {
    if (f < 4) BuildRear(r, f, 4);
    else BuildWing(r, f - 4, 4);
  }, 0.25f, 0.0f, 1603);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

K2_GENERATOR("art_stage1_boss_bodies", GenerateBodies);
