// Boss 1100 of stage 1, area 6: a great brass-and-flesh carapace that rides on its area
// controller and fights through its parts. It hangs a pendant with a beam stalk below it,
// carries a gun on top, two cannons and two arms with eyed fingers. Each phase is ended by
// the destruction of one part, or by its time:
//   mode 0  540 frames waiting above the field while its warning and name are shown
//   mode 1  down over the ship; its upper gun fires. Ends with the upper gun (part 1) or
//           after 1200 frames
//   mode 2  it rises high and lets the pendant hang into the field: the stalk extends and
//           fires its beam, six guns slide out of the pendant, the arms lift. Ends with the
//           stalk (the pendant's part 0) or after 1920 frames
//   mode 3  lower again; the cannons slide out and the fingers open their eyes. Ends once
//           both cannons are destroyed or after 1920 frames
//   mode 4  1800 frames with its body laid open (shots hit it): waves and rings of bullets
//   mode 5  time is up: it climbs away, and its escape ends the stage as a kill of the
//           stage's last boss would
// Destroyed, it burns for 1800 frames; its first dying frame tells the controller to go on
// (stagePhase 1).
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/stage1/herakregaaru.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kWaveBullet = 2;
constexpr int kRingBullet = 1;
constexpr int kEscapeAbovePx = -1024;
constexpr int kDyingFrames = 1800;
constexpr int kAliveFrame = 0;
constexpr int kWreckFrame = 1;

// How the body steers in each mode: sideways and up-down, acceleration and top speed.
struct Steering {
  int accelX, maxX, accelY, maxY;
};
constexpr Steering kSteering[6] = {
    {32, 500, 128, 1500},    // 0 waiting
    {32, 1000, 256, 3072},   // 1 upper gun
    {64, 1200, 128, 3072},   // 2 pendant and stalk
    {128, 2000, 128, 2048},  // 3 cannons and arms
    {160, 2500, 128, 2048},  // 4 laid open
    {160, 2500, 128, 3072},  // 5 escape: sideways as before, climbing at up to 3072
};

// Where each mode holds the body up or down; `wt` is the frame of the mode.
int TargetY(const GameObject& b) {
  switch (b.mode) {
    case 0: return Px(-1024);
    case 1:
      if (b.wt < 240) return Px(-128);
      return (b.wt / 180) % 2 == 0 ? Px(64) : Px(128);
    case 2: return (b.wt / 240) % 2 == 0 ? Px(-512) : Px(-256);
    case 3: return (b.wt / 180) % 2 == 0 ? Px(-128) : 0;
    case 4: return (b.wt / 180) % 2 == 0 ? Px(64) : Px(128);
    default: return Px(-4096);
  }
}

// The controller the body rides on, while it is still there (its type is remembered in
// paramD: a slot taken over by something else carries nothing).
const GameObject* Carrier(int slot) {
  const GameObject* c = SpawnerOf(slot);
  return c && c->state != 0 && c->type == Enemy(slot).paramD ? c : nullptr;
}

// Moves with its own velocity and the controller's, and keeps 2 px in front of it.
void Ride(int slot, bool ownVelocity) {
  GameObject& b = Enemy(slot);
  const GameObject* c = Carrier(slot);
  if (ownVelocity) Move(b);
  if (!c) return;
  b.x += c->xv;
  b.y += c->yv;
  b.z = c->z + b.offZ;
}

// A part counts as destroyed once it was there and is now dying or gone. A part the full
// pool never let in is not destroyed: its phase then ends by time.
bool Destroyed(int owner, int k) {
  if (!IsEnemySlot(owner) || Enemy(owner).children[k] < 0) return false;
  const int s = PartState(owner, k);
  return s < 0 || s == 3;
}

bool StalkDestroyed(int slot) {
  const int pendant = LivePart(slot, kHerakPendantPart);
  return pendant >= 0 && Destroyed(pendant, kHerakStalkPart);
}

// ---- birth --------------------------------------------------------------------------------

// Spawned by the area controller, far above the field, riding on it.
void InitHerakregaaru(int slot, int controllerSlot, int /*part*/) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.spawner = controllerSlot;
  b.paramD = IsEnemySlot(controllerSlot) ? Enemy(controllerSlot).type : -1;
  b.x = 0;
  b.y = Px(-1024);
  b.yv = -1024;
  b.dirX = -1;
  b.offY = b.auxB = Px(350);
  b.offZ = -Px(2);
  b.angle = 768;
  b.drawAngle = 0;  // painted as the player sees it
  b.drawKind = 1;
  b.parent = -1;
  for (int& c : b.children) c = -1;
  if (const GameObject* c = Carrier(slot)) b.z = c->z + b.offZ;
}

void SetUpHerakregaaru(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.frame = kAliveFrame;
  b.optionIndex = 0;
  b.counterA = b.counterB = b.counterC = 0;
  SetMode(b, 0);
  TakeSerial(slot);
  for (int& c : b.children) c = -1;
  SpawnPart(kHerakregaaruPendant, slot, kHerakPendantPart);
  SpawnPart(kHerakregaaruUpperGun, slot, kHerakUpperGunPart);
  for (int k = 0; k < 2; ++k) SpawnPart(kHerakregaaruCannon, slot, kHerakFirstCannonPart + k);
  for (int k = 0; k < 2; ++k) SpawnPart(kHerakregaaruArm, slot, kHerakFirstArmPart + k);
  b.state = 2;
}

// ---- every frame --------------------------------------------------------------------------

// Side to side over the field, 128 px left then right, turning about every 300 frames; up
// and down as the mode says. Pushed back in before it reaches the object region's edges.
void Steer(int slot) {
  GameObject& b = Enemy(slot);
  const Steering& s = kSteering[Clamp(b.mode, 5, 0)];
  const int targetX = (b.counterB / 300) % 2 == 0 ? Px(-128) : Px(128);
  SteerX(s.maxX, slot, targetX, enemyPool, s.accelX);
  SteerY(s.maxY, slot, TargetY(b), enemyPool, s.accelY);
  if (b.x < Px(boundLeft + 160)) b.xv = 1024;
  if (b.x > Px(boundRight - 160)) b.xv = -1024;
}

// Mode 4's barrage: five waving fans of 24 downward every 256 frames, and every 64 frames a
// ring of 24 from high above it, aimed to start at the ship.
void LaidOpenAttack(int slot) {
  GameObject& b = Enemy(slot);
  b.counterA = (b.counterA + 1) % 511;
  b.targetX = b.x;
  b.targetY = b.y - Px(24);
  b.targetZ = b.z - 32;
  if (b.counterA % 256 == 1) MuzzleFlash(slot, 2);
  if (b.counterA % 256 == 60) {
    PlaySoundOnce(effectHandles[kSoundEnemyShot]);
    for (int offset = 0; offset <= 448; offset += 112)
      for (int i = 0; i < 24; ++i)
        FireFromMuzzle(slot, 48, WrapAngle(SinAt(64 * i) / 6 + offset + 32), kWaveBullet);
  }
  if (b.counterA % 64 == 0) {
    PlaySoundOnce(effectHandles[kSoundEnemyShotHeavy]);
    const int rx = b.x, ry = b.y - Px(160);
    const int start = AngleTo(Ship().x, Ship().y, rx, ry);
    for (int k = 0; k < 24; ++k)
      SpawnEnemyBullet(32, WrapAngle(start + 43 * k), rx, ry, kRingBullet, 0, 0);
  }
}

// The body's phase ends: the part that held it is destroyed, or its time is up.
void Phases(int slot) {
  GameObject& b = Enemy(slot);
  b.wt += 1;
  switch (b.mode) {
    case 0:
      if (b.wt >= 540) SetMode(b, 1);
      break;
    case 1:
      if (Destroyed(slot, kHerakUpperGunPart) || b.wt >= 1200) SetMode(b, 2);
      break;
    case 2:
      if (StalkDestroyed(slot) || b.wt >= 1920) SetMode(b, 3);
      break;
    case 3:
      for (int k = kHerakFirstCannonPart; k < kHerakFirstArmPart + 2; ++k)
        if (Destroyed(slot, k)) b.optionIndex |= 1 << (k - 1);
      if ((b.optionIndex & 6) == 6 || b.wt >= 1920) {
        SetMode(b, 4);
        b.hitClass = 2;
        b.counterA = 0;
      }
      break;
    case 4:
      LaidOpenAttack(slot);
      if (b.wt >= 1800) SetMode(b, 5);
      break;
    default:  // 5: gone above the field, it leaves the stage cleared
      if (b.y < Px(kEscapeAbovePx)) {
        b.state = 0;
        FreeGroup(slot);
        stagePhase = 255;
      }
      break;
  }
}

void StepHerakregaaru(int slot) {
  GameObject& b = Enemy(slot);
  b.frame = kAliveFrame;
  b.drawAngle = 0;
  b.counterB += 1;
  Steer(slot);
  Ride(slot, true);
  Phases(slot);
}

// Destroyed: it burns and breaks up where it rides; the controller goes on at once.
void DieHerakregaaru(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC == 0) {
    SetMode(b, 0);  // the death sequence runs its own modes from 0
    stagePhase = 1;
  }
  if (b.counterC < 600) FadeMusic(6);
  b.frame = kWreckFrame;
  Ride(slot, false);
  BossDeath(slot, 10, 0);
  if (b.counterC >= kDyingFrames) b.state = 0;
}

const EnemyTypeEntry kHerakregaaruTypes[] = {
    {kHerakregaaru,
     {SetUpHerakregaaru, StepHerakregaaru, DieHerakregaaru, InitHerakregaaru, kSpawnNoLink}},
};

}  // namespace

extern const EnemyFamily kHerakregaaruFamily = {"herakregaaru", kHerakregaaruTypes,
                                                int(std::size(kHerakregaaruTypes))};
