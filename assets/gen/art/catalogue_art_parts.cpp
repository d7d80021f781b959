// The catalogue sheet's parts and props: the heavy carrier's arm segments, hand, carriage and
// column turret, the shrapnel, the beacon and the gear.
#include <cmath>
#include <vector>

#include "art/anim_channels.h"
#include "art/catalogue_art.h"

namespace art::catalogue {

using namespace art::stage0;

namespace {

// An arm segment 64 x 96: from the joint it hangs on (bottom, y 80) to the next (top, y 16).
// A gunmetal strut with a hydraulic ram along it and armour over its middle; `thick` sets
// how heavy it is (the root is the stoutest).
void PaintSegment(PixelImage* sheet, CellRect c, float thick, uint32_t seed) {
  const float cx = 32.0f, low = 80.0f, high = 16.0f;
  Relief r = NewRelief(c.w, c.h);
  // The ram on the outer side, its piston bright steel.
  Limb(&r, cx + thick + 2, low - 6, 3.6f, cx + thick + 2, 44, 3.6f, 4.0f, kGunmetal, 6.0f);
  Limb(&r, cx + thick + 2, 44, 2.2f, cx + thick + 2, high + 8, 2.2f, 3.0f, kBrass, 7.0f);
  // The strut.
  Limb(&r, cx, low - 4, thick * 0.8f, cx, high + 4, thick * 0.7f, 8.0f, kGunmetal, 2.0f);
  Bumps(&r, kGunmetal, 0.3f, 2.5f, seed);
  // Its armour plate.
  Plate(&r, {cx - thick - 4, 62, cx + thick + 2, 62, cx + thick, 30, cx - thick - 2, 30}, 4.0f, 2.5f, kGunmetal,
        9.0f);
  Groove(&r, cx - thick, 46, cx + thick, 46, 0.7f, 1.2f);
  for (float y : {36.0f, 56.0f})
    for (float s : {-1.0f, 1.0f}) Rivet(&r, cx + s * (thick - 1.0f), y, 1.2f, 13.0f);
  // The joints: brass knuckles with a dark pin.
  for (float y : {low, high}) {
    Dome(&r, cx, y, thick * 0.8f, thick * 0.8f, 6.0f, kBrass, 6.0f);
    Dome(&r, cx, y, 3.0f, 3.0f, 1.5f, kVoid, 11.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace

void PaintArmRoot(PixelImage* sheet, CellRect c, int) { PaintSegment(sheet, c, 15.0f, 4401); }
void PaintArmJoint(PixelImage* sheet, CellRect c, int) { PaintSegment(sheet, c, 13.0f, 4501); }

void PaintArmHand(PixelImage* sheet, CellRect c, int f) {
  // The hand: a wrist knuckle at the bottom (8 px above the cell's foot) carrying a short
  // cannon, cradled by three brass claws. Shut (frame 0) the claws close over the muzzle;
  // open (frame 1) they spread and the cannon fires: a flash at the muzzle lights the claws.
  const float cx = 56.0f, wrist = 56.0f + kHeavyHandReach;
  const bool open = f == 1;
  Relief r = NewRelief(c.w, c.h);
  Barrel(&r, cx, 64, cx, 14, 8.0f, 10.0f, open ? 0.9f : 0.15f);
  for (int i = 0; i < 3; ++i) {
    const float side = static_cast<float>(i - 1);
    const float spread = open ? 0.42f : 0.22f;
    const float a = -kPi / 2.0f + side * spread * 1.6f;
    const float bx = cx + side * 18.0f, by = 66.0f;
    const float kx = bx + 28.0f * std::cos(a) + side * (open ? 6.0f : 2.0f), ky = by + 28.0f * std::sin(a);
    const float tx = kx + 13.0f * std::cos(a - side * (open ? 0.2f : 0.7f)), ty = ky + 13.0f * std::sin(a - side * 0.5f);
    Limb(&r, bx, by, 5.0f, kx, ky, 4.0f, 5.0f, kBrass, 12.0f);
    Limb(&r, kx, ky, 3.6f, tx, ty, 1.6f, 4.0f, kBrass, 12.0f);
    Dome(&r, kx, ky, 4.5f, 4.5f, 2.0f, kGunmetal, 14.0f);
  }
  Limb(&r, cx, wrist, 7.0f, cx, 76, 10.0f, 7.0f, kGunmetal, 4.0f);
  Dome(&r, cx, 70, 24.0f, 17.0f, 9.0f, kGunmetal, 4.0f, 1.5f);
  Band(&r, cx - 20, 70, cx + 20, 2.0f, 12.0f);
  Dome(&r, cx, wrist, 9.0f, 7.0f, 6.0f, kBrass, 4.0f);
  Dome(&r, cx, wrist, 3.5f, 3.5f, 1.5f, kVoid, 9.0f);
  Lamp(&r, cx, 80, 2.5f, open ? 1.0f : 0.3f, 14.0f);
  RenderRelief(r, sheet, c.x, c.y);
  if (open) anim::PaintMuzzleFlash(sheet, c, cx, 13.0f, -kPi / 2.0f, 12.0f, 8201u);
}

void PaintCarriage(PixelImage* sheet, CellRect c, int) {
  // The carriage: a clamp that runs on the column's two rails (rollers at either side) with
  // a turret ring in its middle, where the gun 48 sits.
  const float cx = 40.0f, cy = 40.0f;
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) {
    Dome(&r, cx + s * 30, cy - 12, 6.0f, 6.0f, 5.0f, kBrass, 4.0f);
    Dome(&r, cx + s * 30, cy + 12, 6.0f, 6.0f, 5.0f, kBrass, 4.0f);
    Limb(&r, cx + s * 30, cy - 16, 6.5f, cx + s * 30, cy + 16, 6.5f, 7.0f, kGunmetal, 3.0f);
  }
  Plate(&r, {cx - 32, cy - 20, cx + 32, cy - 20, cx + 36, cy, cx + 32, cy + 20, cx - 32, cy + 20, cx - 36, cy},
        7.0f, 3.0f, kGunmetal, 6.0f);
  Bumps(&r, kGunmetal, 0.3f, 2.5f, 4701);
  Dome(&r, cx, cy, 22.0f, 22.0f, 3.0f, kBrass, 13.0f);
  Dome(&r, cx, cy, 17.0f, 17.0f, 1.0f, kVoid, 15.0f);
  for (int i = 0; i < 8; ++i) {
    const float a = Phase(i, 8);
    Rivet(&r, cx + 19.5f * std::cos(a), cy + 19.5f * std::sin(a), 1.3f, 16.0f);
  }
  for (float s : {-1.0f, 1.0f}) Lamp(&r, cx + s * 26, cy, 2.2f, 0.7f, 13.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintColumnGun(PixelImage* sheet, CellRect c, int) {
  // The gun on the carriage: a round gunmetal mantlet with twin barrels pointing up (the
  // game turns it toward the ship) and a sighting lens.
  const float cx = 32.0f, cy = 38.0f;
  Relief r = NewRelief(c.w, c.h);
  for (float s : {-1.0f, 1.0f}) Barrel(&r, cx + s * 7, cy - 10, cx + s * 7, 10, 4.2f, 8.0f, 0.3f);
  Dome(&r, cx, cy, 21.0f, 20.0f, 10.0f, kGunmetal, 2.0f, 1.0f);
  Band(&r, cx - 18, cy - 8, cx + 18, 2.0f, 10.0f);
  for (float s : {-1.0f, 1.0f}) Rivet(&r, cx + s * 14, cy + 8, 1.5f, 9.0f);
  Lens(&r, cx, cy + 6, 5.0f, 0.6f, 10.0f);
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintShrapnel(PixelImage* sheet, CellRect c, int f) {
  // A torn, jagged shard of armour, its broken edge glowing; four frames of it tumbling
  // (turning and catching the light differently), the glow flickering.
  const float cx = 16.0f, cy = 16.0f;
  const float turn = Phase(f, 4) * 0.5f;
  const float squash = 0.65f + 0.35f * std::fabs(std::cos(Phase(f, 4)));
  static const float kShape[7][2] = {{-11, -4}, {-3, -11}, {5, -8}, {11, -1}, {6, 9}, {-2, 6}, {-8, 10}};
  std::vector<float> poly;
  for (const auto& p : kShape) {
    const float x = p[0] * squash, y = p[1];
    poly.push_back(cx + x * std::cos(turn) - y * std::sin(turn));
    poly.push_back(cy + x * std::sin(turn) + y * std::cos(turn));
  }
  Relief r = NewRelief(c.w, c.h);
  Plate(&r, poly, 3.0f, 1.5f, kGunmetal, 1.0f);
  Groove(&r, poly[0], poly[1], poly[6], poly[7], 0.6f, 1.0f);
  Glow(&r, poly[2], poly[3], 7.0f, kOrange, 0.7f + 0.4f * Wave(f, 1.0f, 0.0f, 4));
  Glow(&r, poly[12], poly[13], 6.0f, kOrange, 0.5f + 0.4f * Wave(f, 1.0f, 1.5f, 4));
  RenderRelief(r, sheet, c.x, c.y);
}

void PaintBeacon(PixelImage* sheet, CellRect c, int f) {
  // A warning beacon on a small mount: a caged amber lamp behind a reflector that turns
  // once over the four frames, throwing a wedge of light round the mount; on frame 0 the
  // beam points up and the lamp flashes hardest.
  constexpr int kFrames = 4;
  const float cx = 32.0f, cy = 32.0f;
  const float sweep = anim::Turn(f, kFrames, 1.0f, -0.25f);
  const float flash = anim::Pulse(f, kFrames, 0.0f, 2.5f);
  Relief r = NewRelief(c.w, c.h);
  Plate(&r, {cx - 20, cy - 12, cx - 12, cy - 20, cx + 12, cy - 20, cx + 20, cy - 12, cx + 20, cy + 12, cx + 12,
             cy + 20, cx - 12, cy + 20, cx - 20, cy + 12},
        4.0f, 2.0f, kGunmetal, 1.0f);
  for (int i = 0; i < 4; ++i) Rivet(&r, cx + (i % 2 ? 15.0f : -15.0f), cy + (i / 2 ? 15.0f : -15.0f), 1.4f, 5.0f);
  Dome(&r, cx, cy, 11.0f, 11.0f, 5.0f, kBrass, 5.0f);
  Dome(&r, cx, cy, 8.0f, 8.0f, 4.0f, kVoid, 9.0f);
  // The reflector: a dark shell behind the lamp, on the side away from the beam.
  Dome(&r, cx - 4.0f * std::cos(sweep), cy - 4.0f * std::sin(sweep), 4.5f, 4.5f, 2.0f, kVoid, 11.0f);
  for (int i = 0; i < 4; ++i) {
    const float a = Phase(i, 4) + kPi / 4.0f;
    Limb(&r, cx + 3 * std::cos(a), cy + 3 * std::sin(a), 0.9f, cx + 10 * std::cos(a), cy + 10 * std::sin(a), 0.9f,
         1.5f, kBrass, 12.0f);
  }
  Glow(&r, cx, cy, 9.0f, kLamp, 0.25f + 0.25f * flash);
  RenderRelief(r, sheet, c.x, c.y);
  // The beam over the glass, the cage and the mount.
  anim::AddSweep(sheet, c, cx, cy, 9.5f, sweep, 0.3f, Rgb{255, 130, 30}, 1.1f + 0.4f * flash);
  anim::AddSweep(sheet, c, cx, cy, 27.0f, sweep, 0.15f, Rgb{255, 110, 20}, 0.45f + 0.2f * flash);
  anim::AddGlow(sheet, c, cx + 3.0f * std::cos(sweep), cy + 3.0f * std::sin(sweep), 4.0f, Rgb{255, 200, 110},
                0.3f + 0.2f * flash);
}

void PaintGear(PixelImage* sheet, CellRect c, int) {
  // A heavy gear wheel: twenty teeth on a gunmetal rim, six spokes, a brass hub.
  const float cx = 64.0f, cy = 64.0f;
  Relief r = NewRelief(c.w, c.h);
  std::vector<float> rim;
  constexpr int kTeeth = 20;
  for (int i = 0; i < kTeeth * 4; ++i) {
    const float a = Phase(i, kTeeth * 4);
    const bool tooth = (i % 4) == 1 || (i % 4) == 2;
    const float rad = tooth ? 60.0f : 52.0f;
    rim.push_back(cx + rad * std::cos(a));
    rim.push_back(cy + rad * std::sin(a));
  }
  Plate(&r, rim, 8.0f, 2.5f, kGunmetal, 1.0f);
  Dome(&r, cx, cy, 42.0f, 42.0f, 1.0f, kVoid, 4.0f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6);
    Limb(&r, cx + 14 * std::cos(a), cy + 14 * std::sin(a), 5.0f, cx + 46 * std::cos(a), cy + 46 * std::sin(a),
         4.0f, 6.0f, kGunmetal, 3.0f);
  }
  Bumps(&r, kGunmetal, 0.3f, 3.0f, 8601);
  Dome(&r, cx, cy, 18.0f, 18.0f, 7.0f, kBrass, 6.0f);
  Dome(&r, cx, cy, 6.0f, 6.0f, 2.0f, kVoid, 12.0f);
  for (int i = 0; i < 6; ++i) {
    const float a = Phase(i, 6) + kPi / 6.0f;
    Rivet(&r, cx + 12 * std::cos(a), cy + 12 * std::sin(a), 1.6f, 12.0f);
  }
  RenderRelief(r, sheet, c.x, c.y);
}

}  // namespace art::catalogue
