// The two bubbles around the ship: the shield that items grow and that wears off over time,
// and the barrier shown while the ship is invulnerable after a miss. Both push enemy
// bullets and bodies away (the bullet and enemy updates test them by their hitW).
#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/ship.h"

namespace {

constexpr int kShieldMax = 1920;

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The bubble hugs the ship, just in front of it.
void FollowShip(GameObject& o) {
  const GameObject& ship = friendPool.slot[playerSlot];
  o.x = ship.x;
  o.y = ship.y;
  o.z = ship.z - 100;
}

bool ShieldSlotValid() { return shieldSlot >= 0 && shieldSlot < friendPool.capacity; }

}  // namespace

void StepShieldBubble(int slot) {
  GameObject& o = friendPool.slot[slot];
  if (friendPool.slot[playerSlot].state == 3) {
    o.state = 0;
    shieldActive = 0;
    return;
  }
  o.spin = WrapAngle(o.spin + 1);
  o.wt -= 8;
  if (o.wt < 0) {
    o.state = 0;
    shieldActive = 0;
    return;
  }
  if (o.wt > kShieldMax) o.wt = kShieldMax;
  // Grows with its strength, up to a size the shot power allows.
  int s = o.wt / 5 < -32 ? 0 : o.wt / 5 + 32;
  if (s > 80 + 6 * powerLevel) s = 80 + 6 * powerLevel;
  s = ClampInt(s, 0, 128);
  o.hitW = s;
  o.scale = s * 1024;
  o.alpha = ClampInt(o.wt, 0, 255);
  FollowShip(o);
  o.frame = (o.spin / 4) % 8;
}

void StepBarrier(int slot) {
  GameObject& o = friendPool.slot[slot];
  if (friendPool.slot[playerSlot].state == 3) {
    o.state = 0;
    return;
  }
  o.spin += 1;
  o.wt -= 1;
  if (invincibleTimer < 1) {
    o.state = 0;
    return;
  }
  int half = o.wt / 2;
  int s = half > 128 ? 160 : (half < -32 ? 0 : half + 32);
  o.hitW = s;
  o.scale = s * 1024;
  o.alpha = o.wt < 0 ? 0 : (2 * o.wt > 255 ? 255 : 2 * o.wt);
  FollowShip(o);
  o.frame = (o.spin / 2) % 8;
}

void ShieldUp(int amount) {
  if (invincibleTimer >= 240) return;
  if (shieldActive && ShieldSlotValid()) {
    GameObject& bubble = friendPool.slot[shieldSlot];
    bubble.wt = ClampInt(bubble.wt + amount, 0, kShieldMax);
    return;
  }
  int slot = FindFreeSlot(friendPool, 0);
  if (slot < 0) return;
  const GameObject& ship = friendPool.slot[playerSlot];
  GameObject& o = friendPool.slot[slot];
  o.state = 2;
  o.type = kFriendShield;
  o.z = playZ;
  o.x = ship.x;
  o.y = ship.y;
  o.hitW = 0;
  o.scale = 0;
  o.alpha = 255;
  o.blend = 1;
  o.drawKind = 1;
  o.sequence = 16;
  o.wt = amount;
  shieldSlot = slot;
  shieldActive = 1;
}
