// The name captions of stage 1's bosses (bos_name_01_*.bmp), in the family of captions
// (art/boss_caption_art.h) but in the citadel's materials: gold brass letters on an indigo
// vein rim with a chartreuse glow rising from their feet, a membrane epithet, and medallions
// of gold brass with membrane wings on vein fingers fanning out behind them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/boss_caption_art.h"
#include "art/stage0_boss_art.h"
#include "art/stage1_enemy_motif.h"
#include "stages/stage1_boss_sheets.h"

namespace {

using namespace art;
using art::boss0::Cords;
using art::boss0::Tusk;
using art::stage1::BrassRing;
using art::stage1::Eye;
using art::stage1::Gland;
using art::stage1::Hoop;
using art::stage1::Sac;
using art::stage1::Streak;
using art::stage1::Vessel;
using art::stage1::VeinWeb;

// The spine: a vein cord strung with brass beads and thorns of organ, from a membrane knot
// with the glands' glow.
const caption::Spine kSpine{3.0f, 1.2f, kVein, 13.0f, 6.0f, 3.0f,
                            [](Relief* r, float x, float cy, float size, float s) {
                              Dome(r, x, cy, size * 0.9f, size * 0.9f, size * 0.8f, kGoldBrass, 1.0f, 1.0f);
                              Tusk(r, x, cy - size * 0.5f, x - s * size * 0.7f, cy - size * 1.9f, 0.0f, size * 0.35f,
                                   kOrgan, 1.0f);
                              Tusk(r, x, cy + size * 0.5f, x - s * size * 0.7f, cy + size * 1.9f, 0.0f, size * 0.35f,
                                   kOrgan, 1.0f);
                            },
                            [](Relief* r, float x, float cy) {
                              Dome(r, x, cy, 6.0f, 6.0f, 4.0f, kMembrane, 2.0f);
                              Glow(r, x, cy, 6.0f, kGland, 1.0f);
                            }};

// Gold brass letters on an indigo vein rim with a chartreuse glow rising from their feet; a
// membrane epithet glowing rose.
const caption::Lettering kName{6.4f, 4.3f, 3.3f, 2.0f, 28.0f, kGoldBrass, kVein, 0.45f, caption::GrainRows(3.0f),
                               kGland, 0.5f, &kSpine};
const caption::Lettering kEpithet{2.6f, 2.7f, 1.6f, 2.0f, 28.0f, kMembrane, kVein, 0.45f, caption::GrainRows(3.0f),
                                  Rgb{255, 70, 130}, 0.5f, nullptr};

// The emblem: a gold brass medallion studded and ringed with brass thorns, wine-dark
// within, the boss's likeness inside, and membrane wings on vein fingers fanning out to
// both sides. `likeness` paints in design units, origin in the middle, within 95 units.
void PaintEmblem(PixelImage* sheet, CellRect c, void (*likeness)(Relief*), uint32_t seed) {
  Relief r = caption::EmblemRelief(c);
  for (float s : {-1.0f, 1.0f}) {
    // The wing: a fan of four fingers with membrane scalloped between them.
    const float rootX = s * 100.0f, rootY = -6.0f;
    const float angles[4] = {-0.55f, -0.2f, 0.15f, 0.5f};
    const float lens[4] = {114.0f, 116.0f, 104.0f, 82.0f};
    float tipX[4], tipY[4];
    for (int i = 0; i < 4; ++i) {
      tipX[i] = rootX + s * lens[i] * std::cos(angles[i]);
      tipY[i] = rootY + lens[i] * std::sin(angles[i]) * 0.85f;
    }
    std::vector<float> poly = {rootX, rootY - 30.0f};
    for (int i = 0; i < 4; ++i) {
      poly.push_back(tipX[i]);
      poly.push_back(tipY[i]);
      if (i < 3) {
        const float mx = Lerp(tipX[i], tipX[i + 1], 0.5f), my = Lerp(tipY[i], tipY[i + 1], 0.5f);
        poly.push_back(mx + (rootX - mx) * 0.16f);
        poly.push_back(my + (rootY - my) * 0.16f);
      }
    }
    poly.push_back(rootX);
    poly.push_back(rootY + 50.0f);
    Plate(&r, poly, 4.0f, 6.0f, kMembrane, 0.0f);
    for (int i = 0; i < 3; ++i)
      VeinWeb(&r, Lerp(rootX, tipX[i], 0.3f), Lerp(rootY, tipY[i], 0.3f),
              std::atan2(Lerp(tipY[i], tipY[i + 1], 0.5f) - rootY, Lerp(tipX[i], tipX[i + 1], 0.5f) - rootX), 60.0f,
              1.5f, 2, seed + 10 + static_cast<uint32_t>(i) + (s > 0 ? 5u : 0u));
    for (int i = 0; i < 4; ++i) {
      Limb(&r, rootX, rootY, 5.0f, tipX[i], tipY[i], 1.6f, 5.0f, kVein, 4.0f, 1.0f);
      Tusk(&r, tipX[i], tipY[i], tipX[i] + s * 10.0f, tipY[i] - 6.0f, 0.0f, 2.4f, kGoldBrass, 5.0f);
    }
    Limb(&r, s * 100, 20, 5.0f, s * 200, 26, 2.0f, 5.0f, kGoldBrass, 12.0f);
  }
  Bumps(&r, kMembrane, 0.5f, 4.0f, seed);
  // The medallion.
  Dome(&r, 0, 0, 118.0f, 118.0f, 16.0f, kGoldBrass, 6.0f);
  // Its floor: wine-dark flesh sunk well below the rim, where the likeness lies.
  caption::SinkFloor(&r, 100.0f * r.unit, kOrgan, 26.0f, 8.0f);
  Bumps(&r, kOrgan, 1.4f, 4.0f, seed + 1);
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * kPi / 8.0f;
    Dome(&r, std::cos(a) * 110.0f, std::sin(a) * 110.0f, 4.0f, 4.0f, 3.0f, kVein, 18.0f);
    if (i % 2 == 0)
      Tusk(&r, std::cos(a) * 116.0f, std::sin(a) * 116.0f, std::cos(a + 0.12f) * 127.0f, std::sin(a + 0.12f) * 127.0f,
           0.0f, 5.0f, kGoldBrass, 8.0f);
    else
      Gland(&r, std::cos(a) * 110.0f, std::sin(a) * 110.0f, 4.0f, 0.8f, 20.0f);
  }
  likeness(&r);
  RenderRelief(r, sheet, c.x, c.y);
  stage1::Finish(sheet, c, 0.3f, 0.0f, seed + 2);
}

// ---- The likenesses ------------------------------------------------------------------------

// Nuffeldhee, the living wall: courses of brass-bound flesh with its heart beating through a
// breach in the middle and tentacles reaching out of it.
void NuffeldheeLikeness(Relief* r) {
  for (int row = 0; row < 5; ++row) {
    const float y = -72.0f + 36.0f * static_cast<float>(row);
    const float off = row % 2 == 0 ? 0.0f : 22.0f;
    for (int col = -3; col <= 3; ++col) {
      const float x = off + 44.0f * static_cast<float>(col);
      if (x * x + y * y > 86.0f * 86.0f) continue;
      Plate(r, {x - 19, y - 14, x + 19, y - 14, x + 20, y + 14, x - 20, y + 14}, 6.0f, 4.0f, kOrgan, -26.0f);
      Limb(r, x - 18, y - 13, 1.8f, x + 18, y - 13, 1.8f, 2.0f, kGoldBrass, -20.0f);
    }
  }
  Bumps(r, kOrgan, 1.2f, 3.0f, 5101);
  // The breach and the heart in it.
  Dome(r, 0, 4, 50.0f, 46.0f, 6.0f, kVoid, -20.0f);
  for (float s : {-1.0f, 1.0f}) {
    Vessel(r, s * 14, -20, 8.0f, s * 40, -56, 4.0f, 8.0f, -16.0f);
    Vessel(r, s * 22, 20, 7.0f, s * 52, 40, 3.5f, 7.0f, -16.0f);
  }
  Dome(r, -10, 2, 26.0f, 30.0f, 26.0f, kOrgan, -14.0f, 4.0f);
  Dome(r, 12, 8, 24.0f, 26.0f, 24.0f, kOrgan, -14.0f, 4.0f);
  Limb(r, 0, -24, 9.0f, 2, -44, 7.0f, 10.0f, kOrgan, -8.0f);
  VeinWeb(r, -24, -8, 0.4f, 40.0f, 2.2f, 2, 5102);
  VeinWeb(r, 26, 18, kPi + 0.5f, 36.0f, 2.0f, 2, 5103);
  Glow(r, 2, 6, 30.0f, kGland, 0.7f);
  BrassRing(r, 2, 4, 50.0f, 47.0f, 4.0f, 5.0f, -8.0f, 10);
  // Tentacles curling down and out of the breach.
  for (float s : {-1.0f, 1.0f}) {
    std::vector<float> p = BezierPoints(s * 20, 40, s * 30, 70, s * 70, 60, s * 66, 28, 8);
    for (size_t k = 0; k + 3 < p.size(); k += 2) {
      const float t = static_cast<float>(k / 2) / 8.0f;
      Limb(r, p[k], p[k + 1], 9.0f - 6.0f * t, p[k + 2], p[k + 3], 9.0f - 6.0f * (t + 0.125f), 8.0f, kMembrane, 6.0f, 2.0f);
      Streak(r, p[k], p[k + 1], p[k + 2], p[k + 3], 1.5f, kVein, 0.5f);
    }
    Eye(r, s * 66, 26, 6.0f, 0.9f, 12.0f);
  }
}

// Moffariris, the spore mother: a puffball cap of membrane studded with glowing spores over
// one great eye, larvae clinging under it.
void MoffaririsLikeness(Relief* r) {
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 3; ++i) {
      const float x = s * (26.0f + 18.0f * static_cast<float>(i)), y = 60.0f - 6.0f * static_cast<float>(i);
      Dome(r, x, y, 8.0f, 12.0f, 8.0f, kMembrane, -20.0f, 2.0f);
      for (int k = 0; k < 3; ++k) Streak(r, x - 7, y - 6 + 5.0f * k, x + 7, y - 6 + 5.0f * k, 1.0f, kOrgan, 0.0f);
    }
  Dome(r, 0, 30, 60.0f, 44.0f, 20.0f, kOrgan, -20.0f, 3.0f);
  Bumps(r, kOrgan, 1.6f, 3.0f, 5201);
  Sac(r, 0, -22, 88.0f, 62.0f, 34.0f, -20.0f, 5202, 3.0f);
  for (int i = 0; i < 14; ++i) {
    const float a = -kPi + kPi * (static_cast<float>(i) + 0.5f) / 14.0f;
    const float rr = i % 2 == 0 ? 0.8f : 0.55f;
    Gland(r, 86.0f * rr * std::cos(a), -22.0f + 60.0f * rr * std::sin(a), i % 2 == 0 ? 7.0f : 5.5f, 0.8f, 8.0f);
  }
  Hoop(r, -86, -8, 0, 10, 86, -8, 4.0f, 5.0f, 6.0f);
  Eye(r, 0, 34, 22.0f, 0.85f, 6.0f);
}

// Herakregaaru, the horned lord: a beetle's head in brass-bound chitin of organ, a great
// brass horn sweeping up over it, mandibles below.
void HerakregaaruLikeness(Relief* r) {
  for (float s : {-1.0f, 1.0f}) {
    Tusk(r, s * 30, 50, s * 8, 92, s * 14.0f, 10.0f, kGoldBrass, -16.0f);
    Tusk(r, s * 60, -10, s * 92, -50, s * 10.0f, 9.0f, kOrgan, -20.0f);
  }
  Dome(r, 0, 14, 70.0f, 62.0f, 28.0f, kVein, -20.0f, 3.0f);
  Bumps(r, kVein, 1.0f, 3.0f, 5301);
  for (float s : {-1.0f, 1.0f}) {
    Plate(r, {s * 10, -30, s * 62, -16, s * 66, 30, s * 24, 52, s * 10, 40}, 6.0f, 5.0f, kGoldBrass, 4.0f);
    Eye(r, s * 34, 8, 11.0f, 0.9f, 12.0f, -0.3f * s);
  }
  Limb(r, 0, -36, 3.0f, 0, 52, 3.0f, 3.0f, kVein, 8.0f);
  // The horn: from the brow up over the head, with teeth along its inner curve.
  std::vector<float> p = BezierPoints(0, 20, 0, -40, 10, -80, 44, -94, 10);
  for (size_t k = 0; k + 3 < p.size(); k += 2) {
    const float t = static_cast<float>(k / 2) / 10.0f;
    Limb(r, p[k], p[k + 1], 15.0f - 11.0f * t, p[k + 2], p[k + 3], 15.0f - 11.0f * (t + 0.1f), 14.0f, kGoldBrass, 12.0f);
    if (k / 2 % 3 == 1) Tusk(r, p[k], p[k + 1], p[k] - 14.0f + 6.0f * t, p[k + 1] - 4.0f, 0.0f, 3.0f, kGoldBrass, 18.0f);
  }
  Streak(r, -2, 10, 12, -80, 2.0f, kVein, 0.5f);
  Gland(r, 0, 30, 7.0f, 1.0f, 24.0f);
}

// Dagockai, the heart of the citadel: an insect's head of brass and membrane, clusters of
// compound eyes, mandibles crossing and feelers sweeping back.
void DagockaiLikeness(Relief* r) {
  for (float s : {-1.0f, 1.0f}) {
    std::vector<float> p = BezierPoints(s * 20, -40, s * 30, -90, s * 80, -80, s * 96, -40, 8);
    for (size_t k = 0; k + 3 < p.size(); k += 2)
      Limb(r, p[k], p[k + 1], 4.0f, p[k + 2], p[k + 3], 3.0f, 4.0f, kVein, -10.0f);
    Tusk(r, s * 24, 52, s * -12, 94, s * -16.0f, 11.0f, kGoldBrass, -10.0f);
  }
  Sac(r, 0, 6, 56.0f, 70.0f, 30.0f, -20.0f, 5401, 3.0f);
  Plate(r, {-22, -62, 22, -62, 30, -20, 0, 8, -30, -20}, 6.0f, 5.0f, kGoldBrass, 8.0f);
  Limb(r, 0, -58, 3.0f, 0, 0, 2.0f, 3.0f, kVein, 13.0f);
  for (float s : {-1.0f, 1.0f}) {
    Dome(r, s * 38, -2, 24.0f, 30.0f, 14.0f, kVein, 2.0f);
    for (int i = 0; i < 7; ++i) {
      const float a = stage1::Phase(i, 7);
      const float ex = s * 38 + (i == 0 ? 0.0f : 13.0f * std::cos(a)), ey = -2 + (i == 0 ? 0.0f : 17.0f * std::sin(a));
      Gland(r, ex, ey, 5.5f, 0.9f, 12.0f);
    }
  }
  Dome(r, 0, 44, 20.0f, 16.0f, 10.0f, kOrgan, 10.0f);
  Dome(r, 0, 46, 10.0f, 6.0f, 3.0f, kVoid, 18.0f);
  Glow(r, 0, 46, 10.0f, kGland, 0.8f);
}

// The rear body that rises alone: a brood-sac abdomen in brass hoops, its ovipositor
// glowing and stubs of torn wing at its shoulders.
void ZhulLikeness(Relief* r) {
  for (float s : {-1.0f, 1.0f}) {
    Plate(r, {s * 20, -70, s * 84, -86, s * 96, -56, s * 40, -30}, 5.0f, 4.0f, kMembrane, -20.0f);
    Streak(r, s * 26, -64, s * 88, -72, 2.0f, kVein, 1.0f);
    Streak(r, s * 30, -54, s * 86, -62, 1.6f, kVein, 1.0f);
  }
  Sac(r, 0, 8, 62.0f, 84.0f, 30.0f, -20.0f, 5501, 3.0f);
  for (int i = 0; i < 6; ++i) {
    const float y = -56.0f + 24.0f * static_cast<float>(i);
    const float w = 62.0f * std::sqrt(std::max(0.05f, 1.0f - ((y - 8.0f) / 84.0f) * ((y - 8.0f) / 84.0f)));
    Hoop(r, -w, y + 8, 0, y - 4, w, y + 8, 4.0f, 5.0f, 10.0f);
    for (float s : {-1.0f, 1.0f}) Gland(r, s * w * 0.5f, y + 4.0f, 4.5f, 0.5f + 0.1f * static_cast<float>(i), 12.0f);
  }
  Limb(r, 0, 74, 12.0f, 0, 98, 3.0f, 12.0f, kGoldBrass, 4.0f);
  Glow(r, 0, 92, 12.0f, kGland, 1.2f);
}

struct Caption {
  const char* name;
  const char* epithet;
  void (*likeness)(Relief*);
};

void PaintCaption(PixelImage* sheet, const SheetLayout& layout, const UnifontSet& font, int first,
                  const Caption& cap, uint32_t seed) {
  caption::PaintLettering(sheet, caption::CellOf(layout, first), font, cap.name, kName, seed);
  caption::PaintLettering(sheet, caption::CellOf(layout, first + 1), font, cap.epithet, kEpithet, seed + 1);
  PaintEmblem(sheet, caption::CellOf(layout, first + 2), cap.likeness, seed + 2);
}

bool PaintNameSheet(const GenContext& ctx, const SheetLayout& layout, const Caption& cap,
                    uint32_t seed, const Caption* second = nullptr) {
  PixelImage sheet = NewImage(layout.width, layout.height);
  const UnifontSet& font = Font(ctx);
  PaintCaption(&sheet, layout, font, 64, cap, seed);
  if (second) PaintCaption(&sheet, layout, font, 67, *second, seed + 5);
  return WriteGamePicture(ctx, layout.path, sheet);
}

bool GenerateNuffeldheeName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kNuffeldheeNameSheet,
                        {"NUFFELDHEE", "THE LIVING WALL OF THE GATE", NuffeldheeLikeness}, 1300);
}

bool GenerateMoffaririsName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kMoffaririsNameSheet,
                        {"MOFFARIRIS", "MOTHER OF THE SPORE GARDENS", MoffaririsLikeness}, 1310);
}

bool GenerateHerakregaaruName(const GenContext& ctx) {
  return PaintNameSheet(ctx, kHerakregaaruNameSheet,
                        {"HERAKREGAARU", "BRASS-HORNED LORD OF THE SPIRE", HerakregaaruLikeness}, 1320);
}

bool GenerateDagockaiName(const GenContext& ctx) {
  const Caption rear{"DAGOCKAI ZHUL", "THE BROOD THAT RISES ALONE", ZhulLikeness};
  return PaintNameSheet(ctx, kDagockaiNameSheet,
                        {"DAGOCKAI", "HEART OF THE CITADEL OF FLESH", DagockaiLikeness}, 1330, &rear);
}

}  // namespace

K2_GENERATOR("art_stage1_boss_name_dagockai", GenerateDagockaiName);
K2_GENERATOR("art_stage1_boss_name_herakregaaru", GenerateHerakregaaruName);
K2_GENERATOR("art_stage1_boss_name_moffariris", GenerateMoffaririsName);
K2_GENERATOR("art_stage1_boss_name_nuffeldhee", GenerateNuffeldheeName);
