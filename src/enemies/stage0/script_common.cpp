#include "enemies/stage0/script_common.h"

#include <cstdint>

#include "enemies/area_controller.h"
#include "enemies/framework.h"
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/layers_3d.h"

// Slot fields a piece of scenery keeps (besides the drawing fields):
//   paramC, paramD  the owner's slot and type; the chain runs while they still match
//   paramE          step to the next piece (0: a single piece)
//   auxA, auxB      half its length along the shaft and half its reach into the depth
//   auxC, auxD      animation frames and frames per image
//   angleOffset     turn per frame
//   counterA        bit 0 zigzag, bit 1 fading in (to the alpha in paramB)
//   counterB        bit 0 once the next piece has been placed
//   paramF          the type's own variant

void SetUpAreaController(int slot, int area) {
  GameObject& c = Enemy(slot);
  EnterArea(area);
  c.state = 2;
  c.hp = c.hpMax = 100;
  c.wt = 0;
  c.mode = 0;
  c.x = c.y = c.z = 0;
  c.hitClass = 1;
  c.sequence = 0;
  c.frame = 0;
  c.deathKind = 8;
  c.drawKind = 0;
  TakeSerial(slot);
}

void FreeShipControls() {
  weaponMode = 2;
  shotsDisabled = 0;
  inputDisabled = 0;
}

void PlayEffect(SoundEffect effect) {
  if (effect < 0 || effect >= kEffectSlots || effectHandles[effect] < 0) return;
  PlaySoundOnce(effectHandles[effect]);
}

int CountSceneryIn(int first, int last) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& o = enemyPool.slot[i];
    n += o.state != 0 && o.sequence >= first && o.sequence <= last;
  }
  return n;
}

int CountType(int type) {
  int n = 0;
  for (int i = 0; i < enemyPool.capacity; ++i)
    n += enemyPool.slot[i].state != 0 && enemyPool.slot[i].type == type;
  return n;
}

int SpawnOnce(int slot, int bit, int type, int part) {
  GameObject& c = Enemy(slot);
  if (c.counterB & (1 << bit)) return -1;
  const int n = SpawnPart(type, slot, part);
  // A full pool only delays the script: the step is tried again next frame.
  if (n >= 0) c.counterB |= 1 << bit;
  return n;
}

int YAtTopOfView(int z) {
  const double depthPx = double(z) / 1024.0 + camDist;
  const double k = halfWidth * viewFactor;
  return int((240.0 - 240.0 * depthPx / k) * 1024.0);
}

int YAtBottomOfView(int z) {
  const double depthPx = double(z) / 1024.0 + camDist;
  const double k = halfWidth * viewFactor;
  return int((240.0 + 240.0 * depthPx / k) * 1024.0);
}

int PlaceSceneryRun(int type, int ownerSlot, int firstPart, SceneryLook look, int pieces) {
  const int step = look.chainStep;
  const int half = int(int64_t(look.imageH) * look.scale / 128);
  const int bottom = YAtBottomOfView(look.z) - half;
  look.chainStep = step * pieces;
  look.fadeIn = true;
  int placed = 0;
  for (int k = 0; k < pieces; ++k) {
    look.y = bottom - k * step;
    placed += PlaceScenery(type, ownerSlot, firstPart + k, look) >= 0;
  }
  return placed;
}

namespace {

// The tumbler's four corners: a square of the piece's half size turned by its three angles.
void PlaceTumblerCorners(GameObject& o) {
  static const int kCornerX[4] = {-1, 1, -1, 1};
  static const int kCornerY[4] = {-1, -1, 1, 1};
  const int half = o.histX[0];
  for (int i = 0; i < 4; ++i) {
    Point3D p{kCornerX[i] * half, kCornerY[i] * half, 0, o.x, o.y, 0, o.rad0, o.rad1, o.rad2};
    Rotate3D(p);
    o.histX[28 + i] = p.x;
    o.histY[28 + i] = p.y;
  }
}

// Where the top edge of the piece shows at its far side: the first place a gap above it
// would appear, and the last part of it to leave below.
int TopEdgeOnScreen(const GameObject& o) { return ProjectY(o.y - o.auxA, o.z + o.auxB); }

}  // namespace

int PlaceScenery(int type, int ownerSlot, int part, const SceneryLook& look) {
  const int n = SpawnPart(type, ownerSlot, part);
  if (n < 0) return -1;
  GameObject& o = Enemy(n);
  o.state = 2;
  o.hitClass = 1;
  o.x = look.x;
  o.y = look.y;
  o.z = look.z;
  o.yv = look.yv;
  o.sequence = look.sequence;
  o.frame = 0;
  o.auxC = look.frames < 1 ? 1 : look.frames;
  o.auxD = look.period < 1 ? 1 : look.period;
  o.bright = look.bright;
  o.alpha = look.alpha;
  o.blend = look.blend;
  o.angleOffset = look.spin;
  o.paramF = look.kind;
  o.paramC = ownerSlot;
  o.paramD = IsEnemySlot(ownerSlot) ? Enemy(ownerSlot).type : -1;
  o.paramE = look.chainStep;
  o.depthScale = 1.0;
  switch (look.form) {
    case kFlatSprite:
      o.drawKind = 1;
      o.scale = look.scale;
      o.auxA = int(int64_t(look.imageH) * look.scale / 128);
      o.auxB = 0;
      break;
    case kSideWall:
      // A 2 hitW x 2 hitH panel turned a quarter about the x axis: its width (hitW) runs
      // into the depth, its height (hitH) along the shaft.
      o.drawKind = 2;
      o.hitW = look.halfDepth;
      o.hitH = look.halfLength;
      o.rad5 = -pi / 2;
      o.rad6 = 0;
      o.rad7 = 0;
      o.auxA = look.halfLength * kPx;
      o.auxB = look.halfDepth * kPx;
      break;
    case kWobbleSprite:
      o.drawKind = 7;
      o.histX[1] = look.imageW;
      o.histY[1] = look.imageH;
      o.histX[2] = 6;    // the wave's phase step per line
      o.histX[3] = 300;  // about 4 px of sway
      o.histY[2] = 3;
      o.histY[3] = 250;  // the slices breathe by about 3 px
      // Drawn at its natural size whatever the depth: its length in the layer grows with it.
      o.auxA = int(look.imageH / 2 * kPx * (double(look.z) / 1024.0 + camDist) /
                   (halfWidth * viewFactor));
      o.auxB = 0;
      break;
    case kTumbler:
      o.drawKind = 9;
      o.histX[0] = look.imageW / 2 * kPx;
      o.auxA = look.imageW * kPx;  // any turn keeps it within its diagonal
      o.auxB = 0;
      PlaceTumblerCorners(o);
      break;
  }
  if (look.chainStep == kEndToEnd) o.paramE = 2 * o.auxA - 2 * kPx;
  if (look.zigzag) o.counterA |= 1;
  if (look.fadeIn) {
    o.counterA |= 2;
    o.paramB = look.alpha;
    o.alpha = 0;
  }
  return n;
}

int OwnerWantsMore(const GameObject& piece) {
  if (!IsEnemySlot(piece.paramC)) return 0;
  const GameObject& owner = Enemy(piece.paramC);
  return owner.state != 0 && owner.type == piece.paramD && owner.ff3 == 0;
}

int StepScenery(int slot) {
  GameObject& o = Enemy(slot);
  o.wt += 1;
  o.x += o.xv;
  o.y += o.yv;
  o.z += o.zv;
  if (o.auxC > 1) o.frame = (o.wt / o.auxD) % o.auxC;
  o.drawAngle = WrapAngle(o.drawAngle + o.angleOffset);
  if (o.drawKind == 7) {
    o.histX[0] = WrapAngle(o.histX[0] + 5);
    o.histY[0] = WrapAngle(o.histY[0] + 3);
  }
  if (o.drawKind == 9) PlaceTumblerCorners(o);
  if (o.paramE == 0 && !OwnerWantsMore(o)) {
    o.alpha -= 8;
    if (o.alpha <= 0) {
      FreeSlot(slot);
      return 1;
    }
  } else if ((o.counterA & 2) && o.alpha < o.paramB) {
    o.alpha = o.alpha + 4 > o.paramB ? o.paramB : o.alpha + 4;
  }

  if (o.paramE > 0 && !(o.counterB & 1) && TopEdgeOnScreen(o) > -256 && OwnerWantsMore(o)) {
    const int n = SpawnPart(o.type, slot, 31);
    if (n >= 0) {
      // The next piece is this one moved up by a step, with a fresh age and chain.
      const int serial = o.serial;
      enemyPool.slot[n] = o;
      GameObject& next = Enemy(n);
      next.y = o.y - o.paramE;
      if (o.counterA & 1) {
        next.x = -o.x;
        next.flip = !o.flip;
      }
      next.counterB = 0;
      next.wt = 0;
      next.state = 2;
      next.parent = slot;
      next.serial = serial;
      next.auxG = 31;
      o.counterB |= 1;
    }
  }
  if (o.yv >= 0 && TopEdgeOnScreen(o) > boundBottom + 64) {
    FreeSlot(slot);
    return 1;
  }
  return 0;
}

void StartLayerWalk(GameObject& c, int depth, int scroll, int map) {
  PlaceOnLayer(c, depth);
  c.yv = scroll;
  c.paramA = map;
  c.paramB = 0;
  c.spin = 0;
}

void StepLayerWalk(int slot) {
  GameObject& c = Enemy(slot);
  int finished = 0;
  WalkSpawnList(slot, c.depthScale, &finished);
  if (finished) SetMode(c, 1);
}
