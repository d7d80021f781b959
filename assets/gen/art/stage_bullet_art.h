// The painter every stage's own bullet sheet (tama_stNN.bmp, cut by kStageBulletRuns) is
// made with: the bodies of opaque bullets, the light of additive ones, and the sheet itself
// - the bullet that grows and homes (64), the links of a tentacle of light (65), the
// swelling ball (66), the drops that fall in a column (67), and two effect images for
// their trails (particles 64, 65). A stage brings its colours and its shapes.
//
// Bullets are the brightest, most saturated things on the screen. The opaque ones have a
// white core of about 40 % of their radius and a one-pixel dark rim, which keeps them
// readable over a fireball or the ship; the additive ones are light itself: a saturated
// halo round a white heart.
#pragma once

#include "art/art_paint.h"
#include "generator.h"

namespace art::stage_bullets {

// How a stage's opaque bullets end: where the white core gives way to the body colour and
// how wide the deeper edge band is before the bullet's own dark rim.
struct BodyStyle {
  float coreFade;    // the core fades into the body over this much of the radius
  float edgeOuter;   // the edge band runs from rad - edgeOuter...
  float edgeInner;   // ...to rad - edgeInner, pixels
  Rgb rimDark;
};

// An opaque bullet at distance d px from its middle with radius rad: a white core of
// `core` times the radius, the body colour, an edge band and its own dark edge. ShadeSolid
// then closes the silhouette with a one-pixel outline.
Rgba Body(float d, float rad, Rgb body, Rgb edge, float core, const BodyStyle& style);

// Additive light: a saturated halo falling off softly to nothing and a white heart.
Rgb Light(float d, float rad, Rgb colour, float heart = 0.4f);

// A stage's painters for its sheet, each given its cell (and the frame of animated ones).
struct Painters {
  void (*grower)(PixelImage* sheet, CellRect c, int frame);    // bullet 64
  void (*tentacle)(PixelImage* sheet, CellRect c, int frame);  // bullet 65
  void (*ball)(PixelImage* sheet, CellRect c, int frame);      // bullet 66
  void (*drop)(PixelImage* sheet, CellRect c, int frame);      // bullet 67
  void (*spark)(PixelImage* sheet, CellRect c);                // particle 64
  void (*puff)(PixelImage* sheet, CellRect c);                 // particle 65
};

// Paints the bullet sheet of stage `stageId` and writes it; false if the stage has none.
bool PaintSheet(const GenContext& ctx, int stageId, const Painters& painters);

}  // namespace art::stage_bullets
