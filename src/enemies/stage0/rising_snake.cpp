// The rising snake 173 with its rope tail: seven links 174, each hung on the one before it,
// side pods 176 on the first link and guns 175 on links 2..6 that fire sideways one after
// another down the tail. The head sways as it climbs; the tail swings after it like a rope
// and dies link by link once the head is gone.
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/trig_lookup.h"

namespace {

constexpr int kTailLinks = 7;
constexpr int kBulletSide = 1;
constexpr int kBulletSlowSpin = 3;
// A dying head leaves its tail this many frames before the next link lets go.
constexpr int kLetGoFrames = 16;

// ---- 173, the head -----------------------------------------------------------------------

void SetUpSnake(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  e.offX = e.x;
  e.y = Px(512);  // it comes up from below the screen
  e.z = playZ + 16 + NextRandom() % 16;
  e.angle = 768;
  e.optionIndex = 0;
  e.auxA = 64;
  e.paramB = 255;
  e.pushBack = 16;
  e.dirX = 1;
  e.xv = e.yv = 0;
  e.drawKind = 1;
  SetMode(e, 0);
  TakeSerial(slot);
  e.state = 2;
  SpawnPart(kSnakeTail, slot, 0);
}

// Two slow bullets along its heading, from either side of its head.
void SnakeVolley(int slot) {
  const GameObject& e = Enemy(slot);
  PlayIfInView(slot, kSoundMachineGun);
  for (int side : {-64, 64}) {
    const Point p = PointFrom(e.x, e.y, 64, e.angle + side);
    SpawnEnemyBullet(32, e.angle, p.x, p.y, kBulletSlowSpin, 0, 0);
  }
}

void StepSnake(int slot) {
  GameObject& e = Enemy(slot);
  FaceUpright(e);
  // It sways 32 either side of straight up.
  e.paramB = WrapAngle(e.paramB + 8);
  e.angle = WrapAngle(768 + cosTable[e.paramB] / 4);
  e.wt += 1;
  switch (e.mode) {
    case 0:  // rising into view
      HoldInvulnerable(e);
      SteerX(1024, slot, e.offX, enemyPool, 64);
      SteerY(1024, slot, Px(420), enemyPool, 256);
      if (e.wt >= 120) {
        SetMode(e, 1);
        e.paramA = Px(460);
      }
      break;
    case 1:  // climbing slowly while it fires
      if (e.wt <= 240) HoldInvulnerable(e);
      e.paramA = Clamp(e.paramA - 800, Px(1024), Px(64));
      SteerX(1500, slot, e.offX, enemyPool, 40);
      SteerY(1536, slot, e.paramA, enemyPool, 90);
      e.counterA += 1;
      e.targetX = e.x;
      e.targetY = e.y;
      e.targetZ = e.z - 32;
      if (e.counterA % 64 == 0) MuzzleFlash(slot, 1);
      if (e.counterA % 64 == 60) SnakeVolley(slot);
      if (e.wt >= 960) SetMode(e, 2);
      break;
    default:  // away over the top, tail and all
      SteerX(512, slot, e.offX, enemyPool, 32);
      SteerY(8192, slot, Px(-1024), enemyPool, 32);
      break;
  }
  Move(e);
  if (e.mode == 2) LeaveGroupAbove(slot, 640);
}

void DieSnake(int slot) { EnemyDeath(slot, 80, 0, 0, 1, 0); }

// ---- 174, the tail links -----------------------------------------------------------------

// Rope lengths per link: how far behind the parent it hangs, how far ahead of itself its
// head reaches, and the slack between the two.
struct LinkRope {
  int behindParent, ahead, slack;
};
LinkRope RopeOf(int link) {
  if (link == 1) return {50, 40, 8};
  if (link == 2) return {50, 20, 16};
  return {20, 20, 16};
}

void SetUpTailLink(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  const GameObject* p = ParentOf(slot);
  const int link = (p ? p->optionIndex : 0) + 1;
  e.optionIndex = link;
  if (p) {
    e.x = p->x;
    e.y = p->y + Px(64);
    e.z = p->z + 1;
  }
  e.offZ = 1;  // drawn just behind what it hangs on
  e.angle = 768;
  e.drawKind = 6;
  const LinkRope rope = RopeOf(link);
  e.histX[0] = rope.behindParent;
  e.histX[1] = rope.ahead;
  e.histX[2] = rope.slack;
  // Drawn as a strip from the point it hangs from back to its own hook, where the next link
  // hangs, so the rope shows no gaps; as wide as its body.
  e.auxA = e.hitW;
  e.auxB = RopeOf(link + 1).behindParent;
  e.sequence = link == 1 ? 86 : link == kTailLinks ? 88 : 87;
  e.frame = 0;
  SetMode(e, 0);
  e.state = 2;
  if (link < kTailLinks) SpawnPart(kSnakeTail, slot, 0);
  if (link == 1) {
    SpawnPart(kTailPod, slot, 1);
    SpawnPart(kTailPod, slot, 2);
  } else if (link < kTailLinks) {
    SpawnPart(kTailGun, slot, 1);
  }
}

// The rope: the link's head may lag at most `slack` px behind the point it hangs from; past
// that it is snapped back, and then a spring (at most 1.5 px per frame) pulls it on.
void SwingOnRope(int slot, const GameObject& p) {
  GameObject& e = Enemy(slot);
  const Point hook = PointFrom(p.x, p.y, e.histX[0], p.angle + 512);
  Point head = PointFrom(e.x, e.y, e.histX[1], e.angle);
  const Point held = Tether(hook.x, hook.y, head.x, head.y, e.histX[2]);
  e.x += held.x - head.x;
  e.y += held.y - head.y;
  head = held;
  const int a = AngleTo(hook.x, hook.y, head.x, head.y);
  e.xv = Clamp(e.xv + CosAt(a) * 4, 1536, -1536);
  e.yv = Clamp(e.yv + SinAt(a) * 4, 1536, -1536);
  Move(e);
  e.angle = TurnToward(e.y, e.x, 4, e.angle, hook.x, hook.y);
  // Never more than 32 off the line of what it hangs on.
  const int off = AngleDelta(e.angle, p.angle);
  if (off > 32) e.angle = WrapAngle(p.angle + 32);
  if (off < -32) e.angle = WrapAngle(p.angle - 32);
}

void StepTailLink(int slot) {
  GameObject& e = Enemy(slot);
  GameObject* p = KeepDepthToParent(slot);
  if (!p || ParentGone(slot)) {
    e.state = 3;
    return;
  }
  SwingOnRope(slot, *p);
  FaceUpright(e);
  if (e.mode != 99 && p->state == 3) {
    // What it hangs on is dying: it goes limp and lets go a little later, so the tail
    // breaks up one link after another.
    SetMode(e, 99);
    e.drawKind = 1;
    e.hitClass = 1;
  }
  if (e.mode == 99) {
    e.wt += 1;
    if (e.wt >= kLetGoFrames) e.state = 3;
  }
}

void DieTailLink(int slot) { EnemyDeath(slot, 30, 0, 0, 1, 0); }

// ---- 175, the guns on links 2..6 ---------------------------------------------------------

// On its link, facing the way the link faces.
void FollowLink(int slot, const GameObject& p) {
  GameObject& e = Enemy(slot);
  e.x = p.x;
  e.y = p.y;
  e.angle = p.angle;
  FaceUpright(e);
}

void SetUpTailGun(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  const GameObject* p = ParentOf(slot);
  if (p) {
    e.optionIndex = p->optionIndex;
    e.deathKind = p->deathKind;
  }
  e.offZ = 1;
  e.drawKind = 1;
  // Link 2 fires first, link 6 last: the volley runs down the tail.
  e.counterA = (8 - e.optionIndex) * 16;
  e.state = 2;
  if (p) FollowLink(slot, *p);
  KeepDepthToParent(slot);
}

void StepTailGun(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& p = *KeepDepthToParent(slot);
  FollowLink(slot, p);
  e.counterA += 1;
  e.targetX = e.x;
  e.targetY = e.y;
  e.targetZ = e.z;
  if (e.counterA % 128 == 0) MuzzleFlash(slot, 1);
  if (e.counterA % 128 == 60) {
    // One bullet out of either flank.
    PlayIfInView(slot, kSoundMachineGun);
    const Point left = PointFrom(e.x, e.y, 88, e.angle - 256);
    const Point right = PointFrom(e.x, e.y, 88, e.angle + 256);
    SpawnEnemyBullet(32, WrapAngle(e.angle - 256), left.x, left.y, kBulletSide, 0, 0);
    SpawnEnemyBullet(32, WrapAngle(e.angle + 256), right.x, right.y, kBulletSide, 0, 0);
  }
}

void DieTailPart(int slot) { EnemyDeath(slot, 10, 0, 0, 1, 0); }

// ---- 176, the side pods on link 1 --------------------------------------------------------

// 64 px out to its side of link 1.
void PlacePod(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = KeepDepthToParent(slot);
  if (!p) return;
  const Point at = PointFrom(p->x, p->y, 64, p->angle + (2 * e.flip - 1) * 256);
  e.x = at.x;
  e.y = at.y;
  e.angle = p->angle;
  FaceUpright(e);
}

void SetUpTailPod(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  if (const GameObject* p = ParentOf(slot)) e.deathKind = p->deathKind;
  e.flip = e.auxG & 1;
  e.offZ = -1;
  e.drawKind = 1;
  e.state = 2;
  PlacePod(slot);
}

void StepTailPod(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  PlacePod(slot);
  AnimateStep(slot, enemyPool, 1);
  e.frame %= 2;
}

const EnemyTypeEntry kRisingSnakeTypes[] = {
    {kRisingSnake, {SetUpSnake, StepSnake, DieSnake, nullptr, 0}},
    {kSnakeTail, {SetUpTailLink, StepTailLink, DieTailLink, nullptr, 0}},
    {kTailGun, {SetUpTailGun, StepTailGun, DieTailPart, nullptr, 0}},
    {kTailPod, {SetUpTailPod, StepTailPod, DieTailPart, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kRisingSnakeFamily = {"rising snake", kRisingSnakeTypes,
                                               int(std::size(kRisingSnakeTypes))};
