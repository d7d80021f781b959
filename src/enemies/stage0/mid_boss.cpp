// The mid-boss of stage 0 (1020): a great armoured body that comes down out of the depth,
// fights behind its armour plate with two gun arms, sinks below the ship's plane to launch
// missiles, and once its arms are gone grows four whips and opens up. Its phases:
//   mode 0   the entrance: warning stripes and its tune at once, its name at wt 120
//   mode 1   it rises to the ship's plane
//   mode 2   armour and arms fight; drones and missile volleys; the arms fall when the
//            armour is worn below a tenth (forced after 3600 frames)
//   mode 3   both arms gone: four whips; the body opens once the armour is destroyed
//   mode 10  time is up: it escapes upward
// Death is the long boss death; either way the stage goes on with stagePhase = 1.
#include "enemies/stage0/mid_boss.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "enemies/area_controller.h"
#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"
#include "stages/captions.h"
#include "stages/stage0_boss_sheets.h"

namespace {

constexpr int kBossTune = 11;  // the music list's boss theme
constexpr int kArmour = 0;     // part numbers
constexpr int kLeftArm = 1;
constexpr int kRightArm = 2;
constexpr int kFirstTentacle = 3;
constexpr int kDronePart = 16;
constexpr int kFanBullet = 1;

// The four whips of the exposed form: (auxA, auxB, paramA, ff3, paramC) of parts 3..6.
struct TentacleStart {
  int auxA, auxB, paramA, ff3, paramC;
};
constexpr TentacleStart kTentacles[4] = {
    {120, 80, 0, 0, 0}, {120, 80, 64, 0, 0}, {150, 130, 128, 240, 10}, {150, 130, 192, 240, 10}};

// The body ends its fight, by death or escape: the group goes, the stage script goes on, the
// sheets it loaded are given back.
void Finish(int slot) {
  FreeGroup(slot);
  Enemy(slot).state = 0;
  stagePhase = 1;
  ReleaseAreaSheet(kMidBossNameSheet);
  ReleaseAreaSheet(kMidBossSheet);
}

// Half the room the area leaves for the body's x target: the map's half width less a margin,
// never below zero (a narrow map keeps it in the middle instead of inverting the range).
int RoomPx(int margin) { return std::max(0, mapWide / 2 - margin); }

// ---- set-up -------------------------------------------------------------------------------

void SetUpMidBoss(int slot) {
  GameObject& b = Enemy(slot);
  ApplyEnemyConstants(slot);
  b.offZ = playZ;
  b.z = playZ + Px(510);
  b.x = 0;
  b.y = Px(-512);
  b.xv = b.yv = b.zv = 0;
  b.speed = 10;
  b.angle = 256;
  b.auxB = 6144;    // y speed limit
  b.zLimit = 4096;  // z speed limit
  b.paramB = 0;
  b.pushBack = 4;
  b.drawKind = 1;
  b.frame = 0;
  b.drawAngle = WrapAngle(b.angle - 256);
  b.parent = -1;
  b.mode = 0;
  b.wt = 0;
  b.counterA = 0;
  b.counterC = 0;
  TakeSerial(slot);
  LoadAreaSheet(kMidBossSheet);
  LoadAreaSheet(kMidBossNameSheet);
  for (int& c : b.children) c = -1;
  SpawnPart(kMidBossArmour, slot, kArmour);
  SpawnPart(kMidBossArm, slot, kLeftArm);
  SpawnPart(kMidBossArm, slot, kRightArm);
  b.state = 2;
}

// ---- the phases ---------------------------------------------------------------------------

// mode 0: still far away in the depth, it drifts down along its heading while the stripes
// slide in and its name is shown.
void Enter(int slot) {
  GameObject& b = Enemy(slot);
  HoldInvulnerable(b);
  if (b.wt == 0) {
    PlayMusic(kBossTune);
    StageCaption(1, 0);
  }
  if (b.wt == 120) StageCaption(2, 0);
  b.xv = b.speed * CosAt(b.angle);
  b.yv = b.speed * SinAt(b.angle);
  Move(b);
  if (++b.wt >= 360) SetMode(b, 1);
}

// mode 1: it rises to the ship's plane, braking as it arrives.
void Rise(int slot) {
  GameObject& b = Enemy(slot);
  HoldInvulnerable(b);
  SteerX(1024, slot, 100, enemyPool, 16);
  SteerY(b.auxB, slot, Px(200), enemyPool, 64);
  SteerZ(b.zLimit, slot, playZ + Px(1), enemyPool, 128);
  b.auxB = Clamp(b.auxB - 16, 8192, 1024);
  if (NearPlayPlane(b, 64)) b.zLimit = Clamp(b.zLimit - 128, 4096, 128);
  Move3D(b);
  if (++b.wt >= 360) {
    b.zLimit = 3072;
    SetMode(b, 2);
    b.paramA = playZ + Px(1);
    b.paramB = 0;
    b.counterA = 0;
  }
}

// mode 2, sub-phase 0: up in the plane, releasing a drone now and then.
void DroneRun(int slot) {
  GameObject& b = Enemy(slot);
  b.paramA = playZ + Px(1);
  PlaceMuzzle(slot, 80);
  b.counterA += 1;
  if (b.counterA % 350 == 128) SpawnPart(kMidBossDrone, slot, kDronePart);
  if (b.counterA >= 768) {
    b.paramB = 1;
    b.counterA = 0;
  }
}

// mode 2, sub-phase 1: sunk below the plane, out of reach, launching homing missiles.
void MissileRun(int slot) {
  GameObject& b = Enemy(slot);
  b.paramA = playZ + Px(256);
  PlaceMuzzle(slot, 166);
  b.counterA += 1;
  if (b.counterA == 90) MuzzleFlash(slot, 2);
  if (b.counterA > 150 && b.counterA < 450 && b.counterA % 8 == 0) {
    const int r = NextRandom();
    SpawnEnemy(512, WrapAngle(b.angle + (r % 9) * 40 + 352), b.targetX, b.targetY, b.z,
               kBossMissile, 200);
  }
  if (b.counterA >= 360) {
    b.paramB = 0;
    b.counterA = 0;
  }
}

// The armour is worn down: below a tenth of its hit points, destroyed, or never there.
bool ArmourWorn(int slot) {
  const int a = LivePart(slot, kArmour);
  return a < 0 || Enemy(a).hp < Enemy(a).hpMax / 10;
}

bool ArmourDestroyed(int slot) {
  const int a = LivePart(slot, kArmour);
  return a < 0 || Enemy(a).state == 3;
}

void GrowTentacles(int slot) {
  for (int i = 0; i < 4; ++i) {
    const int t = SpawnPart(kMidBossTentacleRoot, slot, kFirstTentacle + i);
    if (t < 0) continue;
    GameObject& r = Enemy(t);
    r.auxA = kTentacles[i].auxA;
    r.auxB = kTentacles[i].auxB;
    r.paramA = kTentacles[i].paramA;
    r.ff3 = kTentacles[i].ff3;
    r.paramC = kTentacles[i].paramC;
  }
}

// mode 2: the body cannot be hurt; the player wears down the armour or shoots off the arms.
void FightBehindArmour(int slot) {
  GameObject& b = Enemy(slot);
  HoldInvulnerable(b);
  if (b.paramB == 0) {
    DroneRun(slot);
  } else {
    MissileRun(slot);
  }

  const int room = Px(RoomPx(160));
  const int side = (b.wt / 180) % 2 == 0 ? -1 : 1;
  SteerX(1024, slot, Clamp(Ship().x + side * Px(100), room, -room), enemyPool, 16);
  SteerY(b.auxB, slot, Px(192), enemyPool, 16);
  SteerZ(b.zLimit, slot, b.paramA, enemyPool, 128);
  Move3D(b);
  b.z = Clamp(b.z, playZ + Px(1000), playZ + Px(1));

  b.wt += 1;
  const int armour = LivePart(slot, kArmour);
  if (b.wt == 3600 && armour >= 0) {
    // Never attacked: the fight is forced on.
    Enemy(armour).hp = Enemy(armour).hpMax / 10 - 10;
  }
  const bool worn = ArmourWorn(slot);
  for (int k : {kLeftArm, kRightArm}) {
    const int arm = LivePart(slot, k);
    if (worn && arm >= 0 && Enemy(arm).state == 2) Enemy(arm).state = 3;
    if (arm < 0 || Enemy(arm).state == 3) b.children[k] = -1;
  }
  if (b.children[kLeftArm] == -1 && b.children[kRightArm] == -1) {
    SetMode(b, 3);
    b.counterA = 0;
    GrowTentacles(slot);
  }
}

// Two aimed fans of five from the shoulders.
void FireFans(int slot) {
  GameObject& b = Enemy(slot);
  for (int turn : {125, -125}) {
    const Point m = PointFrom(b.x, b.y, 94, b.angle + turn);
    b.targetX = m.x;
    b.targetY = m.y;
    b.targetZ = b.z;
    const int aim = AngleTo(Ship().x, Ship().y, m.x, m.y);
    for (int k = -2; k <= 2; ++k)
      SpawnEnemyBullet(48 - 3 * std::abs(k), WrapAngle(aim + 8 * k), m.x, m.y, kFanBullet, 0, 0);
  }
}

// mode 3: whips out; once the armour is destroyed the body itself can be shot.
void Exposed(int slot) {
  GameObject& b = Enemy(slot);
  if (ArmourDestroyed(slot)) b.hitClass = 8;
  const bool vulnerable = b.hitClass >= 8;
  if (!vulnerable) HoldInvulnerable(b);
  if (NearPlayPlane(b, 32)) b.zLimit = Clamp(b.zLimit - 128, 4096, 128);

  const int room = Px(RoomPx(200));
  const int sway = (b.wt / 180) % 2 == 0 ? -Px(64) : Px(64);
  b.auxA = Clamp(Ship().x, room, -room) + sway;
  SteerX(2048, slot, b.auxA, enemyPool, 32);
  SteerY(b.auxB, slot, vulnerable ? Px(128) : Px(192), enemyPool, 64);
  SteerZ(b.zLimit, slot, playZ + Px(1), enemyPool, 128);
  if (vulnerable) {
    b.counterA = (b.counterA + 1) % 1024;
    if (b.counterA % 64 == 0) FireFans(slot);
  }
  Move3D(b);
  if (++b.wt >= 2400) SetMode(b, 10);
}

// mode 10: time is up; it brakes, climbs away into the depth and leaves the stage.
void Escape(int slot) {
  GameObject& b = Enemy(slot);
  SteerX(1024, slot, b.x, enemyPool, 64);
  SteerY(8192, slot, Px(-1024), enemyPool, 64);
  SteerZ(4096, slot, playZ + Px(1000), enemyPool, 16);
  Move3D(b);
  b.wt += 1;
  if (b.y < Px(boundTop - 256)) Finish(slot);
}

void StepMidBoss(int slot) {
  GameObject& b = Enemy(slot);
  b.frame = 0;
  b.drawAngle = WrapAngle(b.angle - 256);
  switch (b.mode) {
    case 0: Enter(slot); break;
    case 1: Rise(slot); break;
    case 2: FightBehindArmour(slot); break;
    case 3: Exposed(slot); break;
    case 10: Escape(slot); break;
    default: break;
  }
}

void DieMidBoss(int slot) {
  GameObject& b = Enemy(slot);
  if (b.counterC == 0) SetMode(b, 0);  // the death sequence runs its own modes from 0
  b.hitW = 128;
  if (b.counterC < 600) FadeMusic(6);
  BossDeath(slot, 180, 0);
  if (b.mode == 5) Finish(slot);
}

const EnemyTypeEntry kMidBossTypes[] = {
    {kMidBoss, {SetUpMidBoss, StepMidBoss, DieMidBoss, nullptr, kSpawnNoLink}},
};

}  // namespace

int MidBossBodyOf(int slot) {
  // Claw, lower limb, upper limb, arm, body: a handful of steps at most.
  for (int hops = 0; hops < 16 && IsEnemySlot(slot); ++hops) {
    const GameObject& e = Enemy(slot);
    if (e.state == 0) return -1;
    if (e.type == kMidBoss) return slot;
    if (e.parent == slot) return -1;
    slot = e.parent;
  }
  return -1;
}

extern const EnemyFamily kMidBossFamily = {"mid-boss", kMidBossTypes,
                                           int(std::size(kMidBossTypes))};
