#include "play/autopilot.h"

#include <cstdint>

#include "objects/math.h"
#include "objects/play_state.h"
#include "objects/pools.h"
#include "persist/keys.h"
#include "play/stage_loop.h"

namespace {

int enabled = 0;

// Input word bits.
constexpr int kDown = 0x1, kLeft = 0x2, kRight = 0x4, kUp = 0x8;
constexpr int kDefaultShot = 0x10;

// How far ahead each candidate move is followed, and how far a threat may be to count.
constexpr int kHorizon = 14;
constexpr int64_t kWatchPx = 240;
// Clearance kept beyond the touching distance, in px.
constexpr int64_t kMarginPx = 10;
// Script objects (controllers, walkers) sit at 2000 and above and never touch the ship.
constexpr int kFirstScriptType = 2000;
constexpr int kSolidClass = 8;

struct Move {
  int dx, dy, bits;
};
// Standing still first: among equally good moves the calmest wins.
constexpr Move kMoves[] = {
    {0, 0, 0},          {0, -1, kUp},          {0, 1, kDown},
    {-1, 0, kLeft},     {1, 0, kRight},        {-1, -1, kLeft | kUp},
    {1, -1, kRight | kUp}, {-1, 1, kLeft | kDown}, {1, 1, kRight | kDown},
};

struct Threat {
  int64_t x, y, vx, vy;  // px x 1024 and per frame
  int64_t radius;        // px: touching distance plus the margin
};
Threat threats[1024 + 64];
int threatCount;

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

int64_t ClampI(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : v > hi ? hi : v; }

void Gather(const GameObject& ship) {
  threatCount = 0;
  const int64_t shipRadius = ship.hitW;
  for (int i = 0; i < bulletPool.capacity; ++i) {
    const GameObject& b = bulletPool.slot[i];
    if (b.state != 1 && b.state != 2) continue;
    if (Abs(int64_t(b.x) - ship.x) > kWatchPx * 1024 || Abs(int64_t(b.y) - ship.y) > kWatchPx * 1024)
      continue;
    threats[threatCount++] = {b.x, b.y, b.xv, b.yv, Abs(b.hitW) + shipRadius + kMarginPx};
  }
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& e = enemyPool.slot[i];
    if (e.state != 2 || e.type >= kFirstScriptType || e.hitClass < kSolidClass) continue;
    if (Abs(int64_t(e.z) - ship.z) >= 0x8000) continue;
    if (Abs(int64_t(e.x) - ship.x) > kWatchPx * 1024 || Abs(int64_t(e.y) - ship.y) > kWatchPx * 1024)
      continue;
    const int64_t size = e.hitW > e.hitH ? e.hitW : e.hitH;
    threats[threatCount++] = {e.x, e.y, e.xv, e.yv, size + shipRadius + kMarginPx};
  }
}

// Where the ship should be heading: the nearest falling item, else a spot under the nearest
// enemy that can be shot, else the lower middle of the field.
void Goal(const GameObject& ship, int64_t* gx, int64_t* gy) {
  int64_t best = -1;
  for (int i = 0; i < itemPool.capacity; ++i) {
    const GameObject& it = itemPool.slot[i];
    if (it.state != 2 || it.y < 0) continue;
    const int64_t d = Abs(int64_t(it.x) - ship.x) + Abs(int64_t(it.y) - ship.y);
    if (best < 0 || d < best) {
      best = d;
      *gx = it.x;
      *gy = it.y;
    }
  }
  if (best >= 0) return;
  for (int i = 0; i < enemyPool.capacity; ++i) {
    const GameObject& e = enemyPool.slot[i];
    if (e.state != 2 || e.type >= kFirstScriptType || e.hitClass < 2) continue;
    // Objects far below the play plane are shot where they are drawn.
    int64_t ex = e.x, ey = e.y;
    if (e.hitClass > 10) {
      ex = int64_t(ProjectX(e.x, e.z)) * 1024;
      ey = int64_t(ProjectY(e.y, e.z)) * 1024;
    }
    if (ey < 0) continue;
    const int64_t d = Abs(ex - ship.x) + Abs(ey - ship.y);
    if (best < 0 || d < best) {
      best = d;
      *gx = ex;
      *gy = ClampI(ey + 200 * 1024, 260 * 1024, 420 * 1024);
    }
  }
  if (best >= 0) return;
  *gx = 0;
  *gy = 400 * 1024;
}

// The cost of holding one move for the horizon: threats that come within reach (sooner is
// worse), then the distance left to the goal.
int64_t Cost(const GameObject& ship, const Move& m, int64_t gx, int64_t gy) {
  const int64_t speed = ship.speed;
  const int64_t minX = 8193 - int64_t(halfWidth + cmx) * 1024;
  const int64_t maxX = int64_t(halfWidth - cmx) * 1024 - 8193;
  const int64_t minY = int64_t(boundTop + 33) * 1024;
  const int64_t maxY = int64_t(boundBottom - 9) * 1024;
  int64_t cost = 0;
  int64_t x = ship.x, y = ship.y;
  for (int t = 1; t <= kHorizon; ++t) {
    x = ClampI(x + m.dx * speed, minX, maxX);
    y = ClampI(y + 2 * m.dy * speed, minY, maxY);
    for (int k = 0; k < threatCount; ++k) {
      const Threat& th = threats[k];
      const int64_t dx = (th.x + th.vx * t - x) / 1024;
      const int64_t dy = (th.y + th.vy * t - y) / 1024;
      const int64_t d2 = dx * dx + dy * dy;
      const int64_t r = th.radius;
      if (d2 < r * r) {
        cost += int64_t(kHorizon + 1 - t) * 1000000;
      } else if (d2 < 4 * r * r) {
        cost += int64_t(kHorizon + 1 - t) * 1000 * (4 * r * r - d2) / (r * r);
      }
    }
  }
  cost += (Abs(x - gx) + Abs(y - gy)) / 1024;
  return cost;
}

int ShotBit() {
  const int mask = shotMask;
  return mask != 0 ? (mask & -mask) : kDefaultShot;
}

}  // namespace

void EnableAutopilot(int on) {
  enabled = on ? 1 : 0;
  SetLiveInputSource(enabled ? AutopilotWord : nullptr);
}

int AutopilotEnabled() { return enabled; }

int AutopilotWord() {
  const GameObject& ship = friendPool.slot[0];
  if (ship.state != 2) return 0;
  Gather(ship);
  int64_t gx = 0, gy = 0;
  Goal(ship, &gx, &gy);
  int bestBits = 0;
  int64_t bestCost = -1;
  for (const Move& m : kMoves) {
    const int64_t c = Cost(ship, m, gx, gy);
    if (bestCost < 0 || c < bestCost) {
      bestCost = c;
      bestBits = m.bits;
    }
  }
  return bestBits | ShotBit();
}
