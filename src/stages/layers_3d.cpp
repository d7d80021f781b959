/*
 * Implements the depth helpers that background layers and deep-layer enemies share, and lists each
 * stage's 3D texture files. LayerReduction compares the eye distance of a depth with that of
 * playZ. DepthScaleAt gives the factor that PlaceOnLayer stores and that DepthScaleToScale turns
 * into a 16.16 sprite scale. LoadWholeTexture goes through the registry and files its single cut
 * in enemySeqs.
 */
#include "stages/layers_3d.h"

#include <cmath>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "stages/graphics_registry.h"

// Entries beyond a stage's count are left null; stage 17 lists six paths.
const StageTextures kStageTextures[4] = {
    {0, 8, {"data\\tex3d_00_00.bmp", "data\\tex3d_00_01.bmp", "data\\tex3d_00_02.bmp",
            "data\\tex3d_00_03.bmp", "data\\tex3d_00_04.bmp", "data\\tex3d_00_05.bmp",
            "data\\tex3d_00_06.bmp", "data\\tex3d_00_07.bmp"}},
    {1, 7, {"data\\tex3d_01_00.bmp", "data\\tex3d_01_01.bmp", "data\\tex3d_01_02_1.bmp",
            "data\\tex3d_01_02_2.bmp", "data\\tex3d_01_03.bmp", "data\\tex3d_01_04.bmp",
            "data\\tex3d_01_05.bmp"}},
    {16, 7, {"data\\tex3d_x1_01.bmp", "data\\tex3d_x1_02.bmp", "data\\tex3d_x1_03.bmp",
             "data\\tex3d_x1_04.bmp", "data\\tex3d_x1_05.bmp", "data\\tex3d_x1_06.bmp",
             "data\\tex3d_x1_07.bmp"}},
    // 02 and 03 are loaded by stage set-up, the others by the area controllers.
    {17, 6, {"data\\tex3d_x2_00.bmp", "data\\tex3d_x2_01.bmp", "data\\tex3d_x2_02.bmp",
             "data\\tex3d_x2_03.bmp", "data\\tex3d_x2_04.bmp", "data\\tex3d_x2_05.bmp"}},
};

namespace {

// The distance from the eye along the view axis, in fixed point: the projection divides by
// this (the same term the projection routines use).
double EyeDistance(int z) { return camDist * 1024.0 + double(z); }

}  // namespace

double LayerReduction(int z) {
  double eye = EyeDistance(z);
  // A depth at or in front of the eye would divide by zero or flip sign, so it gets 0.
  if (eye <= 0.0) return 0.0;
  return EyeDistance(playZ) / eye;
}

// Integer division truncates toward zero: z = -1500 adds -1, not -1.46.
double DepthScaleAt(int z) { return (double(z / 1024) + camDist) / (halfWidth * viewFactor); }

int DepthScaleToScale(double depthScale) { return int(depthScale * 65536.0); }

// The product is truncated toward zero: planeX 100 at scale 0.998 gives 99.
int LayerX(int planeX, double depthScale) { return int(double(planeX) * depthScale); }

void PlaceOnLayer(GameObject& o, int z) {
  o.z = z;
  o.depthScale = DepthScaleAt(z);
}

int PassedBelowField(int y, int z, int margin) {
  return ProjectY(y, z) > boundBottom + margin ? 1 : 0;
}

int BehindEye(int z) { return z < -1000 * 1024 ? 1 : 0; }

int LoadWholeTexture(int slot, const char* path, int sequence, int w, int h) {
  LoadSheet(slot, path);
  int image = CutCell(slot, 0, 0, w, h);
  // A sequence outside the enemy table still loads and cuts the sheet, but files nothing.
  if (sequence >= 0 && sequence < kEnemySeqCount) enemySeqs[sequence][0] = image;
  return image;
}

const StageTextures* TexturesOfStage(int stageId) {
  // Returns the first entry whose stage id matches.
  for (const StageTextures& t : kStageTextures)
    if (t.stageId == stageId) return &t;
  return nullptr;
}
