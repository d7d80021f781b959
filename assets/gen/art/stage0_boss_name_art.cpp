// The name captions of stage 0's bosses (bos_name_00_hyuhha.bmp, bos_name_00_jai.bmp), in the
// family of captions (art/boss_caption_art.h): the name in carved bone letters on a gunmetal
// rim, a brass epithet beneath it, and an emblem - the boss's face in a medallion with bone
// blades fanning out - with bright embers that glow while its copies are added.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/boss_caption_art.h"
#include "art/stage0_boss_art.h"
#include "stages/stage0_boss_sheets.h"

namespace {

using namespace art;
using namespace art::boss0;

// The spine: a sinew cord strung with bone beads, each with ivory thorns, from a brass knot.
const caption::Spine kSpine{3.5f, 1.5f, kSinew, 13.0f, 6.5f, 3.5f,
                            [](Relief* r, float x, float cy, float size, float s) {
                              Dome(r, x, cy, size * 0.8f, size * 1.2f, size * 0.8f, kBone, 1.0f, 1.0f);
                              Tusk(r, x, cy - size * 0.6f, x + s * size * 0.9f, cy - size * 1.9f, 0.0f, size * 0.4f,
                                   kIvory, 1.0f);
                              Tusk(r, x, cy + size * 0.6f, x + s * size * 0.9f, cy + size * 1.9f, 0.0f, size * 0.4f,
                                   kIvory, 1.0f);
                            },
                            [](Relief* r, float x, float cy) { Dome(r, x, cy, 6.0f, 6.0f, 4.0f, kBrass, 2.0f); }};

// The name in carved ivory on a gunmetal rim with embers rising from its feet; the
// epithet in brass with a glow of blood.
const caption::Lettering kName{6.4f, 4.3f, 3.3f, 2.0f, 28.0f, kIvory, kGunmetal, 0.45f, caption::GrainRows(3.0f),
                               kEmber, 0.55f, &kSpine};
const caption::Lettering kEpithet{2.6f, 2.7f, 1.6f, 2.0f, 28.0f, kBrass, kGunmetal, 0.45f, caption::GrainRows(3.0f),
                                  kBlood, 0.55f, nullptr};

// The emblem: a gunmetal medallion ringed with brass and bone teeth, the boss's face inside,
// and bone blades fanning out to both sides.
void PaintEmblem(PixelImage* sheet, CellRect c, void (*face)(Relief*), float faceUnit, float faceY,
                 uint32_t seed) {
  Relief r = caption::EmblemRelief(c);
  const float scale = r.unit;
  for (float s : {-1.0f, 1.0f}) {
    for (int i = 0; i < 5; ++i) {
      float a = (static_cast<float>(i) - 2.0f) * 0.24f;
      float len = 118.0f - 12.0f * std::fabs(static_cast<float>(i) - 2.0f);
      float x0 = s * 92.0f, y0 = std::sin(a) * 60.0f;
      Tusk(&r, x0, y0, s * (92.0f + len * std::cos(a)), y0 + len * std::sin(a) * 1.1f,
           -s * 8.0f * (static_cast<float>(i) - 2.0f), 11.0f - std::fabs(static_cast<float>(i) - 2.0f), i == 2 ? kIvory : kBone, 0.0f);
    }
    Cords(&r, s * 96, -34, s * 96, 34, 20.0f, 3, 0.2f, 4.0f);
    Limb(&r, s * 100, -12, 5.0f, s * 196, -4, 2.0f, 5.0f, kBrass, 12.0f);
  }
  Bumps(&r, kBone, 0.5f, 4.0f, seed);
  Dome(&r, 0, 0, 118.0f, 118.0f, 16.0f, kGunmetal, 6.0f);
  Groove(&r, 0, 0, 0, 0, 100.0f, 40.0f);
  Dome(&r, 0, 0, 100.0f, 100.0f, 4.0f, kSinew, -30.0f);
  Bumps(&r, kSinew, 1.4f, 4.0f, seed + 1);
  for (int i = 0; i < 16; ++i) {
    float a = static_cast<float>(i) * kPi / 8.0f;
    Dome(&r, std::cos(a) * 110.0f, std::sin(a) * 110.0f, 4.0f, 4.0f, 3.0f, kBrass, 18.0f);
    if (i % 2 == 0)
      Tusk(&r, std::cos(a) * 116.0f, std::sin(a) * 116.0f, std::cos(a) * 128.0f, std::sin(a) * 128.0f, 0.0f,
           5.0f, kIvory, 8.0f);
  }
  const float ox = r.ox, oy = r.oy;
  r.unit = faceUnit * scale;
  r.oy = oy + faceY * scale;
  face(&r);
  r.unit = scale, r.ox = ox, r.oy = oy;
  RenderRelief(r, sheet, c.x, c.y);
  Finish(sheet, c, 0.3f, 0.0f, seed + 2);
}

bool PaintNameSheet(const GenContext& ctx, const SheetLayout& layout, const std::string& name,
                    const std::string& epithet, void (*face)(Relief*), float faceUnit, float faceY,
                    uint32_t seed) {
  PixelImage sheet = NewImage(layout.width, layout.height);
  const UnifontSet& font = Font(ctx);
  caption::PaintLettering(&sheet, caption::CellOf(layout, 64), font, name, kName, seed);
  caption::PaintLettering(&sheet, caption::CellOf(layout, 65), font, epithet, kEpithet, seed + 1);
  PaintEmblem(&sheet, caption::CellOf(layout, 66), face, faceUnit, faceY, seed + 2);
  return WriteGamePicture(ctx, layout.path, sheet);
}

bool GenerateHyuhhaName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kMidBossNameSheet, "HYUHHA", "WARDEN OF THE BONE SHAFT", BuildHyuhhaFace,
                        0.86f, 6.0f, 1200);
}

bool GenerateJaiName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kLastBossNameSheet, "JAI", "THE HEART BELOW THE LIFTS", BuildJaiFace, 0.68f,
                        4.0f, 1210);
}

}  // namespace

K2_GENERATOR("art_stage0_boss_name_hyuhha", GenerateHyuhhaName);
K2_GENERATOR("art_stage0_boss_name_jai", GenerateJaiName);
