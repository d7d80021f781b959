// The HUD panel on the right of the play field (data/waku.bmp, 160 x 480, drawn at screen
// x 480..639). A bone spine runs down the edge against the play field, ribs branch off it
// between the panel's sections, and a gunmetal rail with brass rivets closes the right side.
// The sections themselves are shallow dark wells, calm and low in contrast, because the
// score, gauges and counters are drawn over them in small white text.
#include <cmath>
#include <iterator>

#include "generator.h"
#include "paint.h"

namespace {

constexpr int kPanelW = 160;
constexpr int kPanelH = 480;

// The wells, top to bottom, in panel rows; each holds one group of the HUD: score, ships,
// power and meat; the shield gauge; the stage's score columns; the debug counts (with an
// emblem above them); the video-memory and frame-rate block.
struct Well {
  int y0;
  int y1;
};
constexpr Well kWells[] = {{10, 92}, {98, 163}, {169, 217}, {223, 417}, {423, 470}};
constexpr int kWellX0 = 14;
constexpr int kWellX1 = 149;

constexpr float kSpineX = 5.0f;
constexpr float kRailX = 155.5f;

// kTrace is the emblem's bone, worn almost flush with the floor of its well.
// The rib between well i - 1 and well i runs through the middle of the gap.
float RibY(size_t i) {
  return (static_cast<float>(kWells[i - 1].y1) + static_cast<float>(kWells[i].y0)) * 0.5f + 0.5f;
}

enum Material { kPlate, kFloor, kBone, kMetal, kBrass, kTrace };

struct Relief {
  Mask height = NewMask(kPanelW, kPanelH);
  std::vector<uint8_t> material =
      std::vector<uint8_t>(static_cast<size_t>(kPanelW) * kPanelH, kPlate);

  // Raises part of the relief with its own material wherever it ends up on top. A part is
  // there only where it has some height: even a trace of one would claim the pixel for its
  // material at its full base height.
  static constexpr float kNothing = 1e-3f;
  void Add(const Mask& part, float base, Material m) {
    for (size_t i = 0; i < part.v.size(); ++i) {
      if (part.v[i] <= kNothing) continue;
      float h = base + part.v[i];
      if (h >= height.v[i]) {
        height.v[i] = h;
        material[i] = static_cast<uint8_t>(m);
      }
    }
  }
};

// The plate with its wells sunk in; a faint grain keeps the large areas from looking flat.
void BuildPlate(Relief* r) {
  Mask wells = NewMask(kPanelW, kPanelH);
  for (const Well& w : kWells)
    MaskRect(&wells, static_cast<float>(kWellX0), static_cast<float>(w.y0),
             static_cast<float>(kWellX1 + 1), static_cast<float>(w.y1 + 1));
  wells = MaskBlur(wells, 1);
  for (int y = 0; y < kPanelH; ++y)
    for (int x = 0; x < kPanelW; ++x) {
      size_t i = static_cast<size_t>(y) * kPanelW + x;
      float grain = FractalNoise(static_cast<float>(x) / 9.0f, static_cast<float>(y) / 9.0f,
                                 3, 0xA11E7u) * 0.5f;
      float sunk = wells.v[i];
      r->height.v[i] = 3.0f * (1.0f - sunk) + grain;
      r->material[i] = sunk > 0.5f ? kFloor : kPlate;
    }
}

// Vertebrae down the left edge, the panel's border against the play field, and ribs that
// grow from the spine across the panel between the wells to the clamps on the rail.
void BuildSpine(Relief* r) {
  Mask bone = NewMask(kPanelW, kPanelH);
  RaiseTube(&bone, kSpineX, 0.0f, kSpineX, static_cast<float>(kPanelH), 2.8f, 2.8f);
  for (int y = 6; y < kPanelH; y += 12) {
    // A vertebra: a rounded body, and a little side process pointing into the panel.
    RaiseDome(&bone, kSpineX, static_cast<float>(y), 5.0f, 5.4f, 5.0f);
    RaisePath(&bone, {kSpineX + 3.0f, static_cast<float>(y) + 1.0f, kSpineX + 7.5f,
                      static_cast<float>(y) + 3.5f}, 1.7f, 0.5f, 1.0f);
  }
  for (size_t i = 1; i < std::size(kWells); ++i) {
    float y = RibY(i);
    // Thick where it leaves the spine, thinning towards the rail, bowed a little.
    std::vector<float> pts = BezierPoints(kSpineX + 1.0f, y - 1.0f, 40.0f, y + 1.5f, 100.0f,
                                          y - 1.0f, kRailX - 3.0f, y, 32);
    RaisePath(&bone, pts, 3.4f, 1.5f, 1.0f);
    // Knuckles along the rib.
    for (size_t k = 4; k + 4 < pts.size() / 2; k += 6) {
      float r = 3.4f - 1.9f * static_cast<float>(k) / static_cast<float>(pts.size() / 2);
      RaiseDome(&bone, pts[2 * k], pts[2 * k + 1], r + 0.8f, r + 1.1f, r + 0.9f);
    }
  }
  r->Add(bone, 2.0f, kBone);
}

// Rail on the right, bars along the top and bottom, brass clamps and rivets.
void BuildFrame(Relief* r) {
  Mask metal = NewMask(kPanelW, kPanelH);
  RaiseTube(&metal, kRailX, 0.0f, kRailX, static_cast<float>(kPanelH), 4.0f, 4.0f);
  RaiseTube(&metal, 0.0f, 4.0f, static_cast<float>(kPanelW), 4.0f, 4.0f, 4.0f);
  RaiseTube(&metal, 0.0f, 475.5f, static_cast<float>(kPanelW), 475.5f, 4.0f, 4.0f);
  r->Add(metal, 2.0f, kMetal);

  Mask brass = NewMask(kPanelW, kPanelH);
  for (size_t i = 1; i < std::size(kWells); ++i) {
    float y = RibY(i);
    RaiseDome(&brass, kRailX - 2.5f, y, 3.6f, 3.6f, 5.0f);
  }
  // Rivets hold each well's corners.
  for (const Well& w : kWells)
    for (float y : {static_cast<float>(w.y0) + 2.5f, static_cast<float>(w.y1) - 1.5f})
      for (float x : {static_cast<float>(kWellX0) - 2.5f, static_cast<float>(kWellX1) + 3.5f})
        RaiseDome(&brass, x, y, 1.6f, 1.6f, 1.4f);
  for (int y = 30; y < kPanelH - 20; y += 40)
    RaiseDome(&brass, kRailX, static_cast<float>(y), 2.2f, 2.2f, 5.5f);
  const float corners[][2] = {
      {kSpineX, 4.0f}, {kRailX, 4.0f}, {kSpineX, 475.5f}, {kRailX, 475.5f}};
  for (const auto& c : corners) RaiseDome(&brass, c[0], c[1], 5.5f, 5.5f, 5.0f);
  r->Add(brass, 2.0f, kBrass);
}

// A worn relief in the large well: a ring of bone with teeth around a slit-pupilled eye.
// It sits where the debug counts are not, and is dim enough to vanish under any text.
void BuildEmblem(Relief* r) {
  const float cx = 81.5f, cy = 276.0f;
  Mask e = NewMask(kPanelW, kPanelH);
  std::vector<float> ring;
  for (int k = 0; k <= 72; ++k) {
    float a = 6.2831853f * static_cast<float>(k) / 72.0f;
    ring.push_back(cx + 34.0f * std::cos(a));
    ring.push_back(cy + 34.0f * std::sin(a));
  }
  RaisePath(&e, ring, 2.4f, 2.4f, 0.8f);
  for (int k = 0; k < 12; ++k) {
    float a = 6.2831853f * (static_cast<float>(k) + 0.5f) / 12.0f;
    float ca = std::cos(a), sa = std::sin(a);
    RaiseDome(&e, cx + 34.0f * ca, cy + 34.0f * sa, 3.4f, 3.4f, 2.6f);
    // Teeth curve a little, like the blades of an iris.
    RaisePath(&e, {cx + 31.0f * ca, cy + 31.0f * sa, cx + 25.0f * ca - 3.0f * sa,
                   cy + 25.0f * sa + 3.0f * ca, cx + 19.0f * ca - 7.0f * sa,
                   cy + 19.0f * sa + 7.0f * ca}, 2.0f, 0.4f, 0.8f);
  }
  RaiseDome(&e, cx, cy, 10.0f, 10.0f, 3.5f);
  Mask pupil = NewMask(kPanelW, kPanelH);
  MaskEllipse(&pupil, cx, cy, 2.2f, 8.0f);
  pupil = MaskBlur(pupil, 1);
  // The blur's running sums leave crumbs of rounding (a millionth, either sign) down the
  // columns below the pupil; cut only where the pupil really is, or those crumbs would raise
  // specks of the emblem's bone all the way down the well.
  for (size_t i = 0; i < e.v.size(); ++i) {
    const float cut = pupil.v[i] > 1e-3f ? pupil.v[i] * 4.0f : 0.0f;
    e.v[i] = std::max(e.v[i] - cut, 0.0f);
  }
  r->Add(e, 0.2f, kTrace);
}

Rgb MaterialColour(Material m) {
  switch (m) {
    case kPlate: return MakeRgb(50, 52, 64);
    case kFloor: return MakeRgb(27, 23, 35);
    case kBone: return MakeRgb(170, 160, 142);
    case kMetal: return MakeRgb(92, 98, 112);
    case kBrass: return MakeRgb(196, 150, 72);
    case kTrace: return MakeRgb(170, 160, 142);
  }
  return MakeRgb(50, 52, 64);
}

PixelImage Render(const Relief& r) {
  Mask open = Openness(r.height, 3, 0.35f);
  const Light light{-0.55f, -0.65f, 0.55f};
  PixelImage img = NewImage(kPanelW, kPanelH);
  for (int y = 0; y < kPanelH; ++y)
    for (int x = 0; x < kPanelW; ++x) {
      size_t i = static_cast<size_t>(y) * kPanelW + x;
      Material m = static_cast<Material>(r.material[i]);
      float d = Diffuse(r.height, x, y, 1.0f, light);
      float s = Specular(r.height, x, y, 1.0f, light, 20.0f);
      Rgb c = Scaled(MaterialColour(m), (0.25f + 0.75f * d) * open.v[i]);
      float shine = (m == kBrass || m == kMetal) ? 0.55f
                    : (m == kBone || m == kTrace) ? 0.3f
                                                  : 0.08f;
      c = Added(c, Scaled(MakeRgb(255, 245, 225), s * shine));
      if (m == kTrace) {
        c = Mix(Scaled(MaterialColour(kFloor), 0.66f), c, 0.16f);
      }
      SetPixel(&img, x, y, Pack(c));
    }
  LiftBlack(&img);
  return img;
}

bool GeneratePanelFrame(const GenContext& ctx) {
  Relief relief;
  BuildPlate(&relief);
  BuildEmblem(&relief);
  BuildSpine(&relief);
  BuildFrame(&relief);
  return WriteBmp24(ctx, "data/waku.bmp", Render(relief));
}

}  // namespace

K2_GENERATOR("panel_frame", GeneratePanelFrame);
