// The ship itself: its per-frame step, the friend-pool update that drives every friend
// object, the stage's placement of ship and options, and the miss.
#include "objects/ship.h"

#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "play/stage_state.h"
#include "shell/sound.h"
#include "stages/graphics_registry.h"
#include "shell/sound_effects.h"

namespace {

// Effect slots of the start-up sound table.

// Pad bits of the input word.
constexpr int kPadDown = 1, kPadLeft = 2, kPadRight = 4, kPadUp = 8;

// Eight fireballs around the ship; each takes its four draws in the order angle, radius,
// speed, delay, and the draws are taken before the spawn so the order never depends on
// how a compiler evaluates arguments.
// Fireball i sits at depth z - back - i * stagger.
void ShipBurst(const GameObject& ship, int radiusRange, int back, int stagger) {
  for (int i = 0; i < 8; ++i) {
    int a = NextRandom() % 1024;
    int r = NextRandom() % radiusRange;
    int speed = NextRandom() % 128;
    int delay = NextRandom() % 16;
    SpawnParticle(speed, a, ship.x + r * cosTable[a] * 8, ship.y + r * sinTable[a] * 8,
                  ship.z - back - i * stagger, delay, 0, 1);
  }
}

// Game over in progress: the music fades, the wreck keeps exploding, and after 240 frames
// the ship and its bubbles are gone.
void ShipGameOver(int slot) {
  GameObject& ship = friendPool.slot[slot];
  FadeMusic(16);
  if (gameOverTimer > 240) {
    ship.state = 0;
    if (shieldSlot >= 0 && shieldSlot < friendPool.capacity) friendPool.slot[shieldSlot].state = 0;
    if (barrierSlot >= 0 && barrierSlot < friendPool.capacity) friendPool.slot[barrierSlot].state = 0;
  }
  if (inputPosition % 16 == 0) ShipBurst(ship, 128, 1024, 0);
  if (NextRandom() % 16 == 2) PlaySoundOnce(effectHandles[kSoundShipBlast]);
}

void ShipSmoke(GameObject& ship) {
  if (smokeTimer <= 0) return;
  --smokeTimer;
  if (smokeTimer % 4 != 0) return;
  int a = NextRandom() % 1024;
  int speed = (NextRandom() % 64) * 4;
  int z = ship.z - NextRandom() % 32 - 8;
  SpawnParticle(speed, a, ship.x, ship.y, z, 0, 0, 1);
}

void ShipInput(GameObject& ship) {
  ship.dirX = 0;
  ship.dirY = 0;
  if (!inputDisabled) {
    if (padState & kPadDown) ship.dirY = 1;
    if (padState & kPadUp) ship.dirY = -1;
    if (padState & kPadLeft) ship.dirX = ship.bank = -1;
    if (padState & kPadRight) ship.dirX = ship.bank = 1;
    if (!(padState & (kPadLeft | kPadRight))) ship.bank = 0;
  }
  // The side guns' spread is steered with up and down while neither HOLD button is held.
  if (!(padState & holdMask) && !(padState & holdMask2)) {
    if (padState & kPadDown) ship.paramA = ship.paramA - 16 < 0 ? 0 : ship.paramA - 16;
    if (padState & kPadUp) ship.paramA = ship.paramA + 16 > 512 ? 512 : ship.paramA + 16;
  }
}

void ShipBank(GameObject& ship) {
  int step = ship.bank * 8;
  if (step == 0) step = Clamp(-AngleDelta(ship.angle, 768), 16, -16);
  int turned = ship.angle + step;
  int off = turned - 768;
  if (off > -96 && off < 96) ship.angle = turned;
}

void ShipMove(GameObject& ship) {
  ship.xv = ship.speed * ship.dirX;
  ship.yv = ship.speed * ship.dirY;
  // Two clamped adds: inside the bounds the ship covers 2 x yv per frame vertically.
  int y = ship.y + ship.yv;
  if (!(y > (boundTop + 32) * 1024)) y = (boundTop + 33) * 1024;
  y += ship.yv;
  if (!(y < (boundBottom - 8) * 1024)) y = (boundBottom - 9) * 1024;
  ship.y = y;
  int left = 8193 - (halfWidth + cmx) * 1024;
  int right = (halfWidth - cmx) * 1024 - 8193;
  int x = ship.x + ship.xv;
  ship.x = x < left ? left : (x > right ? right : x);
}

bool IsOption(int type) { return type >= kFriendTail && type <= kFriendSideGun; }

}  // namespace

void StepShip(int slot) {
  GameObject& ship = friendPool.slot[slot];
  ship.histIndex = (ship.histIndex + 1) % 32;
  ship.histX[ship.histIndex] = ship.x;
  ship.histY[ship.histIndex] = ship.y;

  if (invincibleTimer > 0) --invincibleTimer;
  ship.mode = weaponMode;
  ship.drawAngle = WrapAngle(ship.angle + 256);
  ship.wt = ship.wt % 1024 + 1;

  if (gameOverTimer != 0) ShipGameOver(slot);
  ShipSmoke(ship);
  if (gameOverTimer != 0) return;

  ShipInput(ship);
  ShipBank(ship);
  ShipMove(ship);
}

void UpdateFriends() {
  for (int i = 0; i < friendPool.capacity; ++i) {
    GameObject& o = friendPool.slot[i];
    if (o.state == 0) continue;
    if (IsOption(o.type)) {
      // Options blow apart with the ship.
      if (o.state != 3 && friendPool.slot[playerSlot].state == 3) {
        o.state = 3;
        o.wt = 0;
      }
      if (o.state == 3) {
        StepDyingOption(i);
      } else {
        switch (o.type) {
          case kFriendTail: StepTailLink(i); break;
          case kFriendArm: StepArm(i); break;
          case kFriendHand: StepGunHand(i); break;
          case kFriendClaw: StepClaw(i); break;
          case kFriendSideGun: StepSideGun(i); break;
          default: break;
        }
      }
    } else {
      switch (o.type) {
        case kFriendShip: StepShip(i); break;
        case kFriendShield: StepShieldBubble(i); break;
        case kFriendBarrier: StepBarrier(i); break;
        default: break;
      }
    }
    o.handle = SequenceImage(friendSeqs, o.sequence, o.frame);
  }
}

void PlaceShipAndOptions() {
  ClearSlot(friendPool, 0);
  GameObject& ship = friendPool.slot[0];
  ship.state = 2;
  ship.type = kFriendShip;
  ship.x = 0;
  ship.y = 0x3C000;
  ship.z = playZ;
  ship.hp = shipsLeft;
  ship.speed = 4500;
  ship.hitW = 14;
  ship.hitH = 14;
  ship.angle = 768;
  ship.drawAngle = 0;
  ship.bank = 0;
  ship.scale = 0x8000;
  ship.alpha = 255;
  ship.frame = 0;
  ship.sequence = 0;
  ship.drawKind = 1;
  ship.paramA = 0;       // side-gun spread
  ship.optionIndex = 5;  // tail length
  // The pool was just emptied, so no bubble survives from the last stage; a flag left at 1
  // would make every later pickup feed a slot that no longer holds a bubble.
  shieldActive = 0;
  shieldSlot = -1;
  barrierSlot = -1;

  SpawnOption(kFriendTail, 0, 0);
  SpawnOption(kFriendArm, 0, 1);
  SpawnOption(kFriendArm, 0, 2);
  SpawnOption(kFriendSideGun, 0, 3);
  SpawnOption(kFriendSideGun, 0, 4);
}

int keepShipAlive = 0;

void Miss() {
  GameObject& ship = friendPool.slot[playerSlot];
  stageStats[stageIndex][kMissCount] += 1;
  powerLevel = Clamp(powerLevel - 2, 7, 0);
  bonusLevel = 0;
  invincibleTimer = invincibleTime;

  if (shieldActive) {
    if (shieldSlot >= 0 && shieldSlot < friendPool.capacity) {
      friendPool.slot[shieldSlot].state = 0;
      friendPool.slot[shieldSlot].wt = 0;
    }
    shieldActive = 0;
  }

  int b = FindFreeSlot(friendPool, 0);
  if (b >= 0) {
    GameObject& barrier = friendPool.slot[b];
    barrier.state = 2;
    barrier.type = kFriendBarrier;
    barrier.z = playZ;
    barrier.x = ship.x;
    barrier.y = ship.y;
    barrier.hitW = 0;
    barrier.scale = 0;
    barrier.alpha = 255;
    barrier.blend = 1;
    barrier.drawKind = 1;
    barrier.sequence = 17;
    barrier.wt = invincibleTimer;
    barrierSlot = b;
  }

  // A 60-frame shake from random offsets, kicked off with a strong outward velocity.
  shakeTimer = 60;
  shakeX = NextRandom() % 1024;
  shakeY = NextRandom() % 1024;
  shakeVX = (NextRandom() % 1024) * 2 + 4096;
  shakeVY = (NextRandom() % 1024) * 2 + 4096;

  if (!keepShipAlive) {
    ship.hp -= 1;
    shipsLeft -= 1;
    if (ship.hp < 1) {
      gameOverTimer = 1;
      ship.state = 3;
    }
  }

  missTotal += 1;
  smokeTimer = 120;
  PlaySoundOnce(effectHandles[kSoundShipBlast]);
  ShipBurst(ship, 64, 8, 1);
}
