// The depth model of the background layers, checked against the projection that draws them.
#include "stages/layers_3d.h"

#include <gtest/gtest.h>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"

namespace {

class Layers3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    SetProjectionConstants();
    cmx = 0;
    boundBottom = 480;
  }
};

TEST_F(Layers3DTest, ThePlayPlaneIsAlmostNaturalSizeAndDeepLayersShrink) {
  EXPECT_NEAR(DepthScaleAt(playZ), 0.998, 0.0005);
  EXPECT_DOUBLE_EQ(LayerReduction(playZ), 1.0);
  EXPECT_NEAR(LayerReduction(playZ + 1000 * 1024), 0.29, 0.005);
  EXPECT_EQ(LayerReduction(-1000 * 1024), 0.0);  // at the eye: nothing to draw
}

// A map column taken from the play plane and moved onto a deep layer with LayerX lands under
// the same screen column, and a sprite scaled by DepthScaleToScale keeps its size there.
TEST_F(Layers3DTest, DepthScaleCancelsThePerspectiveOfItsLayer) {
  for (int depth : {0, 300, 1000, 4000}) {
    SCOPED_TRACE(depth);
    GameObject o;
    PlaceOnLayer(o, playZ + depth * 1024);
    for (int column : {-448, -96, 32, 480}) {
      int planeX = column * 1024;
      int onLayer = LayerX(planeX, o.depthScale);
      EXPECT_NEAR(ProjectX(onLayer, o.z), column, 1);
    }
    double drawnSize = 64.0 * DepthScaleToScale(o.depthScale) / 65536.0 *
                       (halfWidth * viewFactor * 1024.0) / (o.z + camDist * 1024.0);
    EXPECT_NEAR(drawnSize, 64.0, 0.5);
  }
}

}  // namespace
