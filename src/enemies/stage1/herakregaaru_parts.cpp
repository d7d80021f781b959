// The parts of boss 1100: the pendant 1101 hanging far below the body with its beam stalk
// 1102 and, later, six guns 1106 sliding out of it; the upper gun 1103; the two cannons 1104
// that slide out sideways; the two arms 1105, each with four fingers 1107 whose eyes open and
// close.
//
// Every part is re-placed from what it hangs on each frame and leaves the fight the moment
// that is no longer fighting (dying or gone): the whole boss breaks up at once with its body.
// The side of a part is 2 * flip - 1 (the left one is flip 0 and is drawn as painted, the
// right one mirrored).
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage1/herakregaaru.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound.h"

namespace {

constexpr int kLoopFrames = 4;  // the breathing loop of every part but the fingers
constexpr int kLoopPeriod = 7;

constexpr int kAimedBullet = 0;
constexpr int kRingBullet = 3;
constexpr int kStreamBullet = 4;
constexpr int kEyeBullet = 5;
constexpr int kLineBullet = 6;

int Side(const GameObject& e) { return 2 * e.flip - 1; }

// What the part hangs on while it still belongs to the boss; nullptr once it is gone.
const GameObject* Holder(int slot) {
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 0 || p->serial != Enemy(slot).serial) return nullptr;
  return p;
}

// The part leaves the fight when what it hangs on no longer fights: dying, or gone
// altogether. Returns true when it entered its dying state.
bool LeavesWithHolder(int slot) {
  const GameObject* p = Holder(slot);
  if (p && p->state != 3) return false;
  Enemy(slot).state = 3;
  return true;
}

void Breathe(int slot) {
  AnimateStep(slot, enemyPool, kLoopPeriod);
  Enemy(slot).frame %= kLoopFrames;
}

void FadeBy(GameObject& e, int step) { e.alpha = Clamp(e.alpha - step, 255, 0); }

// The common initial values: the table's row, and the holder's place, depth and heading.
void InitPart(int slot, int parentSlot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.drawKind = 1;
  e.frame = 0;
  SetMode(e, 0);
  for (int& c : e.children) c = -1;
  if (!IsEnemySlot(parentSlot)) return;
  const GameObject& p = Enemy(parentSlot);
  e.x = p.x;
  e.y = p.y;
  e.z = p.z + e.offZ;
  e.angle = p.angle;
}

// ---- 1101 pendant -------------------------------------------------------------------------

void PlacePendant(GameObject& e, const GameObject& body) {
  e.x = body.x;
  e.y = body.y + e.offY;
  e.z = body.z + e.offZ;
  e.offY += Clamp(e.auxB - e.offY, 256, -256);
}

void InitPendant(int slot, int parentSlot, int /*part*/) {
  InitPart(slot, parentSlot);
  GameObject& e = Enemy(slot);
  e.offY = e.auxB = Px(350);
  e.angle = 256;
  e.drawAngle = 0;
  if (IsEnemySlot(parentSlot)) PlacePendant(e, Enemy(parentSlot));
  SpawnPart(kHerakregaaruStalk, slot, kHerakStalkPart);
}

void SetUpPendant(int slot) {
  if (LeavesWithHolder(slot)) return;
  PlacePendant(Enemy(slot), *Holder(slot));
  Enemy(slot).state = 2;
}

// Six guns, in pairs from the top down; each waits its turn, then slides out along its
// heading. (angle, offX, offY, wt) for parts 1..6.
struct GunStart {
  int angle, offXPx, offYPx, wait;
};
constexpr GunStart kGuns[kHerakGuns] = {{416, -92, -68, 240}, {96, 92, -68, 240},
                                        {396, -84, -12, 270}, {116, 84, -12, 270},
                                        {376, -54, 32, 300},  {136, 54, 32, 300}};

void StepPendant(int slot) {
  if (LeavesWithHolder(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& body = *Holder(slot);
  HoldInvulnerable(e);  // it is never hit: only its stalk and guns are
  Breathe(slot);
  PlacePendant(e, body);
  e.paramB = (e.paramB + 1) % 64;
  if (e.mode == 0) {
    e.auxB = e.paramB < 32 ? Px(320) : Px(300);  // a slow bob
    if (body.mode >= 2) {
      SetMode(e, 1);
      for (int k = 0; k < kHerakGuns; ++k)
        SpawnPart(kHerakregaaruGun, slot, kHerakFirstGunPart + k);
    }
  } else {
    e.auxB = e.paramB < 32 ? Px(350) : Px(325);  // hanging lower into the field
  }
}

void DiePendant(int slot) {
  FadeBy(Enemy(slot), 4);
  EnemyDeath(slot, 60, 0, 2, 1, 1);
}

// ---- 1102 stalk ---------------------------------------------------------------------------

void PlaceStalk(GameObject& e, const GameObject& pendant) {
  e.x = pendant.x;
  e.y = pendant.y + e.offY;
  e.z = pendant.z + e.offZ;
  // It only ever grows, 2 px a frame, until it is within 8 px of its length.
  const int d = e.offY - e.auxB;
  if (d > Px(8) || d < -Px(8)) e.offY += Px(2);
}

void InitStalk(int slot, int parentSlot, int /*part*/) {
  InitPart(slot, parentSlot);
  GameObject& e = Enemy(slot);
  e.offY = e.auxB = 0;
  e.drawAngle = WrapAngle(e.angle - 256);  // painted hanging down
  if (IsEnemySlot(parentSlot)) PlaceStalk(e, Enemy(parentSlot));
}

// Two lines of six glowing bullets from each shoulder of the stalk, in three directions
// that turn a little with every volley, one way on the left and the other on the right.
void StalkFans(int slot) {
  const GameObject& e = Enemy(slot);
  const struct {
    int dxPx, j;
  } shoulders[2] = {{50, -1}, {-50, 1}};
  for (const auto& s : shoulders) {
    const int x = e.x + Px(s.dxPx), y = e.y - Px(50);
    for (int k : {0, 341, 682}) {
      const int a = WrapAngle(k + 256 - e.counterA * s.j);
      for (int n = 0; n < 6; ++n) SpawnEnemyBullet(48, a, x, y, kLineBullet, 5 * n, 1);
    }
  }
}

void StepStalk(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* pendant = Holder(slot);
  if (!pendant || pendant->state == 3) {
    // It falls with its pendant: nothing is paid for it.
    e.state = 3;
    e.power = 0;
    return;
  }
  PlaceStalk(e, *pendant);
  Breathe(slot);
  e.drawAngle = WrapAngle(e.angle - 256);
  switch (e.mode) {
    case 0:
      HoldInvulnerable(e);
      if (pendant->mode >= 1) SetMode(e, 1);
      break;
    case 1:
      HoldInvulnerable(e);
      if (++e.wt >= 240) {
        PlaySoundOnce(effectHandles[kSoundStretch]);
        SetMode(e, 2);
      }
      break;
    case 2:
      e.auxB = Px(288);  // it extends downward
      HoldInvulnerable(e);
      if (++e.wt >= 240) {
        SetMode(e, 3);
        e.hitClass = 2;
      }
      break;
    default: {  // 3: the beam
      if (e.wt < 240) HoldInvulnerable(e);
      e.wt += 1;
      e.counterA = (e.counterA + 1) % 384;
      e.targetX = e.x;
      e.targetY = e.y + Px(138);  // its tip
      e.targetZ = e.z - 32;
      e.histX[0] = e.targetX;  // the beam grows out of this point
      e.histY[0] = e.targetY;
      if (e.counterA == 128) MuzzleFlash(slot, 2);
      if (e.counterA > 188 && e.counterA % 4 == 0) {
        const int b = FireFromMuzzle(slot, 12, e.angle, kBulletBeam);
        if (b >= 0) bulletPool.slot[b].parent = slot;
        if (e.counterA % 32 == 0) PlaySoundOnce(effectHandles[kSoundLaser]);
      }
      if (e.counterA % 128 == 0) StalkFans(slot);
      break;
    }
  }
}

void DieStalk(int slot) {
  FadeBy(Enemy(slot), 8);
  EnemyDeath(slot, 60, 0, 2, 1, 1);
}

// ---- 1103 upper gun -----------------------------------------------------------------------

void PlaceUpperGun(GameObject& e, const GameObject& body) {
  e.x = body.x;
  e.y = body.y - Px(100);
  e.z = body.z + e.offZ;
}

void InitUpperGun(int slot, int parentSlot, int /*part*/) {
  InitPart(slot, parentSlot);
  Enemy(slot).drawAngle = 0;
}

void SetUpUpperGun(int slot) {
  if (LeavesWithHolder(slot)) return;
  PlaceUpperGun(Enemy(slot), *Holder(slot));
  Enemy(slot).state = 2;
}

// Two streams from beside the gun that sweep round in opposite directions, and every 256
// frames a spray of fifteen at the ship.
void UpperGunFire(int slot) {
  GameObject& e = Enemy(slot);
  e.counterA = (e.counterA + 1) % 512;
  if (e.counterA % 16 == 1) {
    PlaySoundOnce(effectHandles[kSoundMachineGun]);
    const int y = e.y + Px(50);
    SpawnEnemyBullet(48, WrapAngle(768 - 4 * e.counterA), e.x - Px(26), y, kStreamBullet, 0, 1);
    SpawnEnemyBullet(48, WrapAngle(768 + 4 * e.counterA), e.x + Px(26), y, kStreamBullet, 0, 1);
  }
  e.targetX = e.x;
  e.targetY = e.y + Px(92);
  e.targetZ = e.z - 32;
  if (e.counterA % 256 == 1) MuzzleFlash(slot, 2);
  if (e.counterA % 256 == 60) {
    PlaySoundOnce(effectHandles[kSoundEnemyShot]);
    const int aim = MuzzleAngleToShip(slot);
    for (int s = -56; s <= 56; s += 8) {
      const int r = NextRandom();
      const int r2 = NextRandom();
      FireFromMuzzle(slot, 48 + r % 16, aim + s, kAimedBullet, r2 % 16, 1);
    }
  }
}

void StepUpperGun(int slot) {
  if (LeavesWithHolder(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& body = *Holder(slot);
  PlaceUpperGun(e, body);
  Breathe(slot);
  if (e.mode == 0) {
    HoldInvulnerable(e);
    if (body.mode >= 1) SetMode(e, 1);
    return;
  }
  if (e.wt < 360) HoldInvulnerable(e);
  e.wt += 1;
  UpperGunFire(slot);
}

void DieUpperGun(int slot) { EnemyDeath(slot, 20, 0, 2, 1, 1); }

// ---- 1104 cannons -------------------------------------------------------------------------

// xv and yv are not a velocity here but how far the cannon has slid out of its socket.
void PlaceCannon(GameObject& e, const GameObject& body) {
  e.x = body.x + e.offX + e.xv;
  e.y = body.y + e.offY + e.yv;
  e.z = body.z + e.offZ;
}

void InitCannon(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot);
  GameObject& e = Enemy(slot);
  e.flip = part - kHerakFirstCannonPart;
  e.offX = Px(328 * part - 820);  // -164 px and +164 px
  e.offY = Px(192);
  e.angle = 456 - 400 * e.flip;  // down and out to its side
  e.xv = e.yv = 0;
  e.drawAngle = 0;
  if (IsEnemySlot(parentSlot)) PlaceCannon(e, Enemy(parentSlot));
}

void StepCannon(int slot) {
  if (LeavesWithHolder(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& body = *Holder(slot);
  PlaceCannon(e, body);
  Breathe(slot);
  switch (e.mode) {
    case 0:
      SetMode(e, 1);
      break;
    case 1:
      HoldInvulnerable(e);
      if (body.mode >= 3) {
        SetMode(e, 2);
        e.paramA = 0;
      }
      break;
    case 2:  // it can be aimed at now, but not yet hurt, while it slides out
      e.hitClass = 2;
      HoldInvulnerable(e);
      if (e.wt == 240) PlaySoundOnce(effectHandles[kSoundWork]);
      if (e.wt > 240) {
        e.paramA += 1;
        e.xv += CosAt(e.angle) * 8;
        e.yv += SinAt(e.angle) * 8;
        if (e.paramA > 100) SetMode(e, 3);
      }
      e.wt += 1;
      break;
    default:  // 3: a ring of eight every 64 frames
      if (e.wt < 120) HoldInvulnerable(e);
      e.wt += 1;
      e.counterA = (e.counterA + 1) % 64;
      e.targetX = e.x + Px(e.flip * 192 - 96);
      e.targetY = e.y + Px(24);
      e.targetZ = e.z - 32;
      if (e.counterA == 1) MuzzleFlash(slot, 2);
      if (e.counterA == 60) {
        PlaySoundOnce(effectHandles[kSoundEnemyShotHeavy]);
        for (int a = 0; a < 1024; a += 128) FireFromMuzzle(slot, 32, a, kRingBullet, 0, 1);
      }
      break;
  }
}

void DieCannon(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

// ---- 1105 arms ----------------------------------------------------------------------------

// The shoulder (offX, offY) 154 px out from the body toward the arm's side, a little above
// level; the arm's middle 237 px from it along the arm's heading.
void PlaceArm(GameObject& e, const GameObject& body) {
  const int side = Side(e);
  e.z = body.z + e.offZ;
  const Point elbow = PointFrom(body.x, body.y, 154, WrapAngle(body.angle + side * 244));
  e.offX = elbow.x;
  e.offY = elbow.y;
  const Point at = PointFrom(elbow.x, elbow.y, 237, WrapAngle(e.angle + side * 19));
  e.x = at.x;
  e.y = at.y;
}

// The fingers: (offX, offY, counterA) of parts 0..3. offX + 512 turns the finger round from
// the arm's heading, offY is its distance from the arm's middle, counterA staggers the eyes.
struct FingerStart {
  int turn, distancePx, eyeStart;
};
constexpr FingerStart kFingers[kHerakFingers] = {
    {412, 142, 0}, {344, 79, 16}, {186, 69, 32}, {100, 122, 48}};

void InitArm(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot);
  GameObject& e = Enemy(slot);
  e.flip = part - kHerakFirstArmPart;
  e.angle = e.angleOffset = 256;
  e.drawAngle = WrapAngle(e.angle - 256);  // painted hanging down
  if (IsEnemySlot(parentSlot)) PlaceArm(e, Enemy(parentSlot));
  for (int k = 0; k < kHerakFingers; ++k) SpawnPart(kHerakregaaruFinger, slot, k);
}

void SetUpArm(int slot) {
  if (LeavesWithHolder(slot)) return;
  PlaceArm(Enemy(slot), *Holder(slot));
  Enemy(slot).state = 2;
}

// The arm can be hit only once all four of its fingers are gone.
void OpenOnceFingersAreGone(int slot) {
  GameObject& e = Enemy(slot);
  if (e.hitClass != 1) return;
  int gone = 0;
  for (int k = 0; k < kHerakFingers; ++k) gone += PartState(slot, k) != 2;
  if (gone == kHerakFingers) e.hitClass = 2;
}

void StepArm(int slot) {
  if (LeavesWithHolder(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& body = *Holder(slot);
  const int side = Side(e);
  PlaceArm(e, body);
  Breathe(slot);
  switch (e.mode) {
    case 0:
      if (body.mode >= 2) {
        SetMode(e, 1);
        PlaySoundOnce(effectHandles[kSoundWork]);
      }
      break;
    case 1:  // it lifts, up and out to its side
      e.angleOffset = Clamp(AngleDelta(WrapAngle(256 - side * 320), e.angle), 1, -1);
      e.angle = WrapAngle(e.angle + e.angleOffset);
      if (body.mode >= 3) {
        SetMode(e, 2);
        e.paramA = 0;
        e.angleOffset = e.angle;
      }
      break;
    default:  // 2: it settles out to its side and swings 64 either way around there
      e.paramA = (e.paramA + 2) % 1024;
      e.angleOffset = WrapAngle(
          e.angleOffset + Clamp(AngleDelta(WrapAngle(256 - side * 240), e.angleOffset), 1, -1));
      e.angle = WrapAngle(e.angleOffset + side * SinAt(e.paramA) / 2);
      break;
  }
  e.drawAngle = WrapAngle(e.angle - 256);
  OpenOnceFingersAreGone(slot);
}

void DieArm(int slot) {
  FadeBy(Enemy(slot), 8);
  EnemyDeath(slot, 60, 0, 2, 1, 1);
}

// ---- 1107 fingers -------------------------------------------------------------------------

void PlaceFinger(GameObject& e, const GameObject& arm) {
  e.z = arm.z + e.offZ;
  e.angle = arm.angle;
  e.drawAngle = WrapAngle(e.angle + 256);
  const int turn = (1 - 2 * e.flip) * (e.offX + 512);
  const Point at = PointFrom(arm.x, arm.y, e.offY, WrapAngle(e.angle + turn));
  e.x = at.x;
  e.y = at.y;
}

void InitFinger(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot);
  GameObject& e = Enemy(slot);
  const FingerStart& f = kFingers[part & 3];
  e.offX = f.turn;
  e.offY = f.distancePx;
  e.counterA = f.eyeStart;
  if (!IsEnemySlot(parentSlot)) return;
  e.flip = Enemy(parentSlot).flip;
  PlaceFinger(e, Enemy(parentSlot));
}

// Its eye: shut (it cannot be hit) for half of every 128 frames, then it opens wide, looks
// and spits at the ship, and narrows again.
void BlinkAndSpit(int slot) {
  GameObject& e = Enemy(slot);
  e.counterA = (e.counterA + 1) % 128;
  switch (e.counterA) {
    case 0:
      e.frame = 0;
      e.hitClass = 1;
      break;
    case 64:
      e.frame = 1;
      e.hitClass = 2;
      break;
    case 72: e.frame = 2; break;
    case 80:
      e.frame = 3;
      PlaySoundOnce(effectHandles[kSoundEnemyShotBubble]);
      SpawnEnemyBullet(40, AngleTo(Ship().x, Ship().y, e.x, e.y), e.x, e.y, kEyeBullet, 0, 0);
      break;
    case 96: e.frame = 2; break;
    case 104: e.frame = 1; break;
    default: break;
  }
}

void StepFinger(int slot) {
  if (LeavesWithHolder(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& arm = *Holder(slot);
  PlaceFinger(e, arm);
  if (e.mode == 0) {
    if (arm.mode > 1) SetMode(e, 1);
    return;
  }
  BlinkAndSpit(slot);
}

void DieFinger(int slot) { EnemyDeath(slot, 60, 0, 3, 1, 1); }

// ---- 1106 guns on the pendant -------------------------------------------------------------

void PlaceGun(GameObject& e, const GameObject& pendant) {
  e.x = pendant.x + e.offX + e.xv;
  e.y = pendant.y + e.offY + e.yv;
  e.z = pendant.z + e.offZ;
  e.drawAngle = e.angle;  // painted pointing right
}

void InitGun(int slot, int parentSlot, int part) {
  InitPart(slot, parentSlot);
  GameObject& e = Enemy(slot);
  const GunStart& g = kGuns[Clamp(part - kHerakFirstGunPart, kHerakGuns - 1, 0)];
  e.angle = g.angle;
  e.offX = Px(g.offXPx);
  e.offY = Px(g.offYPx);
  e.wt = g.wait;
  e.xv = e.yv = 0;  // how far it has slid out
  if (IsEnemySlot(parentSlot)) PlaceGun(e, Enemy(parentSlot));
}

void StepGun(int slot) {
  if (LeavesWithHolder(slot)) return;
  GameObject& e = Enemy(slot);
  PlaceGun(e, *Holder(slot));
  Breathe(slot);
  if (e.mode == 0) {
    e.wt -= 1;
    if (e.wt >= 0) return;
    e.paramA += 1;
    e.xv += CosAt(e.angle) * 8;
    e.yv += SinAt(e.angle) * 8;
    if (e.paramA > 96) {
      SetMode(e, 1);
      PlaySoundOnce(effectHandles[kSoundJoin]);
    }
    return;
  }
  e.hitClass = 2;
  e.counterA = (e.counterA + 1) % 192;
  PlaceMuzzleAt(slot, 60, e.angle, -32);
  if (e.counterA == 64) MuzzleFlash(slot, 0);
  if (e.counterA > 124 && e.counterA % 16 == 0) {
    FireFromMuzzle(slot, 48, e.angle - 10, kStreamBullet, 4, 1);
    FireFromMuzzle(slot, 48, e.angle, kStreamBullet, 0, 1);
    FireFromMuzzle(slot, 48, e.angle + 10, kStreamBullet, 4, 1);
  }
}

void DieGun(int slot) { EnemyDeath(slot, 30, 0, 2, 1, 1); }

const EnemyTypeEntry kHerakregaaruPartTypes[] = {
    {kHerakregaaruPendant, {SetUpPendant, StepPendant, DiePendant, InitPendant, 0}},
    {kHerakregaaruStalk, {nullptr, StepStalk, DieStalk, InitStalk, kSpawnBornActive}},
    {kHerakregaaruUpperGun, {SetUpUpperGun, StepUpperGun, DieUpperGun, InitUpperGun, 0}},
    {kHerakregaaruCannon, {nullptr, StepCannon, DieCannon, InitCannon, kSpawnBornActive}},
    {kHerakregaaruArm, {SetUpArm, StepArm, DieArm, InitArm, 0}},
    {kHerakregaaruGun, {nullptr, StepGun, DieGun, InitGun, kSpawnBornActive}},
    {kHerakregaaruFinger, {nullptr, StepFinger, DieFinger, InitFinger, kSpawnBornActive}},
};

}  // namespace

extern const EnemyFamily kHerakregaaruPartsFamily = {"herakregaaru parts", kHerakregaaruPartTypes,
                                                     int(std::size(kHerakregaaruPartTypes))};
