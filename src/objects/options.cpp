// The options hung on the ship: the five-link tail, the two arms with their gun hands and
// swinging claws, and the two side guns. Each follows its parent every frame; the gun hands
// and side guns fire when the frame's fire request is up.
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "shell/sound_effects.h"

namespace {


// Moves value toward target by at most step, never past it.
int Approach(int value, int target, int step) {
  if (value < target) return value + step < target ? value + step : target;
  if (value > target) return value - step > target ? value - step : target;
  return value;
}

int Abs(int v) { return v < 0 ? -v : v; }

bool MayFire() { return fireRequest == 1 && gameOverTimer == 0 && shotsDisabled == 0; }

// Per tail link, by its place in the chain (0 at the end .. 4 on the ship): how far behind
// the parent its anchor sits (c), how long its arm is (b), and its depth against the parent.
struct TailShape {
  int c, b, dz;
};
constexpr TailShape kTailShapes[5] = {
    {96, 320, 1}, {112, 80, 1}, {128, 96, 1}, {160, 112, 8}, {320, 128, -1}};

}  // namespace

void StepTailLink(int slot) {
  GameObject& o = friendPool.slot[slot];
  const GameObject& p = friendPool.slot[o.parent];
  o.scale = p.scale;
  o.mode = p.mode;
  int k = o.optionIndex < 0 ? 0 : (o.optionIndex > 4 ? 4 : o.optionIndex);
  const TailShape& shape = kTailShapes[k];
  const bool stretched = o.mode > 1;

  // The link on the ship wags while the arms are out.
  if (k == 4 && p.mode > 1) {
    o.angleOffset = WrapAngle(sinTable[o.paramA] / 4);
    o.paramA = WrapAngle(o.paramA + 32);
  } else {
    o.angleOffset = 0;
  }

  int target = shape.b * o.scale / (stretched ? 65535 : 262140);
  if (Abs(target - o.paramB) <= 4) {
    o.paramB = target;
  } else {
    o.paramB += o.paramB < target ? 2 : -2;
  }

  int e = o.scale * shape.c / 65535;
  int behind = WrapAngle(p.angle + 512);
  o.offX = p.x + e * cosTable[behind];
  o.offY = p.y + e * sinTable[behind];

  // Turn toward the anchor, but never more than 64 away from the parent's heading.
  int w = AngleTo(o.offX, o.offY, o.x, o.y);
  int r = AngleDelta(w, WrapAngle(p.angle + o.angleOffset));
  int s = Sign(r) * (stretched ? 16 : 64);
  int a = WrapAngle(w - (Abs(r) < Abs(s) ? r : s));
  int away = AngleDelta(a, p.angle);
  o.angle = Abs(away) > 63 ? WrapAngle(p.angle + Sign(away) * 64) : a;
  o.drawAngle = WrapAngle(o.angle + 256);

  int back = WrapAngle(o.angle + 512);
  o.x = o.offX + o.paramB * cosTable[back];
  o.y = o.offY + o.paramB * sinTable[back];
  o.z = p.z + shape.dz;
}

void StepArm(int slot) {
  GameObject& o = friendPool.slot[slot];
  const GameObject& p = friendPool.slot[o.parent];
  o.scale = p.scale;
  o.mode = p.mode;
  o.angle = p.angle;
  o.drawAngle = WrapAngle(o.angle + 256);
  o.paramA = Approach(o.paramA, o.scale * (o.mode > 1 ? 384 : 336) / 65535, 2);
  int a = WrapAngle(p.angle + (o.flip ? 224 : -224));
  o.x = p.x + o.paramA * cosTable[a];
  o.y = p.y + o.paramA * sinTable[a];
  o.z = p.z + 1;
}

void StepGunHand(int slot) {
  GameObject& o = friendPool.slot[slot];
  const GameObject& arm = friendPool.slot[o.parent];
  // The hand works in the arm's weapon mode; its own field would otherwise never change.
  o.mode = arm.mode;
  o.angle = arm.angle;
  o.drawAngle = WrapAngle(o.angle + 256);
  o.paramA = Approach(o.paramA, o.scale * (o.mode > 1 ? 640 : 480) / 65535, 2);
  int a = WrapAngle(arm.angle + o.flip * 32 - 16);
  o.x = arm.x + o.paramA * cosTable[a];
  o.y = arm.y + o.paramA * sinTable[a];
  o.z = arm.z - 1;
  if (MayFire()) {
    PlaySoundOnce(effectHandles[kSoundShipShot]);
    SpawnShotVolley(slot);
    if (o.mode == 2) o.paramA = o.scale * 592 / 65535;  // recoil, eased back by the approach
  }
}

void StepClaw(int slot) {
  GameObject& o = friendPool.slot[slot];
  const GameObject& arm = friendPool.slot[o.parent];
  o.mode = arm.mode;
  const int side = 2 * o.flip - 1;
  const int r = arm.scale * 256 / 32769;
  OrbitAround(friendPool, slot, side, arm.angle, -352, r, 512, r, 256);
  o.z = arm.z - 1;
  o.wt = WrapAngle(o.wt + 1);
  if (o.mode == 1) {
    // Swinging claws: swing out to the stop, throwing sparks and thrust sounds.
    o.angleOffset = Clamp(o.angleOffset - side * 4, 108, -108);
    if (o.wt % 2 == 0 && Abs(o.angleOffset) > 100) {
      int back = WrapAngle(o.angle + 512);
      SpawnParticle(512, WrapAngle(side * 620 + o.angle), o.x + 96 * cosTable[back],
                    o.y + 96 * sinTable[back], o.z + 2, 0, 0, 21);
    }
    if (o.wt % 60 == 0) PlaySoundOnce(effectHandles[kSoundThrust]);
  } else if (Abs(o.angleOffset) > 5) {
    o.angleOffset += o.angleOffset > 0 ? -4 : 4;
  }
}

void StepSideGun(int slot) {
  GameObject& o = friendPool.slot[slot];
  const GameObject& ship = friendPool.slot[o.parent];
  AnimateStep(slot, friendPool, 2);
  if (o.frame > 3) o.frame = 0;
  o.drawAngle = WrapAngle(o.angle + 256);  // last frame's heading: the sprite lags a frame
  const int spread = ship.paramA;
  o.paramA = spread;
  const int s = 2 * o.flip - 1;
  o.angle = WrapAngle(ship.angle + s * spread);
  const int reach = Abs(spread - 256) / 8 + 56;
  const int side = WrapAngle(ship.angle + s * 256);
  o.x = ship.x + (reach * cosTable[o.angle] + 32 * cosTable[side]) * 8;
  o.y = ship.y + (reach * sinTable[o.angle] + 32 * sinTable[side]) * 8;
  o.z = ship.z + 1;
  if (MayFire()) {
    shotCooldown = 2;
    SpawnSideGunShot(slot);
  }
}

void StepDyingOption(int slot) {
  GameObject& o = friendPool.slot[slot];
  o.wt += 1;
  const int odds = o.type == kFriendTail ? 16 : 8;
  if (NextRandom() % odds == 0) {
    int a = NextRandom() % 1024;
    int speed = (NextRandom() % 64) * 4;
    int z = o.z - NextRandom() % 32 - 8;
    SpawnParticle(speed, a, o.x, o.y, z, 0, 0, 1);
  }
  if (o.wt > 120) o.state = 0;
}

int SpawnOption(int type, int parentSlot, int index) {
  GameObject& parent = friendPool.slot[parentSlot];
  // Options land after their parent so they are updated after it in the same frame; when
  // that range is full the search wraps to slot 8. The last slot is never handed out.
  const int last = friendPool.capacity - 2;
  int slot = FindFreeSlot(friendPool, parentSlot + 1, last);
  if (slot < 0 && last >= 8) slot = FindFreeSlot(friendPool, 8, last);
  if (slot < 0) {
    parent.paramA = 999;
    return -1;
  }
  GameObject& o = friendPool.slot[slot];
  o.type = type;
  o.state = 2;
  o.hp = o.hpMax = 2000;
  o.x = parent.x;
  o.y = parent.y;
  o.z = parent.z;
  o.offZ = parent.offZ;
  o.hitW = o.hitH = 16;
  o.dirX = 1;
  o.hitClass = 1;
  o.deathKind = 8;
  o.drawKind = 1;
  o.parent = parentSlot;
  if (index >= 0 && index < 32) parent.children[index] = slot;
  o.auxG = index;
  o.serial = parent.serial;
  switch (type) {
    case kFriendTail:
      o.optionIndex = parent.optionIndex - 1;
      o.sequence = 6 - parent.optionIndex;
      o.scale = parent.scale;
      if (o.optionIndex > 0) SpawnOption(kFriendTail, slot, 0);
      break;
    case kFriendArm:
      o.sequence = 8;
      o.scale = parent.scale;
      o.flip = (index - 1) % 2;
      o.paramA = o.scale * 256 / 32769;
      SpawnOption(kFriendHand, slot, 0);
      SpawnOption(kFriendClaw, slot, 1);
      break;
    case kFriendHand:
      o.sequence = 6;
      o.scale = parent.scale;
      o.flip = parent.flip;
      o.paramA = o.scale * 480 / 65535;
      break;
    case kFriendClaw:
      o.sequence = 7;
      o.scale = parent.scale;
      o.flip = parent.flip;
      break;
    case kFriendSideGun:
      o.sequence = 24;
      o.scale = 0xFFFF;
      o.flip = (index - 1) % 2;
      break;
    default:
      break;
  }
  return slot;
}
