// The frame picture: the depth-sorted object list and the forms drawn straight from it.
#include "play/renderer.h"

#include <cstdint>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "platform/kit.h"
#include "play/hud.h"
#include "play/renderer_forms.h"

namespace render {

namespace {
int currentMode = kBlendNone;
}  // namespace

double ViewK() { return viewFactor * double(halfWidth); }

double Depth(int z) {
  const double d = camDist * 1024.0 + double(z);
  return d == 0.0 ? 0.0001 : d;
}

void SetMode(int mode, int param) {
  currentMode = mode;
  SetBlendMode(mode, param);
}

int CurrentMode() { return currentMode; }

void SetObjectBlend(int blend, int param) {
  const int mode = KitBlendMode(blend);
  SetMode(mode < 0 ? currentMode : mode, param);
}

void SetFlatBlend(int blend, int alpha) {
  switch (blend) {
    case 0: SetMode(kBlendAlpha, alpha); break;
    case 1: SetMode(kBlendAdd, alpha); break;
    case 2: SetMode(kBlendSub, 255); break;
    case 3: SetMode(kBlendMul, 255); break;
    case 4: SetMode(kBlendInvAlpha, alpha); break;
    default: break;  // any other value draws in whatever mode is set
  }
}

}  // namespace render

namespace {

using render::Project;

DrawList drawList;

constexpr double kAngleStep = 0.006135;  // the short constant of the flat forms

// Screen coordinates are truncated just before the kit call; a coordinate far off any
// screen is held where the conversion stays defined.
int Trunc(double v) {
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return int(v);
}

double Scale(const GameObject& o) { return o.scale / 65536.0; }
double Rot(const GameObject& o) { return o.drawAngle * 2.0 * pi / 1024.0; }
double RotShort(const GameObject& o) { return o.drawAngle * kAngleStep; }

// The flat screen position: no projection, the camera offset and the shake.
int FlatX(const GameObject& o) { return o.x / 1024 + shakeX / 1024 + cmx + 240; }
int FlatY(const GameObject& o) { return o.y / 1024 + shakeY / 1024; }

bool Visible(int zpx) { return zpx > -int(camDist); }

// Objects fade as they come closer than 1000 px to the eye; a form that has no visibility
// test (the panel, the wobble) shows it.
int FadedAlpha(const GameObject& o, int zpx) {
  int f = int((int64_t(int(camDist)) + zpx) * 255 / 100);
  if (f < -255) f = -255;
  if (f > 0) f = 0;
  int a = o.alpha + f;
  return a < 0 ? 0 : a > 255 ? 255 : a;
}

// Objects more than 32 px behind the play plane darken by one step per 2048/255 px.
int Shade(const GameObject& o) {
  const int64_t t = ((int64_t(o.z) - playZ - 0x8000) / 1024) * 255;
  int64_t b = o.bright - t / 2048 + 256;
  if (b < 1) b = 1;
  if (b > 255) b = 255;
  return int(b);
}

// Kinds 1 and 8: a sprite scaled and placed by its depth.
void DrawProjectedSprite(const GameObject& o, int zpx, double angle) {
  if (!Visible(zpx)) return;
  const double k = render::ViewK();
  const double depth = render::Depth(o.z);
  const int sx = Trunc(Project(double(o.x) + cmx * 1024.0, depth, k)) + shakeX / 1024 + 240;
  const int sy = Trunc(Project(double(o.y) - 0x3C000, depth, k)) + shakeY / 1024 + 240;
  DrawImageRotated(sx, sy, Scale(o) * k / (zpx + camDist), angle, o.handle, 1, o.flip);
}

void DrawDepthForm(const ObjectPool& pool, const GameObject& o) {
  const int zpx = o.z / 1024;
  render::SetObjectBlend(o.blend, FadedAlpha(o, zpx));
  const int b = Shade(o);
  SetDrawTint(b, b, b);
  switch (o.drawKind) {
    case 1: DrawProjectedSprite(o, zpx, Rot(o)); break;
    case 8: DrawProjectedSprite(o, zpx, WrapRadians(o.rad2 - pi / 2)); break;
    case 2: render::DrawPanel3D(o); break;
    case 3: if (Visible(zpx)) render::DrawTrailQuad(o); break;
    case 6: if (Visible(zpx)) render::DrawArmSegment(pool, o); break;
    case 7: render::DrawWobble(o); break;
    case 9: if (Visible(zpx)) render::DrawFreeQuad(o); break;
    default: break;
  }
}

}  // namespace

int KitBlendMode(int blend) {
  switch (blend) {
    case 0: return kBlendAlpha;
    case 1: return kBlendAdd;
    case 2: return kBlendSub;
    case 3: return kBlendMul;
    case 4: return kBlendInvAlpha;
    default: return -1;
  }
}

void BuildDrawList(DrawList& list) {
  static const int kOrder[] = {kEnemyPool, kFriendPool, kParticlePool, kItemPool};
  list.count = 0;
  for (int id : kOrder) {
    const ObjectPool& pool = *allPools[id];
    const int n = pool.capacity < kPoolSlots ? pool.capacity : kPoolSlots;
    for (int i = 0; i < n; ++i) {
      if (pool.slot[i].state == 0) continue;
      if (list.count >= kMaxDrawEntries) return;
      list.key[list.count] = pool.slot[i].z;
      list.pool[list.count] = id;
      list.slot[list.count] = i;
      ++list.count;
    }
  }
}

void SortDrawList(DrawList& list) {
  const int n = list.count;
  int* key = list.key;
  for (int i = 0; i + 1 < n; ++i) {
    int top = key[i];
    for (int j = i + 1; j < n; ++j) {
      if (key[j] <= top) continue;
      top = key[j];
      key[j] = key[i];
      key[i] = top;
      const int p = list.pool[i];
      list.pool[i] = list.pool[j];
      list.pool[j] = p;
      const int s = list.slot[i];
      list.slot[i] = list.slot[j];
      list.slot[j] = s;
    }
  }
}

void DrawObjects() {
  render::SetMode(kBlendNone, 255);
  BuildDrawList(drawList);
  SortDrawList(drawList);
  for (int e = 0; e < drawList.count; ++e)
    DrawObject(*allPools[drawList.pool[e]], drawList.slot[e]);
}

void DrawFlatPool(const ObjectPool& pool) {
  const int n = pool.capacity < kPoolSlots ? pool.capacity : kPoolSlots;
  for (int i = 0; i < n; ++i) {
    const GameObject& o = pool.slot[i];
    if (o.state == 0) continue;
    render::SetFlatBlend(o.blend, o.alpha);
    DrawImageRotated(FlatX(o), FlatY(o), Scale(o), RotShort(o), o.handle, 1, o.flip);
    render::SetMode(kBlendNone, 255);
  }
}

void DrawObject(const ObjectPool& pool, int slot) {
  if (slot < 0 || slot >= kPoolSlots) return;
  const GameObject& o = pool.slot[slot];
  const bool shown = o.state == 2 || o.state == 3;
  render::SetObjectBlend(o.blend, o.alpha);
  switch (o.drawKind) {
    case 0:
      // Type 3000 is an invisible script object that still sits in the list.
      if (shown && o.type != 3000)
        DrawImageRotated(FlatX(o), FlatY(o), Scale(o), Rot(o), o.handle, 1, o.flip);
      break;
    case 4:
      DrawSpecialObject(pool, slot);
      break;
    case 5:
      // The player shots go where this marker falls in the depth order (in front of the ship).
      DrawFlatPool(shotPool);
      break;
    case 1: case 2: case 3: case 6: case 7: case 8: case 9:
      if (shown) DrawDepthForm(pool, o);
      break;
    default:
      break;
  }
  render::SetMode(kBlendNone, 255);
  SetDrawTint(255, 255, 255);
}

void DrawFrame() {
  DrawObjects();
  DrawFlatPool(bulletPool);
  DrawHud();
}
