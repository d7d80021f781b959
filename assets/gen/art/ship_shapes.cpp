#include "art/ship_shapes.h"

namespace art {

namespace {

// A vertebra of the tail: a bone body, spines to both sides, a teal joint on top.
void BuildVertebra(Relief* r, float cx, float cy, float rx, float ry, float spineX, float spineY,
                   float spineR, float joint) {
  for (float s : {-1.0f, 1.0f}) {
    Limb(r, cx + s * rx * 0.5f, cy, spineR, cx + s * spineX, cy + spineY, spineR * 0.3f, 4.0f,
         kIvory, 0.0f, 2.0f);
  }
  Dome(r, cx, cy, rx, ry, ry * 0.7f, kBone, 0.0f, 3.0f);
  Bumps(r, kBone, 0.60f, 3.9f, 11);
  for (int i = -1; i <= 1; ++i) {
    float y = cy + static_cast<float>(i) * ry * 0.45f;
    Groove(r, cx - rx * 0.8f, y + ry * 0.1f, cx + rx * 0.8f, y + ry * 0.1f, 1.1f, 1.5f);
  }
  Dome(r, cx, cy - ry * 0.85f, joint, joint * 0.8f, joint * 0.6f, kTeal, ry * 0.3f);
  Glow(r, cx, cy - ry * 0.85f, joint, kTealGlow, 0.5f);
}

}  // namespace

void BuildShip(Relief* r) {
  const float cx = 32.0f;
  // Thrusters under everything: gunmetal pods with brass bells lit orange from inside.
  for (float side : {-1.0f, 1.0f}) {
    Limb(r, cx + side * 9, 90, 5.0f, cx + side * 11, 116, 6.0f, 6.0f, kGunmetal);
    Dome(r, cx + side * 11, 118, 6.5f, 4.5f, 3.0f, kBrass, 5.0f);
    Glow(r, cx + side * 11, 119, 6.0f, kOrange, 1.6f);
    Glow(r, cx + side * 11, 119, 3.0f, Rgb{255, 240, 190}, 1.2f);
  }
  // Side carapace, swept back like the cheek bones of a skull.
  for (float side : {-1.0f, 1.0f}) {
    Plate(r, {cx + side * 6, 36, cx + side * 20, 50, cx + side * 28, 74,
              cx + side * 25, 98, cx + side * 16, 106, cx + side * 6, 88},
          6.0f, 4.0f, kIvory);
    Groove(r, cx + side * 12, 56, cx + side * 24, 80, 1.1f, 2.0f);
    Groove(r, cx + side * 10, 70, cx + side * 20, 98, 1.1f, 2.0f);
  }
  // The fuselage: a pointed prow running into a bulbous body.
  Limb(r, cx, 3, 1.5f, cx, 30, 7.0f, 10.0f, kIvory);
  Limb(r, cx, 24, 7.0f, cx, 62, 14.0f, 14.0f, kBone, 0.0f, 3.0f);
  Dome(r, cx, 72, 14.5f, 30.0f, 15.0f, kBone, 0.0f, 4.0f);
  Bumps(r, kBone, 0.65f, 3.9f, 7);
  // Ribs curving back from the spine.
  for (float y : {62.0f, 71.0f, 80.0f, 89.0f}) {
    for (float side : {-1.0f, 1.0f})
      Groove(r, cx + side * 2.5f, y, cx + side * 13, y + 7, 1.2f, 2.2f);
  }
  Limb(r, cx, 46, 2.5f, cx, 98, 2.0f, 3.0f, kIvory, 13.0f);
  // Brass vents where the carapace meets the body.
  for (float side : {-1.0f, 1.0f})
    for (float y : {76.0f, 84.0f, 92.0f})
      Limb(r, cx + side * 19, y, 1.6f, cx + side * 23, y + 3, 1.6f, 1.5f, kBrass, 4.0f);
  // Mandibles at the prow.
  for (float side : {-1.0f, 1.0f})
    Limb(r, cx + side * 6, 30, 2.6f, cx + side * 9, 12, 0.8f, 3.0f, kIvory, 3.0f);
  // The eye of the cockpit, the arm sockets and the tail socket: teal, glowing.
  Dome(r, cx, 38, 5.0f, 7.5f, 4.0f, kTeal, 11.0f);
  Glow(r, cx, 37, 6.0f, kTealGlow, 0.9f);
  for (float side : {-1.0f, 1.0f}) {
    Dome(r, cx + side * 17, 58, 4.0f, 4.0f, 3.0f, kTeal, 5.0f);
    Glow(r, cx + side * 17, 58, 4.0f, kTealGlow, 0.5f);
  }
  Dome(r, cx, 103, 5.0f, 4.5f, 3.0f, kTeal, 9.0f);
  Glow(r, cx, 103, 5.0f, kTealGlow, 0.5f);
}

void BuildTailLink(Relief* r, int link) {
  switch (link) {
    case 1: BuildVertebra(r, 64, 34, 19, 22, 56, 12, 7.0f, 7.0f); break;
    case 2: BuildVertebra(r, 32, 34, 15, 19, 28, 10, 5.5f, 6.0f); break;
    case 3: BuildVertebra(r, 32, 17, 12, 12, 24, 7, 4.5f, 4.5f); break;
    default: BuildVertebra(r, 32, 17, 10, 11, 20, 6, 4.0f, 4.0f); break;
  }
}

void BuildTailFan(Relief* rp) {
  Relief& r = *rp;
  const float cx = 64.0f;
  // Membranes between the blades first, so the blades lie on them.
  for (float s : {-1.0f, 1.0f}) {
    Plate(&r, {cx, 18, cx + s * 48, 74, cx + s * 30, 86, cx, 92}, 3.0f, 3.0f, kBruise);
  }
  Bumps(&r, kBruise, 1.00f, 3.2f, 21);
  for (float s : {-1.0f, 1.0f}) {
    Groove(&r, cx + s * 6, 30, cx + s * 36, 76, 0.9f, 1.5f);
    Groove(&r, cx + s * 4, 40, cx + s * 18, 86, 0.9f, 1.5f);
    Limb(&r, cx + s * 4, 16, 7.0f, cx + s * 46, 78, 2.0f, 7.0f, kBone, 1.0f, 1.5f);
    Limb(&r, cx + s * 2, 18, 5.0f, cx + s * 22, 88, 1.6f, 5.0f, kIvory, 1.0f, 1.5f);
  }
  Limb(&r, cx, 12, 9.0f, cx, 92, 2.0f, 9.0f, kBone, 1.0f, 2.0f);
  Bumps(&r, kBone, 0.50f, 3.9f, 23);
  Dome(&r, cx, 11, 7.0f, 6.0f, 4.0f, kTeal, 7.0f);
  Glow(&r, cx, 11, 7.0f, kTealGlow, 0.6f);
}

void BuildArm(Relief* rp) {
  // The left shoulder (the right one is the same image mirrored): spines sweep outward.
  Relief& r = *rp;
  Limb(&r, 40, 36, 6.5f, 8, 22, 1.5f, 6.0f, kIvory, 2.0f);
  Limb(&r, 36, 50, 6.5f, 5, 52, 1.5f, 6.0f, kIvory, 2.0f);
  Limb(&r, 40, 64, 6.0f, 14, 82, 1.5f, 6.0f, kIvory, 2.0f);
  Dome(&r, 50, 48, 25.0f, 23.0f, 14.0f, kBone, 0.0f, 4.0f);
  Bumps(&r, kBone, 0.75f, 4.5f, 31);
  Groove(&r, 32, 34, 66, 30, 1.2f, 2.0f);
  Groove(&r, 30, 62, 66, 68, 1.2f, 2.0f);
  Dome(&r, 62, 26, 4.0f, 4.0f, 2.0f, kBrass, 11.0f);
  Dome(&r, 66, 70, 4.0f, 4.0f, 2.0f, kBrass, 11.0f);
  Dome(&r, 52, 48, 10.0f, 10.0f, 6.0f, kTeal, 10.0f);
  Glow(&r, 50, 46, 9.0f, kTealGlow, 0.8f);
}

void BuildGunHand(Relief* rp) {
  Relief& r = *rp;
  const float cx = 32.0f;
  // Fins along the casing, the casing, then the brass barrel on top of it.
  for (float s : {-1.0f, 1.0f})
    Plate(&r, {cx + s * 8, 66, cx + s * 22, 100, cx + s * 20, 128, cx + s * 8, 136}, 5.0f, 3.0f,
          kIvory);
  Limb(&r, cx, 62, 9.0f, cx, 140, 13.0f, 12.0f, kBone, 0.0f, 3.0f);
  Bumps(&r, kBone, 0.65f, 3.9f, 41);
  for (float y : {84.0f, 100.0f, 116.0f}) Groove(&r, cx - 12, y, cx + 12, y + 3, 1.3f, 2.5f);
  Limb(&r, cx, 8, 4.5f, cx, 76, 5.5f, 6.0f, kBrass, 8.0f);
  Limb(&r, cx - 10, 64, 3.0f, cx + 10, 64, 3.0f, 3.0f, kGunmetal, 12.0f);
  Limb(&r, cx - 7, 30, 2.2f, cx + 7, 30, 2.2f, 2.0f, kGunmetal, 12.0f);
  Dome(&r, cx, 10, 6.5f, 3.5f, 2.0f, kTeal, 12.0f);
  Glow(&r, cx, 10, 6.0f, kTealGlow, 1.0f);
  Dome(&r, cx, 147, 10.0f, 10.0f, 6.0f, kTeal, 4.0f);
  Glow(&r, cx, 145, 9.0f, kTealGlow, 0.7f);
}

void BuildClaw(Relief* rp) {
  Relief& r = *rp;
  const float cx = 48.0f;
  for (float s : {-1.0f, 1.0f}) {
    Limb(&r, cx + s * 8, 72, 8.0f, cx + s * 22, 48, 6.5f, 8.0f, kBone, 0.0f, 2.0f);
    Limb(&r, cx + s * 22, 48, 6.5f, cx + s * 21, 26, 4.5f, 7.0f, kBone, 0.0f, 2.0f);
    Limb(&r, cx + s * 21, 26, 4.5f, cx + s * 10, 7, 1.0f, 6.0f, kChitin, 0.0f, 1.5f);
    // Teeth along the inner edge.
    for (int i = 0; i < 3; ++i) {
      float y = 56.0f - 12.0f * static_cast<float>(i);
      Limb(&r, cx + s * 15, y, 2.2f, cx + s * 9, y - 3, 0.8f, 3.0f, kIvory, 3.0f);
    }
  }
  Bumps(&r, kBone, 0.60f, 3.9f, 51);
  Dome(&r, cx, 80, 13.0f, 11.0f, 8.0f, kBone, 0.0f, 3.0f);
  Dome(&r, cx, 80, 8.0f, 8.0f, 5.0f, kTeal, 6.0f);
  Glow(&r, cx, 79, 8.0f, kTealGlow, 0.8f);
}

}  // namespace art
