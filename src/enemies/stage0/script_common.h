// What the stage-0 script objects share: the first frame of an area controller, handing
// the ship back to the player, and scenery — the pictures of the shaft drawn on the deep
// layers. A piece of scenery scrolls with its layer and, while the object that placed it
// still wants that stretch of shaft, puts the next piece above itself before a gap could
// show; it frees itself once it has scrolled out below the field. So a wall, a floor or a
// row of pipes runs on for as long as an area lasts with only two or three slots in use.
#pragma once

#include "enemies/blocks.h"

// ---- controllers ----
// The first frame of an area controller: the area is marked (checkpoint and stage select),
// the slot becomes an invisible, untouchable object of its own group at the origin.
void SetUpAreaController(int slot, int area);
// The ship as the player flies it: full weapon, shots and steering on.
void FreeShipControls();
// Plays one of the effect table's sounds from its beginning (nothing when it is not loaded).
void PlayEffect(SoundEffect effect);
// Objects of the pool in use whose `sequence` lies in first..last (scenery still showing a
// sheet's images: the sheet may be released only when none is left).
int CountSceneryIn(int first, int last);
// Objects in use of one type.
int CountType(int type);
// A spawn at a fixed step of a script that keeps trying while the pool is full: bit `bit`
// of `counterB` remembers that it happened. Returns the new slot on the frame it worked,
// else -1.
int SpawnOnce(int slot, int bit, int type, int part);

// ---- walks of their own ----
// A controller that walks a map itself on a deep layer: on the layer at `depth`, walking map
// `map` at `scroll` per frame from its first record.
void StartLayerWalk(GameObject& c, int depth, int scroll, int map);
// One frame of that walk (the map is drawn at the ship's scale, so the columns are spread by
// the layer's depth and land under the same screen column); mode 1 once every record is used.
void StepLayerWalk(int slot);

// ---- scenery ----
// How a piece lies in the shaft.
enum SceneryForm {
  kFlatSprite,   // a picture seen from above at its depth (floors, ribs, machinery)
  kSideWall,     // a wall standing along the shaft: the picture's width runs into the depth
  kWobbleSprite, // flesh drawn in wavering slices at its natural size
  kTumbler,      // a plate turning in 3D (four corners through Rotate3D)
};

constexpr int kEndToEnd = -1;

struct SceneryLook {
  int sequence;
  int frames = 1;       // animation frames of the sequence
  int period = 8;       // frames per animation frame
  SceneryForm form = kFlatSprite;
  int imageW = 64, imageH = 64;  // px of the cut image
  int x = 0, y = 0, z = 0;       // position units
  int scale = 0x10000;  // flat sprites: 16.16 of the image size in the layer's own pixels
  int halfDepth = 0;    // side walls: px into the depth either side of z
  int halfLength = 0;   // side walls: px along the shaft either side of y
  int yv = 0;           // scroll per frame, position units
  int chainStep = 0;    // position units to the next piece above; 0 = a single piece,
                        // kEndToEnd = the piece's own length
  bool zigzag = false;
  bool fadeIn = false;  // appears from alpha 0 up to `alpha`  // each next piece on the other side of the shaft, mirrored
  int bright = 0;
  int alpha = 255;
  int blend = 0;
  int spin = 0;         // drawAngle turn per frame (flat sprites)
  int kind = 0;         // the type's own variant (paramF)
};

// Places a piece of scenery of `type` as part `part` of `ownerSlot` (SpawnPart) and gives it
// the look; the piece scrolls on its own from then on. The chain of pieces it starts runs
// while the owner is in use with the same type and its `ff3` is 0. The new slot or -1.
int PlaceScenery(int type, int ownerSlot, int part, const SceneryLook& look);
// A floor that is there at once: `pieces` pieces of `look` stacked up the shaft from the
// bottom edge of the field at the look's depth, fading in, each handing on to the piece
// `pieces` steps above it (look.chainStep is the step of one piece). Parts firstPart on.
// Returns how many were placed.
int PlaceSceneryRun(int type, int ownerSlot, int firstPart, SceneryLook look, int pieces);
// The y (position units) that a depth shows at the top edge of the field: scenery placed
// with its lower edge there comes into view from above.
int YAtTopOfView(int z);
// The same for the bottom edge of the field.
int YAtBottomOfView(int z);
// One frame of a piece: scroll, animation, the next piece of the chain, leaving below. A
// single piece (no chain) fades out and frees itself once its owner no longer wants it.
// Returns 1 when the piece freed itself.
int StepScenery(int slot);
// 1 while the piece's owner still wants the chain to go on.
int OwnerWantsMore(const GameObject& piece);
