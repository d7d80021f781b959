// The enemies every stage shares (teki_stage_xx.bmp): the homing missile, the riders of the
// turning platform, the ground target with its wrecks, and the gunship that lifts off
// with its side guns. Organisms in flesh-red and bruise-purple, grown around gunmetal and
// brass machinery. Most face up; the missile points right and the gunship with its guns
// faces down, as the game turns them.
#include <cmath>

#include "art/anim_channels.h"
#include "art/art_paint.h"

namespace {

using namespace art;

float Phase(int f, int frames) { return 2.0f * kPi * static_cast<float>(f) / static_cast<float>(frames); }

void PaintMissile(PixelImage* sheet, CellRect c, int f) {
  // The exhaust first (behind), flickering in length, then the larva-like body.
  const float flame = 9.0f + 4.0f * std::fabs(std::sin(Phase(f, 4) * 0.5f + 0.6f));
  ShadeSolid(sheet, c, [&](float x, float y) {
    float dx = 14.0f - x, dy = (y - 16.0f) / (4.5f * Clamp01(1.0f - dx / flame) + 0.01f);
    if (dx < 0.0f || dx > flame) return Rgba{kOrange, 0.0f};
    float q = std::fabs(dy);
    Rgb col = Mix(Rgb{255, 245, 200}, kOrange, Clamp01(dx / flame + q * 0.5f));
    return Rgba{col, 1.0f - Smooth(0.8f, 1.0f, q)};
  }, false);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f})
    Plate(&r, {13, 16, 22, 16 + s * 3, 18, 16 + s * 13, 11, 16 + s * 12}, 3.0f, 1.5f, kBrass);
  Limb(&r, 14, 16, 5.5f, 44, 16, 7.5f, 7.0f, kFlesh, 0.0f, 2.0f);
  for (float x : {22.0f, 29.0f, 36.0f}) Groove(&r, x, 9, x + 1, 23, 1.0f, 2.0f);
  Dome(&r, 49, 16, 10.0f, 7.0f, 7.0f, kGunmetal, 0.0f, 2.0f);
  Dome(&r, 55, 16, 3.5f, 3.0f, 2.0f, kBrass, 5.0f);
  Bumps(&r, kFlesh, 0.8f, 3.0f, 301);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintPlatformGun(PixelImage* sheet, CellRect c, int f) {
  // A gun grown on a tick: its six legs paddle in two alternating threes, the body
  // breathes, a glow climbs the barrel, and the eye shuts on the third frame.
  constexpr int kFrames = 4;
  Relief r = NewRelief(c.w, c.h);
  const float open = anim::Blink(f, kFrames, 0.5f, 0.25f);
  const float swell = anim::Swell(f, kFrames, 0.1f);
  for (int i = 0; i < 6; ++i) {
    float a = Phase(i, 6) + kPi / 6.0f + 0.22f * std::sin(anim::Turn(f, kFrames) + kPi * static_cast<float>(i % 2));
    Limb(&r, 32, 36, 5.0f, 32 + 22 * std::cos(a), 36 + 22 * std::sin(a), 2.0f, 4.0f, kChitin);
  }
  Dome(&r, 32, 36, 16.0f * swell, 16.0f * swell, 9.0f, kGunmetal, 0.0f, 2.0f);
  Limb(&r, 32, 6, 3.5f, 32, 30, 4.5f, 5.0f, kBrass, 8.0f);
  Dome(&r, 32, 38, 7.0f, 7.0f, 4.0f, kFlesh, 8.0f);
  // The lid: chitin closing over the eye from above.
  if (open < 1.0f) Dome(&r, 32, 38 - 7.0f * open, 7.5f, 7.5f * (1.0f - open) + 0.5f, 4.5f, kChitin, 8.5f);
  Glow(&r, 32, 38, 6.0f, Rgb{255, 60, 60}, (0.3f + 1.1f * anim::Breath(f, kFrames)) * open);
  RenderRelief(r, sheet, c.x, c.y);
  anim::AddGlow(sheet, c, 32, 28.0f - 6.0f * static_cast<float>(f), 7.0f, Rgb{255, 90, 60}, 0.6f);
}

void PaintSnake(PixelImage* sheet, CellRect c, int f) {
  Relief r = NewRelief(c.w, c.h);
  const float swell = 1.0f + 0.04f * std::cos(Phase(f, 4));
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 3; ++i) {
      float y = 22.0f + 10.0f * static_cast<float>(i);
      Limb(&r, 32 + s * 12, y, 3.0f, 32 + s * 26, y + 4, 1.0f, 3.0f, kSinew);
    }
  Dome(&r, 32, 32, 18.0f * swell, 20.0f * swell, 12.0f, kFlesh, 0.0f, 2.0f);
  Bumps(&r, kFlesh, 1.0f, 3.0f, 311);
  Plate(&r, {32, 12, 44, 22, 42, 42, 32, 50, 22, 42, 20, 22}, 4.0f, 3.0f, kChitin, 9.0f);
  Groove(&r, 24, 30, 40, 30, 1.0f, 1.5f);
  Dome(&r, 32, 20, 4.0f, 3.0f, 2.0f, kBrass, 12.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintHoverGunner(PixelImage* sheet, CellRect c, int f) {
  // Hovers on two jets that sputter under its pods; the body breathes, the twin barrels
  // recoil in turn and the eye between them throbs.
  constexpr int kFrames = 4;
  // The two jets surge out of step, with a sputter on top.
  auto jet = [&](float s) {
    return 0.5f * anim::Breath(f, kFrames, s > 0 ? 0.0f : 0.5f) + 0.5f * anim::Flicker(f, kFrames, s > 0 ? 1201u : 1202u, 0.0f);
  };
  for (float s : {-1.0f, 1.0f})
    anim::PaintExhaust(sheet, c, 32 + s * 18, 45.0f, kPi / 2.0f, 13.0f, 5.0f, jet(s),
                       1210u + static_cast<uint32_t>(f) * 2u + (s > 0 ? 1u : 0u));
  Relief r = NewRelief(c.w, c.h);
  const float swell = anim::Swell(f, kFrames, 0.12f);
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, 32 + s * 18, 40, 8.0f, 9.0f, 6.0f, kGunmetal);
    Glow(&r, 32 + s * 18, 44, 5.0f, kOrange, 0.4f + 1.0f * jet(s));
  }
  Dome(&r, 32, 34, 15.0f * swell, 17.0f * swell, 10.0f, kBruise, 0.0f, 3.0f);
  Bumps(&r, kBruise, 1.2f, 3.0f, 321);
  for (float s : {-1.0f, 1.0f}) {
    const float recoil = 4.0f * anim::Chase(f, kFrames, s > 0 ? 0 : 2, kFrames);
    Limb(&r, 32 + s * 5, 6 + recoil, 2.8f, 32 + s * 5, 28, 3.5f, 4.0f, kBrass, 8.0f);
  }
  Dome(&r, 32, 38, 6.0f, 5.0f, 3.0f, kTeal, 9.0f);
  Glow(&r, 32, 38, 5.0f, Rgb{255, 90, 200}, 0.4f + 0.9f * anim::Pulse(f, kFrames, 0.0f, 2.0f));
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintGroundTarget(PixelImage* sheet, CellRect c, int f) {
  const bool wreck = f >= 4;
  Relief r = NewRelief(c.w, c.h);
  // An armoured blister around a lens; wrecks are split open, dark and scorched.
  for (int i = 0; i < 4; ++i) {
    float a = Phase(i, 4) + kPi / 4.0f;
    Plate(&r, {32 + 10 * std::cos(a - 0.4f), 32 + 10 * std::sin(a - 0.4f),
               32 + 27 * std::cos(a - 0.3f), 32 + 27 * std::sin(a - 0.3f),
               32 + 27 * std::cos(a + 0.3f), 32 + 27 * std::sin(a + 0.3f),
               32 + 10 * std::cos(a + 0.4f), 32 + 10 * std::sin(a + 0.4f)},
          5.0f, 2.0f, kBrass);
  }
  Dome(&r, 32, 32, 19.0f, 19.0f, 11.0f, wreck ? kChitin : kGunmetal, 0.0f, 2.0f);
  if (!wreck) {
    const float pulse = 0.5f + 0.5f * std::cos(Phase(f, 4));
    Dome(&r, 32, 32, 8.0f, 8.0f, 4.0f, kTeal, 9.0f);
    Glow(&r, 32, 32, 8.0f, Rgb{255, 80, 220}, 0.5f + 1.0f * pulse);
  } else {
    const uint32_t seed = 331 + static_cast<uint32_t>(f);
    Tint(&r, 32, 32, 11.0f, 11.0f, kVoid);
    Groove(&r, 32, 32, 32, 32, 11.0f, 8.0f);
    Groove(&r, 18, 14, 30, 30, 1.5f, 3.0f);
    Groove(&r, 46, 48, 36, 34, 1.5f, 3.0f);
    Bumps(&r, kChitin, 2.5f, 2.5f, seed);
    Glow(&r, 32, 32, 8.0f, kOrange, 0.5f + 0.1f * static_cast<float>(f - 4));
  }
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintSideGun(PixelImage* sheet, CellRect c, int f) {
  // Faces down: the barrels point to the bottom of the cell.
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) Limb(&r, 48 + s * 8, 44, 4.5f, 48 + s * 8, 90, 3.5f, 5.0f, kBrass, 6.0f);
  Dome(&r, 48, 40, 26.0f, 24.0f, 12.0f, f == 0 ? kGunmetal : kChitin, 0.0f, 3.0f);
  Plate(&r, {30, 22, 66, 22, 60, 56, 36, 56}, 4.0f, 3.0f, kBruise, 8.0f);
  Bumps(&r, kBruise, 1.0f, 3.0f, 341);
  for (float s : {-1.0f, 1.0f}) Dome(&r, 48 + s * 8, 62, 5.0f, 4.0f, 3.0f, kGunmetal, 8.0f);
  Dome(&r, 48, 38, 6.0f, 6.0f, 3.0f, kFlesh, 11.0f);
  Glow(&r, 48, 38, 6.0f, Rgb{255, 70, 70}, f == 0 ? 1.0f : 0.2f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintGunship(PixelImage* sheet, CellRect c, int f) {
  // A carrier organism riveted into a gun frame. Faces down: the cannon at the bottom.
  Relief r = NewRelief(c.w, c.h);
  const float cx = 96.0f;
  const bool hurt = f == 1;
  for (float s : {-1.0f, 1.0f}) {
    // Wings of membrane on bone struts.
    Plate(&r, {cx + s * 30, 60, cx + s * 90, 40, cx + s * 86, 80, cx + s * 60, 120, cx + s * 30, 118},
          4.0f, 4.0f, kBruise);
    Limb(&r, cx + s * 30, 70, 6.0f, cx + s * 88, 42, 2.5f, 6.0f, kBone, 3.0f);
    Limb(&r, cx + s * 32, 100, 5.0f, cx + s * 84, 80, 2.0f, 5.0f, kBone, 3.0f);
    Limb(&r, cx + s * 26, 52, 7.0f, cx + s * 50, 36, 5.0f, 6.0f, kGunmetal, 2.0f);
    Dome(&r, cx + s * 52, 32, 11.0f, 15.0f, 9.0f, kGunmetal, 2.0f);
    Glow(&r, cx + s * 52, 21, 8.0f, kOrange, 1.2f);
  }
  Bumps(&r, kBruise, 1.5f, 4.0f, 351);
  Dome(&r, cx, 88, 34.0f, 62.0f, 22.0f, kFlesh, 0.0f, 4.0f);
  Bumps(&r, kFlesh, 1.6f, 4.5f, 352);
  for (float y : {54.0f, 74.0f, 94.0f, 114.0f}) Groove(&r, cx - 30, y - 6, cx + 30, y + 2, 1.8f, 3.0f);
  // The gun frame strapped over it, and the cannon.
  Plate(&r, {cx - 16, 40, cx + 16, 40, cx + 20, 140, cx - 20, 140}, 5.0f, 3.0f, kGunmetal, 20.0f);
  Limb(&r, cx, 120, 9.0f, cx, 184, 7.0f, 8.0f, kBrass, 24.0f);
  Limb(&r, cx - 12, 150, 3.0f, cx + 12, 150, 3.0f, 3.0f, kGunmetal, 30.0f);
  Dome(&r, cx, 182, 8.0f, 5.0f, 3.0f, kGunmetal, 26.0f);
  for (float y : {56.0f, 80.0f, 104.0f, 128.0f})
    for (float s : {-1.0f, 1.0f}) Dome(&r, cx + s * 12, y, 2.5f, 2.5f, 2.0f, kBrass, 25.0f);
  Dome(&r, cx, 36, 9.0f, 8.0f, 5.0f, kTeal, 22.0f);
  Glow(&r, cx, 36, 8.0f, Rgb{255, 80, 200}, hurt ? 0.3f : 1.2f);
  if (hurt) {
    Groove(&r, cx - 24, 60, cx - 4, 100, 2.0f, 5.0f);
    Groove(&r, cx + 10, 90, cx + 26, 130, 2.0f, 5.0f);
    Glow(&r, cx - 14, 80, 8.0f, kOrange, 1.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

bool GenerateEnemies(const GenContext& ctx) {
  const SheetLayout* layout = FindSheet("data\\teki_stage_xx.bmp");
  PixelImage sheet = NewSheet(*layout);
  // Sequence 0 is a single pixel of colour key: the invisible objects' image.
  PaintFrames(kEnemySeqs, 32, [&](CellRect c, int f, int) { PaintMissile(&sheet, c, f); });
  PaintFrames(kEnemySeqs, 10, [&](CellRect c, int f, int) { PaintPlatformGun(&sheet, c, f); });
  PaintFrames(kEnemySeqs, 11, [&](CellRect c, int f, int) { PaintSnake(&sheet, c, f); });
  PaintFrames(kEnemySeqs, 12, [&](CellRect c, int f, int) { PaintHoverGunner(&sheet, c, f); });
  PaintFrames(kEnemySeqs, 13, [&](CellRect c, int f, int) { PaintGroundTarget(&sheet, c, f); });
  PaintFrames(kEnemySeqs, 14, [&](CellRect c, int f, int) { PaintSideGun(&sheet, c, f); });
  PaintFrames(kEnemySeqs, 15, [&](CellRect c, int f, int) { PaintGunship(&sheet, c, f); });
  return WriteGamePicture(ctx, layout->path, sheet);
}

}  // namespace

K2_GENERATOR("art_enemies", GenerateEnemies);
