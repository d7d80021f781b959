// The armoured crawler 165 with its two hatches 166 and their tentacles 167. It crawls on
// the ground layer in lurches; at its first stop both hatches open and a tentacle of ten
// links rises out of each, the last link a head that aims at the ship in depth and spits
// bullets. Only once both tentacles are gone does the crawler open up to shots.
#include <cmath>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/regular_blocks.h"
#include "enemies/shared/ids.h"
#include "enemies/stage0/ids.h"
#include "objects/bullets.h"
#include "objects/particles.h"
#include "objects/play_state.h"
#include "objects/trig_lookup.h"
#include "stages/layers_3d.h"

namespace {

constexpr int kSmoke = 13;      // particle
constexpr int kPuff = 19;       // particle
constexpr int kFireball = 0;    // particle
constexpr int kBulletFang = 4;
constexpr int kTentacleLinks = 10;
constexpr int kHeadSequence = 81;
constexpr int kHeadPitchFrames = 8;
// Bit of the crawler's optionIndex: both hatches are spent, it can be shot.
constexpr int kOpenedUp = 4;

// ---- 165, the crawler --------------------------------------------------------------------

void SetUpCrawler(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  const GameObject* s = SpawnerOf(slot);
  e.speed = 0;
  e.angle = 768;
  e.angleOffset = 0;
  e.bright = 16;
  // On the ground layer just in front of its walker, placed like every ground turret: just
  // above the top of the field at that depth, drawn at its natural size.
  e.offZ = (s ? s->z : playZ) - Px(2);
  PlaceOnLayer(e, e.offZ);
  e.scale = DepthScaleToScale(e.depthScale);
  e.y = int(e.depthScale * Px(-208));
  e.ff3 = s ? s->yv : 0;
  e.paramC = 0;
  e.drawKind = 1;
  e.hitClass = 1;  // armoured shut
  SetMode(e, 0);
  TakeSerial(slot);
  e.state = 2;
  const int aux = SpawnPart(kHangingRoot, slot, 0);
  if (aux >= 0) {
    Enemy(aux).paramA = 4;
    Enemy(aux).ff3 = e.ff3;
  }
  SpawnPart(kCrawlerHatch, slot, 1);
  SpawnPart(kCrawlerHatch, slot, 2);
}

// The ground's scroll speed is its walker's; once the walker has finished its list and gone,
// the ground goes on at the speed it had.
void FollowGround(int slot) {
  const GameObject* s = SpawnerOf(slot);
  if (s && s->state != 0) Enemy(slot).ff3 = s->yv;
}

// A lurch wiggles it: the heading swings one way for 8 frames, then the other.
void Wiggle(GameObject& e) {
  const int p = (e.wt / 8) % 2 == 0 ? 1 : -1;
  e.angleOffset = Clamp(e.angleOffset + p, 64, -64);
}

void Straighten(GameObject& e) { e.angleOffset -= Sign(e.angleOffset); }

int BothHatchesSpent(int slot) {
  return PartMode(slot, 1) == 2 && PartMode(slot, 2) == 2;
}

int LeftTheView(const GameObject& e) {
  const int sx = ProjectX(e.x, e.z);
  const int sy = ProjectY(e.y, e.z);
  return BehindEye(e.z) || sx < boundLeft || sx > boundRight || sy < boundTop - 160 ||
         sy > boundBottom + 160;
}

void StepCrawler(int slot) {
  GameObject& e = Enemy(slot);
  e.xv = CosAt(e.angle) * e.speed / 4;
  e.yv = SinAt(e.angle) * e.speed / 4;
  e.angle = WrapAngle(768 + e.angleOffset);
  FaceUpright(e);
  FollowGround(slot);
  e.x += e.xv;
  e.y += e.ff3 + e.yv;  // it crawls on the scrolling ground
  e.wt += 1;
  switch (e.mode) {
    case 0:  // carried in by the ground
      Straighten(e);
      if (e.y > Px(320)) {
        SetMode(e, 1);
        e.speed = 160;
      }
      break;
    case 1:  // a lurch forward
      Wiggle(e);
      if (e.wt >= 40) {
        SetMode(e, 2);
        e.speed = 0;
      }
      break;
    case 2:  // resting until the ground has carried it back down
      Straighten(e);
      if (e.y > Px(220)) {
        e.paramC += 1;
        if (e.paramC > 2) {
          SetMode(e, 3);
          e.speed = -128;
        } else {
          SetMode(e, 1);
          e.speed = 192;
        }
      }
      break;
    default:  // backing away, still wiggling
      Wiggle(e);
      if (LeftTheView(e)) {
        FreeGroup(slot);
        return;
      }
      break;
  }
  if (BothHatchesSpent(slot)) e.optionIndex |= kOpenedUp;
  if ((e.optionIndex & kOpenedUp) && e.wt % 12 == 1) e.hitClass = 12;
}

void DieCrawler(int slot) {
  GameObject& e = Enemy(slot);
  e.z = e.offZ + Px(1);
  if (e.counterC >= 180) e.frame = 1;  // the wreck
  FollowGround(slot);
  e.y += e.ff3;
  // The wreck is gone once its projection is 640 px (at its depth's scale) below the field.
  // The margin is counted in screen pixels, so it is scaled as pixels, not as a position.
  EnemyDeath(slot, 180, int(e.depthScale * 640), 1, 0, 1);
}

// ---- 166, the hatches --------------------------------------------------------------------

// On the crawler's back, to its side.
void PlaceHatch(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p) return;
  OrbitAround(enemyPool, slot, 2 * e.flip - 1, p->angle, -284, e.scale * 336 / 65535, 0, 0, 256);
  KeepDepthToParent(slot);
}

void SetUpHatch(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  if (const GameObject* p = ParentOf(slot)) {
    e.scale = p->scale;
    e.depthScale = p->depthScale;
    e.spawner = p->spawner;
  }
  e.flip = e.auxG & 1;
  e.offZ = -1;  // on the crawler's back
  e.drawKind = 1;
  SetMode(e, 0);
  e.state = 2;
  PlaceHatch(slot);
}

void SmokeFromHatch(int slot) {
  const GameObject& e = Enemy(slot);
  for (int depth : {e.z - 100, e.z - Px(8) - 100}) {
    const int speed = 32 + NextRandom() % 32;
    const int angle = NextRandom() % 1024;
    SpawnParticle(speed, angle, e.x, e.y, depth, 0, 0, kSmoke);
  }
}

void OpenHatch(int slot) {
  GameObject& e = Enemy(slot);
  SetMode(e, 1);
  const int tentacle = SpawnPart(kHatchTentacle, slot, 0);
  if (tentacle >= 0) {
    Enemy(tentacle).paramA = 1;
    Enemy(tentacle).paramB = e.parent;  // the crawler
  }
  e.alpha = 0;
  SmokeFromHatch(slot);
}

void StepHatch(int slot) {
  GameObject& e = Enemy(slot);
  GameObject* p = ParentOf(slot);
  // The hatches go with the crawler at once: its own death hides them.
  if (!p || ParentGone(slot) || p->state == 3) {
    e.state = 0;
    return;
  }
  PlaceHatch(slot);
  switch (e.mode) {
    case 0:  // shut until the crawler first stops
      HoldInvulnerable(e);
      if (p->mode == 2) OpenHatch(slot);
      break;
    case 1: {  // its tentacle is out
      // A tentacle the pool had no room for counts as spent, or the crawler would stay
      // armoured for good.
      const int root = PartState(slot, 0);
      if (root == 3 || root < 0) SetMode(e, 2);
      break;
    }
    default:  // spent: it smoulders
      e.wt += 1;
      if (e.wt % 32 == 0) {
        const int type = NextRandom() % 3 == 0 ? kFireball : kPuff;
        const int speed = 16 + NextRandom() % 16;
        const int angle = NextRandom() % 1024;
        SpawnParticle(speed, angle, e.x, e.y, e.z - 100, 0, 0, type);
      }
      break;
  }
}

void DieHatch(int slot) { Enemy(slot).state = 0; }

// ---- 167, the tentacle links -------------------------------------------------------------

void SetUpTentacleLink(int slot) {
  GameObject& e = Enemy(slot);
  ApplyEnemyConstants(slot);
  if (const GameObject* p = ParentOf(slot)) {
    e.x = p->x;
    e.y = p->y;
    e.z = p->z;
    e.angle = p->angle;
    e.flip = p->flip;
    e.scale = p->scale;
    e.depthScale = p->depthScale;
    e.spawner = p->spawner;
  }
  // It is thrown out of the hatch to its side and a little forward.
  e.xv = e.flip * Px(8) - Px(4);
  e.yv = Px(-1);
  e.offZ = 0;
  e.drawKind = 1;
  e.frame = 0;
  SetMode(e, 0);
  e.state = 2;
  if (e.paramA >= kTentacleLinks) {
    e.sequence = kHeadSequence;
    e.hitClass = 8;
    e.frame = 3;
    return;
  }
  const int next = SpawnPart(kHatchTentacle, slot, 0);
  if (next >= 0) {
    Enemy(next).paramA = e.paramA + 1;
    Enemy(next).paramB = e.paramB;
  }
}

int IsHead(const GameObject& e) { return e.paramA >= kTentacleLinks; }

// Every link bobs in depth once it is out: toward 8 px above what carries it, and every
// 140 frames toward 52 px.
void Bob(GameObject& e) {
  e.spin += 1;
  const int target = (e.spin / 140) % 2 == 1 ? Px(52) : Px(8);
  e.dirZ = Sign(target - e.offZ);
  e.zv = Clamp(e.zv + 128 * e.dirZ, 800, -800);
  e.offZ += e.zv;
}

// Rising out of the hatch toward 50 px above it.
void Rise(GameObject& e) {
  e.dirZ = Sign(Px(50) - e.offZ);
  e.zv = Clamp(e.zv + 64 * e.dirZ, 512, -512);
  e.offZ += e.zv;
}

void Crawl(GameObject& e) {
  e.xv = CosAt(e.angle) * 16;
  e.yv = SinAt(e.angle) * 16;
}

// The head looks up at the ship in depth: its pitch picks one of eight frames, and the
// steeper it must look, the faster it swings round.
void AimHead(int slot) {
  GameObject& e = Enemy(slot);
  const GameObject& ship = Ship();
  // The depth aim writes a velocity as well; the head keeps its own motion and takes only
  // the angles.
  const int xv = e.xv, yv = e.yv, zv = e.zv;
  AimSlot3D(enemyPool, slot, e.x, e.y, e.z, ship.x, ship.y, ship.z, 32768);
  e.xv = xv;
  e.yv = yv;
  e.zv = zv;
  e.frame = Clamp(int(-e.rad3 * 16.0 / pi), kHeadPitchFrames - 1, 0);
  e.angle = TurnToward(e.y, e.x, 2, e.angle, ship.x, ship.y);
  e.angle = TurnToward(e.y, e.x, 4 + e.frame, e.angle, ship.x, ship.y);
}

void HeadFire(int slot) {
  GameObject& e = Enemy(slot);
  PlaceMuzzleAt(slot, 32, e.angle, -Px(8));
  const int c = e.spin % 280;
  if (c == 170) MuzzleFlash(slot, 2);
  if (c == 230) {
    PlayIfInView(slot, kSoundEnemyShotHeavy);
    for (int speed : {32, 36, 40, 44}) FireFromMuzzle(slot, speed, e.angle, kBulletFang);
  }
}

// A shot-off head takes the tentacle down toward the hatch, one link every ten frames.
void CountDownAfterChild(int slot) {
  GameObject& e = Enemy(slot);
  if (e.counterC == 0) {
    if (PartState(slot, 0) == 3) e.counterC = 10;
    return;
  }
  e.counterC -= 1;
  if (e.counterC <= 1) {
    e.state = 3;
    e.counterC = 0;  // the death sequence counts its own frames from the start
  }
}

void StepTentacleLink(int slot) {
  if (DieWithParentOrGone(slot)) return;
  GameObject& e = Enemy(slot);
  const GameObject& p = *ParentOf(slot);
  const GameObject& ship = Ship();
  const int side = 2 * e.flip - 1;
  e.wt += 1;
  if (e.mode == 0) {
    HoldInvulnerable(e);
    Rise(e);
    FaceShip(slot, 4);
    if (e.wt >= 60) SetMode(e, 1);
  } else {
    Bob(e);
    if (IsHead(e)) {
      AimHead(slot);
    } else if (e.mode == 1) {  // reaching for the ship
      e.angle = TurnToward(e.y, e.x, 4, e.angle, ship.x, ship.y);
      Crawl(e);
      if (e.wt >= 120) SetMode(e, 2);
    } else {  // curling round
      const int t = WrapAngle(side * e.wt * 4);
      const int tx = e.x + (side + 2 * cosTable[t]) * 256 - Px(128);
      const int ty = e.y + sinTable[t] * 512;
      e.angle = TurnToward(e.y, e.x, 8, e.angle, tx, ty);
      Crawl(e);
      if (e.wt >= 300) SetMode(e, 1);
    }
  }
  if (IsHead(e)) {
    e.drawAngle = WrapAngle(e.angle + e.flip * 512);
  } else {
    FaceUpright(e);
  }
  Move(e);
  const Point held = Tether(p.x, p.y, e.x, e.y, 24);
  e.x = held.x;
  e.y = held.y;
  e.z = p.z - e.offZ;
  if (IsHead(e) && e.mode != 0) HeadFire(slot);
  CountDownAfterChild(slot);
}

void DieTentacleLink(int slot) { EnemyDeath(slot, 20, 0, 2, 1, 0); }

const EnemyTypeEntry kCrawlerTypes[] = {
    {kCrawler, {SetUpCrawler, StepCrawler, DieCrawler, nullptr, 0}},
    {kCrawlerHatch, {SetUpHatch, StepHatch, DieHatch, nullptr, 0}},
    {kHatchTentacle, {SetUpTentacleLink, StepTentacleLink, DieTentacleLink, nullptr, 0}},
};

}  // namespace

extern const EnemyFamily kCrawlerFamily = {"crawler", kCrawlerTypes,
                                           int(std::size(kCrawlerTypes))};
