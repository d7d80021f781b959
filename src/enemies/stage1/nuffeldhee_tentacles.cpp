// The two tentacles of boss 1080: each a chain of ten segments 1083 growing out of the wall's
// face 136 px either side of the heart, ending in a head 1084 that roams the field, is
// knocked back by every hit and throws rings of stars. The chain is built one link a frame
// (each link spawns the next on its first update), stretches after wherever the head goes,
// and collapses one segment every ten frames once a link next to it has died: from the head
// back to the wall when the head is shot down, from the wall outward when the body dies.
// The segments are never damaged; only the heads can be shot.
#include <cstdint>
#include <iterator>

#include "enemies/behaviour_table.h"
#include "enemies/blocks.h"
#include "enemies/enemy_constants.h"
#include "enemies/framework.h"
#include "enemies/stage1/ids.h"
#include "objects/bullets.h"
#include "objects/math.h"
#include "objects/particles.h"
#include "objects/pools.h"
#include "objects/trig_lookup.h"
#include "shell/sound_effects.h"

namespace {

constexpr int kLastSegment = 10;  // segments count 1..10 from the wall; the tenth holds the head
constexpr int kFirstRootPart = 3;  // the body's parts 3 (left) and 4 (right)
constexpr int kRootReachPx = 136;
constexpr int kRootRisePx = 13;
constexpr int kLinkPx = 48;
constexpr int kHeadLinkPx = 32;
constexpr int kCrawlPx = 2;
constexpr int kSegmentTurn = 8;
constexpr int kHeadTurn = 4;
constexpr int kCollapseFrames = 10;
constexpr int kStarBullet = kBulletTumbler;
constexpr int kPulseFrames = 4;  // sequences 77 and 78: a pulsing loop

int Side(const GameObject& e) { return 2 * e.flip - 1; }

int64_t SquaredPx(int x0, int y0, int x1, int y1) {
  const int64_t dx = (int64_t(x1) - x0) / kPx, dy = (int64_t(y1) - y0) / kPx;
  return dx * dx + dy * dy;
}

// Keeps a link on its leash: while closer than `leashPx` to its parent it crawls along its
// heading, otherwise it is put exactly at the leash's length from the parent, in `towards`.
void Leash(GameObject& e, const GameObject& p, int leashPx, int towards) {
  if (SquaredPx(p.x, p.y, e.x, e.y) < int64_t(leashPx) * leashPx) {
    const Point q = PointFrom(e.x, e.y, kCrawlPx, e.angle);
    e.x = q.x;
    e.y = q.y;
  } else {
    const Point q = PointFrom(p.x, p.y, leashPx, towards);
    e.x = q.x;
    e.y = q.y;
  }
}

// ---- 1083, segments ------------------------------------------------------------------------

void InitSegment(int slot, int parentSlot, int part) {
  GameObject& s = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  s.optionIndex = p.optionIndex + 1;
  s.flip = s.optionIndex == 1 ? (part - kFirstRootPart) & 1 : p.flip;
  s.x = p.x;
  s.y = p.y;
  s.z = p.z - 2;
  s.angle = p.angle;
  s.drawAngle = s.angle;
  s.drawKind = 1;
  for (int& c : s.children) c = -1;
}

void SetUpSegment(int slot) {
  GameObject& s = Enemy(slot);
  SpawnPart(s.optionIndex < kLastSegment ? kNuffeldheeSegment : kNuffeldheeHead, slot, 0);
  s.state = 2;
}

bool IsRoot(const GameObject& s) { return s.optionIndex == 1; }

// The neighbour whose fall starts this segment's collapse: the parent or the part 0 once it
// is dying (or the parent gone altogether); -1 while both stand. *slotSeen is its slot.
bool NeighbourFell(int slot, int* slotSeen) {
  const GameObject& s = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 0 || p->state == 3) {
    *slotSeen = p ? s.parent : -1;
    return true;
  }
  const int next = LivePart(slot, 0);
  if (next >= 0 && Enemy(next).state == 3) {
    *slotSeen = next;
    return true;
  }
  return false;
}

// Returns 1 on the frame the collapse starts.
int StartCollapse(int slot) {
  GameObject& s = Enemy(slot);
  if (s.mode == 2) return 0;
  int fallen = -1;
  if (!NeighbourFell(slot, &fallen)) return 0;
  SetMode(s, 2);
  // A neighbour that fell before this frame's update (later in the pool, or shot down, which
  // its dying count shows) is seen a frame late, and that frame counts: every link falls
  // ten frames after the one before it whichever way the collapse runs.
  if (fallen > slot || (IsEnemySlot(fallen) && Enemy(fallen).counterC > 0)) s.wt = 1;
  return 1;
}

// Turns toward the next link, then keeps to the chain: the root pinned on the wall, every
// other segment on its 48 px leash toward the link after it.
void FollowChain(int slot) {
  GameObject& s = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p) return;
  const int next = LivePart(slot, 0);
  if (next >= 0) {
    const GameObject& n = Enemy(next);
    s.angleOffset = Clamp(AngleDelta(AngleTo(n.x, n.y, s.x, s.y), s.angle), kSegmentTurn,
                          -kSegmentTurn);
    s.angle = WrapAngle(s.angle + s.angleOffset);
  }
  if (IsRoot(s)) {
    s.x = p->x + Side(s) * Px(kRootReachPx);
    s.y = p->y - Px(kRootRisePx);
    return;
  }
  const int towards =
      next >= 0 ? AngleTo(Enemy(next).x, Enemy(next).y, p->x, p->y) : AngleTo(s.x, s.y, p->x, p->y);
  Leash(s, *p, kLinkPx, towards);
}

void StepSegment(int slot) {
  GameObject& s = Enemy(slot);
  HoldInvulnerable(s);
  const int starting = StartCollapse(slot);
  const GameObject* p = ParentOf(slot);
  if (p && p->state != 0) s.z = p->z - 2;
  switch (s.mode) {
    case 0:
      if (!p) break;
      if (IsRoot(s)) {
        s.x = p->x + Side(s) * Px(kRootReachPx);
        s.y = p->y - Px(kRootRisePx);
      } else {
        s.x = p->x;
        s.y = p->y;
      }
      if (p->mode > 0) SetMode(s, 1);
      break;
    case 1:
      FollowChain(slot);
      break;
    default:  // 2: collapsing
      FollowChain(slot);
      if (!starting) s.wt += 1;
      if (s.wt >= kCollapseFrames) s.state = 3;
      break;
  }
  s.drawAngle = s.angle;
  // A pulse runs along the chain toward the head.
  s.counterB += 1;
  s.frame = (s.counterB / 8 - s.optionIndex + 1024) % kPulseFrames;
}

void DieSegment(int slot) { EnemyDeath(slot, 16, 0, 3, 1, 1); }

// ---- 1084, heads ---------------------------------------------------------------------------

void InitHead(int slot, int parentSlot, int) {
  GameObject& h = Enemy(slot);
  const GameObject& p = Enemy(parentSlot);
  ApplyEnemyConstants(slot);
  h.flip = p.flip;
  h.x = p.x;
  h.y = p.y;
  h.z = p.z - 2;
  h.angle = p.angle;
  h.drawAngle = 0;
  h.drawKind = 1;
}

void SetUpHead(int slot) {
  GameObject& h = Enemy(slot);
  h.offX = h.flip * Px(256) - Px(128);
  h.offY = Px(128);
  h.paramA = h.hp;
  h.state = 2;
}

// A ring of eight stars from below the head.
void FireRing(int slot) {
  GameObject& h = Enemy(slot);
  h.counterA += 1;
  h.targetX = h.x;
  h.targetY = h.y + Px(24);
  h.targetZ = h.z - 32;
  if (h.counterA % 90 == 1) MuzzleFlash(slot, 1);
  if (h.counterA % 90 != 64) return;
  PlayIfInView(slot, kSoundMachineGun);
  for (int k = 0; k < 8; ++k) FireFromMuzzle(slot, 48, k * 128, kStarBullet);
}

// It roams toward a new point every 120 frames, dragging its chain behind it; every hit
// knocks it back up.
void Roam(int slot) {
  GameObject& h = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  h.wt += 1;
  if (h.wt % 120 == 1) {
    const int r = NextRandom();
    const int r2 = NextRandom();
    h.offX = Px(r % 128 + Side(h) * 160 - 64);
    h.offY = Px(r2 % 256 + 128);
  }
  if (h.hp < h.paramA) {
    h.paramA = h.hp;
    h.y -= Px(8);
  }
  if (h.wt <= 120) {
    HoldInvulnerable(h);
    h.paramA = h.hp;
  }
  h.angle = TurnToward(h.y, h.x, kHeadTurn, h.angle, h.offX, h.offY);
  Leash(h, *p, kHeadLinkPx, AngleTo(h.x, h.y, p->x, p->y));
  FireRing(slot);
}

void StepHead(int slot) {
  if (DieWithParent(slot)) return;
  GameObject& h = Enemy(slot);
  const GameObject* p = ParentOf(slot);
  if (!p || p->state == 0) {
    h.state = 3;  // its chain is gone
    return;
  }
  h.drawAngle = 0;
  h.z = p->z - 2;
  h.counterB += 1;
  h.frame = (h.counterB / 10) % kPulseFrames;
  if (h.mode == 0) {
    HoldInvulnerable(h);
    h.paramA = h.hp;
    h.x = p->x;
    h.y = p->y;
    if (p->mode > 0) SetMode(h, 1);
    return;
  }
  Roam(slot);
}

void DieHead(int slot) { EnemyDeath(slot, 60, 0, 2, 1, 1); }

const EnemyTypeEntry kNuffeldheeTentacleTypes[] = {
    {kNuffeldheeSegment, {SetUpSegment, StepSegment, DieSegment, InitSegment, 0}},
    {kNuffeldheeHead, {SetUpHead, StepHead, DieHead, InitHead, 0}},
};

}  // namespace

extern const EnemyFamily kNuffeldheeTentaclesFamily = {
    "nuffeldhee tentacles", kNuffeldheeTentacleTypes, int(std::size(kNuffeldheeTentacleTypes))};
