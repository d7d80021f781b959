// The last boss of stage 0, "jai" (teki_stage_00_boss02.bmp): a horseshoe carapace of bone
// with organ pipes on its back, an open chest where a brass-valved heart beats, a jaw that
// drops to spew blobs and a tongue, sockets that grow tentacles, and two wings of bone and
// sinew carrying guns, arms and clawed hands. Then its core: a spindle of sinew with a
// crest, eyes, a hanging spine, arms, a feeler and the creatures it breeds. Faces down.
#include <cmath>

#include "art/stage0_boss_art.h"
#include "stages/stage0_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss0;

// ---- 96: the body --------------------------------------------------------------------------

void BuildBody(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  // Organ pipes fanning from the back, gunmetal with brass mouths.
  for (int i = -3; i <= 3; ++i) {
    float a = -kPi / 2.0f + static_cast<float>(i) * 0.2f;
    float len = 150.0f - 9.0f * std::fabs(static_cast<float>(i));
    float bx = 10.0f * i, by = -70.0f;
    float tx = bx + std::cos(a) * (len - 60.0f), ty = by + std::sin(a) * (len - 60.0f);
    Limb(r, bx, by, 8.0f, tx, ty, 7.0f, 9.0f, kGunmetal, 6.0f);
    Limb(r, tx, ty, 8.5f, tx + std::cos(a) * 6.0f, ty + std::sin(a) * 6.0f, 8.5f, 6.0f, kBrass, 12.0f);
    Dome(r, tx + std::cos(a) * 6.0f, ty + std::sin(a) * 6.0f, 5.0f, 5.0f, 2.0f, kVoid, 16.0f);
    Glow(r, tx + std::cos(a) * 6.0f, ty + std::sin(a) * 6.0f, 9.0f, kEmber,
         0.3f + 1.0f * (0.5f + 0.5f * std::cos(ph + 0.9f * static_cast<float>(i))));
  }
  // Under everything, sinew; over it a horseshoe of bone plates in two rings, overlapping
  // like the segments of a crab's back, with dark seams between them.
  Dome(r, 0, -4, 128.0f, 112.0f, 16.0f, kSinew, 0.0f, 6.0f);
  Bumps(r, kSinew, 1.6f, 5.0f, 1040);
  Striate(r, -110, -20, 110, -20, 150.0f, 11, 1.2f);
  for (int ring = 0; ring < 2; ++ring) {
    const float rad = ring == 0 ? 104.0f : 72.0f, thick = ring == 0 ? 23.0f : 16.0f;
    const int n = ring == 0 ? 9 : 7;
    for (int i = 0; i < n; ++i) {
      // From the left cheek over the back to the right cheek.
      float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
      float a = kPi * (0.86f + 1.28f * t), da = 1.28f * kPi / static_cast<float>(n) * 0.42f;
      float h = (ring == 0 ? 20.0f : 16.0f) + 2.0f * std::sin(static_cast<float>(i) * 1.7f);
      float x0 = std::cos(a - da) * rad, y0 = -8.0f + std::sin(a - da) * rad * 0.92f;
      float x1 = std::cos(a + da) * rad, y1 = -8.0f + std::sin(a + da) * rad * 0.92f;
      Limb(r, x0, y0, thick * 0.85f, x1, y1, thick, h, i % 3 == 1 ? kIvory : kBone, 8.0f + 2.0f * ring);
      if (i + 1 < n) {
        float b = kPi * (0.86f + 1.28f * static_cast<float>(i + 1) / static_cast<float>(n));
        Groove(r, std::cos(b) * (rad - thick), -8.0f + std::sin(b) * (rad - thick) * 0.92f,
               std::cos(b) * (rad + thick), -8.0f + std::sin(b) * (rad + thick) * 0.92f, 1.8f, 6.0f);
      }
    }
  }
  Bumps(r, kBone, 0.5f, 6.0f, 1046);
  Bumps(r, kIvory, 0.5f, 6.0f, 1047);
  Pits(r, 0, -8, 120, 108, 60, 1.1f, kBone, 1041);
  for (float s : {-1.0f, 1.0f}) {
    // Cheek turbines where the wings hang, and brass collar bands.
    Dome(r, s * 114, 10, 24.0f, 30.0f, 16.0f, kGunmetal, 18.0f);
    for (int k = 0; k < 6; ++k) {
      float a = static_cast<float>(k) * kPi / 3.0f + 0.3f * ph;
      Limb(r, s * 114, 10, 3.0f, s * 114 + std::cos(a) * 17.0f, 10 + std::sin(a) * 21.0f, 2.0f, 3.0f, kBrass, 30.0f);
    }
    Dome(r, s * 114, 10, 7.0f, 7.0f, 5.0f, kGunmetal, 32.0f);
    Rivets(r, {s * 100, -14, s * 128, -10, s * 130, 30, s * 100, 34}, 3.0f, 30.0f);
  }
  // The chest: a pit cut through the carapace down to the sinew, where the heart hangs.
  Groove(r, 0, -22, 0, -10, 62.0f, 34.0f);
  Dome(r, 0, -16, 64.0f, 58.0f, 8.0f, kSinew, 2.0f);
  Bumps(r, kSinew, 1.6f, 4.0f, 1044);
  Striate(r, 0, -70, 0, 38, 96.0f, 9, 1.4f);
  Glow(r, 0, -16, 62.0f, kBlood, 0.45f + 0.45f * flare);
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i) {
      float y = -62.0f + 30.0f * static_cast<float>(i);
      Rib(r, s * 66, y - 6, s * 44, y - 2, s * 18, y + 8 + 2 * breath, 7.0f, 3.0f, 8.0f, kIvory, 20.0f);
    }
  // The brow over the mouth: six eyes in a row and a ridge of teeth pointing down.
  Rib(r, -104, 44, 0, 62, 104, 44, 12.0f, 12.0f, 10.0f, kIvory, 20.0f);
  for (int i = 0; i < 3; ++i)
    for (float s : {-1.0f, 1.0f}) {
      float x = s * (24.0f + 26.0f * static_cast<float>(i)), y = 70.0f - 8.0f * static_cast<float>(i);
      Socket(r, x, y, 8.0f - 1.2f * i, 6.0f - 0.8f * i, kEmber,
             0.7f + 0.8f * (0.5f + 0.5f * std::cos(ph + 1.2f * static_cast<float>(i))));
    }
  for (int i = -4; i <= 4; ++i) {
    float x = 19.0f * static_cast<float>(i);
    float y = 94.0f - 0.6f * x * x / 40.0f;
    Tusk(r, x, y - 6, x * 1.04f, y + 22 - 1.5f * std::fabs(static_cast<float>(i)), 0.0f, 6.0f, kIvory, 12.0f);
  }
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 94, 70, s * 82, 128, s * 10.0f, 10.0f, kBone, 8.0f);
    Crack(r, s * 40, -110, s * 70, -84, 5.0f, 1042 + (s > 0 ? 1 : 0));
  }
}

// ---- 97: the mouth (a lower jaw; it drops to open) -------------------------------------

void BuildMouth(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float throat = 0.5f + 0.5f * std::cos(ph);
  // The throat first, deep and wet, then the horseshoe of the jaw around it.
  Dome(r, 0, -6, 56.0f, 34.0f, 8.0f, kFlesh, 0.0f, 3.0f);
  Bumps(r, kFlesh, 1.2f, 3.0f, 1050);
  Socket(r, 0, -8, 30.0f, 16.0f, kBlood, 0.6f + 0.8f * throat);
  // Ridges of the gullet around the throat, and the root of the tongue heaving in it.
  for (int i = 0; i < 5; ++i) {
    float a = kPi * (0.15f + 0.175f * static_cast<float>(i));
    Groove(r, -std::cos(a) * 34.0f, -6.0f + std::sin(a) * 18.0f, -std::cos(a) * 52.0f,
           -4.0f + std::sin(a) * 28.0f, 1.2f, 2.0f);
  }
  Dome(r, 0, 6 + 2.0f * std::sin(ph), 16.0f, 10.0f + 1.5f * std::sin(ph), 8.0f, kFlesh, 2.0f, 2.0f);
  Groove(r, 0, 0, 0, 14, 1.2f, 1.5f);
  for (float s : {-1.0f, 1.0f}) {
    Rib(r, s * 68, -40, s * 66, 10, s * 24, 38, 13.0f, 11.0f, 12.0f, kBone, 6.0f);
    Dome(r, s * 68, -42, 12.0f, 12.0f, 10.0f, kGunmetal, 10.0f);
    Dome(r, s * 68, -42, 6.0f, 6.0f, 4.0f, kBrass, 19.0f);
  }
  Limb(r, -26, 38, 11.0f, 26, 38, 11.0f, 12.0f, kBone, 6.0f, 1.0f);
  Bumps(r, kBone, 0.6f, 5.0f, 1051);
  Pits(r, 0, 10, 70, 30, 24, 1.0f, kBone, 1052);
  // Teeth standing up from the jaw, and barbs along the chin.
  for (int i = 0; i < 9; ++i) {
    float t = static_cast<float>(i) / 8.0f;
    float a = kPi * (0.08f + 0.84f * t);
    float x = -std::cos(a) * 62.0f, y = std::sin(a) * 34.0f - 4.0f;
    float len = 10.0f + 6.0f * std::sin(a);
    Tusk(r, x, y, x * 0.86f, y - len, 0.0f, 4.5f, kIvory, 18.0f);
  }
  for (float s : {-1.0f, 1.0f}) Tusk(r, s * 30, 44, s * 40, 54, 0.0f, 4.0f, kIvory, 10.0f);
  // A string of drool that swings over the loop.
  Limb(r, -10 + 4 * std::sin(ph), -2, 2.2f, -12 + 6 * std::sin(ph), 20, 1.4f, 2.0f, kFlesh, 14.0f);
}

// ---- 98: a tentacle socket ---------------------------------------------------------------

void BuildSocket(Relief* r, int f, int frames) {
  const float open = 0.5f + 0.5f * std::sin(Phase(f, frames));
  Dome(r, 0, 0, 30.0f, 30.0f, 10.0f, kGunmetal);
  Groove(r, 0, 0, 0, 0, 24.0f, 2.0f);
  Rivets(r, {0, -26, 26, 0, 0, 26, -26, 0, 18, 18, -18, 18, 18, -18, -18, -18}, 2.4f, 8.0f);
  Dome(r, 0, 0, 21.0f, 21.0f, 8.0f, kSinew, 6.0f);
  Striate(r, -18, 0, 18, 0, 30.0f, 4, 1.0f);
  for (int i = 0; i < 6; ++i) {
    float a = static_cast<float>(i) * kPi / 3.0f + 0.3f;
    float in = 7.0f + 5.0f * open;
    Tusk(r, std::cos(a) * 20, std::sin(a) * 20, std::cos(a + 0.5f) * in, std::sin(a + 0.5f) * in, 2.0f,
         5.0f, kBone, 12.0f);
  }
  Socket(r, 0, 0, 6.0f + 4.0f * open, 6.0f + 4.0f * open, kBlood, 0.7f + 0.5f * open);
}

// ---- 99: a wing (the left one; it hangs from the body on its right) ------------------------

void BuildWing(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float flex = 0.04f * std::sin(ph);
  const float vein = 0.5f + 0.5f * std::cos(ph);
  // Membranes of sinew between four finger bones fanning out to the left.
  const float root[2] = {50.0f, -24.0f};
  float tips[4][2];
  for (int i = 0; i < 4; ++i) {
    float a = (200.0f - 22.0f * static_cast<float>(i)) * kPi / 180.0f + flex * static_cast<float>(i);
    float len = 118.0f - 12.0f * static_cast<float>(i);
    tips[i][0] = root[0] + std::cos(a) * len;
    tips[i][1] = root[1] + std::sin(a) * len + 10.0f;
  }
  for (int i = 0; i < 3; ++i)
    Plate(r, {root[0], root[1], tips[i][0], tips[i][1], (tips[i][0] + tips[i + 1][0]) * 0.5f + 10.0f,
              (tips[i][1] + tips[i + 1][1]) * 0.5f, tips[i + 1][0], tips[i + 1][1]},
          4.0f, 4.0f, i == 1 ? kFlesh : kSinew);
  Bumps(r, kSinew, 1.4f, 4.0f, 1053);
  Bumps(r, kFlesh, 1.4f, 4.0f, 1054);
  for (int i = 0; i < 4; ++i) {
    float mx = (root[0] + tips[i][0]) * 0.5f, my = (root[1] + tips[i][1]) * 0.5f + 4.0f;
    Rib(r, root[0], root[1], mx, my, tips[i][0], tips[i][1], 9.0f - i, 2.5f, 9.0f, kBone, 4.0f);
    Dome(r, mx, my, 6.0f, 6.0f, 4.0f, kIvory, 10.0f);
    Tusk(r, tips[i][0], tips[i][1], tips[i][0] - 10, tips[i][1] + 12, 3.0f, 4.0f, kGunmetal, 4.0f);
  }
  Bumps(r, kBone, 0.6f, 4.0f, 1055);
  for (int i = 0; i < 3; ++i) {
    float x = (tips[i][0] + tips[i + 1][0]) * 0.5f, y = (tips[i][1] + tips[i + 1][1]) * 0.5f;
    Glow(r, (x + root[0]) * 0.5f, (y + root[1]) * 0.5f, 26.0f, kBlood, 0.15f + 0.3f * vein);
  }
  // The root: a gunmetal mount with a brass piston toward the body.
  Dome(r, root[0], root[1], 26.0f, 28.0f, 16.0f, kGunmetal, 6.0f);
  Groove(r, root[0], root[1], root[0], root[1], 20.0f, 1.5f);
  Limb(r, root[0] - 14, root[1] + 18, 5.0f, root[0] + 20, root[1] + 40, 4.0f, 5.0f, kBrass, 10.0f);
  Dome(r, root[0], root[1], 11.0f, 11.0f, 6.0f, kBone, 20.0f);
  Socket(r, root[0], root[1], 5.0f, 5.0f, kEmber, 0.6f + 0.6f * vein);
  Rivets(r, {root[0] - 20, root[1] - 12, root[0] + 20, root[1] - 12, root[0] + 18, root[1] + 16}, 2.6f, 20.0f);
}

// ---- 100, 101, 110: the wing guns ---------------------------------------------------------

void BuildCannon(Relief* r, int f, int frames, float w, float h, int barrels, uint32_t seed) {
  const float ph = Phase(f, frames);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  const float hw = w * 0.5f, hh = h * 0.5f;
  // Sinew cables feeding the gun from the wing (behind it, at the top).
  for (float s : {-1.0f, 1.0f})
    Limb(r, s * hw * 0.55f, -hh + 4, 4.0f, s * hw * 0.3f, -hh * 0.2f, 4.5f, 5.0f, kSinew, 0.0f, 1.0f);
  // Barrels pointing down, finned where they leave the housing.
  for (int i = 0; i < barrels; ++i) {
    float x = (static_cast<float>(i) - 0.5f * static_cast<float>(barrels - 1)) * 18.0f;
    Limb(r, x, 0, 6.5f, x, hh - 5, 5.5f, 7.0f, kBrass, 10.0f);
    for (int k = 0; k < 3; ++k) {
      float y = hh * 0.35f + 5.0f * static_cast<float>(k);
      Limb(r, x - 8.0f, y, 1.6f, x + 8.0f, y, 1.6f, 2.0f, kGunmetal, 16.0f);
    }
    Dome(r, x, hh - 5, 4.2f, 3.2f, 1.5f, kVoid, 16.0f);
    Glow(r, x, hh - 5, 9.0f, kEmber, 0.2f + 1.1f * flare);
  }
  // A gunmetal cradle, and over it a ribbed bone shell like a beetle's back.
  Dome(r, 0, -2, hw * 0.92f, hh * 0.62f, 12.0f, kGunmetal, 4.0f);
  Rivets(r, {-hw * 0.8f, 0, hw * 0.8f, 0, -hw * 0.55f, hh * 0.42f, hw * 0.55f, hh * 0.42f}, 2.6f, 14.0f);
  for (float s : {-1.0f, 1.0f})
    Dome(r, s * hw * 0.3f, -hh * 0.22f, hw * 0.36f, hh * 0.5f, 12.0f, kBone, 12.0f, 2.0f);
  Groove(r, 0, -hh * 0.7f, 0, hh * 0.2f, 1.6f, 4.0f);
  for (int k = 0; k < 3; ++k) {
    float y = -hh * 0.5f + hh * 0.28f * static_cast<float>(k);
    for (float s : {-1.0f, 1.0f}) Groove(r, s * 4, y, s * hw * 0.6f, y + 4, 1.0f, 1.8f);
  }
  Bumps(r, kBone, 0.5f, 4.0f, seed);
  Pits(r, 0, -hh * 0.2f, hw * 0.6f, hh * 0.4f, 14, 1.0f, kBone, seed + 1);
  for (float s : {-1.0f, 1.0f})
    Tusk(r, s * hw * 0.62f, -hh * 0.3f, s * (hw - 1), -hh + 2, s * 2.0f, 4.5f, kIvory, 12.0f);
  Socket(r, 0, hh * 0.12f, 5.0f, 4.0f, kEmber, 0.5f + 0.7f * flare);
}

void BuildAimedGun(Relief* r, int f, int frames) {
  const float flare = 0.5f + 0.5f * std::cos(Phase(f, frames));
  // Points right.
  Limb(r, -4, 0, 7.0f, 30, 0, 5.0f, 7.0f, kBrass, 6.0f);
  Limb(r, 14, -6, 1.8f, 14, 6, 1.8f, 2.0f, kGunmetal, 12.0f);
  Dome(r, 31, 0, 3.5f, 3.5f, 1.5f, kVoid, 11.0f);
  Glow(r, 31, 0, 8.0f, kEmber, 0.2f + 1.0f * flare);
  Dome(r, -12, 0, 18.0f, 15.0f, 12.0f, kGunmetal);
  Dome(r, -14, -2, 10.0f, 8.0f, 6.0f, kBone, 10.0f);
  Rivets(r, {-24, -8, -24, 8}, 2.2f, 9.0f);
}

// ---- 106, 107: the wing's arm and its four clawed fingers (they point up) -----------------

void BuildWingArm(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float tense = std::sin(ph);
  // Two forearm bones from the elbow (bottom) to a knuckled palm (top), muscle between them,
  // a gunmetal bracer with a brass band at the wrist.
  Limb(r, 0, 50, 9.0f + tense, 0, -26, 11.0f - 0.5f * tense, 9.0f, kSinew, 0.0f, 2.0f);
  Striate(r, 0, 50, 0, -26, 14.0f, 4, 1.2f);
  for (float s : {-1.0f, 1.0f}) {
    Limb(r, s * 10, 58, 8.0f, s * 13, -28, 6.5f, 12.0f, kBone, 2.0f, 1.5f);
    Dome(r, s * 10, 58, 9.5f, 8.0f, 9.0f, kIvory, 4.0f);
  }
  Bumps(r, kBone, 0.5f, 3.0f, 1056);
  Plate(r, {-22, -4, 22, -4, 24, 16, -24, 16}, 7.0f, 3.0f, kGunmetal, 12.0f);
  Limb(r, -23, 6, 3.0f, 23, 6, 3.0f, 3.0f, kBrass, 18.0f);
  Rivets(r, {-18, -1, 18, -1, -18, 13, 18, 13}, 2.0f, 18.0f);
  // The palm, and four knuckles where the fingers hang.
  Dome(r, 0, -42, 30.0f, 22.0f, 14.0f, kBone, 4.0f, 3.0f);
  Pits(r, 0, -42, 24, 16, 14, 1.0f, kBone, 1057);
  for (int i = 0; i < 4; ++i) {
    float x = -22.0f + 14.5f * static_cast<float>(i);
    float y = -58.0f + 3.0f * std::fabs(static_cast<float>(i) - 1.5f);
    Dome(r, x, y, 7.5f, 7.0f, 7.0f, kIvory, 14.0f);
    Dome(r, x, y, 3.0f, 3.0f, 2.0f, kGunmetal, 20.0f);
  }
  Socket(r, 0, -40, 6.0f, 5.0f, kEmber, 0.5f + 0.5f * std::cos(ph));
}

void BuildFinger(Relief* r, int f, int) {
  // Finger f: 0 the longest, 3 the stubby thumb; each is a different bone, not a frame of a loop.
  const float len = 74.0f - 10.0f * static_cast<float>(f);
  const float thick = 9.5f + 0.6f * static_cast<float>(f);
  const float base = len * 0.5f;
  const float k1 = base - len * 0.42f, k2 = base - len * 0.75f;
  const float bend = 3.0f + 1.5f * static_cast<float>(f);
  Dome(r, 0, base, thick + 3.0f, thick + 2.0f, 8.0f, kGunmetal);
  Limb(r, -3.0f, base, 2.0f, 3.0f, base, 2.0f, 2.0f, kBrass, 10.0f);
  Limb(r, 0, base, thick, bend * 0.4f, k1, thick * 0.9f, thick, kBone, 0.0f, 1.5f);
  Limb(r, bend * 0.4f, k1, thick * 0.9f, bend, k2, thick * 0.75f, thick, kBone, 0.0f, 1.5f);
  Dome(r, bend * 0.4f, k1, thick * 1.05f, thick * 0.9f, thick * 0.9f, kIvory, 1.0f);
  Dome(r, bend, k2, thick * 0.9f, thick * 0.8f, thick * 0.8f, kIvory, 1.0f);
  Tusk(r, bend, k2, bend - 6.0f - 2.0f * static_cast<float>(f), -base - 6.0f, -7.0f, thick * 0.85f, kGunmetal, 2.0f);
  Bumps(r, kBone, 0.5f, 3.0f, 1058 + static_cast<uint32_t>(f));
  Limb(r, 0, base - 4, thick * 0.35f, bend * 0.6f, k2 + 6, thick * 0.3f, 2.0f, kSinew, thick * 0.7f);
}

// ---- 102, 108: the jaw and whip links, the tentacle links (same seen from either end) -----

void BuildJawLink(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  Dome(r, 0, 0, 16.0f, 22.0f, 12.0f, kBone, 0.0f, 2.0f);
  Bumps(r, kBone, 0.6f, 3.0f, 1060);
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 12, -8, s * 26, -20 + 2 * std::sin(ph), s * 2.0f, 4.5f, kIvory, 6.0f);
    Tusk(r, s * 12, 8, s * 26, 20 - 2 * std::sin(ph), -s * 2.0f, 4.5f, kIvory, 6.0f);
  }
  Limb(r, -14, 0, 4.0f, 14, 0, 4.0f, 4.0f, kGunmetal, 10.0f);
  Rivets(r, {-10, 0, 10, 0}, 2.2f, 13.0f);
  Groove(r, 0, -18, 0, 18, 1.0f, 1.5f);
  Socket(r, 0, 0, 4.0f, 4.0f, kEmber, 0.5f + 0.5f * std::cos(ph));
}

void BuildTentacleLink(Relief* r, int f, int frames) {
  const float pulse = std::sin(Phase(f, frames));
  // Long along the tentacle, two bone collars with a brass band between, hooks to the sides.
  Dome(r, 0, 0, 18.0f + 1.5f * pulse, 28.0f - 1.0f * pulse, 13.0f, kSinew, 0.0f, 2.0f);
  Dome(r, 0, 0, 10.0f, 24.0f, 7.0f, kFlesh, 7.0f, 2.0f);
  Striate(r, 0, -27, 0, 27, 24.0f, 6, 1.4f);
  Bumps(r, kSinew, 1.2f, 3.0f, 1061);
  for (float y : {-11.0f, 11.0f}) Rib(r, -18, y + 2, 0, y - 2, 18, y + 2, 4.0f, 4.0f, 5.0f, kBone, 10.0f);
  Limb(r, -15, 0, 2.4f, 15, 0, 2.4f, 3.0f, kBrass, 12.0f);
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 17, -9, s * 28, -18, 0.0f, 3.4f, kIvory, 9.0f);
    Tusk(r, s * 17, 13, s * 27, 6, 0.0f, 3.0f, kIvory, 9.0f);
  }
  Glow(r, 0, 0, 12.0f, kBlood, 0.3f + 0.25f * pulse);
}

// ---- 109: the heart ----------------------------------------------------------------------

void BuildHeart(Relief* r, int f, int frames) {
  // Frame 0 at rest, 1 squeezed hard, 2 refilling, 3 swollen.
  static const float kBeat[4] = {0.0f, -1.0f, -0.3f, 0.7f};
  const float b = kBeat[f % 4];
  const float s = 1.0f + 0.07f * b;
  const float light = 0.7f - 0.5f * b;
  // Vessels and brass valves out of the top, clamps around the middle.
  for (float sd : {-1.0f, 1.0f}) {
    Limb(r, sd * 16, -30, 10.0f, sd * 30, -62, 8.0f, 10.0f, kSinew, 4.0f);
    Limb(r, sd * 30, -58, 10.0f, sd * 31, -64, 10.0f, 5.0f, kBrass, 12.0f);
    Dome(r, sd * 31, -64, 6.0f, 4.0f, 2.0f, kVoid, 16.0f);
    Cords(r, sd * 40, 10, sd * 64, 30, 14.0f, 2, 0.1f, 0.0f);
  }
  Limb(r, 0, -40, 11.0f, 0, -64, 9.0f, 11.0f, kFlesh, 4.0f);
  Limb(r, -10, -66, 10.5f, 10, -66, 10.5f, 5.0f, kBrass, 12.0f);
  Dome(r, -4, 4, 48.0f * s, 52.0f * s, 28.0f, kFlesh, 0.0f, 4.0f);
  Dome(r, 12, 14, 34.0f * s, 40.0f * s, 22.0f, kFlesh, 4.0f, 6.0f);
  Bumps(r, kFlesh, 1.4f, 4.0f, 1062);
  // The groove between the chambers.
  Groove(r, -8, -34 * s, 4, 10, 2.0f, 4.0f);
  Groove(r, 4, 10, -6, 50 * s, 2.0f, 4.0f);
  // Veins branching over the muscle from the vessels at the top.
  Rng rng(1063);
  for (int i = 0; i < 6; ++i) {
    float side = i % 2 ? 1.0f : -1.0f;
    float x0 = side * (6.0f + 5.0f * rng.Unit()), y0 = -40.0f * s;
    float x3 = side * (18.0f + 26.0f * rng.Unit()) * s, y3 = (10.0f + 36.0f * rng.Unit()) * s;
    float bend = (rng.Unit() - 0.5f) * 30.0f;
    Vessel(r, x0, y0, x0 + bend, y0 + 20.0f, x3 - bend, y3 - 24.0f, x3, y3, 2.6f, 1.0f, kSinew, 25.0f);
    float bx = Lerp(x0, x3, 0.55f) + bend * 0.3f, by = Lerp(y0, y3, 0.55f);
    Vessel(r, bx, by, bx + side * 8.0f, by + 6.0f, bx + side * 14.0f, by + 10.0f, bx + side * 18.0f, by + 18.0f,
           1.6f, 0.7f, kSinew, 25.0f);
  }
  Limb(r, -48 * s, 6, 4.5f, 48 * s, 10, 4.5f, 4.0f, kGunmetal, 24.0f);
  Rivets(r, {-40 * s, 6, 0, 8, 40 * s, 10}, 2.6f, 28.0f);
  Glow(r, 0, 6, 50.0f * s, kBlood, light);
  Glow(r, 6, 10, 18.0f * s, kHot, light * 0.35f);
}

// ---- 111: blobs: 0..7 small, 8..11 big ---------------------------------------------------

void BuildBlob(Relief* r, int f, int) {
  Rng rng(1070 + static_cast<uint32_t>(f));
  const bool big = f >= 8;
  const float rad = big ? 15.0f : 9.0f + 0.4f * static_cast<float>(f % 4);
  Dome(r, 0, 0, rad, rad * (0.85f + 0.1f * rng.Unit()), rad * 0.8f, kFlesh, 0.0f, 2.0f);
  const int lobes = 3 + static_cast<int>(rng.Unit() * 3.0f);
  for (int i = 0; i < lobes; ++i) {
    float a = rng.Unit() * 2.0f * kPi, d = rad * (0.55f + 0.3f * rng.Unit());
    float lr = rad * (0.3f + 0.25f * rng.Unit());
    Dome(r, std::cos(a) * d, std::sin(a) * d, lr, lr, lr * 0.8f, i % 2 ? kSinew : kFlesh, 0.0f, 2.0f);
  }
  if (big) Bumps(r, kFlesh, 1.0f, 3.0f, 1071);
  Glow(r, -rad * 0.1f, rad * 0.1f, rad * 0.8f, kBlood, 0.5f);
  Glow(r, -rad * 0.35f, -rad * 0.35f, rad * 0.3f, Rgb{255, 240, 220}, 0.6f);
}

// ---- 112, 113: the tongue ----------------------------------------------------------------

void BuildTongueLink(Relief* r, int f, int) {
  // Frame 4 hangs level with its anchor; lower frames hang below it and stretch, higher ones
  // ride above it and bunch up.
  const float t = (static_cast<float>(f) - 4.0f) / 4.0f;  // -1..0.75
  const float ry = 20.0f - 7.0f * t, rx = 17.0f + 5.0f * t;
  Dome(r, 0, 0, rx, ry, 13.0f, kFlesh, 0.0f, 2.0f);
  Bumps(r, kFlesh, 1.6f, 2.5f, 1072);
  Groove(r, 0, -ry + 3, 0, ry - 3, 1.6f, 2.5f);
  for (int i = 0; i < 3; ++i) {
    float y = -ry * 0.6f + ry * 0.6f * static_cast<float>(i);
    Groove(r, -rx + 3, y, rx - 3, y + 2, 1.0f, 1.4f);
  }
  Limb(r, -rx * 0.9f, -ry * 0.75f, 2.4f, rx * 0.9f, -ry * 0.75f, 2.4f, 3.0f, kSinew, 10.0f);
  Glow(r, 0, 0, rx, kBlood, 0.25f);
}

void BuildTongueTip(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float curl = std::sin(ph);
  Dome(r, 0, -10, 20.0f, 22.0f, 14.0f, kFlesh, 0.0f, 3.0f);
  for (float s : {-1.0f, 1.0f})
    Limb(r, s * 6, 6, 9.0f, s * (12 + 3 * curl), 30, 4.0f, 10.0f, kFlesh, 0.0f, 3.0f);
  Bumps(r, kFlesh, 1.5f, 2.5f, 1073);
  Groove(r, 0, -26, 0, 14, 1.6f, 3.0f);
  Glow(r, 0, 0, 22.0f, kBlood, 0.3f + 0.2f * curl);
  Glow(r, -6, -16, 5.0f, Rgb{255, 230, 220}, 0.4f);
}

// ---- 114: the core -----------------------------------------------------------------------

void BuildCore(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float breath = std::sin(ph);
  const float flare = 0.5f + 0.5f * std::cos(ph);
  // A larva of sinew under overlapping shell plates, its face and three emitters in front.
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 4; ++i) {
      float y = -60.0f + 26.0f * static_cast<float>(i);
      Limb(r, s * 30, y, 4.0f, s * (54 + 2 * breath), y + 10, 2.0f, 4.0f, kSinew, 0.0f);
    }
  }
  Dome(r, 0, 4, 44.0f + 2.0f * breath, 86.0f, 22.0f, kSinew, 0.0f, 4.0f);
  Bumps(r, kSinew, 1.5f, 4.0f, 1080);
  Striate(r, 0, -84, 0, 84, 70.0f, 8, 1.2f);
  for (int i = 0; i < 5; ++i) {
    float y = -70.0f + 20.0f * static_cast<float>(i);
    float rx = 30.0f + 7.0f * static_cast<float>(i) - 1.0f * static_cast<float>(i * i);
    Dome(r, 0, y, rx, 17.0f, 10.0f, i % 2 ? kIvory : kBone, 14.0f + 2.5f * static_cast<float>(i));
    Groove(r, -rx * 0.8f, y + 12, rx * 0.8f, y + 12, 1.2f, 2.5f);
  }
  Bumps(r, kBone, 0.5f, 3.0f, 1081);
  Pits(r, 0, -40, 40, 40, 20, 1.0f, kBone, 1089);
  // The seam down the back, burning.
  Limb(r, 0, -82, 2.5f, 0, -4, 2.5f, 2.0f, kVoid, 30.0f);
  Glow(r, 0, -44, 44.0f, kEmber, 0.2f + 0.4f * flare);
  Glow(r, 0, -44, 8.0f, kHot, 0.3f + 0.5f * flare);
  // A brass collar, the snout and mandibles, the emitters.
  Rib(r, -42, 6, 0, 14, 42, 6, 5.0f, 5.0f, 6.0f, kBrass, 24.0f);
  Dome(r, 0, 40, 34.0f, 30.0f, 12.0f, kFlesh, 14.0f, 3.0f);
  Bumps(r, kFlesh, 1.0f, 3.0f, 1090);
  for (int k = -1; k <= 1; ++k) {
    float x = 24.0f * static_cast<float>(k), y = 46.0f + (k == 0 ? 4.0f : 0.0f);
    Dome(r, x, y, 9.5f, 9.5f, 8.0f, kGunmetal, 20.0f);
    Socket(r, x, y + 1, 5.0f, 5.0f, kEmber, 0.6f + 0.8f * flare);
  }
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 30, 58, s * 18, 92, s * 5.0f, 7.0f, kIvory, 10.0f);
    Tusk(r, s * 42, 40, s * 50, 70, -s * 4.0f, 5.0f, kBone, 8.0f);
    Dome(r, s * 44, -26, 9.0f, 13.0f, 8.0f, kGunmetal, 16.0f);
    Dome(r, s * 44, -26, 4.5f, 4.5f, 3.0f, kBrass, 24.0f);
  }
}

// ---- 115: the crest ----------------------------------------------------------------------

void BuildCrest(Relief* r, int f, int frames) {
  const float flare = 0.5f + 0.5f * std::cos(Phase(f, frames));
  for (int i = -2; i <= 2; ++i) {
    float a = -kPi / 2.0f + 0.42f * static_cast<float>(i);
    float len = 42.0f - 5.0f * std::fabs(static_cast<float>(i));
    float ex = std::cos(a) * len, ey = 24.0f + std::sin(a) * len;
    Tusk(r, 0, 24, ex, ey - 8, static_cast<float>(i) * -3.0f, 9.0f - std::fabs(static_cast<float>(i)), kIvory, 2.0f);
  }
  Dome(r, 0, 26, 34.0f, 16.0f, 12.0f, kBone, 0.0f, 2.0f);
  Bumps(r, kBone, 0.5f, 3.0f, 1082);
  Limb(r, -30, 28, 3.0f, 30, 28, 3.0f, 3.0f, kBrass, 10.0f);
  Rivets(r, {-18, 22, 0, 20, 18, 22}, 2.4f, 12.0f);
  Socket(r, 0, 22, 6.0f, 5.0f, kEmber, 0.6f + 0.8f * flare);
}

// ---- 116, 123: the spine and its tip -----------------------------------------------------

void BuildVertebra(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  Limb(r, 0, -24, 5.0f + 0.5f * std::sin(ph), 0, 24, 5.0f, 5.0f, kSinew, 0.0f);
  Dome(r, 0, 0, 16.0f, 13.0f, 11.0f, kBone, 2.0f, 2.0f);
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 10, -2, s * 27, 8, -s * 3.0f, 5.0f, kIvory, 6.0f);
    Tusk(r, s * 6, -8, s * 14, -20, s * 2.0f, 3.0f, kIvory, 6.0f);
  }
  Bumps(r, kBone, 0.5f, 3.0f, 1083);
  Groove(r, -12, 4, 12, 4, 1.0f, 1.6f);
  Socket(r, 0, -2, 3.5f, 3.0f, kEmber, 0.4f + 0.5f * (0.5f + 0.5f * std::cos(ph)));
}

void BuildSpineTip(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  Limb(r, 0, -50, 6.0f, 0, 30, 4.0f, 6.0f, kSinew, 0.0f);
  for (int i = 0; i < 3; ++i) {
    float y = -38.0f + 20.0f * static_cast<float>(i);
    Dome(r, 0, y, 13.0f - 2.0f * i, 10.0f, 9.0f, kBone, 2.0f, 2.0f);
    for (float s : {-1.0f, 1.0f}) Tusk(r, s * 8, y, s * (20 - 3 * i), y + 8, 0.0f, 4.0f - 0.6f * i, kIvory, 6.0f);
  }
  Tusk(r, 0, 8, 2.0f * std::sin(ph), 52, 3.0f, 9.0f, kGunmetal, 2.0f);
  Bumps(r, kBone, 0.5f, 3.0f, 1084);
  Glow(r, 0, 30, 10.0f, kEmber, 0.3f + 0.5f * (0.5f + 0.5f * std::cos(ph)));
}

// ---- 124, 126: the core's arm and feeler (left: they reach to the left) ------------------

void BuildCoreArm(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  Limb(r, 62, 0, 10.0f, 4, 2, 8.0f, 10.0f, kBone, 0.0f, 2.0f);
  Limb(r, 4, 2, 8.0f, -52, -2, 6.0f, 9.0f, kBone, 0.0f, 2.0f);
  Limb(r, 58, 6, 4.0f, -48, 4 + std::sin(ph), 3.0f, 4.0f, kSinew, 6.0f);
  Dome(r, 66, 0, 13.0f, 13.0f, 10.0f, kGunmetal);
  Dome(r, 66, 0, 6.0f, 6.0f, 4.0f, kBrass, 10.0f);
  Dome(r, 4, 2, 11.0f, 10.0f, 9.0f, kIvory, 2.0f);
  // A three-hooked hand.
  for (int i = -1; i <= 1; ++i)
    Tusk(r, -50, static_cast<float>(i) * 5.0f, -74, static_cast<float>(i) * 14.0f - 4.0f,
         static_cast<float>(i) * 4.0f + 3.0f, 4.5f, kGunmetal, 4.0f);
  Dome(r, -52, 0, 9.0f, 9.0f, 8.0f, kBone, 2.0f);
  Bumps(r, kBone, 0.5f, 3.0f, 1085);
  Striate(r, 60, 0, 6, 1, 10.0f, 2, 1.0f);
  Socket(r, 4, 2, 3.0f, 3.0f, kEmber, 0.4f + 0.4f * std::cos(ph));
}

void BuildFeeler(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  // Tapering segments from the root on the right to a glowing tip on the left, waving.
  const int n = 14;
  float px = 162.0f, py = 0.0f;
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    float qx = 162.0f - 322.0f * t, qy = 6.0f * std::sin(ph + t * 5.0f) * t;
    float r0 = 7.0f - 5.0f * (t - 1.0f / n), r1 = 7.0f - 5.0f * t;
    Limb(r, px, py, r0, qx, qy, r1, r0, i % 2 ? kIvory : kBone, 0.0f, 1.0f);
    Dome(r, qx, qy, r1 + 1.2f, r1 + 1.2f, r1, kSinew, 0.0f);
    px = qx, py = qy;
  }
  Dome(r, 164, 0, 11.0f, 11.0f, 8.0f, kGunmetal);
  Dome(r, 164, 0, 5.0f, 5.0f, 3.0f, kBrass, 8.0f);
  Dome(r, px, py, 4.0f, 4.0f, 3.0f, kFlesh, 2.0f);
  Glow(r, px, py, 7.0f, kEmber, 0.6f + 0.6f * std::cos(ph));
}

// ---- 125: the bomb gun -------------------------------------------------------------------

void BuildBombGun(Relief* r, int f, int frames) {
  const float flare = 0.5f + 0.5f * std::cos(Phase(f, frames));
  Dome(r, 0, -4, 28.0f, 26.0f, 14.0f, kBone, 0.0f, 2.0f);
  Bumps(r, kBone, 0.5f, 3.0f, 1086);
  for (int i = 0; i < 3; ++i) Groove(r, -24, -16.0f + 10.0f * i, 24, -14.0f + 10.0f * i, 1.0f, 1.8f);
  Limb(r, 0, 4, 13.0f, 0, 28, 12.0f, 10.0f, kBrass, 10.0f);
  Limb(r, -13, 18, 2.0f, 13, 18, 2.0f, 2.0f, kGunmetal, 19.0f);
  Dome(r, 0, 28, 9.0f, 6.0f, 3.0f, kVoid, 18.0f);
  Glow(r, 0, 28, 14.0f, kEmber, 0.3f + 1.1f * flare);
  for (float s : {-1.0f, 1.0f}) Dome(r, s * 24, -6, 7.0f, 9.0f, 6.0f, kGunmetal, 8.0f);
}

// ---- 127: the creature (four frames of swimming) ----------------------------------------

void BuildCreature(Relief* r, int f, int frames) {
  const float ph = Phase(f, frames);
  const float wig = std::sin(ph);
  // A larva of the core: the tail at the back (top) whips from side to side, little legs
  // paddle, a bone head with mandibles and one burning eye in front.
  float px = 0.0f, py = -4.0f;
  for (int i = 1; i <= 5; ++i) {
    float t = static_cast<float>(i) / 5.0f;
    float qx = wig * 11.0f * t * t + std::sin(ph + t * 3.0f) * 3.0f * t, qy = -4.0f - 30.0f * t;
    Limb(r, px, py, 9.0f - 6.0f * (t - 0.2f), qx, qy, 9.0f - 6.0f * t, 8.0f, kSinew, 0.0f, 1.5f);
    px = qx, py = qy;
  }
  Tusk(r, px, py, px + wig * 4.0f, py - 8.0f, 0.0f, 3.0f, kIvory, 3.0f);
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 3; ++i) {
      float y = -2.0f + 8.0f * static_cast<float>(i);
      float swing = 5.0f * std::sin(ph + static_cast<float>(i) * 1.6f + (s > 0 ? kPi : 0.0f));
      Tusk(r, s * 10, y, s * 24, y + swing, 0.0f, 2.6f, kSinew, 3.0f);
    }
  Dome(r, 0, 4, 14.0f, 17.0f, 11.0f, kFlesh, 0.0f, 2.0f);
  Bumps(r, kFlesh, 1.2f, 3.0f, 1087);
  for (int i = 0; i < 3; ++i) Groove(r, -12, -8.0f + 6.0f * i, 12, -7.0f + 6.0f * i, 1.0f, 1.4f);
  Dome(r, 0, 18, 13.0f, 11.0f, 9.0f, kBone, 6.0f, 1.0f);
  Bumps(r, kBone, 0.4f, 3.0f, 1091);
  for (float s : {-1.0f, 1.0f}) Tusk(r, s * 7, 24, s * (3.0f + 3.0f * wig * s), 36, -s * 3.0f, 3.5f, kIvory, 8.0f);
  Socket(r, 0, 17, 4.0f, 3.5f, kEmber, 1.0f + 0.3f * std::cos(ph));
}

// ---- 128: the core's eye (opens, half shut, shut, half shut) ----------------------------

void BuildEye(Relief* r, int f, int) {
  static const float kOpen[4] = {1.0f, 0.55f, 0.1f, 0.6f};
  const float open = kOpen[f % 4];
  Dome(r, 0, 0, 18.0f, 16.0f, 10.0f, kBone, 0.0f, 2.0f);
  Bumps(r, kBone, 0.5f, 3.0f, 1088);
  Dome(r, 0, 0, 12.0f, 11.0f, 7.0f, kVoid, 8.0f);
  Glow(r, 0, 0, 11.0f, kEmber, 1.4f * open);
  Glow(r, 0, 0, 4.0f, kHot, 1.2f * open);
  Glow(r, -3, -3, 2.0f, kWhite, 0.8f * open);
  // The lids close from above and below.
  const float gap = 11.0f * open;
  Plate(r, {-14, -14, 14, -14, 14, -gap, -14, -gap}, 4.0f, 3.0f, kFlesh, 12.0f);
  Plate(r, {-14, 14, 14, 14, 14, gap, -14, gap}, 4.0f, 3.0f, kFlesh, 12.0f);
  Limb(r, -15, -gap, 1.6f, 15, -gap, 1.6f, 2.0f, kSinew, 15.0f);
}

bool GenerateLastBoss(const GenContext& ctx) {
  const SheetLayout& layout = kLastBossSheet;
  PixelImage sheet = NewImage(layout.width, layout.height);
  PaintFinishedPart(&sheet, layout, 96, BuildBody, 0.4f, 0.35f, 1140);
  PaintFinishedPart(&sheet, layout, 97, BuildMouth, 0.35f, 0.0f, 1141);
  PaintFinishedPart(&sheet, layout, 98, BuildSocket, 0.25f, 0.1f, 1300 + 98);
  PaintFinishedPart(&sheet, layout, 99, BuildWing, 0.35f, 0.2f, 1142);
  PaintFinishedPart(&sheet, layout, 100, [](Relief* r, int f, int n) { BuildCannon(r, f, n, 124.0f, 76.0f, 2, 1090); }, 0.3f, 0.15f, 1143);
  PaintFinishedPart(&sheet, layout, 101, [](Relief* r, int f, int n) { BuildCannon(r, f, n, 104.0f, 76.0f, 1, 1091); }, 0.3f, 0.15f, 1144);
  PaintFinishedPart(&sheet, layout, 102, BuildJawLink, 0.25f, 0.1f, 1300 + 102);
  PaintFinishedPart(&sheet, layout, 110, BuildAimedGun, 0.25f, 0.1f, 1300 + 103);
  PaintFinishedPart(&sheet, layout, 106, BuildWingArm, 0.3f, 0.0f, 1145);
  PaintFinishedPart(&sheet, layout, 107, BuildFinger, 0.25f, 0.1f, 1300 + 107);
  PaintFinishedPart(&sheet, layout, 108, BuildTentacleLink, 0.25f, 0.1f, 1300 + 108);
  PaintFinishedPart(&sheet, layout, 109, BuildHeart, 0.25f, 0.1f, 1300 + 109);
  PaintFinishedPart(&sheet, layout, 111, BuildBlob, 0.25f, 0.1f, 1300 + 111);
  PaintFinishedPart(&sheet, layout, 112, BuildTongueLink, 0.25f, 0.1f, 1300 + 112);
  PaintFinishedPart(&sheet, layout, 113, BuildTongueTip, 0.25f, 0.1f, 1300 + 113);
  PaintFinishedPart(&sheet, layout, 114, BuildCore, 0.3f, 0.25f, 1146);
  PaintFinishedPart(&sheet, layout, 115, BuildCrest, 0.25f, 0.1f, 1300 + 115);
  PaintFinishedPart(&sheet, layout, 116, BuildVertebra, 0.25f, 0.1f, 1300 + 116);
  PaintFinishedPart(&sheet, layout, 123, BuildSpineTip, 0.25f, 0.1f, 1300 + 123);
  PaintFinishedPart(&sheet, layout, 124, BuildCoreArm, 0.25f, 0.1f, 1300 + 124);
  PaintFinishedPart(&sheet, layout, 125, BuildBombGun, 0.25f, 0.1f, 1300 + 125);
  PaintFinishedPart(&sheet, layout, 126, BuildFeeler, 0.25f, 0.1f, 1300 + 126);
  PaintFinishedPart(&sheet, layout, 127, BuildCreature, 0.25f, 0.1f, 1300 + 127);
  PaintFinishedPart(&sheet, layout, 128, BuildEye, 0.25f, 0.1f, 1300 + 128);
  return WriteGamePicture(ctx, layout.path, sheet);
}

}  // namespace

K2_GENERATOR("art_stage0_boss_last", GenerateLastBoss);

void art::boss0::BuildJaiFace(Relief* r) {
  BuildBody(r, 0, 4);
  // The heart hangs 18 pixels behind the middle, over the chest.
  const float oy = r->oy;
  r->oy = oy - 18.0f * r->unit;
  BuildHeart(r, 0, 4);
  r->oy = oy;
}
