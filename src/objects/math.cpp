/*
 * Builds the sine, cosine and shuffled random tables and the projection constants at start-up,
 * then serves the angle, steering, aiming, hit and projection helpers that read them.
 * BuildTrigTables must run before any table lookup; SetProjectionConstants computes pi itself when
 * it is still zero, so the two may run in either order. NextRandom walks the fixed permutation
 * with a global cursor, so the same sequence of calls always yields the same numbers. The
 * steering, orbit and aim routines write straight into the given pool slot.
 */
#include "objects/math.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "objects/play_state.h"
#include "objects/pools.h"

int sinTable[1024];
int cosTable[1024];
double pi;
int randomTable[1024];
int randomCursor;

double camDist;
double viewFactor;
int halfWidth = 240;
int playZ;

void BuildTrigTables() {
  pi = 6.0 * std::asin(0.5);
  // The angle is summed step by step rather than computed as i x step; the tables the game
  // was tuned with carry that rounding, and entry i holds angle i + 1.
  const double step = 2.0 * pi * 0.0009765625;
  double a = 0.0;
  for (int i = 0; i < 1024; ++i) {
    a += step;
    // int() cuts toward zero for both signs, so 63.9 becomes 63 and -63.9 becomes -63.
    sinTable[i] = int(std::sin(a) * 128.0);
    cosTable[i] = int(std::cos(a) * 128.0);
  }
}

// Only swaps are made, so the table stays a permutation of 0..1023 whatever the walk.
void ShuffleRandomTable() {
  for (int i = 0; i < 1024; ++i) randomTable[i] = i;
  int sum = 0;
  for (int i = 0; i < 4096; ++i) {
    // sum gains one extra on every i with i % 16 == 1; at i = 1 sum becomes 2, which swaps entries
    // 2 and 1.
    sum += i + ((i & 15) == 1 ? 1 : 0);
    int a = sum % 1024;
    int b = i % 1024;
    int t = randomTable[a];
    randomTable[a] = randomTable[b];
    randomTable[b] = t;
  }
}

void SetProjectionConstants() {
  if (pi == 0.0) pi = 6.0 * std::asin(0.5);
  camDist = -1000.0;
  viewFactor = 1.0 / std::tan(pi * 30.0 / 180.0);
  halfWidth = 240;
  // viewFactor is about 1.732, so 240 x 1.732 + 1000 = 1415.69, cut to 1415, and playZ = 1415 x
  // 1024 = 1448960.
  playZ = int(240.0 * viewFactor - camDist) * 1024;
}

double Square(double x) { return x * x; }

int Sign(int v) { return (v > 0) - (v < 0); }

double SignReal(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// The order is value, hi, lo, and lo is applied first, so Clamp(-3, 72, 0) gives 0. When lo > hi
// the result is hi.
int Clamp(int value, int hi, int lo) {
  int v = value < lo ? lo : value;
  return v > hi ? hi : v;
}

// Argument order differs from Clamp: lo, value, hi.
double ClampReal(double lo, double value, double hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

// Negative angles are masked, e.g. -16 & 1023 = 1008; 1040 % 1024 gives 16.
int WrapAngle(int a) {
  if (a < 0) a &= 1023;
  return a % 1024;
}

double WrapRadians(double a) {
  while (a < 0.0) a += 2.0 * pi;
  while (a > 2.0 * pi) a -= 2.0 * pi;
  return a;
}

// With a = 1000 and b = 10, d = 990 folds to -34.
int AngleDelta(int a, int b) {
  int d = a - b;
  if (d > 512) d -= 1024;
  // Mirrors the original rule, 1024 - d rather than d + 1024; callers only use the sign
  // and clamp the size, where both agree.
  if (d < -512) return 1024 - d;
  return d;
}

// The difference is b - a, the reverse of AngleDelta's a - b.
double AngleDeltaRad(double a, double b) {
  double d = b - a;
  if (d > pi) d -= 2.0 * pi;
  if (d < -pi) return 2.0 * pi - d;
  return d;
}

// Heading from (fx, fy) toward (tx, ty). With dx = 10, dy = -10: atan gives -pi/4, g = -128, h =
// 1024 - 128 = 896, up and to the right. A zero dx becomes 1, so a point straight below reads near
// 256 and straight above near 768.
int AngleTo(int tx, int ty, int fx, int fy) {
  double dy = double(ty) - double(fy);
  double dx = double(tx) - double(fx);
  if (dx == 0.0) dx = 1.0;
  int g = int(std::atan(dy / dx) * 512.0 / pi);
  int h = dx < 0.0 ? 512 : 0;
  if (dx > 0.0) {
    h = (dy < 0.0 ? 1024 : 0) + g + h;
  } else {
    h = h + g;
  }
  // Adding 1024 keeps h positive before the modulo; for dx = -10, dy = 0, h = 512 + 1024 = 1536,
  // which wraps to 512.
  h += 1024;
  return WrapAngle(h % 1024);
}

double AngleToRad(int tx, int ty, int fx, int fy) {
  double dy = double(ty) - double(fy);
  double dx = double(tx) - double(fx);
  if (dx == 0.0) dx = 1.0;
  double f = std::atan(dy / dx);
  if (dx < 0.0) f += pi;
  if (dx > 0.0 && dy < 0.0) f += 2.0 * pi;
  return WrapRadians(f);
}

// Note the order selfY, selfX. With angle 0, a target at heading 128 and maxTurn 32, the result is
// 32.
int TurnToward(int selfY, int selfX, int maxTurn, int angle, int tx, int ty) {
  int g = AngleTo(tx, ty, selfX, selfY) - angle;
  if (g > 512) g -= 1024;
  if (g < -512) g = 1024 - g;
  if (g > maxTurn) g = maxTurn;
  if (g < -maxTurn) g = -maxTurn;
  return WrapAngle(angle + g);
}

int NextRandom() {
  // The cursor moves before the read, and the sequence repeats every 1024 calls.
  randomCursor = (randomCursor + 1) & 1023;
  return randomTable[randomCursor];
}

// Period 0 advances the frame every call, period 2 every third call; the frame is never wrapped
// here, so callers wrap it.
void AnimateStep(int slot, ObjectPool& pool, int period) {
  GameObject& o = pool.slot[slot];
  if (++o.frameTimer > period) {
    ++o.frame;
    o.frameTimer = 0;
  }
}

namespace {

// The sign of target - position without the overflow of the subtraction.
int SignTo(int target, int position) { return (target > position) - (target < position); }

int ClampSpeed(int v, int maxSpeed) {
  if (v > maxSpeed) return maxSpeed;
  if (v < -maxSpeed) return -maxSpeed;
  return v;
}

}  // namespace

// The direction is updated after the velocity, so the reaction lags one frame; that lag
// is part of how every steered enemy swings past its target.
void SteerX(int maxSpeed, int slot, int target, ObjectPool& pool, int accel) {
  GameObject& o = pool.slot[slot];
  // When the object sits on the target, dirX becomes 0 and the velocity is left as it is, not
  // braked, so it drifts past.
  o.xv = ClampSpeed(o.xv + accel * o.dirX, maxSpeed);
  o.dirX = SignTo(target, o.x);
}

void SteerY(int maxSpeed, int slot, int target, ObjectPool& pool, int accel) {
  GameObject& o = pool.slot[slot];
  o.yv = ClampSpeed(o.yv + accel * o.dirY, maxSpeed);
  o.dirY = SignTo(target, o.y);
}

void SteerZ(int maxSpeed, int slot, int target, ObjectPool& pool, int accel) {
  GameObject& o = pool.slot[slot];
  o.zv = ClampSpeed(o.zv + accel * o.dirZ, maxSpeed);
  o.dirZ = SignTo(target, o.z);
}

// The anchor sits radius1 out from the parent along parent.angle - side x spread; the object sits
// radius2 out from that anchor. The parent slot is read from the same pool.
void OrbitAround(ObjectPool& pool, int slot, int side, int baseAngle, int spread, int radius1,
                 int step, int radius2, int drawOffset) {
  GameObject& o = pool.slot[slot];
  const GameObject& parent = pool.slot[o.parent];
  int a = WrapAngle(baseAngle + o.angleOffset);
  o.angle = a;
  o.drawAngle = WrapAngle(drawOffset + a);
  int e = WrapAngle(parent.angle - side * spread);
  o.offX = parent.x + radius1 * cosTable[e];
  o.offY = parent.y + radius1 * sinTable[e];
  int h = WrapAngle(a - side * step);
  o.x = o.offX + radius2 * cosTable[h];
  o.y = o.offY + radius2 * sinTable[h];
}

// Rotates about z, then y, then x, adds the offsets and truncates; the point is overwritten, so a
// second call rotates the result again.
void Rotate3D(Point3D& p) {
  double x = p.x, y = p.y, z = p.z;
  double x1 = x * std::cos(p.az) - y * std::sin(p.az);
  double y1 = x * std::sin(p.az) + y * std::cos(p.az);
  double x2 = x1 * std::cos(p.ay) + z * std::sin(p.ay);
  double z1 = z * std::cos(p.ay) - x1 * std::sin(p.ay);
  double y2 = y1 * std::cos(p.ax) - z1 * std::sin(p.ax);
  double z2 = y1 * std::sin(p.ax) + z1 * std::cos(p.ax);
  p.x = int(x2 + p.offX);
  p.y = int(y2 + p.offY);
  p.z = int(z2 + p.offZ);
}

// With dx = 3, dy = 4, dz = 0 and speed 10: aXY is about 0.927, flat is 5, elev is 0, so xv = 6,
// yv = 8, zv = 0.
Aim3DResult Aim3D(int x0, int y0, int z0, int x1, int y1, int z1, int speed) {
  Aim3DResult r;
  double dx = double(x1) - double(x0);
  double dy = double(y1) - double(y0);
  double dz = double(z1) - double(z0);
  if (dx == 0.0) dx = 1e-6;
  double dzDivisor = dz == 0.0 ? 1e-6 : dz;
  r.aXY = std::atan(dy / dx);
  r.aXZ = std::atan(dz / dx);
  r.aZY = std::atan(dy / dzDivisor);
  // atan only covers -pi/2..pi/2, so a target to the left needs pi added to land on the far half.
  if (dx < 0.0) {
    r.aXY += pi;
    r.aXZ += pi;
  }
  if (r.aXY < 0.0) r.aXY += 2.0 * pi;
  if (r.aXZ < 0.0) r.aXZ += 2.0 * pi;
  if (r.aZY < 0.0) r.aZY += 2.0 * pi;
  double flat = std::sqrt(dy * dy + dx * dx);
  // flat is a square root and never negative; the test catches a target straight above or below,
  // which gets pi/2.
  r.elev = (flat >= -1e-6 && flat <= 1e-6) ? pi / 2.0 : std::atan(dz / flat);
  double side = std::sqrt(dz * dz + dy * dy);
  r.elev2 = (side >= -1e-6 && side <= 1e-6) ? pi / 2.0 : std::atan(dx / side);
  if (dz > 0.0) r.elev2 = -r.elev2;
  r.xv = int(std::cos(r.aXY) * std::cos(r.elev) * speed);
  r.yv = int(std::sin(r.aXY) * std::cos(r.elev) * speed);
  r.zv = int(std::sin(r.elev) * speed);
  return r;
}

void AimSlot3D(ObjectPool& pool, int slot, int x0, int y0, int z0, int x1, int y1, int z1,
               int speed) {
  Aim3DResult r = Aim3D(x0, y0, z0, x1, y1, z1, speed);
  GameObject& o = pool.slot[slot];
  o.rad0 = r.aZY;
  o.rad1 = r.aXZ;
  o.rad2 = r.aXY;
  o.rad3 = r.elev;
  o.rad4 = r.elev2;
  o.xv = r.xv;
  o.yv = r.yv;
  o.zv = r.zv;
}

// The offsets are cut to whole pixels in 64 bits; 16384 is 128 squared, so this means within 128
// px.
int IsNearPlayer(int x, int y) {
  const GameObject& ship = friendPool.slot[playerSlot];
  int64_t dx = (int64_t(x) - ship.x) / 1024;
  int64_t dy = (int64_t(y) - ship.y) / 1024;
  return dx * dx + dy * dy < 16384 ? 1 : 0;
}

int AngleToPlayer(int enemySlot) {
  const GameObject& e = enemyPool.slot[enemySlot];
  const GameObject& ship = friendPool.slot[playerSlot];
  return AngleTo(ship.x, ship.y, e.x, e.y);
}

namespace {

// A zero depth is replaced by 0.0001 so the projections never divide by zero.
double Depth(int z) {
  double d = camDist * 1024.0 + z;
  return d == 0.0 ? 0.0001 : d;
}

}  // namespace

int ProjectX(int x, int z) { return int(halfWidth * viewFactor * double(x) / Depth(z)); }

// 0x3C000 is 240 x 1024, so y is taken from 240 px before projecting, and 240 is added back on
// screen.
int ProjectY(int y, int z) {
  return int(halfWidth * viewFactor * (double(y) - 0x3C000) / Depth(z)) + 240;
}

int ScreenX(int x, int z) {
  return int(halfWidth * viewFactor * (double(x) + double(cmx) * 1024.0) / Depth(z)) + 240 +
         shakeX / 1024;
}

int ScreenY(int y, int z) {
  return int(halfWidth * viewFactor * (double(y) - 0x3C000) / Depth(z)) + 240 + shakeY / 1024;
}

// The horizontal test uses the projection without the 240 centre, so ±240 are the screen edges;
// the vertical test uses ScreenY, shake included.
int IsOutOfView(int x, int y, int z) {
  int h = int(halfWidth * viewFactor * (double(x) + double(cmx) * 1024.0) / Depth(z));
  if (h <= -240 || h >= 240) return 1;
  int sy = ScreenY(y, z);
  return (boundTop - 16 < sy && sy < boundBottom) ? 0 : 1;
}
