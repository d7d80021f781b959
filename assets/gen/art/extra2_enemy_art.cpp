// Stage 17's regular enemies (teki_stage_x2_d.bmp): the ash armada's swarmers, gunships,
// ground guns, tanks, battleships and its descending fortress. Each picture keeps the
// points its behaviour fires from: the flier's chin gun 48 px below its middle and wing guns
// at 24 px to either side and 60 px below, the spinner's two guns 61 px out at 100/1024 of a
// turn either side of its nose, the battleship's gun 32 px toward its stern, the tank's gun
// 32 px ahead.
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/extra2_enemy_art.h"
#include "stages/extra2_enemy_sheet.h"
#include "stages/stage_data.h"

namespace art::x2 {

namespace {

// A regular polygon of n corners round (cx, cy), turned by `turn` radians.
std::vector<float> Ring(float cx, float cy, float rad, int n, float turn, float squash = 1.0f) {
  std::vector<float> p;
  for (int i = 0; i < n; ++i) {
    const float a = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    p.push_back(cx + rad * std::cos(a));
    p.push_back(cy + rad * squash * std::sin(a));
  }
  return p;
}

}  // namespace

// ---- The swarmer 231 ------------------------------------------------------------------------

void PaintSwarmer(PixelImage* sheet, CellRect c, int f, int frames) {
  // A small dart of soot under an ash back plate, beating its angular wings; an ember eye at
  // the nose (down) and an exhaust behind it (up) that flares with the beat.
  const float cx = 32.0f;
  const float beat = static_cast<float>(f % 2);  // 0 spread, 1 swept back
  Exhaust(sheet, c, cx, 15.0f, 0.0f, -1.0f, 7.0f + 4.0f * beat, 3.2f);
  Relief r = NewRelief(c.w, c.h);
  const float span = 26.0f - 7.0f * beat, tipY = 22.0f - 8.0f * beat;
  for (float s : {-1.0f, 1.0f}) {
    Armour(&r, {cx + s * 4, 24, cx + s * span, tipY, cx + s * (span - 3), tipY + 6, cx + s * 6, 40}, 2.5f, 1.0f,
           kAshPlate, 1.2f);
    Limb(&r, cx + s * 5, 28, 1.2f, cx + s * (span - 2), tipY + 2, 0.8f, 1.5f, kOxide, 3.0f);
    Lamp(&r, cx + s * (span - 2), tipY + 3, 1.3f, Wave(f, frames, 1.0f, s > 0 ? 0.0f : kPi), 3.0f);
  }
  Limb(&r, cx, 14, 4.0f, cx, 46, 3.0f, 6.0f, kSoot, 1.0f);
  Armour(&r, {cx, 17, cx + 5, 26, cx + 4, 38, cx, 44, cx - 4, 38, cx - 5, 26}, 2.5f, 5.0f, kAshPlate, 1.2f);
  Seam(&r, cx, 20, cx, 40, 0.4f);
  Nozzle(&r, cx, 15, 3.2f, 0.5f + 0.5f * beat, 4.0f);
  Lamp(&r, cx, 47, 2.6f, 0.8f, 4.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The deep turret 232 -------------------------------------------------------------------

void PaintDeepTurret(PixelImage* sheet, CellRect c, int f, int) {
  // A squat emplacement on the plain seen from above: an octagonal soot base under an ash
  // skirt, a rusted race and an armoured dome whose gun points down the screen, the way it
  // fires. Frame 1 is the wreck: the dome burst, the gun snapped short, smoke rising.
  const float cx = 48.0f, cy = 44.0f;
  const bool wreck = f == 1;
  Relief r = NewRelief(c.w, c.h);
  Plate(&r, Ring(cx, cy + 2, 34.0f, 8, kPi / 8.0f), 4.0f, 2.0f, kSoot, 0.0f);
  for (int i = 0; i < 4; ++i) {
    const float a = kPi / 4.0f + kPi * 0.5f * static_cast<float>(i);
    const float x = cx + 25.0f * std::cos(a), y = cy + 2 + 25.0f * std::sin(a);
    Armour(&r, {x - 8, y - 6, x + 8, y - 6, x + 8, y + 6, x - 8, y + 6}, 2.5f, 3.5f, kAshPlate, 1.2f);
    Bolts(&r, {x - 5, y - 3, x + 5, y - 3, x - 5, y + 3, x + 5, y + 3}, 0.9f, 6.0f);
  }
  Dome(&r, cx, cy, 21.0f, 21.0f, 4.0f, kOxide, 5.0f);
  Groove(&r, cx, cy, cx, cy, 18.0f, 1.2f);
  if (!wreck) {
    Cannon(&r, cx - 5, cy + 8, cx - 5, cy + 44, 2.6f, 12.0f);
    Cannon(&r, cx + 5, cy + 8, cx + 5, cy + 44, 2.6f, 12.0f);
    Armour(&r, Ring(cx, cy, 16.0f, 8, kPi / 8.0f), 8.0f, 7.0f, kAshPlate, 4.0f);
    Armour(&r, {cx - 9, cy + 6, cx + 9, cy + 6, cx + 7, cy + 15, cx - 7, cy + 15}, 4.0f, 13.0f, kAshPlate, 1.5f);
    Vent(&r, cx, cy - 9, 14.0f, 6.0f, 0.6f, 14.0f);
    Lamp(&r, cx + 9, cy - 2, 2.0f, 1.0f, 14.0f);
    Lamp(&r, cx - 9, cy - 2, 2.0f, 1.0f, 14.0f);
  } else {
    Cannon(&r, cx - 5, cy + 8, cx - 7, cy + 22, 3.2f, 8.0f);
    Limb(&r, cx + 5, cy + 8, 3.5f, cx + 11, cy + 19, 2.5f, 3.0f, kOxide, 7.0f);
    Plate(&r, {cx - 15, cy - 6, cx - 4, cy - 15, cx + 10, cy - 13, cx + 4, cy - 2, cx - 9, cy + 6}, 5.0f, 2.0f,
          kAshPlate, 7.0f);
    Plate(&r, {cx + 6, cy + 2, cx + 15, cy - 3, cx + 16, cy + 9, cx + 8, cy + 12}, 4.0f, 1.5f, kAshPlate, 6.0f);
    Dome(&r, cx + 2, cy + 1, 7.0f, 6.0f, 2.0f, kVoid, 6.0f);
    Glow(&r, cx + 2, cy + 1, 9.0f, kArmadaLight, 1.2f);
    Damage(&r, cx, cy + 2, 30.0f, 30.0f, 1.0f, 2321);
  }
  RenderRelief(r, sheet, c.x, c.y);
  if (wreck) {
    // Still burning in the burst dome, its smoke leaning away on the wind.
    Smoke(sheet, c, cx + 2, cy - 1, -0.35f, -1.0f, 40.0f, 8.0f, 2322);
    Fire(sheet, c, cx + 2, cy + 1, -0.3f, -1.0f, 7.0f, 2323);
  }
}

// ---- The ring gun 233 ----------------------------------------------------------------------

void PaintRingGun(PixelImage* sheet, CellRect c, int f, int frames) {
  // Eight short guns on a turning ring round an ember core, the way it fires its rings of
  // eight; the ring turns an eighth of a turn over the loop so it never jumps, and a light
  // runs round it. The last frame is the wreck.
  const float cx = 48.0f, cy = 48.0f;
  const bool wreck = f == frames - 1;
  const int loop = frames - 1;
  const float turn = wreck ? 0.2f : (kPi / 4.0f) * static_cast<float>(f) / static_cast<float>(loop);
  Relief r = NewRelief(c.w, c.h);
  Plate(&r, Ring(cx, cy, 36.0f, 12, 0.0f), 3.5f, 2.0f, kSoot, 0.0f);
  Bolts(&r, Ring(cx, cy, 33.0f, 12, kPi / 12.0f), 1.0f, 3.5f);
  Dome(&r, cx, cy, 29.0f, 29.0f, 3.0f, kOxide, 3.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = turn + kPi / 4.0f * static_cast<float>(i);
    const float ca = std::cos(a), sa = std::sin(a);
    if (wreck && i % 3 == 1) {
      Limb(&r, cx + 18 * ca, cy + 18 * sa, 2.8f, cx + 24 * ca + 4 * sa, cy + 24 * sa - 4 * ca, 2.2f, 2.5f, kOxide, 4.0f);
      continue;
    }
    Cannon(&r, cx + 14 * ca, cy + 14 * sa, cx + (wreck ? 24.0f : 31.0f) * ca, cy + (wreck ? 24.0f : 31.0f) * sa,
           2.3f, 6.0f);
  }
  Armour(&r, Ring(cx, cy, 19.0f, 8, turn + kPi / 8.0f), 5.0f, 7.0f, kAshPlate, 2.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = turn + kPi / 4.0f * (static_cast<float>(i) + 0.5f);
    const float lit = wreck ? 0.0f : std::pow(Wave(i, 8, 1.0f, -Phase(f, loop)), 4.0f);
    Lamp(&r, cx + 15.0f * std::cos(a), cy + 15.0f * std::sin(a), 1.5f, lit, 12.0f);
  }
  if (!wreck) {
    Dome(&r, cx, cy, 9.0f, 9.0f, 4.0f, kSoot, 12.0f);
    Lamp(&r, cx, cy, 5.0f, 0.45f + 0.55f * Wave(f, loop), 14.0f);
  } else {
    Dome(&r, cx, cy, 10.0f, 9.0f, 2.0f, kVoid, 10.0f);
    Glow(&r, cx, cy, 12.0f, kArmadaLight, 1.1f);
    Damage(&r, cx, cy, 30.0f, 30.0f, 1.0f, 2331);
  }
  RenderRelief(r, sheet, c.x, c.y);
  if (wreck) {
    Smoke(sheet, c, cx, cy - 2, -0.35f, -1.0f, 42.0f, 8.0f, 2332);
    Fire(sheet, c, cx, cy, -0.3f, -1.0f, 8.0f, 2333);
  }
}

// ---- The rolling tank 234 ------------------------------------------------------------------

void PaintTank(PixelImage* sheet, CellRect c, int f, int) {
  // A heavy tank seen from above, nose down: two rusted treads, a soot hull under ash armour,
  // an engine deck at the back with its stacks glowing, and a turret whose short, heavy gun
  // ends 32 px ahead of the middle, where it fires. Frame 1 is the wreck: the turret blown
  // off its ring and lying askew, a tread thrown, fire in the hull.
  const float cx = 80.0f;
  const bool wreck = f == 1;
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    if (wreck && s > 0) {
      Tread(&r, cx + 44, 34, cx + 44, 92, 17.0f, 0.0f, 0.0f);
      Tread(&r, cx + 48, 98, cx + 54, 132, 17.0f, 0.4f, 0.0f);
    } else {
      Tread(&r, cx + s * 44, 26, cx + s * 44, 134, 17.0f, 0.0f, 0.0f);
    }
  }
  Armour(&r, {cx - 36, 30, cx + 36, 30, cx + 38, 120, cx + 28, 136, cx - 28, 136, cx - 38, 120}, 6.0f, 2.0f, kSoot,
         2.0f);
  for (float s : {-1.0f, 1.0f}) {
    // Side skirts over the treads.
    Armour(&r, {cx + s * 34, 38, cx + s * 53, 40, cx + s * 53, 118, cx + s * 34, 120}, 3.0f, 7.0f, kAshPlate, 1.5f);
    Bolts(&r, {cx + s * 43, 46, cx + s * 43, 66, cx + s * 43, 86, cx + s * 43, 106}, 1.1f, 10.0f);
  }
  // The glacis plate at the nose and the engine deck behind.
  Armour(&r, {cx - 30, 112, cx + 30, 112, cx + 24, 132, cx - 24, 132}, 4.0f, 8.0f);
  Armour(&r, {cx - 28, 32, cx + 28, 32, cx + 28, 52, cx - 28, 52}, 3.0f, 8.0f, kAshPlate, 1.2f);
  for (float s : {-1.0f, 1.0f}) {
    Vent(&r, cx + s * 14, 42, 18.0f, 12.0f, wreck ? 0.2f : 0.8f, 10.0f, true);
    Nozzle(&r, cx + s * 24, 28, 4.0f, wreck ? 0.0f : 0.9f, 9.0f);
  }
  Lamp(&r, cx - 20, 128, 2.2f, wreck ? 0.0f : 1.0f, 12.0f);
  Lamp(&r, cx + 20, 128, 2.2f, wreck ? 0.0f : 1.0f, 12.0f);
  if (!wreck) {
    Dome(&r, cx, 80, 26.0f, 26.0f, 3.0f, kOxide, 8.0f);
    Cannon(&r, cx, 92, cx, 122, 4.5f, 18.0f);
    Armour(&r, {cx - 20, 64, cx - 8, 56, cx + 8, 56, cx + 20, 64, cx + 22, 88, cx + 10, 100, cx - 10, 100, cx - 22, 88},
           9.0f, 11.0f, kAshPlate, 3.0f);
    Armour(&r, {cx - 8, 64, cx + 8, 64, cx + 9, 76, cx - 9, 76}, 2.0f, 20.0f, kAshPlate, 1.0f);
    Dome(&r, cx + 12, 70, 4.0f, 4.0f, 2.5f, kSoot, 20.0f);
    Lamp(&r, cx - 12, 86, 2.0f, 1.0f, 20.0f);
    Lamp(&r, cx + 12, 86, 2.0f, 0.6f, 20.0f);
  } else {
    // The ring torn open, the turret lying askew off its side.
    Dome(&r, cx, 80, 24.0f, 24.0f, 2.0f, kVoid, 6.0f);
    Glow(&r, cx, 80, 22.0f, kArmadaLight, 1.3f);
    Plate(&r, {cx - 38, 72, cx - 24, 60, cx - 8, 64, cx - 6, 86, cx - 22, 98, cx - 38, 90}, 7.0f, 2.5f, kAshPlate, 9.0f);
    Cannon(&r, cx - 22, 94, cx - 34, 110, 4.5f, 12.0f);
    Damage(&r, cx, 80, 44.0f, 52.0f, 1.0f, 2341);
  }
  RenderRelief(r, sheet, c.x, c.y);
  if (wreck) {
    // The hull burns through the torn ring; the thrown turret smoulders.
    Smoke(sheet, c, cx, 74, -0.3f, -1.0f, 70.0f, 13.0f, 2342);
    Fire(sheet, c, cx + 2, 80, -0.3f, -1.0f, 13.0f, 2343);
    Fire(sheet, c, cx - 24, 84, -0.5f, -1.0f, 6.0f, 2344);
  }
}

// ---- The ground battleship 235 -------------------------------------------------------------

void PaintBattleship(PixelImage* sheet, CellRect c, int f, int) {
  // A ground battleship seen from above, bow right: a soot hull under ash deck armour, a
  // bridge amidships with two funnels, a turret at the bow and one at the stern, and the
  // broadside gun 32 px toward the stern that points down the screen, where its bullets go.
  // Frames 1..3 are its damage, each keeping the last one's: shell holes, then a funnel
  // gone and fires, then the hull cracked across and burning end to end.
  const float cy = 48.0f;
  Relief r = NewRelief(c.w, c.h);
  Armour(&r, {10, cy - 18, 120, cy - 25, 158, cy - 20, 184, cy, 158, cy + 20, 120, cy + 25, 10, cy + 18, 6, cy},
         7.0f, 0.0f, kSoot, 3.0f);
  PanelPlate(&r, {18, cy - 13, 118, cy - 19, 150, cy - 14, 170, cy, 150, cy + 14, 118, cy + 19, 18, cy + 13}, 3.0f,
             6.0f, 16.0f, 2350, kAshPlate, 1.5f);
  // The bridge and its funnels.
  Armour(&r, {82, cy - 14, 116, cy - 14, 122, cy - 6, 122, cy + 6, 116, cy + 14, 82, cy + 14}, 6.0f, 9.0f,
         kAshPlate, 2.0f);
  Armour(&r, {98, cy - 8, 114, cy - 8, 118, cy, 114, cy + 8, 98, cy + 8}, 4.0f, 15.0f, kAshPlate, 1.5f);
  for (float y : {cy - 4.0f, cy + 4.0f}) Lamp(&r, 113, y, 1.5f, 1.0f, 19.0f);
  const bool funnelGone = f >= 2;
  Nozzle(&r, 90, cy - 6, 5.0f, 0.7f, 15.0f);
  if (!funnelGone) Nozzle(&r, 90, cy + 6, 5.0f, 0.7f, 15.0f);
  Vent(&r, 140, cy, 10.0f, 16.0f, 0.4f, 9.0f, true);
  // Turrets: bow (forward), stern (aft) and the broadside gun at x = 64.
  Dome(&r, 150, cy, 10.0f, 10.0f, 3.0f, kOxide, 9.0f);
  Cannon(&r, 152, cy - 3, 176, cy - 3, 2.0f, 14.0f);
  Cannon(&r, 152, cy + 3, 176, cy + 3, 2.0f, 14.0f);
  Armour(&r, Ring(150, cy, 8.0f, 6, 0.0f), 4.0f, 12.0f, kAshPlate, 1.5f);
  Dome(&r, 30, cy, 9.0f, 9.0f, 3.0f, kOxide, 9.0f);
  Cannon(&r, 28, cy, 8, cy, 2.2f, 14.0f);
  Armour(&r, Ring(30, cy, 7.5f, 6, kPi / 6.0f), 4.0f, 12.0f, kAshPlate, 1.5f);
  Dome(&r, 64, cy, 13.0f, 13.0f, 3.0f, kOxide, 9.0f);
  Cannon(&r, 60, cy + 4, 60, cy + 30, 2.6f, 15.0f);
  Cannon(&r, 68, cy + 4, 68, cy + 30, 2.6f, 15.0f);
  Armour(&r, {54, cy - 10, 74, cy - 10, 76, cy + 6, 70, cy + 11, 58, cy + 11, 52, cy + 6}, 5.0f, 12.0f, kAshPlate, 2.0f);
  Lamp(&r, 64, cy - 4, 1.8f, 1.0f, 17.0f);
  // Running lights along the deck edge.
  for (float x : {40.0f, 130.0f})
    for (float s : {-1.0f, 1.0f}) Lamp(&r, x, cy + s * 16, 1.3f, 0.9f, 9.0f);
  // Damage: each stage adds its own wounds on top of those before. The first must read at
  // a glance in the heat of a fight: a shell has burst on the fore deck, peeling a plate
  // up from the hull, scorching the armour round it black and setting a fire whose smoke
  // streams off the ship.
  if (f >= 1) {
    Damage(&r, 126, cy, 34.0f, 16.0f, 1.0f, 2351);
    Tint(&r, 132, cy - 5, 17.0f, 11.0f, kSoot);
    Tint(&r, 132, cy - 5, 11.0f, 7.0f, kOxide);
    Dome(&r, 133, cy - 6, 6.5f, 5.0f, 1.0f, kVoid, 8.0f);
    Glow(&r, 133, cy - 6, 9.0f, kArmadaLight, 1.5f);
    // The plate torn up off the deck, bent forward.
    Plate(&r, {140, cy - 15, 152, cy - 13, 150, cy - 4, 141, cy - 6}, 3.0f, 1.2f, kAshPlate, 12.0f);
    Seam(&r, 142, cy - 12, 149, cy - 6, 0.5f);
    Tint(&r, 112, cy + 9, 8.0f, 5.0f, kSoot);
    Dome(&r, 112, cy + 9, 3.0f, 2.5f, 1.0f, kVoid, 8.0f);
    Glow(&r, 112, cy + 9, 5.0f, kArmadaLight, 1.1f);
  }
  if (f >= 2) {
    Damage(&r, 60, cy, 40.0f, 16.0f, 0.9f, 2352);
    Tint(&r, 90, cy + 6, 12.0f, 9.0f, kSoot);
    Dome(&r, 90, cy + 6, 6.0f, 5.0f, 1.0f, kVoid, 12.0f);
    Glow(&r, 90, cy + 6, 8.0f, kArmadaLight, 1.3f);
    Tint(&r, 52, cy - 8, 10.0f, 6.0f, kSoot);
  }
  if (f >= 3) {
    Damage(&r, 96, cy, 80.0f, 20.0f, 1.0f, 2353);
    Groove(&r, 104, cy - 26, 96, cy - 6, 2.0f, 6.0f);
    Groove(&r, 96, cy - 6, 102, cy + 10, 2.0f, 6.0f);
    Groove(&r, 102, cy + 10, 94, cy + 26, 2.0f, 6.0f);
    Glow(&r, 99, cy, 12.0f, kArmadaLight, 1.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
  // Fires and their smoke, over the deck.
  if (f >= 1) {
    Smoke(sheet, c, 133, cy - 7, -0.5f, -1.0f, 34.0f, 6.0f, 2354, f, 4);
    Fire(sheet, c, 133, cy - 6, -0.4f, -1.0f, 9.0f, 2355);
    Fire(sheet, c, 112, cy + 8, -0.5f, -1.0f, 5.0f, 2356);
  }
  if (f >= 2) {
    Smoke(sheet, c, 90, cy + 4, -0.4f, -1.0f, 42.0f, 7.0f, 2357, f, 4);
    Fire(sheet, c, 90, cy + 6, -0.3f, -1.0f, 10.0f, 2358);
    Fire(sheet, c, 54, cy - 7, -0.6f, -1.0f, 6.0f, 2359);
  }
  if (f >= 3) {
    Smoke(sheet, c, 100, cy - 2, -0.3f, -1.0f, 44.0f, 9.0f, 2360, f, 4);
    Fire(sheet, c, 99, cy, -0.2f, -1.0f, 12.0f, 2361);
    Fire(sheet, c, 70, cy + 10, -0.5f, -1.0f, 7.0f, 2362);
  }
}

// ---- The circling flier 237 and the waypoint flier 241 ---------------------------------------

void PaintFlier(PixelImage* sheet, CellRect c, int f, int frames) {
  // A heavy gunship nose down: a soot fuselage under ash armour, broad wings carrying two
  // ducted fans whose blades turn over the loop, a chin gun ending 48 px below the middle and
  // a wing gun either side ending 60 px below it, 24 px out; twin exhausts flicker behind.
  const float cx = 72.0f;
  const float turn = (kPi * 0.5f) * static_cast<float>(f) / static_cast<float>(frames);
  for (float s : {-1.0f, 1.0f})
    Exhaust(sheet, c, cx + s * 7, 22.0f, 0.0f, -1.0f, 9.0f + 5.0f * Wave(f, frames, 2.0f, s), 3.6f);
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Armour(&r, {cx + s * 10, 40, cx + s * 64, 58, cx + s * 64, 76, cx + s * 26, 90, cx + s * 10, 88}, 4.0f, 2.0f,
           kAshPlate, 2.0f);
    Seam(&r, cx + s * 14, 52, cx + s * 58, 64, 0.4f);
    // The wing gun: from the wing's leading edge down to 60 px below the middle.
    Cannon(&r, cx + s * 24, 80, cx + s * 24, 130, 3.0f, 6.0f);
    Dome(&r, cx + s * 24, 82, 6.0f, 7.0f, 3.0f, kSoot, 5.0f);
    // The fan: an oxide duct, a soot well and four ash blades.
    const float fx = cx + s * 46, fy = 66.0f;
    Dome(&r, fx, fy, 16.0f, 16.0f, 4.0f, kOxide, 5.0f);
    Groove(&r, fx, fy, fx, fy, 13.0f, 6.0f);
    Tint(&r, fx, fy, 13.0f, 13.0f, kVoid);
    for (int b = 0; b < 4; ++b) {
      const float a = s * turn + kPi * 0.5f * static_cast<float>(b) + 0.3f;
      Limb(&r, fx, fy, 2.8f, fx + 12.0f * std::cos(a), fy + 12.0f * std::sin(a), 2.0f, 1.2f, kAshPlate, 4.0f);
    }
    Glow(&r, fx, fy, 13.0f, kArmadaLight, 0.35f + 0.3f * Wave(f, frames, 1.0f, s));
    Dome(&r, fx, fy, 4.0f, 4.0f, 2.5f, kSoot, 6.0f);
    Lamp(&r, cx + s * 62, 72, 1.8f, Wave(f, frames, 1.0f, s > 0 ? 0.0f : kPi), 8.0f);
  }
  Limb(&r, cx, 24, 9.0f, cx, 104, 8.0f, 10.0f, kSoot, 2.0f);
  Armour(&r, {cx - 9, 30, cx + 9, 30, cx + 12, 60, cx + 10, 92, cx, 104, cx - 10, 92, cx - 12, 60}, 5.0f, 9.0f,
         kAshPlate, 2.0f);
  Seam(&r, cx - 10, 62, cx + 10, 62, 0.5f);
  Vent(&r, cx, 44, 12.0f, 14.0f, 0.3f + 0.5f * Wave(f, frames, 2.0f), 13.0f);
  for (float s : {-1.0f, 1.0f}) Nozzle(&r, cx + s * 7, 24, 4.0f, 0.5f + 0.5f * Wave(f, frames, 2.0f, s), 9.0f);
  Cannon(&r, cx, 96, cx, 118, 3.6f, 13.0f, 0.15f + 0.35f * Wave(f, frames));
  // The cockpit: a slit of ember glass.
  Dome(&r, cx, 82, 5.0f, 8.0f, 2.0f, kVoid, 14.0f);
  Glow(&r, cx, 82, 7.0f, kArmadaLight, 0.7f + 0.5f * Wave(f, frames, 1.0f, 1.0f));
  Bolts(&r, {cx - 7, 70, cx + 7, 70, cx - 6, 36, cx + 6, 36}, 1.1f, 14.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The twin-gun spinner 238 --------------------------------------------------------------

void PaintSpinner(PixelImage* sheet, CellRect c, int f, int frames) {
  // A round war machine, nose down: an ash-armoured hull round a turning rotor of six blades,
  // lights running round its rim, and two gun arms whose muzzles lie 61 px from the middle,
  // 100/1024 of a turn either side of the nose.
  const float cx = 72.0f, cy = 72.0f;
  const float turn = (kPi / 3.0f) * static_cast<float>(f) / static_cast<float>(frames);
  Relief r = NewRelief(c.w, c.h);
  const float side = 100.0f / 1024.0f * 2.0f * kPi;
  for (float s : {-1.0f, 1.0f}) {
    const float a = kPi * 0.5f + s * side;
    const float mx = cx + 61.0f * std::cos(a), my = cy + 61.0f * std::sin(a);
    const float bx = cx + 26.0f * std::cos(a), by = cy + 26.0f * std::sin(a);
    Armour(&r, {bx - 8, by - 8, bx + 8, by - 8, bx + s * 4 + 6, by + 16, bx + s * 4 - 6, by + 16}, 4.0f, 3.0f,
           kAshPlate, 1.5f);
    Cannon(&r, bx, by, mx, my, 3.4f, 6.0f, 0.2f + 0.4f * Wave(f, frames));
  }
  Plate(&r, Ring(cx, cy, 38.0f, 12, 0.0f), 6.0f, 3.0f, kSoot, 0.0f);
  for (int i = 0; i < 6; ++i) {
    const float a0 = kPi / 3.0f * static_cast<float>(i) + kPi / 6.0f;
    std::vector<float> p;
    for (float a : {a0 - 0.42f, a0 + 0.42f}) {
      p.push_back(cx + 36.0f * std::cos(a)), p.push_back(cy + 36.0f * std::sin(a));
    }
    for (float a : {a0 + 0.34f, a0 - 0.34f}) {
      p.push_back(cx + 23.0f * std::cos(a)), p.push_back(cy + 23.0f * std::sin(a));
    }
    Armour(&r, p, 4.0f, 5.0f, kAshPlate, 1.5f);
  }
  for (int i = 0; i < 12; ++i) {
    const float a = kPi / 6.0f * static_cast<float>(i);
    const float lit = std::pow(Wave(i, 12, 1.0f, -Phase(f, frames)), 5.0f);
    Lamp(&r, cx + 31.0f * std::cos(a), cy + 31.0f * std::sin(a), 1.4f, lit, 8.0f);
  }
  Dome(&r, cx, cy, 20.0f, 20.0f, 3.0f, kOxide, 7.0f);
  Groove(&r, cx, cy, cx, cy, 17.0f, 6.0f);
  Tint(&r, cx, cy, 17.0f, 17.0f, kVoid);
  for (int b = 0; b < 6; ++b) {
    const float a = turn + kPi / 3.0f * static_cast<float>(b);
    Limb(&r, cx, cy, 3.0f, cx + 15.0f * std::cos(a), cy + 15.0f * std::sin(a), 2.2f, 1.2f, kAshPlate, 5.0f);
  }
  Glow(&r, cx, cy, 17.0f, kArmadaLight, 0.25f + 0.25f * Wave(f, frames, 2.0f));
  Dome(&r, cx, cy, 6.0f, 6.0f, 3.0f, kSoot, 7.0f);
  Lamp(&r, cx, cy + 27, 3.0f, 0.7f + 0.3f * Wave(f, frames), 9.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

// ---- The descending fortress 239 -----------------------------------------------------------

void PaintFortress(PixelImage* sheet, CellRect c, int f, int frames) {
  // A flying fortress seen from above: a long soot hull in tiers of ash armour, pointed at both
  // ends, four engine pods at its corners breathing ember, a gun ring of eight at its heart
  // (it fires rings of eight) turning over the loop, lamps blinking down its spine.
  const float cx = 96.0f, cy = 160.0f;
  const float turn = (kPi / 4.0f) * static_cast<float>(f) / static_cast<float>(frames);
  Relief r = NewRelief(c.w, c.h);
  std::vector<float> pylons;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const float px = cx + sx * 58, py = cy + sy * 96;
      Armour(&r, {px - 16, py - 24, px + 16, py - 24, px + 18, py + 24, px - 18, py + 24}, 7.0f, 3.0f, kSoot, 3.0f);
      PanelPlate(&r, {px - 12, py - 18, px + 12, py - 18, px + 13, py + 12, px - 13, py + 12}, 3.0f, 9.0f, 13.0f,
                 2392u + static_cast<uint32_t>(pylons.size()), kAshPlate, 1.5f);
      const float heat = Wave(f, frames, 1.0f, (sx + 2.0f * sy) * 0.8f);
      pylons.push_back(px), pylons.push_back(py);
      Nozzle(&r, px, py + sy * 17, 6.5f, heat, 8.0f);
      Lamp(&r, px + sx * 12, py - sy * 14, 1.8f, Wave(f, frames, 2.0f, sx * sy), 12.0f);
    }
  PanelPlate(&r, {cx, 12, cx + 30, 50, cx + 44, 110, cx + 48, cy, cx + 44, 210, cx + 30, 270, cx, 308, cx - 30, 270,
              cx - 44, 210, cx - 48, cy, cx - 44, 110, cx - 30, 50},
             8.0f, 0.0f, 22.0f, 2393, kSoot, 4.0f);
  // Pylons out to the engine pods, over the hull's rim.
  for (size_t i = 0; i + 1 < pylons.size(); i += 2) {
    const float px = pylons[i], py = pylons[i + 1], sx = px < cx ? -1.0f : 1.0f;
    Limb(&r, cx + sx * 26, py, 5.0f, px - sx * 12, py, 4.5f, 4.0f, kOxide, 7.0f);
    Bolts(&r, {cx + sx * 34, py, px - sx * 16, py}, 1.5f, 10.0f);
  }
  for (float sy : {-1.0f, 1.0f}) {
    PanelPlate(&r, {cx, cy + sy * 140, cx + 24, cy + sy * 104, cx + 36, cy + sy * 48, cx - 36, cy + sy * 48,
                    cx - 24, cy + sy * 104},
               5.0f, 8.0f, 18.0f, sy > 0 ? 2394u : 2395u, kAshPlate, 2.0f);
    PanelPlate(&r, {cx, cy + sy * 118, cx + 14, cy + sy * 96, cx + 18, cy + sy * 62, cx - 18, cy + sy * 62,
                    cx - 14, cy + sy * 96},
               4.0f, 13.0f, 12.0f, sy > 0 ? 2396u : 2397u, kAshPlate, 1.5f);
    for (float s : {-1.0f, 1.0f}) Vent(&r, cx + s * 30, cy + sy * 62, 8.0f, 20.0f, Wave(f, frames, 1.0f, sy), 12.0f, true);
    Seam(&r, cx - 30, cy + sy * 76, cx + 30, cy + sy * 76, 0.5f);
    for (int i = 0; i < 3; ++i)
      Lamp(&r, cx, cy + sy * (72.0f + 14.0f * static_cast<float>(i)), 1.8f,
           std::pow(Wave(f, frames, 1.0f, -1.6f * static_cast<float>(i) + (sy > 0 ? kPi : 0.0f)), 3.0f), 17.0f);
  }
  // The gun ring at the heart.
  Dome(&r, cx, cy, 44.0f, 44.0f, 4.0f, kOxide, 8.0f);
  Bolts(&r, Ring(cx, cy, 41.0f, 16, 0.0f), 1.2f, 12.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = turn + kPi / 4.0f * static_cast<float>(i);
    Cannon(&r, cx + 20 * std::cos(a), cy + 20 * std::sin(a), cx + 40 * std::cos(a), cy + 40 * std::sin(a), 3.0f,
           12.0f, 0.15f);
  }
  Armour(&r, Ring(cx, cy, 26.0f, 8, turn + kPi / 8.0f), 6.0f, 14.0f, kAshPlate, 2.5f);
  Dome(&r, cx, cy, 12.0f, 12.0f, 4.0f, kSoot, 20.0f);
  Lamp(&r, cx, cy, 6.5f, 0.5f + 0.5f * Wave(f, frames), 22.0f);
  Bumps(&r, kSoot, 0.5f, 3.0f, 2391);
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::x2

namespace {

using namespace art;
using namespace art::x2;

struct SequencePainter {
  int sequence;
  Painter paint;
};

constexpr SequencePainter kPainters[] = {
    {64, PaintSwarmer}, {65, PaintDeepTurret}, {66, PaintRingGun}, {67, PaintBattleship},
    {69, PaintFlier},   {70, PaintSpinner},    {71, PaintTank},    {72, PaintFortress},
};

bool GenerateExtra2Enemies(const GenContext& ctx) {
  const SheetLayout* layout = nullptr;
  for (const StageSheet& s : kStageSheets)
    if (s.layout.runs == kExtra2EnemyRuns) layout = &s.layout;
  if (!layout) return false;
  PixelImage sheet = NewSheet(*layout);
  bool ok = true;
  for (int i = 0; i < layout->runCount; ++i) {
    const CellRun& run = layout->runs[i];
    Painter paint = nullptr;
    for (const SequencePainter& p : kPainters)
      if (p.sequence == run.sequence) paint = p.paint;
    if (!paint) {
      std::fprintf(stderr, "k2assetgen: no painter for sequence %d of %s\n", run.sequence, layout->path);
      ok = false;
      continue;
    }
    for (int f = 0; f < run.frames; ++f) {
      paint(&sheet, FrameRect(run, f), f, run.frames);
      Finish(&sheet, FrameRect(run, f), 0.6f, 2300u + static_cast<uint32_t>(run.sequence));
    }
  }
  return WriteGamePicture(ctx, layout->path, sheet) && ok;
}

}  // namespace

K2_GENERATOR("art_extra2_enemies", GenerateExtra2Enemies);
