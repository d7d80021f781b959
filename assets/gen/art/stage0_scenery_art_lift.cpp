// Stage 0, the climb: the opening lift (tex3d_00_00), the shaft of area 1 (tex3d_00_01) and
// the overgrown machinery of its second half (tex3d_00_02).
#include <cmath>

#include "art/stage0_scenery_art.h"
#include "art/stage0_scenery_art_sheets.h"
#include "stages/stage0_scenery_sheets.h"

namespace art::s0 {

namespace {

// Returns a copy of the layer with only fibreAngle replaced, so a fresh Raise(...) result can be
// given a direction inline without a named variable. The wound cable rods use 1.45 and the rib
// lashings 1.35.
Layer Along(Layer l, float angle) {
  l.fibreAngle = angle;
  return l;
}

// A frame: the band between two rounded boxes.
void Frame(Surface* s, float cx, float cy, float hw, float hh, float band, float round, const Layer& l) {
  // Shape is bounded by the outer half-extents, since the band never reaches past the outer box.
  // The inner box shrinks by band on every side and its corner radius by band, clamped at zero.
  // For the deck rim (band 22, round 10) the inner corners come out square.
  Shape(s, cx, cy, hw, hh,
        [=](float x, float y) {
          // max(outer, -inner) is below zero only where the outer value is below zero and the
          // inner value above it, which leaves just the ring between the two outlines.
          return std::max(SdBox(x, y, hw, hh, round), -SdBox(x, y, hw - band, hh - band, std::max(0.0f, round - band)));
        },
        l);
}

// Sinew that has crept over a machine: a tapering cord with a few tendrils of its own.
void Creeper(Surface* s, const std::vector<float>& path, float r, float height, uint32_t seed) {
  // path is a flat list of x,y pairs. The main cord narrows from r to half of r along it and is
  // raised by height.
  TubePath(s, path, r, r * 0.5f, Raise(kSinewStuff, height, r));
  // n is the number of points, not the number of floats.
  const size_t n = path.size() / 2;
  // Tendrils grow from every other interior point, starting at index 1, and both ends are skipped.
  // With 5 points, as in the door creepers, i is 1 and 3. With 7 points, as on the housing, i is
  // 1, 3 and 5.
  for (size_t i = 1; i + 1 < n; i += 2) {
    const float x = path[2 * i], y = path[2 * i + 1];
    // The direction comes from Jit seeded by the creeper's seed and the point index, so every
    // tendril of every creeper is placed the same way on each run.
    const float a = Jit(seed, static_cast<uint32_t>(i), 77) * 2.0f * kPi;
    // The length grows with r: the radius times 2.5, plus up to 2.0 times a second Jit value.
    const float len = r * (2.5f + 2.0f * Jit(seed, static_cast<uint32_t>(i), 78));
    // Each tendril is a bent three-point path: a midpoint 0.6 of the length along angle a, then a
    // tip at full length along a + 0.5 rad, so it curls. It is thinner (0.55r narrowing to 0.3r)
    // and raised 80% as high as the main cord.
    TubePath(s, {x, y, x + len * 0.6f * std::cos(a), y + len * 0.6f * std::sin(a), x + len * std::cos(a + 0.5f), y + len * std::sin(a + 0.5f)},
             r * 0.55f, r * 0.3f, Raise(kSinewStuff, height * 0.8f, r * 0.55f));
  }
}

// ---- tex3d_00_00: the opening lift -----------------------------------------------------

void LiftDeck(Surface* s) {
  // The dark base fills the whole 512-pixel cell (centre 256, half-size 256) before anything else
  // is drawn over it.
  Box(s, 256, 256, 256, 256, 0, Paint(kDarkMetal));
  // Tread plates in a grid inside the rim, each with its lozenge pattern.
  const float inner = 46.0f, cell = (512.0f - 2.0f * inner) / 4.0f;
  // The margin of 46 leaves room for the rim and hazard bands. cell is (512 - 92) / 4 = 105.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      // Plate centres lie at 46 + 105 × (i + 0.5), from 98.5 for i = 0 to 413.5 for i = 3.
      const float cx = inner + cell * (static_cast<float>(i) + 0.5f), cy = inner + cell * (static_cast<float>(j) + 0.5f);
      // Each plate gets its own fixed tone from Jit keyed on its grid position.
      const float tone = 0.85f + 0.2f * Jit(static_cast<uint32_t>(i), static_cast<uint32_t>(j), 3);
      // Each plate's half-size is 52.5 - 3 = 49.5, which leaves a 6-pixel seam between neighbours.
      Box(s, cx, cy, cell * 0.5f - 3.0f, cell * 0.5f - 3.0f, 3.0f, Raise(kGunStuff, 3.0f, 2.0f, tone));
      for (int v = 0; v < 7; ++v)
        for (int u = 0; u < 7; ++u) {
          // The 7×7 lozenge grid is inset 14 pixels from the cell edge, with spacing (105 - 28) /
          // 6 ≈ 12.8.
          float x = cx - cell * 0.5f + 14.0f + static_cast<float>(u) * (cell - 28.0f) / 6.0f;
          float y = cy - cell * 0.5f + 14.0f + static_cast<float>(v) * (cell - 28.0f) / 6.0f;
          // The slant flips between +0.785 and -0.785 rad in a checkerboard by (u + v) parity, so
          // neighbouring rods cross into lozenges.
          float a = ((u + v) & 1) ? 0.785f : -0.785f;
          // Each rod is 8 pixels long and centred on its grid point.
          Rod(s, x - 4.0f * std::cos(a), y - 4.0f * std::sin(a), x + 4.0f * std::cos(a), y + 4.0f * std::sin(a), 1.8f,
               Raise(kGunStuff, 1.4f, 1.8f, tone * 1.05f));
        }
      // These are the four corner rivets, 9 pixels in from the plate-cell corners on each axis.
      for (float t : {-1.0f, 1.0f}) {
        Rivet(s, cx + t * (cell * 0.5f - 9.0f), cy - cell * 0.5f + 9.0f, 2.6f);
        Rivet(s, cx + t * (cell * 0.5f - 9.0f), cy + cell * 0.5f - 9.0f, 2.6f);
      }
    }
  // The central bearing the cables lift by.
  Disc(s, 256, 256, 58, Raise(kDarkMetal, 4.0f, 3.0f));
  // The brass ring covers the outer band (44–58) of the 58-pixel disc.
  Ring(s, 256, 256, 44, 58, Raise(kBrassStuff, 6.0f, 4.0f));
  Disc(s, 256, 256, 30, Raise(kGunStuff, 8.0f, 10.0f));
  // The ten rivets sit at radius 51, midway across the 44–58 brass ring.
  for (int i = 0; i < 10; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 10.0f;
    Rivet(s, 256 + 51 * std::cos(a), 256 + 51 * std::sin(a), 3.0f, kBrassStuff);
  }
  // A sunk socket marks the very centre.
  Disc(s, 256, 256, 10, Sunk(6.0f, 4.0f));
  // A hazard band just inside the rim.
  Hazard(s, 256, 33, 222, 9, 10, 0.25f);
  // The hazard strips mirror one another about the centre: 33 and 479 are each 33 pixels from an
  // edge.
  Hazard(s, 256, 479, 222, 9, 10, 0.25f);
  Hazard(s, 33, 256, 9, 214, 10, 0.25f);
  Hazard(s, 479, 256, 9, 214, 10, 0.25f);
  // The brass rim with its rivets.
  Frame(s, 256, 256, 256, 256, 22, 10, Raise(kBrassStuff, 9.0f, 6.0f));
  // The rivets run along the middle of the 22-pixel rim band (11 = 22 / 2). They stop short of the
  // corners, where the eyelets sit.
  RivetLine(s, 24, 11, 488, 11, 29, 3.0f, kBrassStuff);
  RivetLine(s, 24, 501, 488, 501, 29, 3.0f, kBrassStuff);
  RivetLine(s, 11, 40, 11, 472, 29, 3.0f, kBrassStuff);
  RivetLine(s, 501, 40, 501, 472, 29, 3.0f, kBrassStuff);
  // Sinew cables knotted to eyelets at the corners, rising toward the winch.
  const float corners[4][2] = {{40, 40}, {472, 40}, {40, 472}, {472, 472}};
  // Each corner gets an eyelet ring, three cable strands and a knot.
  for (int c = 0; c < 4; ++c) {
    const float x = corners[c][0], y = corners[c][1];
    Ring(s, x, y, 14, 24, Raise(kBrassStuff, 10.0f, 5.0f));
    // dx and dy point from the corner toward the deck centre, so the strands run diagonally
    // inward.
    const float dx = x < 256 ? 1.0f : -1.0f, dy = y < 256 ? 1.0f : -1.0f;
    for (int k = 0; k < 3; ++k) {
      // o is -7, 0 and 7, which sets the three strands side by side across the diagonal.
      float o = static_cast<float>(k - 1) * 7.0f;
      // The start offset is scaled by 0.7 against the full offset at the far end, so the strands
      // fan slightly apart over their 34-pixel run.
      Rod(s, x - dy * o * 0.7f, y + dx * o * 0.7f, x + dx * 34 - dy * o, y + dy * 34 + dx * o, 6.0f,
           Raise(kSinewStuff, 12.0f, 6.0f));
    }
    // The knot is drawn last so it covers the strand roots and the inside of the eyelet.
    Disc(s, x, y, 12, Raise(kSinewStuff, 16.0f, 12.0f));
  }
  // Roughen comes after all drawing, so it acts on every element of the deck.
  Roughen(s, 0.8f, 32, 5);
}

// The two rails at x 14 and 114 run the full 512 height. Each is a wide rod with a narrower, lower
// rod down its middle.
void LiftGirder(Surface* s) {
  for (float x : {14.0f, 114.0f}) {
    Rod(s, x, 0, x, 512, 12, Raise(kGunStuff, 7.0f, 3.0f));
    Rod(s, x, 0, x, 512, 4, Raise(kGunStuff, 2.0f, 1.5f, 0.9f));
  }
  // Four 128-pixel bays fill 512 exactly. The crossbar at y = 0 sits on the seam, where the next
  // repeat of the tile joins it.
  for (int k = 0; k < 4; ++k) {
    const float y = static_cast<float>(k) * 128.0f;
    Box(s, 64, y, 52, 7, 2, Raise(kGunStuff, 6.0f, 2.5f, 0.9f));
    // The two diagonal rods form an X brace inside each bay, from 8 below one crossbar to 8 above
    // the next.
    Rod(s, 22, y + 8, 106, y + 120, 5, Raise(kDarkMetal, 5.0f, 5.0f));
    Rod(s, 106, y + 8, 22, y + 120, 5, Raise(kDarkMetal, 5.0f, 5.0f));
    Disc(s, 64, y + 64, 9, Raise(kBrassStuff, 8.0f, 3.0f));
    Rivet(s, 64, y + 64, 3.0f, kBrassStuff);
    // A brass gusset marks each joint between a crossbar and a rail.
    for (float x : {14.0f, 114.0f}) Box(s, x, y, 15, 14, 3, Raise(kBrassStuff, 9.0f, 3.0f));
    RivetLine(s, 14, y + 4, 114, y + 4, 100, 2.5f);
  }
  // The rivets run down the centre of each rail.
  for (float x : {14.0f, 114.0f}) RivetLine(s, x, 8, x, 504, 16, 2.2f);
  // Two sinew cables wind down the frame; their waves repeat with the girder.
  for (int c = 0; c < 2; ++c) {
    // Each path has 33 points, from y 0 to 512 in steps of 16.
    std::vector<float> path;
    for (int i = 0; i <= 32; ++i) {
      float y = static_cast<float>(i) * 16.0f;
      // The sine makes two full periods over 512 pixels, so x at y = 512 equals x at y = 0 and the
      // cable joins itself across the seam. The second cable is centred at 84 instead of 44 and
      // shifted in phase by 2 rad.
      float x = (c ? 84.0f : 44.0f) + 9.0f * std::sin(y / 512.0f * 2.0f * kPi * 2.0f + static_cast<float>(c) * 2.0f);
      path.push_back(x);
      path.push_back(y);
    }
    TubePath(s, path, 7.5f, 7.5f, Raise(kSinewStuff, 10.0f, 7.5f));
  }
}

void LiftDoor(Surface* s) {
  // The 256-pixel door cell is filled dark first. The leaf on top is inset 3 pixels with corners
  // rounded by 6.
  Box(s, 128, 128, 128, 128, 0, Paint(kDarkMetal));
  Box(s, 128, 128, 125, 125, 6, Raise(kGunStuff, 5.0f, 4.0f));
  // Stiffeners, a chevron edge where the leaves meet, hinges on the other side.
  for (float y : {70.0f, 186.0f}) Box(s, 116, y, 92, 8, 3, Raise(kGunStuff, 5.0f, 4.0f, 0.92f));
  // The hazard strip runs down the right edge, x 206 to 246, where the two leaves meet.
  Hazard(s, 226, 128, 20, 118, 12, 0.3f);
  // The brass frame is drawn after the stiffeners and the hazard strip so it covers their ends.
  Frame(s, 128, 128, 125, 125, 12, 6, Raise(kBrassStuff, 6.0f, 4.0f));
  // Three hinges on the left at y 40, 128 and 216. Each has a vertical knuckle rod and a strap box
  // fixed with two rivets.
  for (float y : {40.0f, 128.0f, 216.0f}) {
    Rod(s, 14, y - 20, 14, y + 20, 11, Raise(kBrassStuff, 12.0f, 11.0f));
    Box(s, 30, y, 16, 14, 3, Raise(kGunStuff, 7.0f, 2.0f));
    Rivet(s, 32, y - 6, 2.6f);
    Rivet(s, 32, y + 6, 2.6f);
  }
  // A bone spar grown through the leaf, the machine's old host showing.
  TubePath(s, {60, 232, 90, 170, 128, 128, 150, 70, 176, 26}, 9.0f, 6.0f, Raise(kBoneStuff, 8.0f, 8.0f));
  // Both creepers start at the door centre, where the bone spar crosses, and grow in opposite
  // directions.
  Creeper(s, {128, 128, 150, 146, 164, 172, 184, 198, 196, 224}, 8.0f, 11.0f, 9);
  Creeper(s, {128, 128, 104, 114, 88, 92, 70, 70, 60, 48}, 7.0f, 11.0f, 10);
  // The bone boss is drawn after the creepers so it covers their roots at the centre.
  Disc(s, 128, 128, 16, Raise(kBoneStuff, 10.0f, 12.0f));
  // The handle.
  TubePath(s, {196, 104, 204, 110, 204, 146, 196, 152}, 4.0f, 4.0f, Raise(kBrassStuff, 8.0f, 4.0f));
  // The rivet lines run along the top, bottom and right edges only; the left edge holds the
  // hinges.
  RivetLine(s, 18, 6, 238, 6, 22, 2.4f, kBrassStuff);
  RivetLine(s, 18, 250, 238, 250, 22, 2.4f, kBrassStuff);
  RivetLine(s, 250, 18, 250, 238, 22, 2.4f, kBrassStuff);
  Roughen(s, 0.8f, 24, 9);
}

void LiftHousing(Surface* s) {
  // The housing body leaves a margin inside the 256 cell and has rounded corners of 14.
  Box(s, 128, 128, 122, 118, 14, Raise(kGunStuff, 10.0f, 7.0f));
  // Louvres over the motor.
  for (int i = 0; i < 7; ++i) {
    // Seven louvres, 12 pixels apart, from y 30 to 102.
    float y = 30.0f + static_cast<float>(i) * 12.0f;
    Box(s, 98, y, 66, 4, 1.5f, Sunk(4.0f, 2.0f));
  }
  // A dark side panel carries a slightly smaller hazard patch centred on it.
  Box(s, 206, 70, 22, 44, 4, Raise(kDarkMetal, 3.0f, 2.0f));
  Hazard(s, 206, 70, 18, 40, 7, 0.35f);
  // The slot of the cable drum: a brass drum wound with sinew.
  Box(s, 128, 176, 104, 40, 6, Layer{kVoidStuff, -7.0f, 3.0f});
  // The corner radius of 30 equals the half-height of 30, so the drum's ends are fully rounded.
  Box(s, 128, 176, 96, 30, 30, Raise(kBrassStuff, 12.0f, 30.0f));
  // Seventeen windings, 10.5 pixels apart, run from x 44 to 212. Each leans 6 pixels across the
  // drum's height of 148 to 204.
  for (int i = 0; i < 17; ++i) {
    float x = 44.0f + static_cast<float>(i) * 10.5f;
    Rod(s, x - 3, 148, x + 3, 204, 4.6f, Along(Raise(kSinewStuff, 13.0f, 4.6f), 1.45f));
  }
  // The brass end caps sit just outside the drum at x 26 and 230.
  for (float x : {26.0f, 230.0f}) Disc(s, x, 176, 14, Raise(kBrassStuff, 14.0f, 8.0f));
  RivetLine(s, 20, 12, 236, 12, 24, 2.6f);
  RivetLine(s, 20, 244, 236, 244, 24, 2.6f);
  // The side rivet lines stop at y 132, above the drum slot.
  RivetLine(s, 12, 24, 12, 132, 27, 2.6f);
  RivetLine(s, 244, 24, 244, 132, 27, 2.6f);
  Disc(s, 206, 130, 6, Raise(kBrassStuff, 4.0f, 4.0f, 0.6f));
  // An orange glow of radius 12 surrounds the small brass indicator at (206, 130).
  Emit(s, 206, 130, 12, Rgb{255, 150, 50}, 0.9f);
  Creeper(s, {8, 236, 30, 214, 40, 180, 30, 140, 44, 100, 70, 70, 110, 52}, 7.0f, 14.0f, 3);
}

void LiftShard(Surface* s, int frame) {
  // The same fragment tumbling: it turns and shows its face edge-on in between.
  const float spin = 0.4f + static_cast<float>(frame) * 1.3f;
  // squash runs from 1.0 face-on down to 0.45. At frame 0 it is 1.0. At frame 2, |cos 1.6| ≈ 0.03,
  // so it is about 0.47 and the shard shows nearly edge-on.
  const float squash = 0.45f + 0.55f * std::fabs(std::cos(static_cast<float>(frame) * 0.8f));
  const float c = std::cos(spin), sn = std::sin(spin);
  // at flattens y by squash, rotates by spin and moves the point to the 64-cell centre (32, 32).
  // Every part passes through it, so plate, bone, rivets and tear turn together.
  auto at = [&](float x, float y, std::vector<float>* out) {
    y *= squash;
    out->push_back(32.0f + x * c - y * sn);
    out->push_back(32.0f + x * sn + y * c);
  };
  // The plate outline has eight vertices as x,y pairs in the shard's own frame, reaching about ±28
  // from its centre.
  const float plate[] = {-27, -14, -8, -26, 12, -22, 28, -6, 22, 14, 6, 12, -4, 27, -22, 16};
  std::vector<float> p;
  for (int i = 0; i < 8; ++i) at(plate[2 * i], plate[2 * i + 1], &p);
  // The plate darkens as it turns edge-on: tone is 1.1 at squash 1 and 0.88 at squash 0.45. Its
  // raised height shrinks with squash in the same way.
  const float tone = 0.7f + 0.4f * squash;
  Polygon(s, p, Raise(kGunStuff, 4.0f * squash + 2.0f, 3.0f, tone));
  std::vector<float> bone;
  // The bone follows a shallow curve y = 2 + 0.02t². For t = -22 that gives y ≈ 11.7, and for t =
  // 6 it gives 2.72.
  for (float t : {-22.0f, -8.0f, 6.0f, 20.0f}) at(t, 2.0f + 0.02f * t * t, &bone);
  TubePath(s, bone, 7.0f, 4.0f, Raise(kBoneStuff, 7.0f, 7.0f, tone));
  std::vector<float> r;
  // r collects two transformed points as x0, y0, x1, y1, which the two rivets then read by index.
  at(-14, -12, &r);
  at(14, -10, &r);
  Rivet(s, r[0], r[1], 2.4f);
  Rivet(s, r[2], r[3], 2.4f);
  std::vector<float> tear;
  // The same pattern gives the two ends of the sinew tear.
  at(-20, 16, &tear);
  at(-2, 20, &tear);
  Rod(s, tear[0], tear[1], tear[2], tear[3], 3.0f, Raise(kSinewStuff, 9.0f, 3.0f));
}

void LiftMachine(Surface* s) {
  // The frame fills 4 to 188 in x and 4 to 260 in y around centre (96, 132).
  Box(s, 96, 132, 92, 128, 10, Raise(kDarkMetal, 6.0f, 4.0f));
  // Motor with cooling fins.
  Box(s, 96, 58, 70, 44, 8, Raise(kGunStuff, 12.0f, 6.0f));
  // Nine cooling fins, 14 pixels apart, from x 40 to 152 across the motor.
  for (int i = 0; i < 9; ++i) Box(s, 40.0f + static_cast<float>(i) * 14.0f, 58, 3, 36, 1.5f, Raise(kGunStuff, 4.0f, 1.5f, 1.1f));
  Disc(s, 96, 58, 16, Raise(kBrassStuff, 10.0f, 8.0f));
  // The drum, wound with sinew cable.
  Box(s, 96, 160, 84, 38, 38, Raise(kBrassStuff, 18.0f, 38.0f));
  // Fifteen windings, 10.3 pixels apart from x 24, each leaning 6 pixels across the drum from y
  // 128 to 192.
  for (int i = 0; i < 15; ++i) {
    float x = 24.0f + static_cast<float>(i) * 10.3f;
    Rod(s, x - 3, 128, x + 3, 192, 4.8f, Along(Raise(kSinewStuff, 20.0f, 4.8f), 1.45f));
  }
  // The drum's end caps sit at x 10 and 182.
  for (float x : {10.0f, 182.0f}) Disc(s, x, 160, 12, Raise(kBrassStuff, 20.0f, 8.0f));
  // Pistons pushing the brake shoes.
  for (float x : {46.0f, 146.0f}) {
    // Each piston rod runs from y 206 to 246 and carries a brass collar near its top.
    Rod(s, x, 206, x, 246, 9, Raise(kGunStuff, 10.0f, 9.0f));
    Box(s, x, 214, 12, 4, 2, Raise(kBrassStuff, 12.0f, 3.0f));
  }
  Hazard(s, 96, 252, 84, 6, 8, 0.3f);
  RivetLine(s, 12, 12, 180, 12, 24, 2.6f);
  RivetLine(s, 12, 12, 12, 110, 24, 2.6f);
  RivetLine(s, 180, 12, 180, 110, 24, 2.6f);
  // An indicator disc with a red glow of radius 10 around it.
  Disc(s, 160, 100, 5, Raise(kBrassStuff, 4.0f, 3.0f, 0.7f));
  Emit(s, 160, 100, 10, Rgb{255, 90, 40}, 0.8f);
  Creeper(s, {186, 8, 168, 30, 160, 60, 134, 84, 120, 110}, 6.0f, 16.0f, 5);
}

// A gear of `teeth` teeth between radii r0 and r1 with `spokes` openings.
void Gear(Surface* s, float cx, float cy, float r0, float r1, int teeth, int spokes, int stuff) {
  // Shape gets r1 as its bound because no tooth reaches past r1. The function works in polar terms
  // around the gear centre.
  Shape(s, cx, cy, r1, r1,
        [=](float x, float y) {
          // a counts teeth around the circle, so its fractional part f is the position within one
          // tooth pitch.
          float a = std::atan2(y, x) * static_cast<float>(teeth) / (2.0f * kPi);
          float f = a - std::floor(a);
          // tooth is the product of two Smooth terms, one on 0.1–0.22 and one inverted on
          // 0.55–0.67. It is the same in every pitch, so all teeth match.
          float tooth = Smooth(0.1f, 0.22f, f) * (1.0f - Smooth(0.55f, 0.67f, f));
          // The surface lies at Lerp(r0, r1, tooth). For the lift gear (52, 62) that is 62 on a
          // tooth and 52 in a gap.
          return std::hypot(x, y) - Lerp(r0, r1, tooth);
        },
        Raise(stuff, 7.0f, 4.0f));
  // A shallow groove ring sits between r0 - 12 and r0 - 4, which is 40 to 48 for the lift gear.
  Ring(s, cx, cy, r0 - 12, r0 - 4, Layer{stuff, 2.0f, 2.0f, false, false});
  // The tips are worn bright where they mesh.
  Layer worn{kBrassStuff, 0.0f, 1.0f};
  // The worn layer is not solid and has tone 0.8. It is painted over a thin ring from r1 - 3.5 to
  // r1 + 1, where the tips are.
  worn.solid = false;
  worn.tone = 0.8f;
  Ring(s, cx, cy, r1 - 3.5f, r1 + 1.0f, worn);
  // For r0 = 52, inner is 38 and hub is about 16.6.
  const float inner = r0 - 14, hub = r0 * 0.32f;
  // The Cut function is the maximum of two terms. The first is below zero only between radius hub
  // + 6 and inner. The second is below zero only more than 8 pixels of arc from the middle of a
  // spoke sector.
  Cut(s, cx, cy, inner, inner, [=](float x, float y) {
    float d = std::hypot(x, y);
    float a = std::atan2(y, x) * static_cast<float>(spokes) / (2.0f * kPi);
    // fabs(frac - 0.5) is zero at the middle of each sector. Times the sector angle and d, it
    // becomes the arc distance from that middle line, so the spokes left standing are 16 pixels
    // wide.
    float f = std::fabs(a - std::floor(a) - 0.5f) * 2.0f * kPi / static_cast<float>(spokes) * d;
    float ring = std::max(d - inner, hub + 6.0f - d);
    return std::max(ring, 8.0f - f);
  });
  // The hub disc and its sunk centre are drawn after the cut, inside its inner edge of hub + 6.
  Disc(s, cx, cy, hub, Raise(kBrassStuff, 6.0f, 5.0f));
  Disc(s, cx, cy, hub * 0.45f, Sunk(4.0f, 2.0f));
  for (int i = 0; i < spokes; ++i) {
    // The half-step angles (i + 0.5) match the sector middles where the spokes stand, so each
    // rivet sits on a spoke.
    float a = (static_cast<float>(i) + 0.5f) * 2.0f * kPi / static_cast<float>(spokes);
    Rivet(s, cx + hub * 0.72f * std::cos(a), cy + hub * 0.72f * std::sin(a), 2.4f, kBrassStuff);
  }
}

// ---- tex3d_00_01: the shaft ---------------------------------------------------------------

void ShaftWall(Surface* s) {
  // The membrane base fills the whole 512×1024 cell before anything else.
  Box(s, 256, 512, 256, 512, 0, Layer{kMembrane, 0.0f, 1.0f, true, true, -1.0f, 0.55f});
  // Roughen is called before any plate is drawn.
  Roughen(s, 3.0f, 48, 21);
  // Courses of bone plates, every other course half a plate along.
  for (int row = 0; row < 8; ++row) {
    // Eight rows of 128 pixels fill 1024, with row centres from 64 to 960.
    const float y = 64.0f + static_cast<float>(row) * 128.0f;
    // Odd rows shift by 85, half of the 170.7 pitch, giving a brick bond. Three pitches make about
    // 512, so the third plate of a shifted row straddles the right edge.
    const float shift = (row & 1) ? 85.0f : 0.0f;
    for (int i = 0; i < 3; ++i) {
      // id is unique per plate (0 to 23). Each property reads Jit with a different second
      // argument, so the values do not move together.
      const uint32_t id = static_cast<uint32_t>(row * 3 + i);
      const float x = shift + 85.0f + static_cast<float>(i) * 170.7f;
      // The half-sizes are 74 and 54 plus up to 6 times their Jit values.
      const float hw = 74.0f + 6.0f * Jit(id, 1, 31), hh = 54.0f + 6.0f * Jit(id, 2, 31);
      const float tone = 0.8f + 0.25f * Jit(id, 3, 31);
      const float py = y + 4.0f * (Jit(id, 4, 31) - 0.5f);
      // turn is a small rotation of at most ±0.06 rad. ct and st rotate each sample point into the
      // plate's own frame.
      const float turn = 0.12f * (Jit(id, 8, 31) - 0.5f), ct = std::cos(turn), st = std::sin(turn);
      const int stuff = Jit(id, 5, 31) < 0.3f ? kOldBone : kBoneStuff;
      // The bound is padded by 8 so the turned, bowed outline still fits.
      Shape(s, x, py, hw + 8, hh + 8,
            [=](float u, float v) {
              const float ru = u * ct + v * st, rv = -u * st + v * ct;
              // Plates swell in the middle: a box whose sides bow outward.
              const float bow = 1.0f - 0.08f * (ru / hw) * (ru / hw);
              // bow falls from 1 at the plate centre to 0.92 at its ends. Dividing rv by it
              // narrows the ends, so with hh = 54 the half-height is about 49.7 at the ends and
              // the long sides bulge in the middle.
              return SdBox(ru, rv / bow, hw, hh, 30.0f);
            },
            Raise(stuff, 10.0f, 24.0f, tone));
      // Growth lines follow the plate's outline, like the rings of a scute.
      for (float inset : {11.0f, 22.0f})
        Shape(s, x, py, hw, hh,
              [=](float u, float v) {
                const float ru = u * ct + v * st, rv = -u * st + v * ct;
                const float bow = 1.0f - 0.08f * (ru / hw) * (ru / hw);
                // wobble adds up to ±2.5 pixels to each ring. Its phase depends on inset and id,
                // so rings and plates differ.
                const float wobble = 2.5f * std::sin(ru * 0.09f + rv * 0.13f + inset + static_cast<float>(id));
                // |d| - 0.9 turns the inset outline into a line about 1.8 pixels wide. The corner
                // radius follows the inset, 19 and then 8, but never goes below 6.
                return std::fabs(SdBox(ru, rv / bow, hw - inset, hh - inset, std::max(6.0f, 30.0f - inset)) + wobble) - 0.9f;
              },
              Sunk(1.1f, 0.9f));
      // A keel along the plate, a zigzag suture across it and a foramen or two.
      Layer keel = Raise(stuff, 5.0f, hh * 0.5f, tone);
      // The keel runs 0.55·hw either side of the centre. Its ends are offset in y by hw·0.55·turn,
      // which follows the plate's small tilt.
      keel.soft = true;
      Rod(s, x - hw * 0.55f, py - hw * 0.55f * turn, x + hw * 0.55f, py + hw * 0.55f * turn, hh * 0.5f, keel);
      // Only plates whose Jit value is under 0.6 get a suture.
      if (Jit(id, 6, 31) < 0.6f) {
        std::vector<float> suture;
        // sx lies within hw/2 of the plate centre.
        const float sx = x + hw * (Jit(id, 9, 31) - 0.5f);
        for (int k = 0; k <= 10; ++k) {
          // Eleven points zigzag ±3.5 pixels on a slow sine drift, from py - 0.85hh to py + 0.85hh
          // in steps of 0.17hh.
          suture.push_back(sx + ((k & 1) ? 3.5f : -3.5f) + 6.0f * std::sin(static_cast<float>(k) * 0.7f));
          suture.push_back(py - hh * 0.85f + static_cast<float>(k) * hh * 0.17f);
        }
        TubePath(s, suture, 1.3f, 1.3f, Sunk(2.2f, 1.3f));
      }
      // The foramen is a small void disc below the plate centre.
      if (Jit(id, 10, 31) < 0.5f)
        Disc(s, x + hw * 0.5f * (Jit(id, 11, 31) - 0.5f), py + hh * 0.5f, 3.2f, Layer{kVoidStuff, -3.0f, 2.5f});
      // The small bolted bracket sits near the plate's upper-left corner.
      if (Jit(id, 7, 31) < 0.35f) {
        Box(s, x - hw + 8, y - hh + 10, 12, 9, 2, Raise(kGunStuff, 4.0f, 2.0f));
        Rivet(s, x - hw + 8, y - hh + 10, 2.6f);
      }
    }
  }
  // Tendons binding the plates, running the whole height.
  const float tendons[3][3] = {{42, 13, 0.0f}, {300, 10, 1.7f}, {430, 8, 3.1f}};
  // Each tendon row gives a centre x, a radius and a phase.
  for (const auto& t : tendons) {
    std::vector<float> path;
    for (int i = 0; i <= 64; ++i) {
      float y = static_cast<float>(i) * 16.0f;
      // Three sine periods over 1024 make each tendon join itself across the vertical seam.
      path.push_back(t[0] + 10.0f * std::sin(y / 1024.0f * 2.0f * kPi * 3.0f + t[2]));
      path.push_back(y);
    }
    TubePath(s, path, t[1], t[1], Raise(kSinewStuff, t[1] * 1.1f, t[1]));
  }
  // Two great ribs ring the shaft, lashed to the plates: landmarks as the wall scrolls by.
  for (float y : {0.0f, 512.0f}) {
    // The ribs sit at y 0 and 512; the one at 0 lies on the seam.
    std::vector<float> rib;
    for (int i = 0; i <= 32; ++i) {
      float x = static_cast<float>(i) * 16.0f;
      rib.push_back(x);
      // The sine makes one period over x in 512, so the rib's ends at x 0 and 512 meet across the
      // horizontal seam.
      rib.push_back(y + 6.0f * std::sin(x / 512.0f * 2.0f * kPi + y));
    }
    TubePath(s, rib, 18.0f, 18.0f, Raise(kBoneStuff, 24.0f, 18.0f, 1.25f));
    for (float x : {90.0f, 250.0f, 400.0f}) {
      // The lashing points recompute the rib's own y formula so they sit on the rib.
      float ry = y + 6.0f * std::sin(x / 512.0f * 2.0f * kPi + y);
      for (int k = 0; k < 3; ++k) {
        // o is -7, 0 and 7, giving three side-by-side lashings.
        float o = static_cast<float>(k) * 7.0f - 7.0f;
        Rod(s, x + o - 5, ry - 20, x + o + 5, ry + 20, 3.2f, Layer{kSinewStuff, 20.0f, 3.2f, true, true, -1.0f, 1.0f, 1.35f});
      }
    }
  }
  // A service rail, bolted on.
  Box(s, 176, 512, 9, 520, 0, Raise(kGunStuff, 9.0f, 4.0f, 0.9f));
  // Sixteen rail brackets every 64 pixels from y 32, spanning the full 1024.
  for (int i = 0; i < 16; ++i) {
    float y = 32.0f + static_cast<float>(i) * 64.0f;
    Box(s, 176, y, 14, 7, 2, Raise(kBrassStuff, 4.0f, 2.0f));
    Rivet(s, 176, y, 2.4f);
  }
}

void ShaftFloor(Surface* s) {
  // The base is void paint. The noise pass below then writes into emit for every pixel.
  Box(s, 256, 256, 256, 256, 0, Paint(kVoidStuff));
  // Far below the grating: sinew and a dull red glow.
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      // The noise is sampled at each pixel centre from the Surface's own generator.
      float n = s->Noise(static_cast<float>(x), static_cast<float>(y), 96.0f, 3, 41);
      size_t k = s->Index(x, y);
      // The write assigns emit rather than adding to it. The red glow ramps in as n rises through
      // 0.4 to 0.85.
      s->emit[k] = Scaled(Rgb{42, 8, 8}, Smooth(0.4f, 0.85f, n));
    }
  // Six strands are spaced 85 pixels from x 40. Each is one sine period over 512 with a phase of i
  // × 1.9, so every strand joins itself across the seam.
  for (int i = 0; i < 6; ++i) {
    std::vector<float> strand;
    for (int k = 0; k <= 32; ++k) {
      float y = static_cast<float>(k) * 16.0f;
      strand.push_back(40.0f + static_cast<float>(i) * 85.0f + 30.0f * std::sin(y / 512.0f * 2.0f * kPi + static_cast<float>(i) * 1.9f));
      strand.push_back(y);
    }
    TubePath(s, strand, 5, 5, Layer{kSinewStuff, 3.0f, 5.0f, true, true, -1.0f, 0.45f});
  }
  // The grate: bars every 32 pixels on beams every 128.
  for (int i = 0; i < 16; ++i) {
    // The bars sit at 16, 48, … 496. Their half-length of 262 overhangs the 512 cell by 6.
    const float p = static_cast<float>(i) * 32.0f + 16.0f;
    Box(s, p, 256, 3, 262, 1, Raise(kDarkMetal, 12.0f, 2.0f));
    Box(s, 256, p, 262, 3, 1, Raise(kDarkMetal, 10.0f, 2.0f));
  }
  for (int i = 0; i < 4; ++i) {
    // The beams sit at 0, 128, 256 and 384; the one at 0 lies on the seam.
    const float p = static_cast<float>(i) * 128.0f;
    Box(s, p, 256, 8, 262, 2, Raise(kGunStuff, 16.0f, 4.0f));
    Box(s, 256, p, 262, 8, 2, Raise(kGunStuff, 16.0f, 4.0f));
    for (int j = 0; j < 16; ++j) {
      // The rivets fall 8 pixels off the bars' centrelines: at y 8, 40, … on vertical beams and at
      // x 24, 56, … on horizontal beams.
      Rivet(s, p, static_cast<float>(j) * 32.0f + 8.0f, 2.2f);
      Rivet(s, static_cast<float>(j) * 32.0f + 24.0f, p, 2.2f);
    }
  }
  // A brass plate sits at each beam crossing.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) Box(s, static_cast<float>(i) * 128.0f, static_cast<float>(j) * 128.0f, 14, 14, 3, Raise(kBrassStuff, 4.0f, 3.0f));
}

void ShaftRib(Surface* s) {
  // The arch has 33 points from x 30 to 494 (30 + 32 × 14.5). Its y rises from 70 at the ends to
  // 56 in the middle.
  std::vector<float> arch;
  for (int i = 0; i <= 32; ++i) {
    float x = 30.0f + static_cast<float>(i) * 14.5f;
    float t = static_cast<float>(i) / 32.0f;
    arch.push_back(x);
    arch.push_back(70.0f - 14.0f * std::sin(t * kPi));
  }
  TubePath(s, arch, 22.0f, 22.0f, Raise(kBoneStuff, 20.0f, 22.0f));
  // The heads where the rib sits in its sockets.
  for (float x : {34.0f, 478.0f}) {
    // The socket heads sit at x 34 and 478. Each smaller boss is pushed 6 pixels outward.
    Disc(s, x, 68, 34, Raise(kOldBone, 22.0f, 30.0f));
    Disc(s, x + (x < 256 ? -6.0f : 6.0f), 60, 14, Raise(kBoneStuff, 6.0f, 12.0f));
  }
  // Sinew wrapped around it, and brass clamps.
  for (float x : {130.0f, 256.0f, 382.0f}) {
    // This matches the arch formula, since 464 = 32 × 14.5. For x = 256, t ≈ 0.487 and y ≈ 56.
    float y = 70.0f - 14.0f * std::sin((x - 30.0f) / 464.0f * kPi);
    for (int k = 0; k < 4; ++k) {
      // o is -12, -4, 4 and 12, giving four wraps at each lashing point.
      float o = static_cast<float>(k) * 8.0f - 12.0f;
      Rod(s, x + o - 6, y - 26, x + o + 6, y + 26, 3.6f, Along(Raise(kSinewStuff, 24.0f, 3.6f), 1.35f));
    }
  }
  for (float x : {78.0f, 434.0f}) {
    // The gun-metal clamps stand at x 78 and 434, each with a rivet above and below.
    Box(s, x, 62, 10, 30, 3, Raise(kGunStuff, 26.0f, 4.0f));
    Rivet(s, x, 42, 2.6f);
    Rivet(s, x, 82, 2.6f);
  }
}

void ShaftLamp(Surface* s, int frame) {
  static const float kLevel[4] = {0.08f, 1.0f, 0.6f, 0.22f};
  // frame indexes kLevel directly, so it must be 0 to 3.
  const float lit = kLevel[frame];
  Disc(s, 32, 32, 29, Raise(kDarkMetal, 5.0f, 3.0f));
  for (int i = 0; i < 4; ++i) {
    float a = 0.785f + static_cast<float>(i) * kPi * 0.5f;
    Rivet(s, 32 + 24 * std::cos(a), 32 + 24 * std::sin(a), 2.2f, kBrassStuff);
  }
  Layer lens{kSinewStuff, 8.0f, 16.0f};
  lens.gloss = 0.95f;
  // The lens tone follows lit, from about 0.66 at frame 0 to 1.3 at frame 1.
  lens.tone = 0.6f + 0.7f * lit;
  Disc(s, 32, 32, 16, lens);
  Ring(s, 32, 32, 16, 20, Raise(kBrassStuff, 8.0f, 3.0f));
  Rod(s, 14, 32, 50, 32, 2.2f, Raise(kBrassStuff, 13.0f, 2.2f));
  Rod(s, 32, 14, 32, 50, 2.2f, Raise(kBrassStuff, 13.0f, 2.2f));
  // The three glows all scale with lit: a red core, a pale highlight offset to (30, 29), and a dim
  // halo of radius 31 that nearly fills the 64 cell.
  Emit(s, 32, 32, 18, Rgb{255, 70, 30}, 1.1f * lit);
  Emit(s, 30, 29, 7, Rgb{255, 200, 120}, 0.9f * lit);
  Emit(s, 32, 32, 31, Rgb{120, 30, 14}, 0.7f * lit);
}

// ---- tex3d_00_02: machinery overgrown --------------------------------------------------

void SinewPanel(Surface* s) {
  Box(s, 256, 256, 256, 256, 0, Paint(kDarkMetal));
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      // Sixteen plates 128 pixels apart, each with half-size 61, leave 6-pixel seams. The rivets
      // sit at ±52 from each plate centre.
      const float x = 64.0f + static_cast<float>(i) * 128.0f, y = 64.0f + static_cast<float>(j) * 128.0f;
      Box(s, x, y, 61, 61, 4, Raise(kGunStuff, 4.0f, 3.0f, 0.75f + 0.2f * Jit(static_cast<uint32_t>(i), static_cast<uint32_t>(j), 51)));
      for (float u : {-52.0f, 52.0f})
        for (float v : {-52.0f, 52.0f}) Rivet(s, x + u, y + v, 2.6f);
    }
  // The web layer is used for a sheath 12 pixels wider than each bundle.
  Layer web{kMembrane, 2.0f, 10.0f};
  web.tone = 0.8f;
  // Muscle climbing over the plates: bundles that leave at the bottom where they enter at
  // the top, so the panel repeats.
  const float bundles[4][4] = {{70, 22, 60, 0.0f}, {200, 16, -50, 1.3f}, {330, 26, 70, 2.1f}, {450, 14, -40, 4.0f}};
  // Each bundle row gives a centre x, a base radius, a sway amplitude and a phase.
  for (const auto& b : bundles) {
    // Each bundle swells into bellies and pinches at its waists, and is split lengthwise
    // into fascicles.
    std::vector<float> path, radii, left, right;
    for (int i = 0; i <= 32; ++i) {
      float y = static_cast<float>(i) * 16.0f;
      // One sine period over 512 brings x at y = 512 back to its value at y = 0.
      float x = b[0] + b[2] * std::sin(y / 512.0f * 2.0f * kPi + b[3]);
      // The radius swings two periods between 0.5 and 1.1 of the base. For a base of 22 that is 11
      // to 24.2.
      float r = b[1] * (0.8f + 0.3f * std::sin(y / 512.0f * 2.0f * kPi * 2.0f + b[3] * 1.7f));
      path.push_back(x);
      path.push_back(y);
      radii.push_back(r);
      // The grooves run 0.38r left and 0.3r right of the bundle centreline.
      left.push_back(x - r * 0.38f);
      left.push_back(y);
      right.push_back(x + r * 0.3f);
      right.push_back(y);
    }
    // The sheath is drawn first, then the muscle with its varying radius, then the two grooves on
    // top.
    TubePath(s, path, b[1] + 12.0f, b[1] + 12.0f, web);
    TubePathRadii(s, path, radii, Raise(kSinewStuff, b[1] * 0.9f, b[1]));
    TubePath(s, left, 1.6f, 1.6f, Sunk(2.5f, 1.6f));
    TubePath(s, right, 1.4f, 1.4f, Sunk(2.0f, 1.4f));
  }
  // Brass staples hold the muscle to the panel.
  for (int i = 0; i < 10; ++i) {
    // The staples cycle through the bundles with i % 4. Their y values (i × 151) mod 512 run 0,
    // 151, 302, 453, 92, 243, 394, 33, 184 and 335.
    const auto& b = bundles[i % 4];
    float y = static_cast<float>((i * 151) % 512);
    // The same sway formula puts each staple on its bundle's centreline.
    float x = b[0] + b[2] * std::sin(y / 512.0f * 2.0f * kPi + b[3]);
    // Each staple is as wide as the bundle plus 6 and raised 4 above the muscle.
    Box(s, x, y, b[1] + 6, 4, 2, Raise(kBrassStuff, b[1] * 0.9f + 4.0f, 2.5f));
  }
}

void PipeBundle(Surface* s) {
  struct P {
    float x, r;
    int stuff;
    float tone;
  };
  // Five pipes span the 128-pixel width, each with its own material and tone.
  const P pipes[] = {{15, 10, kBrassStuff, 0.9f}, {39, 13, kGunStuff, 1.0f}, {68, 16, kDarkMetal, 1.1f}, {97, 12, kGunStuff, 0.85f}, {117, 8, kBrassStuff, 0.8f}};
  for (const P& p : pipes) {
    // Each pipe runs the full 1024 height, raised by its own radius.
    Rod(s, p.x, 0, p.x, 1024, p.r, Raise(p.stuff, p.r, p.r, p.tone));
    for (int i = 0; i < 8; ++i) {
      // Each 128-pixel band gets one collar, 40 pixels in plus up to 30 times Jit. Jit is keyed by
      // the pipe's x, so every pipe's collars differ.
      float y = static_cast<float>(i) * 128.0f + 40.0f + 30.0f * Jit(static_cast<uint32_t>(p.x), static_cast<uint32_t>(i), 61);
      Box(s, p.x, y, p.r + 3, 5, 2, Raise(p.stuff, p.r + 3.0f, 3.0f, p.tone * 1.1f));
    }
  }
  // A vein winds among the pipes.
  std::vector<float> vein;
  for (int i = 0; i <= 64; ++i) {
    float y = static_cast<float>(i) * 16.0f;
    // Four sine periods over 1024 about x = 54 let the vein join itself across the seam.
    vein.push_back(54.0f + 30.0f * std::sin(y / 1024.0f * 2.0f * kPi * 4.0f));
    vein.push_back(y);
  }
  TubePath(s, vein, 4.5f, 4.5f, Raise(kSinewStuff, 22.0f, 4.5f));
  for (int i = 0; i < 4; ++i) {
    // Four hazard-striped crossbands sit at y 128, 384, 640 and 896.
    float y = 128.0f + static_cast<float>(i) * 256.0f;
    Box(s, 64, y, 62, 10, 4, Raise(kGunStuff, 26.0f, 4.0f, 0.85f));
    Hazard(s, 64, y, 56, 5, 6, 0.35f);
    for (float x : {8.0f, 120.0f}) Rivet(s, x, y, 3.0f, kBrassStuff);
  }
}

void ValveWheel(Surface* s) {
  Ring(s, 64, 64, 46, 58, Raise(kBrassStuff, 10.0f, 6.0f));
  for (int i = 0; i < 5; ++i) {
    // Five spokes start straight up (-π/2) and are 72° apart.
    float a = static_cast<float>(i) * 2.0f * kPi / 5.0f - kPi / 2.0f;
    Rod(s, 64, 64, 64 + 50 * std::cos(a), 64 + 50 * std::sin(a), 5.0f, Raise(kGunStuff, 8.0f, 5.0f));
    // Each sinew knob sits on the rim at radius 52, just past the spoke's tip at 50.
    Disc(s, 64 + 52 * std::cos(a), 64 + 52 * std::sin(a), 7.0f, Raise(kSinewStuff, 12.0f, 7.0f, 0.9f));
  }
  Disc(s, 64, 64, 16, Raise(kBrassStuff, 12.0f, 10.0f));
  std::vector<float> hex;
  for (int i = 0; i < 6; ++i) {
    float a = static_cast<float>(i) * kPi / 3.0f;
    // The nut is a hexagon of radius 8 at the wheel's centre.
    hex.push_back(64 + 8 * std::cos(a));
    hex.push_back(64 + 8 * std::sin(a));
  }
  Polygon(s, hex, Raise(kGunStuff, 4.0f, 1.5f));
}

void Vent(Surface* s, int frame) {
  static const float kBreath[4] = {0.0f, 0.6f, 1.0f, 0.35f};
  // frame indexes kBreath directly, so it must be 0 to 3.
  const float b = kBreath[frame];
  Box(s, 32, 32, 30, 30, 8, Raise(kGunStuff, 6.0f, 4.0f));
  // A void disc cuts the dark opening behind the membrane.
  Disc(s, 32, 32, 22, Layer{kVoidStuff, -6.0f, 3.0f});
  // The membrane behind the slats swells through them and glows as it breathes out; the
  // slats turn open to let it.
  Layer flesh{kMembrane, 2.0f + 12.0f * b, 20.0f};
  // As b goes from 0 to 1, the flesh rises from 2 to 14 and its tone from 0.7 to 1.15.
  flesh.tone = 0.7f + 0.45f * b;
  flesh.gloss = 0.9f;
  Disc(s, 32, 32, 20, flesh);
  // The glow goes from 0.08 at rest to 0.83 at the full breath.
  Emit(s, 32, 32, 21, Rgb{190, 64, 26}, 0.08f + 0.75f * b);
  for (int i = 0; i < 5; ++i) {
    // Five slats at y 17, 24.5, 32, 39.5 and 47.
    float y = 17.0f + static_cast<float>(i) * 7.5f;
    // half is the chord of the radius-22 opening at that height. At y = 17 it is √259 ≈ 16.1, and
    // at y = 32 it is 22.
    float half = std::sqrt(std::max(0.0f, 22.0f * 22.0f - (y - 32.0f) * (y - 32.0f)));
    // Each slat's half-height shrinks from 2.8 to 0.9 as b reaches 1, and its tone dims to 0.7.
    Box(s, 32, y, half, 2.8f - 1.9f * b, 0.8f, Raise(kDarkMetal, 7.0f, 1.5f, 1.0f - 0.3f * b));
  }
  for (float u : {6.0f, 58.0f})
    for (float v : {6.0f, 58.0f}) Rivet(s, u, v, 2.0f);
}

// An open bracket: a beam across the top, a post down the right and a foot along the bottom,
// so the machinery behind shows through its middle.
void Bracket(Surface* s) {
  // The beam runs along the top, from y 14 to 80.
  Polygon(s, {10, 14, 246, 14, 246, 80, 10, 80}, Raise(kGunStuff, 10.0f, 5.0f));
  Polygon(s, {176, 14, 246, 14, 246, 246, 176, 246}, Raise(kGunStuff, 10.0f, 5.0f, 0.92f));
  Polygon(s, {4, 204, 176, 204, 176, 246, 4, 246}, Raise(kGunStuff, 10.0f, 5.0f, 0.85f));
  // A triangular gusset fills the corner under the beam, left of the post.
  Polygon(s, {176, 80, 176, 196, 118, 80}, Raise(kDarkMetal, 8.0f, 6.0f));
  Hazard(s, 90, 225, 80, 13, 8, 0.35f);
  // Rivets run down the middle of the post, at x 211 between 176 and 246.
  for (float y : {40.0f, 110.0f, 170.0f, 225.0f}) Rivet(s, 211, y, 5.0f, kBrassStuff);
  for (float x : {130.0f, 160.0f}) Rivet(s, x, 47, 4.0f, kBrassStuff);
  // A bone clamp grips a pipe stub on the arm, tied on with sinew.
  Disc(s, 62, 47, 40, Raise(kBoneStuff, 14.0f, 20.0f));
  // The brass ring and void bore are concentric with the bone clamp at (62, 47).
  Disc(s, 62, 47, 23, Raise(kBrassStuff, 10.0f, 8.0f));
  Disc(s, 62, 47, 11, Layer{kVoidStuff, -8.0f, 5.0f});
  TubePath(s, {150, 118, 126, 92, 96, 70}, 6.0f, 4.0f, Raise(kSinewStuff, 20.0f, 6.0f));
  TubePath(s, {18, 96, 14, 74, 22, 56}, 5.0f, 3.5f, Raise(kSinewStuff, 18.0f, 5.0f));
}

}  // namespace

bool PaintLiftSheets(const GenContext& ctx) {
  Look prop;
  // floor is changed after prop is made, so prop keeps the default Look.
  Look floor;
  floor.outline = false;
  // deep and wall are copied after floor.outline is cleared, so both also have no outline.
  Look deep = floor;
  deep.prefilter = true;
  Look wall = floor;
  wall.grime = 0.3f;
  // Each write is evaluated before && ok, so every sheet is still written after an earlier
  // failure. The result is false if any write failed.
  bool ok = true;
  {
    // Each sheet is built inside its own block, so its PixelImage is destroyed before the next one
    // is made.
    PixelImage sheet = NewSheet(kLiftSheet);
    // Painters that ignore the frame are wrapped in lambdas to fit the (Surface*, int) signature.
    // LiftShard, ShaftLamp and Vent take the frame directly.
    Cell(&sheet, kLiftSheet, kSeqLiftDeck, floor, false, false, false, [](Surface* s, int) { LiftDeck(s); });
    Cell(&sheet, kLiftSheet, kSeqLiftGirder, prop, true, false, true, [](Surface* s, int) { LiftGirder(s); });
    Cell(&sheet, kLiftSheet, kSeqLiftDoor, floor, false, false, false, [](Surface* s, int) { LiftDoor(s); });
    Cell(&sheet, kLiftSheet, kSeqLiftHousing, prop, true, false, false, [](Surface* s, int) { LiftHousing(s); });
    Cell(&sheet, kLiftSheet, kSeqLiftShard, prop, true, false, false, LiftShard);
    Cell(&sheet, kLiftSheet, kSeqLiftMachine, prop, true, false, false, [](Surface* s, int) { LiftMachine(s); });
    // The lift gear has r0 52, r1 62, 18 teeth and 5 spokes in gun metal.
    Cell(&sheet, kLiftSheet, kSeqLiftGear, prop, true, false, false,
         [](Surface* s, int) { Gear(s, 64, 64, 52, 62, 18, 5, kGunStuff); });
    ok = WriteGamePicture(ctx, kLiftSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kShaftSheet);
    Cell(&sheet, kShaftSheet, kSeqShaftWall, wall, false, true, true, [](Surface* s, int) { ShaftWall(s); });
    Cell(&sheet, kShaftSheet, kSeqShaftFloor, deep, false, true, true, [](Surface* s, int) { ShaftFloor(s); });
    Cell(&sheet, kShaftSheet, kSeqShaftRib, prop, true, false, false, [](Surface* s, int) { ShaftRib(s); });
    // ShaftLamp and Vent index four-entry tables with the frame, so their sequences must pass
    // frames 0 to 3.
    Cell(&sheet, kShaftSheet, kSeqShaftLamp, prop, true, false, false, ShaftLamp);
    ok = WriteGamePicture(ctx, kShaftSheet.path, sheet) && ok;
  }
  {
    PixelImage sheet = NewSheet(kMachinerySheet);
    Cell(&sheet, kMachinerySheet, kSeqSinewPanel, floor, false, true, true, [](Surface* s, int) { SinewPanel(s); });
    Cell(&sheet, kMachinerySheet, kSeqPipeBundle, prop, true, false, true, [](Surface* s, int) { PipeBundle(s); });
    Cell(&sheet, kMachinerySheet, kSeqValveWheel, prop, true, false, false, [](Surface* s, int) { ValveWheel(s); });
    Cell(&sheet, kMachinerySheet, kSeqBracket, prop, true, false, false, [](Surface* s, int) { Bracket(s); });
    Cell(&sheet, kMachinerySheet, kSeqVent, prop, true, false, false, Vent);
    ok = WriteGamePicture(ctx, kMachinerySheet.path, sheet) && ok;
  }
  return ok;
}

}  // namespace art::s0
