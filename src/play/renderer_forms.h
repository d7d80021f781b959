// Inside the renderer: the projection every drawing form shares, the blend bookkeeping, and
// the projected forms that need more than a line or two (renderer_forms.cpp).
#pragma once

struct GameObject;
struct ObjectPool;

namespace render {

// k = viewFactor x halfWidth: a fixed-point offset v at depth z lands P(v) = v / D x k pixels
// from the screen centre, D = camDist x 1024 + z (0.0001 where it would be 0).
double ViewK();
double Depth(int z);
inline double Project(double v, double depth, double k) { return v / depth * k; }

// SetBlendMode that remembers the mode, so a `blend` outside the table can leave it as is.
void SetMode(int mode, int param);
int CurrentMode();

// DrawObject's rule: mode(blend) at `param`; an unknown blend keeps the current mode.
void SetObjectBlend(int blend, int param);
// DrawFlatPool's rule: subtract and multiply ignore the alpha.
void SetFlatBlend(int blend, int alpha);

// The projected forms (state 2 or 3, blend and tint already set).
void DrawTrailQuad(const GameObject& o);                          // kind 3
void DrawArmSegment(const ObjectPool& pool, const GameObject& o);  // kind 6
void DrawWobble(const GameObject& o);                             // kind 7
void DrawFreeQuad(const GameObject& o);                           // kind 9
void DrawPanel3D(const GameObject& o);                            // kind 2

}  // namespace render
