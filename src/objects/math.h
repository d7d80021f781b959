// Fixed point, the 1024-step angle circle, the fixed random table and the small set of
// steering, aiming, hit-test and projection routines every moving thing is stepped with.
// Positions are pixels x 1024; angles run 0..1023 (0 right, 256 down, 768 up).
// Nothing here reads a clock or a system random generator: a game is its input bytes.
#pragma once

struct ObjectPool;

extern int sinTable[1024];  // 128 x sin of angle i+1 (the table is one step ahead)
extern int cosTable[1024];
extern double pi;
extern int randomTable[1024];  // a fixed permutation of 0..1023
extern int randomCursor;

// Projection: the camera sits camDist in front of depth 0; the ship flies at playZ.
extern double camDist;
extern double viewFactor;
extern int halfWidth;
extern int playZ;

void BuildTrigTables();
void ShuffleRandomTable();
// The camDist, viewFactor and playZ of start-up.
void SetProjectionConstants();

double Square(double x);
int Sign(int v);
double SignReal(double v);
int Clamp(int value, int hi, int lo);
double ClampReal(double lo, double value, double hi);
int WrapAngle(int a);
double WrapRadians(double a);
int AngleDelta(int a, int b);
double AngleDeltaRad(double a, double b);
int AngleTo(int tx, int ty, int fx, int fy);
double AngleToRad(int tx, int ty, int fx, int fy);
int TurnToward(int selfY, int selfX, int maxTurn, int angle, int tx, int ty);
int NextRandom();
void AnimateStep(int slot, ObjectPool& pool, int period);
void SteerX(int maxSpeed, int slot, int target, ObjectPool& pool, int accel);
void SteerY(int maxSpeed, int slot, int target, ObjectPool& pool, int accel);
void SteerZ(int maxSpeed, int slot, int target, ObjectPool& pool, int accel);
void OrbitAround(ObjectPool& pool, int slot, int side, int baseAngle, int spread, int radius1,
                 int step, int radius2, int drawOffset);

struct Point3D {
  int x, y, z;
  int offX, offY, offZ;
  double ax, ay, az;
};
void Rotate3D(Point3D& p);

struct Aim3DResult {
  double aZY, aXZ, aXY, elev, elev2;
  int xv, yv, zv;
};
Aim3DResult Aim3D(int x0, int y0, int z0, int x1, int y1, int z1, int speed);
void AimSlot3D(ObjectPool& pool, int slot, int x0, int y0, int z0, int x1, int y1, int z1,
               int speed);

int IsNearPlayer(int x, int y);
// The two hit tests run for every enemy and bullet against the ship and its bubbles each
// step, so they are inline.
inline int CircleHit(int x1, int y1, int z1, int r1, int x2, int y2, int z2, int r2) {
  // Each coordinate is cut to whole pixels before the difference: sub-pixel gaps count
  // as nothing, which the hit boxes were tuned with.
  const long long dx = (long long)(x1 / 1024) - x2 / 1024;
  const long long dy = (long long)(y1 / 1024) - y2 / 1024;
  const long long rs = (long long)r1 + r2;
  const long long r = rs < 0 ? -rs : rs;
  const long long zs = (long long)z1 - z2;
  const long long dz = zs < 0 ? -zs : zs;
  return dx * dx + dy * dy < r * r && dz < 0x8000 ? 1 : 0;
}
inline int SpanHit(int c1, int z1, int half1, int c2, int z2, int half2) {
  const long long reach = ((long long)(half1 & 0xFFFFFF) + half2) * 1024;
  const long long d = (long long)c1 - c2;
  const long long dz = (long long)z1 - z2;
  return (d < 0 ? -d : d) < reach && (dz < 0 ? -dz : dz) < 0x8000 ? 1 : 0;
}
int AngleToPlayer(int enemySlot);
int ProjectX(int x, int z);
int ProjectY(int y, int z);
// Full screen position with the camera offset and shake (what the renderer uses).
int ScreenX(int x, int z);
int ScreenY(int y, int z);
int IsOutOfView(int x, int y, int z);
