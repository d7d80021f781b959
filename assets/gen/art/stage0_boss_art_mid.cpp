// The mid-boss of stage 0, "hyuhha" (teki_stage_00_boss01.bmp): a ribbed bone carapace
// over a sinew body, an engine block with brass stacks on its back, a skull-faced armour
// shield hung in front, shoulders with star turrets and hanging plates, spider legs ending in
// claw guns, and later whips of sinew beads and a little bone drone. Faces down.
#include <cmath>

#include "art/stage0_boss_art.h"
#include "stages/stage0_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss0;

// ---- 96: the body ----------------------------------------------------------------------

void BuildBody(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);              // -1..1
  const float vent = 0.5f + 0.5f * std::cos(ph);  // stacks flare on frame 0
  // The rear: a cranial cap of bone, split down the middle, over a gunmetal engine.
  for (float s : {-1.0f, 1.0f}) {
    Plate(r, {s * 4, -122, s * 46, -118, s * 80, -86, s * 90, -50, s * 40, -44, s * 4, -52}, 10.0f, 9.0f,
          kGunmetal);
    Groove(r, s * 20, -114, s * 24, -52, 1.2f, 2.5f);
    Groove(r, s * 48, -108, s * 66, -52, 1.2f, 2.5f);
    Rivets(r, {s * 12, -114, s * 40, -112, s * 72, -84, s * 84, -56}, 2.6f, 9.0f);
  }
  // Brass exhaust stacks fanning out of the engine, ringed, hot at the mouth.
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 2; ++i) {
      float x = s * (18.0f + 28.0f * static_cast<float>(i));
      float tx = x + s * (6.0f + 8.0f * static_cast<float>(i)), top = -124.0f + 10.0f * static_cast<float>(i);
      Limb(r, x, -62, 8.0f, tx, top, 9.5f, 10.0f, kBrass, 10.0f);
      for (int k = 0; k < 3; ++k) {
        float t = 0.3f + 0.22f * static_cast<float>(k);
        float gx = x + (tx - x) * t, gy = -62.0f + (top + 62.0f) * t;
        Limb(r, gx - 9.5f, gy + 1.0f, 2.0f, gx + 9.5f, gy - 1.0f, 2.0f, 2.0f, kGunmetal, 19.0f);
      }
      Dome(r, tx, top, 8.0f, 4.5f, 2.0f, kVoid, 19.0f);
      Glow(r, tx, top, 10.0f, kEmber, 0.5f + 1.2f * vent);
      Glow(r, tx, top + 1.0f, 4.0f, kHot, 0.2f + 0.8f * vent);
    }
  // Shoulder muscle where the arms hang, striated sinew around gunmetal sockets.
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 84, 6, 40.0f + 1.5f * breath, 50.0f, 20.0f, kSinew, 0.0f, 4.0f);
    Striate(r, s * 58, -36, s * 112, 34, 44.0f, 6, 1.6f);
    Dome(r, s * 104, 10, 19.0f, 19.0f, 9.0f, kGunmetal, 17.0f);
    Groove(r, s * 104, 10, s * 104, 10, 14.0f, 1.2f);
    Dome(r, s * 104, 10, 9.0f, 9.0f, 5.0f, kBrass, 24.0f);
    // Bone plates lapped over the top of the shoulder, and a vessel under it.
    for (int i = 0; i < 3; ++i) {
      float x = s * (66.0f + 16.0f * static_cast<float>(i)), y = -36.0f + 6.0f * static_cast<float>(i);
      Dome(r, x, y, 15.0f, 11.0f, 7.0f, kBone, 16.0f + 1.5f * static_cast<float>(i), 1.0f);
      Groove(r, x - 10, y + 8, x + 10, y + 8, 1.0f, 1.6f);
    }
    Vessel(r, s * 60, 44, s * 80, 52, s * 100, 44, s * 116, 26, 3.0f, 1.5f, kFlesh, 14.0f);
  }
  // The sinew body under the ribs, breathing; a fleshy face in front.
  Dome(r, 0, 0, 82.0f + 2.5f * breath, 94.0f + 1.5f * breath, 22.0f, kSinew, 0.0f, 6.0f);
  Dome(r, 0, 56, 54.0f, 46.0f, 17.0f, kFlesh, 6.0f, 6.0f);
  Bumps(r, kSinew, 1.6f, 5.0f, 1020);
  Bumps(r, kFlesh, 1.4f, 4.0f, 1021);
  // The ribcage: five pairs of broad ribs curving from the spine around the body.
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 5; ++i) {
      float y = -62.0f + 23.0f * static_cast<float>(i);
      float spread = 1.0f + 0.025f * breath;
      float reach = 82.0f - 6.0f * std::fabs(static_cast<float>(i) - 1.5f);
      Rib(r, s * 8, y, s * reach * 0.6f * spread, y + 4, s * reach * spread, y + 30, 8.5f, 3.0f,
          10.0f, kBone, 17.0f);
      Groove(r, s * 20, y - 1, s * reach * 0.55f, y + 2, 0.9f, 1.4f);
    }
  Bumps(r, kBone, 0.5f, 6.0f, 1022);
  Pits(r, 0, -10, 80, 60, 40, 1.1f, kBone, 1023);
  // The spine ridge: vertebrae with brass clamps between them.
  for (int i = 0; i < 7; ++i) {
    float y = -80.0f + 19.0f * static_cast<float>(i);
    Dome(r, 0, y, 11.0f - 0.4f * i, 8.0f, 7.0f, kIvory, 24.0f, 1.0f);
    for (float s : {-1.0f, 1.0f}) Tusk(r, s * 7, y, s * 15, y - 6, 0.0f, 3.0f, kIvory, 24.0f);
    if (i % 2 == 1) Limb(r, -7, y + 9, 2.2f, 7, y + 9, 2.2f, 2.0f, kBrass, 27.0f);
  }
  // A gunmetal girdle clamped over the ribs, and vents burning in the shoulder muscle.
  Rib(r, -76, -30, 0, -40, 76, -30, 5.0f, 5.0f, 6.0f, kGunmetal, 26.0f);
  Rivets(r, {-56, -36, -28, -39, 28, -39, 56, -36}, 2.6f, 31.0f);
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 3; ++i) {
      float y = -26.0f + 14.0f * static_cast<float>(i);
      Limb(r, s * 70, y, 2.6f, s * 92, y + 6, 2.0f, 2.0f, kVoid, 16.0f);
      Glow(r, s * 81, y + 3, 9.0f, kEmber, 0.25f + 0.5f * (0.5f + 0.5f * std::cos(ph + static_cast<float>(i))));
    }
  // The face under the armour: a cluster of eyes and mandibles.
  Socket(r, 0, 74, 16.0f, 12.0f, kBlood, 0.9f + 0.6f * vent);
  for (float s : {-1.0f, 1.0f}) {
    Socket(r, s * 30, 62, 7.0f, 5.5f, kEmber, 0.7f + 0.5f * (1.0f - vent));
    Socket(r, s * 44, 78, 4.5f, 4.0f, kEmber, 0.5f + 0.5f * vent);
    Tusk(r, s * 22, 92, s * 13, 126, s * 4.0f, 6.5f, kIvory, 10.0f);
    Tusk(r, s * 44, 86, s * 56, 116, -s * 5.0f, 5.0f, kBone, 8.0f);
  }
}

// ---- 97: the armour shield --------------------------------------------------------------

void BuildArmour(Relief* r, int f, int frames) {
  const float glow = 0.5f + 0.5f * std::cos(Phase(f, frames));
  // A gunmetal frame holding a skull-faced shield of bone.
  Plate(r, {-70, -86, 70, -86, 106, -44, 104, 14, 70, 62, 26, 92, 0, 96, -26, 92, -70, 62, -104, 14,
            -106, -44},
        12.0f, 9.0f, kGunmetal);
  Rivets(r, {-64, -80, 64, -80, -98, -40, 98, -40, -98, 10, 98, 10, -66, 56, 66, 56, -24, 86, 24, 86},
         3.2f, 11.0f);
  Dome(r, 0, -6, 92.0f, 84.0f, 30.0f, kBone, 4.0f, 4.0f);
  Bumps(r, kBone, 0.6f, 7.0f, 1024);
  Pits(r, 0, -10, 80, 70, 50, 1.1f, kBone, 1025);
  // Brow ridges and cheekbones, and the keel down the forehead.
  for (float s : {-1.0f, 1.0f}) {
    Rib(r, s * 8, -44, s * 40, -52, s * 74, -34, 9.0f, 5.0f, 9.0f, kIvory, 26.0f);
    Rib(r, s * 30, 20, s * 60, 14, s * 84, -6, 8.0f, 4.0f, 8.0f, kIvory, 22.0f);
    // Deep eye sockets, burning.
    Socket(r, s * 38, -22, 22.0f, 15.0f, kEmber, 0.8f + 1.0f * glow);
    Glow(r, s * 38, -20, 6.0f, kHot, 0.5f + 0.7f * glow);
    // Brass cheek guards with vents.
    Plate(r, {s * 76, 6, s * 98, 16, s * 70, 58, s * 52, 46}, 6.0f, 3.0f, kBrass, 20.0f);
    for (int i = 0; i < 3; ++i)
      Groove(r, s * (68 + 6 * i), 14.0f + 9.0f * i, s * (80 + 6 * i), 12.0f + 9.0f * i, 1.2f, 2.4f);
  }
  Limb(r, 0, -84, 7.0f, 0, -34, 5.0f, 8.0f, kIvory, 28.0f, 1.0f);
  // The nose pit and a row of teeth over a gunmetal jaw bar.
  Socket(r, 0, 10, 9.0f, 12.0f, kBlood, 0.4f + 0.4f * glow);
  Limb(r, -56, 48, 6.0f, 56, 48, 6.0f, 7.0f, kGunmetal, 22.0f);
  for (int i = -4; i <= 4; ++i) {
    float x = 12.0f * static_cast<float>(i);
    float len = 16.0f - 1.4f * std::fabs(static_cast<float>(i));
    Tusk(r, x, 44, x * 0.96f, 52 + len, 0.0f, 5.0f, kIvory, 20.0f);
  }
  for (float s : {-1.0f, 1.0f}) Tusk(r, s * 60, 48, s * 50, 92, s * 6.0f, 7.0f, kIvory, 18.0f);
  Crack(r, -20, -76, -46, -46, 5.0f, 1026);
  Crack(r, 52, 20, 74, 44, 4.0f, 1027);
  Crack(r, 10, -70, 22, -50, 3.0f, 1028);
}

// ---- 98: an arm (the left one) -----------------------------------------------------------

void BuildArm(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  // Sinew cords toward the body (right), a gunmetal shoulder joint, a bone scapula over it
  // with spines raking back, and a rotary gun of three barrels under it, pointing down.
  Cords(r, 26, 6, 62, 10, 30.0f, 3, 0.15f + 0.06f * std::sin(ph), 0.0f);
  Dome(r, 0, 4, 50.0f, 30.0f, 14.0f, kGunmetal, 0.0f, 2.0f);
  Groove(r, -44, 10, 44, 10, 1.2f, 2.0f);
  Rivets(r, {-44, 2, -30, 22, 30, 22, 44, 2}, 2.6f, 12.0f);
  for (int i = 0; i < 4; ++i) {
    float x = -40.0f + 17.0f * static_cast<float>(i);
    Tusk(r, x + 6, -14, x - 6, -40 + 3.0f * std::fabs(static_cast<float>(i) - 1.5f), 3.0f, 5.0f, kIvory, 10.0f);
  }
  Dome(r, -4, -8, 44.0f, 24.0f, 14.0f, kBone, 10.0f, 2.0f);
  for (int i = 0; i < 4; ++i) {
    float x = -30.0f + 18.0f * static_cast<float>(i);
    Groove(r, x, -26, x + 6, 8, 1.1f, 2.4f);
  }
  Bumps(r, kBone, 0.5f, 5.0f, 1029);
  Pits(r, -4, -8, 38, 18, 20, 1.0f, kBone, 1030);
  // The rotary gun: its barrels turn a third of the way round over the loop.
  Dome(r, -18, 22, 16.0f, 12.0f, 10.0f, kGunmetal, 8.0f);
  for (int i = 0; i < 3; ++i) {
    float a = ph / 3.0f + static_cast<float>(i) * 2.0f * kPi / 3.0f;
    float x = -18.0f + 7.0f * std::cos(a), depth = 0.5f + 0.5f * std::sin(a);
    Limb(r, x, 24, 4.2f, x, 44, 3.6f, 4.0f, kBrass, 12.0f + 4.0f * depth);
    Dome(r, x, 44, 2.8f, 2.2f, 1.0f, kVoid, 16.0f + 4.0f * depth);
  }
  Limb(r, -28, 34, 2.0f, -8, 34, 2.0f, 2.0f, kGunmetal, 22.0f);
  Glow(r, -18, 45, 10.0f, kEmber, 0.25f + 1.0f * flare);
  Socket(r, 26, -4, 6.0f, 5.0f, kEmber, 0.5f + 0.6f * flare);
}

// ---- 99: the shoulder gun, a turret with a five-point star of barrels --------------------

void BuildShoulderGun(Relief* r, int f, int frames) {
  // The star turns a fifth of a turn over the loop, so the loop has no seam.
  const float turn = Phase(f, frames) / 5.0f;
  Dome(r, 0, 0, 34.0f, 34.0f, 10.0f, kGunmetal);
  Groove(r, 0, 0, 0, 0, 27.0f, 1.5f);
  for (int i = 0; i < 5; ++i) {
    float a = turn + static_cast<float>(i) * 2.0f * kPi / 5.0f - kPi / 2.0f;
    float c = std::cos(a), s = std::sin(a);
    Limb(r, 10 * c, 10 * s, 6.0f, 38 * c, 38 * s, 4.6f, 6.0f, kBrass, 8.0f);
    Dome(r, 38 * c, 38 * s, 3.6f, 3.6f, 1.5f, kVoid, 13.0f);
    Dome(r, 25 * c, 25 * s, 5.5f, 5.5f, 2.0f, kGunmetal, 12.0f);
  }
  Dome(r, 0, 0, 17.0f, 17.0f, 10.0f, kBone, 10.0f, 2.0f);
  Bumps(r, kBone, 0.8f, 3.0f, 1025);
  Socket(r, 0, 0, 7.0f, 7.0f, kEmber, 1.0f + 0.4f * std::cos(Phase(f, frames)));
}

// ---- 100, 101: the leg bones (left leg: the far joint is to the left) ---------------------

void BuildLegBone(Relief* r, int f, int frames, float half, float thick, uint32_t seed) {
  const float ph = Phase(f, frames);
  const float tense = std::sin(ph);
  // A sinew muscle under the bone, tensing and relaxing over the loop.
  Limb(r, half - 4, 3, thick * 0.55f, 0, 4 + thick * 0.25f + 1.2f * tense, thick * (0.75f + 0.05f * tense),
       thick * 0.7f, kSinew, 0.0f, 2.0f);
  Limb(r, 0, 4 + thick * 0.25f + 1.2f * tense, thick * (0.75f + 0.05f * tense), -half + 4, 3, thick * 0.5f,
       thick * 0.7f, kSinew, 0.0f, 2.0f);
  Striate(r, half - 6, 5, -half + 6, 5, thick * 0.8f, 3, 1.0f);
  // The gunmetal shaft with three bone sheath plates, lapped toward the far joint.
  Limb(r, half, -1, thick * 0.7f, -half, -1, thick * 0.6f, thick * 0.9f, kGunmetal, 0.0f, 1.0f);
  for (int i = 0; i < 3; ++i) {
    float x = half * 0.55f - half * 0.55f * static_cast<float>(i);
    Dome(r, x, -2, half * 0.36f, thick * 0.8f, thick * 0.6f, kBone, thick * 0.5f + 1.5f * i);
    Groove(r, x - half * 0.3f, -2 - thick * 0.6f, x - half * 0.3f, -2 + thick * 0.6f, 1.0f, 2.0f);
  }
  Bumps(r, kBone, 0.5f, 3.0f, seed);
  Limb(r, half * 0.6f, -thick * 0.85f, 2.2f, -half * 0.3f, -thick * 0.9f, 2.0f, 2.5f, kBrass, thick * 1.1f);
  Limb(r, -half * 0.3f, -thick * 0.9f, 1.4f, -half * 0.7f, -thick * 0.8f, 1.4f, 2.0f, kGunmetal, thick * 1.1f);
  // Knobbed joints at both ends: two condyles and a brass pin.
  for (float x : {half, -half}) {
    Dome(r, x, -thick * 0.35f, thick * 0.75f, thick * 0.65f, thick * 0.8f, kIvory, thick * 0.4f, 1.5f);
    Dome(r, x, thick * 0.4f, thick * 0.7f, thick * 0.6f, thick * 0.7f, kIvory, thick * 0.3f, 1.5f);
    Dome(r, x, 0, thick * 0.32f, thick * 0.32f, 2.0f, kBrass, thick * 1.1f);
  }
  Tusk(r, 0, -thick * 0.9f, -half * 0.25f, -thick * 1.8f, 0.0f, 2.6f, kIvory, thick * 0.6f);
}

// ---- 102: the claw gun (left: it reaches to the left) ------------------------------------

void BuildClawGun(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float open = 0.5f + 0.5f * std::sin(ph);  // the pincers breathe open and shut
  const float flare = 0.5f + 0.5f * std::cos(ph);
  // Wrist joint toward the leg (right), the gun housing, pincers reaching left.
  Limb(r, 58, 0, 10.0f, 24, 0, 14.0f, 12.0f, kBone, 0.0f, 2.0f);
  Dome(r, 60, 0, 12.0f, 12.0f, 9.0f, kIvory, 2.0f);
  for (float s : {-1.0f, 1.0f}) {
    float a = 0.25f + 0.18f * open;
    float ex = 8 - 34 * std::cos(a), ey = s * (10 + 34 * std::sin(a));
    Limb(r, 12, s * 10, 10.0f, ex, ey, 8.0f, 11.0f, kBone, 0.0f, 1.5f);
    Tusk(r, ex, ey, ex - 32, ey - s * (24 - 14 * open), -s * 9.0f, 9.0f, kGunmetal, 2.0f);
    Limb(r, ex + 4, ey, 3.0f, ex - 12, ey - s * 8.0f, 2.0f, 2.0f, kBrass, 8.0f);
    for (int i = 0; i < 3; ++i) {
      float t = 0.25f + 0.22f * static_cast<float>(i);
      float tx = 12 + (ex - 12) * t, ty = s * 10 + (ey - s * 10) * t;
      Tusk(r, tx, ty - s * 5, tx - 4, ty - s * 11, 0.0f, 2.2f, kIvory, 6.0f);
    }
  }
  Bumps(r, kBone, 0.9f, 3.0f, 1026);
  // The barrel between the pincers.
  Dome(r, 14, 0, 22.0f, 17.0f, 14.0f, kGunmetal, 0.0f, 2.0f);
  Limb(r, 12, 0, 7.5f, -26, 0, 6.0f, 7.0f, kBrass, 12.0f);
  Groove(r, -8, -7, -8, 7, 1.0f, 2.0f);
  Groove(r, 2, -7, 2, 7, 1.0f, 2.0f);
  Dome(r, -27, 0, 4.5f, 4.5f, 2.0f, kVoid, 16.0f);
  Glow(r, -27, 0, 10.0f, kEmber, 0.3f + 1.1f * flare);
  Rivets(r, {22, -12, 22, 12, 30, 0}, 2.4f, 12.0f);
}

// ---- 103, 104: tentacle roots, whip links and the whip's tip ------------------------------

// A bead of sinew girdled by a bone ring; the same seen from either end, since roots and
// links are drawn turned half a turn from each other.
void BuildWhipLink(Relief* r, int f, int frames) {
  const float pulse = std::sin(Phase(f, frames));
  // Long along the whip (up and down the cell), pinched by a bone collar, hooked at its sides.
  Dome(r, 0, 0, 14.0f + 1.2f * pulse, 27.0f - 0.8f * pulse, 11.0f, kSinew, 0.0f, 2.0f);
  Dome(r, 0, 0, 8.0f, 22.0f, 6.0f, kFlesh, 6.0f, 2.0f);
  Striate(r, 0, -25, 0, 25, 18.0f, 5, 1.3f);
  Bumps(r, kSinew, 1.0f, 3.0f, 1027);
  Rib(r, -14, 3, 0, -1, 14, 3, 4.0f, 4.0f, 5.0f, kBone, 9.0f);
  for (float s : {-1.0f, 1.0f}) Tusk(r, s * 13, 2, s * 22, -8, 0.0f, 3.4f, kIvory, 8.0f);
  Rivets(r, {0, -1}, 2.4f, 13.0f);
  Glow(r, 0, 10, 9.0f, kBlood, 0.3f + 0.25f * pulse);
}

void BuildWhipTip(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  Dome(r, 0, -16, 17.0f, 20.0f, 12.0f, kSinew, 0.0f, 2.0f);
  Bumps(r, kSinew, 1.0f, 3.0f, 1028);
  Limb(r, -17, -20, 4.5f, 17, -20, 4.5f, 6.0f, kBone, 8.0f, 1.0f);
  // A barbed bone stinger pointing down, split at the point where the shots come out.
  Limb(r, 0, -8, 12.0f, 0, 26, 4.5f, 14.0f, kBone, 0.0f, 2.0f);
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 8, 0, s * 22, 10 + 3 * std::sin(ph), -s * 4.0f, 4.0f, kIvory, 6.0f);
    Tusk(r, s * 4, 22, s * 5, 36, s * 2.0f, 3.5f, kGunmetal, 4.0f);
  }
  Dome(r, 0, 28, 4.0f, 4.0f, 2.0f, kVoid, 12.0f);
  Glow(r, 0, 28, 9.0f, kEmber, 0.4f + 1.0f * flare);
  Socket(r, 0, -18, 5.0f, 5.0f, kBlood, 0.7f + 0.4f * flare);
}

// ---- 105: the drone (four frames of beating wings) ---------------------------------------

void BuildDrone(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float beat = std::cos(ph);  // wings up on frame 0, down on frame 2
  for (float s : {-1.0f, 1.0f}) {
    float tipX = s * (40.0f - 6.0f * std::fabs(beat)), tipY = -14.0f + 16.0f * beat;
    Plate(r, {s * 8, -10, tipX, tipY, tipX - s * 4, tipY + 10, s * 12, 8}, 2.5f, 2.0f, kBrass, 2.0f);
    Groove(r, s * 12, -4, tipX - s * 2, tipY + 4, 0.9f, 1.2f);
  }
  Dome(r, 0, 2, 15.0f, 22.0f, 12.0f, kBone, 0.0f, 2.0f);
  Bumps(r, kBone, 0.8f, 3.0f, 1029);
  for (int i = 0; i < 3; ++i) Groove(r, -12, -10.0f + 8.0f * i, 12, -8.0f + 8.0f * i, 1.0f, 1.8f);
  Dome(r, 0, -18, 9.0f, 7.0f, 5.0f, kGunmetal, 6.0f);
  for (float s : {-1.0f, 1.0f}) Tusk(r, s * 6, 20, s * 4, 34, -s * 2.0f, 3.0f, kIvory, 6.0f);
  Socket(r, 0, 16, 5.0f, 4.0f, kEmber, 1.0f + 0.3f * beat);
}

// ---- 106, 107: the plates hanging from the shoulder gun -----------------------------------

void BuildHangingPlate(Relief* r, int f, int frames, float half, uint32_t seed) {
  const float ph = Phase(f, frames);
  const float veins = 0.5f + 0.5f * std::cos(ph);
  // A hinge, a gunmetal tasset, a bone inlay split by a glowing sinew seam.
  Limb(r, -14, -half + 6, 6.0f, 14, -half + 6, 6.0f, 7.0f, kBrass);
  Plate(r, {-28, -half + 6, 28, -half + 6, 32, half * 0.35f, 14, half - 8, 0, half - 1, -14, half - 8,
            -32, half * 0.35f},
        9.0f, 5.0f, kGunmetal);
  for (float s : {-1.0f, 1.0f})
    Plate(r, {s * 4, -half + 16, s * 22, -half + 16, s * 25, half * 0.3f, s * 10, half - 16, s * 4, half - 12},
          6.0f, 6.0f, kBone, 8.0f);
  Bumps(r, kBone, 0.6f, 5.0f, seed);
  Pits(r, 0, 0, 22, half * 0.8f, 20, 1.4f, kBone, seed + 1);
  for (int i = 1; i < 4; ++i) {
    float y = -half + 16 + (2 * half - 34) * static_cast<float>(i) / 4.0f;
    for (float s : {-1.0f, 1.0f}) Groove(r, s * 6, y + 4, s * 24, y, 1.0f, 2.2f);
  }
  Rivets(r, {-24, -half + 12, 24, -half + 12, -27, half * 0.3f, 27, half * 0.3f, 0, half - 8}, 2.6f, 9.0f);
  Limb(r, 0, -half + 16, 3.0f, 0, half - 14, 2.0f, 2.0f, kSinew, 9.0f);
  Glow(r, 0, -half * 0.2f, 4.0f + half * 0.1f, kBlood, 0.2f + 0.4f * veins);
  Glow(r, 0, half * 0.35f, 4.0f + half * 0.1f, kBlood, 0.2f + 0.4f * (1.0f - veins));
}

bool GenerateMidBoss(const GenContext& ctx) {
  const SheetLayout& layout = kMidBossSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  PaintFinishedPart(&sheet, layout, 96, BuildBody, 0.35f, 0.35f, 1100);
  PaintFinishedPart(&sheet, layout, 97, BuildArmour, 0.45f, 0.2f, 1101);
  PaintFinishedPart(&sheet, layout, 98, BuildArm, 0.35f, 0.15f, 1102);
  PaintFinishedPart(&sheet, layout, 99, BuildShoulderGun, 0.25f, 0.1f, 1300 + 99);
  PaintFinishedPart(&sheet, layout, 100, [](Relief* r, int f, int n) { BuildLegBone(r, f, n, 32.0f, 12.0f, 1030); }, 0.25f, 0.1f, 1300 + 100);
  PaintFinishedPart(&sheet, layout, 101, [](Relief* r, int f, int n) { BuildLegBone(r, f, n, 40.0f, 11.0f, 1031); }, 0.25f, 0.1f, 1300 + 101);
  PaintFinishedPart(&sheet, layout, 102, BuildClawGun, 0.25f, 0.1f, 1300 + 102);
  PaintFinishedPart(&sheet, layout, 103, BuildWhipLink, 0.25f, 0.1f, 1300 + 103);
  PaintFinishedPart(&sheet, layout, 104, BuildWhipTip, 0.25f, 0.1f, 1300 + 104);
  PaintFinishedPart(&sheet, layout, 105, BuildDrone, 0.25f, 0.1f, 1300 + 105);
  PaintFinishedPart(&sheet, layout, 106, [](Relief* r, int f, int n) { BuildHangingPlate(r, f, n, 66.0f, 1032); }, 0.35f, 0.1f, 1103);
  PaintFinishedPart(&sheet, layout, 107, [](Relief* r, int f, int n) { BuildHangingPlate(r, f, n, 82.0f, 1033); }, 0.35f, 0.1f, 1104);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

K2_GENERATOR("art_stage0_boss_mid", GenerateMidBoss);

void art::boss0::BuildHyuhhaFace(Relief* r) { BuildArmour(r, 0, 4); }
