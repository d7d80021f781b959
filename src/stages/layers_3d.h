// The background is not a picture: shafts, floors, walls and distant ground are enemy-pool
// objects placed deeper than the ship's plane and drawn in perspective with everything
// else. This is the depth model they share — how much a depth shrinks, the factor that
// cancels it, where a play-plane column lands on a deep layer — and the 3D texture sheets
// each stage's controllers load into the registry slots 30..37.
#pragma once

struct GameObject;

// How a depth is reduced on screen relative to the ship's plane: 1 at playZ, about 0.29 for
// a layer 1000 px behind it. Depths at or in front of the eye give 0 (not drawable).
double LayerReduction(int z);

// The factor that cancels the perspective reduction at depth z:
// (z / 1024 + camDist) / (halfWidth x viewFactor), with z / 1024 truncated to whole pixels.
// About 0.998 at playZ.
double DepthScaleAt(int z);

// The sprite scale (16.16) that keeps an object at its natural size at its depth.
int DepthScaleToScale(double depthScale);

// A position taken from the play plane (a map column, a formation offset) moved onto a deep
// layer so that it lands under the same screen column: trunc(planeX x depthScale).
int LayerX(int planeX, double depthScale);

// Puts an object on the layer at depth z: z and its depthScale.
void PlaceOnLayer(GameObject& o, int z);

// 1 once a layer object's projected position has left the field downwards by more than
// margin pixels (the moment scenery and deep-layer enemies free their slot).
int PassedBelowField(int y, int z, int margin);

// 1 when the depth lies behind the eye (z < -1000 px), where nothing can be projected.
int BehindEye(int z);

// Loads a 3D texture sheet into a registry slot and cuts it whole, w x h from its top-left
// corner, as the single frame of enemySeqs[sequence]. Returns the image handle.
int LoadWholeTexture(int slot, const char* path, int sequence, int w, int h);

// The 3D texture sheets of each stage, in the order their controllers use them.
constexpr int kTextureSlotFirst = 30;  // eGraph3Dtex00
constexpr int kTextureSlotCount = 8;   // .. eGraph3Dtex07
constexpr int kMaxStageTextures = 8;
struct StageTextures {
  int stageId;
  int count;
  const char* paths[kMaxStageTextures];
};
extern const StageTextures kStageTextures[4];
// The stage's list, or nullptr for a stage without 3D textures.
const StageTextures* TexturesOfStage(int stageId);
